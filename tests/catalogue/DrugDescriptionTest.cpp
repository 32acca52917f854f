#include "catalogue/DrugDescription.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

TEST(DrugDescription, PlainTextStaysPlainAndRtfRoundTripsItsFormatting)
{
    QTextDocument plain;
    qm::loadDescription(plain, QStringLiteral("<b>不是标记</b>\n第二行"));
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("<b>不是标记</b>\n第二行"));
    EXPECT_EQ(plain.blockCount(), 2);
    EXPECT_FALSE(plain.isModified());
    EXPECT_FALSE(plain.isUndoAvailable());

    QTextDocument edited;
    QTextCursor cursor(&edited);
    cursor.insertText(QStringLiteral("用法："));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(20);
    cursor.insertText(QStringLiteral("一日三次"), bold);
    const QString stored = qm::storedDescription(edited);
    EXPECT_TRUE(qm::isRtfDescription(stored));
    for (QChar c : stored)
        ASSERT_LT(c.unicode(), 0x80) << "RTF is kept as 7-bit text";

    QTextDocument shown;
    qm::loadDescription(shown, stored);
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("用法：一日三次"));
    EXPECT_EQ(formatAt(shown, 4).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(shown, 4).fontPointSize(), 20);
    EXPECT_NE(formatAt(shown, 0).fontWeight(), QFont::Bold);
    EXPECT_FALSE(shown.isModified());

    // Empty notes and an RTF document with nothing in it show nothing, never the markup.
    QTextDocument empty;
    qm::loadDescription(empty, QString());
    EXPECT_TRUE(empty.isEmpty());
    qm::loadDescription(empty, QStringLiteral("{\\rtf1\\ansi }"));
    EXPECT_TRUE(empty.toPlainText().isEmpty());
}

TEST(DrugDescription, FontSizeChangesEachRunFromItsOwnSize)
{
    QFont defaultFont;
    defaultFont.setPixelSize(16); // 12 points at 96 dpi
    QTextDocument document;
    document.setDefaultFont(defaultFont);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("默认"));
    QTextCharFormat big;
    big.setFontPointSize(20);
    cursor.insertText(QStringLiteral("大字"), big);
    QTextCharFormat tiny;
    tiny.setFontPointSize(1);
    cursor.insertText(QStringLiteral("小"), tiny);

    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    qm::changeFontSize(cursor, 1, defaultFont);
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 0), defaultFont), 13);
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 2), defaultFont), 21);
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 4), defaultFont), 2);

    qm::changeFontSize(cursor, -1, defaultFont);
    qm::changeFontSize(cursor, -1, defaultFont);
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 0), defaultFont), 11);
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 4), defaultFont), 1); // never below 1 point
    EXPECT_EQ(document.toPlainText(), QStringLiteral("默认大字小"));

    // One undo step per change.
    document.undo();
    EXPECT_EQ(qm::pointSizeOf(formatAt(document, 0), defaultFont), 12);
}

} // namespace
