#pragma once

#include <QtGlobal>

#include <functional>

namespace velto::SearchParts {

// The parts `run` splits a count of items into (at least one).
int partCount(qsizetype items);

// Runs `work` over the items split into partCount(items) runs of
// neighbouring items, side by side on a thread pool of the search's own, the
// calling thread taking the first part; returns when every part is done.
// The parts never wait on anything, so a caller on any pool (or the main
// thread of a test) cannot be left waiting for a thread that waits too.
void run(qsizetype items, const std::function<void(int part, qsizetype from, qsizetype to)> &work);

} // namespace velto::SearchParts
