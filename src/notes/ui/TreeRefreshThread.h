#pragma once

#include <QPointer>
#include <QThread>

#include <functional>

namespace qm {

// The background refresh of the notes tree: the request returns at once, and the thread
// hands the whole refresh to the user-interface thread as one unit and waits until it
// has run. Its finished signal (queued to the receiver's thread) ends the refresh there.
// Nothing but the hand-over happens on this thread: the tree and the database are only
// touched on the user-interface thread.
class TreeRefreshThread : public QThread {
    Q_OBJECT
public:
    // unit runs on context's thread; when context is gone first, the thread just ends.
    TreeRefreshThread(QObject *context, std::function<void()> unit);

protected:
    void run() override;

private:
    QPointer<QObject> m_context;
    std::function<void()> m_unit;
};

} // namespace qm
