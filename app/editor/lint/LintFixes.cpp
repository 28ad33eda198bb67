/*
 * Cleans up source text line by line in a single pass. lintMarkdown() carries the state from line
 * to line: front matter, fence, blank run, last heading level and a buffer of paragraph lines
 * waiting to be wrapped. Ordinary lines go through lintInlineFixes(), then the heading ladder, and
 * then either straight to the output or into the buffer. The buffer must be flushed before
 * anything else is output, or lines would change order.
 */
#include "app/editor/lint/LintFixes.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/rules/TableLines.h"
#include "app/editor/tables/SourceLines.h"
#include "app/model/core/Preferences.h"

namespace velto::LintFixes {

namespace {

const Regex &headingSpace()
{
    // The third group needs a character that is neither # nor blank, so "##Title" matches while
    // "## Title" and a run of seven # do not.
    static const Regex pattern(QStringLiteral("^(\\s{0,3})(#{1,6})([^#\\s])"));
    return pattern;
}
const Regex &bulletMarker()
{
    // The blank required after the marker keeps "*emphasis*" and "**bold**" from being taken for
    // bullets.
    static const Regex pattern(QStringLiteral("^(\\s*)[*+](?=\\s)"));
    return pattern;
}
const Regex &innerSpaces()
{
    // Text is needed on both sides, so indentation and trailing spaces are left alone.
    static const Regex pattern(QStringLiteral("(?<=\\S)  +(?=\\S)"));
    return pattern;
}
const Regex &headingLevel()
{
    // The length of group 2 is the heading's level. A bare "##" with nothing after it does not
    // match and so does not count as a heading.
    static const Regex pattern(QStringLiteral("^(\\s{0,3})(#{1,6})(?=\\s)"));
    return pattern;
}
const Regex &headingMarker()
{
    static const Regex pattern(QStringLiteral("^(\\s{0,3})#{1,6}"));
    return pattern;
}
const Regex &orderedItem()
{
    static const Regex pattern(QStringLiteral("^\\d+[.)]\\s"));
    return pattern;
}

bool isFenceMark(QStringView trimmed)
{
    return trimmed.startsWith(u"```") || trimmed.startsWith(u"~~~");
}

QString straightened(QString text)
{
    // Both single curly quotes become ', which covers apostrophes too. An ellipsis turns into
    // three characters, so the line can grow.
    return text.replace(QChar(0x2018), u'\'')
        .replace(QChar(0x2019), u'\'')
        .replace(QChar(0x201C), u'"')
        .replace(QChar(0x201D), u'"')
        .replace(QChar(0x2026), QStringLiteral("..."));
}

} // namespace

Options optionsFromPreferences(const Preferences &preferences)
{
    Options options;
    options.listMarkers = preferences.boolValue(QString::fromLatin1(listMarkersKey));
    options.headingLadder = preferences.boolValue(QString::fromLatin1(headingLadderKey));
    options.straightenQuotes = preferences.boolValue(QString::fromLatin1(straightenQuotesKey));
    if (preferences.boolValue(QString::fromLatin1(wrapParagraphsKey))) {
        const qint64 limit = preferences.integerValue(QString::fromLatin1(lineLengthLimitKey));
        // Limits under 21 fall back to 68, and large ones are capped before the cast so that the
        // value fits an int: 80 stays 80, 200000 becomes 100000. Without the wrapping preference
        // wrapWidth stays empty, which lintMarkdown() reads as no wrapping.
        options.wrapWidth = limit < 21 ? 68 : int(std::min<qint64>(limit, 100000));
    }
    return options;
}

QString trimTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return line.left(end);
}

QString lintInlineFixes(const QString &line, bool isTypst, bool listMarkers, bool straightenQuotes)
{
    QString fixed = trimTrailingBlanks(line);
    bool keepBreak = false;
    if (!isTypst) {
        // Two trailing spaces are a Markdown hard break and are put back at the end; one space or
        // three are dropped. This has to be settled before the replacements below change the
        // length of `fixed`. A line of blanks alone has no break to keep.
        keepBreak = !fixed.isEmpty() && line.size() - fixed.size() == 2 && !line.endsWith(u'\t');
        fixed = headingSpace().replace(fixed, QStringLiteral("$1$2 $3"));
        if (listMarkers)
            fixed = bulletMarker().replace(fixed, QStringLiteral("$1-"));
    }
    QStringList pieces = fixed.split(u'`');
    // Splitting at backticks puts text outside code spans at even indexes, and only that is
    // changed. "a  b `c  d`" gives "a  b ", "c  d" and "", and is joined again as "a b `c  d`".
    // After an unpaired backtick the rest of the line counts as code.
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        pieces[i] = innerSpaces().replace(pieces[i], QStringLiteral(" "));
        if (straightenQuotes && !isTypst)
            pieces[i] = straightened(pieces[i]);
    }
    fixed = pieces.join(u'`');
    if (keepBreak)
        fixed += QStringLiteral("  ");
    return fixed;
}

bool isWrappableLine(const QString &line)
{
    // The blank test comes first because front() below needs at least one character. Indented
    // lines are refused since wrapping would lose their indentation.
    if (SourceLines::isBlank(line) || line.startsWith(u' ') || line.startsWith(u'\t'))
        return false;
    const QStringView trimmed = SourceLines::trimmedBlanks(line);
    // These characters can open a heading, quote, table, list, image, link or code, where joining
    // lines could change the meaning. A paragraph that merely starts with emphasis is left
    // unwrapped as well.
    if (QStringView(u"#>|-*+![`").contains(trimmed.front()))
        return false;
    return !orderedItem().firstMatch(line).has_value() && !line.startsWith(QStringLiteral("[^"));
}

QStringList wrapParagraphLines(const QStringList &lines, int width)
{
    // Only the last line is checked for a hard break, as lintMarkdown() flushes the buffer right
    // after a line that has one.
    const bool hardBreak = !lines.isEmpty() && lines.last().endsWith(QStringLiteral("  "));
    QStringList trimmed;
    for (const QString &line : lines)
        trimmed.append(line.trimmed());
    QStringList wrapped;
    QString current;
    for (const QString &word : trimmed.join(u' ').split(u' ', Qt::SkipEmptyParts)) {
        if (current.isEmpty()) {
            // A word is taken without a width check when the line is empty, so one longer than the
            // width gets a line to itself and is never cut. At width 10, "aaaa bbbb cccc" gives
            // "aaaa bbbb" (4 + 4 + 1 = 9) and "cccc" (9 + 4 + 1 = 14 is too long).
            current = word;
        } else if (Unicode::graphemeCount(current) + Unicode::graphemeCount(word) + 1 > width) {
            wrapped.append(current);
            current = word;
        } else {
            current += u' ' + word;
        }
    }
    if (!current.isEmpty())
        wrapped.append(current);
    if (hardBreak && !wrapped.isEmpty())
        wrapped.last() += QStringLiteral("  ");
    return wrapped;
}

QString lintMarkdown(const QString &text, bool isTypst, bool wholeDocument, const Options &options)
{
    const QStringList lines = text.split(u'\n');
    const bool ladder = options.headingLadder && wholeDocument && !isTypst;
    const bool wrapping = options.wrapWidth.has_value() && !isTypst;
    QStringList output;
    QStringList buffer;
    bool inFrontMatter = false;
    bool inFence = false;
    int blankRun = 0;
    int previousHeading = 0;
    const auto flush = [&] {
        if (buffer.isEmpty())
            return;
        output += wrapping ? wrapParagraphLines(buffer, *options.wrapWidth) : buffer;
        buffer.clear();
    };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        const QStringView trimmed = SourceLines::trimmedBlanks(line);
        // Only the very first line can open front matter; a later "---" is handled as an ordinary
        // line.
        if (index == 0 && wholeDocument && !isTypst && trimmed == u"---") {
            output.append(line);
            inFrontMatter = true;
            continue;
        }
        if (inFrontMatter) {
            output.append(line);
            if (trimmed == u"---" || trimmed == u"...") {
                inFrontMatter = false;
                blankRun = 0;
            }
            continue;
        }
        if (inFence) {
            output.append(line);
            inFence = !isFenceMark(trimmed);
            continue;
        }
        if (isFenceMark(trimmed)) {
            flush();
            output.append(line);
            inFence = true;
            blankRun = 0;
            continue;
        }
        const bool verbatim = line.startsWith(QStringLiteral("    ")) || line.startsWith(u'\t')
                              || trimmed.startsWith(u'|') || TableLines::isGridTableRuleLine(line);
        QString fixed = verbatim ? trimTrailingBlanks(line)
                                 : lintInlineFixes(line, isTypst, options.listMarkers, options.straightenQuotes);
        if (ladder) {
            // Runs after the inline fixes, so a "##Title" just given its space counts too. The
            // first heading may have any level, and later ones may go at most one deeper than the
            // last: "# A" followed by "#### B" turns the second into "## B". Going back up is not
            // limited.
            if (const auto match = headingLevel().firstMatch(fixed)) {
                const int level = int(match->range(2).length);
                if (previousHeading == 0 || level <= previousHeading + 1) {
                    previousHeading = level;
                } else {
                    fixed = headingMarker().replace(fixed, QStringLiteral("$1") + QString(previousHeading + 1, u'#'));
                    ++previousHeading;
                }
            }
        }
        if (SourceLines::isBlank(fixed)) {
            flush();
            // The first blank line of a run is kept, as an empty string, and the others are
            // dropped.
            if (++blankRun == 1)
                output.append(QString());
            continue;
        }
        blankRun = 0;
        if (!wrapping || !isWrappableLine(fixed)) {
            flush();
            output.append(fixed);
        } else {
            buffer.append(fixed);
            if (fixed.endsWith(QStringLiteral("  ")))
                flush();
        }
    }
    flush();
    QString result = output.join(u'\n');
    // Line feeds at the start go but the first line's indentation stays; the end is cut back to
    // exactly one line feed, so an empty document becomes "\n". A fragment skips this, and "a\n"
    // comes back unchanged.
    if (wholeDocument) {
        qsizetype start = 0;
        while (start < result.size() && result[start] == u'\n')
            ++start;
        qsizetype end = result.size();
        while (end > start && (result[end - 1] == u'\n' || result[end - 1] == u' '))
            --end;
        result = result.mid(start, end - start) + u'\n';
    }
    return result;
}

} // namespace velto::LintFixes
