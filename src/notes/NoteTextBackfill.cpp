#include "notes/NoteTextBackfill.h"

#include "data/Database.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"

namespace qm {

NoteTextBackfill::NoteTextBackfill(const QString &databasePath, const QList<qint32> &documents, QObject *parent)
    : QThread(parent), m_path(databasePath), m_documents(documents)
{
}

NoteTextBackfill::~NoteTextBackfill()
{
    cancel();
    wait();
}

void NoteTextBackfill::run()
{
    // Nothing may leave a thread by exception: a failure ends the fill-in, and the next
    // start takes up what is still missing.
    try {
        Database db(m_path);
        NotesStore store(db);
        QList<std::pair<qint32, QString>> batch;
        const auto flush = [&] {
            db.exec(QStringLiteral("BEGIN IMMEDIATE"));
            try {
                for (const auto &[id, text] : std::as_const(batch))
                    store.addMissingText(id, text);
                db.exec(QStringLiteral("COMMIT"));
            } catch (...) {
                db.exec(QStringLiteral("ROLLBACK"));
                throw;
            }
            m_done += static_cast<int>(batch.size());
            batch.clear();
            emit progress(m_done, total());
        };
        for (qint32 id : std::as_const(m_documents)) {
            if (m_cancelled)
                return;
            const std::optional<QByteArray> content = store.readContent(id);
            if (!content)
                continue; // deleted meanwhile
            batch.append({id, NoteDocumentFormat::searchableText(*content)});
            if (batch.size() >= batchSize)
                flush();
        }
        if (!batch.isEmpty())
            flush();
    } catch (const std::exception &e) {
        qCWarning(lcNotes) << "filling in the notes' search text stopped:" << e.what();
    }
}

} // namespace qm
