#include "imaging/JpegScaler.h"

#include "imaging/JpegCodec.h"
#include "imaging/Resample.h"

namespace qm {

std::optional<QByteArray> scaleJpeg(const QByteArray &jpeg, QSize target, int quality, QString *error)
{
    if (target.width() <= 0 || target.height() <= 0) {
        if (error)
            *error = QStringLiteral("empty target size");
        return std::nullopt;
    }
    QImage picture = decodeJpeg(jpeg, target, error);
    if (picture.isNull())
        return std::nullopt;
    if (picture.size() != target) {
        picture = resampleImage(picture, target);
        if (picture.isNull()) {
            if (error)
                *error = QStringLiteral("out of memory");
            return std::nullopt;
        }
    }
    QByteArray out = encodeJpeg(picture, quality, error);
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QSize> jpegSize(const QByteArray &jpeg)
{
    return readJpegSize(jpeg);
}

} // namespace qm
