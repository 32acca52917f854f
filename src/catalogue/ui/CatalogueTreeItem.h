#pragma once

#include "catalogue/CatalogueNodeData.h"

#include <QTreeWidgetItem>

namespace qm {

// A node of the catalogue tree: its text, its record and its image. The image is the
// row's Folder when the tree is loaded, 1 for a directory and 0 for a drug made while
// the program runs; everywhere in the catalogue a node is a drug when its image is 0.
class CatalogueTreeItem : public QTreeWidgetItem {
public:
    static constexpr int itemType = QTreeWidgetItem::UserType + 1;

    CatalogueTreeItem(CatalogueRecord record, int image, const QString &text);

    qint64 id() const { return record->id; }
    bool isDrug() const { return image == 0; }
    CatalogueTreeItem *parentNode() const { return static_cast<CatalogueTreeItem *>(parent()); }
    // True when node is this item or lies anywhere below it.
    bool contains(const QTreeWidgetItem *node) const;

    // Shows a directory's open or closed folder.
    void updateIcon();

    CatalogueRecord record;
    int image;
};

} // namespace qm
