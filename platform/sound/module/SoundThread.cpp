/*
 * Keeps one lazily started thread with an anchor object living on it; run and post hand work to
 * that anchor, blocking or queued. All shared state sits in one Home guarded by HomeLock. When the
 * application ends, a post routine runs the atEnd callbacks on the thread in reverse order,
 * flushes deferred deletes, deletes the anchor, then stops and joins the thread. From then on
 * home() gives null and nothing more runs there.
 */
#include "platform/sound/module/SoundThread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <vector>

namespace {
struct Home {
    QThread* thread = nullptr;
    QObject* anchor = nullptr;
    bool ended = false;
    std::vector<std::function<void()>> atEnd;
};

Home& TheHome()
{
    static Home home;
    return home;
}

QMutex& HomeLock()
{
    static QMutex lock;
    return lock;
}

void EndSoundThread()
{
    Home& h = TheHome();
    // No work ever asked for the thread, so there is nothing to end.
    if (!h.thread) return;
    std::vector<std::function<void()>> last;
    {
        const QMutexLocker lock(&HomeLock());
        // Taken out under the lock so the callbacks run without holding it.
        last.swap(h.atEnd);
    }
    QMetaObject::invokeMethod(
        h.anchor,
        [&last] {
            for (auto it = last.rbegin(); it != last.rend(); ++it) (*it)();
            // Qt's audio objects let go of their streams from the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        Qt::BlockingQueuedConnection);
    {
        const QMutexLocker lock(&HomeLock());
        // Set before the anchor is deleted, so home() gives null rather than a deleted anchor.
        h.ended = true;
    }
    QMetaObject::invokeMethod(h.anchor, [anchor = h.anchor] { delete anchor; }, Qt::BlockingQueuedConnection);
    h.anchor = nullptr;
    h.thread->quit();
    h.thread->wait();
    delete h.thread;
    h.thread = nullptr;
}
}

QObject* SoundThread::home()
{
    Home& h = TheHome();
    const QMutexLocker lock(&HomeLock());
    if (h.ended) return nullptr;
    if (!h.thread) {
        h.thread = new QThread;
        h.thread->setObjectName(QStringLiteral("Fablewick sound"));
        h.thread->start(QThread::TimeCriticalPriority);
        h.anchor = new QObject;
        h.anchor->moveToThread(h.thread);
        // Ended while the application still exists, so Qt's audio goes before it does.
        qAddPostRoutine(EndSoundThread);
    }
    return h.anchor;
}

bool SoundThread::isCurrent()
{
    const QMutexLocker lock(&HomeLock());
    return TheHome().thread && QThread::currentThread() == TheHome().thread;
}

bool SoundThread::run(const std::function<void()>& work)
{
    QObject* anchor = home();
    if (!anchor) return false;
    // On the sound thread itself a blocking queued call would wait on its own event loop forever,
    // so the work runs directly.
    if (QThread::currentThread() == anchor->thread()) {
        work();
        return true;
    }
    QMetaObject::invokeMethod(anchor, work, Qt::BlockingQueuedConnection);
    return true;
}

void SoundThread::post(std::function<void()> work)
{
    if (QObject* anchor = home()) QMetaObject::invokeMethod(anchor, std::move(work), Qt::QueuedConnection);
}

void SoundThread::atEnd(std::function<void()> last)
{
    // Starts the thread, and with it the end routine, so what is registered is run.
    home();
    const QMutexLocker lock(&HomeLock());
    if (!TheHome().ended) TheHome().atEnd.push_back(std::move(last));
}
