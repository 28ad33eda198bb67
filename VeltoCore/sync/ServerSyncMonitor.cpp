/*
 * Hands out the per-item keys that keep transfers of one item apart, and reports the monitor's
 * state to its owner as a pulse. An operation awaits its key, runs, then releases it, which either
 * wakes the next waiter or frees the key. Pulls raise a counter when they begin and lower it when
 * they end, and both steps publish the pulse. The lock's sets and the counter are plain members
 * without a mutex.
 */
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include "VeltoCore/foundation/PathGuard.h"

#include <QTimer>

#include <algorithm>

namespace velto {

std::shared_ptr<ServerSyncMonitor> ServerSyncMonitor::create(std::shared_ptr<ServerAPI> api, const QString &syncFolder,
                                                             SyncHooks hooks,
                                                             std::shared_ptr<SyncSocketConnector> connector)
{
    // The constructor is private, which rules out std::make_shared; the shared_ptr made here is
    // what lets weak_from_this work later.
    return std::shared_ptr<ServerSyncMonitor>(
        new ServerSyncMonitor(std::move(api), syncFolder, std::move(hooks), std::move(connector)));
}

ServerSyncMonitor::ServerSyncMonitor(std::shared_ptr<ServerAPI> api, const QString &syncFolder, SyncHooks hooks,
                                     std::shared_ptr<SyncSocketConnector> connector)
    : m_api(std::move(api)), m_state(ServerSyncState::shared(syncFolder)), m_hooks(std::move(hooks)),
      m_connector(std::move(connector))
{
}

ServerSyncMonitor::~ServerSyncMonitor()
{
    // The loop and the channel hold the monitor only weakly; they end at
    // their next look. The channel's socket is closed now.
    if (m_sweepTask)
        m_sweepTask->cancel();
    if (m_control)
        m_control->close();
}

ServerSyncMonitor::KeyAwaiter ServerSyncMonitor::acquire(const QString &key)
{
    return KeyAwaiter(*this, key);
}

Task<void> ServerSyncMonitor::acquireAll(QStringList keys)
{
    // One common order prevents deadlock: callers wanting A, B and B, A both take A first. The
    // keys must differ, since a repeated one would wait for itself.
    std::sort(keys.begin(), keys.end());
    for (const QString &key : std::as_const(keys))
        co_await acquire(key);
}

void ServerSyncMonitor::release(const QString &key)
{
    const auto waiting = m_operationWaiters.find(key);
    if (waiting != m_operationWaiters.end() && !waiting->empty()) {
        // The key passes to the first waiter; it stays held.
        const std::coroutine_handle<> next = waiting->front();
        waiting->pop_front();
        if (waiting->empty())
            m_operationWaiters.erase(waiting);
        // The key is still in m_activeOperations here, so a newcomer queues behind the remaining
        // waiters instead of overtaking the one being woken.
        SyncTasks::resumeSoon(next);
        return;
    }
    m_activeOperations.remove(key);
    m_operationWaiters.remove(key);
}

void ServerSyncMonitor::releaseAll(QStringList keys)
{
    std::sort(keys.begin(), keys.end());
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        release(*it);
}

SyncPulse ServerSyncMonitor::currentPulse() const
{
    return SyncPulse{m_pullsInFlight, m_controlConnected, m_lastErrorMessage};
}

void ServerSyncMonitor::publishPulse()
{
    const SyncPulse pulse = currentPulse();
    if (m_lastPulse && *m_lastPulse == pulse)
        return;
    // Recorded before the hook runs, so a hook that publishes the same state again returns early.
    m_lastPulse = pulse;
    if (m_hooks.pulse)
        m_hooks.pulse(pulse);
}

void ServerSyncMonitor::beginPull()
{
    ++m_pullsInFlight;
    publishPulse();
}

void ServerSyncMonitor::endPullSoon()
{
    // The ending transfer does not wait for the pulse that shows it.
    std::weak_ptr<ServerSyncMonitor> weak = weak_from_this();
    // The count stays raised until the timer fires: if another pull begins before then, it goes 1,
    // 2, 1 and the pulse never shows 0 in between.
    QTimer::singleShot(0, QAbstractEventDispatcher::instance(), [weak] {
        if (std::shared_ptr<ServerSyncMonitor> monitor = weak.lock())
            monitor->endPull();
    });
}

void ServerSyncMonitor::endPull()
{
    m_pullsInFlight = std::max<qint64>(0, m_pullsInFlight - 1);
    publishPulse();
}

bool ServerSyncMonitor::isSafePath(const QString &relative)
{
    return PathGuard::isSafeRelativePath(relative);
}

} // namespace velto
