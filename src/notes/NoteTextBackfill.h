#pragma once

#include <QList>
#include <QString>
#include <QThread>

#include <atomic>

namespace qm {

// Fills in the visible text of the documents that have none yet (a store written by
// another program or an older version), on a connection of its own, so the page opens
// at once however large the store is. A text row written meanwhile by a save wins.
class NoteTextBackfill : public QThread {
    Q_OBJECT
public:
    NoteTextBackfill(const QString &databasePath, const QList<qint32> &documents, QObject *parent = nullptr);
    ~NoteTextBackfill() override;

    // Asks the thread to stop after the document at hand; wait() for it to end.
    void cancel() { m_cancelled = true; }
    int total() const { return static_cast<int>(m_documents.size()); }
    int done() const { return m_done; }

    static constexpr int batchSize = 200;

signals:
    void progress(int done, int total);

protected:
    void run() override;

private:
    QString m_path;
    QList<qint32> m_documents;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_done{0};
};

} // namespace qm
