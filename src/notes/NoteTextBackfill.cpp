#include "notes/NoteTextBackfill.h"

#include "core/Background.h"
#include "data/Database.h"
#include "data/StoreCall.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"

#include <memory>

namespace qm {

NoteTextBackfill::NoteTextBackfill(const QString &databasePath, const QList<qint32> &documents, QObject *parent)
    : QObject(parent), m_path(databasePath), m_documents(documents)
{
    // A pool of its own, so the long fill-in never holds a thread other work waits for.
    m_pool.setMaxThreadCount(1);
    m_pool.setThreadPriority(QThread::LowPriority);
}

NoteTextBackfill::~NoteTextBackfill()
{
    cancel();
    m_pool.waitForDone();
}

void NoteTextBackfill::start()
{
    if (m_running)
        return;
    m_running = true;
    runInBackground(
        this, [this] { run(); },
        [this] {
            m_running = false;
            emit finished();
        },
        &m_pool);
}

bool NoteTextBackfill::wait(int msecs)
{
    return m_pool.waitForDone(msecs);
}

void NoteTextBackfill::run()
{
    // Nothing may leave the pool's thread by exception: a failure ends the fill-in, and
    // the next start takes up what is still missing.
    const Status status = fillIn();
    if (!status)
        qCWarning(lcNotes) << "filling in the notes' search text stopped:" << status.reason();
}

Status NoteTextBackfill::fillIn()
{
    Result<std::shared_ptr<Database>> opened = storeCall([&] { return std::make_shared<Database>(m_path); });
    if (!opened)
        return opened.failure();
    NotesStore store(**opened);
    QList<std::pair<qint32, QString>> batch;
    const auto flush = [&]() -> Status {
        const Status written = store.addMissingTexts(batch);
        if (!written)
            return written;
        m_done += static_cast<int>(batch.size());
        batch.clear();
        emit progress(m_done, total());
        return {};
    };
    for (qint32 id : std::as_const(m_documents)) {
        if (m_cancelled)
            return {};
        const Result<std::optional<QByteArray>> content = store.readContent(id);
        if (!content)
            return content.failure();
        if (!content.value())
            continue; // deleted meanwhile
        batch.append({id, NoteDocumentFormat::searchableText(*content.value())});
        if (batch.size() >= batchSize)
            if (Status written = flush(); !written)
                return written;
    }
    if (!batch.isEmpty())
        return flush();
    return {};
}

} // namespace qm
