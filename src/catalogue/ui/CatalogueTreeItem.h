#pragma once

#include "catalogue/CatalogueFolder.h"
#include "catalogue/CatalogueNodeData.h"

#include <QTreeWidgetItem>

namespace qm {

// A node of the catalogue tree: its text, its record, its kind and where it stands in the
// page's CatalogueTree. The kind is the row's Folder when the tree is loaded, and
// CatalogueFolder::directory or ::drug for a node made while the program runs; everywhere
// in the catalogue a node is a drug when its Folder is CatalogueFolder::drug.
class CatalogueTreeItem : public QTreeWidgetItem {
public:
    static constexpr int itemType = QTreeWidgetItem::UserType + 1;

    CatalogueTreeItem(CatalogueRecord record, int folder, const QString &text, int node);

    qint64 id() const { return record->id; }
    bool isDrug() const { return !CatalogueFolder::isDirectory(folder); }
    CatalogueTreeItem *parentNode() const { return static_cast<CatalogueTreeItem *>(parent()); }
    // True when node is this item or lies anywhere below it.
    bool contains(const QTreeWidgetItem *node) const;

    // Shows a directory's open or closed folder.
    void updateIcon();

    CatalogueRecord record;
    int folder;
    int catalogueNode; // position in the page's CatalogueTree
};

} // namespace qm
