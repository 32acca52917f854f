#include "support/TempAppDir.h"

#include "core/AppDir.h"
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace qm {

namespace {
QString readSource(const QString &relative)
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("cannot read ") + file.fileName());
    return QString::fromUtf8(file.readAll());
}
} // namespace

TempAppDir::TempAppDir()
{
    setAppDir(m_dir.path());
}

TempAppDir::~TempAppDir()
{
    setAppDir(QString());
}

QString TempAppDir::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void TempAppDir::writeConfig(const QStringList &lines)
{
    writeFile(QStringLiteral("config.ini"),
              (QStringLiteral("[qmedo]\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void TempAppDir::createUserDatabase()
{
    Database db(file(QStringLiteral("data.db")), Database::Mode::ReadWriteCreate);
    db.exec(readSource(QStringLiteral("data/user-schema.sql")));
}

void TempAppDir::createDictionary()
{
    Database db(file(QStringLiteral("qmedo.db")), Database::Mode::ReadWriteCreate);
    db.exec(readSource(QStringLiteral("data/dictionary/00-schema.sql")));
}

void TempAppDir::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DbError(QStringLiteral("cannot write ") + f.fileName());
    f.write(bytes);
}

} // namespace qm

namespace qm {

QByteArray TempAppDir::readFile(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace qm
