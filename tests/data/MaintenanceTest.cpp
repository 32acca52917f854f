#include "data/Maintenance.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "support/TempAppDir.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// Why a backup or restore failed; empty when it was done.
QString reasonOf(const qm::Status &status)
{
    return status.ok() ? QString() : status.reason();
}

struct OpenModule {
    qm::TempAppDir dir;
    qm::AppDatabases module;
    explicit OpenModule(bool open = true)
    {
        dir.createUserDatabase();
        dir.createDictionary();
        if (open)
            module.open();
    }
    static qint64 prescriptionsIn(qm::Database &db)
    {
        auto st = db.prepare(QStringLiteral("SELECT count(*) FROM mycf"));
        st.step();
        return st.integer(0);
    }
    qint64 prescriptions() { return prescriptionsIn(module.userDb); }
    void addPrescription(const QString &name)
    {
        module.userDb.prepare(QStringLiteral("INSERT INTO mycf (cfname) VALUES (?1)")).bind(1, name).run();
    }
};

qint64 prescriptionsInFile(const QString &path)
{
    qm::Database db(path, qm::Database::Mode::ReadOnly);
    return OpenModule::prescriptionsIn(db);
}

// A second connection to data.db, as another program would hold it.
qm::Database otherProgram(const qm::TempAppDir &dir)
{
    return qm::Database(dir.file(QStringLiteral("data.db")));
}

// Lowers the largest file this process may write, as a full disk would stop it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

// A file with the user tables, then changed by the given statements.
void writeUserDatabase(const QString &path, const QString &changes)
{
    QFile schema(QStringLiteral(QM_SOURCE_DIR "/data/user-schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    qm::Database db(path, qm::Database::Mode::ReadWriteCreate);
    db.exec(QString::fromUtf8(schema.readAll()));
    db.exec(changes);
}

} // namespace

TEST(Maintenance, OpensBothDatabasesAndTellsWhenDataDbWasEmpty)
{
    const std::pair<const char *, qm::AppDatabases::UserDbSetUp> cases[] = {
        {"zero bytes", qm::AppDatabases::UserDbSetUp::FromEmptyFile},
        {"a database without tables", qm::AppDatabases::UserDbSetUp::FromNoTables},
        {"the shipped empty database", qm::AppDatabases::UserDbSetUp::None},
    };
    for (const auto &[what, setUp] : cases) {
        qm::TempAppDir dir;
        if (setUp == qm::AppDatabases::UserDbSetUp::FromEmptyFile) {
            dir.writeFile(QStringLiteral("data.db"), QByteArray());
        } else if (setUp == qm::AppDatabases::UserDbSetUp::FromNoTables) {
            qm::Database db(dir.file(QStringLiteral("data.db")), qm::Database::Mode::ReadWriteCreate);
            db.exec(QStringLiteral("PRAGMA user_version = 7"));
        } else {
            dir.createUserDatabase();
        }
        dir.createDictionary();
        qm::AppDatabases module;
        module.open();
        ASSERT_TRUE(module.userDb.isOpen()) << what;
        ASSERT_TRUE(module.dictionaryDb.isOpen()) << what;
        EXPECT_EQ(module.userDbSetUp, setUp) << what;
        EXPECT_TRUE(module.userDb.hasTable(QStringLiteral("mycf"))) << what;
        // key 1 is the notes root and never handed out
        module.userDb.exec(QStringLiteral("INSERT INTO CoBoards (ParentID, Name) VALUES (1, 'x')"));
        EXPECT_EQ(module.userDb.lastInsertRowId(), 2) << what;
    }
}

TEST(Maintenance, UnusableFilesAreReportedNotCreated)
{
    qm::TempAppDir dir;
    dir.writeFile(QStringLiteral("qmedo.db"), "garbage garbage garbage garbage garbage garbage garbage garbage");
    qm::AppDatabases module;
    module.open();
    EXPECT_FALSE(module.userDb.isOpen());
    EXPECT_TRUE(module.userDbError.isEmpty()); // missing: left to the presence check
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("data.db"))));
    EXPECT_FALSE(module.dictionaryDb.isOpen());
    EXPECT_FALSE(module.dictionaryDbError.isEmpty());
}

TEST(Maintenance, WhatAnInterruptedRestoreLeftIsRemovedAtTheNextStart)
{
    OpenModule m(false);
    m.dir.writeFile(qm::restoreTemporaryName, "half a database");
    m.dir.writeFile(qm::restoreTemporaryName + QStringLiteral("-journal"), "its journal");
    m.dir.writeFile(qm::restoreSafetyCopyName, "the data a restore replaced");
    m.module.open();
    EXPECT_FALSE(QFileInfo::exists(m.dir.file(qm::restoreTemporaryName)));
    EXPECT_FALSE(QFileInfo::exists(m.dir.file(qm::restoreTemporaryName + QStringLiteral("-journal"))));
    EXPECT_EQ(m.dir.readFile(qm::restoreSafetyCopyName), "the data a restore replaced"); // the user's to keep
    EXPECT_TRUE(m.module.userDb.isOpen());
}

TEST(Maintenance, BackupIsAConsistentCopyAndRestoreBringsItBack)
{
    OpenModule m;
    m.addPrescription(QStringLiteral("银翘散"));
    const QString backup = m.dir.file(QStringLiteral("b.qmedo"));
    ASSERT_EQ(reasonOf(qm::backupUserDatabase(m.module, backup)), QString());
    EXPECT_TRUE(qm::isUserDatabase(backup).ok());
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));

    m.addPrescription(QStringLiteral("桂枝汤"));
    ASSERT_EQ(m.prescriptions(), 2);
    ASSERT_EQ(reasonOf(qm::restoreUserDatabase(m.module, backup)), QString());
    ASSERT_TRUE(m.module.userDb.isOpen());
    EXPECT_EQ(m.prescriptions(), 1);
    EXPECT_FALSE(QFileInfo::exists(m.dir.file(qm::restoreTemporaryName)));
}

// The compaction that used to run first needs to write data.db and its folder; the copy
// only reads. Each case here stopped the old backup before its dialog opened.
TEST(Maintenance, BackupNeedsNeitherCompactionNorWritingDataDb)
{
    enum class Case { AnotherProgramWrites, DataDbReadOnly, FolderReadOnly };
    for (Case c : {Case::AnotherProgramWrites, Case::DataDbReadOnly, Case::FolderReadOnly}) {
        const int n = static_cast<int>(c);
        OpenModule m(false);
        {
            qm::Database db(m.dir.file(QStringLiteral("data.db")));
            db.exec(QStringLiteral("INSERT INTO mycf (cfname) VALUES ('银翘散')"));
        }
        QTemporaryDir elsewhere;
        std::unique_ptr<qm::test::Unwritable> unwritable;
        qm::Database other;
        if (c == Case::AnotherProgramWrites) {
            m.module.open();
            other = otherProgram(m.dir);
            other.exec(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO mycf (cfname) VALUES ('not committed')"));
        } else {
            unwritable = std::make_unique<qm::test::Unwritable>(
                c == Case::DataDbReadOnly ? m.dir.file(QStringLiteral("data.db")) : m.dir.path());
            if (!unwritable->effective())
                continue; // root, on a file system that cannot refuse root a write
            m.module.open();
        }
        ASSERT_TRUE(m.module.userDb.isOpen());
        EXPECT_FALSE(qm::AppDatabases::compact(m.module.userDb).ok()) << n;

        const QString backup = QDir(elsewhere.path()).filePath(QStringLiteral("b.qmedo"));
        EXPECT_EQ(reasonOf(qm::backupUserDatabase(m.module, backup)), QString()) << n;
        EXPECT_EQ(prescriptionsInFile(backup), 1) << n;
    }
}

TEST(Maintenance, AFailedBackupSaysWhyAndNamesTheChosenFile)
{
    enum class Case { NoSuchFolder, FolderInTheWay, DiskFull };
    for (Case c : {Case::NoSuchFolder, Case::FolderInTheWay, Case::DiskFull}) {
        OpenModule m;
        for (int i = 0; i < 200; ++i)
            m.addPrescription(QStringLiteral("银翘散 %1").arg(i));
        QTemporaryDir elsewhere;
        QString target = QDir(elsewhere.path()).filePath(QStringLiteral("备份.qmedo"));
        QString error;
        QString reason;
        switch (c) {
        case Case::NoSuchFolder:
            target = QDir(elsewhere.path()).filePath(QStringLiteral("gone/备份.qmedo"));
            error = reasonOf(qm::backupUserDatabase(m.module, target));
            reason = QStringLiteral("无法创建或打开文件");
            break;
        case Case::FolderInTheWay:
            QDir(elsewhere.path()).mkdir(QStringLiteral("备份.qmedo"));
            error = reasonOf(qm::backupUserDatabase(m.module, target));
            reason = QStringLiteral("已有同名的文件夹");
            break;
        case Case::DiskFull: {
            const FileSizeLimit full(8192);
            error = reasonOf(qm::backupUserDatabase(m.module, target));
            reason = QStringLiteral("磁盘"); // 磁盘空间不足, or 读写磁盘时出错 when the write is cut short
            break;
        }
        }
        EXPECT_TRUE(error.startsWith(QStringLiteral("无法写入“") + target + QStringLiteral("”：")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral(".part"))) << error.toStdString();
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList()) << error.toStdString();
        EXPECT_TRUE(m.module.userDb.isOpen());
    }
}

TEST(Maintenance, BackupWaitsForAnExclusiveLockOnlySoLong)
{
    OpenModule m;
    qm::Database other = otherProgram(m.dir);
    other.exec(QStringLiteral("BEGIN EXCLUSIVE; INSERT INTO mycf (cfname) VALUES ('x')"));
    QTemporaryDir elsewhere;
    const QString error =
        reasonOf(qm::backupUserDatabase(m.module, QDir(elsewhere.path()).filePath(QStringLiteral("b.qmedo"))));
    EXPECT_TRUE(error.startsWith(QStringLiteral("无法读取data.db：文件正被其他程序锁定（database is locked）")))
        << error.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    other.exec(QStringLiteral("COMMIT"));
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
    // The right tables, but a prescription table the program cannot save into.
    writeUserDatabase(m.dir.file(QStringLiteral("columns.qmedo")),
                      QStringLiteral("DROP TABLE mycf; CREATE TABLE mycf (id INTEGER PRIMARY KEY, cfname TEXT);"
                                     "INSERT INTO mycf (cfname) VALUES ('a'), ('b'), ('c');"));
    const std::pair<const char *, QString> cases[] = {
        {"text.qmedo", QStringLiteral("这不是本软件的数据库文件：这不是一个数据库文件（file is not a database")},
        {"empty.qmedo", QStringLiteral("文件是空的")},
        {"other.qmedo", QStringLiteral("这不是本软件的数据备份，缺少数据表 CoBoards、CoDisp、PData、PDataIMG、mycf")},
        {"columns.qmedo", QStringLiteral("这个备份缺少本软件要用的数据列 mycf.pinyin、mycf.zhenduan、mycf.chufang、"
                                         "mycf.yizhu")},
        {"missing.qmedo", QStringLiteral("文件不存在")},
    };
    for (const auto &[name, why] : cases) {
        const QString error = reasonOf(qm::restoreUserDatabase(m.module, m.dir.file(QString::fromLatin1(name))));
        EXPECT_TRUE(error.startsWith(why)) << name << ": " << error.toStdString();
        EXPECT_EQ(m.dir.readFile(QStringLiteral("data.db")), before) << name;
        EXPECT_EQ(m.prescriptions(), 1) << name;
        EXPECT_FALSE(QFileInfo::exists(m.dir.file(qm::restoreSafetyCopyName))) << name;
    }
}

TEST(Maintenance, RestoreAcceptsABackupWithoutTheNotesTextTable)
{
    OpenModule m;
    const QString backup = m.dir.file(QStringLiteral("older.qmedo"));
    writeUserDatabase(backup, QStringLiteral("DROP TRIGGER CoDispText_Delete; DROP TRIGGER CoDispText_Update;"
                                             "DROP TABLE CoDispText; INSERT INTO mycf (cfname) VALUES ('桂枝汤');"));
    EXPECT_EQ(reasonOf(qm::restoreUserDatabase(m.module, backup)), QString());
    EXPECT_EQ(m.prescriptions(), 1);
}

TEST(Maintenance, RestoreKeepsTheReplacedDataDbAndItsPermissions)
{
    OpenModule m;
    const QString dataDb = m.dir.file(QStringLiteral("data.db"));
    const QString safetyCopy = m.dir.file(qm::restoreSafetyCopyName);
    ASSERT_TRUE(QFile::setPermissions(dataDb, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QFileDevice::Permissions permissions = QFileInfo(dataDb).permissions();
    const QString empty = m.dir.file(QStringLiteral("empty-backup.qmedo"));
    ASSERT_EQ(reasonOf(qm::backupUserDatabase(m.module, empty)), QString());

    m.addPrescription(QStringLiteral("银翘散"));
    m.addPrescription(QStringLiteral("桂枝汤"));
    ASSERT_EQ(reasonOf(qm::restoreUserDatabase(m.module, empty)), QString());
    EXPECT_EQ(m.prescriptions(), 0);
    EXPECT_EQ(prescriptionsInFile(safetyCopy), 2);
    EXPECT_EQ(QFileInfo(dataDb).permissions(), permissions);

    // One generation: the next restore keeps what it replaced, not the older copy.
    m.addPrescription(QStringLiteral("麻黄汤"));
    ASSERT_EQ(reasonOf(qm::restoreUserDatabase(m.module, empty)), QString());
    EXPECT_EQ(prescriptionsInFile(safetyCopy), 1);
    EXPECT_EQ(QFileInfo(dataDb).permissions(), permissions);
}

TEST(Maintenance, MissingColumnsAreNamedForTheTablesThatAreThere)
{
    qm::TempAppDir dir;
    dir.createDictionary();
    qm::Database dictionary(dir.file(QStringLiteral("qmedo.db")));
    EXPECT_EQ(qm::missingDictionaryColumns(dictionary), QStringList());
    dictionary.exec(QStringLiteral("ALTER TABLE XYDetail DROP COLUMN Indications; DROP TABLE CYTree;"
                                   "CREATE TABLE CYTree (Category TEXT, TreeCode TEXT)"));
    EXPECT_EQ(qm::missingDictionaryColumns(dictionary),
              (QStringList{QStringLiteral("CYTree.TreeID"), QStringLiteral("XYDetail.Indications")}));
    dictionary.exec(QStringLiteral("DROP TABLE XYDetail"));
    EXPECT_EQ(qm::missingDictionaryTables(dictionary), QStringList{QStringLiteral("XYDetail")});
    EXPECT_EQ(qm::missingDictionaryColumns(dictionary), QStringList{QStringLiteral("CYTree.TreeID")});

    writeUserDatabase(dir.file(QStringLiteral("data.db")),
                      QStringLiteral("ALTER TABLE PDataIMG DROP COLUMN Note; ALTER TABLE CoDisp DROP COLUMN Time"));
    qm::Database user(dir.file(QStringLiteral("data.db")));
    // CoDisp.Time is part of the shipped schema but nothing reads it.
    EXPECT_EQ(qm::missingUserColumns(user), QStringList{QStringLiteral("PDataIMG.Note")});
}

TEST(Maintenance, SqliteErrorsAreExplainedInChineseFirst)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("file is not a database: /home/a/data.db"),
         QStringLiteral("这不是一个数据库文件（file is not a database: /home/a/data.db）")},
        {QStringLiteral("database disk image is malformed"),
         QStringLiteral("数据库文件已损坏（database disk image is malformed）")},
        {QStringLiteral("database or disk is full"), QStringLiteral("磁盘空间不足（database or disk is full）")},
        {QStringLiteral("unable to open database file: /x/data.db"),
         QStringLiteral(
             "无法创建或打开文件（文件夹不存在，或没有写入的权限）（unable to open database file: /x/data.db）")},
        {QStringLiteral("database is locked"), QStringLiteral("文件正被其他程序锁定（database is locked）")},
        {QStringLiteral("something else"), QStringLiteral("数据库操作失败（something else）")},
    };
    for (const auto &[english, explained] : cases)
        EXPECT_EQ(qm::explainDatabaseError(english), explained) << english.toStdString();
}
