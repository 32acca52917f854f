#include "notes/ui/NoteTreeItem.h"

#include "notes/ui/NoteIcons.h"

namespace qm {

NoteTreeItem::NoteTreeItem(const QString &label, const NoteNodeData &nodeData, int picture, int selectedPicture)
    : QTreeWidgetItem(QStringList{label}), data(nodeData)
{
    setFlags(flags() | Qt::ItemIsEditable);
    setPictures(picture, selectedPicture);
}

void NoteTreeItem::setPictures(int picture, int selectedPicture)
{
    m_picture = picture;
    m_selectedPicture = selectedPicture;
    setIcon(0, NoteIcons::nodeIcon(picture, selectedPicture));
}

} // namespace qm
