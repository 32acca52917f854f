#pragma once

#include <QString>

namespace qm {

// The application directory: where the executable, config.ini, data.db and qmedo.db live.
// Tests point it at a temporary directory.
QString appDir();
void setAppDir(const QString &dir);
// A file name resolved against the application directory.
QString appFile(const QString &name);

} // namespace qm
