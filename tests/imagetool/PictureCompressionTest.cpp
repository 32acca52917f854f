#include "imagetool/PictureCompression.h"
#include "imaging/JpegCodec.h"
#include "imaging/JpegScaler.h"
#include "imaging/PngCodec.h"
#include "imaging/PngCrush.h"

#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Status = qm::PictureOutcome::Status;

TEST(PictureKind, ByTheExactEndOfTheName)
{
    const std::pair<const char *, qm::PictureKind> cases[] = {
        {"a.jpg", qm::PictureKind::Jpeg},   {"a.JPG", qm::PictureKind::Jpeg},  {"a.jpeg", qm::PictureKind::Jpeg},
        {"a.JPEG", qm::PictureKind::Jpeg},  {"ajpg", qm::PictureKind::Jpeg},   {"a.png", qm::PictureKind::Png},
        {"a.PNG", qm::PictureKind::Other},  {"a.Png", qm::PictureKind::Other}, {"a.Jpg", qm::PictureKind::Other},
        {"a.jPEG", qm::PictureKind::Other}, {"a.gif", qm::PictureKind::Other}, {"a.jpg.txt", qm::PictureKind::Other},
    };
    for (const auto &[name, kind] : cases)
        EXPECT_EQ(qm::pictureKind(QString::fromLatin1(name)), kind) << name;
}

TEST(OutputFilePath, PrefixRowAndName)
{
    EXPECT_EQ(qm::outputFilePath("/out", 0, "/pictures/a.jpg"), QStringLiteral("/out/0010_a.jpg"));
    EXPECT_EQ(qm::outputFilePath("/out", 10, "/pictures/k.png"), QStringLiteral("/out/00110_k.png"));
    EXPECT_EQ(qm::outputFilePath("/桌面", 2, "/照片/药盒 1.JPEG"), QStringLiteral("/桌面/0012_药盒 1.JPEG"));
}

TEST(ReadInteger, AsTheBoxesAreRead)
{
    EXPECT_EQ(qm::readInteger("80"), 80);
    EXPECT_EQ(qm::readInteger(" 75 "), 75);
    EXPECT_EQ(qm::readInteger("-3"), -3);
    EXPECT_EQ(qm::readInteger("80%"), std::nullopt);
    EXPECT_EQ(qm::readInteger("默认"), std::nullopt);
    EXPECT_EQ(qm::readInteger(""), std::nullopt);
}

class CompressPicture : public ::testing::Test {
protected:
    QString source(const QString &name, const QByteArray &bytes)
    {
        QDir(in.path()).mkpath(QStringLiteral("."));
        QFile f(in.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    qm::CompressionSettings settings(const QString &quality, const QString &width) const
    {
        return {quality, width, out.path()};
    }
    QStringList outputFiles() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir in;
    QTemporaryDir out;
};

TEST_F(CompressPicture, JpegBySizeRuleAndQuality)
{
    const QByteArray large = qm::test::makeJpeg(qm::test::photoLike({1280, 960}), qm::test::JpegKind::Baseline, 95);
    const QString big = source(QStringLiteral("big.jpg"), large);
    const QString small = source(QStringLiteral("small.JPG"), qm::test::makeJpeg(qm::test::photoLike({320, 200})));

    // "默认" keeps the size; the quality is the box's.
    qm::PictureOutcome o = qm::compressPicture(0, big, settings("60", "默认"));
    ASSERT_EQ(o.status, Status::Written) << o.reason.toStdString();
    EXPECT_EQ(o.outputPath, out.filePath(QStringLiteral("0010_big.jpg")));
    const QByteArray written = read(o.outputPath);
    EXPECT_EQ(qm::jpegSize(written), QSize(1280, 960));
    EXPECT_EQ(written, qm::scaleJpeg(large, {1280, 960}, 60).valueOr(QByteArray()));
    EXPECT_EQ(o.sizeBefore, large.size());
    EXPECT_EQ(o.sizeAfter, written.size());
    EXPECT_LT(o.sizeAfter, o.sizeBefore);

    o = qm::compressPicture(1, big, settings("80", "640"));
    EXPECT_EQ(qm::jpegSize(read(o.outputPath)), QSize(640, 480));
    o = qm::compressPicture(2, small, settings("80", "640")); // enlarged
    EXPECT_EQ(qm::jpegSize(read(o.outputPath)), QSize(640, 400));
    EXPECT_EQ(o.outputSize, QSize(640, 400));

    EXPECT_EQ(outputFiles(), (QStringList{"0010_big.jpg", "0011_big.jpg", "0012_small.JPG"}));
}

TEST_F(CompressPicture, ReplacesAnExistingOutput)
{
    const QString a = source(QStringLiteral("a.jpg"), qm::test::makeJpeg(qm::test::photoLike({100, 80})));
    QFile old(out.filePath(QStringLiteral("0010_a.jpg")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    const qm::PictureOutcome o = qm::compressPicture(0, a, settings("80", "50"));
    ASSERT_EQ(o.status, Status::Written);
    EXPECT_EQ(qm::jpegSize(read(o.outputPath)), QSize(50, 40));
}

TEST_F(CompressPicture, PngIsResampledAndOptimisedWithBothOptionSets)
{
    if (qm::pngcrushProgram().isEmpty())
        GTEST_SKIP() << "pngcrush is not installed";
    QImage picture = qm::test::twoHalves({1280, 960});
    const QString k = source(QStringLiteral("k.png"), qm::test::makePng(picture));
    // A file of the user's that happens to be called temp.png stays as it was.
    QFile mine(out.filePath(QStringLiteral("temp.png")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    for (const char *quality : {"75", "80"}) {
        SCOPED_TRACE(quality);
        const qm::PictureOutcome o = qm::compressPicture(10, k, settings(QString::fromLatin1(quality), "640"));
        ASSERT_EQ(o.status, Status::Written) << o.reason.toStdString();
        EXPECT_EQ(o.outputPath, out.filePath(QStringLiteral("00110_k.png")));
        const QImage written = qm::decodePng(read(o.outputPath)).valueOr(QImage());
        ASSERT_EQ(written.size(), QSize(640, 480));
        EXPECT_EQ(written.pixelColor(100, 240), QColor(Qt::red));
        EXPECT_EQ(written.pixelColor(600, 240), QColor(Qt::blue));
        // No temporary file is left; only the output and the user's own file.
        EXPECT_EQ(outputFiles(), (QStringList{"00110_k.png", "temp.png"}));
    }
    EXPECT_EQ(read(out.filePath(QStringLiteral("temp.png"))), QByteArray("mine"));
}

TEST_F(CompressPicture, EachFailureStaysWithItsPicture)
{
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::photoLike({200, 100}));
    const QString good = source(QStringLiteral("good.jpg"), jpeg);
    const QString corrupt = source(QStringLiteral("corrupt.jpg"), jpeg.left(jpeg.size() / 2));
    const QString notPng = source(QStringLiteral("fake.png"), jpeg);
    const QString upper = source(QStringLiteral("UPPER.PNG"), qm::test::makePng(qm::test::photoLike({20, 20})));

    struct Case {
        const char *name;
        QString path;
        qm::CompressionSettings settings;
        Status status;
    };
    const Case cases[] = {
        {"corrupt", corrupt, settings("80", "640"), Status::Failed},
        {"pngThatIsAJpeg", notPng, settings("80", "640"), Status::Failed},
        {"missing", in.filePath(QStringLiteral("gone.jpg")), settings("80", "640"), Status::Failed},
        {"qualityNotANumber", good, settings("好", "640"), Status::Failed},
        {"widthNotANumber", good, settings("80", "宽"), Status::Failed},
        {"widthZero", good, settings("80", "0"), Status::Failed},
        {"noSuchFolder", good, {"80", "640", out.filePath(QStringLiteral("gone"))}, Status::Failed},
        {"upperCasePng", upper, settings("80", "640"), Status::Skipped},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qm::PictureOutcome o = qm::compressPicture(0, c.path, c.settings);
        EXPECT_EQ(o.status, c.status);
        EXPECT_FALSE(o.reason.isEmpty());
        EXPECT_EQ(o.sizeAfter, -1);
    }
    EXPECT_TRUE(outputFiles().isEmpty());
}

} // namespace
