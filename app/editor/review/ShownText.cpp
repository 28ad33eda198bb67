/*
 * Builds the buffer's text without its struck and hidden stretches and maps ranges of that text
 * back. of() records what it leaves out, and bufferRange() adds those lengths back in order.
 */
#include "app/editor/review/ShownText.h"

#include <algorithm>

namespace velto::ShownText {

Text of(const QString &buffer, const QList<TrackedMarks::Mark> &marks, std::optional<TextRange> range,
        const QList<TextRange> &hidden)
{
    const qint64 from = range ? std::clamp<qint64>(range->location, 0, buffer.size()) : 0;
    const qint64 to = range ? std::clamp<qint64>(range->location + range->length, from, buffer.size()) : buffer.size();
    // What is left out: the deletions and the hidden stretches, in order.
    QList<TextRange> gaps;
    gaps.reserve(marks.size() + hidden.size());
    for (const TrackedMarks::Mark &mark : marks) {
        if (mark.deletion)
            gaps.append(mark.range);
    }
    if (!hidden.isEmpty()) {
        gaps.append(hidden);
        // Needed once two lists are joined: the loop below moves forward through the buffer and
        // relies on ascending starts.
        std::sort(gaps.begin(), gaps.end(),
                  [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    }
    Text shown;
    shown.text.reserve(to - from);
    qint64 at = from;
    for (const TextRange &gap : std::as_const(gaps)) {
        // Starting no earlier than `at` keeps overlapping gaps from being cut twice: after 3 to 8,
        // a gap from 5 to 10 counts as 8 to 10 and is joined into 3 to 10.
        const qint64 start = std::max<qint64>(gap.location, at);
        const qint64 end = std::min<qint64>(gap.location + gap.length, to);
        if (start >= end)
            continue;
        shown.text += QStringView(buffer).mid(at, start - at);
        if (!shown.removed.isEmpty() && shown.removed.last().end() == start)
            shown.removed.last().length += end - start;
        else
            shown.removed.append(TextRange(start, end - start));
        at = end;
    }
    shown.text += QStringView(buffer).mid(at, to - at);
    return shown;
}

namespace {

// The buffer offset of a shown offset: past the deletions that begin there
// (a range's start), or before them (its end).
qint64 bufferOffset(const QList<TextRange> &removed, qint64 shownOffset, bool pastDeletions)
{
    qint64 offset = shownOffset;
    for (const TextRange &gap : removed) {
        if (gap.location > offset || (gap.location == offset && !pastDeletions))
            break;
        offset += gap.length;
    }
    return offset;
}

} // namespace

// With "stand" struck in "standremains", shown 0 to 7 maps to buffer 5 to 12: the start steps past
// the deletion. An empty range at 0 stays at 0, before it.
TextRange bufferRange(const Text &shown, TextRange range)
{
    const qint64 start = bufferOffset(shown.removed, range.location, range.length > 0);
    const qint64 end = range.length > 0 ? bufferOffset(shown.removed, range.location + range.length, false) : start;
    return TextRange(start, end - start);
}

} // namespace velto::ShownText
