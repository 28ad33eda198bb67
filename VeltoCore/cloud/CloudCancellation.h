#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <chrono>
#include <functional>
#include <map>

// The writer's Cancel for long cloud work that runs on a worker thread (a
// server compile, an import, a publication): any thread cancels, the worker
// sees it at its next check or wakes from its wait at once, and handlers
// registered for the moment of cancelling run once, on the cancelling
// thread (they start work such as a request that ends a server job; they
// must not wait).
namespace velto {

class CloudCancellation {
public:
    CloudCancellation() = default;
    CloudCancellation(const CloudCancellation &) = delete;
    CloudCancellation &operator=(const CloudCancellation &) = delete;

    void cancel();
    bool isCancelled() const;

    // Waits `duration` unless cancelled first; true when cancelled.
    bool sleepFor(std::chrono::milliseconds duration) const;

    // Runs `handler` when cancelled (at once when it already is). The
    // number removes it again.
    int onCancel(std::function<void()> handler);
    void removeHandler(int id);

    // The sentence of work that ended because the writer cancelled it.
    static QString message();

private:
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    bool m_cancelled = false;
    int m_nextID = 1;
    std::map<int, std::function<void()>> m_handlers;
};

// Keeps a handler registered for as long as it lives.
class CancelHandlerScope {
public:
    CancelHandlerScope(CloudCancellation *cancellation, std::function<void()> handler);
    ~CancelHandlerScope();
    CancelHandlerScope(const CancelHandlerScope &) = delete;
    CancelHandlerScope &operator=(const CancelHandlerScope &) = delete;

private:
    CloudCancellation *m_cancellation;
    int m_id = 0;
};

} // namespace velto
