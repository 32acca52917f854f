#include "Must.h"
#include "app/MainWindow.h"
#include "data/AppDatabases.h"
#include "editor/ui/NoteEditor.h"
#include "imagetool/ui/ImageToolWindow.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NotesStore.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesPage.h"
#include "notes/ui/NotesTreeWidget.h"
#include "support/Keyboard.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using qm::test::must;
using qm::test::typeInto;

namespace {

struct App {
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    std::unique_ptr<qm::AppDatabases> databases;
    std::unique_ptr<qm::MainWindow> window;

    explicit App(const QStringList &settings = {})
    {
        dir.writeConfig(settings);
        dir.createDictionary();
        dir.createUserDatabase();
        databases = std::make_unique<qm::AppDatabases>();
        databases->open();
    }
    void create()
    {
        window = std::make_unique<qm::MainWindow>(*databases);
        window->prepare();
    }
    qm::NotesPage *page() const { return window->notesPage(); }
};

QString stored(qm::NotesStore store, qint32 id)
{
    QTextDocument document;
    qm::NoteDocumentFormat::read(must(store.readContent(id)).value_or(QByteArray()), &document);
    return document.toPlainText();
}

} // namespace

TEST(NotesInMainWindow, TheStartPageOpensTheNotesAndQuittingKeepsAnUnsavedEdit)
{
    App app({QStringLiteral("startui=用药笔记")});
    qm::NotesStore store(app.databases->userDb);
    const qint32 category = must(store.insertCategory(1, QStringLiteral("分类"), {}, 0));
    const qint32 id = must(store.insertDocument(category, QStringLiteral("笔记"), {}, {}));
    app.create();
    ASSERT_NE(app.page(), nullptr);
    QSignalSpy refreshed(app.page(), &qm::NotesPage::refreshFinished);
    app.window->show();
    ASSERT_TRUE(refreshed.wait(10000));
    EXPECT_EQ(app.window->pages->currentIndex(), qm::MainWindow::NotesPageIndex);
    EXPECT_TRUE(app.window->notesButton->isChecked());

    qm::NotesTreeWidget *tree = app.page()->notesTree;
    tree->setCurrentItem(tree->rootNode()->child(0)->child(0));
    ASSERT_EQ(app.page()->openDocumentId(), id);
    app.page()->noteEditor->textEdit()->moveCursor(QTextCursor::End);
    typeInto(app.page()->noteEditor->textEdit(), QStringLiteral("退出前写的字"));

    // While a refresh runs the window cannot be closed.
    emit app.page()->closeCommandEnabledChanged(false);
    EXPECT_FALSE(app.window->close());
    EXPECT_TRUE(app.window->isVisible());
    emit app.page()->closeCommandEnabledChanged(true);

    EXPECT_TRUE(app.window->close());
    EXPECT_EQ(stored(store, id), QStringLiteral("退出前写的字"));
    EXPECT_TRUE(app.prompts->records().isEmpty());
}

TEST(NotesInMainWindow, TheHeaderButtonBuildsTheTreeOnceAndKeepsAnOpenDocument)
{
    App app;
    qm::NotesStore store(app.databases->userDb);
    must(store.insertDocument(must(store.insertCategory(1, QStringLiteral("分类"), {}, 0)), QStringLiteral("笔记"), {},
                              {}));
    app.create();
    app.window->show();
    EXPECT_EQ(app.window->pages->currentIndex(), qm::MainWindow::CataloguePageIndex);
    QSignalSpy refreshed(app.page(), &qm::NotesPage::refreshFinished);
    app.window->notesButton->click();
    ASSERT_TRUE(refreshed.wait(10000));
    EXPECT_EQ(app.window->pages->currentIndex(), qm::MainWindow::NotesPageIndex);
    qm::NotesTreeWidget *tree = app.page()->notesTree;
    tree->setCurrentItem(tree->rootNode()->child(0)->child(0));
    QTreeWidgetItem *before = tree->currentItem();

    app.window->catalogueButton->click();
    app.window->notesButton->click();
    QTest::qWait(50);
    EXPECT_EQ(refreshed.size(), 1);
    EXPECT_EQ(tree->currentItem(), before);
    EXPECT_EQ(app.window->pages->currentIndex(), qm::MainWindow::NotesPageIndex);
}

// The editor's "图片压缩" opens the picture compression tool beside the main window.
TEST(NotesInMainWindow, TheEditorsPictureButtonOpensTheImageTool)
{
    App app;
    app.create();
    app.window->show();
    EXPECT_EQ(app.window->imageToolWindow(), nullptr);
    QTest::mouseClick(app.page()->noteEditor->imageToolButton, Qt::LeftButton);
    ASSERT_NE(app.window->imageToolWindow(), nullptr);
    EXPECT_TRUE(app.window->imageToolWindow()->isVisible());
    EXPECT_EQ(app.window->imageToolWindow()->windowTitle(), QStringLiteral("图片压缩工具"));
}
