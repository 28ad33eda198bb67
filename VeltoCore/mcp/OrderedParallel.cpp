/*
 * Counts the processors in the process's affinity mask, falls back to hardware_concurrency(),
 * which may give 0, and clamps the result to 1..8.
 */
#include "VeltoCore/mcp/OrderedParallel.h"

#include <sched.h>

namespace velto::OrderedParallel {

int defaultThreads()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int processors = 0;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        processors = CPU_COUNT(&allowed);
    if (processors <= 0)
        processors = int(std::thread::hardware_concurrency());
    return std::clamp(processors, 1, 8);
}

} // namespace velto::OrderedParallel
