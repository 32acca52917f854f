#include "imagetool/CompressionBatch.h"
#include "imaging/JpegScaler.h"
#include "imaging/PngCrush.h"

#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

TEST(CompressionBatch, ReportsEachPictureThenFinishesOnce)
{
    if (qm::pngcrushProgram().isEmpty())
        GTEST_SKIP() << "pngcrush is not installed";
    QTemporaryDir in, out;
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::photoLike({1600, 1200}));
    const QStringList sources{
        write(in, QStringLiteral("a.jpg"), jpeg),
        write(in, QStringLiteral("b.png"), qm::test::makePng(qm::test::photoLike({400, 300}))),
        write(in, QStringLiteral("bad.jpg"), jpeg.left(5000)),
        write(in, QStringLiteral("C.PNG"), qm::test::makePng(qm::test::photoLike({40, 30}))),
        write(in, QStringLiteral("d.JPEG"), jpeg),
    };
    qm::CompressionBatch batch;
    QSignalSpy pictures(&batch, &qm::CompressionBatch::pictureDone);
    QSignalSpy progress(&batch, &qm::CompressionBatch::progressChanged);
    QSignalSpy finished(&batch, &qm::CompressionBatch::finished);

    ASSERT_TRUE(batch.start(sources, {"80", "640", out.path()}));
    EXPECT_TRUE(batch.isRunning());
    EXPECT_FALSE(batch.start(sources, {"80", "640", out.path()})); // one batch at a time
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(batch.isRunning());
    EXPECT_EQ(finished.size(), 1);

    const auto summary = finished.first().first().value<qm::BatchSummary>();
    EXPECT_EQ(summary.written, 3);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_EQ(summary.skipped, 1);
    ASSERT_EQ(pictures.size(), 5);
    QList<int> rows;
    for (const auto &args : pictures)
        rows << args.first().toInt();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3, 4}));
    // Progress counts up to the total: first 0/5, last 5/5.
    EXPECT_EQ(progress.first(), (QList<QVariant>{0, 5}));
    EXPECT_EQ(progress.last(), (QList<QVariant>{5, 5}));

    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"0010_a.jpg", "0011_b.png", "0014_d.JPEG"}));

    // A second batch may start once the first is done.
    ASSERT_TRUE(batch.start(sources.mid(0, 1), {"50", "默认", out.path()}));
    ASSERT_TRUE(finished.wait(60000));
    QFile first(out.filePath(QStringLiteral("0010_a.jpg")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(qm::jpegSize(first.readAll()), QSize(1600, 1200));
}

TEST(CompressionBatch, EndsCleanlyWhenDestroyedMidway)
{
    QTemporaryDir in, out;
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::photoLike({1600, 1200}));
    QStringList sources;
    for (int i = 0; i < 40; ++i)
        sources << write(in, QStringLiteral("p%1.jpg").arg(i), jpeg);
    {
        qm::CompressionBatch batch;
        ASSERT_TRUE(batch.start(sources, {"80", "640", out.path()}));
    } // the destructor stops the rest and waits for the pictures in hand
    const QStringList written = QDir(out.path()).entryList(QDir::Files);
    EXPECT_LT(written.size(), 40);
    for (const QString &name : written) { // every file there is whole
        QFile f(out.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(qm::jpegSize(f.readAll()), QSize(640, 480)) << name.toStdString();
    }
}

} // namespace
