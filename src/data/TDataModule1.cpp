#include "TDataModule1.h"

#include "AppDir.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcData, "qm.data")

TDataModule1 *DataModule1 = nullptr;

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

TDataModule1::TDataModule1(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
}

void TDataModule1::open()
{
    openUserDatabase();
    openDictionary();
}

void TDataModule1::openUserDatabase()
{
    openError1.clear();
    const QString path = userDatabasePath();
    if (!QFileInfo::exists(path))
        return; // reported by the presence check
    try {
        FDConnection1.open(path);
        // An empty file (zero bytes, or a database without tables) is given the user
        // tables, so a fresh data.db works instead of failing on every statement.
        qm::Statement count = FDConnection1.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (count.step() && count.integer(0) == 0) {
            qCInfo(lcData) << "initialising empty user database" << path;
            FDConnection1.exec(userSchema());
        }
    } catch (const qm::DbError &e) {
        openError1 = e.message();
        qCWarning(lcData) << "cannot open user database:" << e.what();
        FDConnection1.close();
    }
}

void TDataModule1::openDictionary()
{
    openError2.clear();
    const QString path = dictionaryPath();
    if (!QFileInfo::exists(path))
        return;
    try {
        FDConnection2.open(path);
    } catch (const qm::DbError &e) {
        openError2 = e.message();
        qCWarning(lcData) << "cannot open dictionary:" << e.what();
    }
}

void TDataModule1::connectUserDatabase()
{
    if (FDConnection1.isOpen() && FDConnection1.path() == userDatabasePath())
        return;
    openUserDatabase();
}

void TDataModule1::CompactDatabase(qm::Database &connection)
{
    connection.exec(QStringLiteral("VACUUM;"));
}

void TDataModule1::closeUserDatabase()
{
    emit userDatabaseClosing();
    FDConnection1.close();
}
