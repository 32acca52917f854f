#include "catalogue/ui/CataloguePage.h"
#include "TestJpegs.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/DrugDescription.h"
#include "catalogue/ui/AddDrugDialog.h"
#include "catalogue/ui/CatalogueBookmarkPanel.h"
#include "catalogue/ui/CatalogueListItem.h"
#include "catalogue/ui/CatalogueSearchPanel.h"
#include "catalogue/ui/CatalogueTreeCommands.h"
#include "catalogue/ui/CatalogueTreeItem.h"
#include "catalogue/ui/CatalogueTreeWidget.h"
#include "catalogue/ui/DrugPane.h"
#include "catalogue/ui/PictureView.h"
#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "data/Maintenance.h"
#include "support/DesktopRecorder.h"
#include "support/Keyboard.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << l.join(QStringLiteral(" | ")).toStdString();
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << "x" << s.height();
}
QT_END_NAMESPACE

using qm::test::DesktopRecorder;

namespace {

using qm::MsgButton;
using qm::MsgIcon;

// Runs body on the next modal dialog that opens.
void onNextModal(std::function<void(QWidget *)> body)
{
    QTimer::singleShot(0, qApp, [body] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        body(modal);
    });
}

class CataloguePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeConfig();
        dir.createUserDatabase();
        databases = std::make_unique<qm::AppDatabases>();
        databases->open();
    }
    void TearDown() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A page as the program starts it: made, then loaded.
    qm::CataloguePage &start()
    {
        page.reset();
        page = std::make_unique<qm::CataloguePage>(*databases);
        page->resize(1000, 640);
        page->loadCatalogue();
        return *page;
    }
    qm::CatalogueStore store() { return qm::CatalogueStore(databases->userDb); }
    // Nodes written through the store, which gives each the next ID: id is the one expected.
    void addDirectory(qint64 id, qint64 parent, const QString &name)
    {
        EXPECT_EQ(store().insertDirectory(parent, name).valueOr(0), id);
    }
    void addDrug(qint64 id, qint64 parent, const QString &name, const QString &ext, const QByteArray &picture,
                 const QString &note)
    {
        EXPECT_EQ(store().insertDrug(parent, name, ext, picture, note).valueOr(0), id);
    }
    void bookmark(qint64 id) { EXPECT_TRUE(store().setBookmark(id, true).valueOr(false)); }
    std::optional<qm::DrugPicture> storedPicture(qint64 id) { return store().picture(id).valueOr(std::nullopt); }
    QVariant value(const QString &sql, qint64 id)
    {
        qm::Statement st = databases->userDb.prepare(sql);
        st.bind(1, id);
        return st.step() ? st.value(0) : QVariant();
    }
    qint64 rowCount(const QString &table)
    {
        qm::Statement st = databases->userDb.prepare(QStringLiteral("SELECT count(*) FROM ") + table);
        st.step();
        return st.integer(0);
    }

    // The tree, one line per node, two spaces per level.
    QStringList outline() const
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(page->catalogueTree); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        }
        return lines;
    }
    static QStringList texts(const QListWidget *list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }
    qm::CatalogueTreeItem *node(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(page->catalogueTree); *it; ++it)
            if ((*it)->text(0) == text)
                return page->catalogueTree->node(*it);
        return nullptr;
    }
    void select(const QString &text)
    {
        qm::CatalogueTreeItem *n = node(text);
        ASSERT_NE(n, nullptr) << text.toStdString();
        page->catalogueTree->setCurrentItem(n);
    }
    QString writePicture(const QString &name, const QByteArray &bytes)
    {
        dir.writeFile(name, bytes);
        return dir.file(name);
    }

    // A small catalogue: 解热镇痛 (布洛芬 with a 500×400 picture, 对乙酰氨基酚 with a
    // PNG), 抗生素/头孢类 (头孢克肟, bookmarked), written straight into the tables.
    void seed()
    {
        addDirectory(1, 0, QStringLiteral("解热镇痛"));
        addDrug(2, 1, QStringLiteral("布洛芬"), QStringLiteral(".jpg"), qm::test::jpeg({500, 400}),
                QStringLiteral("每次0.2g"));
        addDrug(3, 1, QStringLiteral("对乙酰氨基酚"), QStringLiteral(".png"), "png", QStringLiteral("退热"));
        addDirectory(4, 0, QStringLiteral("抗生素"));
        addDirectory(5, 4, QStringLiteral("头孢类"));
        addDrug(6, 5, QStringLiteral("头孢克肟"), QStringLiteral(".jpg"), qm::test::jpeg({120, 90}), QString());
        bookmark(6);
    }

    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    std::unique_ptr<qm::AppDatabases> databases;
    std::unique_ptr<qm::CataloguePage> page;
};

// ---- Loading ----

TEST_F(CataloguePageTest, LoadsSortedWithBookmarksInLoadOrderAndOpensTheFirstBranches)
{
    const QString thirty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    addDirectory(1, 0, QStringLiteral("维生素"));
    addDrug(2, 1, QStringLiteral("vitamin C"), QStringLiteral(".jpg"), {}, {});
    addDrug(3, 1, QStringLiteral("Vitamin A"), QStringLiteral(".jpg"), {}, {});
    addDirectory(4, 1, QStringLiteral("复合"));
    addDrug(5, 4, thirty, QStringLiteral(".jpg"), {}, {});
    addDirectory(6, 0, QStringLiteral("抗生素"));
    addDrug(7, 6, QStringLiteral("阿莫西林"), QStringLiteral(".jpg"), {}, {});
    for (qint64 id : {7, 2, 5})
        bookmark(id);

    start();
    EXPECT_EQ(outline(), (QStringList{QStringLiteral("抗生素"), QStringLiteral("  阿莫西林"), QStringLiteral("维生素"),
                                      QStringLiteral("  复合"), QStringLiteral("    ") + thirty.left(25),
                                      QStringLiteral("  Vitamin A"), QStringLiteral("  vitamin C")}));
    // Load order is database order, depth first: 维生素 (ID 1) before 抗生素 (ID 6).
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList),
              (QStringList{QStringLiteral("vitamin C"), thirty.left(25), QStringLiteral("阿莫西林")}));
    EXPECT_EQ(page->sideTabs->currentWidget(), page->treeTab);

    page->expandOpeningNodes();
    EXPECT_TRUE(node(QStringLiteral("抗生素"))->isExpanded());
    EXPECT_FALSE(node(QStringLiteral("维生素"))->isExpanded()); // the second node is 阿莫西林, a drug
    page->activate();
    EXPECT_TRUE(node(QStringLiteral("抗生素"))->isExpanded());
}

TEST_F(CataloguePageTest, SelectingOpensOneBranchAtATime)
{
    seed();
    start();
    select(QStringLiteral("头孢克肟"));
    EXPECT_TRUE(node(QStringLiteral("抗生素"))->isExpanded());
    EXPECT_TRUE(node(QStringLiteral("头孢类"))->isExpanded());
    select(QStringLiteral("布洛芬"));
    EXPECT_FALSE(node(QStringLiteral("抗生素"))->isExpanded());
    EXPECT_FALSE(node(QStringLiteral("头孢类"))->isExpanded());
    EXPECT_TRUE(node(QStringLiteral("解热镇痛"))->isExpanded());
}

// ---- The tree's menu and commands ----

TEST_F(CataloguePageTest, TreeMenuFollowsTheSelectionAndAllowsTheFirstDirectory)
{
    seed();
    start();
    qm::CataloguePage &p = *page;
    const auto states = [&] {
        QString s;
        for (QAction *a :
             {p.treeCommands->newTopDirectoryAction, p.treeCommands->newDirectoryAction, p.treeCommands->newDrugAction,
              p.treeCommands->renameAction, p.treeCommands->deleteAction, p.treeCommands->addBookmarkAction})
            s += QString(a->isVisible() ? QStringLiteral("v") : QStringLiteral("-")) +
                 (a->isEnabled() ? QStringLiteral("e ") : QStringLiteral("- "));
        return s.trimmed();
    };
    p.treeCommands->updateTreeMenu();
    EXPECT_EQ(states(), QStringLiteral("ve v- v- v- v- v-"));
    select(QStringLiteral("解热镇痛"));
    p.treeCommands->updateTreeMenu();
    EXPECT_EQ(states(), QStringLiteral("ve ve ve ve ve --")); // hidden actions count as disabled
    select(QStringLiteral("布洛芬"));
    p.treeCommands->updateTreeMenu();
    EXPECT_EQ(states(), QStringLiteral("-- -- -- ve ve ve"));
    p.catalogueTree->setCurrentItem(nullptr);
    p.treeCommands->updateTreeMenu();
    EXPECT_EQ(states(), QStringLiteral("ve -- -- v- v- v-")); // the rest stays shown or hidden as it was

    // The menu of an empty catalogue makes its first directory.
    EXPECT_EQ(p.treeCommands->treeMenu->actions().size(), 7); // six items and the separator
}

TEST_F(CataloguePageTest, NewDirectoriesGoWhereTheSelectionSays)
{
    start();
    prompts->answerInput(QStringLiteral("解热镇痛"));
    page->treeCommands->newTopDirectory();
    ASSERT_EQ(prompts->records().size(), 1);
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("新建"));
    EXPECT_EQ(prompts->records()[0].text, QStringLiteral("根目录名称："));
    EXPECT_EQ(outline(), QStringList{QStringLiteral("解热镇痛")});
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("解热镇痛"));
    EXPECT_EQ(value(QStringLiteral("SELECT PID || '/' || Folder || '/' || BMark FROM PData WHERE ID=?1"), 1).toString(),
              QStringLiteral("0/1/0"));
    EXPECT_EQ(value(QStringLiteral("SELECT Folder FROM PDataIMG WHERE ID=?1"), 1).toInt(), 1);

    // With a directory selected, "新建目录" still makes a top-level one; "新建分类" one inside.
    prompts->answerInput(QStringLiteral("抗生素"));
    page->treeCommands->newTopDirectory();
    select(QStringLiteral("解热镇痛"));
    prompts->answerInput(QStringLiteral("儿童"));
    page->treeCommands->newDirectory();
    EXPECT_EQ(prompts->records().last().text, QStringLiteral("子目录名称："));
    EXPECT_EQ(outline(), (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  儿童"), QStringLiteral("抗生素")}));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=?1"), 3).toLongLong(), 1);

    // Beside a selected drug; a cancelled name makes nothing; an empty one is a name.
    addDrug(4, 2, QStringLiteral("阿莫西林"), QString(), {}, {});
    start();
    select(QStringLiteral("阿莫西林"));
    prompts->answerInput(QString());
    page->treeCommands->newDirectory();
    prompts->answerInput(QStringLiteral("x"), false);
    page->treeCommands->newDirectory();
    EXPECT_EQ(outline(), (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  儿童"), QStringLiteral("抗生素"),
                                      QStringLiteral("  阿莫西林"), QStringLiteral("  ")}));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=?1"), 5).toLongLong(), 2);
    EXPECT_EQ(rowCount(QStringLiteral("PData")), 5);

    page->catalogueTree->setCurrentItem(nullptr);
    prompts->clear();
    page->treeCommands->newDirectory();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("请选择一个目录,以便建立子目录!"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompts->messages()[0].buttons, qm::MsgButtons(MsgButton::Ok));
}

TEST_F(CataloguePageTest, NewDrugThroughTheDialogIsStoredAddedAtTheEndAndShown)
{
    seed();
    start();
    const QByteArray picture = qm::test::jpeg({64, 48});
    const QString picturePath = writePicture(QStringLiteral("Amoxicillin.JPG"), picture);

    page->catalogueTree->setCurrentItem(nullptr);
    page->treeCommands->newDrug();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("必须先选择一个目录,以便添加图片!"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Critical);

    // With a drug selected the new drug goes into the drug's directory.
    select(QStringLiteral("对乙酰氨基酚"));
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<qm::AddDrugDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->nameEdit->setText(QStringLiteral("阿司匹林"));
        dialog->picturePathEdit->setText(picturePath);
        dialog->descriptionEdit->setPlainText(QStringLiteral("饭后服用\n每日一次"));
        dialog->okButton->click();
    });
    page->treeCommands->newDrug();
    EXPECT_EQ(outline().mid(0, 4), (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  布洛芬"),
                                                QStringLiteral("  对乙酰氨基酚"), QStringLiteral("  阿司匹林")}));
    const auto row = storedPicture(7);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->ext, QStringLiteral(".jpg"));
    EXPECT_EQ(row->picture, picture);
    EXPECT_EQ(row->note, QStringLiteral("饭后服用\n每日一次"));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=?1"), 7).toLongLong(), 1);
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("阿司匹林"));
    EXPECT_EQ(page->drugPane->shownDrugId(), 7);
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(64, 48));
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("饭后服用\n每日一次"));

    // Cancel adds nothing; a drug without a picture keeps its description.
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    page->treeCommands->newDrug();
    EXPECT_EQ(rowCount(QStringLiteral("PData")), 7);
    onNextModal([&](QWidget *modal) {
        auto *dialog = static_cast<qm::AddDrugDialog *>(modal);
        dialog->nameEdit->setText(QStringLiteral("无图药"));
        dialog->descriptionEdit->setPlainText(QStringLiteral("说明留着"));
        dialog->accept();
    });
    page->treeCommands->newDrug();
    const auto bare = storedPicture(8);
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->ext.isEmpty());
    EXPECT_TRUE(bare->picture.isEmpty());
    EXPECT_EQ(bare->note, QStringLiteral("说明留着"));
    EXPECT_FALSE(page->drugPane->pictureView->hasPicture());
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("说明留着"));
}

TEST_F(CataloguePageTest, RenameWritesTheFullNameAndTheTreeShowsItCutAfterARestart)
{
    seed();
    start();
    select(QStringLiteral("布洛芬"));
    prompts->answerInput(QString());
    page->treeCommands->renameNode();
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("重命名"));
    EXPECT_EQ(prompts->records()[0].text, QStringLiteral("输入新名称："));
    EXPECT_EQ(prompts->records()[0].initial, QStringLiteral("布洛芬"));
    EXPECT_EQ(node(QStringLiteral("布洛芬"))->text(0), QStringLiteral("布洛芬"));

    const QString thirty = QStringLiteral("布洛芬缓释胶囊一二三四五六七八九十一二三四五六七八九十一二三");
    ASSERT_EQ(thirty.size(), 30);
    prompts->answerInput(thirty);
    QTest::keyClick(page->catalogueTree, Qt::Key_F2); // F2 renames
    EXPECT_EQ(value(QStringLiteral("SELECT FName FROM PData WHERE ID=?1"), 2).toString(), thirty);
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), thirty); // in full until the next start
    // Its place does not change until the next start either.
    EXPECT_EQ(outline().mid(1, 2), (QStringList{QStringLiteral("  ") + thirty, QStringLiteral("  对乙酰氨基酚")}));
    start();
    EXPECT_NE(node(thirty.left(25)), nullptr);
}

TEST_F(CataloguePageTest, DeleteAsksThenRemovesTheSubtreeDeepestFirst)
{
    seed();
    start();
    select(QStringLiteral("抗生素"));
    prompts->answerMessage(MsgButton::No);
    QTest::keyClick(page->catalogueTree, Qt::Key_Delete);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("确认删除目录:抗生素\r及以下的所有内容吗?"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompts->messages()[0].buttons, MsgButton::Yes | MsgButton::No);
    EXPECT_EQ(rowCount(QStringLiteral("PData")), 6);

    prompts->answerMessage(MsgButton::Yes);
    page->treeCommands->deleteNode();
    EXPECT_EQ(rowCount(QStringLiteral("PData")), 3);
    EXPECT_EQ(rowCount(QStringLiteral("PDataIMG")), 3);
    EXPECT_EQ(outline(),
              (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  布洛芬"), QStringLiteral("  对乙酰氨基酚")}));
    // The bookmark of a deleted drug stays until the next start; it shows nothing.
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("头孢克肟")});
    prompts->clear();
    page->bookmarkPanel->bookmarkList->setCurrentRow(0);
    ASSERT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("没有图片可显示!")});
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Warning);

    select(QStringLiteral("布洛芬"));
    prompts->clear();
    prompts->answerMessage(MsgButton::Yes);
    page->treeCommands->deleteNode();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("确认删除图片:布洛芬吗?")});
    EXPECT_FALSE(storedPicture(2).has_value());
    // The drug on display went with it; its neighbour is selected and shown.
    EXPECT_EQ(page->drugPane->shownDrugId(), 3);
    start();
    EXPECT_TRUE(texts(page->bookmarkPanel->bookmarkList).isEmpty());
}

// ---- Showing a drug ----

TEST_F(CataloguePageTest, ShowsJpegPicturesAtPixelSizeAndKeepsThemForOtherKinds)
{
    seed();
    addDrug(7, 1, QStringLiteral("坏图"), QStringLiteral(".JPG"), "not a jpeg", QStringLiteral("坏图说明"));
    addDrug(8, 1, QStringLiteral("无记录"), QString(), {}, {});
    databases->userDb.exec(QStringLiteral("DELETE FROM PDataIMG WHERE ID=8"));
    start();
    page->show();
    select(QStringLiteral("布洛芬"));
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(500, 400));
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("每次0.2g"));

    // A PNG or a damaged JPEG: the description changes, the picture stays.
    select(QStringLiteral("对乙酰氨基酚"));
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("退热"));
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(500, 400));
    select(QStringLiteral("坏图"));
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("坏图说明"));
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(500, 400));

    // A directory changes nothing; a drug without its PDataIMG row says so.
    select(QStringLiteral("抗生素"));
    EXPECT_EQ(page->drugPane->shownDrugId(), 7);
    EXPECT_TRUE(prompts->messages().isEmpty());
    select(QStringLiteral("无记录"));
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("没有图片可显示!")});
    EXPECT_EQ(prompts->messages()[0].caption, qm::appTitle);
    EXPECT_EQ(page->drugPane->shownDrugId(), 7);

    // A table that cannot be read is said, and what is on display stays.
    databases->userDb.exec(QStringLiteral("ALTER TABLE PDataIMG RENAME TO Unreadable"));
    prompts->clear();
    select(QStringLiteral("布洛芬"));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith(QStringLiteral("药品的图片和说明无法读取。\n原因：")));
    EXPECT_EQ(page->drugPane->shownDrugId(), 7);
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("坏图说明"));
}

TEST(PictureView, LargePicturesScrollAndDraggingMovesThemWithThePointer)
{
    qm::PictureView view;
    view.resize(200, 150);
    view.show();
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    view.setPicture(image);
    QApplication::processEvents();
    QScrollBar *h = view.horizontalScrollBar();
    QScrollBar *v = view.verticalScrollBar();
    ASSERT_GT(h->maximum(), 100);
    ASSERT_GT(v->maximum(), 100);
    h->setValue(100);
    v->setValue(100);
    QWidget *picture = view.pictureLabel;
    const QPoint pressed(150, 150);
    QTest::mousePress(picture, Qt::LeftButton, {}, pressed);
    QMouseEvent move(QEvent::MouseMove, QPointF(pressed + QPoint(-30, -20)), picture->mapToGlobal(QPointF(pressed)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    EXPECT_EQ(h->value(), 130);
    EXPECT_EQ(v->value(), 120);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, pressed);

    // A smaller picture sits in the middle of a larger area.
    QImage small(50, 40, QImage::Format_RGB32);
    small.fill(Qt::red);
    view.setPicture(small);
    QApplication::processEvents();
    EXPECT_EQ(h->maximum(), 0);
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(view.viewport()->width() / 2, view.viewport()->height() / 2)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(5, 5)), QColor(Qt::red));
}

TEST_F(CataloguePageTest, EditedDescriptionsAreKeptWhicheverWayAnotherDrugIsShown)
{
    seed();
    start();
    page->show();
    select(QStringLiteral("布洛芬"));
    QTextCursor cursor = page->drugPane->descriptionEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    page->drugPane->descriptionEdit->setTextCursor(cursor);
    qm::test::typeInto(page->drugPane->descriptionEdit, QStringLiteral("，饭后"));
    // Larger type for the whole text, through the menu's command.
    page->drugPane->descriptionEdit->selectAll();
    page->drugPane->largerFontAction->trigger();
    select(QStringLiteral("对乙酰氨基酚")); // another node of the tree saves first

    const QString note = storedPicture(2)->note;
    EXPECT_TRUE(qm::isRtfDescription(note));
    QTextDocument saved;
    qm::loadDescription(saved, note);
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("每次0.2g，饭后"));
    QTextCursor first(&saved);
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontPointSize(), 13); // 16 pixels is 12 points, one larger

    // Through the bookmark list too: what was typed is saved, not dropped.
    cursor = page->drugPane->descriptionEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    page->drugPane->descriptionEdit->setTextCursor(cursor);
    qm::test::typeInto(page->drugPane->descriptionEdit, QStringLiteral("（小儿慎用）"));
    page->bookmarkPanel->bookmarkList->setCurrentRow(0);
    EXPECT_EQ(page->drugPane->shownDrugId(), 6);
    QTextDocument second;
    qm::loadDescription(second, storedPicture(3)->note);
    EXPECT_EQ(second.toPlainText(), QStringLiteral("退热（小儿慎用）"));

    // "保存修改" saves; without an edit it writes nothing.
    qm::test::typeInto(page->drugPane->descriptionEdit, QStringLiteral("每日两次"));
    page->drugPane->saveDescriptionAction->trigger();
    QTextDocument third;
    qm::loadDescription(third, storedPicture(6)->note);
    EXPECT_EQ(third.toPlainText(), QStringLiteral("每日两次"));
    ASSERT_TRUE(store().saveNote(6, QStringLiteral("changed elsewhere")).valueOr(false));
    page->drugPane->saveDescriptionAction->trigger();
    EXPECT_EQ(storedPicture(6)->note, QStringLiteral("changed elsewhere"));

    // Leaving the page keeps what was typed, and so does a closing user database.
    qm::test::typeInto(page->drugPane->descriptionEdit, QStringLiteral("甲"));
    page->hide();
    EXPECT_FALSE(storedPicture(6)->note.contains(QStringLiteral("changed elsewhere")));
    page->show();
    qm::test::typeInto(page->drugPane->descriptionEdit, QStringLiteral("乙"));
    emit databases->userDatabaseClosing();
    QTextDocument fourth;
    qm::loadDescription(fourth, storedPicture(6)->note);
    EXPECT_EQ(fourth.toPlainText(), QStringLiteral("每日两次甲乙"));
    EXPECT_EQ(page->drugPane->shownDrugId(), 0);
    EXPECT_TRUE(page->drugPane->descriptionEdit->isReadOnly());
    EXPECT_TRUE(page->drugPane->descriptionEdit->toPlainText().isEmpty());
    EXPECT_TRUE(page->drugPane->pictureView->hasPicture()); // the picture stays
}

TEST_F(CataloguePageTest, ARestoredDatabaseIsReadAgain)
{
    seed();
    start();
    page->searchPanel->keywordEdit->setText(QStringLiteral("布"));
    page->searchPanel->search();
    ASSERT_EQ(page->searchPanel->resultList->count(), 1);

    // A backup holding another catalogue.
    {
        qm::TempAppDir other;
        other.createUserDatabase();
        qm::Database db(other.file(QStringLiteral("data.db")));
        EXPECT_TRUE(qm::CatalogueStore(db).insertDirectory(0, QStringLiteral("另一个目录")).ok());
        db.close();
        QFile::copy(other.file(QStringLiteral("data.db")), dir.file(QStringLiteral("backup.qmedo")));
    }
    qm::setAppDir(dir.path()); // the second temporary directory had taken it over
    ASSERT_TRUE(qm::restoreUserDatabase(*databases, dir.file(QStringLiteral("backup.qmedo"))).ok());
    QApplication::processEvents();
    EXPECT_EQ(outline(), QStringList{QStringLiteral("另一个目录")});
    EXPECT_EQ(page->bookmarkPanel->bookmarkList->count(), 0);
    EXPECT_EQ(page->searchPanel->resultList->count(), 0);
}

// ---- Picture commands ----

TEST_F(CataloguePageTest, SaveAsAndFullScreenActOnTheDrugSelectedInTheTree)
{
    seed();
    start();
    DesktopRecorder desktop;
    select(QStringLiteral("布洛芬"));
    page->bookmarkPanel->bookmarkList->setCurrentRow(0); // 头孢克肟 on display, 布洛芬 still selected in the tree
    page->sideTabs->setCurrentWidget(page->bookmarkPanel);

    const QString target = dir.file(QStringLiteral("saved"));
    prompts->answerFile(target);
    page->drugPane->savePictureAction->trigger();
    EXPECT_EQ(page->sideTabs->currentWidget(), page->treeTab);
    ASSERT_EQ(prompts->records().size(), 1);
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("图片另存为:"));
    EXPECT_EQ(prompts->records()[0].filter, QStringLiteral("*.jpg|*.jpg"));
    EXPECT_EQ(dir.readFile(QStringLiteral("saved.jpg")), storedPicture(2)->picture);
    // A name that already ends in the extension does not get it twice.
    prompts->answerFile(dir.file(QStringLiteral("named.jpg")));
    page->drugPane->savePictureAs();
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("named.jpg"))));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("named.jpg.jpg"))));
    // A write that fails is reported.
    prompts->clear();
    prompts->answerFile(dir.file(QStringLiteral("no/such/folder/x")));
    page->drugPane->savePictureAs();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith(QStringLiteral("图片未能保存到")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    page->drugPane->pictureView->doubleClicked();
    EXPECT_EQ(desktop.opened, QStringList{dir.file(QStringLiteral("tmp.jpg"))});
    EXPECT_EQ(dir.readFile(QStringLiteral("tmp.jpg")), storedPicture(2)->picture);
    // When tmp.jpg cannot be written, the user hears so and no viewer is started.
    ASSERT_TRUE(QFile::remove(dir.file(QStringLiteral("tmp.jpg"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp.jpg")));
    prompts->clear();
    page->drugPane->pictureView->doubleClicked();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith(
        QStringLiteral("图片没有写到%1，无法打开。\n原因：").arg(dir.file(QStringLiteral("tmp.jpg")))));
    EXPECT_EQ(desktop.opened.size(), 1);

    // Nothing happens with a directory selected.
    select(QStringLiteral("抗生素"));
    prompts->clear();
    page->drugPane->savePictureAs();
    page->drugPane->openPictureFullScreen();
    EXPECT_TRUE(prompts->records().isEmpty());
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(CataloguePageTest, ChangePictureStoresSmallFilesAsChosenAndRecompressesLargeOnes)
{
    seed();
    start();
    select(QStringLiteral("头孢克肟"));
    const QByteArray small = qm::test::jpeg({200, 150}, true);
    ASSERT_LT(small.size(), 100000);

    const QString exact = writePicture(QStringLiteral("exact.jpg"), qm::test::paddedTo(small, 100000));
    prompts->answerFile(exact);
    page->drugPane->changePicture();
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("更改图片"));
    EXPECT_EQ(prompts->records()[0].filter, QStringLiteral("JPEG Image File (*.jpg)|*.jpg"));
    EXPECT_EQ(storedPicture(6)->picture.size(), 100000);
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(200, 150));

    prompts->answerFile(writePicture(QStringLiteral("over.jpg"), qm::test::paddedTo(small, 100001)));
    page->drugPane->changePicture();
    EXPECT_EQ(qm::test::pictureSize(storedPicture(6)->picture), QSize(320, 240));
    EXPECT_EQ(storedPicture(6)->ext, QStringLiteral(".jpg"));

    // A 12-megapixel photograph.
    const QByteArray large = qm::test::jpeg({4000, 3000});
    ASSERT_GT(large.size(), 100000);
    prompts->answerFile(writePicture(QStringLiteral("IMG_0001.JPG"), large));
    page->drugPane->changePicture();
    EXPECT_EQ(qm::test::pictureSize(storedPicture(6)->picture), QSize(320, 240));
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(320, 240));

    // A large file that cannot be recompressed is stored as chosen.
    prompts->answerFile(writePicture(QStringLiteral("strange.jpg"), QByteArray(150000, 'x')));
    page->drugPane->changePicture();
    EXPECT_EQ(storedPicture(6)->picture, QByteArray(150000, 'x'));
}

// ---- Bookmarks ----

TEST_F(CataloguePageTest, BookmarksAddRemoveAndLeadBackToTheTree)
{
    seed();
    start();
    select(QStringLiteral("布洛芬"));
    page->treeCommands->addBookmarkAction->trigger();
    page->treeCommands->addBookmarkAction->trigger(); // twice: two entries
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList),
              (QStringList{QStringLiteral("头孢克肟"), QStringLiteral("布洛芬"), QStringLiteral("布洛芬")}));
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=?1"), 2).toInt(), 1);

    // Right-click on empty space: no entry under the pointer, even with one selected.
    page->bookmarkPanel->bookmarkList->resize(250, 300);
    page->bookmarkPanel->bookmarkList->setCurrentRow(1);
    QTimer::singleShot(0, page->bookmarkPanel->bookmarkMenu, &QMenu::close);
    emit page->bookmarkPanel->bookmarkList->customContextMenuRequested(QPoint(10, 290));
    EXPECT_FALSE(page->bookmarkPanel->removeBookmarkAction->isEnabled());
    EXPECT_FALSE(page->bookmarkPanel->bookmarkGoToTreeAction->isEnabled());
    EXPECT_TRUE(page->bookmarkPanel->removeAllBookmarksAction->isEnabled());
    const QRect second = page->bookmarkPanel->bookmarkList->visualItemRect(page->bookmarkPanel->bookmarkList->item(2));
    QTimer::singleShot(0, page->bookmarkPanel->bookmarkMenu, &QMenu::close);
    emit page->bookmarkPanel->bookmarkList->customContextMenuRequested(second.center());
    EXPECT_TRUE(page->bookmarkPanel->removeBookmarkAction->isEnabled());
    EXPECT_EQ(page->bookmarkPanel->bookmarkList->currentRow(), 2);

    prompts->answerMessage(MsgButton::Yes);
    QTest::keyClick(page->bookmarkPanel->bookmarkList, Qt::Key_Delete);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("确认删除书签吗?"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList),
              (QStringList{QStringLiteral("头孢克肟"), QStringLiteral("布洛芬")}));
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=?1"), 2).toInt(), 0);

    // "转到目录" from a bookmark: the tree tab, the node selected inside its opened directory.
    page->sideTabs->setCurrentWidget(page->bookmarkPanel);
    page->bookmarkPanel->bookmarkList->setCurrentRow(0);
    page->bookmarkPanel->bookmarkGoToTreeAction->trigger();
    EXPECT_EQ(page->sideTabs->currentWidget(), page->treeTab);
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("头孢克肟"));
    EXPECT_TRUE(node(QStringLiteral("头孢类"))->isExpanded());

    prompts->clear();
    prompts->answerMessage(MsgButton::Yes);
    page->bookmarkPanel->removeAllBookmarks();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("确认删除所有书签吗?")});
    EXPECT_EQ(page->bookmarkPanel->bookmarkList->count(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PData WHERE BMark<>0 AND ID>?1"), 0).toInt(), 0);
    prompts->clear();
    page->bookmarkPanel->removeAllBookmarks(); // an empty list: no question
    EXPECT_TRUE(prompts->records().isEmpty());
}

// ---- Search ----

TEST_F(CataloguePageTest, SearchFindsDrugsByNameOrInitialsInTreeOrder)
{
    addDirectory(1, 0, QStringLiteral("ab"));
    addDrug(2, 1, QStringLiteral("xaby"), QString(), {}, {});
    addDrug(3, 1, QStringLiteral("XABy"), QString(), {}, {});
    addDrug(4, 1, QStringLiteral("对乙酰氨基酚片"), QString(), {}, {});
    addDirectory(5, 0, QStringLiteral("Cab"));
    addDrug(6, 5, QStringLiteral("cabbage"), QString(), {}, {});
    start();

    page->searchPanel->keywordEdit->setText(QStringLiteral("ab"));
    QTest::keyClick(page->searchPanel->keywordEdit, Qt::Key_Return);
    EXPECT_EQ(texts(page->searchPanel->resultList),
              (QStringList{QStringLiteral("xaby"), QStringLiteral("XABy"), QStringLiteral("cabbage")}));
    EXPECT_TRUE(page->searchPanel->searchButton->isEnabled());

    page->searchPanel->keywordEdit->setText(QStringLiteral("DYXA"));
    page->searchPanel->searchButton->click();
    EXPECT_EQ(texts(page->searchPanel->resultList), QStringList{QStringLiteral("对乙酰氨基酚片")});
    page->searchPanel->keywordEdit->setText(QStringLiteral("nothing"));
    page->searchPanel->search();
    EXPECT_EQ(page->searchPanel->resultList->count(), 0);
    page->searchPanel->keywordEdit->setText(QStringLiteral("ab"));
    page->searchPanel->search();
    page->searchPanel->keywordEdit->clear();
    page->searchPanel->search(); // empty: nothing happens
    EXPECT_EQ(page->searchPanel->resultList->count(), 3);

    // From a result: bookmark it (the tab stays), go to it in the tree.
    page->sideTabs->setCurrentWidget(page->searchPanel);
    page->searchPanel->resultList->setCurrentRow(2);
    page->searchPanel->resultAddBookmarkAction->trigger();
    EXPECT_EQ(page->sideTabs->currentWidget(), page->searchPanel);
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("cabbage")});
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=?1"), 6).toInt(), 1);
    page->searchPanel->resultGoToTreeAction->trigger();
    EXPECT_EQ(page->sideTabs->currentWidget(), page->treeTab);
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("cabbage"));

    // The entry of a drug deleted since does nothing, and the tab stays.
    page->searchPanel->resultList->setCurrentRow(0);
    select(QStringLiteral("xaby"));
    prompts->answerMessage(MsgButton::Yes);
    page->treeCommands->deleteNode();
    page->sideTabs->setCurrentWidget(page->searchPanel);
    page->searchPanel->resultList->setCurrentRow(0);
    page->searchPanel->goToTree();
    EXPECT_EQ(page->sideTabs->currentWidget(), page->searchPanel);
}

// ---- Moving nodes ----

TEST_F(CataloguePageTest, NodesMoveOntoOtherDirectoriesButNeverIntoTheirOwnSubtree)
{
    seed();
    start();
    qm::CatalogueTreeItem *antibiotics = node(QStringLiteral("抗生素"));
    qm::CatalogueTreeItem *cephalosporins = node(QStringLiteral("头孢类"));
    qm::CatalogueTreeItem *painkillers = node(QStringLiteral("解热镇痛"));
    qm::CatalogueTreeItem *ibuprofen = node(QStringLiteral("布洛芬"));
    using W = qm::CatalogueTreeWidget;
    EXPECT_FALSE(W::canDrop(antibiotics, cephalosporins)); // into its own subtree
    EXPECT_FALSE(W::canDrop(antibiotics, antibiotics));
    EXPECT_FALSE(W::canDrop(ibuprofen, painkillers));                          // already there
    EXPECT_FALSE(W::canDrop(ibuprofen, node(QStringLiteral("对乙酰氨基酚")))); // onto a drug
    EXPECT_FALSE(W::canDrop(ibuprofen, nullptr));                              // drugs stay in directories
    EXPECT_FALSE(W::canDrop(antibiotics, nullptr));                            // already at the top
    EXPECT_TRUE(W::canDrop(cephalosporins, nullptr));
    EXPECT_TRUE(W::canDrop(ibuprofen, cephalosporins));
    EXPECT_TRUE(W::canDrop(painkillers, cephalosporins));

    page->treeCommands->moveNode(antibiotics, cephalosporins);
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=?1"), 4).toLongLong(), 0);

    // A drop on the tree: the selected node is dragged onto 头孢类.
    page->show();
    select(QStringLiteral("布洛芬"));
    antibiotics->setExpanded(true);
    QApplication::processEvents();
    const QRect targetRect = page->catalogueTree->visualItemRect(cephalosporins);
    ASSERT_TRUE(targetRect.isValid());
    std::unique_ptr<QMimeData> mime(page->catalogueTree->dragData(ibuprofen));
    // Data from another tree (another window's catalogue) is refused.
    QMimeData foreign;
    foreign.setData(W::mimeType, "1:1:2");
    EXPECT_FALSE(page->catalogueTree->drop(&foreign, targetRect.center()));
    EXPECT_FALSE(page->catalogueTree->drop(mime.get(), page->catalogueTree->visualItemRect(painkillers).center()));
    EXPECT_TRUE(page->catalogueTree->drop(mime.get(), targetRect.center()));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=?1"), 2).toLongLong(), 5);
    EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("布洛芬"));
    EXPECT_EQ(ibuprofen->parent(), cephalosporins);

    page->treeCommands->moveNode(cephalosporins, nullptr);
    start();
    EXPECT_EQ(outline(),
              (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  对乙酰氨基酚"), QStringLiteral("抗生素"),
                           QStringLiteral("头孢类"), QStringLiteral("  布洛芬"), QStringLiteral("  头孢克肟")}));
}

// ---- A session from scratch ----

TEST_F(CataloguePageTest, ACatalogueBuiltFromNothingIsThereAndSortedAfterARestart)
{
    start();
    page->show();
    const auto newDrug = [&](const QString &name, const QString &picture, const QString &description) {
        onNextModal([=](QWidget *modal) {
            auto *dialog = static_cast<qm::AddDrugDialog *>(modal);
            dialog->nameEdit->setText(name);
            dialog->picturePathEdit->setText(picture);
            dialog->descriptionEdit->setPlainText(description);
            dialog->okButton->click();
        });
        page->treeCommands->newDrug();
    };
    prompts->answerInput(QStringLiteral("抗生素"));
    page->treeCommands->newTopDirectory();
    prompts->answerInput(QStringLiteral("解热镇痛"));
    page->treeCommands->newTopDirectory();
    newDrug(QStringLiteral("布洛芬"), writePicture(QStringLiteral("a.jpg"), qm::test::jpeg({80, 60})),
            QStringLiteral("止痛"));
    newDrug(QStringLiteral("阿司匹林"), writePicture(QStringLiteral("b.jpg"), qm::test::jpeg({90, 60})),
            QStringLiteral("抗血小板"));
    page->treeCommands->addBookmark();
    select(QStringLiteral("抗生素"));
    newDrug(QStringLiteral("阿莫西林"), QString(), QStringLiteral("青霉素类"));
    prompts->answerInput(QStringLiteral("头孢类"));
    page->treeCommands->newDirectory();

    start();
    EXPECT_EQ(outline(),
              (QStringList{QStringLiteral("解热镇痛"), QStringLiteral("  阿司匹林"), QStringLiteral("  布洛芬"),
                           QStringLiteral("抗生素"), QStringLiteral("  头孢类"), QStringLiteral("  阿莫西林")}));
    EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("阿司匹林")});
    page->bookmarkPanel->bookmarkList->setCurrentRow(0);
    EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(90, 60));
    EXPECT_EQ(page->drugPane->descriptionEdit->toPlainText(), QStringLiteral("抗血小板"));
    EXPECT_TRUE(prompts->messages().isEmpty());

    QDir().mkpath(QStringLiteral(QM_TEST_ARTIFACTS));
    page->grab().save(QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("catalogue-page.png")));
}

// ---- Writes the database refuses ----

// Every write of the page, refused by a trigger as a full disk would refuse it: the user is
// told what was not saved and why, what they typed is still there, and the tree and the
// tables are as they were.
TEST_F(CataloguePageTest, RefusedWritesAreReportedAndNothingTypedIsLost)
{
    seed();
    const QString smallPicture = writePicture(QStringLiteral("small.jpg"), qm::test::jpeg({40, 30}));
    const auto snapshot = [&] {
        QStringList rows;
        for (const char *sql : {"SELECT ID, PID, FName, Folder, BMark FROM PData ORDER BY ID",
                                "SELECT ID, Ext, length(Pic), Folder, Note FROM PDataIMG ORDER BY ID"}) {
            qm::Statement st = databases->userDb.prepare(QString::fromLatin1(sql));
            while (st.step())
                for (int c = 0; c < 5; ++c)
                    rows << st.value(c).toString();
        }
        return rows;
    };
    const QStringList stored = snapshot();
    const auto typeAtEnd = [&](const QString &text) {
        QTextCursor cursor = page->drugPane->descriptionEdit->textCursor();
        cursor.movePosition(QTextCursor::End);
        page->drugPane->descriptionEdit->setTextCursor(cursor);
        qm::test::typeInto(page->drugPane->descriptionEdit, text);
    };

    struct Case {
        const char *command;
        const char *refused; // the statement and table the trigger refuses
        std::function<void()> prepare;
        std::function<void()> act;
        QString whatFailed;
        std::function<void()> check; // what the user typed or saw is still there
    };
    const QStringList outlineBefore = {QStringLiteral("解热镇痛"),       QStringLiteral("  布洛芬"),
                                       QStringLiteral("  对乙酰氨基酚"), QStringLiteral("抗生素"),
                                       QStringLiteral("  头孢类"),       QStringLiteral("    头孢克肟")};
    const QList<Case> cases = {
        {"新建药品", "INSERT ON PDataIMG", [&] { select(QStringLiteral("解热镇痛")); },
         [&] {
             bool checked = false;
             onNextModal([&](QWidget *modal) {
                 auto *dialog = static_cast<qm::AddDrugDialog *>(modal);
                 dialog->nameEdit->setText(QStringLiteral("阿司匹林"));
                 dialog->picturePathEdit->setText(smallPicture);
                 dialog->descriptionEdit->setPlainText(QStringLiteral("饭后服用"));
                 dialog->okButton->click();
                 // The dialog stays open with everything typed in it.
                 EXPECT_TRUE(dialog->isVisible());
                 EXPECT_EQ(dialog->drugName(), QStringLiteral("阿司匹林"));
                 EXPECT_EQ(dialog->picturePath(), smallPicture);
                 EXPECT_EQ(dialog->description(), QStringLiteral("饭后服用"));
                 checked = true;
                 dialog->reject();
             });
             page->treeCommands->newDrug();
             EXPECT_TRUE(checked);
         },
         QStringLiteral("药品“阿司匹林”没有添加。"), [] {}},
        {"新建目录", "INSERT ON PData", [] {},
         [&] {
             prompts->answerInput(QStringLiteral("抗病毒"));
             page->treeCommands->newTopDirectory();
         },
         QStringLiteral("目录“抗病毒”没有建立。"),
         [&] {
             // The name is offered again.
             ASSERT_EQ(prompts->records().size(), 3);
             EXPECT_EQ(prompts->records()[2].kind, qm::ScriptedPrompts::Kind::Input);
             EXPECT_EQ(prompts->records()[2].initial, QStringLiteral("抗病毒"));
         }},
        {"重命名", "UPDATE ON PData", [&] { select(QStringLiteral("布洛芬")); },
         [&] {
             prompts->answerInput(QStringLiteral("布洛芬缓释胶囊"));
             page->treeCommands->renameNode();
         },
         QStringLiteral("“布洛芬”没有改名为“布洛芬缓释胶囊”。"),
         [&] {
             ASSERT_EQ(prompts->records().size(), 3);
             EXPECT_EQ(prompts->records()[2].initial, QStringLiteral("布洛芬缓释胶囊"));
             EXPECT_EQ(node(QStringLiteral("布洛芬"))->record->name, QStringLiteral("布洛芬"));
         }},
        {"删除", "DELETE ON PDataIMG", [&] { select(QStringLiteral("头孢克肟")); },
         [&] {
             select(QStringLiteral("抗生素"));
             prompts->answerMessage(MsgButton::Yes);
             page->treeCommands->deleteNode();
         },
         QStringLiteral("“抗生素”没有删除。"),
         [&] {
             EXPECT_EQ(page->drugPane->shownDrugId(), 6);
             EXPECT_EQ(page->catalogueTree->currentItem()->text(0), QStringLiteral("抗生素"));
         }},
        {"移动", "UPDATE ON PData", [] {},
         [&] { page->treeCommands->moveNode(node(QStringLiteral("布洛芬")), node(QStringLiteral("头孢类"))); },
         QStringLiteral("“布洛芬”没有移动。"), [] {}},
        {"添加书签", "UPDATE ON PData", [&] { select(QStringLiteral("布洛芬")); },
         [&] { page->treeCommands->addBookmarkAction->trigger(); }, QStringLiteral("“布洛芬”的书签没有添加。"),
         [&] { EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("头孢克肟")}); }},
        {"添加到书签", "UPDATE ON PData",
         [&] {
             page->searchPanel->keywordEdit->setText(QStringLiteral("布"));
             page->searchPanel->search();
             page->searchPanel->resultList->setCurrentRow(0);
         },
         [&] { page->searchPanel->resultAddBookmarkAction->trigger(); }, QStringLiteral("“布洛芬”的书签没有添加。"),
         [&] { EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("头孢克肟")}); }},
        {"删除书签", "UPDATE ON PData", [&] { page->bookmarkPanel->bookmarkList->setCurrentRow(0); },
         [&] {
             prompts->answerMessage(MsgButton::Yes);
             page->bookmarkPanel->removeBookmarkAction->trigger();
         },
         QStringLiteral("“头孢克肟”的书签没有删除。"),
         [&] { EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("头孢克肟")}); }},
        {"全部删除", "UPDATE ON PData", [] {},
         [&] {
             prompts->answerMessage(MsgButton::Yes);
             page->bookmarkPanel->removeAllBookmarks();
         },
         QStringLiteral("书签没有删除。"),
         [&] { EXPECT_EQ(texts(page->bookmarkPanel->bookmarkList), QStringList{QStringLiteral("头孢克肟")}); }},
        {"更改图片", "UPDATE ON PDataIMG", [&] { select(QStringLiteral("头孢克肟")); },
         [&] {
             prompts->answerFile(smallPicture);
             page->drugPane->changePicture();
         },
         QStringLiteral("图片没有更改。"),
         [&] { EXPECT_EQ(page->drugPane->pictureView->pictureSize(), QSize(120, 90)); }},
        {"保存修改", "UPDATE ON PDataIMG",
         [&] {
             select(QStringLiteral("布洛芬"));
             typeAtEnd(QStringLiteral("，饭后"));
         },
         [&] { page->drugPane->saveDescriptionAction->trigger(); }, QStringLiteral("药品说明没有保存。"),
         [&] {
             // The edit stays in the editor, still unsaved, and goes on being kept: another
             // drug does not take the editor, and leaving the page tries again.
             QTextEdit *edit = page->drugPane->descriptionEdit;
             EXPECT_EQ(edit->toPlainText(), QStringLiteral("每次0.2g，饭后"));
             EXPECT_TRUE(edit->document()->isModified());
             EXPECT_FALSE(edit->isReadOnly());
             page->bookmarkPanel->bookmarkList->setCurrentRow(0);
             page->hide();
             EXPECT_EQ(prompts->messages().size(), 3);
             EXPECT_EQ(page->drugPane->shownDrugId(), 2);
             EXPECT_EQ(edit->toPlainText(), QStringLiteral("每次0.2g，饭后"));
             // A closing database lets go of the drug but leaves the text to copy.
             emit databases->userDatabaseClosing();
             EXPECT_EQ(page->drugPane->shownDrugId(), 0);
             EXPECT_EQ(edit->toPlainText(), QStringLiteral("每次0.2g，饭后"));
             EXPECT_TRUE(edit->isReadOnly());
             edit->document()->setModified(false); // nothing left for the page's end to save
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        start();
        page->show();
        c.prepare();
        const QStringList refused = QString::fromLatin1(c.refused).split(QLatin1Char(' '));
        databases->userDb.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT "
                                              "RAISE(ABORT, 'database or disk is full'); END")
                                   .arg(refused[0], refused[2]));
        prompts->clear();
        c.act();
        const QList<qm::ScriptedPrompts::Record> messages = prompts->messages();
        const auto reported = std::find_if(messages.begin(), messages.end(), [&](const auto &m) {
            return m.text.startsWith(c.whatFailed + QStringLiteral("\n原因："));
        });
        ASSERT_NE(reported, messages.end()) << prompts->messageTexts().join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(reported->text.contains(QStringLiteral("磁盘空间不足"))) << reported->text.toStdString();
        EXPECT_EQ(reported->icon, MsgIcon::Warning);
        EXPECT_EQ(outline(), outlineBefore);
        c.check();
        EXPECT_EQ(snapshot(), stored);
        databases->userDb.exec(QStringLiteral("DROP TRIGGER refuse"));
    }
}

} // namespace
