/*
 * Computes on lists of text ranges: merging them, comparing two lists, carrying them across an
 * edit and looking them up. An edit's location and replacedLength are offsets in the text before
 * the edit. normalized and literalCodeUnion return sorted lists whose ranges lie apart, the form
 * that suits the binary searches in rangesIn and intersectsAny. The functions keep no state
 * between calls; adjustForEdit and dropTouched change the caller's lists in place.
 */
#include "app/editor/rules/ConcealRanges.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace velto::ConcealRanges {

namespace {

bool byLocation(const TextRange &a, const TextRange &b)
{
    return a.location < b.location;
}

struct RangeKey {
    qint64 location;
    qint64 length;
    friend bool operator==(const RangeKey &, const RangeKey &) = default;
};
size_t qHash(const RangeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.location, key.length);
}

} // namespace

QList<TextRange> normalized(QList<TextRange> ranges)
{
    std::stable_sort(ranges.begin(), ranges.end(), byLocation);
    QList<TextRange> result;
    for (const TextRange &r : std::as_const(ranges)) {
        if (r.isAbsent() || r.length <= 0)
            continue;
        // Ranges that merely touch are joined too: as location and length, (0,3) and (3,1) become
        // (0,4), while (5,2) stays apart.
        if (!result.isEmpty() && result.last().end() >= r.location) {
            TextRange &last = result.last();
            // The larger end wins, because a range lying inside the one before it must not shorten
            // it.
            last = TextRange::fromBounds(last.location, std::max(last.end(), r.end()));
        } else {
            result.append(r);
        }
    }
    return result;
}

std::optional<TextRange> changedRange(const QList<TextRange> &previous, const QList<TextRange> &current,
                                      qint64 textLength)
{
    // Sets make order and duplicates irrelevant. With (0,2) and (10,3) before, (0,2) and (20,4)
    // now and a text of 22 units, the result runs from 10 to 22.
    QSet<RangeKey> before;
    QSet<RangeKey> after;
    for (const TextRange &r : previous)
        before.insert({r.location, r.length});
    for (const TextRange &r : current)
        after.insert({r.location, r.length});
    qint64 low = TextRange::NotFound;
    qint64 high = -1;
    const auto take = [&](const QSet<RangeKey> &from, const QSet<RangeKey> &other) {
        for (const RangeKey &k : from) {
            // A range from the old list may start beyond a text that has since become shorter.
            if (other.contains(k) || k.location >= textLength)
                continue;
            low = std::min(low, k.location);
            high = std::max(high, std::min(k.location + k.length, textLength));
        }
    };
    take(before, after);
    take(after, before);
    if (low == TextRange::NotFound || high <= low)
        return std::nullopt;
    return TextRange::fromBounds(low, high);
}

std::optional<TextRange> differingSpan(const QList<TextRange> &a, const QList<TextRange> &b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype prefix = 0;
    while (prefix < shorter && a.at(prefix) == b.at(prefix))
        ++prefix;
    if (prefix == a.size() && prefix == b.size())
        return std::nullopt;
    qsizetype suffix = 0;
    // Held to what the prefix left over, so no entry of the shorter list counts at both ends.
    while (suffix < shorter - prefix && a.at(a.size() - 1 - suffix) == b.at(b.size() - 1 - suffix))
        ++suffix;
    // Past the early return at least one list has an entry between prefix and suffix, so both
    // bounds get set.
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (const QList<TextRange> *list : {&a, &b}) {
        for (qsizetype i = prefix; i < list->size() - suffix; ++i) {
            low = std::min(low, list->at(i).location);
            high = std::max(high, list->at(i).end());
        }
    }
    return TextRange::fromBounds(low, high);
}

QList<TextRange> literalCodeUnion(QList<TextRange> ranges, qint64 textLength)
{
    std::stable_sort(ranges.begin(), ranges.end(), byLocation);
    QList<TextRange> result;
    for (const TextRange &r : std::as_const(ranges)) {
        // A range reaching past the text is dropped whole, not clipped.
        if (r.isAbsent() || r.length <= 0 || r.end() > textLength)
            continue;
        if (!result.isEmpty() && result.last().end() >= r.location)
            result.last() = TextRange::fromBounds(result.last().location, std::max(result.last().end(), r.end()));
        else
            result.append(r);
    }
    return result;
}

namespace {

// Whether an edit replaced text inside a range or inserted strictly inside it.
bool touches(const TextRange &r, const Edit &edit)
{
    if (edit.replacedLength > 0)
        return r.intersects(TextRange(edit.location, edit.replacedLength));
    // An insertion at either edge leaves the range alone: for 4 to 8, inserting at 5 touches it,
    // at 4 or 8 does not.
    return r.location < edit.location && edit.location < r.end();
}

void shiftPast(Lists &lists, const Edit &edit)
{
    const qint64 delta = edit.delta();
    if (delta == 0)
        return;
    // A range starting right at the end of the replaced text moves: with 2 units at 10 replaced by
    // 5, one at 12 goes to 15.
    const qint64 threshold = edit.location + edit.replacedLength;
    const auto shift = [&](TextRange &r) {
        if (r.location >= threshold)
            r.location += delta;
    };
    for (TextRange &r : lists.concealed)
        shift(r);
    for (TextRange &r : lists.citations)
        shift(r);
    for (LabelRun &run : lists.citationGlyphRuns)
        shift(run.range);
    for (TextRange &r : lists.math)
        shift(r);
    for (TextRange &r : lists.outlineHidden)
        shift(r);
}

} // namespace

bool adjustForEdit(Lists &lists, const Edit &edit)
{
    if (lists.allEmpty())
        return false;
    const auto touched = [&](const QList<TextRange> &ranges) {
        return std::any_of(ranges.cbegin(), ranges.cend(), [&](const TextRange &r) { return touches(r, edit); });
    };
    // The tests come before any offset moves, so a true result leaves the lists as they were.
    if (touched(lists.concealed) || touched(lists.citations) || touched(lists.math) || touched(lists.outlineHidden))
        return true;
    shiftPast(lists, edit);
    return false;
}

void dropTouched(Lists &lists, const Edit &edit)
{
    const auto drop = [&](QList<TextRange> &ranges) { ranges.removeIf([&](const TextRange &r) { return touches(r, edit); }); };
    drop(lists.concealed);
    drop(lists.citations);
    drop(lists.math);
    drop(lists.outlineHidden);
    lists.citationGlyphRuns.removeIf([&](const LabelRun &run) { return touches(run.range, edit); });
    // Shifting comes last, because touches compares with offsets from before the edit.
    shiftPast(lists, edit);
}

// Cuts the replaced part out of each mark and leaves the new text unmarked: a mark from 2 to 10,
// with 4 to 6 replaced by 5 units, becomes 2 to 4 and 9 to 13. An insertion inside a mark splits
// it the same way.
QList<TextRange> shiftMarks(const QList<TextRange> &marks, const Edit &edit)
{
    const qint64 removedEnd = edit.location + edit.replacedLength;
    const qint64 delta = edit.delta();
    QList<TextRange> result;
    result.reserve(marks.size());
    for (const TextRange &r : marks) {
        if (r.end() <= edit.location) {
            result.append(r);
            continue;
        }
        if (r.location >= removedEnd) {
            result.append(TextRange(r.location + delta, r.length));
            continue;
        }
        // The mark overlaps the replaced characters: keep what lies outside.
        if (r.location < edit.location)
            result.append(TextRange::fromBounds(r.location, edit.location));
        if (r.end() > removedEnd)
            result.append(TextRange::fromBounds(removedEnd + delta, r.end() + delta));
    }
    return result;
}

// Keeps each range in one piece where shiftMarks would split it: 2 to 10, with 4 to 6 replaced by
// 5 units, becomes 2 to 13.
QList<TextRange> followEdit(QList<TextRange> ranges, const Edit &edit)
{
    const qint64 removedEnd = edit.location + edit.replacedLength;
    for (TextRange &r : ranges) {
        if (r.end() <= edit.location)
            continue;
        if (r.location >= removedEnd) {
            r.location += edit.delta();
            continue;
        }
        // A range swallowed by the edit ends up covering the replacement: 5 to 8, with 4 to 10
        // replaced by 2 units, becomes 4 to 6.
        r = TextRange::fromBounds(std::min(r.location, edit.location),
                                  std::max(r.end() + edit.delta(), edit.location + edit.replacementLength));
    }
    return ranges;
}

std::optional<TextRange> headingConcealment(const QString &text, TextRange marker,
                                            const QList<TextRange> &protectedRanges)
{
    qint64 lineStart = marker.location;
    while (lineStart > 0 && text.at(lineStart - 1) != u'\n' && text.at(lineStart - 1) != u'\u2028')
        --lineStart;
    qint64 lineEnd = marker.end();
    while (lineEnd < text.size() && text.at(lineEnd) != u'\n' && text.at(lineEnd) != u'\u2028')
        ++lineEnd;
    // The break counts as part of the line here, so a protected range that covers only the break
    // also prevents concealment.
    const qint64 lineRangeEnd = lineEnd < text.size() ? lineEnd + 1 : lineEnd;
    if (marker.location - lineStart > 3)
        return std::nullopt;
    for (qint64 i = lineStart; i < marker.location; ++i)
        if (text.at(i) != u' ')
            return std::nullopt;
    const TextRange line = TextRange::fromBounds(lineStart, lineRangeEnd);
    for (const TextRange &p : protectedRanges)
        if (p.intersects(line))
            return std::nullopt;
    // The blanks after the marker are hidden with it, but not the line break: for a ## indented by
    // two spaces and followed by one, the result is (0,5).
    qint64 end = marker.end();
    while (end < lineEnd && (text.at(end) == u' ' || text.at(end) == u'\t'))
        ++end;
    return TextRange::fromBounds(lineStart, end);
}

QList<TextRange> rangesIn(const QList<TextRange> &sorted, qint64 start, qint64 end)
{
    QList<TextRange> result;
    // Finds the first range ending after start, which needs the ends to ascend like the starts.
    // For (0,3), (5,2) and (9,4), asking for 3 to 9 gives only (5,2).
    auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), start,
                               [](const TextRange &r, qint64 position) { return r.end() <= position; });
    for (; it != sorted.cend() && it->location < end; ++it)
        result.append(*it);
    return result;
}

bool intersectsAny(const QList<TextRange> &sorted, TextRange range)
{
    if (range.isAbsent() || range.length <= 0)
        return false;
    auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), range.location,
                               [](const TextRange &r, qint64 position) { return r.end() <= position; });
    // One candidate is enough, since later ranges start further on.
    return it != sorted.cend() && it->location < range.end();
}

} // namespace velto::ConcealRanges
