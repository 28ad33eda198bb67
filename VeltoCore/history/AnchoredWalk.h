#pragma once

#include "VeltoCore/history/LcsWalk.h"

#include <QtGlobal>

#include <vector>

// An alignment of two key sequences for texts that may be very long, in
// time close to linear in their length: the walk of LcsWalk when the two
// are small enough for it to be cheap, otherwise the shared beginning is
// taken first, the rest is cut at anchors (runs of keys that occur once on
// each side, in the same order on both) and each stretch between two
// anchors is aligned on its own, by LcsWalk once it is small.
//
// A common subsequence, not always a longest one: a stretch without any
// anchor whose exact alignment would cost too much is given as removed
// and added whole. For the review markup of a rewrite, where a long text
// without a blank line must still compare in a moment; merges keep
// LcsWalk's exact walk.
namespace velto::AnchoredWalk {

// Below this many cells (old keys times 64-key words of new keys) the
// exact walk runs as it is.
inline constexpr qint64 exactWalkCells = qint64(1) << 20;

std::vector<LcsWalk::Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys,
                                qint64 exactCells = exactWalkCells);

} // namespace velto::AnchoredWalk
