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
    // A relative name is taken from the directory the program was started in, made
    // absolute here so that a later change of the current directory cannot move it.
    static const QString told = [] {
        const QString dir = qEnvironmentVariable(appDirVariable);
        return dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
    }();
    if (!told.isEmpty())
        return told;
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
