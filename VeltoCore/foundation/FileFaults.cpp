#include "VeltoCore/foundation/FileFaults.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace velto::FileFaults {

namespace {

std::mutex ruleMutex;
std::shared_ptr<const Rule> installed;
// Read without the mutex on every step of every write: no rule is the case
// outside tests.
std::atomic_bool anyInstalled{false};

std::shared_ptr<const Rule> current()
{
    if (!anyInstalled.load(std::memory_order_acquire))
        return nullptr;
    const std::lock_guard lock(ruleMutex);
    return installed;
}

Rule exchange(Rule rule)
{
    const std::lock_guard lock(ruleMutex);
    Rule previous = installed ? *installed : Rule();
    installed = rule ? std::make_shared<const Rule>(std::move(rule)) : nullptr;
    anyInstalled.store(installed != nullptr, std::memory_order_release);
    return previous;
}

} // namespace

int check(Step step, const QString &path)
{
    // The rule runs outside the lock: it may wait (a stalled disk) while
    // other threads write.
    const std::shared_ptr<const Rule> rule = current();
    return rule ? (*rule)(step, path) : 0;
}

Scope::Scope(Rule rule) : m_previous(exchange(std::move(rule))) {}

Scope::~Scope()
{
    exchange(std::move(m_previous));
}

} // namespace velto::FileFaults
