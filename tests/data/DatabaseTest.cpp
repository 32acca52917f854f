#include "data/Database.h"
#include "support/TempAppDir.h"

#include <QFile>

#include <gtest/gtest.h>

using qm::Database;
using qm::DbError;

namespace {

Database memory()
{
    Database db(QStringLiteral(":memory:"), Database::Mode::ReadWriteCreate);
    db.exec(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT, Pic BLOB)"));
    return db;
}

} // namespace

TEST(Database, BoundTextIsStoredAsTypedAndFoundAgain)
{
    Database db = memory();
    const QStringList names = {QStringLiteral("O'Neil"), QStringLiteral("'; DROP TABLE t; --"),
                               QStringLiteral("阿莫西林\"胶囊\""), QString(), QStringLiteral("𠀀 non-BMP")};
    for (const QString &name : names)
        db.prepare(QStringLiteral("INSERT INTO t (Name) VALUES (?1)")).bind(1, name).run();
    for (const QString &name : names) {
        auto st = db.prepare(QStringLiteral("SELECT count(*) FROM t WHERE Name = ?1"));
        st.bind(1, name);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.integer(0), 1) << name.toStdString();
    }
}

TEST(Database, ColumnsByNameIgnoreCaseAndNullReadsEmpty)
{
    Database db = memory();
    db.exec(QStringLiteral("INSERT INTO t (ID, Name) VALUES (7, NULL)"));
    auto st = db.prepare(QStringLiteral("SELECT * FROM t"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer("id"), 7);
    EXPECT_EQ(st.text("NAME"), QString());
    EXPECT_TRUE(st.blob("pic").isEmpty());
    EXPECT_THROW(st.text("missing"), DbError);
    EXPECT_FALSE(st.step());
}

TEST(Database, LikeWithBoundPatternKeepsWildcardsAndCaseRules)
{
    Database db = memory();
    for (const char *n : {"yqs", "YQJ", "a_b", "axb", "50%"})
        db.prepare(QStringLiteral("INSERT INTO t (Name) VALUES (?1)")).bind(1, n).run();
    auto count = [&](const QString &typed) {
        auto st = db.prepare(QStringLiteral("SELECT count(*) FROM t WHERE Name LIKE ?1"));
        st.bind(1, QLatin1Char('%') + typed + QLatin1Char('%'));
        st.step();
        return st.integer(0);
    };
    EXPECT_EQ(count(QStringLiteral("YQ")), 2);  // ASCII letters match in either case
    EXPECT_EQ(count(QStringLiteral("a_b")), 2); // "_" matches any one character
    EXPECT_EQ(count(QStringLiteral("'")), 0);   // a quote is just a character
}

TEST(Database, TextIdentifierMatchesIntegerColumn)
{
    Database db = memory();
    db.exec(QStringLiteral("INSERT INTO t (ID, Name) VALUES (17, 'x')"));
    auto st = db.prepare(QStringLiteral("SELECT Name FROM t WHERE ID = ?1"));
    st.bind(1, QStringLiteral("17"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("x"));
}

TEST(Database, OpeningRefusesMissingAndForeignFiles)
{
    qm::TempAppDir dir;
    EXPECT_THROW(Database(dir.file(QStringLiteral("none.db"))), DbError);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("none.db")))); // not created by the attempt
    dir.writeFile(QStringLiteral("text.db"), "this is not a database, just some text\n");
    EXPECT_THROW(Database(dir.file(QStringLiteral("text.db"))), DbError);
    EXPECT_THROW(qm::checkIsDatabase(dir.file(QStringLiteral("text.db"))), DbError);
}

TEST(Database, FailedStatementReportsSqliteMessage)
{
    Database db = memory();
    try {
        db.prepare(QStringLiteral("SELECT * FROM nowhere"));
        FAIL() << "expected DbError";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("no such table")));
        EXPECT_EQ(e.sql(), QStringLiteral("SELECT * FROM nowhere"));
    }
}

TEST(Database, StatementRefusesASecondStatementInsteadOfDroppingIt)
{
    Database db = memory();
    const struct {
        const char *sql;
        bool accepted;
    } cases[] = {
        {"SELECT 1", true},
        {"SELECT 1;", true},
        {"SELECT 1; -- a comment\n", true},
        {"SELECT 1; /* a comment */ ;", true},
        {"INSERT INTO t (Name) VALUES ('a'); DELETE FROM t", false},
        {"SELECT 1; SELECT 2", false},
    };
    for (const auto &c : cases) {
        bool accepted = true;
        try {
            db.prepare(QString::fromUtf8(c.sql));
        } catch (const DbError &) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.accepted) << c.sql;
    }
    // The refused text ran no part of itself.
    qm::Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM t"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.integer(0), 0);
}
