// The editor's rules for the comment markup it hides: keep the caret and
// selections out of it, step the deletion keys over it, keep it when a
// selection that cuts through it is deleted, and find what a deletion left
// behind.

#include "VeltoCore/text/comments/InlineComments.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace velto::InlineComments {

namespace {

// A range contains a position strictly when the position lies between its ends.
bool strictlyContains(const TextRange &range, qint64 position)
{
    return range.location < position && position < range.end();
}

const TextRange *firstStrictlyContaining(const QList<TextRange> &hidden, qint64 position)
{
    for (const TextRange &range : hidden) {
        if (strictlyContains(range, position))
            return &range;
    }
    return nullptr;
}

// The first non-empty range of the list that starts (or ends) at each
// position, so that crossing a long run of touching ranges is one look-up
// per step instead of a scan of the list.
class Edges {
public:
    explicit Edges(const QList<TextRange> &hidden)
    {
        for (const TextRange &range : hidden) {
            if (range.length <= 0)
                continue;
            if (!m_starting.contains(range.location))
                m_starting.insert(range.location, range);
            if (!m_ending.contains(range.end()))
                m_ending.insert(range.end(), range);
        }
    }
    const TextRange *startingAt(qint64 position) const
    {
        const auto it = m_starting.constFind(position);
        return it == m_starting.cend() ? nullptr : &*it;
    }
    const TextRange *endingAt(qint64 position) const
    {
        const auto it = m_ending.constFind(position);
        return it == m_ending.cend() ? nullptr : &*it;
    }

private:
    QHash<qint64, TextRange> m_starting;
    QHash<qint64, TextRange> m_ending;
};

} // namespace

qint64 moveOutOfHidden(qint64 position, bool forward, const QList<TextRange> &hidden)
{
    if (!firstStrictlyContaining(hidden, position))
        return position;
    while (const TextRange *range = firstStrictlyContaining(hidden, position))
        position = forward ? range->end() : range->location;
    const Edges edges(hidden);
    if (forward) {
        while (const TextRange *range = edges.startingAt(position))
            position = range->end();
    } else {
        while (const TextRange *range = edges.endingAt(position))
            position = range->location;
    }
    return position;
}

Selection snappedSelection(qint64 location, qint64 length, qint64 previousCaret, const QList<TextRange> &hidden)
{
    if (length == 0)
        return Selection{moveOutOfHidden(location, location >= previousCaret, hidden), 0};
    const qint64 start = moveOutOfHidden(location, true, hidden);
    qint64 end = location + length;
    if (firstStrictlyContaining(hidden, end)) {
        while (const TextRange *range = firstStrictlyContaining(hidden, end))
            end = range->location;
        const Edges edges(hidden);
        while (const TextRange *range = edges.endingAt(end))
            end = range->location;
    }
    if (start >= end)
        return Selection{start, 0};
    return Selection{start, end - start};
}

std::optional<qint64> caretSteppingOverUnits(qint64 position, bool backward, const QList<TextRange> &hidden)
{
    if (hidden.isEmpty())
        return std::nullopt;
    bool moved = false;
    const Edges edges(hidden);
    while (const TextRange *range = backward ? edges.endingAt(position) : edges.startingAt(position)) {
        position = backward ? range->location : range->end();
        moved = true;
    }
    return moved ? std::optional<qint64>(position) : std::nullopt;
}

QList<TextRange> protectedRangesToKeep(TextRange range, const QString &text)
{
    QList<TextRange> overlapping;
    for (const TextRange &hidden : CriticMarkup::protectedRanges(text)) {
        if (hidden.intersects(range))
            overlapping.append(hidden);
    }
    if (overlapping.isEmpty())
        return {};

    QList<TextRange> units;
    for (const InlineComment &comment : parse(text))
        units.append(comment.unitRange());
    for (const CriticMarkup::Span &span : CriticMarkup::spans(text)) {
        if (span.kind == CriticMarkup::Kind::highlight)
            units.append(span.nsRange);
    }
    QList<TextRange> inside;
    for (const TextRange &unit : std::as_const(units)) {
        if (unit.location >= range.location && unit.end() <= range.end())
            inside.append(unit);
    }
    // A hidden range is covered when some unit starts at or before it and
    // ends at or after it: with the units sorted by location, the furthest
    // end among those starting at or before the hidden range decides, so one
    // sweep answers for all of them.
    std::sort(inside.begin(), inside.end(),
              [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    std::stable_sort(overlapping.begin(), overlapping.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    QList<TextRange> keep;
    qsizetype next = 0;
    qint64 furthestEnd = std::numeric_limits<qint64>::min();
    for (const TextRange &hidden : std::as_const(overlapping)) {
        for (; next < inside.size() && inside.at(next).location <= hidden.location; ++next)
            furthestEnd = std::max(furthestEnd, inside.at(next).end());
        if (furthestEnd < hidden.end())
            keep.append(hidden);
    }
    return keep;
}

QList<TextRange> deletablePieces(qint64 start, qint64 length, const QList<TextRange> &ranges)
{
    QList<TextRange> sorted = ranges;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    QList<TextRange> pieces;
    qint64 cursor = start;
    for (const TextRange &range : std::as_const(sorted)) {
        if (cursor < range.location)
            pieces.append(TextRange(cursor, range.location - cursor));
        cursor = std::max(cursor, range.end());
    }
    if (cursor < start + length)
        pieces.append(TextRange(cursor, start + length - cursor));
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

QList<TextRange> staleRangesAfterDeletion(const QString &text, TextRange range)
{
    // Only marks in the range can have been left stray, and only a comment
    // in it emptied. A range whose constructs open and close inside it is
    // read alone, so a deletion costs its paragraph, not the document.
    const qint64 start = std::clamp<qint64>(range.location, 0, text.size());
    const qint64 end = std::clamp<qint64>(range.end(), start, text.size());
    const QStringView stretch = QStringView(text).mid(start, end - start);
    static constexpr std::array<QStringView, 4> marks{u"{==", u"==}", u"{>>", u"<<}"};
    if (std::none_of(marks.begin(), marks.end(), [&](QStringView mark) { return stretch.contains(mark); }))
        return {};
    if (start > 0 || end < text.size()) {
        const QString local = stretch.toString();
        if (CriticMarkup::isSelfContained(local)) {
            QList<TextRange> stale = staleRangesAfterDeletion(local, TextRange(0, local.size()));
            for (TextRange &r : stale)
                r.location += start;
            return stale;
        }
    }
    QList<TextRange> stale;
    for (const TextRange &orphan : CriticMarkup::orphanDelimiterRanges(text)) {
        if (orphan.intersects(range))
            stale.append(orphan);
    }
    for (const InlineComment &comment : parse(text)) {
        if (!comment.passageRange.isAbsent() && comment.passageRange.length == 0
            && !remarkRunsOverMarks(text, comment.commentRange))
            stale.append(comment.unitRange());
    }
    std::stable_sort(stale.begin(), stale.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    QList<TextRange> merged;
    for (const TextRange &r : std::as_const(stale)) {
        if (!merged.isEmpty() && r.location <= merged.last().end())
            merged.last() = TextRange::fromBounds(merged.last().location, std::max(merged.last().end(), r.end()));
        else
            merged.append(r);
    }
    std::reverse(merged.begin(), merged.end());
    return merged;
}

namespace {

constexpr qint64 remarkMarks = 3; // "{>>" and "<<}"

bool holdsConstructMarks(QStringView text)
{
    static constexpr std::array<QStringView, 10> marks{u"{++", u"++}", u"{--", u"--}", u"{~~",
                                                       u"~~}", u"{==", u"==}", u"{>>", u"<<}"};
    return std::any_of(marks.begin(), marks.end(), [&](QStringView mark) { return text.contains(mark); });
}

} // namespace

bool remarkRunsOverMarks(QStringView text, TextRange range)
{
    if (range.location < 0 || range.length < 2 * remarkMarks || range.end() > text.size())
        return false;
    return holdsConstructMarks(text.mid(range.location + remarkMarks, range.length - 2 * remarkMarks));
}

std::optional<qint64> endOfCutRemark(QStringView text, TextRange range, qint64 at)
{
    const qint64 inside = range.location + remarkMarks;
    if (!remarkRunsOverMarks(text, range) || at < inside || at > range.end()
        || holdsConstructMarks(text.mid(inside, at - inside)))
        return std::nullopt;
    // What is left of "<<}" around the cut: its "<"s before it, the rest after.
    qint64 from = at;
    while (from > inside && at - from < 2 && text[from - 1] == u'<')
        --from;
    qint64 end = at;
    while (end < text.size() && end - from < 2 && (text[end] == u'<' || text[end] == u'}'))
        ++end;
    // Nothing left there: the cut is elsewhere, maybe among the words after.
    const QStringView left = text.mid(from, end - from);
    if (left.isEmpty() || left.count(u'}') > 1 || (left.contains(u'}') && !left.endsWith(u'}')))
        return std::nullopt;
    return end;
}

} // namespace velto::InlineComments
