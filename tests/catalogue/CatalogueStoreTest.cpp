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

    qm::TempAppDir dir;
    qm::Database db;
    qm::CatalogueStore store{db};
};

TEST_F(CatalogueStoreTest, DirectoryAndDrugWriteBothRows)
{
    store.insertDirectory(1, 0, QStringLiteral("解热镇痛"));
    store.insertDrug(2, 1, QStringLiteral("对乙酰氨基酚 'O'Brien' 100%"), QStringLiteral(".jpg"),
                     QByteArray("\xFF\xD8\x00\x01", 4), QStringLiteral("一日三次"));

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

    const auto directory = store.picture(1);
    ASSERT_TRUE(directory.has_value());
    EXPECT_EQ(directory->folder, 1);
    EXPECT_TRUE(directory->ext.isEmpty());
    EXPECT_TRUE(directory->picture.isEmpty());
    EXPECT_TRUE(directory->note.isEmpty());

    const auto drug = store.picture(2);
    ASSERT_TRUE(drug.has_value());
    EXPECT_EQ(drug->folder, 0);
    EXPECT_EQ(drug->ext, QStringLiteral(".jpg"));
    EXPECT_EQ(drug->picture, QByteArray("\xFF\xD8\x00\x01", 4));
    EXPECT_EQ(drug->note, QStringLiteral("一日三次"));

    EXPECT_FALSE(store.picture(3).has_value());
}

TEST_F(CatalogueStoreTest, MaxIdIsTheLargestAndFreesUpWhenItsRowGoes)
{
    EXPECT_EQ(store.maxId(), 0);
    store.insertDirectory(1, 0, QStringLiteral("a"));
    store.insertDirectory(7, 0, QStringLiteral("b"));
    store.insertDirectory(3, 7, QStringLiteral("c"));
    EXPECT_EQ(store.maxId(), 7);
    store.removeNodes({7});
    EXPECT_EQ(store.maxId(), 3);
}

TEST_F(CatalogueStoreTest, UpdatesReachOnlyTheirRowAndSayWhenThereIsNone)
{
    store.insertDirectory(1, 0, QStringLiteral("a"));
    store.insertDirectory(2, 0, QStringLiteral("b"));
    store.insertDrug(3, 1, QStringLiteral("c"), QStringLiteral(".jpg"), "x", QString());

    const QString longName = QString(30, QChar(0x836F)); // 30 Chinese characters, 60 bytes of GBK
    EXPECT_TRUE(store.rename(3, longName));
    EXPECT_EQ(value(QStringLiteral("SELECT FName FROM PData WHERE ID=3")).toString(), longName); // in full
    EXPECT_EQ(value(QStringLiteral("SELECT FName FROM PData WHERE ID=1")).toString(), QStringLiteral("a"));

    EXPECT_TRUE(store.setParent(3, 2));
    EXPECT_EQ(value(QStringLiteral("SELECT PID FROM PData WHERE ID=3")).toLongLong(), 2);

    EXPECT_TRUE(store.setBookmark(3, true));
    EXPECT_EQ(value(QStringLiteral("SELECT BMark FROM PData WHERE ID=3")).toLongLong(), 1);
    store.setBookmarks({3, 1}, false);
    EXPECT_EQ(value(QStringLiteral("SELECT sum(BMark) FROM PData")).toLongLong(), 0);

    EXPECT_TRUE(store.replacePicture(3, QStringLiteral(".png"), "png bytes"));
    EXPECT_TRUE(store.saveNote(3, QStringLiteral("{\\rtf1 x}")));
    const auto drug = store.picture(3);
    EXPECT_EQ(drug->ext, QStringLiteral(".png"));
    EXPECT_EQ(drug->picture, QByteArray("png bytes"));
    EXPECT_EQ(drug->note, QStringLiteral("{\\rtf1 x}"));

    EXPECT_FALSE(store.rename(99, QStringLiteral("x")));
    EXPECT_FALSE(store.setParent(99, 1));
    EXPECT_FALSE(store.setBookmark(99, true));
    EXPECT_FALSE(store.replacePicture(99, QStringLiteral(".jpg"), "x"));
    EXPECT_FALSE(store.saveNote(99, QStringLiteral("x")));
}

TEST_F(CatalogueStoreTest, RemoveNodesTakesBothTablesAndLeavesTheRest)
{
    store.insertDirectory(1, 0, QStringLiteral("a"));
    store.insertDirectory(2, 1, QStringLiteral("b"));
    store.insertDrug(3, 2, QStringLiteral("c"), QStringLiteral(".jpg"), "x", QString());
    store.insertDrug(4, 1, QStringLiteral("d"), QStringLiteral(".jpg"), "x", QString());
    store.removeNodes({3, 2});
    EXPECT_EQ(count(QStringLiteral("PData")), 2);
    EXPECT_EQ(count(QStringLiteral("PDataIMG")), 2);
    EXPECT_FALSE(store.picture(3).has_value());
    EXPECT_TRUE(store.picture(4).has_value());
}

TEST_F(CatalogueStoreTest, AFailedInsertLeavesNoHalfNode)
{
    store.insertDirectory(1, 0, QStringLiteral("a"));
    // A PDataIMG row with the new ID already there (written by other means) makes the
    // second insert fail: the PData row must not stay behind without it.
    db.exec(QStringLiteral("INSERT INTO PDataIMG (ID, Folder) VALUES (2, 0)"));
    EXPECT_THROW(store.insertDrug(2, 1, QStringLiteral("x"), QStringLiteral(".jpg"), "x", QStringLiteral("note")),
                 qm::DbError);
    EXPECT_EQ(count(QStringLiteral("PData")), 1);
    // The connection is usable afterwards: no transaction was left open.
    store.insertDirectory(3, 0, QStringLiteral("b"));
    EXPECT_EQ(count(QStringLiteral("PData")), 2);
}

TEST_F(CatalogueStoreTest, ChildrenAndRowsComeInDatabaseOrder)
{
    store.insertDirectory(5, 0, QStringLiteral("e"));
    store.insertDirectory(2, 0, QStringLiteral("b"));
    store.insertDirectory(9, 5, QStringLiteral("i"));
    store.insertDirectory(4, 0, QStringLiteral("d"));
    QList<qint64> ids;
    for (const auto &row : store.children(0))
        ids.append(row.id);
    EXPECT_EQ(ids, (QList<qint64>{2, 4, 5}));
    ids.clear();
    for (const auto &row : store.rows())
        ids.append(row.id);
    EXPECT_EQ(ids, (QList<qint64>{2, 4, 5, 9}));
}

} // namespace
