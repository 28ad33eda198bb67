#pragma once

#include "VeltoCore/cloud/ServerCall.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/sync/SyncAnswer.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <coroutine>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The sync engine's work is written as coroutines that run on one thread,
// the one that made the coordinator, and interleave only where they wait:
// for a server's answer, a pause, an operation key or work done in the
// background. Every wait ends by resuming from that thread's event loop,
// never from inside the code that ended it, so one piece of work never runs
// in the middle of another and a long run of waits never deepens the stack.
//
// A Task starts when it is awaited, or, detached, from the event loop once
// start() was called; a detached task frees itself when it ends. Nothing
// here throws: failures travel as values (ServerOutcome).
namespace velto {

namespace SyncTasks {

// Resumes the coroutine from the current thread's event loop.
void resumeSoon(std::coroutine_handle<> handle);

// Detached tasks started and not yet ended, so that tests can wait until
// a stopped engine has gone quiet.
int running();
void noteStarted();
void noteEnded();

// Every pause of the engine is multiplied by this (1 in the program;
// tests shorten pauses with it).
double timeScale();
void setTimeScale(double scale);
// The pause in milliseconds, scaled.
int scaledMs(double seconds);

} // namespace SyncTasks

template <typename T>
class Task;

namespace SyncTaskDetail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    bool detached = false;
    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T take() { return std::move(*value); }
};

template <>
struct ValuePromise<void> : PromiseBase {
    void return_void() {}
    void take() {}
};

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
    {
        PromiseBase &promise = handle.promise();
        if (promise.detached) {
            handle.destroy();
            SyncTasks::noteEnded();
            return std::noop_coroutine();
        }
        return promise.continuation ? promise.continuation : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

} // namespace SyncTaskDetail

template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : SyncTaskDetail::ValuePromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        SyncTaskDetail::FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Task(Task &&other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task &operator=(Task &&other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    T await_resume() { return m_handle.promise().take(); }

    // Runs the task on its own from the event loop; it frees itself when
    // it ends, and its result is dropped.
    void start() &&
    {
        std::coroutine_handle<promise_type> handle = std::exchange(m_handle, {});
        handle.promise().detached = true;
        SyncTasks::noteStarted();
        SyncTasks::resumeSoon(handle);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

// A cancellation signal shared by its copies: whoever holds one may cancel,
// and waits that were given it end at once. Used on the engine's thread.
class SyncCancel {
public:
    SyncCancel();

    void cancel();
    bool isCancelled() const;

    // Runs `handler` when cancelled (at once when it already is); the
    // number removes it again.
    int onCancel(std::function<void()> handler);
    void remove(int id);

private:
    struct State {
        bool cancelled = false;
        int nextID = 1;
        std::map<int, std::function<void()>> handlers;
    };
    std::shared_ptr<State> m_state;
};

namespace SyncTaskDetail {

class SleepAwaiter {
public:
    SleepAwaiter(int ms, SyncCancel cancel) : m_ms(ms), m_cancel(std::move(cancel)) {}
    SleepAwaiter(const SleepAwaiter &) = delete;
    SleepAwaiter &operator=(const SleepAwaiter &) = delete;
    ~SleepAwaiter()
    {
        if (m_registration)
            m_cancel.remove(m_registration);
    }

    bool await_ready() const { return m_cancel.isCancelled(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_handle = handle;
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { wake(); });
        m_timer->start(qMax(0, m_ms));
        m_registration = m_cancel.onCancel([this] { wake(); });
    }
    // True when the pause was cut short.
    bool await_resume()
    {
        if (m_registration) {
            m_cancel.remove(m_registration);
            m_registration = 0;
        }
        return m_cancel.isCancelled();
    }

private:
    void wake()
    {
        if (m_woken)
            return;
        m_woken = true;
        m_timer->stop();
        SyncTasks::resumeSoon(m_handle);
    }

    int m_ms;
    SyncCancel m_cancel;
    std::unique_ptr<QTimer> m_timer;
    std::coroutine_handle<> m_handle;
    int m_registration = 0;
    bool m_woken = false;
};

template <typename T>
class CallAwaiter {
public:
    explicit CallAwaiter(ServerCall<T> call) : m_call(std::move(call)) {}
    CallAwaiter(const CallAwaiter &) = delete;
    CallAwaiter &operator=(const CallAwaiter &) = delete;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_context = std::make_unique<QObject>();
        std::move(m_call).then(m_context.get(), [this, handle](ServerOutcome<T> outcome) {
            m_result.emplace(std::move(outcome));
            SyncTasks::resumeSoon(handle);
        });
    }
    ServerOutcome<T> await_resume() { return std::move(*m_result); }

private:
    ServerCall<T> m_call;
    std::unique_ptr<QObject> m_context;
    std::optional<ServerOutcome<T>> m_result;
};

template <typename T>
class BackgroundAwaiter {
public:
    explicit BackgroundAwaiter(std::function<T()> work) : m_work(std::move(work)) {}
    BackgroundAwaiter(const BackgroundAwaiter &) = delete;
    BackgroundAwaiter &operator=(const BackgroundAwaiter &) = delete;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QObject *home = QAbstractEventDispatcher::instance();
        BackgroundWork::start([this, handle, home] {
            T value = m_work();
            QMetaObject::invokeMethod(
                home,
                [this, handle, value = std::move(value)]() mutable {
                    m_result.emplace(std::move(value));
                    handle.resume();
                },
                Qt::QueuedConnection);
        });
    }
    T await_resume() { return std::move(*m_result); }

private:
    std::function<T()> m_work;
    std::optional<T> m_result;
};

// Waits for the answer of whoever `ask` hands it to (see SyncAnswer).
class AnswerAwaiter {
public:
    explicit AnswerAwaiter(std::function<void(SyncAnswer)> ask) : m_ask(std::move(ask)) {}
    AnswerAwaiter(const AnswerAwaiter &) = delete;
    AnswerAwaiter &operator=(const AnswerAwaiter &) = delete;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    bool await_resume() const { return *m_answer; }

private:
    std::function<void(SyncAnswer)> m_ask;
    std::shared_ptr<bool> m_answer = std::make_shared<bool>(false);
};

} // namespace SyncTaskDetail

namespace SyncTasks {

// Pauses for `seconds` (scaled), or until cancelled; the awaited value
// says whether it was cut short.
inline SyncTaskDetail::SleepAwaiter sleepFor(double seconds, SyncCancel cancel = SyncCancel())
{
    return SyncTaskDetail::SleepAwaiter(scaledMs(seconds), std::move(cancel));
}

// Sends the request and waits for its outcome.
template <typename T>
SyncTaskDetail::CallAwaiter<T> send(ServerCall<T> call)
{
    return SyncTaskDetail::CallAwaiter<T>(std::move(call));
}

// Hands a SyncAnswer to `ask` (called at once) and waits until it is given.
inline SyncTaskDetail::AnswerAwaiter answerOf(std::function<void(SyncAnswer)> ask)
{
    return SyncTaskDetail::AnswerAwaiter(std::move(ask));
}

// Runs `work` on the shared thread pool and waits for its value, which
// comes back on this thread.
template <typename T>
SyncTaskDetail::BackgroundAwaiter<T> inBackground(std::function<T()> work)
{
    return SyncTaskDetail::BackgroundAwaiter<T>(std::move(work));
}

// Runs every task side by side, each started from the event loop, and
// ends when the last of them has ended. The tasks must not outlive what
// they use: the awaiting task stays suspended until every one is done.
Task<void> whenAll(std::vector<Task<void>> tasks);

// How many requests the engine keeps in flight at once where their order
// does not matter (the network session opens up to six connections to one
// host and queues the rest).
inline constexpr int parallelRequests = 8;

} // namespace SyncTasks

} // namespace velto
