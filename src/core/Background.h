#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

namespace qm {

// ThreadSanitizer cannot see the locks inside Debian's Qt (not built with it), so it takes
// the hand-over of work to a pool thread, and of its result back, for a race. These make
// both hand-overs visible to it; elsewhere they are nothing.
inline void handOverRelease([[maybe_unused]] void *token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#endif
}
inline void handOverAcquire([[maybe_unused]] void *token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#endif
}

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
    auto token = std::make_shared<char>();
    auto *watcher = new QFutureWatcher<R>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, token, then = std::forward<Then>(then)]() mutable {
                         handOverAcquire(token.get());
                         if constexpr (std::is_void_v<R>) {
                             then();
                         } else {
                             then(watcher->result());
                         }
                         watcher->deleteLater();
                     });
    handOverRelease(token.get());
    QFuture<R> future = QtConcurrent::run(pool, [token, work = std::forward<Work>(work)]() mutable -> R {
        handOverAcquire(token.get());
        if constexpr (std::is_void_v<R>) {
            work();
            handOverRelease(token.get());
        } else {
            R result = work();
            handOverRelease(token.get());
            return result;
        }
    });
    watcher->setFuture(future);
    return future;
}

} // namespace qm
