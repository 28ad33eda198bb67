/*
 * Runs the shared plumbing behind the coroutine tasks: joining, queued resumption, scaled pauses,
 * yes/no answers and cancellation. A waiting coroutine is resumed by a queued call on a thread's
 * event dispatcher, so the code that ends a wait returns before the coroutine goes on. Join and
 * cancel state is plain shared data that relies on staying on one thread, while the counters and
 * the answer's first-one-wins flag are atomic.
 */
#include "VeltoCore/sync/SyncTask.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <cmath>

namespace velto {

namespace {

// FinalAwaiter lowers this after destroying the frame, so a detached task stops counting only once
// its locals are gone.
std::atomic<int> g_running{0};
std::atomic<double> g_timeScale{1.0};

// What the tasks of one whenAll share: how many are still running, and
// the task that waits for them.
struct JoinState {
    qsizetype remaining = 0;
    std::coroutine_handle<> waiter;
};

class JoinAwaiter {
public:
    explicit JoinAwaiter(std::shared_ptr<JoinState> state) : m_state(std::move(state)) {}
    bool await_ready() const { return m_state->remaining == 0; }
    void await_suspend(std::coroutine_handle<> handle) { m_state->waiter = handle; }
    void await_resume() const {}

private:
    std::shared_ptr<JoinState> m_state;
};

Task<void> runJoined(Task<void> task, std::shared_ptr<JoinState> state)
{
    co_await task;
    // Only the task that brings the count to zero wakes the waiter, and the exchange empties the
    // handle so that it cannot be resumed twice.
    if (--state->remaining == 0 && state->waiter)
        SyncTasks::resumeSoon(std::exchange(state->waiter, {}));
}

} // namespace

namespace SyncTasks {

Task<void> whenAll(std::vector<Task<void>> tasks)
{
    auto state = std::make_shared<JoinState>();
    // The full count stands before any task starts. Three tasks step it 3, 2, 1, 0; an empty list
    // leaves 0 and JoinAwaiter does not suspend at all.
    state->remaining = qsizetype(tasks.size());
    for (Task<void> &task : tasks)
        runJoined(std::move(task), state).start();
    co_await JoinAwaiter(state);
}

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
    // Zero, negative and NaN scales fail the comparison and fall back to 1.
    g_timeScale.store(scale > 0 ? scale : 1.0);
}

int scaledMs(double seconds)
{
    const double ms = seconds * 1000.0 * timeScale();
    // Written as a negation so that NaN also ends as 0. The cap below keeps the rounded value
    // within int; 1.5 seconds at scale 0.01 gives 15.
    if (!(ms > 0))
        return 0;
    return ms >= 2'000'000'000.0 ? 2'000'000'000 : int(std::llround(ms));
}

} // namespace SyncTasks

// The answer travels to the waiting task's thread in a queued call, so
// the task resumes from that thread's event loop whoever answered.
struct SyncAnswer::State {
    QPointer<QObject> home;
    std::coroutine_handle<> handle;
    std::shared_ptr<bool> answer;
    std::atomic<bool> given{false};

    void give(bool yes)
    {
        // The first answer wins. The "no" that Holder gives on destruction is thereby ignored once
        // a real answer was given.
        if (given.exchange(true))
            return;
        // The queued call owns copies, because this State may be destroyed before the event loop
        // gets to it.
        const std::shared_ptr<bool> slot = answer;
        const std::coroutine_handle<> waiting = handle;
        if (QObject *target = home.data())
            QMetaObject::invokeMethod(
                target,
                [slot, waiting, yes] {
                    *slot = yes;
                    waiting.resume();
                },
                Qt::QueuedConnection);
    }
};

struct SyncAnswer::Holder {
    std::shared_ptr<State> state;
    // Letting go of the question unanswered counts as "no", so the waiting task is not left
    // suspended.
    ~Holder() { state->give(false); }
};

void SyncAnswer::operator()(bool yes) const
{
    if (m_holder)
        m_holder->state->give(yes);
}

namespace SyncTaskDetail {

void AnswerAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    auto state = std::make_shared<SyncAnswer::State>();
    state->home = QAbstractEventDispatcher::instance(QThread::currentThread());
    state->handle = handle;
    state->answer = m_answer;
    auto holder = std::make_shared<SyncAnswer::Holder>();
    holder->state = std::move(state);
    // The awaiter lives in the coroutine's frame, which may end while `ask` still runs a nested
    // event loop; the local copy keeps the function alive.
    std::function<void(SyncAnswer)> ask = std::move(m_ask);
    ask(SyncAnswer(std::move(holder)));
}

} // namespace SyncTaskDetail

SyncCancel::SyncCancel() : m_state(std::make_shared<State>()) {}

void SyncCancel::cancel()
{
    if (m_state->cancelled)
        return;
    // Set before the handlers run, so a nested cancel() returns at once and a handler added
    // meanwhile runs immediately.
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
    // Real numbers start at 1, so 0 tells the caller that nothing is registered; SleepAwaiter
    // tests for that.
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
