#pragma once

#include "catalogue/CatalogueFolder.h"
#include "catalogue/CatalogueNodeData.h"
#include "catalogue/CatalogueStore.h"

#include <QList>
#include <QString>

#include <vector>

namespace qm {

// The catalogue as the page shows it: nodes with their records, each level in display
// order, and the bookmarks in load order. Loaded once and sorted; afterwards the page
// changes it as it changes the tables (new nodes at the end of their level, new names and
// moves without sorting again), so it always holds what the tree shows. The widgets are
// built from it, and the keyword search runs over it.
struct CatalogueTree {
    struct Node {
        CatalogueRecord record;
        int folder = CatalogueFolder::drug; // the row's Folder
        QString text;                       // what the tree shows: the record's name when loaded
        int parent = -1;                    // position in nodes; -1 at the top level
        std::vector<int> children;          // positions in nodes
        bool isDrug() const { return !CatalogueFolder::isDirectory(folder); }
    };
    std::vector<Node> nodes;    // a removed node keeps its place here, linked to nothing
    std::vector<int> roots;     // the top level
    std::vector<int> bookmarks; // bookmarked rows in load order: depth first, each node before its children

    // Every node in tree order (depth first, each level in its current order).
    std::vector<int> treeOrder() const;

    // A new node at the end of parent's children (-1: the top level); its position.
    int add(int parent, CatalogueRecord record, int folder, const QString &text);
    // The node goes to the end of parent's children (-1: the top level).
    void move(int node, int parent);
    // The node and everything below it leave the tree.
    void remove(int node);

    // The drugs whose text matches the keyword (KeywordMatcher), in tree order.
    std::vector<int> findDrugs(const QString &keyword) const;

private:
    std::vector<int> &siblingsOf(int parent);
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
Result<CatalogueTree> loadCatalogueTree(CatalogueStore &store);

} // namespace qm
