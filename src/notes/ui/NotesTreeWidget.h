#pragma once

#include <QList>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace qm {

class NoteTreeItem;
struct NoteTreeNode;

// The notes tree: a tree widget that shows the nodes the logic builds (NoteTreeBuilder),
// tells the page when the user selects a node, and hands in-place label edits to the
// page (which stores the new name before the label takes it) instead of writing them
// straight into the item.
//
// Changes the page makes itself happen in a quiet scope, in which no selection is
// reported. A handler that keeps items in hand while it may open a dialog holds the tree
// (hold()): whatever would rebuild the tree waits until released is emitted.
class NotesTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit NotesTreeWidget(QWidget *parent = nullptr);

    NoteTreeItem *node(const QModelIndex &index) const;
    NoteTreeItem *currentNode() const;
    NoteTreeItem *rootNode() const;
    NoteTreeItem *findDocument(qint32 id) const;
    NoteTreeItem *findCategory(qint32 id) const;

    // Shows a whole tree in place of what was there.
    void showTree(const NoteTreeNode &root);
    // Puts a node's children in place of its old ones (whose items are deleted) and
    // expands it.
    void replaceChildren(NoteTreeItem *node, const QList<NoteTreeNode> &children);
    // Starts editing the item's label in place.
    void editLabel(NoteTreeItem *item);

    // Makes the node current and selected, reporting it as chosen even when it already
    // was current (so its steps run again).
    void selectNode(NoteTreeItem *node);
    // Leaves nothing current and nothing highlighted.
    void clearNodeSelection();

    // While one lives, changes of the current item are not reported.
    class QuietScope {
    public:
        explicit QuietScope(NotesTreeWidget &tree) : m_tree(tree), m_old(tree.m_quiet) { m_tree.m_quiet = true; }
        ~QuietScope() { m_tree.m_quiet = m_old; }
        QuietScope(const QuietScope &) = delete;
        QuietScope &operator=(const QuietScope &) = delete;

    private:
        NotesTreeWidget &m_tree;
        bool m_old;
    };
    QuietScope quiet() { return QuietScope(*this); }
    bool isQuiet() const { return m_quiet; }

    // While one lives, a handler keeps items of the tree in hand.
    class Hold {
    public:
        explicit Hold(NotesTreeWidget &tree) : m_tree(tree) { ++m_tree.m_holds; }
        ~Hold()
        {
            if (--m_tree.m_holds == 0)
                emit m_tree.released();
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        NotesTreeWidget &m_tree;
    };
    Hold hold() { return Hold(*this); }
    bool isHeld() const { return m_holds > 0; }

signals:
    // The user (or selectNode) chose a node; not emitted in a quiet scope.
    void nodeChosen(qm::NoteTreeItem *node);
    // The user confirmed an in-place edit (Enter or leaving the edit box) with this text.
    void labelEdited(qm::NoteTreeItem *item, const QString &text);
    // The last hold ended.
    void released();

private:
    bool m_quiet = false;
    int m_holds = 0;
};

// Hands a confirmed label edit to the tree's labelEdited signal.
class NoteLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NoteLabelDelegate(NotesTreeWidget *tree);
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    NotesTreeWidget *m_tree;
};

} // namespace qm
