#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace qm {

// Writes saved notes to the user database on a thread and a connection of its own, so
// that leaving the editor or switching documents never waits for the disk: the caller
// hands over the serialised content and its visible text and goes on.
//
// Until a document's content is written, pendingContent() gives it, so reading the
// document back shows the latest edit. A write that fails is kept and tried again with
// the next save or flush(); saveFailed tells the user's side about it. Nothing is lost
// while the program runs, and flush() says whether everything is on disk.
class NoteWriter : public QObject {
    Q_OBJECT
public:
    explicit NoteWriter(QObject *parent = nullptr);
    // Writes what is queued, then ends the thread.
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
    // Tries failed writes again and waits until nothing is waiting. False when some
    // content could still not be written.
    bool flush();
    // Forgets every failed write (the database is being replaced); returns how many.
    int discardFailed();
    bool hasFailures() const;

signals:
    // A write failed (emitted on the writer's thread; connect with a queued connection).
    void saveFailed(qint32 id, const QString &reason);

private:
    struct Entry {
        QByteArray content;
        QString text;
        bool failed = false;
    };
    void run();
    void retryFailedLocked();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QString m_path;
    QHash<qint32, Entry> m_entries;
    QList<qint32> m_queue; // ids waiting to be written, oldest first
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace qm
