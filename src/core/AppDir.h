#pragma once

#include <QString>

namespace qm {

// The application directory: where config.ini, data.db and qmedo.db live. It is the
// executable's own directory, unless the environment variable QUILMEDO_APPDIR names
// another one: the installed launcher gives each user a directory of their own that way,
// while the executable and its HTML engine plugin stay in the package's directory.
// Tests point it at a temporary directory with setAppDir(), which wins over both.
QString appDir();
void setAppDir(const QString &dir);
// A file name resolved against the application directory.
QString appFile(const QString &name);

// The environment variable that names the application directory.
inline constexpr char appDirVariable[] = "QUILMEDO_APPDIR";

} // namespace qm
