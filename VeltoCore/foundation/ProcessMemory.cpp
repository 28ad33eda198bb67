#include "VeltoCore/foundation/ProcessMemory.h"

#include <malloc.h>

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

} // namespace velto::ProcessMemory
