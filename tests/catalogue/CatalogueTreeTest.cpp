#include "catalogue/CatalogueTree.h"
#include "catalogue/CatalogueNodeData.h"
#include "catalogue/CatalogueOrder.h"
#include "catalogue/CatalogueStore.h"
#include "data/Database.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

qm::CatalogueRow row(qint64 id, qint64 parent, const QString &name, int folder, bool bookmarked = false)
{
    return {id, parent, name, folder, bookmarked};
}

// The tree as one line per node, indented by depth: easy to read in a failure.
QStringList outline(const qm::CatalogueTree &tree)
{
    QStringList lines;
    std::function<void(int, int)> walk = [&](int n, int depth) {
        const auto &node = tree.nodes[static_cast<size_t>(n)];
        lines << QString(depth * 2, QLatin1Char(' ')) + node.text;
        for (int c : node.children)
            walk(c, depth + 1);
    };
    for (int r : tree.roots)
        walk(r, 0);
    return lines;
}

QStringList bookmarkTexts(const qm::CatalogueTree &tree)
{
    QStringList texts;
    for (int b : tree.bookmarks)
        texts << tree.nodes[static_cast<size_t>(b)].text;
    return texts;
}

TEST(CatalogueTree, LoadsDepthFirstInDatabaseOrderAndLeavesOrphansOut)
{
    const QList<qm::CatalogueRow> rows = {
        row(1, 0, QStringLiteral("A"), 1),
        row(2, 1, QStringLiteral("A1"), 1),
        row(3, 0, QStringLiteral("B"), 1),
        row(4, 2, QStringLiteral("a1-drug"), 0, true),
        row(5, 3, QStringLiteral("b-drug"), 0, true),
        row(6, 1, QStringLiteral("a-drug"), 0, true),
        row(7, 42, QStringLiteral("orphan"), 0, true), // parent missing
        row(8, 9, QStringLiteral("cycle 1"), 1, true), // 8 and 9 point at each other
        row(9, 8, QStringLiteral("cycle 2"), 1),
        row(10, 10, QStringLiteral("own parent"), 1),
    };
    const qm::CatalogueTree tree = qm::buildCatalogueTree(rows);
    EXPECT_EQ(outline(tree),
              (QStringList{QStringLiteral("A"), QStringLiteral("  A1"), QStringLiteral("    a1-drug"),
                           QStringLiteral("  a-drug"), QStringLiteral("B"), QStringLiteral("  b-drug")}));
    // Bookmarks in load order (each node before its children, siblings in database
    // order), not in name order; unreachable rows have none.
    EXPECT_EQ(bookmarkTexts(tree),
              (QStringList{QStringLiteral("a1-drug"), QStringLiteral("a-drug"), QStringLiteral("b-drug")}));
    EXPECT_EQ(tree.nodes.size(), 6u);
    // Tree order: every node, depth first.
    QStringList order;
    for (int n : tree.treeOrder())
        order << tree.nodes[static_cast<size_t>(n)].text;
    EXPECT_EQ(order, (QStringList{QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("a1-drug"),
                                  QStringLiteral("a-drug"), QStringLiteral("B"), QStringLiteral("b-drug")}));
}

TEST(CatalogueTree, SortsEveryLevelDirectoriesFirstThenByChineseCollationIgnoringCase)
{
    const QList<qm::CatalogueRow> rows = {
        row(1, 0, QStringLiteral("药品"), 1),
        row(2, 1, QStringLiteral("阿莫西林"), 0), // a drug that sorts first by name
        row(3, 1, QStringLiteral("维生素"), 1),
        row(4, 1, QStringLiteral("对乙酰氨基酚"), 0),
        row(5, 1, QStringLiteral("布洛芬"), 0),
        row(6, 1, QStringLiteral("抗生素"), 1),
        row(7, 0, QStringLiteral("Zinc"), 0), // a top-level drug, from other data
        row(8, 0, QStringLiteral("常用"), 2), // Folder 2 counts as a directory
        row(9, 3, QStringLiteral("vitamin c"), 0),
        row(10, 3, QStringLiteral("Vitamin B"), 0),
        row(11, 3, QStringLiteral("VITAMIN C"), 0), // equal to "vitamin c" ignoring case
        row(12, 3, QStringLiteral("vitamin a"), 0),
    };
    qm::CatalogueTree tree = qm::buildCatalogueTree(rows);
    qm::sortCatalogueTree(tree);
    EXPECT_EQ(outline(tree), (QStringList{
                                 QStringLiteral("常用"),
                                 QStringLiteral("药品"),
                                 QStringLiteral("  抗生素"),
                                 QStringLiteral("  维生素"),
                                 QStringLiteral("    vitamin a"),
                                 QStringLiteral("    Vitamin B"),
                                 QStringLiteral("    vitamin c"), // ties keep load order
                                 QStringLiteral("    VITAMIN C"),
                                 QStringLiteral("  阿莫西林"),
                                 QStringLiteral("  布洛芬"),
                                 QStringLiteral("  对乙酰氨基酚"),
                                 QStringLiteral("Zinc"),
                             }));
    const qm::CatalogueOrder order;
    EXPECT_EQ(order.compare(0, QStringLiteral("ABC"), 0, QStringLiteral("abc")), 0);
    EXPECT_LT(order.compare(1, QStringLiteral("Z"), 0, QStringLiteral("A")), 0);
}

TEST(CatalogueTree, RecordsKeepFiftyBytesOfGbk)
{
    struct Case {
        QString name;
        QString kept;
    };
    const QString thirty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    const Case cases[] = {
        {thirty, thirty.left(25)},
        {QString(60, QLatin1Char('a')), QString(50, QLatin1Char('a'))},
        {QString(49, QLatin1Char('a')) + QStringLiteral("药品"), QString(49, QLatin1Char('a'))}, // no half character
        {QString(48, QLatin1Char('a')) + QStringLiteral("药品"), QString(48, QLatin1Char('a')) + QStringLiteral("药")},
        {QStringLiteral("短名"), QStringLiteral("短名")},
        {QStringLiteral("维生素\U0001F48A"), QStringLiteral("维生素\U0001F48A")}, // kept, not turned into '?'
    };
    for (const Case &c : cases)
        EXPECT_EQ(qm::catalogueName(c.name), c.kept) << c.name.toStdString();

    const qm::CatalogueTree tree = qm::buildCatalogueTree({row(1, 0, thirty, 1)});
    EXPECT_EQ(tree.nodes[0].text, thirty.left(25));
    EXPECT_EQ(tree.nodes[0].record->name, thirty.left(25));
    EXPECT_EQ(tree.nodes[0].record->id, 1);
}

TEST(CatalogueTree, LoadsFromTheUserDatabase)
{
    qm::TempAppDir dir;
    dir.createUserDatabase();
    qm::Database db(dir.file(QStringLiteral("data.db")));
    qm::CatalogueStore store(db);
    ASSERT_EQ(store.insertDirectory(0, QStringLiteral("Beta")).valueOr(0), 1);
    ASSERT_EQ(store.insertDirectory(0, QStringLiteral("alpha")).valueOr(0), 2);
    ASSERT_EQ(store.insertDrug(2, QStringLiteral("x"), QString(), {}, QString()).valueOr(0), 3);
    ASSERT_TRUE(store.setBookmark(3, true).valueOr(false));
    const qm::Result<qm::CatalogueTree> tree = qm::loadCatalogueTree(store);
    ASSERT_TRUE(tree.ok());
    EXPECT_EQ(outline(*tree), (QStringList{QStringLiteral("alpha"), QStringLiteral("  x"), QStringLiteral("Beta")}));
    EXPECT_EQ(bookmarkTexts(*tree), QStringList{QStringLiteral("x")});

    // A database that cannot be read gives the reason, not an empty catalogue.
    db.exec(QStringLiteral("DROP TABLE PData"));
    const qm::Result<qm::CatalogueTree> failed = qm::loadCatalogueTree(store);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.reason().contains(QStringLiteral("PData"))) << failed.reason().toStdString();
}

QStringList texts(const qm::CatalogueTree &tree, const std::vector<int> &nodes)
{
    QStringList result;
    for (int n : nodes)
        result << tree.nodes[static_cast<size_t>(n)].text;
    return result;
}

// The search reads the catalogue as the tree shows it: nodes made, renamed or moved while
// the program runs stand where the tree has them (at the end of their level, unsorted),
// removed ones are gone, and directories never match.
TEST(CatalogueTree, SearchFindsDrugsInTheOrderTheTreeShowsThem)
{
    qm::CatalogueTree tree = qm::buildCatalogueTree({
        row(1, 0, QStringLiteral("ab"), 1),
        row(2, 1, QStringLiteral("xaby"), 0),
        row(3, 1, QStringLiteral("对乙酰氨基酚"), 0),
        row(4, 0, QStringLiteral("Cab"), 2),
        row(5, 4, QStringLiteral("cabbage"), 0),
        row(6, 4, QStringLiteral("Sub"), 1),
        row(7, 6, QStringLiteral("XABy"), 0),
    });
    qm::sortCatalogueTree(tree);
    EXPECT_EQ(texts(tree, tree.findDrugs(QStringLiteral("ab"))),
              (QStringList{QStringLiteral("xaby"), QStringLiteral("XABy"), QStringLiteral("cabbage")}));
    EXPECT_EQ(texts(tree, tree.findDrugs(QStringLiteral("DYX"))), QStringList{QStringLiteral("对乙酰氨基酚")});
    EXPECT_TRUE(tree.findDrugs(QString()).empty());

    const int ab = tree.roots[0];
    const int sub = tree.nodes[static_cast<size_t>(tree.roots[1])].children[0];
    const int added = tree.add(sub, qm::makeCatalogueRecord(8, QStringLiteral("aab")), qm::CatalogueFolder::drug,
                               QStringLiteral("aab"));
    tree.add(-1, qm::makeCatalogueRecord(9, QStringLiteral("ab dir")), qm::CatalogueFolder::directory,
             QStringLiteral("ab dir"));
    tree.move(sub, ab); // to the end of ab's children, with what is inside it
    EXPECT_EQ(texts(tree, tree.findDrugs(QStringLiteral("ab"))),
              (QStringList{QStringLiteral("xaby"), QStringLiteral("XABy"), QStringLiteral("aab"),
                           QStringLiteral("cabbage")}));
    EXPECT_EQ(tree.nodes[static_cast<size_t>(added)].parent, sub);
    tree.remove(sub);
    EXPECT_EQ(texts(tree, tree.findDrugs(QStringLiteral("ab"))),
              (QStringList{QStringLiteral("xaby"), QStringLiteral("cabbage")}));
    EXPECT_EQ(tree.treeOrder().size(), 6u);
}

} // namespace
