#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

namespace qm {

// The program's one way to run work off the GUI thread.
//
// work runs on a thread of pool (the shared pool unless a caller needs a lane of its
// own, e.g. a pool of one thread for writes that must keep their order). Its result is
// handed to then on receiver's thread, through the event loop: never by a blocking call,
// so then never runs inside a message box or dialog that a handler has open. When the
// receiver is destroyed first, the result is dropped.
//
// work must not throw: it catches what it can fail on and returns it (a Result). It must
// not touch widgets or objects of the receiver's thread.
template <typename Work, typename Then>
QFuture<std::invoke_result_t<std::decay_t<Work>>> runInBackground(QObject *receiver, Work &&work, Then &&then,
                                                                  QThreadPool *pool = QThreadPool::globalInstance())
{
    using R = std::invoke_result_t<std::decay_t<Work>>;
    auto *watcher = new QFutureWatcher<R>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, then = std::forward<Then>(then)]() mutable {
                         if constexpr (std::is_void_v<R>) {
                             then();
                         } else {
                             then(watcher->result());
                         }
                         watcher->deleteLater();
                     });
    QFuture<R> future = QtConcurrent::run(pool, std::forward<Work>(work));
    watcher->setFuture(future);
    return future;
}

} // namespace qm
