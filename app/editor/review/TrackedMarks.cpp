/*
 * Converts between text written with review markup and buffer text with separate marks, and plans
 * edits on that buffer. Runs are the meeting point: parsing yields runs that become text and
 * marks, while a buffer and its marks are cut into runs to be serialized or searched for changes.
 * Deletion and resolution return plans only, so the caller applies them. Nothing is stored between
 * calls; offsets hold only for the buffer and marks passed in.
 */
#include "app/editor/review/TrackedMarks.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <algorithm>

namespace velto::TrackedMarks {

using TrackedText::Run;
using TrackedText::RunKind;

QList<Run> runs(const QString &buffer, const QList<Mark> &marks)
{
    QList<Run> out;
    qint64 position = 0;
    for (const Mark &mark : marks) {
        // Clamping to `position` gives overlapping text to the earlier mark, and clamping to the
        // buffer's size drops what a stale mark covers past the end. `position` never exceeds that
        // size, so the clamp bounds stay valid.
        const qint64 start = std::clamp<qint64>(mark.range.location, position, buffer.size());
        const qint64 end = std::clamp<qint64>(mark.range.end(), start, buffer.size());
        if (start > position)
            out.append(Run(buffer.mid(position, start - position), RunKind::Plain));
        if (end > start)
            out.append(Run(buffer.mid(start, end - start), mark.deletion ? RunKind::Delete : RunKind::Insert,
                           mark.author));
        position = std::max(position, end);
    }
    if (position < buffer.size())
        out.append(Run(buffer.mid(position), RunKind::Plain));
    return TrackedText::normalize(out);
}

QString markedUp(const QString &buffer, const QList<Mark> &marks)
{
    if (marks.isEmpty())
        return buffer;
    return TrackedText::serialize(runs(buffer, marks));
}

// Deleted runs advance the offset too, because their text stays in the buffer: plain "ab", deleted
// "cd", inserted "xyz" give marks at 2 (length 2) and 4 (length 3).
QList<Mark> marksOf(const QList<Run> &runs)
{
    QList<Mark> marks;
    qint64 position = 0;
    for (const Run &run : runs) {
        if (run.kind != RunKind::Plain && run.length() > 0)
            marks.append({TextRange(position, run.length()), run.kind == RunKind::Delete, run.author});
        position += run.length();
    }
    return marks;
}

bool holdsChanges(const QString &markedUpText)
{
    return markedUpText.contains(QLatin1String("{++")) || markedUpText.contains(QLatin1String("{--"))
        || markedUpText.contains(QLatin1String("{~~"));
}

Materialized materialize(const QString &markedUpText)
{
    // Without an opening mark the text skips the parser and comes back exactly as given, other
    // markup included.
    if (!holdsChanges(markedUpText))
        return {markedUpText, {}, {}};
    auto [parsed, changes] = TrackedText::parseWithMap(markedUpText);
    return {TrackedText::bufferText(parsed), marksOf(parsed), std::move(changes)};
}

namespace {

// Appends a segment, joining it to the last one when they continue each other.
void appendSegment(QList<Segment> &out, TextRange range, Action action)
{
    // Callers pass the gaps between marks unchecked, so empty ones are dropped here.
    if (range.length <= 0)
        return;
    // Only the last segment is compared, so segments must arrive in ascending order.
    if (!out.isEmpty() && out.last().action == action && out.last().range.end() == range.location) {
        out.last().range.length += range.length;
        return;
    }
    out.append({range, action});
}

// Plain text of [start, end): hidden markup is left, the rest marked.
void appendPlain(QList<Segment> &out, qint64 start, qint64 end, const QList<TextRange> &hidden)
{
    qint64 position = start;
    for (const TextRange &h : hidden) {
        if (h.end() <= position)
            continue;
        if (h.location >= end)
            break;
        const qint64 from = std::max(position, h.location);
        const qint64 to = std::min(end, h.end());
        appendSegment(out, TextRange::fromBounds(position, from), Action::mark);
        appendSegment(out, TextRange::fromBounds(from, to), Action::leave);
        position = to;
    }
    appendSegment(out, TextRange::fromBounds(position, end), Action::mark);
}

} // namespace

// Hidden ranges count only between marks; inside a pending insertion they are removed with it.
// Deleting [2, 10) over an insertion [4, 6) and a deletion [8, 12), nothing hidden, gives mark [2,
// 4), remove [4, 6), mark [6, 8), leave [8, 10). Offsets are those before any removal.
QList<Segment> deletionSegments(TextRange range, const QList<Mark> &marks, const QList<TextRange> &hidden)
{
    QList<Segment> out;
    qint64 position = range.location;
    const qint64 end = range.end();
    for (const Mark &mark : marks) {
        if (mark.range.end() <= position)
            continue;
        if (mark.range.location >= end)
            break;
        const qint64 from = std::max(position, mark.range.location);
        const qint64 to = std::min(end, mark.range.end());
        appendPlain(out, position, from, hidden);
        appendSegment(out, TextRange::fromBounds(from, to), mark.deletion ? Action::leave : Action::remove);
        position = to;
    }
    appendPlain(out, position, end, hidden);
    return out;
}

QList<Resolution> resolution(const QList<Mark> &marks, TextRange within, const std::optional<QString> &author,
                             bool accept)
{
    QList<Resolution> out;
    for (const Mark &mark : marks) {
        // A mark's author may carry its change's date after the name.
        if (author && CriticMarkup::attributionName(mark.author) != CriticMarkup::attributionName(*author))
            continue;
        // A mark reaching outside `within` is resolved only where the two overlap.
        const qint64 from = std::max(mark.range.location, within.location);
        const qint64 to = std::min(mark.range.end(), within.end());
        if (to <= from)
            continue;
        // Accepting a deletion and rejecting an insertion both remove text; the other two cases
        // keep it as plain.
        const bool removes = mark.deletion == accept;
        out.append({TextRange::fromBounds(from, to), removes ? Fix::remove : Fix::makePlain});
    }
    // Going from the end backwards, a removal doesn't shift the ranges still to be handled.
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<TextRange> changeAt(const QString &buffer, const QList<Mark> &marks, qint64 offset)
{
    if (marks.isEmpty())
        return std::nullopt;
    const auto change = TrackedText::changeAt(runs(buffer, marks), offset);
    if (!change)
        return std::nullopt;
    return change->range();
}

qsizetype changeCount(const QString &buffer, const QList<Mark> &marks)
{
    // Can be less than the number of marks, since a replacement has two marks but is one change.
    return marks.isEmpty() ? 0 : TrackedText::changes(runs(buffer, marks)).size();
}

QList<TextRange> changeRanges(const QString &buffer, const QList<Mark> &marks)
{
    QList<TextRange> ranges;
    if (marks.isEmpty())
        return ranges;
    for (const TrackedText::Change &change : TrackedText::changes(runs(buffer, marks)))
        ranges.append(change.range());
    return ranges;
}

// Only starts are compared, strictly. With changes at 3 and 10, forward from 10 wraps to 3, and
// backward from 12 gives 10, even if the caret is still inside that change.
std::optional<TextRange> adjacentChange(const QList<TextRange> &changes, qint64 caret, bool forward)
{
    if (changes.isEmpty())
        return std::nullopt;
    if (forward) {
        for (const TextRange &change : changes)
            if (change.location > caret)
                return change;
        return changes.first();
    }
    for (auto it = changes.crbegin(); it != changes.crend(); ++it)
        if (it->location < caret)
            return *it;
    return changes.last();
}

} // namespace velto::TrackedMarks
