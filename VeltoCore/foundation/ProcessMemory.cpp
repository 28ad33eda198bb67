#include "VeltoCore/foundation/ProcessMemory.h"

#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velto::ProcessMemory {

void keepFreedBlocksForReuse()
{
    // Blocks under 16 MiB come from the heap rather than their own mapping,
    // and up to 32 MiB of free heap stays mapped: a program that holds a
    // few copies of a long manuscript reuses the same pages for them. Larger
    // texts (up to the 64 MiB a document may have) still get and return
    // their own mappings.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
}

void populateForWriting(void *start, std::size_t bytes)
{
    if (start == nullptr || bytes < populatedBlocksFrom)
        return;
#if defined(MADV_POPULATE_WRITE)
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Only the pages wholly inside the block: the pages at its two ends
    // may hold other blocks' bytes, and fault in as they are written.
    const std::uintptr_t first = (std::uintptr_t(start) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (std::uintptr_t(start) + bytes) & ~(page - 1);
    if (end > first)
        (void)madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#endif
}

} // namespace velto::ProcessMemory
