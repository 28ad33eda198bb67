#pragma once

#include <cstddef>

namespace velto::ProcessMemory {

// Keeps freed blocks of up to a few MiB in the process for reuse. A long
// document's text (400 KB at 200,000 characters) is copied whole on its way
// from the editor to the model on every keystroke; by default glibc hands
// blocks of that size back to the kernel when they are freed, so the next
// copy faulted every page in afresh: about half a millisecond per copy.
// Call once, first thing in main().
void keepFreedBlocksForReuse();

// Gives the whole pages of [start, start + bytes) their memory now, in one
// call, for a block that is about to be written from end to end. Memory the
// process never used is otherwise given a page at a time, on the first
// write to each (a fault apiece): a page handed over in the batch cost about
// half as much here as one faulted in. Pages already in use are left as
// they are; a block under 32 KiB, or a kernel without the call (before
// Linux 5.14), is left to fault as before. Only for memory that will be
// written whole: a page given and never used is the batch's cost for nothing.
void populateForWriting(void *start, std::size_t bytes);

// The smallest block populateForWriting gives memory to.
inline constexpr std::size_t populatedBlocksFrom = 32 * 1024;

} // namespace velto::ProcessMemory
