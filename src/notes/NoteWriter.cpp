#include "notes/NoteWriter.h"

#include "core/Background.h"
#include "data/Database.h"
#include "data/StoreCall.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"

namespace qm {

NoteWriter::NoteWriter(QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

NoteWriter::~NoteWriter()
{
    flush();
    m_pool.waitForDone();
    if (hasFailures())
        qCWarning(lcNotes) << "notes that could not be written are given up at exit";
}

void NoteWriter::setDatabasePath(const QString &path)
{
    std::lock_guard lock(m_mutex);
    m_path = path;
}

void NoteWriter::enqueueLocked(qint32 id, int &writes)
{
    if (m_queue.contains(id))
        return;
    m_queue.append(id);
    ++writes;
}

void NoteWriter::save(qint32 id, const QByteArray &content, const QString &searchableText)
{
    int writes = 0;
    {
        std::lock_guard lock(m_mutex);
        m_entries.insert(id, Entry{content, searchableText, false});
        enqueueLocked(id, writes);
        retryFailedLocked(writes);
    }
    startWrites(writes);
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

void NoteWriter::retryFailedLocked(int &writes)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->failed) {
            it->failed = false;
            enqueueLocked(it.key(), writes);
        }
    }
}

void NoteWriter::startWrites(int count)
{
    // One write per place taken in the queue; a write that finds the queue emptied (a
    // note discarded) does nothing.
    for (int i = 0; i < count; ++i)
        runInBackground(
            this, [this] { return writeNext(); },
            [this](const Outcome &outcome) {
                if (!outcome.failure.isEmpty())
                    emit saveFailed(outcome.id, outcome.failure);
            },
            &m_pool);
}

bool NoteWriter::flush()
{
    int writes = 0;
    {
        std::lock_guard lock(m_mutex);
        retryFailedLocked(writes);
    }
    startWrites(writes);
    m_pool.waitForDone();
    std::lock_guard lock(m_mutex);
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

NoteWriter::Outcome NoteWriter::writeNext()
{
    qint32 id = 0;
    Entry entry;
    QString path;
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.isEmpty())
            return {};
        id = m_queue.takeFirst();
        entry = m_entries.value(id);
        path = m_path;
    }

    // Nothing leaves the pool's thread by exception: a failure is reported and the
    // content stays to be written again.
    // Opening the connection may fail as the write may; either is the write's failure.
    Result<Result<bool>> attempt = storeCall([&] {
        if (!m_db || m_openPath != path) {
            m_db.reset();
            m_db = std::make_unique<Database>(path);
            m_openPath = path;
        }
        return NotesStore(*m_db).saveContent(id, entry.content, entry.text);
    });
    const Result<bool> written = attempt ? std::move(attempt).value() : Result<bool>(attempt.failure());
    QString failure;
    if (!written) {
        failure = written.reason();
        m_db.reset(); // open afresh next time
    } else if (!*written) {
        qCWarning(lcNotes) << "document" << id << "was deleted before its content was written";
    }

    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(id);
    // A newer save of the same document that came in meanwhile stays queued.
    const bool superseded = it == m_entries.end() || it->content != entry.content || m_queue.contains(id);
    if (!superseded) {
        if (failure.isEmpty())
            m_entries.erase(it);
        else
            it->failed = true;
    }
    // The connection is closed whenever there is nothing to write, so the database file
    // is never held while another part of the program backs it up or replaces it.
    if (m_queue.isEmpty())
        m_db.reset();
    if (!failure.isEmpty())
        qCWarning(lcNotes) << "writing document" << id << "failed:" << failure;
    return {id, failure};
}

} // namespace qm
