#include "imaging/PictureLimits.h"
#include "imaging/JpegCodec.h"
#include "imaging/JpegScaler.h"
#include "imaging/PngCodec.h"

#include "TestPictures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void putBigEndian(QByteArray &bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
}

// A small JPEG whose frame header claims another size: the few kilobytes a decompression
// bomb takes.
QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray jpeg = qm::test::makeJpeg(qm::test::twoHalves({16, 16}));
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

quint32 crc32(const char *data, qsizetype size)
{
    quint32 crc = 0xFFFFFFFF;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small PNG whose header chunk claims another size, with a valid checksum.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = qm::test::makePng(qm::test::twoHalves({16, 16}));
    // Signature (8), IHDR length (4) and type (4), then width and height.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    putBigEndian(png, 29, crc32(png.constData() + 12, 17), 4);
    return png;
}

} // namespace

// A picture whose header claims more than the limit is refused before anything is decoded,
// with a reason in Chinese naming its size, by every decoder the pages use.
TEST(PictureLimits, PicturesClaimingMoreThanTheLimitAreRefusedFromTheirHeader)
{
    EXPECT_FALSE(qm::pictureTooLarge(10000, 6000));
    EXPECT_TRUE(qm::pictureTooLarge(10000, 6001));
    EXPECT_TRUE(qm::pictureTooLarge(16384, 16384));

    const QByteArray jpeg = jpegClaiming(16384, 16384);
    ASSERT_LT(jpeg.size(), 8000);
    const QByteArray png = pngClaiming(10000, 7000);
    struct Case {
        const char *name;
        std::function<qm::Status()> decode;
        QString size;
    };
    auto status = [](const auto &result) { return result ? qm::Status() : qm::Status(result.failure()); };
    std::vector<uchar> storage;
    const Case cases[] = {
        {"decodeJpeg", [&] { return status(qm::decodeJpeg(jpeg)); }, "16384 × 16384"},
        {"decodeJpegInto", [&] { return status(qm::decodeJpegInto(jpeg, {}, storage)); }, "16384 × 16384"},
        {"scaleJpeg (catalogue, picture tool)",
         [&] {
             return status(qm::scaleJpeg(jpeg, {320, 320}, 60));
         },
         "16384 × 16384"},
        {"decodePng", [&] { return status(qm::decodePng(png)); }, "10000 × 7000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qm::Status decoded = c.decode();
        EXPECT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.reason().startsWith(QStringLiteral("图片太大"))) << decoded.reason().toStdString();
        EXPECT_TRUE(decoded.reason().contains(c.size)) << decoded.reason().toStdString();
    }
    EXPECT_TRUE(storage.empty()); // nothing was allocated for the pixels

    // The header itself is still read: the size can be told.
    EXPECT_EQ(qm::readJpegSize(jpeg).valueOr(QSize()), QSize(16384, 16384));
}
