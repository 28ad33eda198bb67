/*
 * Decides where an imported Word comment or change may be inserted, and whether the text already
 * holds it. Insertion offsets are pushed out of existing markup until no span moves them, either
 * by walking the spans or, for many offsets over one text, through the tree in InsertionPoints,
 * which has to make the same moves. The duplicate checks compare with white space removed and then
 * fall back to looser readings: dates for comments, neighbouring or split pieces for changes.
 * Overloads that take parsed spans or comments need them to come from the text in question,
 * because their ranges index into it.
 */
#include "app/model/review/ReviewImportChecks.h"

#include "app/model/review/EmphasisMarks.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/model/review/ReviewDocuments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::ReviewImportChecks {

namespace {

using CriticMarkup::Kind;
using ReviewDocuments::withoutWhitespace;

bool isChange(Kind kind) { return kind == Kind::addition || kind == Kind::deletion || kind == Kind::substitution; }

// Positive is the number of shared units, 0 means the ranges touch, negative is the gap between
// them. [2, 7) and [7, 9) give 7 - 7 = 0, so callers test for > 0.
qint64 overlap(TextRange a, TextRange b)
{
    return std::min(a.end(), b.end()) - std::max(a.location, b.location);
}

// Trims white space and line breaks from both ends.
QString trimmedAll(const QString &text) { return text.trimmed(); }

} // namespace

qint64 safeInsertionIndex(qint64 offset, const QString &text)
{
    if (!CriticMarkup::containsMarkup(text))
        return offset;
    return safeInsertionIndex(offset, CriticMarkup::spans(text));
}

qint64 safeInsertionIndex(qint64 offset, const QList<CriticMarkup::Span> &spans)
{
    if (spans.isEmpty())
        return offset;
    qint64 a = offset;
    // Each pass either moves the offset forward or backward onto a span
    // start; bounded by the number of spans so a cycle cannot spin.
    for (qsizetype pass = 0; pass <= spans.size() * 2 + 2; ++pass) {
        bool moved = false;
        // The offset moved by one span is what the next span is tested against, so comments side
        // by side are passed in one go: with comments at [5, 12) and [12, 20), offset 5 becomes 12
        // and then 20. The next pass moves nothing and ends the loop.
        for (const CriticMarkup::Span &span : spans) {
            const qint64 s = span.nsRange.location;
            const qint64 e = span.nsRange.end();
            qint64 next = a;
            if (span.kind == Kind::highlight) {
                // t is the end of the highlighted text, or just behind the three-unit opening mark
                // when there is none. For "{==word==}" at 10, s = 10, t = 17 and e = 20: offsets
                // 11 and 12 go back to 10, 17 to 19 go on to 20, and 13 to 16 stay, since markup
                // may be placed within the highlighted words.
                const qint64 t = span.oldRange.isAbsent() ? s + 3 : span.oldRange.end();
                if (a == t && a < e)
                    next = e;
                else if (s < a && a < s + 3)
                    next = s;
                else if (t < a && a < e)
                    next = e;
            } else if (s < a && a < e) {
                // Strictly inside only: an offset at the start of a change stays in front of it.
                next = e;
            } else if (span.kind == Kind::comment && span.nsRange.length > 0 && s == a) {
                next = e;
            }
            if (next != a) {
                a = next;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return a;
}

InsertionPoints::InsertionPoints(const QList<CriticMarkup::Span> &spans)
{
    // The binary search and the tree both rely on ascending starts; equal starts are fine.
    // Otherwise just the spans are copied and no tree is built.
    const bool ordered = std::is_sorted(spans.cbegin(), spans.cend(), [](const CriticMarkup::Span &a, const CriticMarkup::Span &b) {
        return a.nsRange.location < b.nsRange.location;
    });
    if (!ordered) {
        m_unordered = spans;
        return;
    }
    m_stops.reserve(size_t(spans.size()));
    m_starts.reserve(size_t(spans.size()));
    for (const CriticMarkup::Span &span : spans) {
        Stop stop;
        stop.start = span.nsRange.location;
        stop.end = span.nsRange.end();
        if (span.kind == Kind::highlight)
            stop.highlightEnd = span.oldRange.isAbsent() ? stop.start + 3 : span.oldRange.end();
        stop.startsComment = span.kind == Kind::comment && span.nsRange.length > 0;
        m_stops.push_back(stop);
        m_starts.push_back(stop.start);
    }
    // A binary tree in one array: node 1 is the root, node n has children 2n and 2n + 1, and stop
    // i sits at m_leaves + i. Five stops give 8 leaves and 16 entries. Leaves without a stop keep
    // the lowest value, so no search ends on them.
    m_leaves = 1;
    while (m_leaves < qsizetype(m_stops.size()))
        m_leaves *= 2;
    m_furthest.assign(size_t(2 * m_leaves), std::numeric_limits<qint64>::min());
    // A highlight reaches at least start + 3 because the test for its opening mark does not look
    // at the end; a shorter reach could hide a stop that still moves the offset.
    for (size_t i = 0; i < m_stops.size(); ++i)
        m_furthest[size_t(m_leaves) + i] = m_stops[i].reach();
    // From the last inner node up to the root, so both children are final before their parent is
    // computed.
    for (qsizetype node = m_leaves - 1; node >= 1; --node)
        m_furthest[size_t(node)] = std::max(m_furthest[size_t(2 * node)], m_furthest[size_t(2 * node + 1)]);
}

// Node covers the stops [low, high). A subtree is dropped when it lies outside [from, to) or when
// its furthest reach is not past the offset; -1 says nothing was found.
qsizetype InsertionPoints::reachingPast(qsizetype node, qsizetype low, qsizetype high, qsizetype from, qsizetype to,
                                        qint64 offset) const
{
    if (high <= from || low >= to || m_furthest[size_t(node)] <= offset)
        return -1;
    if (high - low == 1)
        return low;
    const qsizetype middle = (low + high) / 2;
    // The left half is asked first, which makes the result the lowest index and keeps the spans'
    // order.
    const qsizetype left = reachingPast(2 * node, low, middle, from, to, offset);
    return left >= 0 ? left : reachingPast(2 * node + 1, middle, high, from, to, offset);
}

qsizetype InsertionPoints::firstReachingPast(qsizetype from, qsizetype to, qint64 offset) const
{
    if (from >= to)
        return to;
    const qsizetype found = reachingPast(1, 0, m_leaves, from, to, offset);
    return found >= 0 ? found : to;
}

qint64 InsertionPoints::safeInsertionIndex(qint64 offset) const
{
    if (m_unordered)
        return ReviewImportChecks::safeInsertionIndex(offset, *m_unordered);
    if (m_stops.empty())
        return offset;
    // The passes of the one-by-one reading, each going through the spans in
    // their order, but visiting only those that start by the offset and
    // reach past it: no other span moves it.
    qint64 a = offset;
    const qsizetype count = qsizetype(m_stops.size());
    for (qsizetype pass = 0; pass <= count * 2 + 2; ++pass) {
        bool moved = false;
        for (qsizetype i = 0;;) {
            // Counted again for each step, since the offset may have moved. If it went back to a
            // highlight's start, the count can fall to i or below; the search then returns the
            // count itself and the pass ends, as later stops start behind the offset.
            const qsizetype startingBy = std::upper_bound(m_starts.cbegin(), m_starts.cend(), a) - m_starts.cbegin();
            i = firstReachingPast(i, startingBy, a);
            if (i >= startingBy)
                break;
            const Stop &stop = m_stops[size_t(i)];
            const qint64 s = stop.start;
            const qint64 e = stop.end;
            qint64 next = a;
            // The same branches as in the free function, with highlightEnd >= 0 standing for the
            // highlight kind. A change to either copy has to be made in both, or ordered and
            // unordered spans would give different answers.
            if (stop.highlightEnd >= 0) {
                const qint64 t = stop.highlightEnd;
                if (a == t && a < e)
                    next = e;
                else if (s < a && a < s + 3)
                    next = s;
                else if (t < a && a < e)
                    next = e;
            } else if (s < a && a < e) {
                next = e;
            } else if (stop.startsComment && s == a) {
                next = e;
            }
            if (next != a) {
                a = next;
                moved = true;
            }
            ++i;
        }
        if (!moved)
            break;
    }
    return a;
}

std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text)
{
    // Without an opening comment mark there is nothing to compare, and the parse is saved.
    if (!text.contains(QLatin1StringView("{>>")))
        return std::nullopt;
    return existingImportedComment(comment, offset, text, InlineComments::parse(text));
}

std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text, const QList<InlineComment> &comments)
{
    // Without a memo, dates are read from the comment each time they are needed.
    return existingImportedComment(comment, offset, text, comments, nullptr);
}

std::optional<InlineComment> existingImportedComment(const WordReview::Comment &comment, qint64 offset,
                                                     const QString &text, const QList<InlineComment> &comments,
                                                     DateMemo *dates)
{
    ScanProbe::report("ReviewImportChecks::existingImportedComment", text.size());
    const QString body = withoutWhitespace(comment.body);
    const QString quote = withoutWhitespace(comment.quote);
    // The 0 for an undated comment is never compared: the loop moves on before any date test.
    const qint64 wordDate = comment.date ? comment.date->toMSecsSinceEpoch() : 0;
    // The lazy match ends at the first closing mark, so text between two comments survives the
    // removal. The option lets a comment run over several lines.
    static const Regex commentSpans(QStringLiteral("\\{>>.*?<<\\}"), Regex::DotMatchesLineSeparators);
    for (const InlineComment &existing : comments) {
        if (existing.author != comment.author)
            continue;
        bool agrees = false;
        // A comment on a point only matches an import without a quote, and either of its ends may
        // be up to 60 units away. For offset 100, a start at 40 or an end at 160 is near enough.
        if (existing.hasNoQuote()) {
            agrees = quote.isEmpty()
                && (std::llabs(existing.commentRange.location - offset) <= 60
                    || std::llabs(existing.commentRange.end() - offset) <= 60);
        } else if (!quote.isEmpty()) {
            agrees = quotesSamePassage(existing, quote);
        } else {
            // The passage with its highlight marks: what follows "==}".
            const qint64 passageEnd = existing.quoteRange.end();
            // The import has no quote but the existing comment has one. They agree when only other
            // comments and white space lie between the passage and the offset, as when several
            // comments hang on one passage. The bounds keep the slice within the text.
            if (offset >= passageEnd && offset <= text.size()) {
                const QString between = commentSpans.replace(text.mid(passageEnd, offset - passageEnd), QString());
                agrees = trimmedAll(between).isEmpty();
            }
        }
        if (!agrees)
            continue;
        // The same body, or written within 90 seconds of the Word date (the
        // date is read last: reading it costs the most).
        if (withoutWhitespace(existing.body) == body)
            return existing;
        // With different bodies only the date can still decide, so an undated import has no match
        // here.
        if (!comment.date)
            continue;
        if (!dates) {
            const std::optional<QDateTime> date = existing.createdDate();
            if (date && std::llabs(comment.date->secsTo(*date)) < 90)
                return existing;
            continue;
        }
        // A date text that cannot be read is remembered too, as an empty value, so it is not tried
        // again and never matches. A difference of 89,999 ms counts as the same comment, 90,000 ms
        // does not.
        auto known = dates->find(existing.createdText);
        if (known == dates->end()) {
            const std::optional<QDateTime> date = existing.createdDate();
            known = dates->insert(existing.createdText,
                                  date ? std::optional<qint64>(date->toMSecsSinceEpoch()) : std::nullopt);
        }
        // Whole seconds apart, as QDateTime::secsTo counts them.
        if (*known && std::llabs(**known - wordDate) < 90000)
            return existing;
    }
    return std::nullopt;
}

// The argument must have its white space removed already, since it is compared with strings that
// have none.
bool quotesSamePassage(const InlineComment &existing, const QString &quoteWithoutWhitespace)
{
    if (existing.hasNoQuote())
        return false;
    // The passage may hold suggested edits, and the import may quote it from before or after them,
    // so either reading will do.
    const QString accepted = withoutWhitespace(existing.acceptedQuote());
    const QString original = withoutWhitespace(CriticMarkup::originalText(existing.quote()));
    if (accepted == quoteWithoutWhitespace || original == quoteWithoutWhitespace)
        return true;
    // A passage found as plain text (its emphasis marks read as nothing)
    // is the same passage with or without them.
    const QString plain = EmphasisMarks::stripped(quoteWithoutWhitespace);
    return EmphasisMarks::stripped(accepted) == plain || EmphasisMarks::stripped(original) == plain;
}

// Author and text must both agree; unlike for comments, no date stands in for a differing text.
bool importedReplyMatches(const InlineComment::Reply &existing, const QString &author,
                          const QString &textWithoutWhitespace)
{
    return existing.author == author && withoutWhitespace(existing.text) == textWithoutWhitespace;
}

bool isChangeAlreadyPresent(const WordReview::Change &change, TextRange range, const QString &text)
{
    if (!CriticMarkup::containsMarkup(text))
        return false;
    return isChangeAlreadyPresent(change, range, text, CriticMarkup::spans(text));
}

// Three attempts, from narrow to wide: each change at the range by itself, then for an insertion
// point the chain of spans adjoining it, and last the range grown over emphasis marks and
// neighbouring changes, read as a whole.
bool isChangeAlreadyPresent(const WordReview::Change &change, TextRange range, const QString &text,
                            const QList<CriticMarkup::Span> &spans)
{
    if (spans.isEmpty())
        return false;
    const QString quote = withoutWhitespace(change.quote);
    const QString replacement = withoutWhitespace(change.replacement);
    const qint64 p = range.location;
    qint64 f = p;
    qint64 b = p;
    // An insertion point may be parted from its change by white space. With "word {++new++}" and p
    // = 4, f becomes 5, where the change starts. Backwards, an author tag right before the point
    // is stepped over as well, so that b falls on the end of the change it follows.
    if (range.length == 0) {
        while (f < text.size() && text.at(f).isSpace())
            ++f;
        while (b > 0 && text.at(b - 1).isSpace())
            --b;
        for (const CriticMarkup::Span &span : spans)
            if (CriticMarkup::isAttribution(span) && span.nsRange.end() == b) {
                b = span.nsRange.location;
                break;
            }
    }
    bool counted = false;
    for (const CriticMarkup::Span &span : spans) {
        if (!isChange(span.kind))
            continue;
        const TextRange r = span.nsRange;
        // A change that merely touches a non-empty range does not count; at a point, it counts
        // when it starts at f, ends at b or surrounds p.
        const bool counts = range.length == 0
            ? (r.location == f || r.end() == b || (r.location < p && p < r.end()))
            : overlap(r, range) > 0;
        if (!counts)
            continue;
        counted = true;
        if (withoutWhitespace(span.oldText()) == quote && withoutWhitespace(span.newText()) == replacement)
            return true;
    }
    // No change at the point means none to compare. A non-empty range goes on, because its pieces
    // may only be found once it has grown.
    if (!counted && range.length == 0)
        return false;
    // Of insertions side by side at the point (two reviewers' at one place),
    // any one.
    if (range.length == 0) {
        for (qint64 cursor = f;;) {
            const auto next = std::find_if(spans.cbegin(), spans.cend(), [&](const CriticMarkup::Span &span) {
                // The length test makes the cursor advance with each step; an empty span would be
                // found again forever. Author tags are links in the chain but are not compared.
                return span.nsRange.location == cursor && span.nsRange.length > 0
                    && (isChange(span.kind) || CriticMarkup::isAttribution(span));
            });
            if (next == spans.cend())
                break;
            if (isChange(next->kind) && withoutWhitespace(next->oldText()) == quote
                && withoutWhitespace(next->newText()) == replacement)
                return true;
            cursor = next->nsRange.end();
        }
        // The same walk towards the start of the text, from p itself: each step takes a span
        // ending at the cursor and goes on from its start.
        for (qint64 cursor = p; cursor > 0;) {
            const auto previous = std::find_if(spans.cbegin(), spans.cend(), [&](const CriticMarkup::Span &span) {
                return span.nsRange.end() == cursor && span.nsRange.length > 0
                    && (isChange(span.kind) || CriticMarkup::isAttribution(span));
            });
            if (previous == spans.cend())
                break;
            if (isChange(previous->kind) && withoutWhitespace(previous->oldText()) == quote
                && withoutWhitespace(previous->newText()) == replacement)
                return true;
            cursor = previous->nsRange.location;
        }
    }
    // A change written in pieces around emphasis marks (EmphasisMarks.h)
    // is all its pieces with the marks between them, read as plain text.
    TextRange grown = range;
    bool holdsChange = false;
    // Repeated until nothing is added, since a mark can lead to a change and that change to
    // another mark. Range [4, 8) with a mark at 8 grows to [4, 9), which now touches a change
    // starting at 9. The range only grows, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        while (grown.location > 0 && EmphasisMarks::isDelimiter(text, grown.location - 1)) {
            grown = TextRange::fromBounds(grown.location - 1, grown.end());
            changed = true;
        }
        while (grown.end() < text.size() && EmphasisMarks::isDelimiter(text, grown.end())) {
            grown = TextRange::fromBounds(grown.location, grown.end() + 1);
            changed = true;
        }
        for (const CriticMarkup::Span &span : spans) {
            if (!isChange(span.kind) && !CriticMarkup::isAttribution(span))
                continue;
            const TextRange r = span.nsRange;
            // Touching is enough here, unlike in the first attempt, because pieces of one change
            // lie end to end.
            if (r.end() == grown.location || r.location == grown.end() || overlap(r, grown) > 0) {
                const TextRange united = TextRange::fromBounds(std::min(r.location, grown.location),
                                                               std::max(r.end(), grown.end()));
                holdsChange = holdsChange || isChange(span.kind);
                if (united != grown) {
                    grown = united;
                    changed = true;
                }
            }
        }
    }
    // Growth over emphasis marks alone proves nothing; there must be a change among what was
    // gathered.
    if (grown == range || !holdsChange)
        return false;
    // The views without the changes' author tags.
    const QString grownText = text.mid(grown.location, grown.length);
    // Rejecting the changes gives the text before them, to be held against the quote; accepting
    // them gives the text to be held against the replacement. Both must agree.
    const QString original = withoutWhitespace(CriticMarkup::reject(grownText));
    const QString accepted = withoutWhitespace(CriticMarkup::accept(grownText));
    if (original == quote && accepted == replacement)
        return true;
    return EmphasisMarks::stripped(original) == EmphasisMarks::stripped(quote)
        && EmphasisMarks::stripped(accepted) == EmphasisMarks::stripped(replacement);
}

bool rangesConflict(TextRange a, TextRange b)
{
    // Non-empty ranges conflict once they share a unit, and a point conflicts with a range only
    // strictly inside it: for [4, 8) the points 5 to 7 do, 4 and 8 do not. Two points conflict
    // when they are equal.
    if (a.length > 0 && b.length > 0)
        return overlap(a, b) > 0;
    if (a.length > 0)
        return a.location < b.location && b.location < a.end();
    if (b.length > 0)
        return b.location < a.location && a.location < b.end();
    return a.location == b.location;
}

} // namespace velto::ReviewImportChecks
