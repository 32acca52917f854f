#pragma once

#include "core/Result.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>

namespace qm {

// Fills in the visible text of the documents that have none yet (a store written by
// another program or an older version), in the background on a connection of its own,
// so the page opens at once however large the store is. A text row written meanwhile by
// a save wins.
class NoteTextBackfill : public QObject {
    Q_OBJECT
public:
    NoteTextBackfill(const QString &databasePath, const QList<qint32> &documents, QObject *parent = nullptr);
    // Stops after the document at hand and waits for that (one batch at most).
    ~NoteTextBackfill() override;

    void start();
    // Asks the work to stop after the document at hand; finished follows.
    void cancel() { m_cancelled = true; }
    // From start() until finished has been emitted.
    bool isRunning() const { return m_running; }
    // Waits until the work has ended, at most msecs (-1: however long); finished is
    // emitted later, through the event loop. True when it has ended.
    bool wait(int msecs = -1);
    int total() const { return static_cast<int>(m_documents.size()); }
    int done() const { return m_done; }

    static constexpr int batchSize = 200;

signals:
    // After each batch (emitted on the work's thread).
    void progress(int done, int total);
    // The work has ended, completed, cancelled or stopped by a failure (logged; the next
    // start takes up what is still missing).
    void finished();

private:
    void run();
    Status fillIn();

    QString m_path;
    QList<qint32> m_documents;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_done{0};
    bool m_running = false;
    QThreadPool m_pool;
};

} // namespace qm
