#pragma once

#include "catalogue/CatalogueNodeData.h"
#include "catalogue/CatalogueStore.h"

#include <QList>
#include <QString>

#include <vector>

namespace qm {

// The catalogue as it is loaded: nodes with their records, each level in display order,
// and the bookmarks in load order. Widgets are built from it in one pass.
struct CatalogueTree {
    struct Node {
        CatalogueRecord record;
        int folder = 0;            // the row's Folder: 0 drug, anything else a directory
        QString text;              // what the tree shows: the record's name
        std::vector<int> children; // positions in nodes
    };
    std::vector<Node> nodes;
    std::vector<int> roots;     // the top level
    std::vector<int> bookmarks; // bookmarked rows in load order: depth first, each node before its children

    // Every node in tree order (depth first, each level in its current order).
    std::vector<int> treeOrder() const;
};

// Builds the tree from the rows of PData in database order, as loading one level after
// another would: the top level is the rows with PID 0, each node's children are the rows
// whose PID is its ID, depth first. Rows that do not lead back to the top level are left
// out. Nothing is sorted yet.
CatalogueTree buildCatalogueTree(const QList<CatalogueRow> &rows);

// Orders the siblings of every level: directories before drugs, then the names by the
// Chinese collation, ignoring case; equal names keep their load order.
void sortCatalogueTree(CatalogueTree &tree);

// Reads PData and returns the sorted tree.
CatalogueTree loadCatalogueTree(CatalogueStore &store);

} // namespace qm
