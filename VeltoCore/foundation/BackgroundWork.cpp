#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <mutex>
#include <utility>

namespace velto::BackgroundWork {

namespace {

std::mutex poolMutex;
QPointer<QThreadPool> shared;
// Before any application exists (and after it is gone) a pool of its own.
QThreadPool *orphan = nullptr;

} // namespace

QThreadPool &pool()
{
    const std::lock_guard lock(poolMutex);
    if (shared)
        return *shared;
    QCoreApplication *application = QCoreApplication::instance();
    // Made on the application's thread only (it is the pool's parent).
    if (application && QThread::currentThread() != application->thread())
        return *QThreadPool::globalInstance();
    if (!application) {
        if (!orphan)
            orphan = new QThreadPool;
        return *orphan;
    }
    // As many threads as the global pool, for the same machine.
    auto *made = new QThreadPool(application);
    made->setObjectName(QStringLiteral("velto-background"));
    made->setMaxThreadCount(QThreadPool::globalInstance()->maxThreadCount());
    shared = made;
    return *made;
}

void start(std::function<void()> work)
{
    pool().start(std::move(work));
}

bool waitForDone(int msecs)
{
    return pool().waitForDone(msecs);
}

} // namespace velto::BackgroundWork
