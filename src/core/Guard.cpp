#include "core/Guard.h"

#include <exception>

Q_LOGGING_CATEGORY(lcApp, "qm.app")

namespace qm {

bool guard(const char *handler, const std::function<void()> &body, const QLoggingCategory &category)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        qCWarning(category).noquote() << handler << "failed:" << QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(category).noquote() << handler << "failed: unknown exception";
    }
    return false;
}

} // namespace qm
