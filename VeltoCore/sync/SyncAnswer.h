#pragma once

#include <memory>
#include <utility>

namespace velto {

namespace SyncTaskDetail {
class AnswerAwaiter;
} // namespace SyncTaskDetail

// The owner's answer to something the engine handed it, yes or no, given
// once and possibly later: from another turn of the event loop, from any
// thread. The copies share one answer; the first call counts. Once the last
// copy is gone without an answer (an owner that dropped the work, a worker
// that ended), the answer is no. The engine's task that waits for it resumes
// on its own thread either way.
class SyncAnswer {
public:
    // An answer nobody waits for.
    SyncAnswer() = default;
    void operator()(bool yes) const;

private:
    friend class SyncTaskDetail::AnswerAwaiter;
    struct State;
    struct Holder;
    explicit SyncAnswer(std::shared_ptr<Holder> holder) : m_holder(std::move(holder)) {}
    std::shared_ptr<Holder> m_holder;
};

} // namespace velto
