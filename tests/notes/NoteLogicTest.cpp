#include "notes/NoteNodeData.h"
#include "notes/NotePassword.h"
#include "notes/SortKeys.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using namespace qm;

TEST(NoteNodeData, TextFieldsAreCutToTheirGbkWidthOnACharacterBoundary)
{
    const QString chinese30 = QString(30, QChar(u'药'));
    const NoteNodeData data =
        makeNodeData({.id = 7,
                      .author = QStringLiteral("作者名字很长很长"),
                      .sortKey = chinese30,
                      .canDelete = false,
                      .picIndex = 4,
                      .kind = NodeKind::Document,
                      .unlocked = true,
                      .url = QStringLiteral("http://example.com/") + QString(60, QLatin1Char('x')),
                      .storedPassword = QStringLiteral("密码abcdef")});
    EXPECT_EQ(data.id, 7);
    EXPECT_EQ(data.sortKey.text(), QString(25, QChar(u'药')));     // 50 bytes
    EXPECT_EQ(data.author.text(), QStringLiteral("作者名字很长")); // 12 bytes
    EXPECT_EQ(data.url.bytes().size(), 50);
    EXPECT_EQ(data.storedPassword.text(), QStringLiteral("密码abcd")); // 8 bytes
    EXPECT_FALSE(data.canDelete);
    EXPECT_EQ(data.picIndex, 4);
    EXPECT_FALSE(data.isCategory);
    EXPECT_TRUE(data.unlocked);

    // A character that would straddle the limit is left out whole: 7 ASCII + 1 Chinese.
    GbkField<8> field(QStringLiteral("abcdefg中"));
    EXPECT_EQ(field.text(), QStringLiteral("abcdefg"));
    // Characters GBK lacks come back as '?', non-BMP ones included; nothing is split.
    GbkField<50> odd(QStringLiteral("a😀b"));
    EXPECT_EQ(odd.text(), QStringLiteral("a?b"));
    EXPECT_TRUE(GbkField<12>(QString()).isEmpty());
}

TEST(NoteNodeData, RootRecord)
{
    const NoteNodeData root = rootNodeData();
    EXPECT_EQ(root.id, 1);
    EXPECT_EQ(root.sortKey.text(), QStringLiteral("用药笔记..."));
    EXPECT_TRUE(root.isCategory);
    EXPECT_TRUE(root.unlocked);
    EXPECT_TRUE(root.canDelete);
    EXPECT_FALSE(root.hasPassword());
}

TEST(NotePassword, ScramblingIsItsOwnInverse)
{
    EXPECT_EQ(scrambleNotePassword(QStringLiteral("abc")), QStringLiteral("bnx"));
    EXPECT_EQ(scrambleNotePassword(QString()), QString());
    for (const QString &password :
         {QStringLiteral("12345678"), QStringLiteral("密码"), QStringLiteral("a'%_<b>"), QStringLiteral("𠀀x")})
        EXPECT_EQ(scrambleNotePassword(scrambleNotePassword(password)), password);
    // Position 8 of an 8-character password is XORed with 8·64 = 512.
    EXPECT_EQ(scrambleNotePassword(QStringLiteral("00000000")).at(7).unicode(), u'0' ^ 512);
}

TEST(NotePassword, OnlyPasswordsWhoseStoredFormSurvivesCanBeSet)
{
    EXPECT_TRUE(notePasswordProblem(QStringLiteral("abc")).isEmpty());
    EXPECT_TRUE(notePasswordProblem(QStringLiteral("12345678")).isEmpty());
    EXPECT_TRUE(notePasswordProblem(QStringLiteral("中文密码")).isEmpty());
    EXPECT_FALSE(notePasswordProblem(QString()).isEmpty());
    EXPECT_FALSE(notePasswordProblem(QStringLiteral("123456789")).isEmpty());
    // '$' at position 3 of 4 is XORed with 36 = '$': its stored form would hold a NUL.
    EXPECT_FALSE(notePasswordProblem(QStringLiteral("ab$d")).isEmpty());
    // A lone surrogate (U+DC01 XOR 1) cannot be held by a UTF-8 text column.
    EXPECT_FALSE(notePasswordProblem(QString(QChar(0xDC01))).isEmpty());
}

TEST(SortKeys, NewDocumentKeyIsTheChildCountWithThreeDigits)
{
    EXPECT_EQ(newDocumentSortKey(0), QStringLiteral("000"));
    EXPECT_EQ(newDocumentSortKey(5), QStringLiteral("005"));
    EXPECT_EQ(newDocumentSortKey(12), QStringLiteral("012"));
    EXPECT_EQ(newDocumentSortKey(1234), QStringLiteral("1234"));
}

TEST(SortKeys, MovingExchangesKeysAndSeparatesEqualOnes)
{
    struct Case {
        const char *moved, *sibling;
        bool up;
        std::optional<std::pair<const char *, const char *>> expected; // moved, sibling
    };
    const Case cases[] = {
        {"007", "003", true, {{"003", "007"}}},
        {"005", "005", true, {{"005", "06"}}}, // the one that comes first keeps the key
        {"12", "12", true, {{"12", "13"}}},
        {"003", "007", false, {{"007", "003"}}},
        {"005", "005", false, {{"06", "005"}}},
        {"12", "12", false, {{"13", "12"}}},
        {"9", "9", false, {{"10", "9"}}},
        {"-5", "-5", true, {{"-5", "0-4"}}},
        {"abc", "abc", true, std::nullopt}, // equal and not decimal: no move
        {"", "", false, std::nullopt},
        {"1 ", "1 ", true, std::nullopt},
        {"99999999999", "99999999999", true, std::nullopt},
        {"x", "y", true, {{"y", "x"}}}, // different keys are exchanged as they are
        {"😀", "😀", false, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto result = c.up ? exchangeForMoveUp(QString::fromUtf8(c.moved), QString::fromUtf8(c.sibling))
                                 : exchangeForMoveDown(QString::fromUtf8(c.moved), QString::fromUtf8(c.sibling));
        ASSERT_EQ(result.has_value(), c.expected.has_value()) << c.moved << " " << c.sibling;
        if (result) {
            EXPECT_EQ(result->movedKey, QString::fromUtf8(c.expected->first)) << c.moved;
            EXPECT_EQ(result->siblingKey, QString::fromUtf8(c.expected->second)) << c.moved;
        }
    }
}
