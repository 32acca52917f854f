#include "imaging/JpegScaler.h"

#include "imaging/JpegCodec.h"
#include "imaging/Resample.h"
#include "imaging/ScratchImage.h"

namespace qm {

Result<QByteArray> scaleJpeg(const QByteArray &jpeg, QSize target, int quality)
{
    if (target.width() <= 0 || target.height() <= 0)
        return Failure{QStringLiteral("empty target size")};
    // The decoded and the resampled pixels never leave this function: their memory is
    // kept for the thread's next picture (a batch scales picture after picture).
    thread_local std::vector<uchar> decodedStorage;
    thread_local std::vector<uchar> scaledStorage;
    Result<QByteArray> out = Failure{};
    {
        int orientation = 1;
        Result<QImage> decoded = decodeJpegInto(jpeg, target, decodedStorage, &orientation);
        if (!decoded)
            return decoded.failure();
        QImage picture = std::move(decoded).value();
        if (picture.size() != target) {
            QImage scaled = scratchImage(scaledStorage, target, picture.format());
            if (scaled.isNull() || !resampleInto(picture, scaled))
                return Failure{QStringLiteral("out of memory")};
            picture = scaled;
        }
        out = encodeJpeg(picture, quality, orientation);
    }
    trimScratch(decodedStorage);
    trimScratch(scaledStorage);
    return out;
}

std::optional<QSize> jpegSize(const QByteArray &jpeg)
{
    if (const Result<QSize> size = readJpegSize(jpeg))
        return *size;
    return std::nullopt;
}

} // namespace qm
