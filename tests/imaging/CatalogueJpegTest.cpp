#include "imaging/CatalogueJpeg.h"
#include "imaging/JpegCodec.h"
#include "imaging/JpegScaler.h"

#include "TestPictures.h"
#include "support/TempAppDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(RecompressForCatalogue, WritesZtmpJpgAt320WideQuality60)
{
    qm::TempAppDir app;
    const QString source = app.file(QStringLiteral("photo.jpg"));
    app.writeFile(QStringLiteral("photo.jpg"), qm::test::makeJpeg(qm::test::photoLike({1000, 333}), {}, 95));
    app.writeFile(QStringLiteral("ztmp.jpg"), QByteArray("an earlier one"));

    const QString written = qm::recompressForCatalogue(source);
    EXPECT_EQ(written, app.file(QStringLiteral("ztmp.jpg")));
    const QByteArray bytes = app.readFile(QStringLiteral("ztmp.jpg"));
    EXPECT_EQ(qm::jpegSize(bytes), QSize(320, 106));
    // Quality 60: the same picture scaled and encoded at 60 gives the same bytes.
    const QByteArray expected =
        qm::scaleJpeg(app.readFile(QStringLiteral("photo.jpg")), {320, 106}, 60).value_or(QByteArray());
    EXPECT_EQ(bytes, expected);
}

TEST(RecompressForCatalogue, EnlargesSmallPictures)
{
    qm::TempAppDir app;
    app.writeFile(QStringLiteral("small.jpg"), qm::test::makeJpeg(qm::test::twoHalves({200, 100})));
    ASSERT_FALSE(qm::recompressForCatalogue(app.file(QStringLiteral("small.jpg"))).isEmpty());
    EXPECT_EQ(qm::jpegSize(app.readFile(QStringLiteral("ztmp.jpg"))), QSize(320, 160));
}

TEST(RecompressForCatalogue, GivesNothingWhenItCannot)
{
    qm::TempAppDir app;
    app.writeFile(QStringLiteral("a.png"), qm::test::makePng(qm::test::twoHalves({64, 64})));
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::twoHalves({640, 480}));
    app.writeFile(QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    app.writeFile(QStringLiteral("empty.jpg"), QByteArray());
    for (const char *name : {"a.png", "cut.jpg", "empty.jpg", "missing.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(qm::recompressForCatalogue(app.file(QString::fromLatin1(name))).isEmpty());
        EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("ztmp.jpg"))));
    }

    // A good picture, but the application directory cannot take ztmp.jpg: nothing, and
    // no half-written file.
    app.writeFile(QStringLiteral("good.jpg"), jpeg);
    QFile::remove(app.file(QStringLiteral("ztmp.jpg")));
    ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("ztmp.jpg"))); // a folder in the way
    EXPECT_TRUE(qm::recompressForCatalogue(app.file(QStringLiteral("good.jpg"))).isEmpty());
}

} // namespace
