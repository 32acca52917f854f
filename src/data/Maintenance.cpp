#include "data/Maintenance.h"

#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

Q_DECLARE_LOGGING_CATEGORY(lcData)

namespace qm {

namespace {

const QStringList userTables = {QStringLiteral("CoBoards"), QStringLiteral("CoDisp"), QStringLiteral("PData"),
                                QStringLiteral("PDataIMG"), QStringLiteral("mycf")};

// Copies the main database of source into a new file at path with the backup API.
void backupTo(sqlite3 *source, const QString &path)
{
    QFile::remove(path);
    Database target(path, Database::Mode::ReadWriteCreate);
    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", source, "main");
    if (!backup)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(target.handle())));
    int rc;
    do {
        rc = sqlite3_backup_step(backup, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(20);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errstr(rc)));
    target.close();
}

// rename(2) replaces an existing target atomically; QFile::rename refuses to overwrite.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

const QStringList dictionaryTables = {QStringLiteral("Category"), QStringLiteral("CategoryTree"),
                                      QStringLiteral("CYTree"),   QStringLiteral("CategoryLink"),
                                      QStringLiteral("XYIndex"),  QStringLiteral("druginfo"),
                                      QStringLiteral("XYDetail"), QStringLiteral("CYIndex"),
                                      QStringLiteral("CYDetail"), QStringLiteral("ZYDetail")};

QStringList missingTables(Database &db, const QStringList &tables)
{
    QStringList missing;
    for (const QString &table : tables)
        if (!db.hasTable(table))
            missing << table;
    return missing;
}

QString describe(const DbError &e)
{
    return e.message();
}

} // namespace

bool isUserDatabase(const QString &path, QString *why)
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("文件不存在"));
    if (info.size() == 0)
        return fail(QStringLiteral("文件是空的"));
    try {
        checkIsDatabase(path);
        Database db(path, Database::Mode::ReadOnly);
        const QStringList missing = missingUserTables(db);
        if (!missing.isEmpty())
            return fail(QStringLiteral("缺少数据表 ") + missing.join(QStringLiteral("、")));
    } catch (const DbError &) {
        return fail(QStringLiteral("不是本软件的数据库文件"));
    }
    return true;
}

QStringList missingUserTables(Database &db)
{
    return missingTables(db, userTables);
}

QStringList missingDictionaryTables(Database &db)
{
    return missingTables(db, dictionaryTables);
}

QString backupUserDatabase(AppDatabases &module, const QString &targetPath)
{
    const QString temp = targetPath + QStringLiteral(".part");
    try {
        if (!module.userDb.isOpen())
            module.connectUserDatabase();
        if (!module.userDb.isOpen())
            return QStringLiteral("数据库没有打开");
        backupTo(module.userDb.handle(), temp);
        if (!replaceFile(temp, targetPath)) {
            QFile::remove(temp);
            return QStringLiteral("无法写入 ") + targetPath;
        }
    } catch (const DbError &e) {
        qCWarning(lcData) << "backup failed:" << e.what();
        QFile::remove(temp);
        return describe(e);
    }
    return {};
}

QString restoreUserDatabase(AppDatabases &module, const QString &sourcePath)
{
    QString why;
    if (!isUserDatabase(sourcePath, &why))
        return why;
    const QString target = appFile(QStringLiteral("data.db"));
    const QString temp = target + QStringLiteral(".restore");
    try {
        // Copy through SQLite rather than byte by byte: a backup taken while another
        // program held a journal is still read as a consistent database.
        Database source(sourcePath, Database::Mode::ReadOnly);
        backupTo(source.handle(), temp);
    } catch (const DbError &e) {
        qCWarning(lcData) << "restore failed:" << e.what();
        QFile::remove(temp);
        return describe(e);
    }
    module.closeUserDatabase();
    const bool replaced = replaceFile(temp, target);
    if (!replaced)
        QFile::remove(temp);
    module.connectUserDatabase();
    if (!replaced)
        return QStringLiteral("无法替换 ") + target;
    return {};
}

} // namespace qm
