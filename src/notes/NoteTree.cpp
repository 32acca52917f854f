#include "notes/NoteTree.h"

#include "data/Database.h"
#include "data/StoreCall.h"

#include <QSet>

#include <optional>

namespace qm {

namespace {

// Where a build reads its rows: rows read before, grouped by parent (each group is taken
// once, so even a circle of parents is walked once), or the store, a statement per parent.
class RowSource {
public:
    explicit RowSource(NoteTreeRows rows)
    {
        for (CategoryRow &row : rows.categories) {
            m_parentIds.insert(row.parentId);
            m_categories[row.parentId].append(std::move(row));
        }
        for (DocumentRow &row : rows.documents)
            m_documents[row.parentId].append(std::move(row));
    }
    explicit RowSource(NotesStore &store) : m_store(&store)
    {
        Result<QSet<qint32>> parents = store.readParentIds();
        if (parents)
            m_parentIds = std::move(parents).value();
        else
            m_failure = parents.failure();
    }

    QList<CategoryRow> categoriesOf(qint32 parent)
    {
        if (!m_store)
            return m_categories.take(parent);
        return fromStore(m_store->readCategories(parent));
    }
    QList<DocumentRow> documentsOf(qint32 parent)
    {
        if (!m_store)
            return m_documents.take(parent);
        return fromStore(m_store->readDocuments(parent));
    }
    bool hasSubcategories(qint32 id) const { return m_parentIds.contains(id); }
    const std::optional<Failure> &failure() const { return m_failure; }

private:
    template <typename T> QList<T> fromStore(Result<QList<T>> rows)
    {
        if (m_failure)
            return {};
        if (!rows) {
            m_failure = rows.failure();
            return {};
        }
        return std::move(rows).value();
    }

    NotesStore *m_store = nullptr;
    std::optional<Failure> m_failure;
    QSet<qint32> m_parentIds;
    QHash<qint32, QList<CategoryRow>> m_categories;
    QHash<qint32, QList<DocumentRow>> m_documents;
};

void appendDocuments(QList<NoteTreeNode> &into, qint32 parentKey, RowSource &source)
{
    const QList<DocumentRow> rows = source.documentsOf(parentKey);
    into.reserve(into.size() + rows.size());
    for (const DocumentRow &row : rows)
        into.append(NoteTreeNode{row.subject, NoteTreeBuilder::documentData(row), {}});
}

void appendCategories(QList<NoteTreeNode> &into, qint32 parentKey, RowSource &source, int depth)
{
    if (depth > maxNoteTreeDepth)
        return;
    for (const CategoryRow &row : source.categoriesOf(parentKey)) {
        if (row.typeId == rootId || row.typeId == parentKey)
            continue; // a category that would be its own ancestor
        NoteTreeNode node{row.name, NoteTreeBuilder::categoryData(row), {}};
        appendDocuments(node.children, row.typeId, source);
        if (source.hasSubcategories(row.typeId))
            appendCategories(node.children, row.typeId, source, depth + 1);
        into.append(std::move(node));
    }
}

NoteTreeNode rootNode()
{
    return NoteTreeNode{noteTreeRootLabel(), rootNodeData(), {}};
}

} // namespace

QString noteTreeRootLabel()
{
    return QStringLiteral("用药笔记");
}

Result<NoteTreeRows> NoteTreeRows::read(NotesStore &store)
{
    Result<QList<CategoryRow>> categories = store.readAllCategories();
    if (!categories)
        return categories.failure();
    Result<QList<DocumentRow>> documents = store.readAllDocuments();
    if (!documents)
        return documents.failure();
    return NoteTreeRows{std::move(categories).value(), std::move(documents).value()};
}

Result<NoteTreeRows> NoteTreeRows::read(const QString &databasePath)
{
    Result<Result<NoteTreeRows>> read = storeCall([&] {
        Database db(databasePath, Database::Mode::ReadOnly);
        NotesStore store(db);
        return NoteTreeRows::read(store);
    });
    if (!read)
        return read.failure();
    return std::move(read).value();
}

NoteNodeData NoteTreeBuilder::categoryData(const CategoryRow &row)
{
    return makeNodeData({.id = row.typeId,
                         .author = row.author,
                         .sortKey = row.sortKey,
                         .canDelete = row.canDelete,
                         .picIndex = row.picIndex,
                         .kind = NodeKind::Category,
                         .unlocked = row.storedPassword.isEmpty(),
                         .url = row.url,
                         .storedPassword = row.storedPassword});
}

NoteNodeData NoteTreeBuilder::documentData(const DocumentRow &row)
{
    return makeNodeData({.id = row.id,
                         .author = row.author,
                         .sortKey = row.sortKey,
                         .canDelete = row.canDelete,
                         .picIndex = row.picIndex,
                         .kind = NodeKind::Document,
                         .unlocked = false,
                         .url = row.url,
                         .storedPassword = row.storedPassword});
}

NoteTreeNode NoteTreeBuilder::buildTree(NoteTreeRows rows)
{
    RowSource source(std::move(rows));
    NoteTreeNode root = rootNode();
    appendDocuments(root.children, rootId, source);
    appendCategories(root.children, rootId, source, 0);
    return root;
}

Result<NoteTreeNode> NoteTreeBuilder::buildTree(NotesStore &store)
{
    Result<NoteTreeRows> rows = NoteTreeRows::read(store);
    if (!rows)
        return rows.failure();
    return buildTree(std::move(rows).value());
}

Result<QList<NoteTreeNode>> NoteTreeBuilder::buildChildren(NotesStore &store, qint32 parentId)
{
    RowSource source(store);
    QList<NoteTreeNode> children;
    appendCategories(children, parentId, source, 0);
    appendDocuments(children, parentId, source);
    if (source.failure())
        return *source.failure();
    return children;
}

QList<NoteTreeNode> NoteTreeBuilder::buildChildren(NoteTreeRows rows, qint32 parentId)
{
    RowSource source(std::move(rows));
    QList<NoteTreeNode> children;
    appendCategories(children, parentId, source, 0);
    appendDocuments(children, parentId, source);
    return children;
}

} // namespace qm
