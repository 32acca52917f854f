#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace qm {

class NoteTreeItem;
class NotesPage;

// The commands of the notes tree, as its context menu and its shortcuts run them: new
// category, new document, rename, move up and down, delete, cancel the password and the
// properties (with a new password). Each works on the node selected in the page's tree,
// checks its own preconditions, writes through the store and tells the user when a
// write fails; the tree then shows what is stored.
class NoteTreeCommands : public QObject {
    Q_OBJECT
public:
    explicit NoteTreeCommands(NotesPage &page);

    void newCategory();
    void newDocument();
    // Starts editing the selected node's label in place; rename() stores what was typed.
    void renameSelected();
    void rename(NoteTreeItem *node, const QString &text);
    void moveUp();
    void moveDown();
    void deleteSelected();
    void cancelPassword();
    void editProperties();

    // Decides which items of the tree's menu are shown; false when the menu must not open
    // (no node is selected).
    bool prepareTreeMenu();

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

private:
    void buildTreeMenu();
    bool moveDocument(bool up);

    NotesPage &m_page;
};

} // namespace qm
