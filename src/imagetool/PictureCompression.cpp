#include "imagetool/PictureCompression.h"

#include "imagetool/ImageToolLog.h"
#include "imaging/JpegScaler.h"
#include "imaging/PngCodec.h"
#include "imaging/PngCrush.h"
#include "imaging/Resample.h"
#include "imaging/SizeRule.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <exception>

namespace qm {

namespace {

constexpr int temporaryPngLevel = 1; // pngcrush compresses it again anyway

PictureOutcome failed(PictureOutcome outcome, const QString &reason, const QString &detail = {})
{
    outcome.status = PictureOutcome::Status::Failed;
    outcome.reason = reason;
    outcome.detail = detail;
    return outcome;
}

// The output size by the size rule, or nothing when the width box is not a width.
std::optional<QSize> outputSizeFor(QSize source, const QString &widthText)
{
    if (widthText == keepSizeText)
        return source;
    const std::optional<int> width = readInteger(widthText);
    if (!width || *width <= 0)
        return std::nullopt;
    const QSize size = widthScaledSize(source, *width);
    if (!size.isValid())
        return std::nullopt;
    return size;
}

// Moves a finished temporary file over `path` in one step: an existing output is
// replaced whole, and a failure never leaves half a picture under the output's name.
bool moveIntoPlace(QTemporaryFile &file, const QString &temporaryPath, const QString &path)
{
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

// Written beside the output and renamed over it. Not synced to disk (QSaveFile would):
// an fsync per picture costs more than the picture on a virtual machine's disk.
bool writeWhole(const QString &folder, const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(folder + QStringLiteral("/temp-XXXXXX.jpg"));
    if (!file.open())
        return false;
    const QString temporaryPath = file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    return moveIntoPlace(file, temporaryPath, path);
}

PictureOutcome compressJpeg(PictureOutcome outcome, const QByteArray &bytes, const CompressionSettings &settings)
{
    const std::optional<QSize> sourceSize = jpegSize(bytes);
    if (!sourceSize)
        return failed(outcome, QStringLiteral("不是有效的 JPEG 图片"));
    const std::optional<QSize> target = outputSizeFor(*sourceSize, settings.widthText);
    if (!target)
        return failed(outcome, QStringLiteral("宽度不是有效的数字"), settings.widthText);
    const std::optional<int> quality = readInteger(settings.qualityText);
    if (!quality)
        return failed(outcome, QStringLiteral("压缩质量不是有效的数字"), settings.qualityText);
    const Result<QByteArray> scaled = scaleJpeg(bytes, *target, *quality);
    if (!scaled)
        return failed(outcome, QStringLiteral("不是有效的 JPEG 图片"), scaled.reason());
    if (!writeWhole(settings.outputFolder, outcome.outputPath, *scaled))
        return failed(outcome, QStringLiteral("无法写入输出文件"), outcome.outputPath);
    outcome.outputSize = *target;
    return outcome;
}

PictureOutcome compressPng(PictureOutcome outcome, const QByteArray &bytes, const CompressionSettings &settings,
                           const std::atomic_bool *cancel)
{
    const Result<QImage> decoded = decodePng(bytes);
    if (!decoded)
        return failed(outcome, QStringLiteral("不是有效的 PNG 图片"), decoded.reason());
    const QImage &picture = *decoded;
    const std::optional<QSize> target = outputSizeFor(picture.size(), settings.widthText);
    if (!target)
        return failed(outcome, QStringLiteral("宽度不是有效的数字"), settings.widthText);
    const QImage scaled = resampleImage(picture, *target);
    if (scaled.isNull())
        return failed(outcome, QStringLiteral("内存不足"));
    const std::optional<int> quality = readInteger(settings.qualityText);
    if (!quality)
        return failed(outcome, QStringLiteral("压缩质量不是有效的数字"), settings.qualityText);

    // The temporary files have names of their own, so two pictures can be optimised at
    // once and a file of the user's in the output folder is never touched.
    const QString pattern = settings.outputFolder + QStringLiteral("/temp-XXXXXX.png");
    QTemporaryFile resampled(pattern);
    QTemporaryFile crushed(pattern);
    const Result<QByteArray> encoded = encodePng(scaled, temporaryPngLevel);
    if (!encoded)
        return failed(outcome, QStringLiteral("内存不足"), encoded.reason());
    const QByteArray &png = *encoded;
    if (!resampled.open() || resampled.write(png) != png.size() || !resampled.flush() || !crushed.open())
        return failed(outcome, QStringLiteral("无法写入输出文件"), resampled.errorString());
    // Names taken while the files are open: that is when they surely have one.
    const QString resampledPath = resampled.fileName();
    const QString crushedPath = crushed.fileName();
    resampled.close();
    crushed.close();
    if (const Status crushedDone = runPngcrush(*quality, resampledPath, crushedPath, cancel); !crushedDone)
        return failed(outcome, QStringLiteral("PNG 优化（pngcrush）失败"), crushedDone.reason());
    if (!moveIntoPlace(crushed, crushedPath, outcome.outputPath))
        return failed(outcome, QStringLiteral("无法写入输出文件"), outcome.outputPath);
    outcome.outputSize = *target;
    return outcome;
}

PictureOutcome compressOne(int row, const QString &sourcePath, const CompressionSettings &settings,
                           const std::atomic_bool *cancel)
{
    PictureOutcome outcome;
    const QFileInfo source(sourcePath);
    outcome.sizeBefore = source.isFile() ? source.size() : -1;
    const PictureKind kind = pictureKind(source.fileName());
    if (kind == PictureKind::Other) {
        outcome.status = PictureOutcome::Status::Skipped;
        outcome.reason = QStringLiteral("只处理文件名以 jpg、JPG、jpeg、JPEG 或 png 结尾的图片");
        return outcome;
    }
    outcome.outputPath = outputFilePath(settings.outputFolder, row, sourcePath);
    if (cancel && cancel->load())
        return failed(outcome, QStringLiteral("已取消"));
    // Read into memory the thread keeps from picture to picture.
    thread_local QByteArray bytes;
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return failed(outcome, QStringLiteral("无法读取文件"), file.errorString());
    bytes.resize(qsizetype(file.size()));
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return failed(outcome, QStringLiteral("无法读取文件"), file.errorString());
    file.close();
    outcome.status = PictureOutcome::Status::Written;
    outcome = kind == PictureKind::Jpeg ? compressJpeg(outcome, bytes, settings)
                                        : compressPng(outcome, bytes, settings, cancel);
    if (bytes.capacity() > (qsizetype(64) << 20))
        bytes = QByteArray();
    if (outcome.status == PictureOutcome::Status::Written)
        outcome.sizeAfter = QFileInfo(outcome.outputPath).size();
    return outcome;
}

} // namespace

PictureKind pictureKind(const QString &fileName)
{
    for (const QLatin1StringView ending :
         {QLatin1StringView("jpg"), QLatin1StringView("JPG"), QLatin1StringView("jpeg"), QLatin1StringView("JPEG")})
        if (fileName.endsWith(ending, Qt::CaseSensitive))
            return PictureKind::Jpeg;
    if (fileName.endsWith(QLatin1StringView("png"), Qt::CaseSensitive))
        return PictureKind::Png;
    return PictureKind::Other;
}

QString outputFilePath(const QString &folder, int row, const QString &sourcePath)
{
    return folder + QLatin1Char('/') + QStringLiteral("001") + QString::number(row) + QLatin1Char('_') +
           QFileInfo(sourcePath).fileName();
}

std::optional<int> readInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

PictureOutcome compressPicture(int row, const QString &sourcePath, const CompressionSettings &settings,
                               const std::atomic_bool *cancel)
{
    PictureOutcome outcome;
    try {
        outcome = compressOne(row, sourcePath, settings, cancel);
    } catch (const std::exception &e) {
        outcome = failed(outcome, QStringLiteral("内存不足"), QString::fromUtf8(e.what()));
    } catch (...) {
        outcome = failed(outcome, QStringLiteral("内存不足"));
    }
    if (outcome.status == PictureOutcome::Status::Failed)
        qCInfo(lcImageTool).noquote() << sourcePath << "not compressed:" << outcome.reason << outcome.detail;
    return outcome;
}

} // namespace qm
