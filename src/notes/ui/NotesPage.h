#pragma once

#include "core/Result.h"
#include "notes/NoteTree.h"
#include "notes/NotesStore.h"

#include <QThreadPool>
#include <QWidget>

class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;

namespace qm {
class AppDatabases;

class NoteEditor;
class NoteTreeCommands;
class NoteTreeItem;
class NotesSearchPanel;
class NotesTreeWidget;
class OpenNoteSession;

// The medication notes page ("用药笔记"): on the left the tree of categories and documents
// (or, on the second tab, the search panel), on the right the editor of the selected
// document, below both the status bar.
//
// The page lays its parts out and wires them: the tree (NotesTreeWidget, showing what
// NoteTreeBuilder builds), its commands (NoteTreeCommands), the search panel
// (NotesSearchPanel) and the open document (OpenNoteSession). What it does itself is
// the way from a selected node to the editor (through a protected node's password) and
// the refresh of the tree, whose rows are read in the background and shown once no
// handler holds the tree.
//
// A document's content is read from the database when it is selected and written when it
// is saved (the editor loses the focus, another node is selected, the program ends); the
// page never holds more than the open document.
class NotesPage : public QWidget {
    Q_OBJECT
public:
    explicit NotesPage(AppDatabases &databases, QWidget *parent = nullptr);
    ~NotesPage() override;

    // The header button "用药笔记" (and the start page): with no document open, opens the
    // store again and requests a background refresh, which rebuilds the tree.
    void activate();
    // Requests a refresh: the rows are read in the background; the tree is rebuilt after
    // this returns, never while a handler holds the tree (it waits for the handler's end).
    void requestRefresh();

    // The open document (OpenNoteSession does the work).
    void saveIfModified();
    bool writePendingSaves();
    bool saveBeforeClosing();
    qint32 openDocumentId() const;
    bool isDocumentOpen() const;

    bool isRefreshing() const { return m_refreshesRunning > 0; }
    QString statusText() const;
    // Shows a text on the page's status bar.
    void showStatus(const QString &text);

    // Tree building: the whole tree, or the part below a node (its category's rows read
    // again; the selected node, when it was below, gives way to the node).
    void openNotesStore();
    void loadTree();
    void reloadNode(NoteTreeItem *node);

    // The tabs below the left pane.
    void showTreeTab();
    void showSearchTab();
    // Shows a document found by a search in the tree and opens it, unless it lies in a
    // protected category.
    void locateDocument(qint32 id);
    // Locates a document (a result of the search over everything) and, once it is open,
    // selects the first place its text holds match (folded as searches fold) and scrolls
    // it into view.
    void openDocumentAt(qint32 id, const QString &match);

    // The notes in the user database.
    NotesStore store();
    // The password of a protected node as the table holds it.
    QString storedPasswordOf(NoteTreeItem *node);
    // Whether export and import of the open document have a receiver.
    bool isSaveAsConnected() const;
    bool isImportConnected() const;

    // Left pane.
    QWidget *leftPanel;
    QStackedWidget *leftStack;
    NotesTreeWidget *notesTree;
    NotesSearchPanel *searchPanel;
    QTabBar *treeSearchTabs;
    QSplitter *splitter;
    // Right pane: the editor's place (a toolbar goes above the editor).
    QWidget *editorPanel;
    NoteEditor *noteEditor = nullptr;
    QStatusBar *statusBar;

    // The parts the page wires.
    NoteTreeCommands *treeCommands = nullptr;
    OpenNoteSession *session = nullptr;

signals:
    // The Close command of the main window is to be disabled during a refresh.
    void closeCommandEnabledChanged(bool enabled);
    // A background refresh has ended (its end handler has run).
    void refreshFinished();
    // "另存为" and "导入文档": export and import of the open document belong to the editor's
    // toolbar; the menu items are enabled once something is connected here.
    void saveAsRequested();
    void importRequested();
    // The editor refused a picture that is too large, or its "图片压缩" was pressed.
    void imageToolRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftPane();
    void buildEditorPane();
    Result<QList<FoundDocument>> search(SearchField field, const QString &text);

    // Selection and expansion.
    void nodeChosen(NoteTreeItem *current);
    void runSelectionSteps(NoteTreeItem *node);
    bool passProtectionGate(NoteTreeItem *node);
    void nodeExpanded(NoteTreeItem *node);
    void showPointerStatus(const QPoint &position);

    // Refresh.
    void startRefreshRead();
    void refreshRowsRead(int generation, Result<NoteTreeRows> rows);
    void treeReleased();
    void runRefresh(Result<NoteTreeRows> rows);
    void endRefresh();
    void databaseClosing();

    AppDatabases &m_databases;
    int m_refreshesRunning = 0;
    // Refreshes whose rows arrived while a handler held the tree; read again at its end.
    int m_refreshesWaiting = 0;
    // Counts the user database's replacements: rows read before one are read again.
    int m_storeGeneration = 0;
    // One thread: the reads of refreshes end in the order they were requested.
    QThreadPool m_refreshPool;
};

} // namespace qm
