#pragma once

#include "imagetool/PictureCompression.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace qm {

struct BatchSummary {
    int written = 0;
    int failed = 0;
    int skipped = 0;
};

// One batch of the image tool: list row i is compressed into "001i_" + its name on a
// pool of two worker threads (through runInBackground), while the GUI thread only hears
// of each finished picture. Signals are
// emitted on the thread that owns the batch; finished comes once, after the last picture.
class CompressionBatch : public QObject {
    Q_OBJECT
public:
    explicit CompressionBatch(QObject *parent = nullptr);
    // Stops what has not started and waits for the pictures in hand.
    ~CompressionBatch() override;

    // False, starting nothing, while a batch runs or when there is nothing to do.
    bool start(const QStringList &sources, const CompressionSettings &settings);
    bool isRunning() const { return m_running; }
    int total() const { return m_total; }
    int done() const { return m_done; }

signals:
    void pictureDone(int row, const qm::PictureOutcome &outcome);
    void progressChanged(int done, int total);
    void finished(const qm::BatchSummary &summary);

private:
    void onPictureDone(int row, const PictureOutcome &outcome);

    QThreadPool m_pool;
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_running = false;
    int m_total = 0;
    int m_done = 0;
    BatchSummary m_summary;
};

} // namespace qm

Q_DECLARE_METATYPE(qm::BatchSummary)
