#include "search/ui/SearchPanel.h"
#include "data/Database.h"
#include "search/SearchIndex.h"
#include "support/TempAppDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The panel on a dictionary with its index and a user database that has none yet: it
// indexes the user's data in the background, then finds, lists and opens from the keyboard.
TEST(SearchPanel, IndexesTheUserDataThenFindsAndOpensFromTheKeyboard)
{
    qm::TempAppDir dir;
    dir.createUserDatabase();
    dir.createDictionary();
    qm::Database dictionary(dir.file(QStringLiteral("qmedo.db")));
    dictionary.exec(QStringLiteral("INSERT INTO XYIndex VALUES (10, '地尔硫䓬');"
                                   "INSERT INTO XYDetail (XDrugID, Indications) VALUES (10, '心绞痛');"));
    ASSERT_TRUE(qm::SearchIndex::buildDictionaryIndex(dictionary).ok()); // as the build does
    qm::Database user(dir.file(QStringLiteral("data.db")));
    user.exec(QStringLiteral("INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (5, 1, '查房记录');"
                             "INSERT INTO CoDispText VALUES (5, '加用地尔硫卓30mg');"));

    QWidget host;
    host.resize(900, 600);
    qm::SearchPanel panel(&dictionary, &user, &host);
    panel.field()->setParent(&host);
    host.show();
    panel.keepIndexUpToDate();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isIndexing(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(qm::SearchIndex::pendingCount(user).valueOr(-1), 0, 20000);

    panel.field()->setFocus();
    panel.field()->setText(QStringLiteral("地尔硫卓"));
    panel.searchNow();
    ASSERT_TRUE(panel.isVisible());
    QTreeWidget *results = panel.resultsTree();
    ASSERT_EQ(results->topLevelItemCount(), 2);
    EXPECT_EQ(results->topLevelItem(0)->text(0), QStringLiteral("药品字典（1）"));
    EXPECT_EQ(results->topLevelItem(1)->text(0), QStringLiteral("用药笔记（1）"));
    EXPECT_EQ(results->topLevelItem(1)->child(0)->text(2), QStringLiteral("加用地尔硫卓30mg"));
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("找到 2 项，按 Enter 打开，Esc 关闭。"));

    QSignalSpy opened(&panel, &qm::SearchPanel::openRequested);
    QTest::keyClick(panel.field(), Qt::Key_Down);
    QTest::keyClick(panel.field(), Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    const auto hit = opened.at(0).at(0).value<qm::SearchHit>();
    EXPECT_EQ(hit.kind, qm::SearchKind::Note);
    EXPECT_EQ(hit.itemId, 5);
    EXPECT_EQ(opened.at(0).at(1).toString(), QStringLiteral("地尔硫卓"));
    EXPECT_FALSE(panel.isVisible());

    panel.searchNow();
    QTest::keyClick(panel.field(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());

    panel.field()->setText(QStringLiteral("不存在的词"));
    panel.searchNow();
    EXPECT_EQ(panel.statusLabel()->text(), QStringLiteral("没有找到“不存在的词”。"));
}

} // namespace
