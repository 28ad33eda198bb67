/*
 * Limits the reading of markup to a window around an edit. strayOpeners() and SpanIndex prepare
 * the whole text's spans, around() widens a range until no span crosses or touches its ends or
 * gives up, and spansWithin() restates the spans inside in the window's own offsets. Once the
 * window's text has been replaced, the splice functions join what lay before it, what the new
 * window holds and what lay after it, shifted by the change in length. They depend on a window
 * that no span crosses, as such a span would match neither outer part and be lost.
 */
#include "app/model/review/MarkupWindow.h"

#include <algorithm>
#include <limits>

namespace velto::MarkupWindow {

namespace {

using CriticMarkup::Span;

// Both forms of around() turn a window down when it holds one of these kinds; spans of other kinds
// may lie inside.
bool isChange(const Span &span)
{
    return span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion
        || span.kind == CriticMarkup::Kind::substitution;
}

TextRange shifted(TextRange range, qint64 delta)
{
    // An absent range stays absent; adding the delta would change the location that marks it.
    return range.isAbsent() ? range : TextRange(range.location + delta, range.length);
}

Span moved(Span span, qint64 delta, const QString &source)
{
    span.nsRange = shifted(span.nsRange, delta);
    span.oldRange = shifted(span.oldRange, delta);
    span.newRange = shifted(span.newRange, delta);
    // The source is replaced along with the offsets, since they now count in that text. This is
    // why the splices call this even with a delta of 0.
    span.source = source;
    return span;
}

InlineComment moved(InlineComment comment, qint64 delta, const QString &source)
{
    comment.commentRange = shifted(comment.commentRange, delta);
    comment.quoteRange = shifted(comment.quoteRange, delta);
    comment.passageRange = shifted(comment.passageRange, delta);
    // A null source stays null; only a comment that already carries one is given the new text.
    if (!comment.source.isNull())
        comment.source = source;
    return comment;
}

} // namespace

// The spans must be sorted by start, as they are searched by halving. The result is in rising
// order, which around() relies on when it looks at the first stray alone.
QList<qint64> strayOpeners(const QString &text, const QList<Span> &spans, qint64 from, qint64 to)
{
    QList<qint64> strays;
    to = std::min<qint64>(to, text.size());
    // All three characters of an opener must lie before `to`: one at 5 is found with `to` at 8,
    // not at 7. The search goes on one character later, so the opener in "{{++" is found at its
    // second brace.
    for (qsizetype at = text.indexOf(u'{', from); at >= 0 && at + 2 < to; at = text.indexOf(u'{', at + 1)) {
        const char16_t mark = text[at + 1].unicode();
        if (mark != text[at + 2].unicode() || !(mark == u'+' || mark == u'-' || mark == u'~' || mark == u'=' || mark == u'>'))
            continue;
        const auto found = std::lower_bound(spans.cbegin(), spans.cend(), qint64(at),
                                            [](const Span &s, qint64 p) { return s.nsRange.location < p; });
        // A span that merely covers the place does not count; it has to start exactly there.
        if (found == spans.cend() || found->nsRange.location != at)
            strays.append(at);
    }
    return strays;
}

namespace {

// The whole lines `range` lies on, or nothing for a range outside the text.
std::optional<TextRange> linesHolding(const QString &text, TextRange range)
{
    if (range.isAbsent() || range.location < 0 || range.end() > text.size())
        return std::nullopt;
    // Location 0 is handled apart because lastIndexOf() takes a start of -1 as the last character.
    // With no line break before the range it returns -1, and the added 1 gives the start of the
    // text.
    const qint64 start = range.location > 0 ? text.lastIndexOf(u'\n', range.location - 1) + 1 : 0;
    // The line break itself stays outside. In "ab\ncd\nef" the range 4 to 5 gives 3 to 5, which is
    // "cd"; a range that ends just after a line break takes in the next line too.
    const qint64 end = text.indexOf(u'\n', range.end());
    return TextRange::fromBounds(start, end < 0 ? text.size() : end);
}

} // namespace

std::optional<TextRange> around(const QString &text, const QList<Span> &spans, const QList<qint64> &strays,
                                TextRange range)
{
    const std::optional<TextRange> lines = linesHolding(text, range);
    if (!lines)
        return std::nullopt;
    qint64 start = lines->location;
    qint64 end = lines->end();
    // Out of any span that holds or touches an end; each move can meet
    // another span.
    for (bool moving = true; moving;) {
        moving = false;
        for (const Span &span : spans) {
            const qint64 s = span.nsRange.location;
            const qint64 e = span.nsRange.end();
            // `start <= e` also catches a span that only touches. From a start of 10, a span 5 to
            // 10 moves it to 5, and a span 2 to 5 then moves it to 2 in this pass or the next. The
            // ends only ever move outwards, to ends of spans, so the loop finishes.
            if (s < start && start <= e) {
                start = s;
                moving = true;
            }
            if (s <= end && end < e) {
                end = e;
                moving = true;
            }
        }
    }
    // Strays inside the window or after it do not matter here, only those before it.
    if (!strays.isEmpty() && strays.first() < start)
        return std::nullopt;
    // Tested on the final ends, since the moves above may have drawn a tracked change into the
    // window.
    for (const Span &span : spans)
        if (span.nsRange.location >= start && span.nsRange.end() <= end && isChange(span))
            return std::nullopt;
    return TextRange::fromBounds(start, end);
}

// Holds positions and not spans, so it is valid only with the same list, unchanged and in the same
// order.
SpanIndex::SpanIndex(const QList<Span> &spans)
{
    byStart.reserve(spans.size());
    for (qsizetype i = 0; i < spans.size(); ++i)
        byStart.append(i);
    std::stable_sort(byStart.begin(), byStart.end(), [&](qsizetype a, qsizetype b) {
        return spans.at(a).nsRange.location < spans.at(b).nsRange.location;
    });
    starts.reserve(spans.size());
    furthestEnd.reserve(spans.size());
    qint64 furthest = std::numeric_limits<qint64>::min();
    for (const qsizetype i : std::as_const(byStart)) {
        starts.append(spans.at(i).nsRange.location);
        // A running maximum that never falls: spans 0 to 30, 5 to 8 and 12 to 15 give 30, 30, 30.
        // A walk backwards can therefore stop at the first entry that falls short.
        furthestEnd.append(furthest = std::max(furthest, spans.at(i).nsRange.end()));
    }
}

std::optional<TextRange> around(const QString &text, const QList<Span> &spans, const SpanIndex &index,
                                const QList<qint64> &strays, TextRange range)
{
    const std::optional<TextRange> lines = linesHolding(text, range);
    if (!lines)
        return std::nullopt;
    qint64 start = lines->location;
    qint64 end = lines->end();
    // The moves around() makes, the furthest each round: every move keeps
    // the stretch inside any stretch that no span holds or touches an end
    // of, so the moves end at the same smallest one whichever come first.
    for (bool moving = true; moving;) {
        moving = false;
        // The new ends are kept apart until both searches are done, so that each round measures
        // every span against the same stretch.
        qint64 newStart = start;
        // Those that start before the start and reach it.
        for (qsizetype k = std::lower_bound(index.starts.cbegin(), index.starts.cend(), start) - index.starts.cbegin() - 1;
             k >= 0 && index.furthestEnd.at(k) >= start; --k) {
            const TextRange r = spans.at(index.byStart.at(k)).nsRange;
            // The furthest end only tells that some span up to this one reaches the start, so each
            // span's own end is tested. With spans 0 to 30 and 5 to 8 and a start of 20, the
            // second is passed over and the first moves the start to 0.
            if (r.end() >= start)
                newStart = std::min(newStart, r.location);
        }
        qint64 newEnd = end;
        // Those that start by the end and reach past it.
        for (qsizetype k = std::upper_bound(index.starts.cbegin(), index.starts.cend(), end) - index.starts.cbegin() - 1;
             k >= 0 && index.furthestEnd.at(k) > end; --k) {
            const TextRange r = spans.at(index.byStart.at(k)).nsRange;
            // A span that starts exactly at the end is among those read, because it touches. One
            // that ends there needs no move.
            if (r.end() > end)
                newEnd = std::max(newEnd, r.end());
        }
        // Either end moving calls for another round, as the wider stretch may now meet further
        // spans.
        moving = newStart != start || newEnd != end;
        start = newStart;
        end = newEnd;
    }
    if (!strays.isEmpty() && strays.first() < start)
        return std::nullopt;
    // Begins at the first span that starts in the window and stops once starts pass its end, so
    // the rest of the list is not read.
    for (qsizetype k = std::lower_bound(index.starts.cbegin(), index.starts.cend(), start) - index.starts.cbegin();
         k < index.starts.size() && index.starts.at(k) <= end; ++k) {
        const Span &span = spans.at(index.byStart.at(k));
        if (span.nsRange.end() <= end && isChange(span))
            return std::nullopt;
    }
    return TextRange::fromBounds(start, end);
}

QList<Span> spansWithin(const QList<Span> &spans, const SpanIndex &index, TextRange window, const QString &windowText)
{
    // Gathers positions in the original list, in order of start, so that they can be sorted back
    // into list order below.
    QList<qsizetype> inside;
    for (qsizetype k = std::lower_bound(index.starts.cbegin(), index.starts.cend(), window.location)
             - index.starts.cbegin();
         k < index.starts.size() && index.starts.at(k) <= window.end(); ++k)
        if (spans.at(index.byStart.at(k)).nsRange.end() <= window.end())
            inside.append(index.byStart.at(k));
    // In the order of the spans, as the plain reading gives them.
    std::sort(inside.begin(), inside.end());
    QList<Span> within;
    within.reserve(inside.size());
    // A span at 120 in a window that starts at 100 comes out at 20.
    for (const qsizetype i : std::as_const(inside))
        within.append(moved(spans.at(i), -window.location, windowText));
    return within;
}

QList<Span> spansWithin(const QList<Span> &spans, TextRange window, const QString &windowText)
{
    QList<Span> inside;
    // Both ends must lie in the window; a span that crosses an end is left out.
    for (const Span &span : spans)
        if (span.nsRange.location >= window.location && span.nsRange.end() <= window.end())
            inside.append(moved(span, -window.location, windowText));
    return inside;
}

QList<Span> spliceSpans(const QList<Span> &oldSpans, TextRange window, const QList<Span> &windowSpans,
                        qint64 windowLength, const QString &newText)
{
    // A window of 100 characters replaced by 130 gives 30, which is added to everything after it;
    // a shorter text gives a negative delta.
    const qint64 delta = windowLength - window.length;
    QList<Span> spans;
    spans.reserve(oldSpans.size() + 2);
    // The parts are appended as before, within and after, so lists sorted by start stay sorted.
    // Old spans inside the window pass neither outer test, and the window's new spans take their
    // place.
    for (const Span &span : oldSpans)
        if (span.nsRange.end() <= window.location)
            spans.append(moved(span, 0, newText));
    // These count from the window's start, so its location is added to put them in the whole text.
    for (const Span &span : windowSpans)
        spans.append(moved(span, window.location, newText));
    for (const Span &span : oldSpans)
        if (span.nsRange.location >= window.end())
            spans.append(moved(span, delta, newText));
    return spans;
}

// Unlike spliceSpans(), this reads the window's new text itself, handing `contents` on to the
// parser. A comment is placed by its own range alone; its quote and passage ranges move by the
// same delta.
QList<InlineComment> spliceComments(const QList<InlineComment> &oldComments, TextRange window,
                                    const QString &windowText, const QString &newText,
                                    InlineComments::ContentMemo *contents)
{
    const qint64 delta = windowText.size() - window.length;
    QList<InlineComment> comments;
    comments.reserve(oldComments.size() + 1);
    for (const InlineComment &comment : oldComments)
        if (comment.commentRange.end() <= window.location)
            comments.append(moved(comment, 0, newText));
    for (const InlineComment &comment : InlineComments::parse(windowText, contents))
        comments.append(moved(comment, window.location, newText));
    for (const InlineComment &comment : oldComments)
        if (comment.commentRange.location >= window.end())
            comments.append(moved(comment, delta, newText));
    return comments;
}

QList<qint64> spliceStrays(const QList<qint64> &oldStrays, TextRange window, const QString &windowText,
                           const QList<Span> &windowSpans)
{
    const qint64 delta = windowText.size() - window.length;
    QList<qint64> strays;
    for (const qint64 at : oldStrays)
        if (at < window.location)
            strays.append(at);
    // Openers in the window are searched for afresh, since the new text may have closed old ones
    // or left new ones open. `windowSpans` must therefore be in the window's own offsets.
    for (const qint64 at : strayOpeners(windowText, windowSpans, 0, windowText.size()))
        strays.append(at + window.location);
    // Appended last to keep the list rising, so that its first entry is still the earliest stray
    // for the next call of around().
    for (const qint64 at : oldStrays)
        if (at >= window.end())
            strays.append(at + delta);
    return strays;
}

} // namespace velto::MarkupWindow
