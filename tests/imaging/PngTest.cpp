#include "imaging/PngCodec.h"
#include "imaging/PngCrush.h"

#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGBA8888) == b.convertToFormat(QImage::Format_RGBA8888);
}

QImage withAlpha()
{
    QImage image(40, 30, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 8, 90, (x + y) * 3));
    return image;
}

struct PngCase {
    const char *name;
    QImage source;
    QImage::Format decodedFormat;
};

// Each kind of PNG decodes to the same pixels, in the format the resampler works in.
TEST(DecodePng, ReadsEveryKindItMeets)
{
    const QImage photo = qm::test::photoLike({61, 47});
    QImage palette = photo.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QImage deep = photo.convertToFormat(QImage::Format_RGBX64); // written as 16-bit
    QImage bits(33, 9, QImage::Format_Mono);
    bits.fill(0);
    bits.setPixel(3, 3, 1);
    const PngCase cases[] = {
        {"rgb", photo, QImage::Format_RGB888},
        {"rgba", withAlpha(), QImage::Format_RGBA8888},
        {"grey", photo.convertToFormat(QImage::Format_Grayscale8), QImage::Format_Grayscale8},
        {"palette", palette, QImage::Format_RGB888},
        {"sixteenBit", deep, QImage::Format_RGB888},
        {"oneBit", bits, QImage::Format_RGB888},
    };
    for (const PngCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qm::Result<QImage> result = qm::decodePng(qm::test::makePng(c.source));
        ASSERT_TRUE(result.ok()) << result.reason().toStdString();
        const QImage &decoded = *result;
        if (c.source.format() != QImage::Format_Mono) { // Qt writes 1-bit pictures with a palette
            EXPECT_EQ(decoded.format(), c.decodedFormat);
        }
        EXPECT_TRUE(samePixels(decoded, c.source.convertToFormat(QImage::Format_RGBA8888)));
    }
    const QImage interlaced = qm::decodePng(qm::test::makeInterlacedPng(photo)).valueOr(QImage());
    EXPECT_TRUE(samePixels(interlaced, photo));
}

TEST(DecodePng, FailsCleanlyOnDamagedOrForeignInput)
{
    const QByteArray png = qm::test::makePng(qm::test::photoLike({200, 150}));
    QByteArray noise(3000, '\0');
    std::mt19937 random(3);
    for (char &c : noise)
        c = char(random());
    QByteArray badCrc = png;
    badCrc[40] = char(badCrc[40] ^ 0x55); // inside the first chunk after the header
    const std::pair<const char *, QByteArray> inputs[] = {
        {"empty", QByteArray()},
        {"noise", noise},
        {"jpeg", qm::test::makeJpeg(qm::test::photoLike({20, 20}))},
        {"signatureOnly", png.left(8)},
        {"cutInPicture", png.left(png.size() / 2)},
        {"damaged", badCrc},
    };
    for (const auto &[name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const qm::Result<QImage> decoded = qm::decodePng(bytes);
        ASSERT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.reason().isEmpty());
    }
}

TEST(EncodePng, IsLosslessForEachFormat)
{
    const QImage photo = qm::test::photoLike({50, 20});
    QImage premultiplied = withAlpha().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const QImage &image : {photo, photo.convertToFormat(QImage::Format_Grayscale8), withAlpha(),
                                photo.convertToFormat(QImage::Format_RGB32)}) {
        const QImage back = qm::decodePng(qm::encodePng(image, 1).valueOr(QByteArray())).valueOr(QImage());
        EXPECT_TRUE(samePixels(back, image));
    }
    // Premultiplied pixels go out as plain RGBA.
    const QImage back = qm::decodePng(qm::encodePng(premultiplied, 9).valueOr(QByteArray())).valueOr(QImage());
    EXPECT_EQ(back.format(), QImage::Format_RGBA8888);
    EXPECT_TRUE(samePixels(back, premultiplied));
}

TEST(Pngcrush, TwoOptionSetsByQuality)
{
    const QString in = QStringLiteral("/t/temp.png"), out = QStringLiteral("/t/0010_k.png");
    EXPECT_EQ(qm::pngcrushArguments(75, in, out), (QStringList{"-rem", "alla", "-reduce", "-brute", in, out}));
    EXPECT_EQ(qm::pngcrushArguments(80, in, out), (QStringList{"-rem", "alla", "-reduce", in, out}));
    EXPECT_EQ(qm::pngcrushArguments(100, in, out), qm::pngcrushArguments(80, in, out));
    EXPECT_EQ(qm::pngcrushArguments(-5, in, out), qm::pngcrushArguments(79, in, out));
}

class RunPngcrush : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qm::pngcrushProgram().isEmpty())
            GTEST_SKIP() << "pngcrush is not installed";
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(RunPngcrush, WritesTheSamePicturesSmaller)
{
    QImage flat(300, 200, QImage::Format_RGB888);
    flat.fill(QColor(20, 120, 200));
    for (int quality : {60, 90}) {
        SCOPED_TRACE(quality);
        const QString in = write(QStringLiteral("in.png"), qm::encodePng(flat, 0).valueOr(QByteArray()));
        const QString out = dir.filePath(QStringLiteral("out %1 名.png").arg(quality)); // spaces, Chinese
        const qm::Status crushed = qm::runPngcrush(quality, in, out);
        ASSERT_TRUE(crushed.ok()) << crushed.reason().toStdString();
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_LT(bytes.size(), QFileInfo(in).size());
        EXPECT_TRUE(samePixels(qm::decodePng(bytes).valueOr(QImage()), flat));
        EXPECT_TRUE(QFile::exists(in)); // the input is left for the caller to remove
    }
}

TEST_F(RunPngcrush, ReportsWhatWentWrong)
{
    const QString garbage = write(QStringLiteral("garbage.png"), QByteArray("not a png"));
    const QString good = write(QStringLiteral("good.png"), qm::test::makePng(qm::test::photoLike({20, 20})));
    const qm::Status unreadable = qm::runPngcrush(90, garbage, dir.filePath(QStringLiteral("o1.png")));
    const qm::Status noFolder = qm::runPngcrush(90, good, dir.filePath(QStringLiteral("no/such/folder/o2.png")));
    qputenv("QM_PNGCRUSH", QFile::encodeName(dir.filePath(QStringLiteral("no-such-program"))));
    const qm::Status noProgram = qm::runPngcrush(90, good, dir.filePath(QStringLiteral("o3.png")));
    qunsetenv("QM_PNGCRUSH");
    for (const qm::Status *status : {&unreadable, &noFolder, &noProgram}) {
        ASSERT_FALSE(status->ok());
        EXPECT_FALSE(status->reason().isEmpty());
    }
}

} // namespace
