#include "imaging/JpegScaler.h"

#include "imaging/JpegCodec.h"
#include "imaging/Resample.h"
#include "imaging/ScratchImage.h"

namespace qm {

std::optional<QByteArray> scaleJpeg(const QByteArray &jpeg, QSize target, int quality, QString *error)
{
    if (target.width() <= 0 || target.height() <= 0) {
        if (error)
            *error = QStringLiteral("empty target size");
        return std::nullopt;
    }
    // The decoded and the resampled pixels never leave this function: their memory is
    // kept for the thread's next picture (a batch scales picture after picture).
    thread_local std::vector<uchar> decodedStorage;
    thread_local std::vector<uchar> scaledStorage;
    QByteArray out;
    {
        int orientation = 1;
        QImage picture = decodeJpegInto(jpeg, target, decodedStorage, error, &orientation);
        if (picture.isNull())
            return std::nullopt;
        if (picture.size() != target) {
            QImage scaled = scratchImage(scaledStorage, target, picture.format());
            if (scaled.isNull() || !resampleInto(picture, scaled)) {
                if (error)
                    *error = QStringLiteral("out of memory");
                return std::nullopt;
            }
            picture = scaled;
        }
        out = encodeJpeg(picture, quality, error, orientation);
    }
    trimScratch(decodedStorage);
    trimScratch(scaledStorage);
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QSize> jpegSize(const QByteArray &jpeg)
{
    return readJpegSize(jpeg);
}

} // namespace qm
