#include "dictionary/LevelSlots.h"

#include <vector>

namespace qm {

int treeCodeDepth(const QString &code)
{
    return static_cast<int>(code.size() / 2);
}

QList<PlacedNode> placeByLevelSlots(const QList<TreeRow> &rows)
{
    QList<PlacedNode> nodes;
    nodes.reserve(rows.size());
    std::vector<int> levels; // slot per depth: index of the node last created there, -1 when empty
    for (const TreeRow &row : rows) {
        const int depth = treeCodeDepth(row.code);
        if (depth < 2)
            continue;
        if (static_cast<int>(levels.size()) <= depth)
            levels.resize(depth + 1, -1);
        nodes.append(PlacedNode{row.name, row.code, levels[depth - 1]});
        levels[depth] = static_cast<int>(nodes.size() - 1);
    }
    return nodes;
}

} // namespace qm
