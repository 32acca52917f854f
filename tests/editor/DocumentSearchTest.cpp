#include "editor/DocumentSearch.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace qm;

namespace {

QTextCursor at(QTextDocument &doc, int position, int anchor = -1)
{
    QTextCursor c(&doc);
    c.setPosition(anchor < 0 ? position : anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    return c;
}

} // namespace

TEST(DocumentSearch, FindsAcrossFormatChangesAndStepsThroughOccurrences)
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>阿司<b>匹林</b>片 与 阿司匹林肠溶片</p>"));
    QTextCursor found = findText(at(doc, 0), QStringLiteral("阿司匹林"), {});
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.selectionStart(), 0);
    found = findText(found, QStringLiteral("阿司匹林"), {});
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.selectionStart(), 8) << "a selection that is the text is stepped over";
    EXPECT_TRUE(findText(found, QStringLiteral("阿司匹林"), {}).isNull());

    SearchOptions up;
    up.downward = false;
    const QTextCursor back = findText(found, QStringLiteral("阿司匹林"), up);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.selectionStart(), 0);
}

TEST(DocumentSearch, ASelectedPassageIsSearchedFromItsStart)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("one dose two dose"));
    const QTextCursor found = findText(at(doc, 17, 2), QStringLiteral("dose"), {});
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.selectionStart(), 4);
}

TEST(DocumentSearch, CaseAndWholeWordOptions)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Dosage dose DOSE"));
    SearchOptions exact;
    exact.matchCase = true;
    EXPECT_EQ(findText(at(doc, 0), QStringLiteral("DOSE"), exact).selectionStart(), 12);
    EXPECT_EQ(findText(at(doc, 0), QStringLiteral("DOSE"), {}).selectionStart(), 7);
    SearchOptions word;
    word.wholeWord = true;
    EXPECT_EQ(findText(at(doc, 0), QStringLiteral("dose"), word).selectionStart(), 7);
    EXPECT_TRUE(findText(at(doc, 0), QString(), {}).isNull());

    EXPECT_TRUE(selectionMatches(at(doc, 6, 0), QStringLiteral("DOSAGE"), false));
    EXPECT_FALSE(selectionMatches(at(doc, 6, 0), QStringLiteral("DOSAGE"), true));
}

TEST(DocumentSearch, ReplaceAllCountsTheSelectedFirstOccurrence)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("qd qd. qd\nqd"));
    QTextCursor cursor = at(doc, 5, 3); // the second "qd" is selected
    const int count = replaceAll(cursor, QStringLiteral("qd"), QStringLiteral("每日一次"), {});
    EXPECT_EQ(count, 3) << "the selection and the two after it; the first lies before the caret";
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("qd 每日一次. 每日一次\n每日一次"));
    doc.undo();
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("qd qd. qd\nqd"));
}

TEST(DocumentSearch, ReplacementHoldingTheSearchTextEnds)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("a a a"));
    QTextCursor cursor(&doc);
    EXPECT_EQ(replaceAll(cursor, QStringLiteral("a"), QStringLiteral("aa"), {}), 3);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("aa aa aa"));
    QTextCursor none(&doc);
    EXPECT_EQ(replaceAll(none, QStringLiteral("zzz"), QStringLiteral("y"), {}), 0);
}

TEST(DocumentSearch, ReplacementTakesTheFormatOfTheReplacedText)
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>x <b>bid</b> y</p>"));
    QTextCursor found = findText(at(doc, 0), QStringLiteral("bid"), {});
    replaceSelection(found, QStringLiteral("每日两次"));
    QTextCursor probe(&doc);
    probe.setPosition(4);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("x 每日两次 y"));
}

TEST(DocumentSearch, DialogTextIsTheSelectionUpToItsFirstLineBreak)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(searchTextFromSelection(at(doc, 15, 6)), QStringLiteral("line"));
    EXPECT_EQ(searchTextFromSelection(at(doc, 5, 0)), QStringLiteral("first"));
}
