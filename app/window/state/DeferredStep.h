#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace velto {

// One pending step on the main queue that a newer request replaces: the
// settle steps of the window and sidebar widths and the typing-focus
// resize and restore. Tests install steps they run by hand.
class DeferredStep {
public:
    virtual ~DeferredStep() = default;
    // Cancels the pending step, if any, and schedules this one.
    virtual void schedule(std::function<void()> step) = 0;
    virtual void cancel() = 0;
    virtual bool isPending() const = 0;
};

using DeferredStepFactory = std::function<std::unique_ptr<DeferredStep>()>;

// The step runs once the delay has passed without a newer request.
class TimerDeferredStep final : public QObject, public DeferredStep {
    Q_OBJECT
public:
    static constexpr int settleMilliseconds = 300;
    explicit TimerDeferredStep(int milliseconds = settleMilliseconds);
    ~TimerDeferredStep() override;

    void schedule(std::function<void()> step) override;
    void cancel() override;
    bool isPending() const override;

private:
    QTimer *m_timer;
    std::function<void()> m_step;
};

DeferredStepFactory timerDeferredSteps();

} // namespace velto
