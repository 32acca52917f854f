#include "notes/NoteTree.h"

#include "Must.h"
#include "data/Database.h"
#include "notes/NotesStore.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using namespace qm;
using qm::test::must;

namespace {

QStringList labels(const QList<NoteTreeNode> &nodes)
{
    QStringList result;
    for (const NoteTreeNode &node : nodes)
        result << node.label;
    return result;
}

const NoteTreeNode *find(const NoteTreeNode &from, const QString &label)
{
    if (from.label == label)
        return &from;
    for (const NoteTreeNode &child : from.children)
        if (const NoteTreeNode *found = find(child, label))
            return found;
    return nullptr;
}

class NoteTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        db.open(dir.file(QStringLiteral("data.db")));
        must(store.prepareSchema());
    }

    TempAppDir dir;
    Database db;
    NotesStore store{db};
};

} // namespace

TEST_F(NoteTreeTest, AFullBuildAndAReloadGiveTheirOrdersAndRecords)
{
    const qint32 drugs = must(store.insertCategory(1, QStringLiteral("药物"), QStringLiteral("1")));
    const qint32 locked = must(store.insertCategory(1, QStringLiteral("私密"), QStringLiteral("2")));
    must(store.updateCategoryField(locked, CategoryField::StoredPassword, QStringLiteral("x")));
    must(store.insertCategory(drugs, QStringLiteral("子类B"), QStringLiteral("2")));
    must(store.insertCategory(drugs, QStringLiteral("子类A"), QStringLiteral("1")));
    must(store.insertDocument(drugs, QStringLiteral("文档2"), QStringLiteral("作者"), QStringLiteral("002")));
    must(store.insertDocument(drugs, QStringLiteral("文档1"), {}, QStringLiteral("001")));
    must(store.insertDocument(1, QStringLiteral("根文档"), {}, {}));

    // Full build: documents first, then categories, each group in sort-key order; the
    // same from the store and from rows read before.
    for (const NoteTreeNode &root :
         {must(NoteTreeBuilder::buildTree(store)), NoteTreeBuilder::buildTree(must(NoteTreeRows::read(store))),
          NoteTreeBuilder::buildTree(must(NoteTreeRows::read(db.path())))}) {
        EXPECT_EQ(root.label, QStringLiteral("用药笔记"));
        EXPECT_EQ(root.data.id, rootId);
        EXPECT_TRUE(root.data.isCategory);
        EXPECT_EQ(labels(root.children),
                  (QStringList{QStringLiteral("根文档"), QStringLiteral("药物"), QStringLiteral("私密")}));
        const NoteTreeNode *category = find(root, QStringLiteral("药物"));
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(labels(category->children), (QStringList{QStringLiteral("文档1"), QStringLiteral("文档2"),
                                                           QStringLiteral("子类A"), QStringLiteral("子类B")}));
        EXPECT_TRUE(category->data.unlocked);
        EXPECT_FALSE(find(root, QStringLiteral("私密"))->data.unlocked);
        const NoteTreeNode *document = find(root, QStringLiteral("文档2"));
        EXPECT_FALSE(document->data.isCategory);
        EXPECT_FALSE(document->data.unlocked); // documents are unlocked when opened
        EXPECT_EQ(document->data.author.text(), QStringLiteral("作者"));
        EXPECT_EQ(document->data.sortKey.text(), QStringLiteral("002"));
    }

    // A reload: subcategories first, then documents; below them documents first again.
    const QList<NoteTreeNode> children = must(NoteTreeBuilder::buildChildren(store, drugs));
    EXPECT_EQ(labels(children), (QStringList{QStringLiteral("子类A"), QStringLiteral("子类B"), QStringLiteral("文档1"),
                                             QStringLiteral("文档2")}));
    EXPECT_EQ(labels(NoteTreeBuilder::buildChildren(must(NoteTreeRows::read(store)), drugs)), labels(children));
}

TEST_F(NoteTreeTest, ADamagedStoreNeitherLoopsNorNestsWithoutEnd)
{
    // A category that is its own parent, one that claims the root's key, two whose
    // parents run in a circle, and a chain deeper than the build follows.
    db.exec(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name, Info) VALUES "
                           "(1, 1, 'root again', '0'), (10, 1, 'top', '1'), (11, 11, 'self', '2'),"
                           "(12, 10, 'inside', '1'), (20, 21, 'circle a', '1'), (21, 20, 'circle b', '1');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (5, 20, 'in the circle');"));
    qint32 parent = 12;
    db.exec(QStringLiteral("BEGIN"));
    for (int level = 0; level < maxNoteTreeDepth + 40; ++level)
        parent = must(store.insertCategory(parent, QStringLiteral("level %1").arg(level), {}));
    db.exec(QStringLiteral("COMMIT"));

    const auto depthBelow = [](const NoteTreeNode &node) {
        int depth = 0;
        for (const NoteTreeNode *at = &node; !at->children.isEmpty(); at = &at->children.constFirst())
            ++depth;
        return depth;
    };
    for (const NoteTreeNode &root :
         {must(NoteTreeBuilder::buildTree(store)), NoteTreeBuilder::buildTree(must(NoteTreeRows::read(store)))}) {
        // The root's key and the self-parented row are left out; the circle is unreachable.
        EXPECT_EQ(labels(root.children), QStringList{QStringLiteral("top")});
        EXPECT_EQ(find(root, QStringLiteral("self")), nullptr);
        EXPECT_EQ(find(root, QStringLiteral("in the circle")), nullptr);
        // top is at depth 0; the nesting ends after maxNoteTreeDepth more levels.
        EXPECT_EQ(depthBelow(root), maxNoteTreeDepth + 1);
    }
    // A reload of a category inside the circle ends too.
    const QList<NoteTreeNode> circle = must(NoteTreeBuilder::buildChildren(store, 20));
    EXPECT_EQ(labels(circle), (QStringList{QStringLiteral("circle b"), QStringLiteral("in the circle")}));
    EXPECT_EQ(labels(NoteTreeBuilder::buildChildren(must(NoteTreeRows::read(store)), 20)),
              QStringList{QStringLiteral("circle b")}); // each group of rows read before is used once
}

TEST_F(NoteTreeTest, AStoreThatCannotBeReadGivesItsReason)
{
    db.exec(QStringLiteral("DROP TABLE CoBoards"));
    const Result<NoteTreeNode> built = NoteTreeBuilder::buildTree(store);
    ASSERT_FALSE(built.ok());
    EXPECT_TRUE(built.reason().contains(QStringLiteral("CoBoards"))) << built.reason().toStdString();
    EXPECT_FALSE(NoteTreeBuilder::buildChildren(store, rootId).ok());
    EXPECT_FALSE(NoteTreeRows::read(dir.file(QStringLiteral("missing.db"))).ok());
}
