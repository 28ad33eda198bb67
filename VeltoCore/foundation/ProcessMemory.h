#pragma once

namespace velto::ProcessMemory {

// Keeps freed blocks of up to a few MiB in the process for reuse. A long
// document's text (400 KB at 200,000 characters) is copied whole on its way
// from the editor to the model on every keystroke; by default glibc hands
// blocks of that size back to the kernel when they are freed, so the next
// copy faulted every page in afresh: about half a millisecond per copy.
// Call once, first thing in main().
void keepFreedBlocksForReuse();

} // namespace velto::ProcessMemory
