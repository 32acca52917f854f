#pragma once

#include <QString>

namespace qm {

// The settings in section "qmedo" of config.ini beside the executable. Every read opens
// the file afresh; nothing is cached.
namespace ConfigKey {
inline const QString uid = QStringLiteral("uid");
inline const QString startui = QStringLiteral("startui");
inline const QString skin = QStringLiteral("skin");
inline const QString nickname = QStringLiteral("nickname");
inline const QString startimg = QStringLiteral("startimg");
} // namespace ConfigKey

QString configPath();
QString readConfig(const QString &key);
// False when the file could not be written.
bool writeConfig(const QString &key, const QString &value);

} // namespace qm
