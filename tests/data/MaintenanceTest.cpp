#include "data/Maintenance.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "support/TempAppDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct OpenModule {
    qm::TempAppDir dir;
    AppDatabases module;
    OpenModule()
    {
        dir.createUserDatabase();
        dir.createDictionary();
        module.open();
    }
    qint64 prescriptions()
    {
        auto st = module.userDb.prepare(QStringLiteral("SELECT count(*) FROM mycf"));
        st.step();
        return st.integer(0);
    }
    void addPrescription(const QString &name)
    {
        module.userDb.prepare(QStringLiteral("INSERT INTO mycf (cfname) VALUES (?1)")).bind(1, name).run();
    }
};

} // namespace

TEST(Maintenance, OpensBothDatabasesAndInitialisesAnEmptyUserFile)
{
    qm::TempAppDir dir;
    dir.writeFile(QStringLiteral("data.db"), QByteArray());
    dir.createDictionary();
    AppDatabases module;
    module.open();
    ASSERT_TRUE(module.userDb.isOpen());
    ASSERT_TRUE(module.dictionaryDb.isOpen());
    EXPECT_TRUE(module.userDb.hasTable(QStringLiteral("mycf")));
    // key 1 is the notes root and never handed out
    module.userDb.exec(QStringLiteral("INSERT INTO CoBoards (ParentID, Name) VALUES (1, 'x')"));
    EXPECT_EQ(module.userDb.lastInsertRowId(), 2);
}

TEST(Maintenance, UnusableFilesAreReportedNotCreated)
{
    qm::TempAppDir dir;
    dir.writeFile(QStringLiteral("qmedo.db"), "garbage garbage garbage garbage garbage garbage garbage garbage");
    AppDatabases module;
    module.open();
    EXPECT_FALSE(module.userDb.isOpen());
    EXPECT_TRUE(module.userDbError.isEmpty()); // missing: left to the presence check
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("data.db"))));
    EXPECT_FALSE(module.dictionaryDb.isOpen());
    EXPECT_FALSE(module.dictionaryDbError.isEmpty());
}

TEST(Maintenance, BackupIsAConsistentCopyAndRestoreBringsItBack)
{
    OpenModule m;
    m.addPrescription(QStringLiteral("银翘散"));
    const QString backup = m.dir.file(QStringLiteral("b.qmedo"));
    ASSERT_EQ(qm::backupUserDatabase(m.module, backup), QString());
    EXPECT_TRUE(qm::isUserDatabase(backup));
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));

    m.addPrescription(QStringLiteral("桂枝汤"));
    ASSERT_EQ(m.prescriptions(), 2);
    ASSERT_EQ(qm::restoreUserDatabase(m.module, backup), QString());
    ASSERT_TRUE(m.module.userDb.isOpen());
    EXPECT_EQ(m.prescriptions(), 1);
}

TEST(Maintenance, RestoreRefusesWhatIsNotAUserBackupAndKeepsDataDb)
{
    OpenModule m;
    m.addPrescription(QStringLiteral("银翘散"));
    const QByteArray before = m.dir.readFile(QStringLiteral("data.db"));

    m.dir.writeFile(QStringLiteral("text.qmedo"), "just text\n");
    m.dir.writeFile(QStringLiteral("empty.qmedo"), QByteArray());
    {
        qm::Database other(m.dir.file(QStringLiteral("other.qmedo")), qm::Database::Mode::ReadWriteCreate);
        other.exec(QStringLiteral("CREATE TABLE something (x)"));
    }
    for (const char *name : {"text.qmedo", "empty.qmedo", "other.qmedo", "missing.qmedo"}) {
        const QString error = qm::restoreUserDatabase(m.module, m.dir.file(QString::fromLatin1(name)));
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_EQ(m.dir.readFile(QStringLiteral("data.db")), before) << name;
        EXPECT_EQ(m.prescriptions(), 1) << name;
    }
}

TEST(Maintenance, BackupIntoUnwritablePlaceReportsFailure)
{
    OpenModule m;
    const QString error = qm::backupUserDatabase(m.module, QStringLiteral("/proc/no-such-dir/b.qmedo"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(m.module.userDb.isOpen());
}
