/*
 * Runs the given writes one at a time on a worker thread and brings each follow-up back to the
 * thread the lane object lives in. post queues a job; run takes it, does the work with the lock
 * released, counts it and queues the follow-up. Both sides share one State, whose queue and
 * counters are guarded by its mutex. Waits compare the counters, so a write counts as finished
 * before its follow-up has run. An inline lane does all this within post.
 */
#include "app/model/storage/WriteLane.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace velto {

struct WriteLane::State {
    struct Job {
        std::chrono::steady_clock::time_point given;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    // Both only grow; posted minus finished is the queued writes plus the one under way.
    std::uint64_t posted = 0;
    std::uint64_t finished = 0;
    // When the write under way was given.
    std::optional<std::chrono::steady_clock::time_point> running;
    // The lane goes: nothing more is delivered to it.
    bool stopping = false;
    bool abandoned = false;
    // The lane, to deliver follow-ups to; touched only under the mutex
    // while not stopping.
    WriteLane *lane = nullptr;
    std::thread thread;
};

WriteLane::WriteLane(bool threaded, QObject *parent)
    : QObject(parent), m_threaded(threaded), m_state(std::make_shared<State>())
{
    m_state->lane = this;
}

WriteLane::~WriteLane()
{
    bool leave = false;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
        m_state->lane = nullptr;
        // Only an abandoned lane with unfinished writes leaves its thread behind: with 3 given and
        // 3 finished it still joins, abandoned or not.
        leave = m_state->abandoned && m_state->finished < m_state->posted;
        // What was given is written all the same: only the follow-ups go.
        for (State::Job &job : m_state->jobs)
            job.done = nullptr;
    }
    // Wakes a worker asleep on an empty queue; without this the join below would wait for ever.
    m_state->wake.notify_all();
    if (!m_state->thread.joinable())
        return;
    if (!leave) {
        m_state->thread.join();
        return;
    }
    // A disk that does not answer holds the thread: it is left to finish,
    // holding the state it alone uses from now on.
    m_state->thread.detach();
}

void WriteLane::post(std::function<void()> work, std::function<void()> done)
{
    if (!m_threaded) {
        {
            const std::lock_guard lock(m_state->mutex);
            ++m_state->posted;
            m_state->running = std::chrono::steady_clock::now();
        }
        if (work)
            work();
        {
            // The lock ends before settled is emitted: a slot may call pending, which takes the
            // same mutex, and that mutex is not recursive.
            const std::lock_guard lock(m_state->mutex);
            ++m_state->finished;
            m_state->running.reset();
        }
        // At once, as if the write had been made by the caller.
        emit settled();
        if (done)
            done();
        return;
    }
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->jobs.push_back({std::chrono::steady_clock::now(), std::move(work), std::move(done)});
        ++m_state->posted;
        // The worker starts with the first write. It captures the State and not the lane, so the
        // State lives on for a detached thread.
        if (!m_state->thread.joinable())
            m_state->thread = std::thread([state = m_state] { run(state); });
    }
    m_state->wake.notify_all();
}

void WriteLane::run(std::shared_ptr<State> state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
        // The queue decides, not stopping: a lane going away still has its remaining writes done
        // before the loop ends.
        if (state->jobs.empty())
            return;
        State::Job job = std::move(state->jobs.front());
        state->jobs.pop_front();
        // The time it was given, not the time it started: a write that queued 5 s behind another
        // already reports those 5 s.
        state->running = job.given;
        lock.unlock();
        if (job.work)
            job.work();
        lock.lock();
        state->running.reset();
        ++state->finished;
        state->idle.notify_all();
        // Delivered once the write counts as finished, so a follow-up that
        // asks the lane finds it done; posted under the lock, so a lane
        // going away is never posted to.
        if (!state->stopping && state->lane) {
            QPointer<WriteLane> lane(state->lane);
            QMetaObject::invokeMethod(
                state->lane,
                [lane, done = std::move(job.done)] {
                    if (!lane)
                        return;
                    emit lane->settled();
                    if (done)
                        done();
                },
                Qt::QueuedConnection);
        }
    }
}

void WriteLane::drain()
{
    std::unique_lock lock(m_state->mutex);
    // Fixed at entry: with 5 posted and 3 finished this waits for two more, however many are
    // posted meanwhile.
    const std::uint64_t target = m_state->posted;
    m_state->idle.wait(lock, [&] { return m_state->abandoned || m_state->finished >= target; });
}

bool WriteLane::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_state->mutex);
    const std::uint64_t target = m_state->posted;
    m_state->idle.wait_for(lock, timeout, [&] { return m_state->abandoned || m_state->finished >= target; });
    // Compared again because abandoning also ends the wait; unfinished writes then give false.
    return m_state->finished >= target;
}

void WriteLane::deliverFinished()
{
    if (m_threaded)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool WriteLane::waitUntil(const std::function<bool()> &done, qint64 milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Follow-ups are delivered before each check, since `done` may depend on them, so even a wait
    // of 0 ms gets one pass. Waiting in slices of at most 20 ms lets this thread deliver early
    // follow-ups while later writes still run.
    for (;;) {
        deliverFinished();
        if (done())
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!m_threaded || left.count() <= 0 || isAbandoned())
            return false;
        (void)waitFor(std::min(left, std::chrono::milliseconds(20)));
    }
}

int WriteLane::pending() const
{
    const std::lock_guard lock(m_state->mutex);
    return int(m_state->posted - m_state->finished);
}

std::optional<std::chrono::milliseconds> WriteLane::waitingFor() const
{
    const std::lock_guard lock(m_state->mutex);
    std::optional<std::chrono::steady_clock::time_point> oldest = m_state->running;
    if (!oldest && !m_state->jobs.empty())
        oldest = m_state->jobs.front().given;
    if (!oldest)
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *oldest);
}

void WriteLane::abandonWaits()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->abandoned = true;
    m_state->idle.notify_all();
}

bool WriteLane::isAbandoned() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->abandoned;
}

void WriteLane::release(std::unique_ptr<WriteLane> lane)
{
    if (!lane)
        return;
    WriteLane *released = lane.release();
    released->setParent(nullptr);
    if (released->pending() == 0) {
        delete released;
        return;
    }
    // On the lane's own thread settled can't arrive before this connection, as it comes through
    // the event loop. The deletion is deferred because the lane is still emitting, and the write's
    // follow-up runs right after the signal.
    connect(released, &WriteLane::settled, released, [released] {
        if (released->pending() == 0)
            released->deleteLater();
    });
}

} // namespace velto
