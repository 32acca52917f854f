#pragma once

#include "core/Result.h"

#include <QString>

namespace qm {

// The settings in section "qmedo" of config.ini beside the executable. Every read opens
// the file afresh; nothing is cached.
// The keys keep the names config.ini has always used; the constants say what each holds.
namespace ConfigKey {
inline const QString password = QStringLiteral("uid");       // the start-up password, scrambled
inline const QString startPage = QStringLiteral("startui");  // the page the main window opens on
inline const QString sheetTitle = QStringLiteral("skin");    // the prescription sheet's title
inline const QString signature = QStringLiteral("nickname"); // the signature on the sheet (and the lookup's user name)
inline const QString splashPicture = QStringLiteral("startimg"); // the splash picture's path
} // namespace ConfigKey

QString configPath();
QString readConfig(const QString &key);
// Done, or a Failure naming the file that could not be written.
Status writeConfig(const QString &key, const QString &value);

} // namespace qm
