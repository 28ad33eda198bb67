#include "app/model/storage/WriteLane.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace velto {

WriteLane::WriteLane(bool threaded, QObject *parent) : QObject(parent), m_threaded(threaded) {}

WriteLane::~WriteLane()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // What was given is written all the same: only the follow-ups go.
        for (Job &job : m_jobs)
            job.done = nullptr;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WriteLane::post(std::function<void()> work, std::function<void()> done)
{
    if (!m_threaded) {
        {
            const std::lock_guard lock(m_mutex);
            ++m_posted;
            m_running = std::chrono::steady_clock::now();
        }
        if (work)
            work();
        {
            const std::lock_guard lock(m_mutex);
            ++m_finished;
            m_running.reset();
        }
        // At once, as if the write had been made by the caller.
        emit settled();
        if (done)
            done();
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::chrono::steady_clock::now(), std::move(work), std::move(done)});
        ++m_posted;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void WriteLane::deliver(std::function<void()> done)
{
    QPointer<WriteLane> self(this);
    const auto followUp = [self, done = std::move(done)] {
        if (!self)
            return;
        emit self->settled();
        if (done)
            done();
    };
    QMetaObject::invokeMethod(this, followUp, Qt::QueuedConnection);
}

void WriteLane::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = job.given;
        const bool deliverIt = !m_stopping;
        lock.unlock();
        if (job.work)
            job.work();
        lock.lock();
        m_running.reset();
        ++m_finished;
        m_idle.notify_all();
        // Delivered once the write counts as finished, so a follow-up that
        // asks the lane finds it done.
        if (deliverIt) {
            lock.unlock();
            deliver(std::move(job.done));
            lock.lock();
        }
    }
}

void WriteLane::drain()
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_posted;
    m_idle.wait(lock, [&] { return m_finished >= target; });
}

bool WriteLane::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t target = m_posted;
    return m_idle.wait_for(lock, timeout, [&] { return m_finished >= target; });
}

void WriteLane::deliverFinished()
{
    if (m_threaded)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool WriteLane::waitUntil(const std::function<bool()> &done, qint64 milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        deliverFinished();
        if (done())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (!m_threaded)
            return done();
        (void)waitFor(std::min(left, std::chrono::milliseconds(20)));
    }
}

int WriteLane::pending() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_posted - m_finished);
}

std::optional<std::chrono::milliseconds> WriteLane::waitingFor() const
{
    const std::lock_guard lock(m_mutex);
    std::optional<std::chrono::steady_clock::time_point> oldest = m_running;
    if (!oldest && !m_jobs.empty())
        oldest = m_jobs.front().given;
    if (!oldest)
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *oldest);
}

} // namespace velto
