#include "app/editor/review/TrackedOffsets.h"

#include <algorithm>

namespace velto::TrackedOffsets {

qsizetype bufferOffset(const QList<TrackedText::SpanMap> &changes, qsizetype markedUpLength, qsizetype a)
{
    using TrackedText::SpanMap;
    // The first change whose markup ends after `a` holds it or lies beyond.
    const auto holder = std::upper_bound(changes.cbegin(), changes.cend(), a,
                                         [](qsizetype offset, const SpanMap &map) { return offset < map.sEnd; });
    if (holder != changes.cend() && holder->sStart <= a)
        return holder->bStart;
    // Outside every change the plain text before `a` is as long in both.
    const qsizetype clamped = std::clamp<qsizetype>(a, 0, markedUpLength);
    if (holder == changes.cbegin())
        return clamped;
    const SpanMap &before = *(holder - 1);
    return clamped > before.sEnd ? before.bEnd + (clamped - before.sEnd) : before.bEnd;
}

} // namespace velto::TrackedOffsets
