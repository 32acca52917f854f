#include "imaging/JpegRecompression.h"
#include "imaging/JpegCodec.h"
#include "imaging/JpegScaler.h"

#include "TestPictures.h"
#include "support/TempAppDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(RecompressJpegFile, WritesTheTargetAtTheGivenWidthAndQuality)
{
    qm::TempAppDir app;
    const QString source = app.file(QStringLiteral("photo.jpg"));
    const QString target = app.file(QStringLiteral("small.jpg"));
    app.writeFile(QStringLiteral("photo.jpg"), qm::test::makeJpeg(qm::test::photoLike({1000, 333}), {}, 95));
    app.writeFile(QStringLiteral("small.jpg"), QByteArray("an earlier one"));

    const qm::Status done = qm::recompressJpegFile(source, 320, 60, target);
    ASSERT_TRUE(done.ok()) << done.reason().toStdString();
    const QByteArray bytes = app.readFile(QStringLiteral("small.jpg"));
    EXPECT_EQ(qm::jpegSize(bytes), QSize(320, 106));
    // Quality 60: the same picture scaled and encoded at 60 gives the same bytes.
    const QByteArray expected =
        qm::scaleJpeg(app.readFile(QStringLiteral("photo.jpg")), {320, 106}, 60).valueOr(QByteArray());
    EXPECT_EQ(bytes, expected);
}

TEST(RecompressJpegFile, EnlargesSmallPictures)
{
    qm::TempAppDir app;
    app.writeFile(QStringLiteral("small.jpg"), qm::test::makeJpeg(qm::test::twoHalves({200, 100})));
    ASSERT_TRUE(
        qm::recompressJpegFile(app.file(QStringLiteral("small.jpg")), 320, 60, app.file(QStringLiteral("out.jpg")))
            .ok());
    EXPECT_EQ(qm::jpegSize(app.readFile(QStringLiteral("out.jpg"))), QSize(320, 160));
}

TEST(RecompressJpegFile, SaysWhyAndWritesNothingWhenItCannot)
{
    qm::TempAppDir app;
    const QString target = app.file(QStringLiteral("out.jpg"));
    app.writeFile(QStringLiteral("a.png"), qm::test::makePng(qm::test::twoHalves({64, 64})));
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::twoHalves({640, 480}));
    app.writeFile(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    app.writeFile(QStringLiteral("empty.jpg"), QByteArray());
    const std::pair<const char *, QString> cases[] = {
        {"a.png", QStringLiteral("不是有效的 JPEG 图片")},
        {"cut.jpg", QStringLiteral("无法压缩图片")},
        {"empty.jpg", QStringLiteral("不是有效的 JPEG 图片")},
        {"missing.jpg", QStringLiteral("无法读取图片文件")},
    };
    for (const auto &[name, why] : cases) {
        SCOPED_TRACE(name);
        const qm::Status done = qm::recompressJpegFile(app.file(QString::fromLatin1(name)), 320, 60, target);
        ASSERT_FALSE(done.ok());
        EXPECT_TRUE(done.reason().startsWith(why)) << done.reason().toStdString();
        EXPECT_FALSE(QFile::exists(target));
    }

    // A good picture, but the target cannot be written: a failure naming it, and no
    // half-written file.
    app.writeFile(QStringLiteral("good.jpg"), jpeg);
    ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("out.jpg"))); // a folder in the way
    const qm::Status done = qm::recompressJpegFile(app.file(QStringLiteral("good.jpg")), 320, 60, target);
    ASSERT_FALSE(done.ok());
    EXPECT_TRUE(done.reason().startsWith(QStringLiteral("无法写入") + target)) << done.reason().toStdString();
    EXPECT_EQ(QDir(app.path()).entryList({QStringLiteral("out.jpg*")}, QDir::Files), QStringList());
}

} // namespace
