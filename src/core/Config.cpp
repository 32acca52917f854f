#include "core/Config.h"

#include "core/AppDir.h"
#include "core/IniFile.h"

namespace qm {

namespace {
const QString section = QStringLiteral("qmedo");
}

QString configPath()
{
    return appFile(QStringLiteral("config.ini"));
}

QString readConfig(const QString &key)
{
    return IniFile::read(configPath(), section, key);
}

bool writeConfig(const QString &key, const QString &value)
{
    return IniFile::write(configPath(), section, key, value);
}

} // namespace qm
