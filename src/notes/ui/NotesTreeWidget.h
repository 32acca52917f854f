#pragma once

#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace qm {

class NoteTreeItem;

// The notes tree: a tree widget whose in-place label edits are handed to the page (which
// stores the new name before the label takes it) instead of being written straight into
// the item.
class NotesTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit NotesTreeWidget(QWidget *parent = nullptr);

    NoteTreeItem *node(const QModelIndex &index) const;
    NoteTreeItem *currentNode() const;
    NoteTreeItem *rootNode() const;
    // Starts editing the item's label in place.
    void editLabel(NoteTreeItem *item);

signals:
    // The user confirmed an in-place edit (Enter or leaving the edit box) with this text.
    void labelEdited(qm::NoteTreeItem *item, const QString &text);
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
