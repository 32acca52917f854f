#pragma once

#include "core/Result.h"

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
// Done, or a Failure naming the file that could not be written.
Status writeConfig(const QString &key, const QString &value);

} // namespace qm
