#include "catalogue/PictureSizeRule.h"
#include "TestJpegs.h"
#include "support/TempAppDir.h"

#include <QFile>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << "x" << s.height();
}
QT_END_NAMESPACE

namespace {

TEST(PictureSizeRule, UpTo100000BytesAsChosenAboveThatRecompressedTo320Wide)
{
    qm::TempAppDir dir;
    const QByteArray small = qm::test::jpeg({200, 150}, true);
    ASSERT_LT(small.size(), 100000);
    const QString ztmp = dir.file(QStringLiteral("ztmp.jpg"));

    struct Case {
        const char *name;
        QByteArray bytes;
        QString expected; // "chosen", the ztmp path, or empty
        QSize size;       // of what is stored
    };
    const Case cases[] = {
        {"exactly.jpg", qm::test::paddedTo(small, 100000), QStringLiteral("chosen"), {200, 150}},
        {"one-more.jpg", qm::test::paddedTo(small, 100001), ztmp, {320, 240}},
        {"wide.jpg", qm::test::paddedTo(qm::test::jpeg({200, 100}), 100001), ztmp, {320, 160}},
        {"odd.jpg", qm::test::paddedTo(qm::test::jpeg({1000, 333}), 150000), ztmp, {320, 106}}, // 106.56 cut
        {"not-a-picture.jpg", QByteArray(150000, 'x'), QString(), {}},
        {"small-text.jpg", QByteArray(99, 'x'), QStringLiteral("chosen"), {}}, // small files are not looked at
    };
    for (const Case &c : cases) {
        const QString path = dir.file(QString::fromLatin1(c.name));
        dir.writeFile(QString::fromLatin1(c.name), c.bytes);
        QFile::remove(ztmp);
        const std::optional<QString> stored = qm::pictureFileToStore(path);
        ASSERT_TRUE(stored.has_value()) << c.name;
        EXPECT_EQ(*stored, c.expected == QStringLiteral("chosen") ? path : c.expected) << c.name;
        if (c.size.isValid() && !stored->isEmpty()) {
            QFile f(*stored);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(qm::test::pictureSize(f.readAll()), c.size) << c.name;
        }
    }
    EXPECT_FALSE(qm::pictureFileToStore(dir.file(QStringLiteral("missing.jpg"))).has_value());
}

TEST(PictureSizeRule, OnlyPlainExtensionsGoOnFileNames)
{
    const std::pair<const char *, const char *> cases[] = {
        {".jpg", ".jpg"},
        {".JPEG", ".JPEG"},
        {".png", ".png"},
        {"", ""},
        {".", ""},
        {"jpg", ""},
        {"/../../x", ""},
        {".j/pg", ""},
        {".jp g", ""},
        {".\\x", ""},
        {".abcdefghijklmnop", ".abcdefghijklmnop"},
        {".abcdefghijklmnopq", ""},
    };
    for (const auto &[ext, safe] : cases)
        EXPECT_EQ(qm::safePictureExtension(QString::fromUtf8(ext)), QString::fromUtf8(safe)) << ext;
}

} // namespace
