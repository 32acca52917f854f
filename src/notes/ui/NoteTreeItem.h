#pragma once

#include "notes/NoteNodeData.h"

#include <QTreeWidgetItem>

namespace qm {

// A node of the notes tree: the root, a category or a document, with its record and the
// two pictures it is drawn with (normally and while selected; NoteIcons::none is none).
class NoteTreeItem : public QTreeWidgetItem {
public:
    NoteTreeItem(const QString &label, const NoteNodeData &data, int picture, int selectedPicture);

    NoteNodeData data;

    void setPictures(int picture, int selectedPicture);
    int picture() const { return m_picture; }
    int selectedPicture() const { return m_selectedPicture; }

    bool isCategory() const { return data.isCategory; }
    bool isDocument() const { return !data.isCategory; }
    qint32 id() const { return data.id; }
    QString label() const { return text(0); }
    NoteTreeItem *parentNode() const { return static_cast<NoteTreeItem *>(parent()); }
    NoteTreeItem *childNode(int index) const { return static_cast<NoteTreeItem *>(child(index)); }

private:
    int m_picture = 0;
    int m_selectedPicture = 0;
};

} // namespace qm
