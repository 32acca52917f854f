#include "notes/ui/NoteTreeItem.h"

#include "notes/NoteTree.h"
#include "notes/ui/NoteIcons.h"

namespace qm {

NoteTreeItem::NoteTreeItem(const QString &label, const NoteNodeData &nodeData, int picture, int selectedPicture)
    : QTreeWidgetItem(QStringList{label}), data(nodeData)
{
    setFlags(flags() | Qt::ItemIsEditable);
    setPictures(picture, selectedPicture);
}

std::pair<int, int> NoteTreeItem::picturesOf(const NoteNodeData &data)
{
    if (data.id == rootId && data.isCategory)
        return {ClosedFolderPicture, ClosedFolderPicture};
    if (data.hasPassword() && !data.unlocked)
        return {NoPicture, NoPicture};
    if (data.isCategory)
        return {ClosedFolderPicture, OpenFolderPicture};
    return {DocumentWithLinesPicture, DocumentWithPencilPicture};
}

NoteTreeItem *NoteTreeItem::fromNode(const NoteTreeNode &node)
{
    const auto [picture, selectedPicture] = picturesOf(node.data);
    auto *item = new NoteTreeItem(node.label, node.data, picture, selectedPicture);
    QList<QTreeWidgetItem *> children;
    children.reserve(node.children.size());
    for (const NoteTreeNode &child : node.children)
        children.append(fromNode(child));
    item->addChildren(children);
    return item;
}

void NoteTreeItem::setPictures(int picture, int selectedPicture)
{
    m_picture = picture;
    m_selectedPicture = selectedPicture;
    setIcon(0, NoteIcons::nodeIcon(picture, selectedPicture));
}

} // namespace qm
