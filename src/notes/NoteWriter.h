#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <optional>

namespace qm {

class Database;

// Writes saved notes to the user database in the background, on a pool of one thread
// and a connection of its own, so that leaving the editor or switching documents never
// waits for the disk: the caller hands over the serialised content and its visible text
// and goes on.
//
// Each note has one place in the queue: a newer save of a note replaces an older one that
// has not started, and the one thread writes in order, so two saves of a note are never
// written the wrong way round. Until a note's content is written, pendingContent() gives
// it, so reading the note back shows the latest edit. A write that fails is kept and
// tried again with the next save or flush(); saveFailed tells the user's side about it.
// Nothing is lost while the program runs, and flush() says whether everything is on disk.
class NoteWriter : public QObject {
    Q_OBJECT
public:
    explicit NoteWriter(QObject *parent = nullptr);
    // Writes what is queued.
    ~NoteWriter() override;

    // The database the next writes go to.
    void setDatabasePath(const QString &path);
    // Queues the content of a document; a newer save of the same document replaces one
    // still waiting.
    void save(qint32 id, const QByteArray &content, const QString &searchableText);
    // The content saved for a document but not yet written (or whose write failed).
    std::optional<QByteArray> pendingContent(qint32 id) const;
    // Forgets what is waiting for a document (it was deleted).
    void discard(qint32 id);
    // Tries failed writes again and waits until nothing is waiting (each write is bounded
    // by the database's busy timeout). False when some content could still not be written.
    bool flush();
    // Forgets every failed write (the database is being replaced); returns how many.
    int discardFailed();
    bool hasFailures() const;

signals:
    // A write failed (emitted on the writer's owner thread, after the write).
    void saveFailed(qint32 id, const QString &reason);

private:
    struct Entry {
        QByteArray content;
        QString text;
        bool failed = false;
    };
    struct Outcome {
        qint32 id = 0;
        QString failure; // empty when written (or nothing was left to write)
    };
    // Puts a note in the queue unless it is there, with one write for the pool.
    void enqueueLocked(qint32 id, int &writes);
    void retryFailedLocked(int &writes);
    void startWrites(int count);
    // On the pool's thread: writes the note at the head of the queue.
    Outcome writeNext();

    mutable std::mutex m_mutex;
    QString m_path;
    QHash<qint32, Entry> m_entries;
    QList<qint32> m_queue; // notes waiting to be written, oldest first, each once
    // Only touched by the pool's one thread.
    std::unique_ptr<Database> m_db;
    QString m_openPath;
    QThreadPool m_pool;
};

} // namespace qm
