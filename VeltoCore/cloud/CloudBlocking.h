#pragma once

#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/CloudNetwork.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

// Waiting for an asynchronous cloud operation from a worker thread that has
// no event loop of its own (an import, a publication, a compile job). The
// completion runs on the cloud network thread and hands its value over;
// the worker sleeps until it arrives or the writer cancels. Never call from
// the network thread itself (it would wait for itself) nor from a thread
// that shows a window.
namespace velto::CloudBlocking {

// One value handed from the network thread to the waiting worker.
template <typename T>
class Slot {
public:
    void put(T value)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_value)
            m_value.emplace(std::move(value));
        m_ready.wakeAll();
    }
    void wake()
    {
        QMutexLocker lock(&m_mutex);
        m_woken = true;
        m_ready.wakeAll();
    }
    // The value, or none when cancelled first.
    std::optional<T> take(CloudCancellation *cancel)
    {
        QMutexLocker lock(&m_mutex);
        while (!m_value && !(m_woken && cancel && cancel->isCancelled()))
            m_ready.wait(&m_mutex);
        return std::move(m_value);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_ready;
    std::optional<T> m_value;
    bool m_woken = false;
};

// True on the cloud network thread, where nothing may wait.
bool onNetworkThread();

// Runs `start` on the network thread with a context of that thread and
// waits for the value its completion receives; none when cancelled first
// (the operation then finishes unseen).
template <typename T>
std::optional<T> call(std::function<void(QObject *context, std::function<void(T)> done)> start,
                      CloudCancellation *cancel = nullptr)
{
    if (onNetworkThread())
        return std::nullopt;
    auto slot = std::make_shared<Slot<T>>();
    CancelHandlerScope scope(cancel, [slot] { slot->wake(); });
    CloudNetworkSession::runOnNetworkThread([start = std::move(start), slot] {
        start(CloudNetworkSession::networkThreadContext(), [slot](T value) { slot->put(std::move(value)); });
    });
    return slot->take(cancel);
}

} // namespace velto::CloudBlocking
