#include "data/AppDatabases.h"

#include "core/AppDir.h"
#include "data/Maintenance.h"
#include "data/StoreCall.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcData, "qm.data")

namespace qm {

namespace {

QString userDatabasePath()
{
    return qm::appFile(QStringLiteral("data.db"));
}

QString dictionaryPath()
{
    return qm::appFile(QStringLiteral("qmedo.db"));
}

// The declared schema of the user database, shipped as a resource.
QString userSchema()
{
    QFile file(QStringLiteral(":/data/user-schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

AppDatabases::AppDatabases(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("appDatabases"));
}

void AppDatabases::open()
{
    removeRestoreLeftovers();
    openUserDatabase();
    openDictionary();
}

void AppDatabases::removeRestoreLeftovers()
{
    // A restore writes its copy under this name and renames it over data.db; when the
    // program ended in between, the copy (and its journal) is all that is left of it.
    const QString temp = qm::appFile(qm::restoreTemporaryName);
    for (const QString &leftover : QStringList{temp, temp + QStringLiteral("-journal")}) {
        if (QFileInfo::exists(leftover)) {
            qCInfo(lcData) << "removing what an interrupted restore left:" << leftover;
            QFile::remove(leftover);
        }
    }
}

void AppDatabases::openUserDatabase()
{
    userDbError.clear();
    userDbSetUp = UserDbSetUp::None;
    const QString path = userDatabasePath();
    if (!QFileInfo::exists(path))
        return; // reported by the presence check
    try {
        const bool zeroBytes = QFileInfo(path).size() == 0;
        userDb.open(path);
        // An empty file (zero bytes, or a database without tables) is given the user
        // tables, so a fresh data.db works instead of failing on every statement.
        qm::Statement count = userDb.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (count.step() && count.integer(0) == 0) {
            count = qm::Statement();
            qCInfo(lcData) << "initialising empty user database" << path;
            userDb.exec(userSchema());
            userDbSetUp = zeroBytes ? UserDbSetUp::FromEmptyFile : UserDbSetUp::FromNoTables;
        }
    } catch (const qm::DbError &e) {
        userDbError = e.message();
        qCWarning(lcData) << "cannot open user database:" << e.what();
        userDb.close();
    }
}

void AppDatabases::openDictionary()
{
    dictionaryDbError.clear();
    const QString path = dictionaryPath();
    if (!QFileInfo::exists(path))
        return;
    try {
        dictionaryDb.open(path);
    } catch (const qm::DbError &e) {
        dictionaryDbError = e.message();
        qCWarning(lcData) << "cannot open dictionary:" << e.what();
    }
}

void AppDatabases::connectUserDatabase()
{
    if (userDb.isOpen() && userDb.path() == userDatabasePath())
        return;
    openUserDatabase();
}

Status AppDatabases::compact(Database &connection)
{
    return storeCall([&] { connection.exec(QStringLiteral("VACUUM;")); });
}

void AppDatabases::closeUserDatabase()
{
    emit userDatabaseClosing();
    userDb.close();
}

} // namespace qm
