#include "VeltoCore/sync/SyncTask.h"

#include <QThread>

#include <atomic>
#include <cmath>

namespace velto {

namespace {

std::atomic<int> g_running{0};
std::atomic<double> g_timeScale{1.0};

} // namespace

namespace SyncTasks {

void resumeSoon(std::coroutine_handle<> handle)
{
    // The thread's event dispatcher is an object of the thread itself, so
    // the call runs there, from its event loop.
    QObject *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    Q_ASSERT(dispatcher);
    QMetaObject::invokeMethod(dispatcher, [handle] { handle.resume(); }, Qt::QueuedConnection);
}

int running()
{
    return g_running.load();
}

void noteStarted()
{
    g_running.fetch_add(1);
}

void noteEnded()
{
    g_running.fetch_sub(1);
}

double timeScale()
{
    return g_timeScale.load();
}

void setTimeScale(double scale)
{
    g_timeScale.store(scale > 0 ? scale : 1.0);
}

int scaledMs(double seconds)
{
    const double ms = seconds * 1000.0 * timeScale();
    if (!(ms > 0))
        return 0;
    return ms >= 2'000'000'000.0 ? 2'000'000'000 : int(std::llround(ms));
}

} // namespace SyncTasks

SyncCancel::SyncCancel() : m_state(std::make_shared<State>()) {}

void SyncCancel::cancel()
{
    if (m_state->cancelled)
        return;
    m_state->cancelled = true;
    // A handler may remove others; take them all first.
    std::map<int, std::function<void()>> handlers = std::move(m_state->handlers);
    m_state->handlers.clear();
    for (auto &[id, handler] : handlers)
        handler();
}

bool SyncCancel::isCancelled() const
{
    return m_state->cancelled;
}

int SyncCancel::onCancel(std::function<void()> handler)
{
    if (m_state->cancelled) {
        handler();
        return 0;
    }
    const int id = m_state->nextID++;
    m_state->handlers.emplace(id, std::move(handler));
    return id;
}

void SyncCancel::remove(int id)
{
    m_state->handlers.erase(id);
}

} // namespace velto
