#include "ui/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace qm {

bool openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace qm
