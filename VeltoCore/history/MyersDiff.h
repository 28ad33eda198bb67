#pragma once

#include <QList>
#include <optional>
#include <vector>

// A shortest edit script between two sequences of line numbers, from the
// greedy form of Myers' difference algorithm with its trace kept for
// backtracking. That trace grows with the square of the edit distance, so
// past a budget the script comes from Myers' linear-space search instead
// (equally short, possibly a different choice among equal scripts).
namespace velto::MyersDiff {

struct Script {
    std::vector<bool> removed;  // per index of the old sequence
    std::vector<bool> inserted; // per index of the new sequence
};

// Default budget: 16 million trace entries, about 64 MB.
constexpr qsizetype defaultTraceBudget = 16'000'000;

std::optional<Script> editScript(const QList<int> &oldKeys, const QList<int> &newKeys,
                                 qsizetype traceBudget = defaultTraceBudget);

} // namespace velto::MyersDiff
