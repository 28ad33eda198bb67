#pragma once

#include "VeltoCore/foundation/Clock.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

namespace velto {

// Time and threads as document storage sees them: the current time, main
// thread calls after a delay, and work off the main thread whose follow-up
// comes back to the main thread. Tests drive a ManualStorageRuntime instead
// of waiting for real timers.
class StorageRuntime {
public:
    using TaskId = quint64;

    virtual ~StorageRuntime() = default;

    virtual const Clock &clock() const = 0;
    QDateTime now() const { return clock().now(); }

    // Runs `task` on the main thread `delayMs` from now; the id cancels it.
    virtual TaskId schedule(qint64 delayMs, std::function<void()> task) = 0;
    // Cancelling an id that already ran or was cancelled does nothing.
    virtual void cancel(TaskId id) = 0;
    // Runs `work` off the main thread, then `done` on the main thread.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;

    // Real timers on the Qt event loop and the global thread pool. Needs a
    // QCoreApplication; created on first use on the main thread.
    static StorageRuntime &system();
};

// A runtime whose time moves only when told: `advance` runs the due tasks in
// the order of their due time (then of scheduling); background work runs at
// once and its follow-up is queued as a task due now.
class ManualStorageRuntime final : public StorageRuntime {
public:
    explicit ManualStorageRuntime(ManualClock *clock = nullptr);

    const Clock &clock() const override { return *m_clock; }
    ManualClock &manualClock() { return *m_clock; }

    TaskId schedule(qint64 delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;

    // Moves the clock forward, running every task that falls due on the way
    // at its due time.
    void advance(qint64 milliseconds);
    // Runs the tasks due now (also those they schedule for now).
    void runDue() { advance(0); }
    int pendingCount() const { return int(m_tasks.size()); }
    // Milliseconds from now to the next pending task, or -1.
    qint64 nextDueIn() const;
    // Keeps background work waiting until releaseBackground() when true.
    void holdBackground(bool hold) { m_holdBackground = hold; }
    void releaseBackground();
    int heldBackgroundCount() const { return int(m_held.size()); }

private:
    struct Key {
        qint64 due;
        TaskId id;
        bool operator<(const Key &other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    qint64 nowMs() const;

    std::unique_ptr<ManualClock> m_ownClock;
    ManualClock *m_clock;
    std::map<Key, std::function<void()>> m_tasks;
    TaskId m_nextId = 1;
    bool m_holdBackground = false;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> m_held;
};

} // namespace velto
