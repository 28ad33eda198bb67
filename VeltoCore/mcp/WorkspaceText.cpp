/*
 * Trims, measures and inspects UTF-16 text for the workspace tools. Both public trims share one
 * template and differ in the predicate they pass. Counting and cutting by character go through
 * GraphemeWalker, which steps over plain ASCII itself and hands the rest to ICU in short windows.
 * The paragraph and heading tests work on the document's raw lines, with offsets in UTF-16 units.
 * The functions keep no state between calls.
 */
#include "VeltoCore/mcp/WorkspaceText.h"

#include "VeltoCore/foundation/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace velto::WorkspaceText {

namespace {

bool isWhitespaceOrNewline(char32_t c)
{
    // Tab to carriage return, and U+0085 below, are control characters by category, so the
    // separator test at the end would miss them.
    if (c >= 0x09 && c <= 0x0D)
        return true;
    if (c == 0x85)
        return true;
    const int8_t type = u_charType(UChar32(c));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

// Works in whole code points from both ends. If everything matches, start reaches end, the second
// loop never runs and the result is empty.
template <typename Predicate>
QString trimmed(QStringView text, Predicate predicate)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        const char32_t c = Unicode::codePointAt(text, start);
        if (!predicate(c))
            break;
        start += c > 0xFFFF ? 2 : 1;
    }
    while (end > start) {
        qsizetype previous = end - 1;
        // Steps back onto the high surrogate so the predicate sees the whole code point; the check
        // against start keeps the look-back inside what is left.
        if (previous > start && text[previous].isLowSurrogate() && text[previous - 1].isHighSurrogate())
            --previous;
        const char32_t c = Unicode::codePointAt(text, previous);
        if (!predicate(c))
            break;
        end = previous;
    }
    return text.mid(start, end - start).toString();
}

bool isAsciiUnit(QChar c)
{
    return c.unicode() < 0x80;
}

// Walks the extended grapheme cluster boundaries of a text. Two ASCII units
// other than CR LF always have a boundary between them (no rule joins them),
// so plain ASCII stretches are stepped through directly and only the windows
// around other characters go through ICU's break iterator.
class GraphemeWalker {
public:
    // Only a view is kept, so the text must outlive the walker.
    explicit GraphemeWalker(QStringView text) : m_text(text) {}
    ~GraphemeWalker()
    {
        m_iterator.reset();
        if (m_utext)
            utext_close(m_utext);
    }
    // The walker owns m_utext through a raw pointer; with a member-wise copy, two destructors
    // would close it.
    GraphemeWalker(const GraphemeWalker &) = delete;
    GraphemeWalker &operator=(const GraphemeWalker &) = delete;

    // The next boundary after the current position, or -1 at the end.
    qsizetype next()
    {
        const qsizetype n = m_text.size();
        // A window is still open: take its boundaries from ICU, which counts from the window's
        // start. Without a working iterator the position jumps to the window's end, so the whole
        // window passes as one character and the walk still ends.
        if (m_windowEnd > m_position) {
            const int32_t boundary = m_iterator ? m_iterator->next() : icu::BreakIterator::DONE;
            m_position = boundary == icu::BreakIterator::DONE ? m_windowEnd : m_windowStart + boundary;
            if (m_position >= m_windowEnd)
                m_position = m_windowEnd;
            return m_position;
        }
        if (m_position >= n)
            return -1;
        const qsizetype i = m_position;
        if (isAsciiUnit(m_text[i])) {
            // In "ab" the step from a to b is certain without ICU. An ASCII unit before a
            // non-ASCII one is not, since a combining mark may join it.
            if (i + 1 == n || (isAsciiUnit(m_text[i + 1]) && !(m_text[i] == u'\r' && m_text[i + 1] == u'\n'))) {
                m_position = i + 1;
                return m_position;
            }
            if (m_text[i] == u'\r' && m_text[i + 1] == u'\n' && (i + 2 == n || isAsciiUnit(m_text[i + 2]))) {
                m_position = i + 2;
                return m_position;
            }
        }
        // A window up to the next guaranteed boundary, segmented by ICU.
        qsizetype end = i + 1;
        // For "aéob" starting at a, the window grows to 3 units and stops between o and b, the
        // first pair of ASCII neighbours.
        while (end < n && !(isAsciiUnit(m_text[end - 1]) && isAsciiUnit(m_text[end]) &&
                             !(m_text[end - 1] == u'\r' && m_text[end] == u'\n')))
            ++end;
        openWindow(i, end);
        // Recurses once at most: the window holds at least one unit, so the branch at the top
        // answers.
        return next();
    }

private:
    void openWindow(qsizetype start, qsizetype end)
    {
        m_windowStart = start;
        m_windowEnd = end;
        UErrorCode status = U_ZERO_ERROR;
        // Passing the earlier UText back lets ICU reuse it for each window; the destructor closes
        // it once.
        m_utext = utext_openUChars(m_utext, reinterpret_cast<const UChar *>(m_text.utf16() + start),
                                   int64_t(end - start), &status);
        if (U_FAILURE(status)) {
            m_iterator.reset();
            return;
        }
        if (!m_iterator) {
            m_iterator.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status)) {
                m_iterator.reset();
                return;
            }
        }
        m_iterator->setText(m_utext, status);
        if (U_FAILURE(status)) {
            m_iterator.reset();
            return;
        }
        m_iterator->first();
    }

    QStringView m_text;
    qsizetype m_position = 0;
    qsizetype m_windowStart = 0;
    qsizetype m_windowEnd = 0;
    UText *m_utext = nullptr;
    std::unique_ptr<icu::BreakIterator> m_iterator;
};

} // namespace

// Tab has a control category and needs its own test. A no-break space counts; line breaks do not.
bool isSpace(char32_t c)
{
    return c == U'\t' || u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

QString trimSpaces(QStringView text)
{
    return trimmed(text, isSpace);
}

QString trimWhitespaceAndNewlines(QStringView text)
{
    return trimmed(text, isWhitespaceOrNewline);
}

qsizetype characterCount(QStringView text)
{
    GraphemeWalker walker(text);
    qsizetype count = 0;
    while (walker.next() >= 0)
        ++count;
    return count;
}

// Counts boundaries from the start, so the cost grows with the offset. In "a\r\nb" character 2
// starts at 3, as CR LF is one character.
qsizetype offsetOfCharacter(QStringView text, qsizetype character)
{
    if (character <= 0)
        return 0;
    GraphemeWalker walker(text);
    qsizetype seen = 0;
    qsizetype position = 0;
    while (seen < character) {
        const qsizetype boundary = walker.next();
        if (boundary < 0)
            return text.size();
        position = boundary;
        ++seen;
    }
    return position;
}

QString leftCharacters(QStringView text, qsizetype count)
{
    // A zero or negative count gives offset 0 and so an empty string; the cut never splits a
    // surrogate pair or a cluster.
    return text.left(offsetOfCharacter(text, count)).toString();
}

QString lowered(QStringView text)
{
    return text.toString().toLower();
}

std::optional<char32_t> forbiddenControl(QStringView text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Testing single units is enough, as surrogates lie far above these ranges. Carriage
        // return is among the refused characters.
        if ((unit < 0x20 && unit != u'\t' && unit != u'\n') || (unit >= 0x7F && unit <= 0x9F))
            return char32_t(unit);
    }
    return std::nullopt;
}

bool spansParagraphBreak(QStringView text)
{
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1)) {
        qsizetype j = i + 1;
        // Carriage return is skipped like a blank, so "\r\n\r\n" is a paragraph break too.
        while (j < text.size() && (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\r'))
            ++j;
        if (j < text.size() && text[j] == u'\n')
            return true;
    }
    return false;
}

namespace {

// The line of `text` that holds `at`, without its line end.
QStringView lineAt(QStringView text, qsizetype at)
{
    // A line feed at `at` belongs to the line it ends. Position 0 is handled apart because
    // lastIndexOf takes a negative start as counted from the end.
    const qsizetype start = at > 0 ? text.lastIndexOf(u'\n', at - 1) + 1 : 0;
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0)
        end = text.size();
    QStringView line = text.mid(start, end - start);
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

qsizetype indentOf(QStringView line)
{
    // Stops at 4, which is enough to tell an indented code line from a possible heading.
    qsizetype i = 0;
    while (i < line.size() && i < 4 && line[i] == u' ')
        ++i;
    return i;
}

bool isAtxHeading(QStringView line)
{
    qsizetype i = indentOf(line);
    if (i > 3)
        return false;
    qsizetype hashes = 0;
    while (i < line.size() && line[i] == u'#') {
        ++i;
        ++hashes;
    }
    // "## A" and a bare "###" pass; "#tag" and seven hashes do not.
    return hashes >= 1 && hashes <= 6 && (i == line.size() || line[i] == u' ' || line[i] == u'\t');
}

// One mark is enough, and after the run only blanks may follow: "--- " passes, "- a" does not.
bool isSetextUnderline(QStringView line)
{
    qsizetype i = indentOf(line);
    if (i > 3 || i >= line.size() || (line[i] != u'=' && line[i] != u'-'))
        return false;
    const QChar mark = line[i];
    while (i < line.size() && line[i] == mark)
        ++i;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    return i == line.size();
}

} // namespace

bool crossesHeadingEnd(QStringView text, qsizetype from, qsizetype to)
{
    // Looks at each line feed in [from, to) and at the full lines on both sides, even where the
    // passage covers only part of them. In "# A\nb" the range 2 to 5 holds the line feed at 3, and
    // the line before it is a heading.
    for (qsizetype i = text.indexOf(u'\n', from); i >= 0 && i < to; i = text.indexOf(u'\n', i + 1)) {
        const QStringView before = lineAt(text, i);
        const QStringView after = lineAt(text, i + 1);
        if (isAtxHeading(before) || isAtxHeading(after) || isSetextUnderline(after) || isSetextUnderline(before))
            return true;
    }
    return false;
}

} // namespace velto::WorkspaceText
