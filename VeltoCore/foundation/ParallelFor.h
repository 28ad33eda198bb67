#pragma once

#include <QtGlobal>

#include <functional>

// Work over many files at once: most of its time is spent waiting for the
// disk, and several waits at a time let the file system join them.
namespace velto::ParallelFor {

// Runs `work(i)` once for every i below `count`, on up to `threads` threads
// (the caller's among them), each taking the next index still to do, so
// indices start in increasing order. Returns when every call has returned.
// With one thread, or one index, everything runs on the caller's thread.
// The helpers run behind the window, or beside it as the caller does (see
// BackgroundWork).
void forEachIndex(qsizetype count, int threads, const std::function<void(qsizetype)> &work);

} // namespace velto::ParallelFor
