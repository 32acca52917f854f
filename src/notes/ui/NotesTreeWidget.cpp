#include "notes/ui/NotesTreeWidget.h"

#include "notes/NoteTree.h"
#include "notes/ui/NoteTreeItem.h"

#include <QLineEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace qm {

NotesTreeWidget::NotesTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setItemDelegate(new NoteLabelDelegate(this));
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (!m_quiet)
            emit nodeChosen(static_cast<NoteTreeItem *>(current));
    });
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

NoteTreeItem *NotesTreeWidget::findDocument(qint32 id) const
{
    if (id == 0)
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<NotesTreeWidget *>(this)); *it; ++it) {
        auto *item = static_cast<NoteTreeItem *>(*it);
        if (item->isDocument() && item->id() == id)
            return item;
    }
    return nullptr;
}

NoteTreeItem *NotesTreeWidget::findCategory(qint32 id) const
{
    for (QTreeWidgetItemIterator it(const_cast<NotesTreeWidget *>(this)); *it; ++it) {
        auto *item = static_cast<NoteTreeItem *>(*it);
        if (item->isCategory() && item->id() == id)
            return item;
    }
    return nullptr;
}

void NotesTreeWidget::showTree(const NoteTreeNode &root)
{
    const QuietScope scope(*this);
    clear();
    addTopLevelItem(NoteTreeItem::fromNode(root));
}

void NotesTreeWidget::replaceChildren(NoteTreeItem *node, const QList<NoteTreeNode> &children)
{
    const QuietScope scope(*this);
    const QList<QTreeWidgetItem *> old = node->takeChildren();
    QList<QTreeWidgetItem *> items;
    items.reserve(children.size());
    for (const NoteTreeNode &child : children)
        items.append(NoteTreeItem::fromNode(child));
    node->addChildren(items);
    qDeleteAll(old);
    node->setExpanded(true);
}

void NotesTreeWidget::editLabel(NoteTreeItem *item)
{
    if (!item)
        return;
    scrollToItem(item);
    editItem(item, 0);
}

void NotesTreeWidget::selectNode(NoteTreeItem *item)
{
    if (!item)
        return;
    if (currentItem() != item) {
        setCurrentItem(item);
        return;
    }
    if (!item->isSelected()) {
        const QuietScope scope(*this);
        item->setSelected(true);
    }
    if (!m_quiet)
        emit nodeChosen(item);
}

void NotesTreeWidget::clearNodeSelection()
{
    {
        const QuietScope scope(*this);
        setCurrentItem(nullptr);
        clearSelection();
    }
    // A refusal during a click happens between the view making the node current and
    // selecting what is under the pointer: clear again once the click is over.
    QTimer::singleShot(0, this, [this] {
        if (currentItem())
            return;
        const QuietScope scope(*this);
        clearSelection();
    });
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
