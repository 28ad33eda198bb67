#pragma once

#include <QList>
#include <optional>
#include <vector>

// A shortest edit script between two sequences of line numbers. Lines found
// on one side only are marked first; the rest comes from the greedy form of
// Myers' difference algorithm, backtracked over its trace (see GreedyTrace),
// which keeps memory within `traceBudget` entries by recomputing rows. Only
// when even its checkpoints would not fit, or with a budget of 0, does the
// script come from Myers' linear-space search (equally short, possibly a
// different choice among equal scripts).
namespace velto::MyersDiff {

struct Script {
    std::vector<bool> removed;  // per index of the old sequence
    std::vector<bool> inserted; // per index of the new sequence
};

// Default budget: 4 million trace entries, 16 MB.
constexpr qsizetype defaultTraceBudget = 4'000'000;

std::optional<Script> editScript(const QList<int> &oldKeys, const QList<int> &newKeys,
                                 qsizetype traceBudget = defaultTraceBudget);

} // namespace velto::MyersDiff
