#include "notes/ui/NotesPage.h"
#include "editor/ui/NoteEditor.h"

#include "Must.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NotePassword.h"
#include "notes/NotesStore.h"
#include "notes/ui/NewCategoryDialog.h"
#include "notes/ui/NoteIcons.h"
#include "notes/ui/NoteTreeCommands.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesSearchPanel.h"
#include "notes/ui/NotesTreeWidget.h"
#include "notes/ui/OpenNoteSession.h"
#include "notes/ui/PasswordDialog.h"
#include "notes/ui/PropertyDialog.h"
#include "support/Keyboard.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using namespace qm;

using qm::test::must;
using qm::test::typeInto;

namespace {

// Runs body on the modal dialog that the next statement opens.
template <class Dialog> void onNextDialog(std::function<void(Dialog *)> body)
{
    QTimer::singleShot(0, [body] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog of the expected kind is open";
        body(dialog);
    });
}

// Answers the next password dialog: with a text and Enter, or with Esc.
void answerPassword(const QString &typed, bool confirm = true)
{
    onNextDialog<PasswordDialog>([typed, confirm](PasswordDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("资格验证"));
        EXPECT_EQ(dialog->promptLabel->text(), QStringLiteral("请输入验证码，以便您能查看该文档．"));
        EXPECT_EQ(dialog->passwordEdit->echoMode(), QLineEdit::Password);
        typeInto(dialog->passwordEdit, typed);
        QTest::keyClick(dialog->passwordEdit, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
}

QString documentText(const QByteArray &content)
{
    QTextDocument document;
    NoteDocumentFormat::read(content, &document);
    return document.toPlainText();
}

class NotesPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeConfig();
        dir.createUserDatabase();
        databases = std::make_unique<qm::AppDatabases>();
        databases->open();
        page = std::make_unique<NotesPage>(*databases);
        page->resize(1064, 600);
        page->show();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }
    void TearDown() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    NotesStore store() { return NotesStore(databases->userDb); }
    qint32 category(qint32 parent, const QString &name, const QString &sortKey = {}, const QString &storedPassword = {})
    {
        const qint32 id = must(store().insertCategory(parent, name, sortKey, 0));
        if (!storedPassword.isEmpty())
            must(store().updateCategoryField(id, CategoryField::StoredPassword, storedPassword));
        return id;
    }
    qint32 document(qint32 parent, const QString &subject, const QString &text = {}, const QString &sortKey = {},
                    const QString &storedPassword = {})
    {
        const qint32 id = must(store().insertDocument(parent, subject, QString(), sortKey));
        QTextDocument content;
        content.setPlainText(text);
        must(store().saveContent(id, NoteDocumentFormat::write(content), NoteDocumentFormat::searchableText(content)));
        if (!storedPassword.isEmpty())
            must(store().updateDocumentField(id, DocumentField::StoredPassword, storedPassword));
        return id;
    }
    // What the database holds once every save has been written.
    QString storedText(qint32 id)
    {
        EXPECT_TRUE(page->writePendingSaves());
        return documentText(must(store().readContent(id)).value_or(QByteArray()));
    }

    void waitForRefresh(const std::function<void()> &request)
    {
        QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
        request();
        ASSERT_TRUE(finished.wait(10000)) << "the refresh did not end";
    }
    void open()
    {
        waitForRefresh([&] { page->activate(); });
    }

    NoteTreeItem *node(const QString &label) const
    {
        for (QTreeWidgetItemIterator it(page->notesTree); *it; ++it)
            if ((*it)->text(0) == label)
                return static_cast<NoteTreeItem *>(*it);
        return nullptr;
    }
    QStringList childLabels(const QString &label) const
    {
        QStringList labels;
        if (NoteTreeItem *parent = node(label))
            for (int i = 0; i < parent->childCount(); ++i)
                labels << parent->child(i)->text(0);
        return labels;
    }
    void select(const QString &label)
    {
        NoteTreeItem *item = node(label);
        ASSERT_NE(item, nullptr) << label.toStdString();
        page->notesTree->setCurrentItem(item);
    }
    NoteTreeItem *selected() const { return page->notesTree->currentNode(); }
    // The box of an in-place label edit (one closed before may still be waiting for deletion).
    QLineEdit *labelEditor() const
    {
        for (QLineEdit *edit : page->notesTree->viewport()->findChildren<QLineEdit *>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    void type(const QString &text)
    {
        page->noteEditor->textEdit()->moveCursor(QTextCursor::End);
        typeInto(page->noteEditor->textEdit(), text);
    }
    void leaveEditor()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(page->noteEditor->textEdit(), &out);
    }

    TempAppDir dir;
    ScopedScriptedPrompts prompts;
    std::unique_ptr<qm::AppDatabases> databases;
    std::unique_ptr<NotesPage> page;
};

} // namespace

TEST_F(NotesPageTest, AnEmptyStoreShowsTheRootExpandedAndSelectedWithAnEmptyEditor)
{
    QSignalSpy close(page.get(), &NotesPage::closeCommandEnabledChanged);
    open();
    ASSERT_EQ(page->notesTree->topLevelItemCount(), 1);
    NoteTreeItem *root = page->notesTree->rootNode();
    EXPECT_EQ(root->text(0), QStringLiteral("用药笔记"));
    EXPECT_EQ(root->id(), 1);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(selected(), root);
    EXPECT_EQ(root->picture(), 0);
    EXPECT_EQ(root->selectedPicture(), 0);
    EXPECT_FALSE(page->isDocumentOpen());
    EXPECT_TRUE(page->noteEditor->textEdit()->isReadOnly());
    EXPECT_TRUE(page->noteEditor->textEdit()->toPlainText().isEmpty());
    EXPECT_EQ(page->statusText(), QStringLiteral("就绪"));
    // The Close command is off while the refresh runs and on again at its end.
    ASSERT_EQ(close.size(), 2);
    EXPECT_FALSE(close[0][0].toBool());
    EXPECT_TRUE(close[1][0].toBool());
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(NotesPageTest, FullBuildAndNodeReloadHaveTheirChildOrdersAndPictures)
{
    const qint32 drugs = category(1, QStringLiteral("药物"), QStringLiteral("1"));
    category(1, QStringLiteral("私密"), QStringLiteral("2"), scrambleNotePassword(QStringLiteral("pw")));
    category(drugs, QStringLiteral("子类B"), QStringLiteral("2"));
    category(drugs, QStringLiteral("子类A"), QStringLiteral("1"));
    document(drugs, QStringLiteral("文档2"), {}, QStringLiteral("002"));
    document(drugs, QStringLiteral("文档1"), {}, QStringLiteral("001"));
    document(drugs, QStringLiteral("加密文档"), {}, QStringLiteral("003"), QStringLiteral("x"));
    document(1, QStringLiteral("根文档"));
    open();

    // Full build: documents first, then categories, each group in sort-key order.
    EXPECT_EQ(childLabels(QStringLiteral("用药笔记")),
              (QStringList{QStringLiteral("根文档"), QStringLiteral("药物"), QStringLiteral("私密")}));
    EXPECT_EQ(childLabels(QStringLiteral("药物")),
              (QStringList{QStringLiteral("文档1"), QStringLiteral("文档2"), QStringLiteral("加密文档"),
                           QStringLiteral("子类A"), QStringLiteral("子类B")}));
    struct Pictures {
        const char *label;
        int normal, selectedPicture;
        bool unlocked;
    };
    for (const Pictures &p : {Pictures{"药物", 0, 1, true}, Pictures{"私密", 28, 28, false},
                              Pictures{"文档1", 3, 2, false}, Pictures{"加密文档", 28, 28, false}}) {
        NoteTreeItem *item = node(QString::fromUtf8(p.label));
        EXPECT_EQ(item->picture(), p.normal) << p.label;
        EXPECT_EQ(item->selectedPicture(), p.selectedPicture) << p.label;
        EXPECT_EQ(item->data.unlocked, p.unlocked) << p.label;
    }
    EXPECT_TRUE(NoteIcons::picture(28).toImage().allGray()); // index 28 is no picture
    // The protected category's children are there, but it stays closed.
    EXPECT_EQ(node(QStringLiteral("私密"))->childCount(), 0);
    EXPECT_FALSE(node(QStringLiteral("私密"))->isExpanded());

    // Node reload: subcategories first, then documents.
    page->reloadNode(node(QStringLiteral("药物")));
    EXPECT_EQ(childLabels(QStringLiteral("药物")),
              (QStringList{QStringLiteral("子类A"), QStringLiteral("子类B"), QStringLiteral("文档1"),
                           QStringLiteral("文档2"), QStringLiteral("加密文档")}));
    EXPECT_TRUE(node(QStringLiteral("药物"))->isExpanded());
}

TEST_F(NotesPageTest, SelectingADocumentShowsItAndEveryWayOfLeavingItSavesIt)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 first = document(cat, QStringLiteral("第一篇"), QStringLiteral("原有内容"), QStringLiteral("1"));
    const qint32 second = document(cat, QStringLiteral("第二篇"), QStringLiteral("第二篇的内容"), QStringLiteral("2"));
    open();

    select(QStringLiteral("第一篇"));
    EXPECT_EQ(page->openDocumentId(), first);
    EXPECT_FALSE(page->noteEditor->textEdit()->isReadOnly());
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("原有内容"));

    // Switching documents saves the first before the second is shown.
    type(QStringLiteral("，加上 O'Neil 的 50% 笔记"));
    select(QStringLiteral("第二篇"));
    EXPECT_EQ(storedText(first), QStringLiteral("原有内容，加上 O'Neil 的 50% 笔记"));
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("第二篇的内容"));
    EXPECT_EQ(page->openDocumentId(), second);

    // Leaving the editor saves; the visible text goes with it, for the search.
    type(QStringLiteral("😀补充"));
    leaveEditor();
    EXPECT_EQ(storedText(second), QStringLiteral("第二篇的内容😀补充"));
    EXPECT_EQ(must(store().searchDocuments(SearchField::Content, QStringLiteral("容😀补"))).size(), 1);
    EXPECT_FALSE(page->session->isEditorModified());

    // Selecting a category empties the editor, which then takes no typing.
    select(QStringLiteral("分类"));
    EXPECT_FALSE(page->isDocumentOpen());
    EXPECT_TRUE(page->noteEditor->textEdit()->isReadOnly());
    EXPECT_TRUE(page->noteEditor->textEdit()->toPlainText().isEmpty());
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(NotesPageTest, ARefreshRebuildsTheSelectedDocumentsCategoryAndTheButtonRebuildsOnlyWithoutAnOpenDocument)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    document(cat, QStringLiteral("文档"), QStringLiteral("内容"));
    open();
    select(QStringLiteral("文档"));
    type(QStringLiteral("新"));

    // A row added behind the page's back shows after the refresh of the category.
    document(cat, QStringLiteral("后来的"));
    waitForRefresh([&] { page->requestRefresh(); });
    EXPECT_EQ(selected()->text(0), QStringLiteral("分类"));
    EXPECT_TRUE(selected()->isExpanded());
    EXPECT_TRUE(childLabels(QStringLiteral("分类")).contains(QStringLiteral("后来的")));
    EXPECT_FALSE(page->isDocumentOpen());
    EXPECT_EQ(storedText(node(QStringLiteral("文档"))->id()), QStringLiteral("内容新"));

    // With a document open, the header button only shows the page.
    select(QStringLiteral("文档"));
    NoteTreeItem *before = node(QStringLiteral("文档"));
    page->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(node(QStringLiteral("文档")), before);
    EXPECT_TRUE(page->isDocumentOpen());
    // With a category selected, it rebuilds the whole tree.
    select(QStringLiteral("分类"));
    open();
    EXPECT_NE(node(QStringLiteral("文档")), before);
    EXPECT_EQ(selected(), page->notesTree->rootNode());
}

TEST_F(NotesPageTest, StatusTextsFollowThePointerAndTheWork)
{
    document(1, QStringLiteral("甲"));
    open();
    page->notesTree->setCurrentItem(nullptr);
    QWidget *viewport = page->notesTree->viewport();
    const QPoint overNode = page->notesTree->visualItemRect(node(QStringLiteral("甲"))).center();
    QMouseEvent move(QEvent::MouseMove, overNode, viewport->mapToGlobal(overNode), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(page->statusText(), QStringLiteral("用药笔记"));
    select(QStringLiteral("用药笔记"));
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(page->statusText(),
              QStringLiteral("当前选中节点：用药笔记")); // the selected node, not the one under the pointer
}

TEST_F(NotesPageTest, TheTreeMenuShowsWhatFitsTheSelection)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    document(cat, QStringLiteral("文档"));
    document(cat, QStringLiteral("加密"), {}, {}, scrambleNotePassword(QStringLiteral("pw")));
    open();
    page->notesTree->setCurrentItem(nullptr);
    EXPECT_FALSE(page->treeCommands->prepareTreeMenu()); // nothing selected: the menu does not open

    struct Case {
        const char *label;
        bool newCategory, newDocument, moves, exchange, cancelPassword, properties;
    };
    select(QStringLiteral("分类"));
    const auto check = [&](const Case &c) {
        ASSERT_TRUE(page->treeCommands->prepareTreeMenu());
        EXPECT_EQ(page->treeCommands->newCategoryAction->isVisible(), c.newCategory) << c.label;
        EXPECT_EQ(page->treeCommands->newDocumentAction->isVisible(), c.newDocument) << c.label;
        EXPECT_EQ(page->treeCommands->moveUpAction->isVisible(), c.moves) << c.label;
        EXPECT_EQ(page->treeCommands->moveDownAction->isVisible(), c.moves) << c.label;
        EXPECT_EQ(page->treeCommands->saveAsAction->isVisible(), c.exchange) << c.label;
        EXPECT_EQ(page->treeCommands->importAction->isVisible(), c.exchange) << c.label;
        EXPECT_EQ(page->treeCommands->cancelPasswordAction->isVisible(), c.cancelPassword) << c.label;
        EXPECT_EQ(page->treeCommands->propertiesAction->isVisible(), c.properties) << c.label;
        EXPECT_TRUE(page->treeCommands->renameAction->isVisible());
        EXPECT_TRUE(page->treeCommands->deleteAction->isVisible());
    };
    check({"category", true, true, false, false, false, true});
    select(QStringLiteral("文档"));
    check({"document", false, true, true, true, false, true});
    answerPassword(QStringLiteral("pw"));
    select(QStringLiteral("加密"));
    check({"unlocked protected document", false, true, true, true, true, true});

    EXPECT_EQ(page->treeCommands->renameAction->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(page->treeCommands->moveUpAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    EXPECT_EQ(page->treeCommands->moveDownAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(page->treeCommands->deleteAction->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(page->treeCommands->deleteAction->toolTip(), QStringLiteral("删除文档"));
}

TEST_F(NotesPageTest, NewCategoryRefusesAnEmptyNameAndTakesItsPlaceByItsDescription)
{
    const qint32 cat = category(1, QStringLiteral("父类"));
    category(cat, QStringLiteral("已有"), QStringLiteral("5"));
    open();
    select(QStringLiteral("父类"));
    onNextDialog<NewCategoryDialog>([](NewCategoryDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("添加分类"));
        EXPECT_EQ(dialog->parentNameEdit->text(), QStringLiteral("父类"));
        EXPECT_TRUE(dialog->parentNameEdit->isReadOnly());
        dialog->okButton->click(); // empty name: refused, the dialog stays
        EXPECT_TRUE(dialog->isVisible());
        dialog->categoryNameEdit->setText(QStringLiteral("新类 'x' %"));
        dialog->categoryInfoEdit->setText(QStringLiteral("1"));
        dialog->okButton->click();
    });
    page->treeCommands->newCategory();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("请输入类别名称！"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(childLabels(QStringLiteral("父类")), (QStringList{QStringLiteral("新类 'x' %"), QStringLiteral("已有")}));
    EXPECT_TRUE(node(QStringLiteral("父类"))->isExpanded());

    // Cancel creates nothing; with the root selected the new category sits at the top.
    onNextDialog<NewCategoryDialog>([](NewCategoryDialog *dialog) { dialog->cancelButton->click(); });
    page->treeCommands->newCategory();
    select(QStringLiteral("用药笔记"));
    onNextDialog<NewCategoryDialog>([](NewCategoryDialog *dialog) {
        dialog->categoryNameEdit->setText(QStringLiteral("顶层"));
        dialog->okButton->click();
    });
    page->treeCommands->newCategory();
    EXPECT_TRUE(childLabels(QStringLiteral("用药笔记")).contains(QStringLiteral("顶层")));
    EXPECT_EQ(must(store().readCategories(1)).size(), 2);
}

TEST_F(NotesPageTest, NewDocumentGoesIntoTheCategoryWithItsChildCountAsKeyAndStartsItsRename)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    category(cat, QStringLiteral("子类"));
    document(cat, QStringLiteral("一"));
    document(cat, QStringLiteral("二"));
    open();

    // The root refuses; so does a category the user named like it.
    select(QStringLiteral("用药笔记"));
    page->treeCommands->newDocument();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("不支持在根目录下新建子节点，请先新建分类。")});
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("Quilmedo"));

    // With a document open, the new one goes into its category: three children before it.
    select(QStringLiteral("一"));
    page->treeCommands->newDocument();
    NoteTreeItem *created = selected();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->text(0), QStringLiteral("新建内容"));
    EXPECT_EQ(created->parentNode()->text(0), QStringLiteral("分类"));
    EXPECT_EQ(created->data.sortKey.text(), QStringLiteral("003"));
    EXPECT_TRUE(created->data.unlocked);
    EXPECT_EQ(created->picture(), 3);
    EXPECT_EQ(created->selectedPicture(), 3);
    EXPECT_EQ(page->openDocumentId(), created->id());
    EXPECT_EQ(must(store().readDocumentSortKey(created->id())), QStringLiteral("003"));
    // Its label is being edited: typing the name and Enter renames it.
    auto *editor = labelEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("新建内容"));
    editor->setText(QStringLiteral("头孢 'A' <b>粗</b>"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit on its next turn
    EXPECT_EQ(created->text(0), QStringLiteral("头孢 'A' <b>粗</b>"));
    EXPECT_EQ(must(store().readDocuments(cat)).constLast().subject, QStringLiteral("头孢 'A' <b>粗</b>"));
}

TEST_F(NotesPageTest, RenameInPlaceStoresTheTypedTextAndEscapeChangesNothing)
{
    const qint32 id = document(category(1, QStringLiteral("分类")), QStringLiteral("旧名"));
    open();
    select(QStringLiteral("旧名"));
    const QString longName = QString(10000, QChar(u'名')) + QStringLiteral("'\"%_😀");

    page->treeCommands->renameSelected();
    auto *editor = labelEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("不要"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected()->text(0), QStringLiteral("旧名"));
    EXPECT_EQ(must(store().readDocuments(selected()->parentNode()->id())).at(0).subject, QStringLiteral("旧名"));

    page->treeCommands->renameSelected();
    editor = labelEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(longName);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit on its next turn
    ASSERT_NE(node(longName), nullptr);
    EXPECT_EQ(node(longName)->id(), id);
    EXPECT_EQ(must(store().readDocuments(node(longName)->parentNode()->id())).at(0).subject, longName);
}

TEST_F(NotesPageTest, MovingExchangesSortKeysAmongDocumentsOnly)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 a = document(cat, QStringLiteral("A"), {}, QStringLiteral("003"));
    const qint32 b = document(cat, QStringLiteral("B"), {}, QStringLiteral("007"));
    const qint32 c = document(cat, QStringLiteral("C"), {}, QStringLiteral("007"));
    const qint32 d = document(cat, QStringLiteral("D"), {}, QStringLiteral("x"));
    const qint32 e = document(cat, QStringLiteral("E"), {}, QStringLiteral("x"));
    category(cat, QStringLiteral("子类"));
    open();
    const auto order = [&] { return childLabels(QStringLiteral("分类")); };
    const auto key = [&](qint32 id) { return must(store().readDocumentSortKey(id)); };

    select(QStringLiteral("A"));
    page->treeCommands->moveUp(); // first child: nothing
    EXPECT_EQ(order().first(), QStringLiteral("A"));
    page->treeCommands->moveDown(); // different keys are exchanged
    EXPECT_EQ(order().mid(0, 2), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(key(a), QStringLiteral("007"));
    EXPECT_EQ(key(b), QStringLiteral("003"));
    EXPECT_EQ(selected()->text(0), QStringLiteral("A"));
    EXPECT_EQ(selected()->data.sortKey.text(), QStringLiteral("007"));
    EXPECT_EQ(page->openDocumentId(), a);

    // A (007) and C (007): equal keys, the one coming first keeps 007, the other gets 08.
    page->treeCommands->moveDown();
    EXPECT_EQ(order().mid(0, 3), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(key(c), QStringLiteral("007"));
    EXPECT_EQ(key(a), QStringLiteral("08"));

    // Equal keys that are not numbers: nothing moves, nothing is written.
    select(QStringLiteral("E"));
    page->treeCommands->moveUp();
    EXPECT_EQ(order().mid(3, 2), (QStringList{QStringLiteral("D"), QStringLiteral("E")}));
    EXPECT_EQ(key(d), QStringLiteral("x"));
    EXPECT_EQ(key(e), QStringLiteral("x"));
    // Next to a category, or on one: nothing.
    page->treeCommands->moveDown();
    EXPECT_EQ(order().last(), QStringLiteral("子类"));
    select(QStringLiteral("子类"));
    page->treeCommands->moveUp();
    EXPECT_EQ(order().last(), QStringLiteral("子类"));

    // The keys of the tree's shortcut work while the tree has the focus.
    select(QStringLiteral("A"));
    page->notesTree->setFocus();
    QTest::keyClick(page->notesTree, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(order().mid(0, 3), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(NotesPageTest, DeleteAsksRefusesNonEmptyCategoriesAndCascades)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 empty = category(1, QStringLiteral("空类"));
    const qint32 id = document(cat, QStringLiteral("文档"));
    open();

    select(QStringLiteral("分类"));
    page->treeCommands->deleteSelected();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("非空目录不允许被删除！"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Critical);

    prompts->clear();
    select(QStringLiteral("文档"));
    prompts->answerMessage(MsgButton::No);
    page->treeCommands->deleteSelected();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("确定要删除文件 \"文档\" 吗？"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompts->messages()[0].buttons, MsgButton::Yes | MsgButton::No);
    EXPECT_NE(node(QStringLiteral("文档")), nullptr);

    prompts->answerMessage(MsgButton::Yes);
    page->notesTree->setFocus();
    QTest::keyClick(page->notesTree, Qt::Key_Delete);
    EXPECT_EQ(node(QStringLiteral("文档")), nullptr);
    EXPECT_EQ(must(store().readContent(id)), std::nullopt);
    EXPECT_FALSE(page->isDocumentOpen());
    EXPECT_EQ(selected()->text(0), QStringLiteral("分类"));

    prompts->clear();
    prompts->answerMessage(MsgButton::Yes);
    select(QStringLiteral("空类"));
    page->treeCommands->deleteSelected();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("确定要删除目录 \"空类\" 吗？")});
    EXPECT_EQ(node(QStringLiteral("空类")), nullptr);
    EXPECT_TRUE(must(store().readCategories(empty)).isEmpty());
    EXPECT_EQ(must(store().readCategories(1)).size(), 1);
}

TEST_F(NotesPageTest, AProtectedDocumentOpensOnlyWithItsPassword)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 id = document(cat, QStringLiteral("加密"), QStringLiteral("秘密内容"), {},
                               scrambleNotePassword(QStringLiteral("12345678")));
    open();

    answerPassword(QString(), false); // Esc
    select(QStringLiteral("加密"));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_TRUE(page->notesTree->selectedItems().isEmpty());
    EXPECT_FALSE(page->isDocumentOpen());

    answerPassword(QStringLiteral("wrong"));
    select(QStringLiteral("加密"));
    EXPECT_EQ(selected(), nullptr);
    // Refused after a click, nothing stays highlighted either.
    answerPassword(QString(), false);
    QTest::mouseClick(page->notesTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page->notesTree->visualItemRect(node(QStringLiteral("加密"))).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(selected(), nullptr);
    EXPECT_TRUE(page->notesTree->selectedItems().isEmpty());

    answerPassword(QStringLiteral("12345678"));
    select(QStringLiteral("加密"));
    EXPECT_EQ(page->openDocumentId(), id);
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("秘密内容"));
    EXPECT_EQ(node(QStringLiteral("加密"))->picture(), 3);
    EXPECT_EQ(node(QStringLiteral("加密"))->selectedPicture(), 28);
    // Once given, it is not asked again during this run...
    select(QStringLiteral("分类"));
    select(QStringLiteral("加密"));
    EXPECT_EQ(page->openDocumentId(), id);
    // ...until its part of the tree is rebuilt.
    page->reloadNode(node(QStringLiteral("分类")));
    EXPECT_FALSE(node(QStringLiteral("加密"))->data.unlocked);
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(NotesPageTest, ALockedCategoryCannotBeExpandedWithoutItsPassword)
{
    const qint32 locked = category(1, QStringLiteral("锁住的"), {}, scrambleNotePassword(QStringLiteral("abc")));
    document(locked, QStringLiteral("里面的"));
    open();
    NoteTreeItem *item = node(QStringLiteral("锁住的"));
    ASSERT_EQ(item->childCount(), 1);

    answerPassword(QStringLiteral("abd"));
    page->notesTree->expandItem(item);
    EXPECT_FALSE(item->isExpanded());
    EXPECT_EQ(selected(), nullptr);

    answerPassword(QStringLiteral("abc"));
    page->notesTree->expandItem(item);
    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(selected(), item);
    EXPECT_EQ(item->picture(), 0);
    EXPECT_EQ(item->selectedPicture(), 1);
    EXPECT_FALSE(page->isDocumentOpen());
}

TEST_F(NotesPageTest, CancelPasswordAsksOnceMoreAndClearsTheStoredForm)
{
    const qint32 id = document(category(1, QStringLiteral("分类")), QStringLiteral("加密"), QStringLiteral("内容"), {},
                               scrambleNotePassword(QStringLiteral("pw")));
    open();
    answerPassword(QStringLiteral("pw"));
    select(QStringLiteral("加密"));

    answerPassword(QStringLiteral("nope"));
    page->treeCommands->cancelPassword();
    EXPECT_EQ(must(store().readPassword(NodeKind::Document, id)), scrambleNotePassword(QStringLiteral("pw")));
    EXPECT_TRUE(prompts->records().isEmpty());

    answerPassword(QStringLiteral("pw"));
    page->treeCommands->cancelPassword();
    EXPECT_EQ(must(store().readPassword(NodeKind::Document, id)), QString());
    EXPECT_FALSE(node(QStringLiteral("加密"))->data.hasPassword());
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("文档密码已经被取消！"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Warning);

    // After a rebuild it opens without a question.
    page->reloadNode(node(QStringLiteral("分类")));
    select(QStringLiteral("加密"));
    EXPECT_EQ(page->openDocumentId(), id);
}

TEST_F(NotesPageTest, APasswordWhoseStoredFormGbkCannotHoldStillOpens)
{
    // "abcdefgh" scrambles into characters outside GBK: the tree's 8-byte copy turns them
    // into '?', yet the password given is checked against the stored form itself.
    const QString password = QStringLiteral("abcdefgh");
    const QString stored = scrambleNotePassword(password);
    ASSERT_NE(GbkField<8>(stored).text(), stored);
    const qint32 id = document(category(1, QStringLiteral("分类")), QStringLiteral("加密"), {}, {}, stored);
    open();
    answerPassword(password);
    select(QStringLiteral("加密"));
    EXPECT_EQ(page->openDocumentId(), id);
}

TEST_F(NotesPageTest, PropertiesRenameReorderAndSetAPassword)
{
    const qint32 cat = category(1, QStringLiteral("分类"), QStringLiteral("1"));
    const QString longUrl = QStringLiteral("https://example.org/") + QString(80, QLatin1Char('u'));
    const qint32 id = document(cat, QStringLiteral("文档"), QStringLiteral("正文"), QStringLiteral("005"));
    must(store().updateDocumentField(id, DocumentField::Url, longUrl));
    must(store().updateDocumentField(id, DocumentField::Author, QStringLiteral("作者名字很长很长很长")));
    document(cat, QStringLiteral("另一篇"), {}, QStringLiteral("003"));
    open();

    select(QStringLiteral("用药笔记"));
    page->treeCommands->editProperties();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("顶级分类目录无法设置属性")});
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("操作提示"));
    prompts->clear();

    select(QStringLiteral("文档"));
    type(QStringLiteral("改"));
    onNextDialog<PropertyDialog>([&](PropertyDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("属性"));
        EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("文档"));
        EXPECT_EQ(dialog->sortKeyEdit->text(), QStringLiteral("005"));
        EXPECT_FALSE(dialog->urlEdit->isVisible());
        EXPECT_FALSE(dialog->authorEdit->isVisible());
        EXPECT_TRUE(dialog->newPasswordEdit->isVisible());
        EXPECT_TRUE(dialog->confirmPasswordEdit->isVisible());
        // Letters are refused in the sort number.
        dialog->sortKeyEdit->setFocus();
        dialog->sortKeyEdit->selectAll();
        QTest::keyClicks(dialog->sortKeyEdit, QStringLiteral("0a01"));
        EXPECT_EQ(dialog->sortKeyEdit->text(), QStringLiteral("001"));
        dialog->nameEdit->setText(QStringLiteral("改名 'x'"));
        // Passwords must agree and be keepable.
        dialog->newPasswordEdit->setText(QStringLiteral("pw1"));
        dialog->confirmPasswordEdit->setText(QStringLiteral("pw2"));
        dialog->okButton->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->newPasswordEdit->setText(QStringLiteral("ab$d"));
        dialog->confirmPasswordEdit->setText(QStringLiteral("ab$d"));
        dialog->okButton->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->newPasswordEdit->setText(QStringLiteral("密码8"));
        dialog->confirmPasswordEdit->setText(QStringLiteral("密码8"));
        dialog->okButton->click();
    });
    page->treeCommands->editProperties();
    QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(prompts->messageTexts(), (QStringList{QStringLiteral("节点排序只能输入数字！"),
                                                    QStringLiteral("两次输入的密码不一致，请重新输入！"),
                                                    QStringLiteral("密码中有无法保存的字符，请换用其他字符！")}));

    const DocumentRow row = must(store().readDocuments(cat)).constFirst(); // "001" now sorts first
    EXPECT_EQ(row.id, id);
    EXPECT_EQ(row.subject, QStringLiteral("改名 'x'"));
    EXPECT_EQ(row.sortKey, QStringLiteral("001"));
    EXPECT_EQ(row.url, longUrl); // the hidden fields never shorten the columns
    EXPECT_EQ(row.author, QStringLiteral("作者名字很长很长很长"));
    EXPECT_EQ(row.storedPassword, scrambleNotePassword(QStringLiteral("密码8")));
    EXPECT_EQ(storedText(id), QStringLiteral("正文改")); // the open document was saved
    // The rebuilt tree shows the new order, and the document is protected from now on.
    EXPECT_EQ(childLabels(QStringLiteral("分类")), (QStringList{QStringLiteral("改名 'x'"), QStringLiteral("另一篇")}));
    EXPECT_EQ(node(QStringLiteral("改名 'x'"))->picture(), 28);
    EXPECT_EQ(selected()->text(0), QStringLiteral("分类")); // the user goes on where they were
    EXPECT_TRUE(selected()->isExpanded());
    answerPassword(QStringLiteral("密码8"));
    select(QStringLiteral("改名 'x'"));
    EXPECT_EQ(page->openDocumentId(), id);
}

TEST_F(NotesPageTest, SearchListsUnprotectedMatchesAndLocatesThem)
{
    const qint32 cat = category(1, QStringLiteral("抗生素"));
    const qint32 hidden = category(1, QStringLiteral("私密"), {}, scrambleNotePassword(QStringLiteral("pw")));
    const qint32 amox = document(cat, QStringLiteral("阿莫西林 500mg"), QStringLiteral("青霉素类抗生素，饭后服用"));
    document(cat, QStringLiteral("加密的"), QStringLiteral("青霉素皮试"), {}, QStringLiteral("x"));
    document(hidden, QStringLiteral("藏起来的"), QStringLiteral("青霉素过敏记录"));
    open();

    page->treeSearchTabs->setCurrentIndex(1);
    EXPECT_EQ(page->leftStack->currentWidget(), page->searchPanel);
    EXPECT_TRUE(page->searchPanel->allFieldsAction->isChecked());
    EXPECT_FALSE(page->searchPanel->allFieldsAction->isVisible());
    EXPECT_FALSE(page->searchPanel->authorFieldAction->isVisible());

    // Title: "%" is a wildcard, so 50% finds 500mg.
    page->searchPanel->titleFieldAction->trigger();
    page->searchPanel->searchValueBox->setEditText(QStringLiteral("50%"));
    QTest::keyClick(page->searchPanel->searchValueBox->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(page->searchPanel->resultList->count(), 1);
    EXPECT_EQ(page->searchPanel->resultList->item(0)->text(), QStringLiteral("阿莫西林 500mg"));
    EXPECT_EQ(page->statusText(), QStringLiteral("搜索完毕，共有 1 条记录符合条件"));
    EXPECT_EQ(page->searchPanel->searchValueBox->lineEdit()->selectedText(), QStringLiteral("50%"));

    // Content: the visible text, Chinese in the middle of a word; protected documents never listed.
    page->searchPanel->contentFieldAction->trigger();
    page->searchPanel->runSearch(page->searchPanel->searchField(), QStringLiteral("霉素"));
    QStringList titles;
    for (int i = 0; i < page->searchPanel->resultList->count(); ++i)
        titles << page->searchPanel->resultList->item(i)->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("阿莫西林 500mg"), QStringLiteral("藏起来的")}));
    EXPECT_TRUE(prompts->records().isEmpty());

    // Only protected matches: no message, count 0. No match at all: the message, then 0.
    page->searchPanel->runSearch(SearchField::Content, QStringLiteral("皮试"));
    EXPECT_EQ(page->searchPanel->resultList->count(), 0);
    EXPECT_TRUE(prompts->records().isEmpty());
    EXPECT_EQ(page->statusText(), QStringLiteral("搜索完毕，共有 0 条记录符合条件"));
    page->searchPanel->runSearch(SearchField::Subject, QStringLiteral("it's \"nothing\""));
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("噢，没有找到相符或相似的记录！")});
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(page->statusText(), QStringLiteral("搜索完毕，共有 0 条记录符合条件"));
    prompts->clear();

    // Locating under a protected category is refused, even when it was opened.
    page->searchPanel->runSearch(SearchField::Content, QStringLiteral("霉素"));
    page->searchPanel->resultList->setCurrentRow(1);
    QTest::keyClick(page->searchPanel->resultList, Qt::Key_Return);
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("对不起，此类文档不方便被查看！")});
    EXPECT_EQ(page->leftStack->currentWidget(), page->searchPanel);
    EXPECT_EQ(page->statusText(), QStringLiteral("就绪"));

    // Enter on a result shows the tree with the document selected and its categories open.
    page->searchPanel->resultList->setCurrentRow(0);
    QTest::keyClick(page->searchPanel->resultList, Qt::Key_Return);
    EXPECT_EQ(page->leftStack->currentWidget(), page->notesTree);
    EXPECT_EQ(page->treeSearchTabs->currentIndex(), 0);
    EXPECT_EQ(page->openDocumentId(), amox);
    EXPECT_TRUE(node(QStringLiteral("抗生素"))->isExpanded());
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("青霉素类抗生素，饭后服用"));
}

TEST_F(NotesPageTest, ASaveThatCannotBeWrittenIsReportedAndKeptUntilItCanBe)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 id = document(cat, QStringLiteral("甲"), QStringLiteral("原文"));
    document(cat, QStringLiteral("乙"));
    open();
    select(QStringLiteral("甲"));
    type(QStringLiteral("要保住的字"));
    databases->userDb.exec(QStringLiteral(
        "CREATE TRIGGER hold BEFORE UPDATE OF Content ON CoDisp BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    // Switching goes on at once; the writer's failure is reported when it happens.
    select(QStringLiteral("乙"));
    EXPECT_FALSE(page->writePendingSaves());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts->messages().isEmpty(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(prompts->messages().size(), 1); // one message for the run of failures
    EXPECT_TRUE(prompts->messages()[0].text.startsWith(QStringLiteral("文档保存失败：数据库操作失败（disk full）")));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Critical);
    // The edit is still the document's content for the user.
    select(QStringLiteral("甲"));
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("原文要保住的字"));
    // Quitting now asks first.
    prompts->answerMessage(MsgButton::No);
    EXPECT_FALSE(page->saveBeforeClosing());
    EXPECT_EQ(prompts->messages().constLast().buttons, MsgButton::Yes | MsgButton::No);

    // Once the database takes writes again, the next save or flush writes it.
    databases->userDb.exec(QStringLiteral("DROP TRIGGER hold"));
    EXPECT_EQ(storedText(id), QStringLiteral("原文要保住的字"));
    EXPECT_TRUE(page->saveBeforeClosing());
}

TEST_F(NotesPageTest, NotesWrittenElsewhereAreShownAndFoundAndUnknownOnesAreLeftAlone)
{
    // Rows as another program leaves them: plain and HTML content, no text rows, no index.
    Database &db = databases->userDb;
    db.exec(QStringLiteral("DROP TRIGGER CoDispText_Delete; DROP TRIGGER CoDispText_Update;"
                           "DROP TABLE CoDispText; DROP INDEX CoDisp_Tree;"
                           "INSERT INTO CoBoards (TypeID, ParentID, Name, Info) VALUES (20, 1, '旧分类', '1');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject, Info, Content) VALUES "
                           "(30, 20, '纯文本', '1', CAST('硝苯地平控释片' AS BLOB)),"
                           "(31, 20, '网页', '2', CAST('<p>地高辛<b>中毒</b>表现</p>' AS BLOB)),"
                           "(32, 20, '未知格式', '3', x'0001020304ff00');"));
    open();
    page->searchPanel->runSearch(SearchField::Content, QStringLiteral("高辛中毒"));
    ASSERT_EQ(page->searchPanel->resultList->count(), 1);
    EXPECT_EQ(page->searchPanel->resultList->item(0)->text(), QStringLiteral("网页"));

    select(QStringLiteral("纯文本"));
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("硝苯地平控释片"));
    select(QStringLiteral("未知格式"));
    EXPECT_TRUE(page->noteEditor->textEdit()->isReadOnly());
    leaveEditor();
    EXPECT_EQ(must(store().readContent(32)), std::optional<QByteArray>(QByteArray("\x00\x01\x02\x03\x04\xff\x00", 7)));
}

TEST_F(NotesPageTest, ThePageCanGoAwayWhileRefreshesAreStillOnTheirWay)
{
    for (int round = 0; round < 20; ++round) {
        auto another = std::make_unique<NotesPage>(*databases);
        another->activate();
        another->requestRefresh();
        if (round % 2)
            QCoreApplication::processEvents();
        another.reset(); // must neither hang nor run a refresh on a page that is gone
    }
    open();
    EXPECT_EQ(page->notesTree->topLevelItemCount(), 1);
}

TEST_F(NotesPageTest, HostileTextsAreStoredAndShownAsTyped)
{
    const QString longName = QString(10000, QChar(u'长')) + QStringLiteral("<b>'%_\"😀</b>");
    const QString sortKey = QStringLiteral("'%_<i>😀");
    open();
    select(QStringLiteral("用药笔记"));
    onNextDialog<NewCategoryDialog>([&](NewCategoryDialog *dialog) {
        dialog->categoryNameEdit->setText(longName);
        dialog->categoryInfoEdit->setText(sortKey);
        dialog->okButton->click();
    });
    page->treeCommands->newCategory();
    NoteTreeItem *category = node(longName);
    ASSERT_NE(category, nullptr);
    const CategoryRow row = must(store().readCategories(1)).constFirst();
    EXPECT_EQ(row.name, longName);
    EXPECT_EQ(row.sortKey, sortKey);
    EXPECT_EQ(category->data.sortKey.text(), QStringLiteral("'%_<i>?")); // the record's GBK copy

    // A document with such a title is found by its title, non-BMP character included.
    const QString title = QStringLiteral("O'Neil \"注意\" 50%_😀 <script>");
    document(category->id(), title, QStringLiteral("正文😀'"));
    page->reloadNode(category);
    ASSERT_NE(node(title), nullptr);
    for (const QString &text : {QStringLiteral("😀 <script"), QStringLiteral("'Neil \""), QStringLiteral("%_😀")}) {
        page->searchPanel->runSearch(SearchField::Subject, text);
        ASSERT_EQ(page->searchPanel->resultList->count(), 1) << text.toStdString();
        EXPECT_EQ(page->searchPanel->resultList->item(0)->text(), title);
    }
    page->searchPanel->runSearch(SearchField::Content, QStringLiteral("文😀'"));
    EXPECT_EQ(page->searchPanel->resultList->count(), 1);
    // A search text beyond what a LIKE pattern may hold is refused with a message of ours.
    page->searchPanel->runSearch(SearchField::Subject, QString(20000, QChar(u'长')));
    EXPECT_EQ(page->statusText(), QStringLiteral("搜索没有完成：搜索内容太长，请缩短后再搜索"));
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(NotesPageTest, UpdatesThatReallyFailKeepTheirRefusalMessages)
{
    const qint32 cat = category(1, QStringLiteral("分类"), QStringLiteral("1"));
    document(cat, QStringLiteral("文档"), {}, QStringLiteral("001"));
    document(cat, QStringLiteral("文档2"), {}, QStringLiteral("002"));
    open();
    databases->userDb.exec(QStringLiteral(
        "CREATE TRIGGER refuse_cat BEFORE UPDATE OF Info ON CoBoards BEGIN SELECT RAISE(ABORT, 'locked'); END;"
        "CREATE TRIGGER refuse_doc BEFORE UPDATE OF Info ON CoDisp BEGIN SELECT RAISE(ABORT, 'locked'); END;"));

    select(QStringLiteral("分类"));
    onNextDialog<PropertyDialog>([](PropertyDialog *dialog) {
        dialog->sortKeyEdit->setText(QStringLiteral("9"));
        dialog->okButton->click();
    });
    page->treeCommands->editProperties();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("输入的内容中包含非法字符，本次更改可能无效！"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(must(store().readCategories(1)).constFirst().sortKey, QStringLiteral("1"));
    QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
    ASSERT_TRUE(finished.wait(10000));

    prompts->clear();
    select(QStringLiteral("文档"));
    page->treeCommands->moveDown();
    ASSERT_EQ(prompts->messages().size(), 2); // one for each of the two keys
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("输入的内容中包含非法字符，本次更改无效！"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Question);
}

TEST_F(NotesPageTest, ClickingAnotherDocumentAfterNamingANewOneOpensIt)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 first = document(cat, QStringLiteral("第一篇"), QStringLiteral("一"));
    open();
    select(QStringLiteral("分类"));
    page->treeCommands->newDocument();
    QLineEdit *editor = labelEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("第二篇"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    type(QStringLiteral("二"));

    const QPoint at = page->notesTree->visualItemRect(node(QStringLiteral("第一篇"))).center();
    QTest::mouseClick(page->notesTree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected()->text(0), QStringLiteral("第一篇"));
    EXPECT_TRUE(node(QStringLiteral("第一篇"))->isSelected());
    EXPECT_EQ(page->openDocumentId(), first);
    EXPECT_EQ(page->noteEditor->textEdit()->toPlainText(), QStringLiteral("一"));
    EXPECT_EQ(storedText(node(QStringLiteral("第二篇"))->id()), QStringLiteral("二"));
}

TEST_F(NotesPageTest, AnEditStillInTheEditorIsWrittenWhenThePageGoes)
{
    const qint32 id = document(category(1, QStringLiteral("分类")), QStringLiteral("文档"), QStringLiteral("开头"));
    open();
    select(QStringLiteral("文档"));
    type(QStringLiteral("，结尾"));
    page.reset();
    EXPECT_EQ(documentText(must(store().readContent(id)).value_or(QByteArray())), QStringLiteral("开头，结尾"));
}

TEST_F(NotesPageTest, RefreshesRequestedTogetherEachRunWhole)
{
    document(category(1, QStringLiteral("分类")), QStringLiteral("文档"));
    QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
    QSignalSpy close(page.get(), &NotesPage::closeCommandEnabledChanged);
    page->activate();
    page->requestRefresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 10000));
    EXPECT_FALSE(page->isRefreshing());
    ASSERT_EQ(close.size(), 4);
    EXPECT_TRUE(close.last()[0].toBool());
    EXPECT_EQ(childLabels(QStringLiteral("分类")), QStringList{QStringLiteral("文档")});
    EXPECT_EQ(page->statusText(), QStringLiteral("就绪"));
}

TEST_F(NotesPageTest, TheTreesModelStaysConsistentThroughBuildsRefreshesAndCommands)
{
    // The model the view draws must hear of every change in order: a rebuild, a reload,
    // a move, an insert and a delete each check it.
    static int modelFaults = 0;
    modelFaults = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
            if (QByteArray(context.category) == "qt.modeltest" || message.contains(QStringLiteral("FAIL!")))
                ++modelFaults;
        });
    const QAbstractItemModelTester tester(page->notesTree->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    const qint32 cat = category(1, QStringLiteral("分类"));
    category(cat, QStringLiteral("子类"));
    document(cat, QStringLiteral("甲"), {}, QStringLiteral("1"));
    document(cat, QStringLiteral("乙"), {}, QStringLiteral("2"));
    open();
    select(QStringLiteral("甲"));
    page->treeCommands->moveDown();
    page->reloadNode(node(QStringLiteral("分类")));
    select(QStringLiteral("分类"));
    page->treeCommands->newDocument();
    QTest::keyClick(labelEditor(), Qt::Key_Escape);
    prompts->answerMessage(MsgButton::Yes);
    select(QStringLiteral("新建内容"));
    page->treeCommands->deleteSelected();
    waitForRefresh([&] { page->requestRefresh(); });
    select(QStringLiteral("用药笔记"));
    open();
    qInstallMessageHandler(previous);
    EXPECT_EQ(modelFaults, 0);
    EXPECT_EQ(childLabels(QStringLiteral("分类")),
              (QStringList{QStringLiteral("乙"), QStringLiteral("甲"), QStringLiteral("子类")}));
}

TEST_F(NotesPageTest, ARefreshWaitsUntilTheHandlerWhoseDialogIsOpenHasReturned)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    document(cat, QStringLiteral("文档"));
    open();
    select(QStringLiteral("分类"));
    QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
    bool refreshedUnderTheDialog = true;
    onNextDialog<NewCategoryDialog>([&](NewCategoryDialog *dialog) {
        // The dialog's event loop runs; the refresh's rows arrive, but the tree (whose
        // selected item the handler holds) is not rebuilt under it.
        page->requestRefresh();
        QTest::qWait(300);
        refreshedUnderTheDialog = !finished.isEmpty();
        dialog->categoryNameEdit->setText(QStringLiteral("新类"));
        dialog->okButton->click();
    });
    page->treeCommands->newCategory();
    EXPECT_FALSE(refreshedUnderTheDialog);
    EXPECT_TRUE(page->isRefreshing());
    ASSERT_TRUE(finished.wait(10000)) << "the refresh did not run after the handler";
    EXPECT_FALSE(page->isRefreshing());
    EXPECT_TRUE(childLabels(QStringLiteral("分类")).contains(QStringLiteral("新类")));
    EXPECT_EQ(selected()->text(0), QStringLiteral("分类"));
}

TEST_F(NotesPageTest, WritesOfTheTreeCommandsThatFailAreToldAndTheTreeKeepsWhatIsStored)
{
    const qint32 cat = category(1, QStringLiteral("分类"));
    const qint32 emptyCategory = category(1, QStringLiteral("空类"));
    const qint32 id = document(cat, QStringLiteral("文档"));
    open();
    databases->userDb.exec(QStringLiteral(
        "CREATE TRIGGER no_new_doc BEFORE INSERT ON CoDisp BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
        "CREATE TRIGGER no_new_cat BEFORE INSERT ON CoBoards BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
        "CREATE TRIGGER no_rename BEFORE UPDATE OF Subject ON CoDisp BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
        "CREATE TRIGGER no_doc_delete BEFORE DELETE ON CoDisp BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
        "CREATE TRIGGER no_cat_delete BEFORE DELETE ON CoBoards BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
    const auto toldOnce = [&](const QString &what) {
        ASSERT_EQ(prompts->messages().size(), 1) << what.toStdString();
        EXPECT_TRUE(prompts->messages()[0].text.startsWith(what)) << prompts->messages()[0].text.toStdString();
        EXPECT_TRUE(prompts->messages()[0].text.contains(QStringLiteral("disk full")));
        EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Warning);
        prompts->clear();
    };

    // A new category: told, and the dialog comes back with what was typed.
    select(QStringLiteral("分类"));
    QString typedAgain;
    // The first opening is filled in and confirmed; once the failure has been told, the
    // dialog opens again, and what it shows is kept before it is cancelled.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<NewCategoryDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (prompts->messages().isEmpty()) {
            dialog->categoryNameEdit->setText(QStringLiteral("新类"));
            dialog->okButton->click();
        } else {
            typedAgain = dialog->categoryNameEdit->text();
            answer.stop();
            dialog->cancelButton->click();
        }
    });
    answer.start();
    page->treeCommands->newCategory();
    toldOnce(QStringLiteral("分类没有添加。"));
    EXPECT_EQ(typedAgain, QStringLiteral("新类"));
    EXPECT_FALSE(childLabels(QStringLiteral("分类")).contains(QStringLiteral("新类")));

    // A new document.
    page->treeCommands->newDocument();
    toldOnce(QStringLiteral("新文档没有建立。"));
    EXPECT_EQ(childLabels(QStringLiteral("分类")), QStringList{QStringLiteral("文档")});

    // A rename in place: the label keeps the stored name.
    select(QStringLiteral("文档"));
    page->treeCommands->renameSelected();
    ASSERT_NE(labelEditor(), nullptr);
    labelEditor()->setText(QStringLiteral("新名字"));
    QTest::keyClick(labelEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    toldOnce(QStringLiteral("名称没有保存。"));
    EXPECT_NE(node(QStringLiteral("文档")), nullptr);
    EXPECT_EQ(must(store().readDocuments(cat)).constFirst().subject, QStringLiteral("文档"));

    // Deleting a document and a category: both stay, in the store and in the tree.
    prompts->answerMessage(MsgButton::Yes);
    select(QStringLiteral("文档"));
    page->treeCommands->deleteSelected();
    ASSERT_EQ(prompts->messages().size(), 2);
    EXPECT_TRUE(prompts->messages()[1].text.startsWith(QStringLiteral("文档没有删除。")));
    EXPECT_NE(node(QStringLiteral("文档")), nullptr);
    EXPECT_NE(must(store().readContent(id)), std::nullopt);
    EXPECT_EQ(page->openDocumentId(), id);
    prompts->clear();
    prompts->answerMessage(MsgButton::Yes);
    select(QStringLiteral("空类"));
    page->treeCommands->deleteSelected();
    ASSERT_EQ(prompts->messages().size(), 2);
    EXPECT_TRUE(prompts->messages()[1].text.startsWith(QStringLiteral("分类没有删除。")));
    EXPECT_NE(node(QStringLiteral("空类")), nullptr);
    EXPECT_EQ(must(store().readCategories(1)).size(), 2);
    Q_UNUSED(emptyCategory);
}
