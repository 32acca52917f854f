#pragma once

#include "notes/NoteDocumentFormat.h"
#include "notes/NotesStore.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace qm {
class AppDatabases;

class Database;
class NoteEditor;
class NoteTextBackfill;
class NoteWriter;
class NoteTreeItem;
class NotesTreeWidget;
class TreeRefreshThread;

// The medication notes page ("用药笔记"): on the left the tree of categories and documents
// (or, on the second tab, the search panel), on the right the editor of the selected
// document, below both the status bar.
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
    // Requests the background refresh; it runs after this returns.
    void requestRefresh();
    // Saves the open document when it has unsaved changes: its content is handed to the
    // writer, which puts it on disk without keeping the editor waiting.
    void saveIfModified();
    // Waits until every saved document is on disk; false when some could not be written
    // (the user has been told; the content is kept and tried again).
    bool writePendingSaves();
    // Before the program ends: saves and writes, and when that fails asks whether to end anyway.
    bool saveBeforeClosing();

    // The editor's binding: the document shown, or 0 when none is (a category or nothing
    // is selected).
    qint32 openDocumentId() const { return m_openDocumentId; }
    bool isDocumentOpen() const { return m_openDocumentId != 0; }
    bool isRefreshing() const { return m_refreshesRunning > 0; }
    QString statusText() const;

    // Tree operations, as the context menu and the shortcuts run them.
    void newCategory();
    void newDocument();
    void renameSelected();
    void moveUp();
    void moveDown();
    void deleteSelected();
    void cancelPassword();
    void editProperties();

    // Tree building.
    void openNotesStore();
    void loadTree();
    void reloadNode(NoteTreeItem *node);

    // Search panel.
    void showTreeTab();
    void showSearchTab();
    void runSearch(SearchField field, const QString &text);
    void runSearchFromBox();
    void locateDocument(qint32 id);
    void locateSelectedResult();
    SearchField searchField() const;

    // Left pane.
    QWidget *leftPanel;
    QStackedWidget *leftStack;
    NotesTreeWidget *notesTree;
    QWidget *searchPanel;
    QToolButton *searchFieldButton;
    QComboBox *searchValueBox;
    QListWidget *resultList;
    QTabBar *treeSearchTabs;
    QSplitter *splitter;
    // Right pane: the editor's place (a toolbar goes above the editor).
    QWidget *editorPanel;
    NoteEditor *noteEditor = nullptr;
    QStatusBar *statusBar;

    // The tree's context menu.
    QMenu *treeMenu;
    QAction *newCategoryAction;
    QAction *newDocumentAction;
    QAction *renameAction;
    QAction *moveUpAction;
    QAction *moveDownAction;
    QAction *deleteAction;
    QAction *saveAsAction;
    QAction *importAction;
    QAction *cancelPasswordAction;
    QAction *propertiesAction;

    // The search field menu.
    QMenu *searchFieldMenu;
    QAction *titleFieldAction;
    QAction *authorFieldAction;
    QAction *contentFieldAction;
    QAction *urlFieldAction;
    QAction *allFieldsAction;

    // The editor seam: everything the page does with the editor goes through these, so a
    // richer editor can take the QTextEdit's place.
    void loadDocumentIntoEditor(QTextDocument *document, bool editable);
    QByteArray takeDocumentFromEditor() const;
    QString searchableTextOfEditor() const;
    bool isEditorModified() const;
    void setEditorModified(bool modified);

    // Shows a text on the page's status bar.
    void showStatus(const QString &text);
    // Decides which items of the tree's menu are shown; false when the menu must not open
    // (no node is selected).
    bool prepareTreeMenu();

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
    Database &database();
    NotesStore store();

    void buildLeftPane();
    void buildSearchPanel();
    void buildEditorPane();
    void buildTreeMenu();

    // Selection and expansion.
    void selectionChanged(NoteTreeItem *current);
    void runSelectionSteps(NoteTreeItem *node);
    bool passProtectionGate(NoteTreeItem *node);
    QString storedPasswordOf(NoteTreeItem *node);
    void selectNode(NoteTreeItem *node);
    void clearSelection();
    void nodeExpanded(NoteTreeItem *node);
    void labelEdited(NoteTreeItem *node, const QString &text);
    void showPointerStatus(const QPoint &position);

    // The open document.
    void openDocument(NoteTreeItem *node);
    void closeDocument();
    void editorLostFocus();
    void reportFailedSave(qint32 id, const QString &reason);

    // Refresh.
    void runRefresh();
    void endRefresh();
    void databaseClosing();

    // Building.
    struct Source;
    void appendCategories(NoteTreeItem *parent, qint32 parentKey, Source &source, int depth);
    void appendDocuments(NoteTreeItem *parent, qint32 parentKey, Source &source);
    NoteTreeItem *findDocument(qint32 id) const;
    NoteTreeItem *findCategory(qint32 id) const;
    void startTextBackfill();
    void waitForTextBackfill();
    bool moveDocument(bool up);

    AppDatabases &m_databases;
    qint32 m_openDocumentId = 0;
    bool m_editorReadOnlyContent = false;
    bool m_changingSelection = false;
    bool m_failedSaveReported = false;
    int m_refreshesRunning = 0;
    QList<QPointer<TreeRefreshThread>> m_refreshThreads;
    std::unique_ptr<NoteTextBackfill> m_backfill;
    std::unique_ptr<NoteWriter> m_writer;
};

} // namespace qm
