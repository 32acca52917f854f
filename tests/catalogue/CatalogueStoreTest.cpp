#include "catalogue/CatalogueStore.h"
#include "data/Database.h"
#include "support/TempAppDir.h"

#include <QSet>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

class CatalogueStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        db.open(dir.file(QStringLiteral("data.db")));
    }

    // One value of a row, read back with plain SQL.
    QVariant value(const QString &sql)
    {
        qm::Statement st = db.prepare(sql);
        return st.step() ? st.value(0) : QVariant();
    }
    qint64 count(const QString &table) { return value(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong(); }
    qint64 directory(qint64 parent, const QString &name) { return store.insertDirectory(parent, name).valueOr(0); }
    qint64 drug(qint64 parent, const QString &name)
    {
        return store.insertDrug(parent, name, QStringLiteral(".jpg"), "x", QString()).valueOr(0);
    }
    std::optional<qm::DrugPicture> picture(qint64 id) { return store.picture(id).valueOr(std::nullopt); }
    QList<qint64> ids(const qm::Result<QList<qm::CatalogueRow>> &rows)
    {
        QList<qint64> result;
        for (const auto &row : rows.valueOr({}))
            result.append(row.id);
        return result;
    }
    // Makes every statement of the given kind on the table fail as a full disk would.
    void refuse(const QString &event, const QString &table)
    {
        db.exec(QStringLiteral(
                    "CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                    .arg(event, table));
    }

    qm::TempAppDir dir;
    qm::Database db;
    qm::CatalogueStore store{db};
};

TEST_F(CatalogueStoreTest, DirectoryAndDrugWriteBothRowsUnderTheNextId)
{
    EXPECT_EQ(directory(0, QStringLiteral("解热镇痛")), 1);
    const qm::Result<qint64> id =
        store.insertDrug(1, QStringLiteral("对乙酰氨基酚 'O'Brien' 100%"), QStringLiteral(".jpg"),
                         QByteArray("\xFF\xD8\x00\x01", 4), QStringLiteral("一日三次"));
    ASSERT_TRUE(id.ok());
    EXPECT_EQ(*id, 2);

    qm::Statement st = db.prepare(QStringLiteral("SELECT ID, PID, FName, Folder, BMark FROM PData ORDER BY ID"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 1);
    EXPECT_EQ(st.integer(1), 0);
    EXPECT_EQ(st.text(2), QStringLiteral("解热镇痛"));
    EXPECT_EQ(st.integer(3), 1);
    EXPECT_EQ(st.integer(4), 0);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(1), 1);
    EXPECT_EQ(st.text(2), QStringLiteral("对乙酰氨基酚 'O'Brien' 100%")); // quotes are data, not SQL
    EXPECT_EQ(st.integer(3), 0);
    EXPECT_EQ(st.integer(4), 0);

    const auto directoryRow = picture(1);
    ASSERT_TRUE(directoryRow.has_value());
    EXPECT_EQ(directoryRow->folder, 1);
    EXPECT_TRUE(directoryRow->ext.isEmpty());
    EXPECT_TRUE(directoryRow->picture.isEmpty());
    EXPECT_TRUE(directoryRow->note.isEmpty());

    const auto drugRow = picture(2);
    ASSERT_TRUE(drugRow.has_value());
    EXPECT_EQ(drugRow->folder, 0);
    EXPECT_EQ(drugRow->ext, QStringLiteral(".jpg"));
    EXPECT_EQ(drugRow->picture, QByteArray("\xFF\xD8\x00\x01", 4));
    EXPECT_EQ(drugRow->note, QStringLiteral("一日三次"));

    const auto none = store.picture(3);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());
}

TEST_F(CatalogueStoreTest, NewIdsAreOneAboveTheLargestWhichFreesUpWhenItsRowGoes)
{
    db.exec(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder) VALUES (7, 0, 'b', 1)"));
    EXPECT_EQ(directory(7, QStringLiteral("c")), 8);
    ASSERT_TRUE(store.removeSubtree(8).ok());
    EXPECT_EQ(drug(7, QStringLiteral("d")), 8);
    ASSERT_TRUE(store.removeSubtree(7).ok());
    EXPECT_EQ(directory(0, QStringLiteral("e")), 1);
}

TEST_F(CatalogueStoreTest, UpdatesReachOnlyTheirRowAndSayWhenThereIsNone)
{
    directory(0, QStringLiteral("a"));
    directory(0, QStringLiteral("b"));
    drug(1, QStringLiteral("c"));

    const QString longName = QString(30, QChar(0x836F)); // 30 Chinese characters, 60 bytes of GBK
    EXPECT_TRUE(store.rename(3, longName).valueOr(false));
    EXPECT_EQ(value(QStringLiteral("SELECT FName FROM PData WHERE ID=3")).toString(), longName); // in full
    EXPECT_EQ(value(QStringLiteral("SELECT FName FROM PData WHERE ID=1")).toString(), QStringLiteral("a"));

    EXPECT_TRUE(store.setParent(3, 2).valueOr(false));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=3")).toLongLong(), 2);

    EXPECT_TRUE(store.setBookmark(3, true).valueOr(false));
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=3")).toLongLong(), 1);
    EXPECT_TRUE(store.setBookmarks({3, 1}, false).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT sum(BMark) FROM PData")).toLongLong(), 0);

    EXPECT_TRUE(store.replacePicture(3, QStringLiteral(".png"), "png bytes").valueOr(false));
    EXPECT_TRUE(store.saveNote(3, QStringLiteral("{\\rtf1 x}")).valueOr(false));
    const auto drugRow = picture(3);
    EXPECT_EQ(drugRow->ext, QStringLiteral(".png"));
    EXPECT_EQ(drugRow->picture, QByteArray("png bytes"));
    EXPECT_EQ(drugRow->note, QStringLiteral("{\\rtf1 x}"));

    EXPECT_FALSE(store.rename(99, QStringLiteral("x")).valueOr(true));
    EXPECT_FALSE(store.setParent(99, 1).valueOr(true));
    EXPECT_FALSE(store.setBookmark(99, true).valueOr(true));
    EXPECT_FALSE(store.replacePicture(99, QStringLiteral(".jpg"), "x").valueOr(true));
    EXPECT_FALSE(store.saveNote(99, QStringLiteral("x")).valueOr(true));
}

TEST_F(CatalogueStoreTest, RemoveSubtreeTakesEverythingStoredBelowFromBothTablesAndLeavesTheRest)
{
    directory(0, QStringLiteral("a"));    // 1
    directory(1, QStringLiteral("b"));    // 2
    drug(2, QStringLiteral("c"));         // 3
    drug(1, QStringLiteral("d"));         // 4
    directory(0, QStringLiteral("keep")); // 5
    drug(5, QStringLiteral("e"));         // 6
    // Below 2 as well: rows whose PIDs go round in a circle (written by other means).
    db.exec(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder) VALUES (8, 9, 'x', 1), (9, 8, 'y', 1)"));

    const qm::Result<QList<qint64>> removed = store.removeSubtree(1);
    ASSERT_TRUE(removed.ok()) << removed.reason().toStdString();
    EXPECT_EQ(removed->size(), 4);
    EXPECT_EQ(removed->last(), 1); // its own rows last, after everything below it
    EXPECT_EQ(QSet<qint64>(removed->begin(), removed->end()), (QSet<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(ids(store.rows()), (QList<qint64>{5, 6, 8, 9}));
    EXPECT_EQ(count(QStringLiteral("PDataIMG")), 2);
    EXPECT_FALSE(picture(3).has_value());
    EXPECT_TRUE(picture(6).has_value());

    // A circle of PIDs below the node ends the walk.
    const qm::Result<QList<qint64>> circle = store.removeSubtree(8);
    ASSERT_TRUE(circle.ok());
    EXPECT_EQ(QSet<qint64>(circle->begin(), circle->end()), (QSet<qint64>{8, 9}));
    // A node with ID 0 has nothing below it: 0 is the top level's PID.
    db.exec(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder) VALUES (0, 0, 'zero', 1)"));
    EXPECT_EQ(store.removeSubtree(0).valueOr({}), QList<qint64>{0});
    EXPECT_EQ(ids(store.rows()), (QList<qint64>{5, 6}));
}

TEST_F(CatalogueStoreTest, RefusedWritesReportTheReasonAndLeaveNothingHalfDone)
{
    directory(0, QStringLiteral("a"));
    directory(1, QStringLiteral("b"));
    drug(2, QStringLiteral("c"));

    // The second row of an insert refused: the first must not stay behind without it.
    refuse(QStringLiteral("INSERT"), QStringLiteral("PDataIMG"));
    const qm::Result<qint64> insert = store.insertDrug(1, QStringLiteral("x"), QStringLiteral(".jpg"), "x", {});
    ASSERT_FALSE(insert.ok());
    EXPECT_TRUE(insert.reason().contains(QStringLiteral("database or disk is full"))) << insert.reason().toStdString();
    EXPECT_FALSE(store.insertDirectory(1, QStringLiteral("y")).ok());
    EXPECT_EQ(count(QStringLiteral("PData")), 3);
    db.exec(QStringLiteral("DROP TRIGGER refuse"));

    // The last row of a subtree refused: nothing of it goes.
    refuse(QStringLiteral("DELETE"), QStringLiteral("PDataIMG"));
    EXPECT_FALSE(store.removeSubtree(1).ok());
    EXPECT_EQ(count(QStringLiteral("PData")), 3);
    db.exec(QStringLiteral("DROP TRIGGER refuse"));

    // Clearing every bookmark: all or none.
    ASSERT_TRUE(store.setBookmark(3, true).valueOr(false));
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON PData WHEN old.ID = 1 BEGIN SELECT RAISE(ABORT, "
                           "'database or disk is full'); END"));
    EXPECT_FALSE(store.setBookmarks({3, 1}, false).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=3")).toLongLong(), 1);
    db.exec(QStringLiteral("DROP TRIGGER refuse"));

    // The connection is usable afterwards: no transaction was left open.
    EXPECT_EQ(directory(0, QStringLiteral("d")), 4);
}

TEST_F(CatalogueStoreTest, ChildrenAndRowsComeInDatabaseOrder)
{
    db.exec(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder) VALUES (5, 0, 'e', 1), (2, 0, 'b', 1), "
                           "(9, 5, 'i', 1), (4, 0, 'd', 1)"));
    EXPECT_EQ(ids(store.children(0)), (QList<qint64>{2, 4, 5}));
    EXPECT_EQ(ids(store.rows()), (QList<qint64>{2, 4, 5, 9}));
}

} // namespace
