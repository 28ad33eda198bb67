/*
 * Passes scan reports to one process-wide listener held in an atomic slot, so it can be swapped
 * while other threads report.
 */
#include "VeltoCore/foundation/ScanProbe.h"

#include <atomic>

namespace velto::ScanProbe {

namespace {

std::atomic<Listener> &listenerSlot()
{
    static std::atomic<Listener> slot{nullptr};
    return slot;
}

} // namespace

void setListener(Listener listener)
{
    listenerSlot().store(listener, std::memory_order_release);
}

void report(const char *pass, qsizetype units)
{
    // Loaded once, so a removal between test and call cannot leave a null call.
    if (const Listener listener = listenerSlot().load(std::memory_order_acquire))
        listener(pass, units);
}

} // namespace velto::ScanProbe
