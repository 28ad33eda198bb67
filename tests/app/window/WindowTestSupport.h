#pragma once

// Deferred steps the tests run by hand: a settle or typing-focus step runs
// exactly when the test says the delay has passed.

#include "app/window/state/DeferredStep.h"

#include <functional>
#include <memory>

namespace velto::testing {

class ManualDeferredStep final : public DeferredStep {
public:
    void schedule(std::function<void()> step) override
    {
        m_step = std::move(step);
        ++scheduled;
    }
    void cancel() override { m_step = {}; }
    bool isPending() const override { return bool(m_step); }
    // The delay passed: the pending step runs.
    bool fire()
    {
        if (!m_step)
            return false;
        std::exchange(m_step, {})();
        return true;
    }
    int scheduled = 0;

private:
    std::function<void()> m_step;
};

// Hands out manual steps and keeps them for the test, in creation order.
struct ManualSteps {
    std::vector<ManualDeferredStep *> created;
    DeferredStepFactory factory()
    {
        return [this] {
            auto step = std::make_unique<ManualDeferredStep>();
            created.push_back(step.get());
            return std::unique_ptr<DeferredStep>(std::move(step));
        };
    }
};

} // namespace velto::testing
