#include "notes/ui/NotesTreeWidget.h"

#include "notes/ui/NoteTreeItem.h"

#include <QLineEdit>

namespace qm {

NotesTreeWidget::NotesTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setItemDelegate(new NoteLabelDelegate(this));
}

NoteTreeItem *NotesTreeWidget::node(const QModelIndex &index) const
{
    return static_cast<NoteTreeItem *>(itemFromIndex(index));
}

NoteTreeItem *NotesTreeWidget::currentNode() const
{
    return static_cast<NoteTreeItem *>(currentItem());
}

NoteTreeItem *NotesTreeWidget::rootNode() const
{
    return static_cast<NoteTreeItem *>(topLevelItem(0));
}

void NotesTreeWidget::editLabel(NoteTreeItem *item)
{
    if (!item)
        return;
    scrollToItem(item);
    editItem(item, 0);
}

NoteLabelDelegate::NoteLabelDelegate(NotesTreeWidget *tree) : QStyledItemDelegate(tree), m_tree(tree)
{
}

void NoteLabelDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    NoteTreeItem *item = m_tree->node(index);
    if (line && item)
        emit m_tree->labelEdited(item, line->text());
}

} // namespace qm
