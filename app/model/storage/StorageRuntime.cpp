/*
 * Implements delayed tasks and background work twice: on Qt timers and worker threads, and on a
 * clock moved by hand. The system runtime keeps one timer per pending task and posts follow-ups to
 * a context object on the main thread. The manual runtime keeps its tasks in a map sorted by due
 * time and then id, and runs them on the caller's thread inside advance. Its background work runs
 * at once or waits in a held list, and the follow-up becomes an ordinary task in that map.
 */
#include "app/model/storage/StorageRuntime.h"

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace velto {

namespace {

class SystemStorageRuntime final : public StorageRuntime {
public:
    SystemStorageRuntime()
    {
        // Follow-ups of background work are delivered to this object, which
        // lives on the main thread.
        m_context.moveToThread(QCoreApplication::instance() ? QCoreApplication::instance()->thread()
                                                            : m_context.thread());
    }

    const Clock &clock() const override { return Clock::system(); }

    TaskId schedule(qint64 delayMs, std::function<void()> task) override
    {
        const TaskId id = m_nextId++;
        // The timer is a child of m_context, and Qt wants parent and child on one thread, so
        // schedule has to be called on the main thread.
        auto *timer = new QTimer(&m_context);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, &m_context, [this, id, timer, task = std::move(task)]() {
            // The id is forgotten before the task runs, so a task that cancels itself finds
            // nothing. The timer is deleted later because this very lambda belongs to its
            // connection and is still running.
            m_timers.remove(id);
            timer->deleteLater();
            task();
        });
        m_timers.insert(id, timer);
        // QTimer takes an int: a negative delay becomes 0, and one beyond about 24.8 days is cut
        // to that length.
        timer->start(int(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
        return id;
    }

    void cancel(TaskId id) override
    {
        // An id that already ran is no longer in the hash, and take then gives a null pointer.
        if (QTimer *timer = m_timers.take(id)) {
            timer->stop();
            timer->deleteLater();
        }
    }

    void runInBackground(std::function<void()> work, std::function<void()> done) override
    {
        QPointer<QObject> context(&m_context);
        BackgroundWork::start([context, work = std::move(work), done = std::move(done)]() mutable {
            work();
            // The queued call makes `done` run from the event loop of the thread m_context lives
            // on, not on the worker.
            if (context)
                QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
        });
    }

private:
    QObject m_context;
    QHash<TaskId, QTimer *> m_timers;
    TaskId m_nextId = 1;
};

} // namespace

StorageRuntime &StorageRuntime::system()
{
    static SystemStorageRuntime runtime;
    return runtime;
}

// A clock passed in is not owned and must outlive the runtime; without one the runtime makes and
// owns its own.
ManualStorageRuntime::ManualStorageRuntime(ManualClock *clock)
{
    if (!clock) {
        m_ownClock = std::make_unique<ManualClock>();
        clock = m_ownClock.get();
    }
    m_clock = clock;
}

qint64 ManualStorageRuntime::nowMs() const
{
    return m_clock->now().toMSecsSinceEpoch();
}

StorageRuntime::TaskId ManualStorageRuntime::schedule(qint64 delayMs, std::function<void()> task)
{
    const TaskId id = m_nextId++;
    // Ids grow with each call, so tasks due at the same millisecond keep the order in which they
    // were scheduled.
    m_tasks.emplace(Key{nowMs() + qMax<qint64>(0, delayMs), id}, std::move(task));
    return id;
}

void ManualStorageRuntime::cancel(TaskId id)
{
    // The map is sorted by due time first, so finding a task by id alone takes a walk through it.
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if (it->first.id == id) {
            m_tasks.erase(it);
            return;
        }
    }
}

void ManualStorageRuntime::runInBackground(std::function<void()> work, std::function<void()> done)
{
    if (m_holdBackground) {
        m_held.emplace_back(std::move(work), std::move(done));
        return;
    }
    work();
    schedule(0, std::move(done));
}

void ManualStorageRuntime::releaseBackground()
{
    // The hold is lifted first, or runInBackground would put the work straight back. The list is
    // moved out so that work which holds again and adds entries does not change the list being
    // walked.
    m_holdBackground = false;
    auto held = std::move(m_held);
    m_held.clear();
    for (auto &[work, done] : held)
        runInBackground(std::move(work), std::move(done));
}

void ManualStorageRuntime::advance(qint64 milliseconds)
{
    // The end is fixed before the first task runs. With tasks due at 10 and 30 and the clock at 0,
    // advance(20) sets the clock to 10, runs the first task, then sets it to 20; nextDueIn then
    // gives 10.
    const qint64 end = nowMs() + qMax<qint64>(0, milliseconds);
    while (!m_tasks.empty() && m_tasks.begin()->first.due <= end) {
        // The task leaves the map before it is called, so it may schedule or cancel others freely,
        // and what it schedules up to the end still runs in this loop.
        auto node = m_tasks.extract(m_tasks.begin());
        // A task can be overdue when the clock was moved from outside; it then runs at the current
        // time, as the clock is not set back.
        if (node.key().due > nowMs())
            m_clock->set(QDateTime::fromMSecsSinceEpoch(node.key().due, Qt::UTC));
        node.mapped()();
    }
    if (end > nowMs())
        m_clock->set(QDateTime::fromMSecsSinceEpoch(end, Qt::UTC));
}

qint64 ManualStorageRuntime::nextDueIn() const
{
    if (m_tasks.empty())
        return -1;
    return qMax<qint64>(0, m_tasks.begin()->first.due - nowMs());
}

} // namespace velto
