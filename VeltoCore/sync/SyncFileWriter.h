#pragma once

#include <functional>

// One thread of the process that writes the sync engine's bookkeeping files
// while a sweep takes in thousands of documents, so that creating a file per
// document (the kernel's share of it dominates) does not hold up the engine's
// own thread between its requests. Jobs run one at a time, in the order they
// were posted: a state file posted after the bases it names lands after
// them, so what is on disk after a crash is always an earlier moment of the
// same bookkeeping.
namespace velto::SyncFileWriter {

// Runs `job` on the writer's thread after every job posted before it.
void post(std::function<void()> job);
// Returns once every job posted before the call has run.
void drain();

} // namespace velto::SyncFileWriter
