#include "app/QuilmedoApplication.h"

#include "core/Guard.h"
#include "ui/Accessibility.h"

#include <exception>

namespace qm {

QuilmedoApplication::QuilmedoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    qm::installAccessibilityFixes();
}

bool QuilmedoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "unhandled failure in event handler:" << QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(lcApp) << "unhandled failure in event handler";
    }
    return false;
}

} // namespace qm
