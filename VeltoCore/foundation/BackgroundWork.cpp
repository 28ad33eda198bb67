#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace velto::BackgroundWork {

namespace {

// How far behind the window's thread the work runs: at five steps of
// niceness a worker sharing a processor with it gets about a quarter of it.
constexpr int behindTheWindow = 5;

// Threads of the waiting pool mostly sleep: a few more than a small
// machine has processors cost nothing while they wait.
constexpr int leastWaitingThreads = 8;

struct NamedPool {
    const char *name;
    QPointer<QThreadPool> shared;
    // Before any application exists (and after it is gone) a pool of its own.
    QThreadPool *orphan = nullptr;
};

std::mutex poolMutex;
NamedPool background{"velto-background", {}, nullptr};
NamedPool waiting{"velto-waiting", {}, nullptr};
NamedPool waitedFor{"velto-waited-for", {}, nullptr};

// One piece of waited-for work runs at a time in practice (a replace, then
// its undo); its own parallel loops do the rest.
constexpr int waitedForThreads = 2;

// Set on a thread doing work the writer waits for.
thread_local bool besideTheWindow = false;

int threadsFor(const NamedPool &named)
{
    const int processors = QThreadPool::globalInstance()->maxThreadCount();
    if (&named == &waitedFor)
        return waitedForThreads;
    return &named == &waiting ? std::max(processors, leastWaitingThreads) : processors;
}

QThreadPool &poolOf(NamedPool &named)
{
    const std::lock_guard lock(poolMutex);
    if (named.shared)
        return *named.shared;
    QCoreApplication *application = QCoreApplication::instance();
    // Made on the application's thread only (it is the pool's parent).
    if (application && QThread::currentThread() != application->thread())
        return *QThreadPool::globalInstance();
    if (!application) {
        if (!named.orphan) {
            named.orphan = new QThreadPool;
            named.orphan->setMaxThreadCount(threadsFor(named));
        }
        return *named.orphan;
    }
    auto *made = new QThreadPool(application);
    made->setObjectName(QString::fromLatin1(named.name));
    made->setMaxThreadCount(threadsFor(named));
    named.shared = made;
    return *made;
}

} // namespace

QThreadPool &pool()
{
    return poolOf(background);
}

void start(std::function<void()> work)
{
    pool().start([work = std::move(work)] {
        runBehindTheWindow();
        work();
    });
}

QThreadPool &waitingPool()
{
    return poolOf(waiting);
}

void startWaiting(std::function<void()> work)
{
    waitingPool().start([work = std::move(work)] {
        runBehindTheWindow();
        work();
    });
}

QThreadPool &waitedForPool()
{
    return poolOf(waitedFor);
}

void startWaitedFor(std::function<void()> work)
{
    waitedForPool().start([work = std::move(work)] {
        runBesideTheWindow();
        work();
    });
}

void runBesideTheWindow()
{
    besideTheWindow = true;
}

bool runsBesideTheWindow()
{
    return besideTheWindow;
}

void runBehindTheWindow()
{
    if (besideTheWindow)
        return;
    // Linux gives each thread its own niceness, and a thread starts with
    // that of the thread that made it: the step is counted from the
    // program's first thread (the window's, whose id is the process's), so
    // a pool thread a worker made does not go further behind, and a
    // program started niced keeps its workers behind its window.
    static thread_local const bool behind = [] {
        errno = 0;
        const int window = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
        const auto thread = static_cast<id_t>(::gettid());
        const int now = errno == 0 ? ::getpriority(PRIO_PROCESS, thread) : 0;
        if (errno == 0 && now < window + behindTheWindow)
            ::setpriority(PRIO_PROCESS, thread, std::min(window + behindTheWindow, 19));
        return true;
    }();
    (void)behind;
}

void runAsHelper(bool starterBeside)
{
    if (starterBeside)
        runBesideTheWindow();
    else
        runBehindTheWindow();
}

bool waitForDone(int msecs)
{
    // Any pool's tasks may start work on another: done when all are idle
    // at once.
    const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs));
    const auto left = [&deadline] { return int(std::min<qint64>(deadline.remainingTime(), INT_MAX)); };
    while (true) {
        if (!waitedForPool().waitForDone(left()) || !waitingPool().waitForDone(left()) || !pool().waitForDone(left()))
            return false;
        if (waitedForPool().waitForDone(0) && waitingPool().waitForDone(0))
            return true;
    }
}

} // namespace velto::BackgroundWork
