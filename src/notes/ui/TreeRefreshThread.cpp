#include "notes/ui/TreeRefreshThread.h"

#include <QMetaObject>

namespace qm {

TreeRefreshThread::TreeRefreshThread(QObject *context, std::function<void()> unit)
    : m_context(context), m_unit(std::move(unit))
{
}

void TreeRefreshThread::run()
{
    QObject *context = m_context.data();
    if (!context)
        return;
    // If the context is destroyed before the unit runs, the posted call is dropped and
    // the wait ends.
    QMetaObject::invokeMethod(context, m_unit, Qt::BlockingQueuedConnection);
}

} // namespace qm
