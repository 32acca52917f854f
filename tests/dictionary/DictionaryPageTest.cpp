// The dictionary page driven as a user would: activation, trees, lists, details, popups.
#include "dictionary/ui/DictionaryPage.h"
#include "dictionary/DictionaryFixture.h"
#include "dictionary/ui/DrugTextPopup.h"
#include "support/ScriptedPrompts.h"
#include "ui/Skin.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace qm;
using qm::test::DictionaryFixture;

namespace {

QStringList listed(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Each node as indentation + text, in pre-order.
QStringList outline(const QTreeWidget *tree)
{
    QStringList out;
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        out << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return out;
}

QTreeWidgetItem *find(QTreeWidget *tree, const QString &text)
{
    const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

void clickLine(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QList<qm::DrugTextPopup *> popups()
{
    QList<qm::DrugTextPopup *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<qm::DrugTextPopup *>(w); p && p->isVisible())
            out << p;
    return out;
}

// The colour that fills most of a node's row as drawn: the selection colour when the
// selection shows, the tree's background otherwise.
QColor rowColour(QTreeWidget *tree, QTreeWidgetItem *item)
{
    const QImage shot = tree->viewport()->grab().toImage();
    const QRect row = tree->visualItemRect(item).intersected(shot.rect());
    QHash<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best)
            std::tie(most, best) = std::pair(it.key(), it.value());
    return QColor(most);
}

struct PageTest : ::testing::Test {
    DictionaryFixture f;
    qm::DictionaryPage page{f.db()};
    void SetUp() override
    {
        page.resize(1000, 700);
        page.show();
        page.activate();
    }
    void search(QRadioButton *kind, const QString &text)
    {
        QTest::mouseClick(kind, Qt::LeftButton);
        page.searchEdit->setText(text);
        QTest::mouseClick(page.searchButton, Qt::LeftButton);
    }
};

} // namespace

TEST_F(PageTest, ActivationBuildsBothTreesOnce)
{
    EXPECT_EQ(outline(page.westernTree), (QStringList{"抗微生物药", "  青霉素类", "  头孢菌素类", "心血管药",
                                                      "  钙拮抗剂", "  O'Brien类", "  空类"}));
    EXPECT_EQ(outline(page.patentTree), (QStringList{"内科用药", "  解表剂", "外科用药", "  清热剂"}));
    EXPECT_TRUE(page.westernTree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(page.westernTree->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_FALSE(page.westernTree->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(page.patentTree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(page.browseTabs->currentWidget(), page.westernTab);

    // A second activation does not read the trees again.
    f.exec(QStringLiteral("DELETE FROM CategoryTree; DELETE FROM CYTree"));
    page.activate();
    EXPECT_EQ(page.westernTree->topLevelItemCount(), 2);
    EXPECT_EQ(page.patentTree->topLevelItemCount(), 2);
}

TEST(DictionaryPage, EmptyOrFailingTreeIsTriedAgainOnTheNextActivation)
{
    DictionaryFixture f;
    f.exec(QStringLiteral("ALTER TABLE CategoryTree RENAME TO Hidden"));
    qm::DictionaryPage page{f.db()};
    page.activate(); // the western tree fails; nothing is reported
    EXPECT_EQ(page.westernTree->topLevelItemCount(), 0);
    f.exec(QStringLiteral("ALTER TABLE Hidden RENAME TO CategoryTree"));
    page.activate();
    EXPECT_EQ(page.westernTree->topLevelItemCount(), 2);
}

TEST_F(PageTest, ChoosingACategoryListsItsDrugsAndSetsTheKind)
{
    QTest::mouseClick(page.herbalRadio, Qt::LeftButton); // 中药
    page.westernTree->setCurrentItem(find(page.westernTree, QStringLiteral("青霉素类")));
    EXPECT_TRUE(page.westernRadio->isChecked());
    EXPECT_EQ(listed(page.drugList), (QStringList{"阿莫西林", "青霉素V钾", "阿莫西林"}));
    EXPECT_EQ(page.browseTabs->currentWidget(), page.drugListTab);

    page.browseTabs->setCurrentWidget(page.patentTab);
    page.patentTree->setCurrentItem(find(page.patentTree, QStringLiteral("清热剂")));
    EXPECT_TRUE(page.patentRadio->isChecked());
    EXPECT_EQ(listed(page.drugList), (QStringList{"牛黄解毒片", "板蓝根颗粒"}));
    EXPECT_EQ(page.browseTabs->currentWidget(), page.drugListTab);

    // A name with a quote is looked up like any other.
    page.westernTree->setCurrentItem(find(page.westernTree, QStringLiteral("O'Brien类")));
    EXPECT_EQ(listed(page.drugList), QStringList{"黄连素片"});

    // No members: the list is emptied and the tree page stays in front.
    page.browseTabs->setCurrentWidget(page.westernTab);
    page.westernTree->setCurrentItem(find(page.westernTree, QStringLiteral("空类")));
    EXPECT_TRUE(listed(page.drugList).isEmpty());
    EXPECT_EQ(page.browseTabs->currentWidget(), page.westernTab);
}

TEST_F(PageTest, SearchingByKind)
{
    search(page.patentRadio, QStringLiteral("颗粒"));
    EXPECT_EQ(listed(page.drugList), (QStringList{"感冒清热颗粒", "板蓝根颗粒", "阿莫西林颗粒"}));
    EXPECT_EQ(page.browseTabs->currentWidget(), page.drugListTab);

    search(page.herbalRadio, QStringLiteral("黄"));
    EXPECT_EQ(listed(page.drugList), QStringList{"黄连"});

    // A change of kind empties the list; the details stay.
    QTest::mouseClick(page.westernRadio, Qt::LeftButton);
    EXPECT_EQ(page.drugList->count(), 0);

    // No hit: the empty list page is shown.
    page.browseTabs->setCurrentWidget(page.westernTab);
    search(page.westernRadio, QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(page.drugList->count(), 0);
    EXPECT_EQ(page.browseTabs->currentWidget(), page.drugListTab);

    // Wildcards typed by the user; Enter searches too.
    page.searchEdit->setText(QStringLiteral("阿_西%"));
    QTest::keyClick(page.searchEdit, Qt::Key_Return);
    EXPECT_EQ(listed(page.drugList), QStringList{"阿莫西林"});

    // An empty text does nothing.
    page.browseTabs->setCurrentWidget(page.westernTab);
    search(page.westernRadio, QString());
    EXPECT_EQ(listed(page.drugList), QStringList{"阿莫西林"});
    EXPECT_EQ(page.browseTabs->currentWidget(), page.westernTab);
}

TEST_F(PageTest, PromptIsClearedByAClickOnly)
{
    EXPECT_EQ(page.searchEdit->text(), QStringLiteral("请输入药品名称查找"));
    QTest::mouseClick(page.searchButton, Qt::LeftButton); // searches for the prompt text itself
    EXPECT_EQ(page.drugList->count(), 0);
    EXPECT_EQ(page.browseTabs->currentWidget(), page.drugListTab);
    QTest::mouseClick(page.searchEdit, Qt::LeftButton);
    EXPECT_EQ(page.searchEdit->text(), QString());
    page.searchEdit->setText(QStringLiteral("阿"));
    QTest::mouseClick(page.searchEdit, Qt::LeftButton);
    EXPECT_EQ(page.searchEdit->text(), QStringLiteral("阿"));
}

TEST_F(PageTest, DetailsOfTheThreeKinds)
{
    search(page.westernRadio, QStringLiteral("阿莫西林"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.nameEdit->text(), QStringLiteral("阿莫西林"));
    EXPECT_EQ(page.specificationEdit->text(), QStringLiteral("0.25gx24粒"));
    EXPECT_EQ(page.indicationsText->toPlainText(), QStringLiteral("敏感菌感染 <b>&\""));
    EXPECT_EQ(page.geriatricText->toPlainText(), QStringLiteral("减量"));
    const QString text = page.infoText->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("【名称】阿莫西林\n\n【类型】化学药品说明书\n\n【规格】0.25gx24粒")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("【用药过量】\n对症处理")));

    // A patent medicine after a western drug empties the boxes it has no column for.
    search(page.patentRadio, QStringLiteral("感冒"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.nameEdit->text(), QStringLiteral("感冒清热颗粒"));
    EXPECT_EQ(page.indicationsText->toPlainText(), QStringLiteral("疏风散寒，解表清热。用于风寒感冒"));
    for (QPlainTextEdit *m : {page.pharmacokineticsText, page.pregnancyText, page.pediatricText, page.geriatricText})
        EXPECT_TRUE(m->toPlainText().isEmpty()) << m->objectName().toStdString();
    EXPECT_EQ(page.overdosageText->toPlainText(), QStringLiteral("停药"));

    // A herb: empty specification, effects in the 性状 edit.
    search(page.herbalRadio, QStringLiteral("板蓝根"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.specificationEdit->text(), QString());
    EXPECT_EQ(page.charactersEdit->text(), QStringLiteral("清热解毒"));
    EXPECT_EQ(page.usageText->toPlainText(), QStringLiteral("苦，寒"));
    EXPECT_TRUE(page.infoText->toPlainText().contains(QStringLiteral("【规格】\n\n【性状】苦，寒")));

    // Edits are discarded when the same line is chosen again; the tab in front stays.
    page.detailTabs->setCurrentIndex(2);
    page.dosageText->setPlainText(QStringLiteral("改过"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.dosageText->toPlainText(), QStringLiteral("9～15g"));
    EXPECT_EQ(page.detailTabs->currentIndex(), 2);
}

TEST_F(PageTest, DrugWithoutDetailKeepsThePreviousOne)
{
    search(page.westernRadio, QStringLiteral("硝苯"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.nameEdit->text(), QStringLiteral("硝苯地平"));
    search(page.westernRadio, QStringLiteral("仅搜索"));
    clickLine(page.drugList, 0);
    EXPECT_EQ(page.nameEdit->text(), QStringLiteral("硝苯地平"));
    // Two same-named drugs both show the first one's detail.
    page.westernTree->setCurrentItem(find(page.westernTree, QStringLiteral("青霉素类")));
    clickLine(page.drugList, 2);
    EXPECT_EQ(page.indicationsText->toPlainText(), QStringLiteral("敏感菌感染 <b>&\""));
}

TEST_F(PageTest, DoubleClickOpensAPopupPerClick)
{
    search(page.westernRadio, QStringLiteral("阿莫西林"));
    clickLine(page.drugList, 0);
    page.detailTabs->setCurrentIndex(2); // 注意事项
    QTest::mouseDClick(page.contraindicationsText->viewport(), Qt::LeftButton);
    QTest::mouseDClick(page.contraindicationsText->viewport(), Qt::LeftButton);
    QList<qm::DrugTextPopup *> open = popups();
    ASSERT_EQ(open.size(), 2);
    for (qm::DrugTextPopup *p : open) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("药品详情"));
        EXPECT_EQ(p->textView->toPlainText(), QStringLiteral("青霉素过敏者禁用"));
        EXPECT_TRUE(p->textView->isReadOnly());
        p->close(); // deletes itself
    }
    // An empty memo opens nothing.
    page.contraindicationsText->clear();
    QTest::mouseDClick(page.contraindicationsText->viewport(), Qt::LeftButton);
    EXPECT_TRUE(popups().isEmpty());
}

// The compaction menu opens on a right click without choosing the node under the mouse:
// the selection and the drug list stay as they were. A left click still chooses.
TEST_F(PageTest, RightClickOpensTheMenuWithoutChoosingTheNode)
{
    const struct {
        QTreeWidget *tree;
        QWidget *tab;
        const char *chosen;
        const char *clicked;
    } cases[] = {
        {page.westernTree, page.westernTab, "青霉素类", "头孢菌素类"},
        {page.patentTree, page.patentTab, "解表剂", "外科用药"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        QTreeWidgetItem *chosen = find(c.tree, QString::fromUtf8(c.chosen));
        QTreeWidgetItem *clicked = find(c.tree, QString::fromUtf8(c.clicked));
        ASSERT_TRUE(chosen && clicked && !c.tree->visualItemRect(clicked).isEmpty());
        c.tree->setCurrentItem(chosen);
        const QStringList drugs = listed(page.drugList);
        ASSERT_FALSE(drugs.isEmpty());
        page.browseTabs->setCurrentWidget(c.tab);

        QWidget *viewport = c.tree->viewport();
        const QPoint at = c.tree->visualItemRect(clicked).center();
        // A right click as the window system delivers it: press, context menu, release.
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menuEvent);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);

        EXPECT_TRUE(page.treeMenu->isVisible());
        EXPECT_EQ(c.tree->currentItem(), chosen);
        EXPECT_EQ(c.tree->selectedItems(), QList<QTreeWidgetItem *>{chosen});
        EXPECT_EQ(listed(page.drugList), drugs);
        EXPECT_EQ(page.browseTabs->currentWidget(), c.tab);
        page.treeMenu->close();

        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        EXPECT_EQ(c.tree->currentItem(), clicked);
        EXPECT_NE(listed(page.drugList), drugs);
    }
}

TEST_F(PageTest, CompactionReopensAndReports)
{
    ScopedScriptedPrompts prompts;
    page.compactAction->trigger();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages().first().text, QStringLiteral("压缩数据库完毕"));
    EXPECT_EQ(prompts->messages().first().caption, QStringLiteral("Quilmedo"));
    EXPECT_TRUE(f.db().isOpen());
    search(page.westernRadio, QStringLiteral("硝苯"));
    EXPECT_EQ(listed(page.drugList), QStringList{"硝苯地平"});
}

// The western tree keeps showing its chosen category when the focus moves on; the
// patent-medicine tree hides it until it has the focus again. Drawn in Qt's own look and
// then under the program's skin, whose selection colours must not bring the hidden one back.
TEST_F(PageTest, OnlyTheWesternTreeShowsItsSelectionWithoutFocus)
{
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "under the skin" : "in Qt's own look");
        if (skinned)
            qm::installSkin();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        for (QTreeWidget *tree : {page.westernTree, page.patentTree}) {
            SCOPED_TRACE(tree->objectName().toStdString());
            page.browseTabs->setCurrentWidget(tree->parentWidget());
            QTreeWidgetItem *item = tree->topLevelItem(0)->child(0);
            tree->setCurrentItem(item);
            page.browseTabs->setCurrentWidget(tree->parentWidget());
            tree->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(tree->hasFocus());
            const QColor background = tree->viewport()->palette().color(QPalette::Base);
            EXPECT_NE(rowColour(tree, item), background) << "a focused tree shows its selection";

            page.searchEdit->setFocus();
            QApplication::processEvents();
            ASSERT_FALSE(tree->hasFocus());
            if (tree == page.westernTree)
                EXPECT_NE(rowColour(tree, item), background);
            else
                EXPECT_EQ(rowColour(tree, item).name().toStdString(), background.name().toStdString());
        }
    }
}

// Long category and drug names are shown whole: the trees and the list scroll sideways and
// give each name as its tooltip, and the column beside the details can be widened.
TEST(DictionaryPage, LongNamesAreShownWhole)
{
    DictionaryFixture f;
    const QString longCategory = QStringLiteral("外科、妇科、儿科及五官科用药（含皮肤科、骨伤科）");
    const QString longDrug = QStringLiteral("精蛋白重组人胰岛素混合注射液（30/70）笔芯");
    f.exec(QStringLiteral("INSERT INTO Category (ID, Category, TreeCode) VALUES (30, '%1', 'Z029202');"
                          "INSERT INTO CYTree (Category, TreeID, TreeCode) VALUES ('%1', 6, 'Z029202');"
                          "INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029202', 15);"
                          "INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (15, '%2', 'X');")
               .arg(longCategory, longDrug));
    qm::DictionaryPage page{f.db()};
    page.resize(1000, 700);
    page.show();
    page.activate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.browseTabs->setCurrentWidget(page.patentTab);
    QApplication::processEvents();

    EXPECT_EQ(page.columnSplitter->sizes().first(), 230);
    QTreeWidgetItem *node = find(page.patentTree, longCategory);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->toolTip(0), longCategory);
    node->parent()->setExpanded(true);
    QApplication::processEvents();
    const int textWidth = page.patentTree->fontMetrics().horizontalAdvance(longCategory);
    EXPECT_GE(page.patentTree->columnWidth(0), textWidth);
    EXPECT_GT(page.patentTree->horizontalScrollBar()->maximum(), 0);

    page.patentTree->setCurrentItem(node);
    ASSERT_EQ(listed(page.drugList), QStringList{longDrug});
    EXPECT_EQ(page.drugList->item(0)->toolTip(), longDrug);
    QApplication::processEvents();
    EXPECT_GT(page.drugList->horizontalScrollBar()->maximum(), 0);

    // Widened by the user, the column shows the whole name without scrolling.
    page.columnSplitter->setSizes({textWidth + 120, 1000 - textWidth - 120});
    page.browseTabs->setCurrentWidget(page.patentTab);
    QApplication::processEvents();
    EXPECT_GT(page.columnSplitter->sizes().first(), 230);
    EXPECT_EQ(page.patentTree->horizontalScrollBar()->maximum(), 0);
}

TEST_F(PageTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(page.searchGroup->title(), QStringLiteral("查找药品"));
    EXPECT_EQ(page.searchButton->text(), QStringLiteral("查找"));
    EXPECT_EQ(page.browseTabs->tabText(0), QStringLiteral("西药"));
    EXPECT_EQ(page.browseTabs->tabText(1), QStringLiteral("中成药"));
    EXPECT_EQ(page.browseTabs->tabText(2), QStringLiteral("药品列表"));
    QStringList tabs;
    for (int i = 0; i < page.detailTabs->count(); ++i)
        tabs << page.detailTabs->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"药品资料", "成份用途", "用法用量", "注意事项", "特殊人群"}));
    EXPECT_EQ(page.findChild<QPlainTextEdit *>(QStringLiteral("overdosageText"))->accessibleName(),
              QStringLiteral("药物过量："));
    EXPECT_EQ(page.findChild<QLineEdit *>(QStringLiteral("specificationEdit"))->accessibleName(),
              QStringLiteral("规格："));
    EXPECT_EQ(page.compactAction->text(), QStringLiteral("压缩数据"));
}
