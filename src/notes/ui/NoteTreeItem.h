#pragma once

#include "notes/NoteNodeData.h"
#include "notes/NotePicture.h"

#include <QTreeWidgetItem>

namespace qm {

struct NoteTreeNode;

// A node of the notes tree: the root, a category or a document, with its record and the
// two pictures it is drawn with (normally and while selected; NoPicture is none).
class NoteTreeItem : public QTreeWidgetItem {
public:
    NoteTreeItem(const QString &label, const NoteNodeData &data, int picture, int selectedPicture);
    // The item of a node the logic built, with the items of its children, drawn with
    // the pictures of its kind and lock.
    static NoteTreeItem *fromNode(const NoteTreeNode &node);

    NoteNodeData data;

    void setPictures(int picture, int selectedPicture);
    int picture() const { return m_picture; }
    int selectedPicture() const { return m_selectedPicture; }
    // The pictures of a record as the tree shows it: a protected node that is still locked
    // has none; a category a folder, closed and open; a document lines, and a pencil while
    // selected.
    static std::pair<int, int> picturesOf(const NoteNodeData &data);

    bool isCategory() const { return data.isCategory; }
    bool isDocument() const { return !data.isCategory; }
    NodeKind kind() const { return data.kind(); }
    qint32 id() const { return data.id; }
    QString label() const { return text(0); }
    NoteTreeItem *parentNode() const { return static_cast<NoteTreeItem *>(parent()); }
    NoteTreeItem *childNode(int index) const { return static_cast<NoteTreeItem *>(child(index)); }

private:
    int m_picture = ClosedFolderPicture;
    int m_selectedPicture = ClosedFolderPicture;
};

} // namespace qm
