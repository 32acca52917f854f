#pragma once

#include <QList>
#include <QString>

namespace qm {

// One row read for a category tree: its tree code and the name shown on the node.
struct TreeRow {
    QString code;
    QString name;
};

// Where a row goes when a tree is built with level slots.
struct PlacedNode {
    QString name;
    QString code;
    int parent = -1; // index into the result of the node it hangs under; -1: a new root
};

// The depth of a tree code: its length in characters divided by two, rounded down.
int treeCodeDepth(const QString &code);

// Places rows in the order given. One slot per depth holds the node last created at that
// depth; a row of depth d >= 2 becomes the last child of the node in slot d - 1, or a new
// root when that slot is empty, and then takes slot d. Rows of depth 0 or 1 add nothing.
// All slots start empty.
QList<PlacedNode> placeByLevelSlots(const QList<TreeRow> &rows);

} // namespace qm
