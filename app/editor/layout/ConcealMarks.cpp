#include "app/editor/layout/ConcealMarks.h"

#include <algorithm>

namespace velto {

QList<TextRange> ConcealMarks::hiddenIn(qint64 start, qint64 end) const
{
    QList<TextRange> hidden = ConcealRanges::rangesIn(concealed, start, end);
    hidden.append(ConcealRanges::rangesIn(outlineHidden, start, end));
    if (hardBreaksActive)
        hidden.append(ConcealRanges::rangesIn(hardBreaks, start, end));
    // The runs are sorted and apart: the one before `start` may reach into
    // it, and none after `end` does.
    const auto hideRest = [&](const auto &runs) {
        auto it = firstFrom(runs, start);
        if (it != runs.cbegin())
            --it;
        for (; it != runs.cend() && it->range.location < end; ++it)
            if (it->range.length > 1 && it->range.end() > start)
                hidden.append(TextRange::fromBounds(it->range.location + 1, it->range.end()));
    };
    hideRest(labels);
    hideRest(pictures);
    QList<TextRange> merged = ConcealRanges::normalized(hidden);
    for (TextRange &r : merged)
        r = TextRange::fromBounds(std::max(r.location, start), std::min(r.end(), end));
    merged.removeIf([](const TextRange &r) { return r.length <= 0; });
    return merged;
}

std::optional<TextRange> ConcealMarks::hiddenRunAt(qint64 position) const
{
    // Look a little around the position, so a run made of neighbouring
    // marks is seen whole.
    const QList<TextRange> around = hiddenIn(std::max<qint64>(0, position - 4096), position + 4096);
    for (const TextRange &r : around)
        if (r.contains(position))
            return r;
    return std::nullopt;
}

namespace {

// The lists are sorted and apart, so the marks an edit leaves as they are
// (those ending at or before it) come first, those it overlaps next and
// those it moves last. An edit moves the later marks where they lie, and
// a list the edit comes after is not touched (nor copied) at all: typing
// in a long text must not rebuild every list of marks for each key.
template <typename Mark, typename RangeOf>
std::pair<qsizetype, qsizetype> reachedMarks(const QList<Mark> &marks, const ConcealRanges::Edit &edit, RangeOf rangeOf)
{
    const qint64 removedEnd = edit.location + edit.replacedLength;
    const auto first = std::partition_point(marks.cbegin(), marks.cend(),
                                            [&](const Mark &mark) { return rangeOf(mark).end() <= edit.location; });
    const auto last = std::partition_point(first, marks.cend(),
                                           [&](const Mark &mark) { return rangeOf(mark).location < removedEnd; });
    return {first - marks.cbegin(), last - marks.cbegin()};
}

template <typename Mark, typename RangeOf>
void moveFrom(QList<Mark> &marks, qsizetype from, qint64 delta, RangeOf rangeOf)
{
    if (delta == 0 || from >= marks.size())
        return;
    Mark *data = marks.data();
    for (qsizetype i = from; i < marks.size(); ++i)
        rangeOf(data[i]).location += delta;
}

// What ConcealRanges::shiftMarks gives, in place: a mark the edit
// overlaps keeps what lies outside the replaced characters.
void shiftMarksInPlace(QList<TextRange> &marks, const ConcealRanges::Edit &edit)
{
    const auto rangeOf = [](auto &range) -> auto & { return range; };
    const auto [first, last] = reachedMarks(marks, edit, rangeOf);
    if (first == marks.size())
        return;
    const qint64 removedEnd = edit.location + edit.replacedLength;
    const qint64 delta = edit.delta();
    // Apart, only the first overlapped mark can begin before the edit and
    // only the last can end after the replaced characters.
    QList<TextRange> pieces;
    if (last > first) {
        const TextRange before = marks.at(first);
        const TextRange after = marks.at(last - 1);
        if (before.location < edit.location)
            pieces.append(TextRange::fromBounds(before.location, edit.location));
        if (after.end() > removedEnd)
            pieces.append(TextRange::fromBounds(removedEnd + delta, after.end() + delta));
    }
    moveFrom(marks, last, delta, rangeOf);
    if (last > first || !pieces.isEmpty()) {
        marks.remove(first, last - first);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            marks.insert(first + i, pieces.at(i));
    }
}

// A label or picture run belongs to its whole text: an edit inside one
// drops it until the next pass.
template <typename Run>
void shiftRunsInPlace(QList<Run> &runs, const ConcealRanges::Edit &edit)
{
    const auto rangeOf = [](auto &run) -> auto & { return run.range; };
    const auto [first, last] = reachedMarks(runs, edit, rangeOf);
    if (first == runs.size())
        return;
    moveFrom(runs, last, edit.delta(), rangeOf);
    if (last > first)
        runs.remove(first, last - first);
}

} // namespace

void ConcealMarks::shift(const ConcealRanges::Edit &edit)
{
    shiftMarksInPlace(concealed, edit);
    shiftMarksInPlace(literalCode, edit);
    shiftMarksInPlace(outlineHidden, edit);
    shiftMarksInPlace(hardBreaks, edit);
    shiftRunsInPlace(labels, edit);
    shiftRunsInPlace(pictures, edit);
}

} // namespace velto
