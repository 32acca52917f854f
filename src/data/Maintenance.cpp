#include "data/Maintenance.h"

#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcData)

namespace qm {

namespace {

struct TableColumns {
    QString table;
    QStringList columns;
};

// Every table and column of data.db that the program reads or writes. The notes' side
// table of visible texts is not here: the notes page makes it when it is missing.
const QList<TableColumns> &userSchema()
{
    static const QList<TableColumns> schema = {
        {QStringLiteral("CoBoards"),
         {QStringLiteral("TypeID"), QStringLiteral("ParentID"), QStringLiteral("Name"), QStringLiteral("Info"),
          QStringLiteral("PicIndex"), QStringLiteral("CanDelete"), QStringLiteral("Pasd"), QStringLiteral("Url"),
          QStringLiteral("Creater")}},
        {QStringLiteral("CoDisp"),
         {QStringLiteral("ID"), QStringLiteral("ParentID"), QStringLiteral("Subject"), QStringLiteral("Content"),
          QStringLiteral("Creater"), QStringLiteral("Info"), QStringLiteral("Url"), QStringLiteral("PicIndex"),
          QStringLiteral("CanDelete"), QStringLiteral("Pasd")}},
        {QStringLiteral("PData"),
         {QStringLiteral("ID"), QStringLiteral("PID"), QStringLiteral("FName"), QStringLiteral("Folder"),
          QStringLiteral("BMark")}},
        {QStringLiteral("PDataIMG"),
         {QStringLiteral("ID"), QStringLiteral("Ext"), QStringLiteral("Pic"), QStringLiteral("Folder"),
          QStringLiteral("Note")}},
        {QStringLiteral("mycf"),
         {QStringLiteral("id"), QStringLiteral("cfname"), QStringLiteral("pinyin"), QStringLiteral("zhenduan"),
          QStringLiteral("chufang"), QStringLiteral("yizhu")}},
    };
    return schema;
}

// Every table and column of qmedo.db that the dictionary page and the lookup window use.
const QList<TableColumns> &dictionarySchema()
{
    static const QList<TableColumns> schema = {
        {QStringLiteral("Category"), {QStringLiteral("ID"), QStringLiteral("Category"), QStringLiteral("TreeCode")}},
        {QStringLiteral("CategoryTree"), {QStringLiteral("DrugCategoryTreeCode"), QStringLiteral("DrugCategoryID")}},
        {QStringLiteral("CYTree"), {QStringLiteral("Category"), QStringLiteral("TreeID"), QStringLiteral("TreeCode")}},
        {QStringLiteral("CategoryLink"), {QStringLiteral("DrugCategoryTreeCode"), QStringLiteral("drugID")}},
        {QStringLiteral("XYIndex"), {QStringLiteral("ID"), QStringLiteral("GenericName")}},
        {QStringLiteral("druginfo"),
         {QStringLiteral("drugID"), QStringLiteral("name_cn"), QStringLiteral("ab_phonetic")}},
        {QStringLiteral("XYDetail"),
         {QStringLiteral("XDrugID"), QStringLiteral("InstructionsType"), QStringLiteral("Specification"),
          QStringLiteral("Characters"), QStringLiteral("Ingredients"), QStringLiteral("PAT"),
          QStringLiteral("Pharmacokinetics"), QStringLiteral("Indications"), QStringLiteral("DAA"),
          QStringLiteral("AdverseReactions"), QStringLiteral("Contraindications"), QStringLiteral("Cautions"),
          QStringLiteral("Overdosage"), QStringLiteral("PAN"), QStringLiteral("PediatricUse"),
          QStringLiteral("GeriatricUse")}},
        {QStringLiteral("CYIndex"), {QStringLiteral("ID"), QStringLiteral("GenericName"), QStringLiteral("PinYin")}},
        {QStringLiteral("CYDetail"),
         {QStringLiteral("HerbPreparationID"), QStringLiteral("InstructionsType"), QStringLiteral("Specification"),
          QStringLiteral("Characters"), QStringLiteral("Ingredients"), QStringLiteral("EffectsAndIndications"),
          QStringLiteral("DosageAndAdministration"), QStringLiteral("AdverseReactions"),
          QStringLiteral("Contraindications"), QStringLiteral("Cautions"), QStringLiteral("Overdosage")}},
        {QStringLiteral("ZYDetail"),
         {QStringLiteral("GenericName"), QStringLiteral("GenericNamePaleoOrigin"), QStringLiteral("Effects"),
          QStringLiteral("ChemIngredients"), QStringLiteral("PropertiesAndFlavours"),
          QStringLiteral("PharmacologicalAction"), QStringLiteral("Indications"),
          QStringLiteral("DosageAndAdministration"), QStringLiteral("AdverseReactions"), QStringLiteral("Cautions"),
          QStringLiteral("PaleoOriginAbstract")}},
    };
    return schema;
}

QStringList missingTables(Database &db, const QList<TableColumns> &schema)
{
    QStringList missing;
    for (const TableColumns &t : schema)
        if (!db.hasTable(t.table))
            missing << t.table;
    return missing;
}

QStringList missingColumns(Database &db, const QList<TableColumns> &schema)
{
    QStringList missing;
    Statement info = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    for (const TableColumns &t : schema) {
        if (!db.hasTable(t.table))
            continue;
        info.reset();
        info.bind(1, t.table);
        QStringList present;
        while (info.step())
            present << info.text(0);
        for (const QString &column : t.columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                missing << t.table + QLatin1Char('.') + column;
    }
    return missing;
}

// What an SQLite result code means for the user.
QString reasonFor(int code)
{
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("磁盘空间不足");
    case SQLITE_READONLY:
        return QStringLiteral("文件或它所在的文件夹是只读的");
    case SQLITE_CANTOPEN:
        return QStringLiteral("无法创建或打开文件（文件夹不存在，或没有写入的权限）");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("没有访问的权限");
    case SQLITE_IOERR:
        return QStringLiteral("读写磁盘时出错");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("文件正被其他程序锁定");
    case SQLITE_NOTADB:
        return QStringLiteral("这不是一个数据库文件");
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件已损坏");
    default:
        return QStringLiteral("数据库操作失败");
    }
}

// The same for errno after a failed rename or link.
QString reasonForErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入的权限");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    case EISDIR:
        return QStringLiteral("已有同名的文件夹");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹不存在");
    default:
        return QStringLiteral("写入文件失败");
    }
}

QString withDetail(const QString &reason, const QString &detail)
{
    return detail.isEmpty() ? reason : reason + QStringLiteral("（") + detail + QStringLiteral("）");
}

QString errnoFailure(int error)
{
    return withDetail(reasonForErrno(error), QString::fromLocal8Bit(std::strerror(error)));
}

// How long a backup or restore waits for another program's lock on the database it reads.
constexpr int lockWaitMs = 3000;

// The end of one copy through the backup API: SQLITE_OK, or a code of the source (which
// could not be read) or of the target (which could not be written).
struct CopyResult {
    int code = SQLITE_OK;
    bool sourceFailed = false;
    bool ok() const { return code == SQLITE_OK; }
    bool locked() const { return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED; }
    QString sentence() const { return withDetail(reasonFor(code), QString::fromUtf8(sqlite3_errstr(code))); }
};

bool isSourceFailure(int code)
{
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return true;
    default:
        return false;
    }
}

// Copies the main database of source into a new file at path with the backup API. On
// failure the file is removed.
CopyResult copyDatabase(sqlite3 *source, const QString &path)
{
    QFile::remove(path);
    CopyResult result;
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        if (!backup) {
            rc = sqlite3_extended_errcode(target);
        } else {
            // Another program's write lock keeps the pages from being read for a moment;
            // wait for it a little, not for ever.
            const QDeadlineTimer deadline(lockWaitMs);
            do {
                rc = sqlite3_backup_step(backup, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !deadline.hasExpired())
                    sqlite3_sleep(20);
                else if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    break;
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = finished;
        }
    }
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        result.code = rc;
        result.sourceFailed = isSourceFailure(rc);
    } else if (sqlite3_close(target) != SQLITE_OK) {
        result.code = sqlite3_extended_errcode(target);
    } else {
        target = nullptr;
    }
    if (target)
        sqlite3_close_v2(target);
    if (!result.ok()) {
        qCWarning(lcData).noquote() << "copying the database failed:" << sqlite3_errstr(result.code);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    return result;
}

// rename(2) replaces an existing target atomically; QFile::rename refuses to overwrite.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Keeps the file at path as copyPath, replacing an older copy. A hard link costs nothing
// and keeps the old file whole when path is then replaced by a rename.
bool keepCopy(const QString &path, const QString &copyPath)
{
    QFile::remove(copyPath);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copyPath).constData()) == 0)
        return true;
    const int linkError = errno;
    if (QFile::copy(path, copyPath))
        return true;
    errno = linkError;
    return false;
}

QString quoted(const QString &path)
{
    return QStringLiteral("“") + path + QStringLiteral("”");
}

} // namespace

Status isUserDatabase(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Failure{QStringLiteral("文件不存在")};
    if (info.size() == 0)
        return Failure{QStringLiteral("文件是空的")};
    try {
        checkIsDatabase(path);
        Database db(path, Database::Mode::ReadOnly);
        const QStringList tables = missingUserTables(db);
        if (!tables.isEmpty())
            return Failure{QStringLiteral("这不是本软件的数据备份，缺少数据表 ") + tables.join(QStringLiteral("、"))};
        const QStringList columns = missingUserColumns(db);
        if (!columns.isEmpty())
            return Failure{QStringLiteral("这个备份缺少本软件要用的数据列 ") + columns.join(QStringLiteral("、"))};
    } catch (const DbError &e) {
        return Failure{QStringLiteral("这不是本软件的数据库文件：") + explainDatabaseError(e.message())};
    }
    return {};
}

QStringList missingUserTables(Database &db)
{
    return missingTables(db, userSchema());
}

QStringList missingDictionaryTables(Database &db)
{
    return missingTables(db, dictionarySchema());
}

QStringList missingUserColumns(Database &db)
{
    return missingColumns(db, userSchema());
}

QStringList missingDictionaryColumns(Database &db)
{
    return missingColumns(db, dictionarySchema());
}

QString explainDatabaseError(const QString &sqliteMessage)
{
    static const int codes[] = {SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_FULL, SQLITE_READONLY, SQLITE_CANTOPEN,
                                SQLITE_PERM,   SQLITE_AUTH,    SQLITE_BUSY, SQLITE_LOCKED,   SQLITE_IOERR};
    for (int code : codes)
        if (sqliteMessage.startsWith(QString::fromUtf8(sqlite3_errstr(code))))
            return withDetail(reasonFor(code), sqliteMessage);
    if (sqliteMessage.startsWith(QLatin1String("database is damaged")))
        return withDetail(reasonFor(SQLITE_CORRUPT), sqliteMessage);
    return withDetail(reasonFor(SQLITE_ERROR), sqliteMessage);
}

Status backupUserDatabase(AppDatabases &databases, const QString &targetPath)
{
    if (!databases.userDb.isOpen())
        databases.connectUserDatabase();
    if (!databases.userDb.isOpen())
        return Failure{QStringLiteral("无法打开data.db：") + explainDatabaseError(databases.userDbError)};

    const QString temp = targetPath + QStringLiteral(".part");
    const CopyResult copy = copyDatabase(databases.userDb.handle(), temp);
    if (!copy.ok()) {
        if (copy.sourceFailed && copy.locked())
            return Failure{QStringLiteral("无法读取data.db：") + copy.sentence() +
                           QStringLiteral("。请关闭正在使用它的程序后再试")};
        if (copy.sourceFailed)
            return Failure{QStringLiteral("无法读取data.db：") + copy.sentence()};
        return Failure{QStringLiteral("无法写入") + quoted(targetPath) + QStringLiteral("：") + copy.sentence()};
    }
    if (!replaceFile(temp, targetPath)) {
        const int error = errno;
        QFile::remove(temp);
        return Failure{QStringLiteral("无法写入") + quoted(targetPath) + QStringLiteral("：") + errnoFailure(error)};
    }
    return {};
}

Status restoreUserDatabase(AppDatabases &databases, const QString &sourcePath)
{
    if (Status usable = isUserDatabase(sourcePath); !usable)
        return usable;
    const QString target = appFile(QStringLiteral("data.db"));
    const QString temp = appFile(restoreTemporaryName);
    const QString safetyCopy = appFile(restoreSafetyCopyName);
    try {
        // Copy through SQLite rather than byte by byte: a backup taken while another
        // program held a journal is still read as a consistent database.
        Database source(sourcePath, Database::Mode::ReadOnly);
        const CopyResult copy = copyDatabase(source.handle(), temp);
        if (!copy.ok()) {
            if (copy.sourceFailed)
                return Failure{QStringLiteral("无法读取") + quoted(sourcePath) + QStringLiteral("：") +
                               copy.sentence()};
            return Failure{QStringLiteral("无法在程序文件夹") + quoted(appDir()) +
                           QStringLiteral("中写入恢复的数据：") + copy.sentence()};
        }
    } catch (const DbError &e) {
        qCWarning(lcData) << "restore failed:" << e.what();
        QFile::remove(temp);
        return Failure{QStringLiteral("无法读取") + quoted(sourcePath) + QStringLiteral("：") +
                       explainDatabaseError(e.message())};
    }
    // The restored file keeps the permissions of the one it replaces.
    const bool replacing = QFileInfo::exists(target);
    if (replacing)
        QFile::setPermissions(temp, QFileInfo(target).permissions());

    databases.closeUserDatabase();
    Status replaced;
    if (replacing && !keepCopy(target, safetyCopy))
        replaced = Failure{QStringLiteral("无法保留原有数据的副本") + quoted(safetyCopy) + QStringLiteral("：") +
                           errnoFailure(errno)};
    else if (!replaceFile(temp, target))
        replaced = Failure{QStringLiteral("无法替换") + quoted(target) + QStringLiteral("：") + errnoFailure(errno)};
    if (!replaced)
        QFile::remove(temp);
    databases.connectUserDatabase();
    return replaced;
}

} // namespace qm
