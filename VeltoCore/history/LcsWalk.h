#pragma once

#include <QtGlobal>

#include <vector>

// The line alignment of the line diff over line numbers: the walk through
// the table of longest common subsequences of every pair of suffixes, which
// takes a pair of equal lines at once, and otherwise drops the old line
// unless that shortens the common subsequence still to come, in which case
// it takes the new line.
//
// The walk needs only the answer to "does dropping this old line keep the
// rest as long?". That answer comes from the edit distance between the
// suffixes, read from the greedy search (GreedyTrace) run from the ends of
// the two sequences, in memory that grows with the input, not with the
// square of it. Lines on one side only never match and are set aside first.
// When the texts are so far apart that the greedy search would cost more
// than the bit-parallel table, the table is built instead, with rows kept at
// checkpoints and recomputed one block at a time. Both give exactly the
// walk's result.
namespace velto::LcsWalk {

enum class Step : quint8 { Same, Added, Removed };

std::vector<Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys);

// The same steps, appended to `out`. A caller that reserves `out` before it
// makes the keys keeps the steps from lying between the memory it frees
// after the walk and the free space beyond, so that its next allocation
// takes those pages again instead of touching fresh ones.
void walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, std::vector<Step> &out);

// Forces one of the two ways of answering, and a memory budget for the
// greedy search's rows (0: the usual one), for tests that compare them.
enum class Route { Automatic, GreedySearch, BitTable };
std::vector<Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, Route route,
                       qsizetype traceBudget = 0);

} // namespace velto::LcsWalk
