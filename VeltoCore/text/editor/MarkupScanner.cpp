/*
 * Finds the markup of a Markdown text and reports it as UTF-16 ranges: delimiters, citations,
 * code, heading markers and hard breaks. Constructs that regular expressions handle cheaply use
 * one shared set of compiled patterns, while clusters, code spans and fences are scanned by hand
 * in linear time. Delimiters and citations near the selection are left out, so that the written
 * text shows there, and delimiters are also checked against review markup. Apart from the pattern
 * set nothing is kept between calls: each call scans the text it is given, so its ranges hold only
 * for that exact text.
 */
#include "VeltoCore/text/editor/MarkupScanner.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <algorithm>

namespace velto::MarkupScanner {

namespace {

// Entry k of `inlines` is compiled from entry k of inlinePatterns(). delimiters() relies on that
// pairing when it looks up the mark lengths for a match, so both lists must keep the same order.
struct Patterns {
    QList<Regex> inlines;
    // Group 1 is the last backslash of an odd run before a dollar sign. Pairs before it are
    // escaped backslashes: three backslashes and "$" give the third one, while two backslashes and
    // "$" give no match.
    Regex escapedDollar{QStringLiteral("(?<!\\\\)(?:\\\\\\\\)*(\\\\)(?=\\$)"), Regex::AnchorsMatchLines};
    // Matches "[text]{.name}", "[text]{#name}" and "[text]{key=value}", with the inner text in
    // group 1. The lookarounds leave out a "[" that follows "!" or "]", and one that opens "[^" or
    // "[@".
    Regex bracketedSpan{QStringLiteral("(?<![!\\]])\\[(?![\\^@])([^\\[\\]\\n]+)\\]\\{(?:[#.][^{}\\n]*|[\\w-]+=[^{}\\n]*)\\}"),
                        Regex::AnchorsMatchLines};
    // Group 1 holds the hashes and the blanks after them, but not the indent. Seven hashes do not
    // match, because a blank must follow at most six.
    Regex headingMarker{QStringLiteral("^[ \\t]{0,3}(#{1,6}[ \\t]+)"), Regex::AnchorsMatchLines};
    // \A ties the block to the very start of the text. The lazy middle part stops at the first
    // line that is just "---" or "...", and without such a line there is no match.
    Regex frontMatter{QStringLiteral("(?m)\\A---[ \\t]*\\r?\\n[\\s\\S]*?^(?:---|\\.\\.\\.)[ \\t]*\\r?$"),
                      Regex::AnchorsMatchLines};
    Regex mention{QStringLiteral("(?<![\\w\\]@.-])@[\\p{L}][\\p{L}\\d_:.#/-]*[\\p{L}\\d]")};
    // Group 1 takes the entire run of backslashes before a line end, since hardBreakMarkers()
    // needs its full length to tell odd from even.
    Regex hardBreakRun{QStringLiteral("(?<!\\\\)(\\\\+)(?=\\r?\\n)")};

    Patterns()
    {
        for (const InlinePattern &p : inlinePatterns())
            inlines.append(Regex(p.pattern, Regex::AnchorsMatchLines));
        // qFatal ends the program, so a broken pattern shows the first time the set is built
        // instead of silently matching nothing.
        for (const Regex *r : {&escapedDollar, &bracketedSpan, &headingMarker, &frontMatter, &mention,
                               &hardBreakRun})
            if (!r->isValid())
                qFatal("markup scanner pattern does not compile: %s", qPrintable(r->errorString()));
        for (const Regex &r : std::as_const(inlines))
            if (!r.isValid())
                qFatal("markup scanner pattern does not compile: %s", qPrintable(r.errorString()));
    }
};

const Patterns &patterns()
{
    // Built on the first call and shared afterwards. C++ makes the initialization of a local
    // static thread-safe, and the object is const from then on.
    static const Patterns instance;
    return instance;
}

bool isParagraphTerminator(QChar c)
{
    return c == u'\n' || c == u'\r' || c.unicode() == 0x2029;
}

// Wider than the paragraph test: U+0085 and U+2028 end a line but leave the paragraph running.
bool isLineTerminator(QChar c)
{
    return isParagraphTerminator(c) || c.unicode() == 0x0085 || c.unicode() == 0x2028;
}

// The range of whole lines (or paragraphs) around [location, location + length),
// terminators included, the way the platform's string ranges work.
TextRange enclosingRange(const QString &text, qint64 location, qint64 length, bool (*isTerminator)(QChar))
{
    // The caller must pass a range inside the text, because the characters are indexed directly.
    // editedParagraph() clamps for this reason, and lineRange() gets ranges of matches in the same
    // text.
    const qint64 size = text.size();
    qint64 start = location;
    while (start > 0 && !isTerminator(text.at(start - 1)))
        --start;
    qint64 end = location + length;
    // A range that already ends in a terminator must not pull in the next line. In "ab\ncd" the
    // range 0 to 3 stays 0 to 3, whereas an empty range at 3 grows to 3 to 5.
    if (length > 0 && isTerminator(text.at(end - 1))) {
        // The range ends between a carriage return and its line feed, so the line feed is taken in
        // to keep the pair whole.
        if (text.at(end - 1) == u'\r' && end < size && text.at(end) == u'\n')
            ++end;
        return TextRange::fromBounds(start, end);
    }
    while (end < size && !isTerminator(text.at(end)))
        ++end;
    if (end < size) {
        if (text.at(end) == u'\r' && end + 1 < size && text.at(end + 1) == u'\n')
            end += 2;
        else
            ++end;
    }
    return TextRange::fromBounds(start, end);
}

TextRange lineRange(const QString &text, const TextRange &range)
{
    return enclosingRange(text, range.location, range.length, isLineTerminator);
}

bool containsRange(const TextRange &outer, const TextRange &inner)
{
    // Bounds are inclusive, so a range contains itself.
    return outer.location <= inner.location && inner.end() <= outer.end();
}

// Citation clusters, as the pattern \[[^\]\n]*@[^\]\n]*\] finds them
// (leftmost first, no overlap), in linear time: from a "[" the cluster runs
// to the first "]" or line feed, and it is one when that is a "]" and an "@"
// lies between. A backtracking search would take quadratic time on a line of
// many "[".
QList<TextRange> scanClusters(const QString &text)
{
    const qsizetype n = text.size();
    QList<TextRange> matches;
    qsizetype stop = -1;     // first "]" or line feed at or after the current position
    qsizetype lastAt = -1;   // last "@" seen before `stop`
    qsizetype i = 0;
    while (i < n) {
        if (text.at(i) != u'[') {
            ++i;
            continue;
        }
        // The look-ahead is repeated only once i has passed the old stop. Every "[" before it
        // reuses `stop` and `lastAt`, so the inner loop reads no character twice.
        if (stop <= i) {
            stop = i + 1;
            lastAt = -1;
            while (stop < n && text.at(stop) != u']' && text.at(stop) != u'\n') {
                if (text.at(stop) == u'@')
                    lastAt = stop;
                ++stop;
            }
        }
        // In "[a [@b]" the scan from 0 finds "]" at 6 and "@" at 4, so the cluster is 0 to 7 and
        // takes in the second "[". A stop at a line feed or at the end of the text gives no
        // cluster.
        if (stop < n && text.at(stop) == u']' && lastAt > i) {
            matches.append(TextRange::fromBounds(i, stop + 1));
            i = stop + 1;
        } else {
            ++i;
        }
    }
    return matches;
}

// Code spans, as the pattern (`+)(?!`)[^`\n]+?\1(?!`) finds them, in linear
// time. A match may start inside a run of backticks: its opening is the rest
// of the run, its content runs to the next backtick (no line feed, not empty),
// and it closes on a run of exactly the opening's length. So within a run of
// length L followed by a closing run of length m <= L, the leftmost match
// starts m backticks before the run's end.
QList<TextRange> scanCodeSpans(const QString &text)
{
    const qsizetype n = text.size();
    QList<TextRange> matches;
    qsizetype i = 0;
    while (i < n) {
        if (text.at(i) != u'`') {
            ++i;
            continue;
        }
        qsizetype runEnd = i;
        while (runEnd < n && text.at(runEnd) == u'`')
            ++runEnd;
        qsizetype close = runEnd;
        while (close < n && text.at(close) != u'`' && text.at(close) != u'\n')
            ++close;
        // The content is empty, or a line feed or the end of the text comes before another
        // backtick. Any start inside this run would meet the same content, so the whole run can be
        // skipped.
        if (close == runEnd || close >= n || text.at(close) != u'`') {
            i = runEnd;
            continue;
        }
        qsizetype closeEnd = close;
        while (closeEnd < n && text.at(closeEnd) == u'`')
            ++closeEnd;
        const qsizetype m = closeEnd - close;
        // In "```a`" the opening run ends at 3 and the closing run has length 1, so the span is 2
        // to 5 and the first two backticks stay outside it. In "`a``b``" the closing run of 2 is
        // longer than the opening 1, so the scan resumes at 2 and finds 2 to 7.
        if (m <= runEnd - i) {
            matches.append(TextRange::fromBounds(runEnd - m, closeEnd));
            i = closeEnd;
        } else {
            // No start inside this run can close on the longer run; the next
            // candidate starts at that run itself.
            i = close;
        }
    }
    return matches;
}

bool isRegexLineTerminator(QChar c)
{
    // Also counts vertical tab and form feed, which isLineTerminator() does not, because the fence
    // scan has to agree with "^" in the patterns.
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Whether a line starts at p, as "^" with line anchors sees it (never
// between a carriage return and its line feed).
bool atLineStart(const QString &text, qsizetype p)
{
    if (p == 0)
        return true;
    // The first test keeps the index p - 1 inside the text.
    if (p >= text.size() + 1 || !isRegexLineTerminator(text.at(p - 1)))
        return false;
    return !(text.at(p - 1) == u'\r' && p < text.size() && text.at(p) == u'\n');
}

// Fenced code blocks, as the pattern
// ^[ \t]{0,3}(`{3,}|~{3,})[^\n]*\n[\s\S]*?(?:^[ \t]{0,3}\1[ \t]*$|\z)
// with line anchors finds them, in linear time. The opening run is taken
// whole (its line must end with a line feed), and the block closes at the end
// of the first later line made of up to three blanks, exactly that run and
// blanks, or at the end of the text. Backtracking over a long run of
// backticks without a line feed would take quadratic time.
QList<TextRange> scanFencedBlocks(const QString &text)
{
    const qsizetype n = text.size();
    QList<TextRange> matches;
    auto blanksUpToThree = [&](qsizetype p) {
        qsizetype q = p;
        while (q < n && q - p < 3 && (text.at(q) == u' ' || text.at(q) == u'\t'))
            ++q;
        return q;
    };
    qsizetype lineStart = 0;
    while (lineStart <= n) {
        // Find the next line start at or after lineStart.
        while (lineStart < n && !atLineStart(text, lineStart))
            ++lineStart;
        if (lineStart >= n)
            break;
        const qsizetype runStart = blanksUpToThree(lineStart);
        qsizetype runEnd = runStart;
        const QChar fence = runStart < n ? text.at(runStart) : QChar();
        if (fence == u'`' || fence == u'~') {
            while (runEnd < n && text.at(runEnd) == fence)
                ++runEnd;
        }
        // An opening run shorter than three, or one with no line feed after it, opens no block.
        // The search then goes on at the next line start.
        const qsizetype lineFeed = runEnd - runStart >= 3 ? text.indexOf(u'\n', runEnd) : -1;
        if (lineFeed < 0) {
            ++lineStart;
            continue;
        }
        const QStringView run = QStringView(text).mid(runStart, runEnd - runStart);
        // Stays at the end of the text when no closing line turns up, so an unclosed block covers
        // everything after its opening.
        qsizetype end = n;
        for (qsizetype p = lineFeed + 1; p < n; ++p) {
            if (!atLineStart(text, p))
                continue;
            const qsizetype q = blanksUpToThree(p);
            // A closing line indented by four blanks fails here: only three are skipped, and the
            // fourth is not a fence character.
            if (!QStringView(text).mid(q).startsWith(run))
                continue;
            qsizetype r = q + run.size();
            while (r < n && (text.at(r) == u' ' || text.at(r) == u'\t'))
                ++r;
            // Only blanks may follow the run. A longer run fails too, since its next character is
            // another fence character: "````" does not close a block opened with "```".
            if (r == n || isRegexLineTerminator(text.at(r))) {
                end = r;
                break;
            }
        }
        matches.append(TextRange::fromBounds(lineStart, end));
        lineStart = end == lineStart ? end + 1 : end;
    }
    return matches;
}

std::optional<TextRange> revealedParagraph(const QString &text, qint64 location, qint64 length, Reveal reveal)
{
    // Only paragraph mode reveals by paragraph. The other modes give nothing, which
    // hitsParagraph() reads as no hit.
    if (reveal != Reveal::paragraph)
        return std::nullopt;
    return editedParagraph(text, location, length);
}

bool hitsParagraph(const std::optional<TextRange> &paragraph, const TextRange &range)
{
    return paragraph && intersects(range, *paragraph);
}

} // namespace

// Prepares straddles() to be asked about many matches of one text: the spans, nested ones
// included, are sorted by start, and a running maximum of their ends is kept beside them.
ReviewGuard::ReviewGuard(const QString &text)
{
    // Without markup the span list stays empty, and straddles() answers false at once.
    if (!CriticMarkup::hasMarkup(text))
        return;
    m_spans = CriticMarkup::flattenNodes(CriticMarkup::parseNodes(text, 0, text.size(), 0));
    std::stable_sort(m_spans.begin(), m_spans.end(), [](const CriticMarkup::Span &a, const CriticMarkup::Span &b) {
        return a.nsRange.location < b.nsRange.location;
    });
    qint64 maxEnd = 0;
    m_prefixMaxEnd.reserve(m_spans.size());
    for (const CriticMarkup::Span &span : std::as_const(m_spans)) {
        // Entry i is the furthest end among spans 0 to i. Spans 0 to 20, 3 to 5 and 8 to 10 give
        // 20, 20, 20, which shows that an early long span may still reach a later match.
        maxEnd = std::max(maxEnd, span.nsRange.end());
        m_prefixMaxEnd.append(maxEnd);
    }
}

// Tells whether a match overlaps review markup without lying cleanly inside its content. In "**a
// {++b** c++}" the bold match runs from 0 to 10 and the span starts at 4, so the match cuts into
// it and the answer is true.
bool ReviewGuard::straddles(const TextRange &match) const
{
    if (m_spans.isEmpty())
        return false;
    // Spans from `upper` on start at or after the end of the match and cannot overlap it.
    const auto upper = std::lower_bound(m_spans.cbegin(), m_spans.cend(), match.end(),
                                        [](const CriticMarkup::Span &s, qint64 end) { return s.nsRange.location < end; });
    bool overlapsAny = false;
    bool allContain = true;
    bool inContent = false;
    // Walks back from the last possible span and stops when no remaining span reaches past the
    // start of the match. Testing only the span's own end would stop too early, before a long span
    // that encloses shorter ones.
    for (qsizetype i = (upper - m_spans.cbegin()) - 1; i >= 0 && m_prefixMaxEnd.at(i) > match.location; --i) {
        const CriticMarkup::Span &span = m_spans.at(i);
        if (!span.nsRange.intersects(match))
            continue;
        overlapsAny = true;
        allContain = allContain && containsRange(span.nsRange, match);
        for (const TextRange &content : {span.oldRange, span.newRange}) {
            if (!content.isAbsent() && content.length > 0 && containsRange(content, match))
                inContent = true;
        }
    }
    // A match that meets no span is fine. Otherwise every overlapping span must contain it, and it
    // must lie within the old or new text of at least one of them, not on the marks.
    return overlapsAny && !(inContent && allContain);
}

QList<TextRange> citationClusters(const QString &text)
{
    return scanClusters(text);
}

QList<TextRange> codeSpans(const QString &text)
{
    return scanCodeSpans(text);
}

QList<TextRange> fencedCodeBlocks(const QString &text)
{
    ScanProbe::report("MarkupScanner::fencedCodeBlocks", text.size());
    return scanFencedBlocks(text);
}

QString rawValue(Reveal reveal)
{
    switch (reveal) {
    case Reveal::paragraph: return QStringLiteral("paragraph");
    case Reveal::span: return QStringLiteral("span");
    case Reveal::never: return QStringLiteral("never");
    }
    return {};
}

// Derived from rawValue(), so the two directions cannot drift apart. The comparison is exact, and
// an unknown string gives nothing.
std::optional<Reveal> revealFromRawValue(const QString &raw)
{
    for (Reveal reveal : {Reveal::paragraph, Reveal::span, Reveal::never}) {
        if (rawValue(reveal) == raw)
            return reveal;
    }
    return std::nullopt;
}

const QList<InlinePattern> &inlinePatterns()
{
    // Each entry holds a pattern and the lengths of its opening and closing marks. No content may
    // cross a line feed or contain its own mark character. The lookarounds keep the single "*"
    // from matching inside "**bold**" and the "_" from matching inside "snake_case_name".
    static const QList<InlinePattern> table{
        {QStringLiteral("\\*\\*(?:[^*\\n]+)\\*\\*"), 2, 2},
        {QStringLiteral("(?<![\\*\\w])\\*(?:[^*\\n]+)\\*(?![\\*\\w])"), 1, 1},
        {QStringLiteral("(?<![_\\w])_(?:[^_\\n]+)_(?![_\\w])"), 1, 1},
        {QStringLiteral("~~(?:[^~\\n]+)~~"), 2, 2},
        {QStringLiteral("==(?:[^=\\n]+)=="), 2, 2},
        {QStringLiteral("`(?:[^`\\n]+)`"), 1, 1},
    };
    return table;
}

bool touches(qint64 selectionLocation, qint64 selectionLength, qint64 rangeLocation, qint64 rangeLength)
{
    // The reach is one position wider than the range at the front. For the range 5 to 10, carets
    // at 4 through 10 touch and 11 does not. A selection that spans all of it counts too, although
    // neither of its ends lies inside.
    const qint64 start = std::max<qint64>(rangeLocation - 1, 0);
    const qint64 end = rangeLocation + rangeLength + 1;
    const qint64 selectionEnd = selectionLocation + selectionLength;
    const auto inside = [&](qint64 p) { return p >= start && p < end; };
    return inside(selectionLocation) || inside(selectionEnd) || (selectionLocation <= start && selectionEnd >= end);
}

bool intersects(TextRange range, TextRange other)
{
    if (other.isAbsent() || range.isAbsent())
        return false;
    // The comparison is strict, so ranges that merely meet do not intersect, and an empty range
    // intersects nothing.
    return std::max(range.location, other.location) < std::min(range.end(), other.end());
}

bool inCode(TextRange range, const QList<TextRange> &codeRanges)
{
    return std::any_of(codeRanges.cbegin(), codeRanges.cend(), [&](const TextRange &code) { return intersects(range, code); });
}

// Applies the rule of ReviewGuard::straddles() to spans and content ranges the caller already has.
// It visits every span, so the spans need no particular order.
bool straddlesCriticMarkup(TextRange range, const QList<CriticMarkup::Span> &spans, const QList<TextRange> &contentRanges)
{
    bool overlapsAny = false;
    bool allContain = true;
    for (const CriticMarkup::Span &span : spans) {
        if (!intersects(range, span.nsRange))
            continue;
        overlapsAny = true;
        allContain = allContain && containsRange(span.nsRange, range);
    }
    if (!overlapsAny)
        return false;
    const bool inContent = std::any_of(contentRanges.cbegin(), contentRanges.cend(),
                                       [&](const TextRange &content) { return containsRange(content, range); });
    return !(inContent && allContain);
}

TextRange editedParagraph(const QString &text, qint64 location, qint64 length)
{
    const qint64 size = text.size();
    // Positions outside the text are pulled to its nearest end, and the length is then cut to what
    // is left after the start.
    const qint64 loc = std::clamp<qint64>(location, 0, size);
    const qint64 len = std::clamp<qint64>(length, 0, size - loc);
    return enclosingRange(text, loc, len, isParagraphTerminator);
}

// Gives the marks to hide, sorted by location. A match is skipped, and its marks stay visible,
// when the selection reveals it; inline marks, escapes and bracketed spans are also skipped when
// they straddle review markup.
QList<TextRange> delimiters(const QString &text, qint64 selectionLocation, qint64 selectionLength, Reveal reveal)
{
    ScanProbe::report("MarkupScanner::delimiters", text.size());
    const Patterns &p = patterns();
    const std::optional<TextRange> paragraph = revealedParagraph(text, selectionLocation, selectionLength, reveal);
    // In never mode the selection reveals nothing: this test is off and `paragraph` is empty.
    const bool selectionTest = reveal != Reveal::never;
    const ReviewGuard guard(text);
    const auto selectionTouches = [&](const TextRange &r) {
        return selectionTest && touches(selectionLocation, selectionLength, r.location, r.length);
    };

    QList<TextRange> ranges;
    const QList<InlinePattern> &table = inlinePatterns();
    for (qsizetype k = 0; k < table.size(); ++k) {
        for (const RegexMatch &match : p.inlines.at(k).allMatches(text)) {
            const TextRange m = match.range();
            if (guard.straddles(m) || hitsParagraph(paragraph, m) || selectionTouches(m))
                continue;
            // For "**bold**" at 10 to 18 this gives the ranges 10 to 12 and 16 to 18.
            ranges.append(TextRange(m.location, table.at(k).openingLength));
            ranges.append(TextRange(m.end() - table.at(k).closingLength, table.at(k).closingLength));
        }
    }
    for (const RegexMatch &match : p.escapedDollar.allMatches(text)) {
        if (!match.hasGroup(1))
            continue;
        const TextRange backslash = match.range(1);
        // There is no paragraph test here: an escaping backslash stays hidden while its paragraph
        // is edited and shows only when the selection touches it.
        if (guard.straddles(backslash) || selectionTouches(backslash))
            continue;
        ranges.append(backslash);
    }
    for (const RegexMatch &match : p.bracketedSpan.allMatches(text)) {
        const TextRange m = match.range();
        if (guard.straddles(m) || hitsParagraph(paragraph, m) || selectionTouches(m))
            continue;
        ranges.append(TextRange(m.location, 1));
        // Hides everything from "]" through "}". In "[hi]{.x}" the hidden parts are 0 to 1 and 3
        // to 8.
        ranges.append(TextRange::fromBounds(match.end(1), m.end()));
    }
    for (const RegexMatch &match : p.headingMarker.allMatches(text)) {
        // The whole line is tested rather than the marker, so a caret anywhere in a heading
        // reveals its hashes.
        const TextRange line = lineRange(text, match.range());
        if (hitsParagraph(paragraph, line) || selectionTouches(line))
            continue;
        ranges.append(match.range(1));
    }
    // The ranges were collected pattern by pattern and so are not yet in text order.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    return ranges;
}

QList<CitationDisplay> citations(const QString &text, qint64 selectionLocation, qint64 selectionLength,
                                 const Citations::LabelMap &labels, Reveal reveal)
{
    if (labels.isEmpty())
        return {};
    const Patterns &p = patterns();
    const std::optional<TextRange> paragraph = revealedParagraph(text, selectionLocation, selectionLength, reveal);
    const auto hidden = [&](const TextRange &r) {
        return hitsParagraph(paragraph, r) || touches(selectionLocation, selectionLength, r.location, r.length);
    };

    QList<CitationDisplay> displays;
    QList<TextRange> brackets;
    for (const TextRange &m : scanClusters(text)) {
        // Recorded before any test, so a mention inside a cluster that is revealed or cannot be
        // rendered does not get a display of its own below.
        brackets.append(m);
        if (hidden(m))
            continue;
        const QString inner = text.mid(m.location + 1, m.length - 2);
        QStringList rendered;
        bool complete = true;
        // "[@a; @b]" gives two parts, and the empty piece after a trailing semicolon is ignored.
        for (const QString &piece : inner.split(u';')) {
            const QString part = LineText::trimmed(piece);
            if (part.isEmpty())
                continue;
            const auto label = Citations::render(part, labels);
            // One part that does not render leaves the whole cluster as written, so no citation
            // silently drops out of it.
            if (!label) {
                complete = false;
                break;
            }
            rendered.append(*label);
        }
        if (!complete || rendered.isEmpty())
            continue;
        if (const auto fitted = Citations::fitted(rendered, m.length, Citations::Style::parenthetical))
            displays.append(CitationDisplay{m, *fitted});
    }
    // Both lists are sorted by location and the clusters do not overlap: a
    // moving index finds the clusters a mention could touch without scanning
    // them all again for every mention.
    qsizetype firstCandidate = 0;
    for (const RegexMatch &match : p.mention.allMatches(text)) {
        const TextRange m = match.range();
        // A cluster that ends before this mention also ends before every later one, so the index
        // never has to go back.
        while (firstCandidate < brackets.size() && brackets.at(firstCandidate).end() <= m.location)
            ++firstCandidate;
        bool inBracket = false;
        for (qsizetype k = firstCandidate; k < brackets.size() && brackets.at(k).location < m.end() && !inBracket; ++k)
            inBracket = intersects(m, brackets.at(k));
        if (inBracket || hidden(m))
            continue;
        const QString key = match.captured().mid(1);
        // The key is tried as written first, and its composed Unicode form (NFC) is looked up only
        // when that fails.
        auto label = labels.constFind(key);
        if (label == labels.cend())
            label = labels.constFind(Unicode::nfc(key));
        if (label == labels.cend())
            continue;
        if (const auto fitted = Citations::fitted({label.value()}, m.length, Citations::Style::inText))
            displays.append(CitationDisplay{m, *fitted});
    }
    // Clusters and mentions were appended one group after the other, and sorting brings them into
    // text order.
    std::stable_sort(displays.begin(), displays.end(), [](const CitationDisplay &a, const CitationDisplay &b) {
        return a.range.location < b.range.location;
    });
    return displays;
}

QList<TextRange> codeRanges(const QString &text)
{
    ScanProbe::report("MarkupScanner::codeRanges", text.size());
    QList<TextRange> ranges = scanFencedBlocks(text);
    // A separate copy, because `ranges` grows in the loop while the binary search needs the blocks
    // alone.
    const QList<TextRange> blocks = ranges; // sorted by location already
    for (const TextRange &m : scanCodeSpans(text)) {
        // Fenced blocks do not overlap each other, so a binary search finds
        // the only one that could hold the span.
        const auto after = std::upper_bound(blocks.cbegin(), blocks.cend(), m.location,
                                            [](qint64 loc, const TextRange &r) { return loc < r.location; });
        bool inside = false;
        if (after != blocks.cbegin() && intersects(m, *(after - 1)))
            inside = true;
        // The following block is checked as well: a lone carriage return can start a fence line
        // but does not end a code span, so a span may run into the next block.
        if (after != blocks.cend() && intersects(m, *after))
            inside = true;
        if (!inside)
            ranges.append(m);
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    return ranges;
}

// Unlike the heading step of delimiters(), this ignores the selection and leaves out markers in
// code or front matter, so a "# note" line inside a fence is not reported.
QList<TextRange> headingMarkers(const QString &text)
{
    ScanProbe::report("MarkupScanner::headingMarkers", text.size());
    const Patterns &p = patterns();
    const QList<TextRange> code = codeRanges(text);
    std::optional<TextRange> frontMatter;
    if (const auto match = p.frontMatter.firstMatch(text))
        frontMatter = match->range();
    QList<TextRange> markers;
    for (const RegexMatch &match : p.headingMarker.allMatches(text)) {
        const TextRange marker = match.range(1);
        if (inCode(marker, code))
            continue;
        if (frontMatter && intersects(lineRange(text, match.range()), *frontMatter))
            continue;
        markers.append(marker);
    }
    return markers;
}

QList<TextRange> hardBreakMarkers(const QString &text, qint64 windowLocation, qint64 windowLength)
{
    const qint64 size = text.size();
    const qint64 start = std::clamp<qint64>(windowLocation, 0, size);
    // The lower bound is `start`, so a negative length gives an empty window and no markers.
    const qint64 end = std::clamp<qint64>(windowLocation + windowLength, start, size);
    if (start == end)
        return {};
    QList<TextRange> markers;
    for (const RegexMatch &match : patterns().hardBreakRun.allMatches(text, TextRange::fromBounds(start, end))) {
        const TextRange run = match.range(1);
        // Pairs of backslashes are escaped backslashes, so only an odd run leaves one over to
        // break the line. A run of three at 1 to 4 gives the marker 3 to 4, and a run of two gives
        // none.
        if (run.length % 2 == 1)
            markers.append(TextRange(run.end() - 1, 1));
    }
    return markers;
}

} // namespace velto::MarkupScanner
