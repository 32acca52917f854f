#include "support/DesktopRecorder.h"

#include <QDesktopServices>

namespace qm::test {

DesktopRecorder::DesktopRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

DesktopRecorder::~DesktopRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void DesktopRecorder::open(const QUrl &url)
{
    opened.append(url.toLocalFile());
}

} // namespace qm::test
