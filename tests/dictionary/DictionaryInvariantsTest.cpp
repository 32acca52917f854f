// What the program requires of the shipped dictionary qmedo.db (built from
// data/dictionary/*.sql). Each test names the rows that break its rule.
#include "data/Database.h"
#include "dictionary/LevelSlots.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qm;

namespace {

struct ShippedDictionary : ::testing::Test {
    Database db;
    void SetUp() override
    {
        const QString path = QStringLiteral(QM_SHIPPED_DICTIONARY);
        ASSERT_TRUE(QFileInfo::exists(path)) << "build qmedo.db first";
        db.open(path, Database::Mode::ReadOnly);
    }
    // The first column of every row.
    QStringList column(const QString &sql)
    {
        Statement st = db.prepare(sql);
        QStringList out;
        while (st.step())
            out << st.text(0);
        return out;
    }
    qint64 count(const QString &sql)
    {
        Statement st = db.prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    QList<TreeRow> westernRows()
    {
        Statement st = db.prepare(
            QStringLiteral("SELECT t.DrugCategoryTreeCode, coalesce(c.Category, '') FROM CategoryTree t "
                           "LEFT JOIN Category c ON c.ID = t.DrugCategoryID ORDER BY t.DrugCategoryTreeCode"));
        QList<TreeRow> rows;
        while (st.step())
            if (st.text(0).contains(QLatin1Char('H')) && treeCodeDepth(st.text(0)) >= 2)
                rows.append({st.text(0), st.text(1)});
        return rows;
    }
    QList<TreeRow> patentRows()
    {
        QList<TreeRow> rows;
        for (const char *root : {"Z0291", "Z0292"}) {
            Statement st = db.prepare(QStringLiteral("SELECT TreeCode, Category FROM CYTree WHERE TreeCode LIKE ?1 "
                                                     "ORDER BY TreeCode"));
            st.bind(1, QString::fromLatin1(root) + QLatin1Char('%'));
            while (st.step())
                rows.append({st.text(0), st.text(1)});
        }
        return rows;
    }
};

QString shortList(const QStringList &items)
{
    return items.mid(0, 20).join(QStringLiteral(", ")) +
           (items.size() > 20 ? QStringLiteral(" … (%1 in all)").arg(items.size()) : QString());
}

// Rows out of pre-order, or whose parent depth is missing: each row of depth d >= 3 must
// extend the code of the node last read at depth d - 1.
QStringList misplaced(const QList<TreeRow> &rows)
{
    QStringList bad;
    QHash<int, QString> last;
    for (const TreeRow &r : rows) {
        const int d = treeCodeDepth(r.code);
        if (d >= 3 && (!last.contains(d - 1) || !r.code.startsWith(last.value(d - 1)) ||
                       r.code.size() != last.value(d - 1).size() + 2))
            bad << r.code;
        last[d] = r.code;
        for (int deeper = d + 1; last.contains(deeper); ++deeper)
            last.remove(deeper);
    }
    return bad;
}

} // namespace

TEST_F(ShippedDictionary, TreeCodesArePreOrderWithoutSkippedDepths)
{
    const QStringList western = misplaced(westernRows());
    EXPECT_TRUE(western.isEmpty()) << shortList(western).toStdString();
    const QStringList patent = misplaced(patentRows());
    EXPECT_TRUE(patent.isEmpty()) << shortList(patent).toStdString();
}

TEST_F(ShippedDictionary, BothPatentRootsArePresent)
{
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CYTree WHERE TreeCode = 'Z0291'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CYTree WHERE TreeCode = 'Z0292'")), 1);
}

TEST_F(ShippedDictionary, TreeNamesAreCategoriesWithTheirOwnCode)
{
    QStringList bad;
    Statement st = db.prepare(QStringLiteral("SELECT TreeCode FROM Category WHERE Category = ?1"));
    for (const TreeRow &r : westernRows() + patentRows()) {
        st.reset();
        st.bind(1, r.name);
        if (r.name.isEmpty() || !st.step() || st.text(0) != r.code)
            bad << r.code + QLatin1Char('=') + r.name;
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, NamesAreUnique)
{
    for (const char *sql : {"SELECT Category FROM Category GROUP BY Category HAVING count(*) > 1",
                            "SELECT GenericName FROM XYIndex GROUP BY GenericName HAVING count(*) > 1",
                            "SELECT GenericName FROM CYIndex GROUP BY GenericName HAVING count(*) > 1",
                            "SELECT GenericName FROM ZYDetail GROUP BY GenericName HAVING count(*) > 1"}) {
        const QStringList dup = column(QString::fromLatin1(sql));
        EXPECT_TRUE(dup.isEmpty()) << sql << ": " << shortList(dup).toStdString();
    }
}

TEST_F(ShippedDictionary, SearchNamesMatchIndexNames)
{
    const QStringList bad = column(
        QStringLiteral("SELECT d.drugID || ':' || d.name_cn FROM druginfo d LEFT JOIN XYIndex x ON x.ID = d.drugID "
                       "WHERE x.GenericName IS NOT d.name_cn "
                       "UNION ALL SELECT x.ID || ':' || x.GenericName FROM XYIndex x WHERE x.ID NOT IN (SELECT drugID "
                       "FROM druginfo)"));
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, EveryIndexRowHasOneDetailRow)
{
    const QStringList western =
        column(QStringLiteral("SELECT ID || ':' || GenericName FROM XYIndex x "
                              "WHERE (SELECT count(*) FROM XYDetail d WHERE d.XDrugID = x.ID) <> 1"));
    EXPECT_TRUE(western.isEmpty()) << "XYIndex: " << shortList(western).toStdString();
    const QStringList patent =
        column(QStringLiteral("SELECT ID || ':' || GenericName FROM CYIndex c "
                              "WHERE (SELECT count(*) FROM CYDetail d WHERE d.HerbPreparationID = c.ID) <> 1"));
    EXPECT_TRUE(patent.isEmpty()) << "CYIndex: " << shortList(patent).toStdString();
    const QStringList orphans = column(QStringLiteral(
        "SELECT 'XYDetail ' || XDrugID FROM XYDetail WHERE XDrugID NOT IN (SELECT ID FROM XYIndex) UNION ALL "
        "SELECT 'CYDetail ' || HerbPreparationID FROM CYDetail WHERE HerbPreparationID NOT IN (SELECT ID FROM "
        "CYIndex)"));
    EXPECT_TRUE(orphans.isEmpty()) << shortList(orphans).toStdString();
}

TEST_F(ShippedDictionary, EveryDrugIsInACategoryOfItsTree)
{
    const QStringList western = column(QStringLiteral(
        "SELECT ID || ':' || GenericName FROM XYIndex WHERE ID NOT IN (SELECT l.drugID FROM CategoryLink l "
        "JOIN CategoryTree t ON t.DrugCategoryTreeCode = l.DrugCategoryTreeCode "
        "WHERE instr(l.DrugCategoryTreeCode, 'H') > 0 AND length(l.DrugCategoryTreeCode) >= 4)"));
    EXPECT_TRUE(western.isEmpty()) << "western: " << shortList(western).toStdString();
    const QStringList patent = column(QStringLiteral(
        "SELECT ID || ':' || GenericName FROM CYIndex WHERE ID NOT IN (SELECT l.drugID FROM CategoryLink l "
        "JOIN CYTree t ON t.TreeCode = l.DrugCategoryTreeCode "
        "WHERE l.DrugCategoryTreeCode LIKE 'Z0291%' OR l.DrugCategoryTreeCode LIKE 'Z0292%')"));
    EXPECT_TRUE(patent.isEmpty()) << "patent: " << shortList(patent).toStdString();
    // And every membership names a drug that exists.
    const QStringList dangling =
        column(QStringLiteral("SELECT DrugCategoryTreeCode || '/' || drugID FROM CategoryLink l WHERE "
                              "(instr(DrugCategoryTreeCode, 'H') > 0 AND drugID NOT IN (SELECT ID FROM XYIndex)) OR "
                              "(instr(DrugCategoryTreeCode, 'Z') > 0 AND drugID NOT IN (SELECT ID FROM CYIndex))"));
    EXPECT_TRUE(dangling.isEmpty()) << "memberships: " << shortList(dangling).toStdString();
}

// Only the two specification columns may carry markup (<sub>, <sup>); every other text of
// every table is shown as it stands, so a tag there would reach the reader raw.
TEST_F(ShippedDictionary, MarkupOnlyInSpecifications)
{
    const QSet<QString> allowed = {QStringLiteral("XYDetail.Specification"), QStringLiteral("CYDetail.Specification")};
    QStringList bad;
    const QStringList tables =
        column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    ASSERT_FALSE(tables.isEmpty());
    for (const QString &table : tables) {
        Statement cols = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        cols.bind(1, table);
        QStringList names;
        while (cols.step())
            names << cols.text(0);
        for (const QString &name : names) {
            if (allowed.contains(table + QLatin1Char('.') + name))
                continue;
            // Identifiers come from the schema itself; quoted so that any name reads as one.
            const auto quoted = [](QString id) -> QString {
                return QLatin1Char('"') + id.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            };
            const qint64 n = count(QStringLiteral("SELECT count(*) FROM %1 WHERE CAST(%2 AS TEXT) GLOB '*<[a-zA-Z/]*'")
                                       .arg(quoted(table), quoted(name)));
            if (n != 0)
                bad << QStringLiteral("%1.%2 (%3 rows)").arg(table, name).arg(n);
        }
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, Sizes)
{
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM XYIndex")), 450);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM CYIndex")), 250);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM ZYDetail")), 400);
    const QList<TreeRow> western = westernRows();
    QSet<int> depths;
    for (const TreeRow &r : western)
        depths.insert(treeCodeDepth(r.code));
    EXPECT_GE(western.size(), 120);
    EXPECT_GE(depths.size(), 3);
    // Categories below the two patent roots.
    EXPECT_GE(patentRows().size() - 2, 20);
}

TEST_F(ShippedDictionary, PinyinCodesAreAscii)
{
    const QStringList bad =
        column(QStringLiteral("SELECT 'druginfo ' || drugID || ':' || coalesce(ab_phonetic, 'NULL') FROM druginfo "
                              "WHERE coalesce(ab_phonetic, '') = '' OR ab_phonetic GLOB '*[^ -~]*' UNION ALL "
                              "SELECT 'CYIndex ' || ID || ':' || coalesce(PinYin, 'NULL') FROM CYIndex "
                              "WHERE coalesce(PinYin, '') = '' OR PinYin GLOB '*[^ -~]*'"));
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}
