// Starting and stopping live sync, and the reaction to each notice of the
// control channel.
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include <QElapsedTimer>

namespace velto {

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::start(QString userName, QString userColor)
{
    const qint64 stops = m_stops;
    const QString key = QLatin1StringView(manifestKey);
    co_await acquire(key);
    Outcome pulled = co_await pullManifestLocked();
    release(key);
    if (!pulled)
        co_return pulled.failure();
    ServerOutcome<bool> swept = co_await sweep();
    if (!swept)
        co_return swept.failure();
    if (m_stops != stops)
        co_return ServerNothing{};

    // The passcode is read once: the channel keeps it until sync starts again.
    std::weak_ptr<ServerSyncMonitor> weak = weak_from_this();
    if (m_control)
        m_control->close();
    m_control = ServerControlChannel::create(
        m_api->link(), m_api->password(), m_api->clientID(), userName, userColor, m_connector,
        [weak](ControlEvent event) { return handleControlEventWeakly(weak, std::move(event)); });
    m_control->start();
    startSweepLoop();
    co_return ServerNothing{};
}

void ServerSyncMonitor::renameWriter(const QString &userName, const QString &userColor)
{
    if (!m_control)
        return;
    std::weak_ptr<ServerSyncMonitor> weak = weak_from_this();
    m_control->close();
    m_control = ServerControlChannel::create(
        m_api->link(), m_api->password(), m_api->clientID(), userName, userColor, m_connector,
        [weak](ControlEvent event) { return handleControlEventWeakly(weak, std::move(event)); });
    m_control->start();
}

void ServerSyncMonitor::stop()
{
    ++m_stops;
    if (m_sweepTask)
        m_sweepTask->cancel();
    if (m_control) {
        m_control->close();
        m_control.reset();
    }
}

Task<void> ServerSyncMonitor::handleControlEventWeakly(std::weak_ptr<ServerSyncMonitor> weak, ControlEvent event)
{
    const std::shared_ptr<ServerSyncMonitor> monitor = weak.lock();
    if (!monitor)
        co_return;
    co_await monitor->handleControlEvent(std::move(event));
}

namespace {

qint64 steadyNow()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

Task<void> ServerSyncMonitor::paceNoticedPull(QString key)
{
    // However often the server says a thing changed, it is pulled at most
    // once a second; the notices that come meanwhile collapse in the
    // channel into the one waiting behind this.
    static constexpr qint64 spacingMs = 1000;
    const auto last = m_noticedPulls.constFind(key);
    if (last != m_noticedPulls.cend()) {
        const qint64 wait = *last + spacingMs - steadyNow();
        if (wait > 0)
            (void)co_await SyncTasks::sleepFor(double(wait) / 1000.0);
    }
    const qint64 now = steadyNow();
    m_noticedPulls.removeIf([now](const QHash<QString, qint64>::iterator &entry) { return now - entry.value() >= spacingMs; });
    m_noticedPulls.insert(key, now);
}

Task<void> ServerSyncMonitor::handleControlEvent(ControlEvent event)
{
    m_idleSweeps = 0;
    switch (event.kind) {
    case ControlEvent::Kind::roster:
        if (m_hooks.roster)
            m_hooks.roster(event.keptRoster());
        break;
    case ControlEvent::Kind::manifestChanged: {
        // The revision of the notice is not used: the pull decides.
        const QString key = QLatin1StringView(manifestKey);
        co_await paceNoticedPull(key);
        co_await acquire(key);
        (void)co_await pullManifestLocked();
        release(key);
        break;
    }
    case ControlEvent::Kind::documentChanged: {
        if (!isSafePath(event.relative))
            break;
        const QString key = documentKey(event.relative);
        co_await paceNoticedPull(key);
        co_await acquire(key);
        (void)co_await pullDocumentLocked(event.relative);
        release(key);
        break;
    }
    case ControlEvent::Kind::fileChanged:
        if (event.deleted)
            (void)co_await applyRemoteFileDeletion(event.relative);
        else
            (void)co_await pullAnnouncedResource(event.relative);
        break;
    case ControlEvent::Kind::commentsChanged:
        if (m_hooks.commentsChanged)
            m_hooks.commentsChanged();
        break;
    case ControlEvent::Kind::connected:
        m_controlConnected = true;
        publishPulse();
        // Back after an outage: the pause that its failures had set is over.
        if (m_wasDisconnected) {
            m_wasDisconnected = false;
            m_sweepFailures = 0;
        }
        // The server tells only those listening: what changed before the
        // channel was up (since the opening sweep, or during an outage) is
        // fetched by a sweep at once, not when the idle pace (which grows to
        // a minute and more) comes round.
        if (m_sweepTask && !m_sweepTask->isCancelled())
            startSweepLoop(true);
        break;
    case ControlEvent::Kind::disconnected:
        m_controlConnected = false;
        // A channel the server closed may mean the project went: the next
        // sweep comes soon and finds out.
        if (!m_wasDisconnected && m_sweepTask && !m_sweepTask->isCancelled())
            startSweepLoop();
        m_wasDisconnected = true;
        publishPulse();
        break;
    }
}

} // namespace velto
