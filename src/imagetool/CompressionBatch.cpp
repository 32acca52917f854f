#include "imagetool/CompressionBatch.h"

#include "core/Background.h"
#include "imagetool/ImageToolLog.h"

namespace qm {

namespace {
// Both cores of the machines the tool runs on; more only adds memory for big pictures.
constexpr int workerThreads = 2;
} // namespace

CompressionBatch::CompressionBatch(QObject *parent)
    : QObject(parent), m_cancel(std::make_shared<std::atomic_bool>(false))
{
    m_pool.setMaxThreadCount(workerThreads);
    m_pool.setObjectName(QStringLiteral("compressionWorkers"));
}

CompressionBatch::~CompressionBatch()
{
    m_cancel->store(true);
    m_pool.clear();
    m_pool.waitForDone();
}

bool CompressionBatch::start(const QStringList &sources, const CompressionSettings &settings)
{
    if (m_running || sources.isEmpty())
        return false;
    m_running = true;
    m_total = int(sources.size());
    m_done = 0;
    m_summary = {};
    m_cancel = std::make_shared<std::atomic_bool>(false);
    emit progressChanged(0, m_total);
    for (int row = 0; row < m_total; ++row) {
        // Each outcome comes back on the batch's thread; dropped if the batch is gone by then.
        runInBackground(
            this,
            [row, source = sources[row], settings, cancel = m_cancel] {
                return compressPicture(row, source, settings, cancel.get());
            },
            [this, row](const PictureOutcome &outcome) { onPictureDone(row, outcome); }, &m_pool);
    }
    return true;
}

void CompressionBatch::onPictureDone(int row, const PictureOutcome &outcome)
{
    ++m_done;
    switch (outcome.status) {
    case PictureOutcome::Status::Written:
        ++m_summary.written;
        break;
    case PictureOutcome::Status::Failed:
        ++m_summary.failed;
        break;
    case PictureOutcome::Status::Skipped:
        ++m_summary.skipped;
        break;
    }
    emit pictureDone(row, outcome);
    emit progressChanged(m_done, m_total);
    if (m_done == m_total) {
        m_running = false;
        qCInfo(lcImageTool) << "batch finished:" << m_summary.written << "written," << m_summary.failed << "failed,"
                            << m_summary.skipped << "skipped";
        emit finished(m_summary);
    }
}

} // namespace qm
