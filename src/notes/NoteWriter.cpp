#include "notes/NoteWriter.h"

#include "data/Database.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"

#include <memory>

namespace qm {

NoteWriter::NoteWriter(QObject *parent) : QObject(parent)
{
    m_thread = std::thread([this] { run(); });
}

NoteWriter::~NoteWriter()
{
    flush();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (hasFailures())
        qCWarning(lcNotes) << "notes that could not be written are given up at exit";
}

void NoteWriter::setDatabasePath(const QString &path)
{
    std::lock_guard lock(m_mutex);
    m_path = path;
}

void NoteWriter::save(qint32 id, const QByteArray &content, const QString &searchableText)
{
    {
        std::lock_guard lock(m_mutex);
        m_entries.insert(id, Entry{content, searchableText, false});
        m_queue.removeAll(id);
        m_queue.append(id);
        retryFailedLocked();
    }
    m_wake.notify_all();
}

std::optional<QByteArray> NoteWriter::pendingContent(qint32 id) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return it->content;
}

void NoteWriter::discard(qint32 id)
{
    std::lock_guard lock(m_mutex);
    m_entries.remove(id);
    m_queue.removeAll(id);
}

void NoteWriter::retryFailedLocked()
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->failed) {
            it->failed = false;
            if (!m_queue.contains(it.key()))
                m_queue.append(it.key());
        }
    }
}

bool NoteWriter::flush()
{
    std::unique_lock lock(m_mutex);
    retryFailedLocked();
    m_wake.notify_all();
    m_idle.wait(lock, [this] { return m_queue.isEmpty() && !m_busy; });
    return m_entries.isEmpty();
}

int NoteWriter::discardFailed()
{
    std::lock_guard lock(m_mutex);
    int count = 0;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->failed) {
            it = m_entries.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}

bool NoteWriter::hasFailures() const
{
    std::lock_guard lock(m_mutex);
    for (const Entry &entry : m_entries)
        if (entry.failed)
            return true;
    return false;
}

void NoteWriter::run()
{
    std::unique_ptr<Database> db;
    QString openPath;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.isEmpty(); });
        if (m_queue.isEmpty()) {
            if (m_stop)
                return;
            continue;
        }
        const qint32 id = m_queue.takeFirst();
        const Entry entry = m_entries.value(id);
        const QString path = m_path;
        m_busy = true;
        lock.unlock();

        // Nothing leaves this thread by exception: a failure is reported and the content
        // stays to be written again.
        QString failure;
        bool gone = false;
        try {
            if (!db || openPath != path) {
                db.reset();
                db = std::make_unique<Database>(path);
                openPath = path;
            }
            gone = !NotesStore(*db).saveContent(id, entry.content, entry.text);
        } catch (const DbError &e) {
            failure = e.message();
            db.reset(); // open afresh next time
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
            db.reset();
        }

        lock.lock();
        m_busy = false;
        const auto it = m_entries.find(id);
        // A newer save of the same document that came in meanwhile stays queued.
        const bool superseded = it == m_entries.end() || it->content != entry.content || m_queue.contains(id);
        if (failure.isEmpty()) {
            if (gone)
                qCWarning(lcNotes) << "document" << id << "was deleted before its content was written";
            if (!superseded)
                m_entries.erase(it);
        } else if (!superseded) {
            it->failed = true;
        }
        const bool idle = m_queue.isEmpty();
        // The connection is closed whenever there is nothing to write, so the database
        // file is never held while another part of the program backs it up or replaces it.
        if (idle)
            db.reset();
        // The failure is told before flush() returns, so whoever waited hears of it.
        if (!failure.isEmpty()) {
            qCWarning(lcNotes) << "writing document" << id << "failed:" << failure;
            lock.unlock();
            emit saveFailed(id, failure);
            lock.lock();
        }
        if (m_queue.isEmpty() && !m_busy)
            m_idle.notify_all();
    }
}

} // namespace qm
