/*
 * Holds at most one step behind a single-shot timer: scheduling replaces the step and restarts the
 * full delay, so a burst of requests runs just the last.
 */
#include "app/window/state/DeferredStep.h"

#include <QTimer>

namespace velto {

TimerDeferredStep::TimerDeferredStep(int milliseconds) : m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(milliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The step may schedule the next one.
        const std::function<void()> step = std::exchange(m_step, {});
        if (step)
            step();
    });
}

TimerDeferredStep::~TimerDeferredStep() = default;

void TimerDeferredStep::schedule(std::function<void()> step)
{
    m_step = std::move(step);
    m_timer->start();
}

void TimerDeferredStep::cancel()
{
    // Clearing the step also releases whatever it captured.
    m_timer->stop();
    m_step = {};
}

bool TimerDeferredStep::isPending() const
{
    // Already false while the step runs, unless it scheduled another.
    return m_timer->isActive();
}

DeferredStepFactory timerDeferredSteps()
{
    return [] { return std::make_unique<TimerDeferredStep>(); };
}

} // namespace velto
