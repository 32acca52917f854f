#include "catalogue/CatalogueTree.h"

#include "catalogue/CatalogueOrder.h"
#include "catalogue/KeywordMatcher.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>

namespace qm {

std::vector<int> CatalogueTree::treeOrder() const
{
    std::vector<int> order;
    order.reserve(nodes.size());
    std::vector<int> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        order.push_back(n);
        const auto &children = nodes[static_cast<size_t>(n)].children;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return order;
}

std::vector<int> &CatalogueTree::siblingsOf(int parent)
{
    return parent < 0 ? roots : nodes[static_cast<size_t>(parent)].children;
}

int CatalogueTree::add(int parent, CatalogueRecord record, int folder, const QString &text)
{
    const int index = static_cast<int>(nodes.size());
    Node node;
    node.record = std::move(record);
    node.folder = folder;
    node.text = text;
    node.parent = parent;
    nodes.push_back(std::move(node));
    siblingsOf(parent).push_back(index);
    return index;
}

void CatalogueTree::move(int node, int parent)
{
    Node &moved = nodes[static_cast<size_t>(node)];
    std::vector<int> &from = siblingsOf(moved.parent);
    from.erase(std::remove(from.begin(), from.end(), node), from.end());
    moved.parent = parent;
    siblingsOf(parent).push_back(node);
}

void CatalogueTree::remove(int node)
{
    Node &removed = nodes[static_cast<size_t>(node)];
    std::vector<int> &from = siblingsOf(removed.parent);
    from.erase(std::remove(from.begin(), from.end(), node), from.end());
    removed.parent = -1;
    // What was below it stays linked to it, out of reach of every walk from the top.
}

std::vector<int> CatalogueTree::findDrugs(const QString &keyword) const
{
    std::vector<int> found;
    const KeywordMatcher matcher(keyword);
    if (matcher.isEmpty())
        return found;
    for (int n : treeOrder()) {
        const Node &node = nodes[static_cast<size_t>(n)];
        if (node.isDrug() && matcher.matches(node.text))
            found.push_back(n);
    }
    return found;
}

CatalogueTree buildCatalogueTree(const QList<CatalogueRow> &rows)
{
    // The rows of each parent, in database order.
    QHash<qint64, std::vector<int>> byParent;
    byParent.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        byParent[rows[i].parentId].push_back(i);

    CatalogueTree tree;
    tree.nodes.reserve(static_cast<size_t>(rows.size()));

    // Depth first: a node, its bookmark entry, then its whole subtree, then its next
    // sibling. IDs are unique, so every reachable row is met once; rows on a cycle of
    // PIDs never lead back to 0 and are never reached.
    struct Frame {
        const std::vector<int> *rows;
        size_t next;
        int parentNode; // -1 for the top level
    };
    std::vector<Frame> stack;
    static const std::vector<int> none;
    const auto childRows = [&](qint64 id) -> const std::vector<int> * {
        const auto it = byParent.constFind(id);
        return it == byParent.cend() ? &none : &it.value();
    };
    stack.push_back({childRows(0), 0, -1});
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next >= frame.rows->size()) {
            stack.pop_back();
            continue;
        }
        const CatalogueRow &row = rows[(*frame.rows)[frame.next++]];
        const int parentNode = frame.parentNode;
        CatalogueTree::Node node;
        node.record = makeCatalogueRecord(row.id, row.name);
        node.folder = row.folder;
        node.text = node.record->name;
        node.parent = parentNode;
        const int index = static_cast<int>(tree.nodes.size());
        tree.nodes.push_back(std::move(node));
        if (parentNode < 0)
            tree.roots.push_back(index);
        else
            tree.nodes[static_cast<size_t>(parentNode)].children.push_back(index);
        if (row.bookmarked)
            tree.bookmarks.push_back(index);
        // A row whose ID is 0 would be its own parent's level again; it cannot have children.
        if (row.id != 0)
            stack.push_back({childRows(row.id), 0, index}); // invalidates frame
    }
    return tree;
}

void sortCatalogueTree(CatalogueTree &tree)
{
    const CatalogueOrder order;
    // One collation key per node, so each comparison is a byte comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(tree.nodes.size());
    for (const CatalogueTree::Node &node : tree.nodes)
        keys.push_back(order.collator().sortKey(node.text));
    const auto before = [&](int a, int b) {
        const auto &na = tree.nodes[static_cast<size_t>(a)];
        const auto &nb = tree.nodes[static_cast<size_t>(b)];
        const bool dirA = CatalogueFolder::isDirectory(na.folder);
        const bool dirB = CatalogueFolder::isDirectory(nb.folder);
        if (dirA != dirB)
            return dirA;
        return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) < 0;
    };
    std::stable_sort(tree.roots.begin(), tree.roots.end(), before);
    for (CatalogueTree::Node &node : tree.nodes)
        std::stable_sort(node.children.begin(), node.children.end(), before);
}

Result<CatalogueTree> loadCatalogueTree(CatalogueStore &store)
{
    Result<QList<CatalogueRow>> rows = store.rows();
    if (!rows)
        return rows.failure();
    CatalogueTree tree = buildCatalogueTree(rows.value());
    sortCatalogueTree(tree);
    return tree;
}

} // namespace qm
