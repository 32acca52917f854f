#include "core/AppDir.h"

#include <QCoreApplication>
#include <QDir>

namespace qm {

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString appDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    return QCoreApplication::applicationDirPath();
}

void setAppDir(const QString &dir)
{
    overrideDir() = dir;
}

QString appFile(const QString &name)
{
    return QDir(appDir()).filePath(name);
}

} // namespace qm
