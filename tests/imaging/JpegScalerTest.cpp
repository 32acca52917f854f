#include "imaging/JpegScaler.h"
#include "imaging/JpegCodec.h"

#include "TestPictures.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>

#include <gtest/gtest.h>

#include <random>

namespace {

using qm::test::JpegKind;

QColor pixelAt(const QImage &image, double fx, double fy)
{
    return image.pixelColor(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
}

void expectNear(const QColor &actual, const QColor &expected, int tolerance = 24)
{
    EXPECT_NEAR(actual.red(), expected.red(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), tolerance) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << actual.name().toStdString();
}

struct KindCase {
    JpegKind kind;
    const char *name;
};

class ScaleJpegKinds : public ::testing::TestWithParam<KindCase> {};

// Every kind of JPEG comes out at exactly the asked size, shrunk or enlarged, with its
// colours where they were.
TEST_P(ScaleJpegKinds, ComesOutAtExactlyTheTargetWithItsColours)
{
    const bool grey = GetParam().kind == JpegKind::Grey;
    const QByteArray source = qm::test::makeJpeg(qm::test::twoHalves({1200, 800}, grey), GetParam().kind);
    ASSERT_EQ(qm::jpegSize(source), QSize(1200, 800));

    for (const QSize target : {QSize(640, 426), QSize(301, 97), QSize(1200, 800), QSize(1500, 1000)}) {
        const qm::Result<QByteArray> scaled = qm::scaleJpeg(source, target, 80);
        ASSERT_TRUE(scaled.ok()) << scaled.reason().toStdString();
        EXPECT_EQ(qm::jpegSize(*scaled), target);
        const QImage decoded = qm::decodeJpeg(*scaled).valueOr(QImage());
        ASSERT_EQ(decoded.size(), target);
        EXPECT_EQ(decoded.format(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (grey) {
            EXPECT_NEAR(qGray(pixelAt(decoded, 0.1, 0.5).rgb()), 40, 6);
            EXPECT_NEAR(qGray(pixelAt(decoded, 0.9, 0.5).rgb()), 220, 6);
        } else {
            expectNear(pixelAt(decoded, 0.1, 0.1), Qt::red);
            expectNear(pixelAt(decoded, 0.9, 0.9), Qt::blue);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScaleJpegKinds,
                         ::testing::Values(KindCase{JpegKind::Baseline, "baseline"},
                                           KindCase{JpegKind::Progressive, "progressive"},
                                           KindCase{JpegKind::Grey, "grey"}, KindCase{JpegKind::AdobeCmyk, "cmyk"}),
                         [](const auto &param) { return std::string(param.param.name); });

struct BadInput {
    const char *name;
    QByteArray bytes;
    bool headerReadable; // the header is intact, only the picture data is damaged
};

std::vector<BadInput> badInputs()
{
    const QImage picture = qm::test::photoLike({400, 300});
    const QByteArray baseline = qm::test::makeJpeg(picture);
    const QByteArray progressive = qm::test::makeJpeg(picture, JpegKind::Progressive);
    QByteArray randomBytes(5000, '\0');
    std::mt19937 random(7);
    for (char &c : randomBytes)
        c = char(random());
    QByteArray startOnly = randomBytes;
    startOnly[0] = char(0xFF);
    startOnly[1] = char(0xD8); // a JPEG's start marker, then noise
    return {
        {"empty", QByteArray(), false},
        {"random", randomBytes, false},
        {"startMarkerThenNoise", startOnly, false},
        {"png", qm::test::makePng(picture), false},
        {"text", QByteArray("not a picture\n"), false},
        {"cutInHeader", baseline.left(100), false},
        {"cutMidPicture", baseline.left(baseline.size() / 2), true},
        {"cutBeforeLastBlock", baseline.left(baseline.size() - 40), true},
        {"progressiveCutMidway", progressive.left(progressive.size() * 2 / 3), true},
    };
}

// Nothing that is not a whole JPEG gets through, and nothing crashes or ends the program.
TEST(ScaleJpeg, FailsCleanlyOnDamagedOrForeignInput)
{
    for (const BadInput &input : badInputs()) {
        SCOPED_TRACE(input.name);
        const qm::Result<QByteArray> scaled = qm::scaleJpeg(input.bytes, {100, 75}, 80);
        ASSERT_FALSE(scaled.ok());
        EXPECT_FALSE(scaled.reason().isEmpty());
        const qm::Result<QImage> decoded = qm::decodeJpeg(input.bytes);
        ASSERT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.reason().isEmpty());
        EXPECT_EQ(qm::jpegSize(input.bytes).has_value(), input.headerReadable);
    }
}

TEST(ScaleJpeg, RefusesAnEmptyTarget)
{
    const QByteArray source = qm::test::makeJpeg(qm::test::twoHalves({64, 48}));
    EXPECT_FALSE(qm::scaleJpeg(source, {0, 48}, 80).ok());
    EXPECT_FALSE(qm::scaleJpeg(source, {64, -1}, 80).ok());
}

TEST(ScaleJpeg, QualityMakesTheDifference)
{
    const QByteArray source = qm::test::makeJpeg(qm::test::photoLike({800, 600}), JpegKind::Baseline, 95);
    const QByteArray low = qm::scaleJpeg(source, {400, 300}, 30).valueOr(QByteArray());
    const QByteArray high = qm::scaleJpeg(source, {400, 300}, 95).valueOr(QByteArray());
    ASSERT_FALSE(low.isEmpty());
    ASSERT_FALSE(high.isEmpty());
    EXPECT_LT(low.size() * 2, high.size());
}

// A little-endian Exif block as phones write it: IFD0 with a few fields, the
// orientation among them.
QByteArray exifLittleEndian(int orientation, bool cutShort = false)
{
    QByteArray b("Exif\0\0II\x2a\0\x08\0\0\0", 14);
    auto u16 = [&](int v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](int v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    u16(3); // three entries
    u16(0x010F);
    u16(2);
    u32(4);
    b.append("abc", 4); // Make, in place
    u16(0x0112);
    u16(3);
    u32(1);
    u16(orientation);
    u16(0);
    u16(0x011A);
    u16(5);
    u32(1);
    u32(100); // XResolution, elsewhere (not followed)
    u32(0);
    return cutShort ? b.left(24) : b;
}

TEST(ScaleJpeg, KeepsTheCameraOrientationAndNothingElseOfExif)
{
    const QImage picture = qm::test::twoHalves({400, 300});
    const QByteArray turned = qm::test::makeJpeg(picture, JpegKind::Baseline, 90, exifLittleEndian(6));
    ASSERT_EQ(qm::jpegOrientation(turned), 6);
    const QByteArray scaled = qm::scaleJpeg(turned, {200, 150}, 80).valueOr(QByteArray());
    EXPECT_EQ(qm::jpegSize(scaled), QSize(200, 150)); // the pixels are not turned
    EXPECT_EQ(qm::jpegOrientation(scaled), 6);
    EXPECT_FALSE(scaled.contains("abc"));
    // Another reader (Qt's own) sees it too.
    QBuffer buffer;
    buffer.setData(scaled);
    QImageReader reader(&buffer, "jpeg");
    EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationRotate90);

    const QByteArray plain = qm::scaleJpeg(qm::test::makeJpeg(picture), {200, 150}, 80).valueOr(QByteArray());
    EXPECT_EQ(qm::jpegOrientation(plain), 1);
    EXPECT_FALSE(plain.contains("Exif"));

    // An Exif block cut short or saying nonsense is no orientation, and no failure.
    for (const QByteArray &odd : {exifLittleEndian(6, true), exifLittleEndian(9), QByteArray("Exif\0\0MM", 8)}) {
        const QByteArray jpeg = qm::test::makeJpeg(picture, JpegKind::Baseline, 90, odd);
        EXPECT_EQ(qm::jpegOrientation(jpeg), 1);
        EXPECT_EQ(qm::jpegOrientation(qm::scaleJpeg(jpeg, {200, 150}, 80).valueOr(QByteArray())), 1);
    }
}

struct DctCase {
    QSize atLeast;
    QSize decoded;
};

class DctScaling : public ::testing::TestWithParam<DctCase> {};

// The decoder stops at the smallest M/8 size that still covers the target.
TEST_P(DctScaling, DecodesTheSmallestSizeNotBelowTheTarget)
{
    static const QByteArray source = qm::test::makeJpeg(qm::test::photoLike({1600, 1200}));
    EXPECT_EQ(qm::decodeJpeg(source, GetParam().atLeast).valueOr(QImage()).size(), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, DctScaling,
                         ::testing::Values(DctCase{{200, 150}, {200, 150}},                                  // 1/8
                                           DctCase{{201, 150}, {400, 300}},                                  // 2/8
                                           DctCase{{300, 225}, {400, 300}}, DctCase{{500, 100}, {600, 450}}, // 3/8
                                           DctCase{{640, 480}, {800, 600}},                                  // 4/8
                                           DctCase{{100, 1000}, {1400, 1050}}, // the height decides
                                           DctCase{{1600, 1200}, {1600, 1200}},
                                           DctCase{{3200, 2400}, {1600, 1200}}, // never above full size
                                           DctCase{{}, {1600, 1200}}));

} // namespace
