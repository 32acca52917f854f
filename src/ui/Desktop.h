#pragma once

#include <QString>

namespace qm {

// Hands a file to the desktop: the default browser, word processor or picture viewer.
// Returns false when no program took it.
bool openWithDesktop(const QString &path);

} // namespace qm
