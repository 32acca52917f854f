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

Status writeConfig(const QString &key, const QString &value)
{
    if (!IniFile::write(configPath(), section, key, value))
        return Failure{QStringLiteral("无法写入配置文件 ") + configPath()};
    return {};
}

} // namespace qm
