#pragma once

#include <QList>
#include <optional>
#include <vector>

// A shortest edit script between two sequences of line numbers, from the
// greedy form of Myers' difference algorithm with its trace kept for
// backtracking. Memory grows with the square of the edit distance, so the
// search gives up past a budget instead of exhausting memory.
namespace velto::MyersDiff {

struct Script {
    std::vector<bool> removed;  // per index of the old sequence
    std::vector<bool> inserted; // per index of the new sequence
};

// Default budget: about 100 MB of trace.
constexpr qsizetype defaultTraceBudget = 25'000'000;

std::optional<Script> editScript(const QList<int> &oldKeys, const QList<int> &newKeys,
                                 qsizetype traceBudget = defaultTraceBudget);

} // namespace velto::MyersDiff
