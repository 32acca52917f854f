// The dictionary page driven as a user would: activation, trees, lists, details, popups.
#include "DictionaryFixture.h"
#include "DictionaryPage.h"
#include "ScriptedPrompts.h"
#include "Tyaopin.h"

#include <QApplication>
#include <QGroupBox>
#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

QList<Tyaopin *> popups()
{
    QList<Tyaopin *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<Tyaopin *>(w); p && p->isVisible())
            out << p;
    return out;
}

struct PageTest : ::testing::Test {
    DictionaryFixture f;
    DictionaryPage page;
    void SetUp() override
    {
        page.resize(1000, 700);
        page.show();
        page.activate();
    }
    void search(QRadioButton *kind, const QString &text)
    {
        QTest::mouseClick(kind, Qt::LeftButton);
        page.sEdit1->setText(text);
        QTest::mouseClick(page.sBitBtn7, Qt::LeftButton);
    }
};

} // namespace

TEST_F(PageTest, ActivationBuildsBothTreesOnce)
{
    EXPECT_EQ(outline(page.sTreeView1),
              (QStringList{"抗微生物药", "  青霉素类", "  头孢菌素类", "心血管药", "  钙拮抗剂", "  O'Brien类", "  空类"}));
    EXPECT_EQ(outline(page.sTreeView2), (QStringList{"内科用药", "  解表剂", "外科用药", "  清热剂"}));
    EXPECT_TRUE(page.sTreeView1->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(page.sTreeView1->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_FALSE(page.sTreeView1->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(page.sTreeView2->topLevelItem(0)->isExpanded());
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet10);

    // A second activation does not read the trees again.
    f.exec(QStringLiteral("DELETE FROM CategoryTree; DELETE FROM CYTree"));
    page.activate();
    EXPECT_EQ(page.sTreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(page.sTreeView2->topLevelItemCount(), 2);
}

TEST(DictionaryPage, EmptyOrFailingTreeIsTriedAgainOnTheNextActivation)
{
    DictionaryFixture f;
    f.exec(QStringLiteral("ALTER TABLE CategoryTree RENAME TO Hidden"));
    DictionaryPage page;
    page.activate(); // the western tree fails; nothing is reported
    EXPECT_EQ(page.sTreeView1->topLevelItemCount(), 0);
    f.exec(QStringLiteral("ALTER TABLE Hidden RENAME TO CategoryTree"));
    page.activate();
    EXPECT_EQ(page.sTreeView1->topLevelItemCount(), 2);
}

TEST_F(PageTest, ChoosingACategoryListsItsDrugsAndSetsTheKind)
{
    QTest::mouseClick(page.sRadioButton2, Qt::LeftButton); // 中药
    page.sTreeView1->setCurrentItem(find(page.sTreeView1, QStringLiteral("青霉素类")));
    EXPECT_TRUE(page.sRadioButton1->isChecked());
    EXPECT_EQ(listed(page.sListBox1), (QStringList{"阿莫西林", "青霉素V钾", "阿莫西林"}));
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet11);

    page.sPageControl3->setCurrentWidget(page.sTabSheet13);
    page.sTreeView2->setCurrentItem(find(page.sTreeView2, QStringLiteral("清热剂")));
    EXPECT_TRUE(page.sRadioButton3->isChecked());
    EXPECT_EQ(listed(page.sListBox1), (QStringList{"牛黄解毒片", "板蓝根颗粒"}));
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet11);

    // A name with a quote is looked up like any other.
    page.sTreeView1->setCurrentItem(find(page.sTreeView1, QStringLiteral("O'Brien类")));
    EXPECT_EQ(listed(page.sListBox1), QStringList{"黄连素片"});

    // No members: the list is emptied and the tree page stays in front.
    page.sPageControl3->setCurrentWidget(page.sTabSheet10);
    page.sTreeView1->setCurrentItem(find(page.sTreeView1, QStringLiteral("空类")));
    EXPECT_TRUE(listed(page.sListBox1).isEmpty());
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet10);
}

TEST_F(PageTest, SearchingByKind)
{
    search(page.sRadioButton3, QStringLiteral("颗粒"));
    EXPECT_EQ(listed(page.sListBox1), (QStringList{"感冒清热颗粒", "板蓝根颗粒", "阿莫西林颗粒"}));
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet11);

    search(page.sRadioButton2, QStringLiteral("黄"));
    EXPECT_EQ(listed(page.sListBox1), QStringList{"黄连"});

    // A change of kind empties the list; the details stay.
    QTest::mouseClick(page.sRadioButton1, Qt::LeftButton);
    EXPECT_EQ(page.sListBox1->count(), 0);

    // No hit: the empty list page is shown.
    page.sPageControl3->setCurrentWidget(page.sTabSheet10);
    search(page.sRadioButton1, QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(page.sListBox1->count(), 0);
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet11);

    // Wildcards typed by the user; Enter searches too.
    page.sEdit1->setText(QStringLiteral("阿_西%"));
    QTest::keyClick(page.sEdit1, Qt::Key_Return);
    EXPECT_EQ(listed(page.sListBox1), QStringList{"阿莫西林"});

    // An empty text does nothing.
    page.sPageControl3->setCurrentWidget(page.sTabSheet10);
    search(page.sRadioButton1, QString());
    EXPECT_EQ(listed(page.sListBox1), QStringList{"阿莫西林"});
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet10);
}

TEST_F(PageTest, PromptIsClearedByAClickOnly)
{
    EXPECT_EQ(page.sEdit1->text(), QStringLiteral("请输入药品名称查找"));
    QTest::mouseClick(page.sBitBtn7, Qt::LeftButton); // searches for the prompt text itself
    EXPECT_EQ(page.sListBox1->count(), 0);
    EXPECT_EQ(page.sPageControl3->currentWidget(), page.sTabSheet11);
    QTest::mouseClick(page.sEdit1, Qt::LeftButton);
    EXPECT_EQ(page.sEdit1->text(), QString());
    page.sEdit1->setText(QStringLiteral("阿"));
    QTest::mouseClick(page.sEdit1, Qt::LeftButton);
    EXPECT_EQ(page.sEdit1->text(), QStringLiteral("阿"));
}

TEST_F(PageTest, DetailsOfTheThreeKinds)
{
    search(page.sRadioButton1, QStringLiteral("阿莫西林"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sEdit2->text(), QStringLiteral("阿莫西林"));
    EXPECT_EQ(page.sEdit5->text(), QStringLiteral("0.25gx24粒"));
    EXPECT_EQ(page.sMemo4->toPlainText(), QStringLiteral("敏感菌感染 <b>&\""));
    EXPECT_EQ(page.sMemo11->toPlainText(), QStringLiteral("减量"));
    const QString text = page.RichEdit1->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("【名称】阿莫西林\n\n【类型】化学药品说明书\n\n【规格】0.25gx24粒"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("【用药过量】\n对症处理")));

    // A patent medicine after a western drug empties the boxes it has no column for.
    search(page.sRadioButton3, QStringLiteral("感冒"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sEdit2->text(), QStringLiteral("感冒清热颗粒"));
    EXPECT_EQ(page.sMemo4->toPlainText(), QStringLiteral("疏风散寒，解表清热。用于风寒感冒"));
    for (QPlainTextEdit *m : {page.sMemo3, page.sMemo9, page.sMemo10, page.sMemo11})
        EXPECT_TRUE(m->toPlainText().isEmpty()) << m->objectName().toStdString();
    EXPECT_EQ(page.sMemo12->toPlainText(), QStringLiteral("停药"));

    // A herb: empty specification, effects in the 性状 edit.
    search(page.sRadioButton2, QStringLiteral("板蓝根"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sEdit5->text(), QString());
    EXPECT_EQ(page.sEdit4->text(), QStringLiteral("清热解毒"));
    EXPECT_EQ(page.sMemo2->toPlainText(), QStringLiteral("苦，寒"));
    EXPECT_TRUE(page.RichEdit1->toPlainText().contains(QStringLiteral("【规格】\n\n【性状】苦，寒")));

    // Edits are discarded when the same line is chosen again; the tab in front stays.
    page.sPageControl2->setCurrentIndex(2);
    page.sMemo5->setPlainText(QStringLiteral("改过"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sMemo5->toPlainText(), QStringLiteral("9～15g"));
    EXPECT_EQ(page.sPageControl2->currentIndex(), 2);
}

TEST_F(PageTest, DrugWithoutDetailKeepsThePreviousOne)
{
    search(page.sRadioButton1, QStringLiteral("硝苯"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sEdit2->text(), QStringLiteral("硝苯地平"));
    search(page.sRadioButton1, QStringLiteral("仅搜索"));
    clickLine(page.sListBox1, 0);
    EXPECT_EQ(page.sEdit2->text(), QStringLiteral("硝苯地平"));
    // Two same-named drugs both show the first one's detail.
    page.sTreeView1->setCurrentItem(find(page.sTreeView1, QStringLiteral("青霉素类")));
    clickLine(page.sListBox1, 2);
    EXPECT_EQ(page.sMemo4->toPlainText(), QStringLiteral("敏感菌感染 <b>&\""));
}

TEST_F(PageTest, DoubleClickOpensAPopupPerClick)
{
    search(page.sRadioButton1, QStringLiteral("阿莫西林"));
    clickLine(page.sListBox1, 0);
    page.sPageControl2->setCurrentIndex(2); // 注意事项
    QTest::mouseDClick(page.sMemo7->viewport(), Qt::LeftButton);
    QTest::mouseDClick(page.sMemo7->viewport(), Qt::LeftButton);
    QList<Tyaopin *> open = popups();
    ASSERT_EQ(open.size(), 2);
    for (Tyaopin *p : open) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("药品详情"));
        EXPECT_EQ(p->Memo1->toPlainText(), QStringLiteral("青霉素过敏者禁用"));
        EXPECT_TRUE(p->Memo1->isReadOnly());
        p->close(); // deletes itself
    }
    // An empty memo opens nothing.
    page.sMemo7->clear();
    QTest::mouseDClick(page.sMemo7->viewport(), Qt::LeftButton);
    EXPECT_TRUE(popups().isEmpty());
}

TEST_F(PageTest, CompactionReopensAndReports)
{
    ScopedScriptedPrompts prompts;
    page.N7->trigger();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages().first().text, QStringLiteral("压缩数据库完毕"));
    EXPECT_EQ(prompts->messages().first().caption, QStringLiteral("Quilmedo"));
    EXPECT_TRUE(f.db().isOpen());
    search(page.sRadioButton1, QStringLiteral("硝苯"));
    EXPECT_EQ(listed(page.sListBox1), QStringList{"硝苯地平"});
}

TEST_F(PageTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(page.sGroupBox1->title(), QStringLiteral("查找药品"));
    EXPECT_EQ(page.sBitBtn7->text(), QStringLiteral("查找"));
    EXPECT_EQ(page.sPageControl3->tabText(0), QStringLiteral("西药"));
    EXPECT_EQ(page.sPageControl3->tabText(1), QStringLiteral("中成药"));
    EXPECT_EQ(page.sPageControl3->tabText(2), QStringLiteral("药品列表"));
    QStringList tabs;
    for (int i = 0; i < page.sPageControl2->count(); ++i)
        tabs << page.sPageControl2->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"药品资料", "成份用途", "用法用量", "注意事项", "特殊人群"}));
    EXPECT_EQ(page.findChild<QPlainTextEdit *>(QStringLiteral("sMemo12"))->accessibleName(), QStringLiteral("药物过量："));
    EXPECT_EQ(page.findChild<QLineEdit *>(QStringLiteral("sEdit5"))->accessibleName(), QStringLiteral("规格："));
    EXPECT_EQ(page.N7->text(), QStringLiteral("压缩数据"));
}
