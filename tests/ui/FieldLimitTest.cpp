#include "ui/FieldLimit.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {
// Qt hides a tooltip only after a delay; a marker tells whether a new one was shown.
const QString noNotice = QStringLiteral("(no notice)");
void clearNotice()
{
    QToolTip::showText(QPoint(0, 0), noNotice);
}
QString shownNotice()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

TEST(FieldLimit, WhatGoesBeyondTheLimitIsCutWhereItCameInAndTheFieldSaysSo)
{
    struct Case {
        const char *how;
        QString before;
        int cursor;
        QString pasted;
        QString after;
    };
    const Case cases[] = {
        {"pasting at the end", QStringLiteral("ab"), 2, QStringLiteral("xyzw"), QStringLiteral("abxy")},
        {"pasting in the middle", QStringLiteral("abc"), 1, QStringLiteral("xyz"), QStringLiteral("axbc")},
        {"pasting at the start", QString(), 0, QStringLiteral("药品名称很长"), QStringLiteral("药品名称")},
        {"filling it exactly", QStringLiteral("ab"), 2, QStringLiteral("cd"), QStringLiteral("abcd")},
        {"what fits is untouched", QStringLiteral("a"), 1, QStringLiteral("bc"), QStringLiteral("abc")},
    };
    for (const Case &c : cases) {
        QLineEdit edit;
        qm::limitLength(&edit, 4);
        edit.show();
        edit.setText(c.before);
        edit.setCursorPosition(c.cursor);
        clearNotice();
        QApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(edit.text(), c.after) << c.how;
        EXPECT_EQ(shownNotice(), c.after.size() == 4 ? qm::cutNotice(4) : noNotice) << c.how;
        edit.undo(); // one step takes the whole insertion back
        EXPECT_EQ(edit.text(), c.before) << c.how;
    }
}

TEST(FieldLimit, AKeyTypedIntoAFullFieldIsRefusedVisibly)
{
    QLineEdit edit;
    qm::limitLength(&edit, 3);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    clearNotice();
    QTest::keyClicks(&edit, QStringLiteral("d"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    EXPECT_EQ(shownNotice(), qm::cutNotice(3));

    clearNotice();
    QTest::keyClick(&edit, Qt::Key_Backspace); // editing keys are not refused
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    EXPECT_EQ(shownNotice(), noNotice);
}

TEST(FieldLimit, TextSetByTheProgramIsCutVisiblyToo)
{
    QLineEdit edit;
    qm::limitLength(&edit, qm::lineTextLimit);
    edit.show();
    clearNotice();
    edit.setText(QString(40000, QLatin1Char('x'))); // Qt's own limit would keep 32,767 without a word
    EXPECT_EQ(edit.text().size(), qm::lineTextLimit);
    EXPECT_EQ(shownNotice(), qm::cutNotice(qm::lineTextLimit));
}

TEST(FieldLimit, OverlongLookupsAreRefusedWithAMessage)
{
    qm::ScopedScriptedPrompts prompts;
    EXPECT_FALSE(qm::refuseOverlongSearch(QString(qm::searchTextLimit, QChar(0x836F)), nullptr));
    EXPECT_TRUE(prompts->messages().isEmpty());
    EXPECT_TRUE(qm::refuseOverlongSearch(QString(20000, QChar(0x836F)), nullptr));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text,
              QStringLiteral("要查找的内容太长（20000个字），最多可以查找200个字。没有查找。"));
    EXPECT_EQ(prompts->messages()[0].icon, qm::MsgIcon::Warning);
}
