#include "core/TextCodec.h"

#include <gtest/gtest.h>

TEST(TextCodec, GbkRoundTripAndWidths)
{
    const QString text = QStringLiteral("阿莫西林 abc");
    const QByteArray gbk = qm::toGbk(text);
    EXPECT_EQ(gbk.size(), 4 * 2 + 4);
    EXPECT_EQ(qm::fromGbk(gbk), text);
    EXPECT_EQ(qm::toGbk(QStringLiteral("😀")), QByteArray("?"));            // not in GBK
    EXPECT_EQ(qm::fromGbk(QByteArray("\x81", 1)), QString(QChar(0xFFFD))); // truncated pair
}

TEST(TextCodec, CutToGbkBytesNeverSplitsACharacter)
{
    EXPECT_EQ(qm::cutToGbkBytes(QStringLiteral("用药笔记"), 5), QStringLiteral("用药"));
    EXPECT_EQ(qm::cutToGbkBytes(QStringLiteral("ab用药"), 3), QStringLiteral("ab"));
    EXPECT_EQ(qm::cutToGbkBytes(QStringLiteral("ab"), 50), QStringLiteral("ab"));
}

TEST(TextCodec, Utf8Validity)
{
    EXPECT_TRUE(qm::isValidUtf8(QStringLiteral("中文").toUtf8()));
    EXPECT_FALSE(qm::isValidUtf8(qm::toGbk(QStringLiteral("中文"))));
    QString out;
    EXPECT_FALSE(qm::decodeWith("x", "NO-SUCH-CODEPAGE", &out));
}
