/*
 * Derives the accepted and original texts from raw text with tracked changes, and answers
 * questions about where the marks lie. Parsed spans become a sorted list of dropped ranges, which
 * is then either cut out into a new string, with an optional map back to raw positions, or turned
 * into borrowed slices for comparing views without building them. Other functions report the
 * ranges of delimiters, of protected parts and of stray marks, sorted by location. The last group
 * judges edits and fragments: whether a change of text touches a mark, and whether a piece of text
 * holds only complete constructs.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <algorithm>
#include <array>
#include <vector>

// The accepted and original views keep the raw text minus, per construct, the
// parts the view drops (marks, a rejected side, whole comments). Constructs do
// not overlap and only highlights hold others, so those dropped parts never
// overlap either: a view is the raw text with a sorted list of disjoint ranges
// cut out. That keeps the views and their offset maps a flat, linear pass
// however deeply highlights nest.

namespace velto::CriticMarkup {

namespace {

void addDropped(std::vector<TextRange> &out, qint64 from, qint64 to)
{
    if (to > from)
        out.push_back(TextRange::fromBounds(from, to));
}

// The parts of `spans` that the accepted (or original) view leaves out, sorted.
std::vector<TextRange> droppedRanges(const QList<Span> &spans, bool accepted)
{
    std::vector<TextRange> out;
    out.reserve(spans.size() * 2);
    for (const Span &s : spans) {
        const qint64 start = s.nsRange.location;
        const qint64 end = s.nsRange.end();
        switch (s.kind) {
        case Kind::comment:
            addDropped(out, start, end);
            break;
        case Kind::highlight:
            addDropped(out, start, s.oldRange.location);
            addDropped(out, s.oldRange.end(), end);
            break;
        case Kind::addition:
            if (accepted) {
                addDropped(out, start, s.newRange.location);
                addDropped(out, s.newRange.end(), end);
            } else {
                addDropped(out, start, end);
            }
            break;
        case Kind::deletion:
            if (accepted) {
                addDropped(out, start, end);
            } else {
                addDropped(out, start, s.oldRange.location);
                addDropped(out, s.oldRange.end(), end);
            }
            break;
        case Kind::substitution: {
            // The mark, the other side and the separator on one flank go as a single range. For
            // "{~~old~>new~~}" the accepted view drops [0,8) and [11,14), the original view [0,3)
            // and [6,14).
            const TextRange kept = accepted ? s.newRange : s.oldRange;
            addDropped(out, start, kept.location);
            addDropped(out, kept.end(), end);
            break;
        }
        }
    }
    // A highlight adds its closing mark before its children add theirs, so the list is not yet in
    // order. "{==a{++b++}==}" yields starts 0, 11, 4, 8 for the accepted view; both consumers walk
    // forwards and need 0, 4, 8, 11.
    std::sort(out.begin(), out.end(),
              [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    return out;
}

// Copies text[from, to) minus the dropped ranges; records raw positions when asked.
QString cutOut(const QString &text, qint64 from, qint64 to, const std::vector<TextRange> &dropped,
               QList<qint64> *offsets)
{
    QString result;
    result.reserve(to - from);
    qint64 cursor = from;
    auto copy = [&](qint64 a, qint64 b) {
        if (b <= a)
            return;
        result.append(QStringView(text).mid(a, b - a));
        if (offsets) {
            for (qint64 k = a; k < b; ++k)
                offsets->append(k);
        }
    };
    // Ranges outside [from, to) need no filtering: `copy` ignores empty or reversed stretches, and
    // the cursor never moves back. A range past `to` pushes the cursor beyond it, which makes the
    // final copy a no-op.
    for (const TextRange &r : dropped) {
        copy(cursor, std::min(r.location, to));
        cursor = std::max(cursor, r.end());
    }
    copy(cursor, to);
    return result;
}

// The slices of `text` that a view keeps, given the dropped ranges.
QList<QStringView> keptPieces(const QString &text, const std::vector<TextRange> &dropped)
{
    // The slices point into `text` and own nothing, so they hold only while that string is alive
    // and unmodified. Neighbouring dropped ranges leave no empty slice between them.
    QList<QStringView> pieces;
    pieces.reserve(qsizetype(dropped.size()) + 1);
    qint64 cursor = 0;
    for (const TextRange &r : dropped) {
        if (r.location > cursor)
            pieces.append(QStringView(text).sliced(cursor, r.location - cursor));
        cursor = std::max(cursor, r.end());
    }
    if (cursor < text.size())
        pieces.append(QStringView(text).sliced(cursor));
    return pieces;
}

QList<QStringView> keptPieces(const QString &text, const QList<Span> &all, bool accepted)
{
    if (all.isEmpty())
        return text.isEmpty() ? QList<QStringView>() : QList<QStringView>{QStringView(text)};
    return keptPieces(text, droppedRanges(all, accepted));
}

QList<Span> spansIfMarked(const QString &text)
{
    return hasMarkup(text) ? spans(text) : QList<Span>();
}

QString view(const QString &text, bool accepted)
{
    if (!hasMarkup(text))
        return text;
    const QList<Span> all = spans(text);
    if (all.isEmpty())
        return text;
    return cutOut(text, 0, text.size(), droppedRanges(all, accepted), nullptr);
}

void sortByLocation(QList<TextRange> &ranges)
{
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
}

} // namespace

QString accept(const QString &text)
{
    return view(text, true);
}

QString reject(const QString &text)
{
    return view(text, false);
}

// The result borrows from `text`, so the caller must keep that string alive; passing a temporary
// would leave the slices dangling.
QList<QStringView> viewPieces(const QString &text, bool accepted)
{
    return keptPieces(text, spansIfMarked(text), accepted);
}

bool sameText(const QList<QStringView> &a, const QList<QStringView> &b)
{
    qsizetype lengthA = 0;
    qsizetype lengthB = 0;
    for (const QStringView piece : a)
        lengthA += piece.size();
    for (const QStringView piece : b)
        lengthB += piece.size();
    // Equal totals also guarantee that the walk below cannot end with characters left over in just
    // one of the lists.
    if (lengthA != lengthB)
        return false;
    // Walk both lists at once, comparing the overlap of the current pieces.
    qsizetype i = 0, j = 0, inA = 0, inB = 0;
    while (i < a.size() && j < b.size()) {
        // The lists may be split at different places. "ab", "c" against "a", "bc" is compared as
        // a, b, c in three steps, and each step finishes at least one of the current pieces.
        const qsizetype n = std::min(a[i].size() - inA, b[j].size() - inB);
        if (a[i].sliced(inA, n) != b[j].sliced(inB, n))
            return false;
        inA += n;
        inB += n;
        if (inA == a[i].size()) {
            ++i;
            inA = 0;
        }
        if (inB == b[j].size()) {
            ++j;
            inB = 0;
        }
    }
    return true;
}

bool sameViews(const QString &a, const QString &b)
{
    return sameViews(a, spansIfMarked(a), b, spansIfMarked(b));
}

// Each span list must come from the text it is passed with. Both views have to agree: two texts
// can read the same once accepted and still differ in what rejecting would restore.
bool sameViews(const QString &a, const QList<Span> &spansA, const QString &b, const QList<Span> &spansB)
{
    return sameText(keptPieces(a, spansA, true), keptPieces(b, spansB, true))
        && sameText(keptPieces(a, spansA, false), keptPieces(b, spansB, false));
}

// Builds a view together with the raw position of each of its characters, plus a last entry for
// the end of the raw text. "a{++b++}c" accepted gives "abc" with offsets 0, 4, 8, 9; the original
// view gives "ac" with 0, 8, 9.
Projection projection(const QString &text, bool accepted)
{
    Projection p;
    const qint64 length = text.size();
    p.offsets.reserve(length + 1);
    if (!hasMarkup(text)) {
        p.text = text;
        for (qint64 k = 0; k <= length; ++k)
            p.offsets.append(k);
        return p;
    }
    p.text = cutOut(text, 0, length, droppedRanges(spans(text), accepted), &p.offsets);
    p.offsets.append(length);
    return p;
}

TextRange Projection::sourceRange(TextRange r) const
{
    const qint64 p = r.location;
    const qint64 n = r.length;
    // There is one more offset than view characters, so this lets a range end exactly at the end
    // of the view and turns down anything beyond it.
    if (r.isAbsent() || p < 0 || p + n >= offsets.size())
        return TextRange::absent();
    // An insertion point maps to the raw position of the character behind it, after any marks
    // dropped in between. In the "abc" example, point 2 maps to 8, behind the closing mark.
    if (n < 1)
        return p < offsets.size() ? TextRange(offsets[p], 0) : TextRange::absent();
    // Measured from the last character rather than the next offset, so marks behind the range stay
    // out. For "b" in that example this gives [4,5); using the next offset would take in the
    // closing mark.
    return {offsets[p], offsets[p + n - 1] - offsets[p] + 1};
}

bool Projection::isPlain(TextRange r) const
{
    const qint64 p = r.location;
    const qint64 n = r.length;
    if (r.isAbsent() || p < 0 || p + n >= offsets.size())
        return false;
    if (n < 1)
        return true;
    // Offsets rise strictly, so the raw stretch is as long as the view stretch only if nothing was
    // dropped inside it. "ab" above spans five raw characters for two, so it is not plain.
    return offsets[p + n - 1] - offsets[p] + 1 == n;
}

QString renderAccepted(const QString &text, const QList<Node> &nodes, TextRange range)
{
    if (range.isAbsent())
        return QString();
    const qint64 from = std::clamp<qint64>(range.location, 0, text.size());
    const qint64 to = std::clamp<qint64>(range.end(), from, text.size());
    QList<Node> inside;
    // Only nodes lying wholly within the range are resolved. One that crosses its border is not
    // counted, and its part inside the range is copied with the raw marks.
    for (const Node &node : nodes) {
        if (node.span.nsRange.location >= from && node.span.nsRange.end() <= to)
            inside.append(node);
    }
    return cutOut(text, from, to, droppedRanges(flattenNodes(inside), true), nullptr);
}

QString repair(const QString &text)
{
    // Order matters where marks share characters: for "{~~>" removing the opener first leaves ">",
    // while removing the separator first would leave "{~".
    static constexpr std::array<QLatin1StringView, 11> marks{
        QLatin1StringView("{~~"), QLatin1StringView("~>"),  QLatin1StringView("~~}"), QLatin1StringView("{++"),
        QLatin1StringView("++}"), QLatin1StringView("{--"), QLatin1StringView("--}"), QLatin1StringView("{=="),
        QLatin1StringView("==}"), QLatin1StringView("{>>"), QLatin1StringView("<<}")};
    // Accepting comes first so that complete constructs resolve as a whole. Stripping marks from
    // the raw text instead would leave deleted words and comments standing in the result.
    QString result = accept(text);
    for (const QLatin1StringView mark : marks)
        result.remove(mark);
    return result;
}

QList<TextRange> protectedRanges(const QString &text)
{
    return protectedRanges(spans(text));
}

QList<TextRange> protectedRanges(const QList<Span> &spans)
{
    QList<TextRange> result;
    for (const Span &s : spans) {
        // Comments are covered whole, highlights only by their three-character marks, since their
        // content is ordinary text. "{==ab==}" gives [0,3) and [5,8). Additions, deletions and
        // substitutions contribute nothing.
        if (s.kind == Kind::comment) {
            result.append(s.nsRange);
        } else if (s.kind == Kind::highlight) {
            result.append({s.nsRange.location, 3});
            result.append({s.nsRange.end() - 3, 3});
        }
    }
    sortByLocation(result);
    return result;
}

QList<TextRange> delimiterRanges(const QString &text)
{
    return delimiterRanges(spans(text));
}

QList<TextRange> delimiterRanges(const QList<Span> &spans)
{
    QList<TextRange> result;
    for (const Span &s : spans) {
        const qint64 start = s.nsRange.location;
        const qint64 end = s.nsRange.end();
        // Starts out reversed so that the first side present sets both bounds. If there is no
        // content at all, as in "{++++}", the bounds never open up and the whole construct counts
        // as delimiter.
        qint64 contentStart = end;
        qint64 contentEnd = start;
        for (const TextRange &r : {s.oldRange, s.newRange}) {
            if (r.isAbsent())
                continue;
            contentStart = std::min(contentStart, r.location);
            contentEnd = std::max(contentEnd, r.end());
        }
        if (contentStart < contentEnd) {
            if (start < contentStart)
                result.append(TextRange::fromBounds(start, contentStart));
            if (contentEnd < end)
                result.append(TextRange::fromBounds(contentEnd, end));
            // The separator lies between the two sides and is added after the outer marks. For
            // "{~~old~>new~~}" the ranges arrive as [0,3), [11,14), [6,8), which is one reason for
            // the sort at the end.
            if (s.kind == Kind::substitution && !s.oldRange.isAbsent() && !s.newRange.isAbsent() &&
                s.oldRange.end() < s.newRange.location)
                result.append(TextRange::fromBounds(s.oldRange.end(), s.newRange.location));
        } else {
            result.append(s.nsRange);
        }
    }
    sortByLocation(result);
    return result;
}

QList<TextRange> orphanDelimiterRanges(const QString &text)
{
    static constexpr std::array<QLatin1StringView, 4> marks{QLatin1StringView("{=="), QLatin1StringView("==}"),
                                                            QLatin1StringView("{>>"), QLatin1StringView("<<}")};
    QList<QLatin1StringView> kept;
    // Looking for the marks first spares the parse for text that has none of them. Only highlight
    // and comment marks are considered, not those of changes.
    for (const QLatin1StringView mark : marks) {
        if (text.contains(mark))
            kept.append(mark);
    }
    if (kept.isEmpty())
        return {};
    // Top-level constructs cover their children, are disjoint and sorted.
    QList<TextRange> covered;
    for (const Node &node : tree(text))
        covered.append(node.span.nsRange);
    auto overlapsAny = [&](TextRange r) {
        // The ranges are disjoint and sorted, so the first one ending behind the mark's start is
        // the only one to test. In "{==a==} b==}" the mark at 4 falls in [0,7), while the one at 9
        // meets no range and is reported.
        auto it = std::upper_bound(covered.cbegin(), covered.cend(), r.location,
                                   [](qint64 loc, const TextRange &c) { return loc < c.end(); });
        return it != covered.cend() && it->location < r.end();
    };
    QList<TextRange> result;
    for (const QLatin1StringView mark : kept) {
        qsizetype u = text.indexOf(mark, 0);
        while (u >= 0) {
            const TextRange r{u, 3};
            if (!overlapsAny(r))
                result.append(r);
            if (u + 1 >= text.size())
                break;
            u = text.indexOf(mark, u + 1);
        }
    }
    sortByLocation(result);
    return result;
}

// The marks are built from these eight characters alone, so a text without them holds neither a
// mark nor a fragment of one.
bool holdsMarkCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.unicode()) {
        case u'{': case u'}': case u'+': case u'-': case u'~': case u'=': case u'>': case u'<':
            return true;
        default:
            return false;
        }
    });
}

namespace {

// How many characters the mark starting at `at` is read from, or 0 where
// none starts. Every "{" is read with the two characters after it.
qint64 markLengthAt(QStringView text, qint64 at)
{
    const QStringView rest = text.mid(at);
    switch (text.at(at).unicode()) {
    case u'{':
        return 3;
    case u'~':
        if (rest.startsWith(QLatin1StringView("~>")))
            return 2;
        return rest.startsWith(QLatin1StringView("~~}")) ? 3 : 0;
    case u'=':
    case u'+':
    case u'-':
    case u'<': {
        const QChar c = text.at(at);
        return rest.size() >= 3 && rest.at(1) == c && rest.at(2) == u'}' ? 3 : 0;
    }
    // ">" and "}" occur only further inside a mark or at its end, so no mark is read from them.
    default:
        return 0;
    }
}

// Whether a mark of `text` overlaps [location, location + length), or, for
// an empty stretch, straddles `location`.
bool markMeets(QStringView text, qint64 location, qint64 length)
{
    // Marks are read forwards and at most three characters long: only one
    // starting in the stretch or in the two characters before it can reach it.
    const qint64 end = std::min<qint64>(location + length, text.size());
    // For an insertion the stretch is empty and only the two characters before it are tried. In
    // "a{++b++}" position 2 lies inside the opener and counts, while position 1, just before the
    // brace, does not.
    for (qint64 at = std::max<qint64>(0, location - 2); at < end; ++at) {
        const qint64 mark = markLengthAt(text, at);
        if (mark > 0 && at + mark > location)
            return true;
    }
    return false;
}

} // namespace

bool editTouchesMarks(QStringView oldText, QStringView newText, qint64 location, qint64 oldLength, qint64 newLength)
{
    // The old text shows marks the edit damages, the new text marks it creates. Typing "}" after
    // "a++" touches nothing in the old text but completes "++}" in the new one.
    return markMeets(oldText, location, oldLength) || markMeets(newText, location, newLength);
}

// True when each of the ten marks listed below, wherever it occurs, lies wholly within a parsed
// construct. A stray one could pair up with a mark in the surrounding text once the fragment is
// inserted there.
bool isSelfContained(const QString &text)
{
    static constexpr std::array<QLatin1StringView, 10> marks{
        QLatin1StringView("{++"), QLatin1StringView("++}"), QLatin1StringView("{--"), QLatin1StringView("--}"),
        QLatin1StringView("{~~"), QLatin1StringView("~~}"), QLatin1StringView("{=="), QLatin1StringView("==}"),
        QLatin1StringView("{>>"), QLatin1StringView("<<}")};
    // Closing marks are tested on their own so that a text such as "a++}" still reaches the full
    // check, where it fails for lack of a construct around the mark.
    if (!hasMarkup(text) && !text.contains(QLatin1StringView("==}")) && !text.contains(QLatin1StringView("<<}"))
        && !text.contains(QLatin1StringView("++}")) && !text.contains(QLatin1StringView("--}"))
        && !text.contains(QLatin1StringView("~~}")))
        return true;
    QList<TextRange> covered;
    for (const Node &node : tree(text))
        covered.append(node.span.nsRange);
    for (const QLatin1StringView mark : marks) {
        for (qsizetype u = text.indexOf(mark); u >= 0; u = text.indexOf(mark, u + 1)) {
            const auto it = std::upper_bound(covered.cbegin(), covered.cend(), qint64(u),
                                             [](qint64 loc, const TextRange &c) { return loc < c.end(); });
            // Stricter than an overlap test: the construct must contain all three characters of
            // the mark, so one that reaches over a construct's border fails as well.
            if (it == covered.cend() || it->location > u || it->end() < u + 3)
                return false;
        }
    }
    return true;
}

} // namespace velto::CriticMarkup
