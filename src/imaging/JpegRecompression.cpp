#include "imaging/JpegRecompression.h"

#include "imaging/ImagingLog.h"
#include "imaging/JpegScaler.h"
#include "imaging/SizeRule.h"

#include <QFile>
#include <QSaveFile>

namespace qm {

Status recompressJpegFile(const QString &sourcePath, int width, int quality, const QString &targetPath)
{
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) {
        qCInfo(lcImaging).noquote() << "cannot read" << sourcePath << in.errorString();
        return Failure{QStringLiteral("无法读取图片文件（") + in.errorString() + QStringLiteral("）")};
    }
    const QByteArray bytes = in.readAll();
    in.close();
    const std::optional<QSize> size = jpegSize(bytes);
    if (!size) {
        qCInfo(lcImaging).noquote() << sourcePath << "is not a JPEG";
        return Failure{QStringLiteral("不是有效的 JPEG 图片")};
    }
    const Result<QByteArray> scaled = scaleJpeg(bytes, widthScaledSize(*size, width), quality);
    if (!scaled) {
        qCInfo(lcImaging).noquote() << "cannot recompress" << sourcePath << scaled.reason();
        return Failure{QStringLiteral("无法压缩图片（") + scaled.reason() + QStringLiteral("）")};
    }
    QSaveFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(*scaled) != scaled->size() || !out.commit()) {
        qCWarning(lcImaging).noquote() << "cannot write" << targetPath << out.errorString();
        return Failure{QStringLiteral("无法写入") + targetPath + QStringLiteral("（") + out.errorString() +
                       QStringLiteral("）")};
    }
    return {};
}

} // namespace qm
