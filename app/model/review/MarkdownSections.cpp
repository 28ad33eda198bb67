/*
 * Works line by line: the text is split at each "\n" and line numbers are the only positions
 * passed around. split() runs the line tests in a fixed order while it tracks whether it is inside
 * a fence and where the current paragraph began, and so gathers a flat list of headings. The lines
 * between two headings then become bodies through keptText(), and a nested result is linked by
 * index before toSection() copies it into a tree. No state outlives a call.
 */
#include "app/model/review/MarkdownSections.h"

#include "app/model/review/ReviewDocuments.h"

#include <algorithm>

namespace velto::MarkdownSections {

namespace {

// A line as the file has it may end in the carriage return of a CR LF.
QString withoutReturn(const QString &line)
{
    return line.endsWith(u'\r') ? line.first(line.size() - 1) : line;
}

bool isBlank(const QString &line)
{
    // An empty line counts as blank too, which setextUnderlineLevel() relies on when nothing
    // follows the marks.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; });
}

bool isFence(const QString &line)
{
    const QString trimmed = ReviewDocuments::trimmedSpacesAndTabs(withoutReturn(line));
    // Only the start of the line counts, so an opener with a language after it ("```cpp") is a
    // fence as well.
    return trimmed.startsWith(QLatin1StringView("```")) || trimmed.startsWith(QLatin1StringView("~~~"));
}

qsizetype leadingSpaces(const QString &line)
{
    // A tab ends the count, so a caller that cares about tab indentation tests for it separately.
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == u' ')
        ++i;
    return i;
}

// "***", "- - -", "___": three or more of one mark, blanks between.
bool isThematicBreak(const QString &trimmed)
{
    // Needs a non-empty line: isParagraphLine() has turned blank ones away before it calls this.
    const QChar mark = trimmed.at(0);
    if (mark != u'-' && mark != u'*' && mark != u'_')
        return false;
    qsizetype marks = 0;
    for (const QChar c : trimmed) {
        if (c == mark)
            ++marks;
        else if (c != u' ' && c != u'\t')
            return false;
    }
    return marks >= 3;
}

// A line that can be (part of) the text of a setext heading: plain
// paragraph text, not a list item, quote, table row, HTML, rule or
// indented code.
bool isParagraphLine(const QString &line)
{
    const QString text = withoutReturn(line);
    // The blank test must stay ahead of the rest, since the tests below read the first character
    // without checking that there is one.
    if (isBlank(text) || leadingSpaces(text) > 3 || text.startsWith(u'\t') || headingLevel(text))
        return false;
    const QString trimmed = ReviewDocuments::trimmedSpacesAndTabs(text);
    if (isThematicBreak(trimmed))
        return false;
    static const QList<QChar> starts{u'>', u'|', u'<'};
    if (starts.contains(trimmed.at(0)))
        return false;
    const auto marker = [&](qsizetype at) {
        return at < trimmed.size() && (trimmed.at(at) == u' ' || trimmed.at(at) == u'\t');
    };
    // The blank after the mark is what makes a list item: "- five" is one and so is a lone "-",
    // while "-5 degrees" and "*stressed* words" stay paragraph text.
    if ((trimmed.at(0) == u'-' || trimmed.at(0) == u'*' || trimmed.at(0) == u'+') && (trimmed.size() == 1 || marker(1)))
        return false;
    qsizetype digits = 0;
    while (digits < trimmed.size() && digits < 10 && trimmed.at(digits).isDigit())
        ++digits;
    // "12. Item" has two digits, a point and a blank, so it is a list item; "3.14 metres" has a
    // digit after the point and stays paragraph text.
    if (digits > 0 && digits < trimmed.size() && (trimmed.at(digits) == u'.' || trimmed.at(digits) == u')')
        && (digits + 1 == trimmed.size() || marker(digits + 1)))
        return false;
    return true;
}

// The lines of YAML front matter at the very start ("---" to "---" or
// "..."): none when the text has none.
qsizetype frontMatterLines(const QStringList &lines)
{
    if (lines.isEmpty() || withoutReturn(lines.first()) != QLatin1StringView("---"))
        return 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = withoutReturn(lines[i]);
        // The count includes both marker lines, so it is also the index of the first line after
        // the block: a closing "---" at index 3 gives 4.
        if (line == QLatin1StringView("---") || line == QLatin1StringView("..."))
            return i + 1;
    }
    // An opening "---" that is never closed is no front matter, and the text is read from its
    // first line.
    return 0;
}

// Lines [from, to) without the blank lines around them; the line break
// after the last kept line stays when the text goes on after it.
QString keptText(const QStringList &lines, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(lines[from]))
        ++from;
    while (to > from && isBlank(lines[to - 1]))
        --to;
    QString text = lines.mid(from, to - from).join(u'\n');
    // For a range of blank lines both ends meet, and the result is empty with no line break. A
    // file that ends in "\n" splits into a last empty line, so its last section keeps its line
    // break too.
    if (to > from && to < lines.size())
        text += u'\n';
    return text;
}

// A section before the tree is built. Children are indexes into the same list of nodes, and a
// child always comes later in it than its parent.
struct Node {
    int level = 1;
    QString title;
    QString body;
    QList<qsizetype> children;
};

// Recursion goes at most six deep, because a child's level is always greater than its parent's and
// levels run from 1 to 6.
Section toSection(const QList<Node> &nodes, qsizetype index)
{
    Section section{nodes[index].title, nodes[index].body, {}};
    for (const qsizetype child : nodes[index].children)
        section.children.append(toSection(nodes, child));
    return section;
}

} // namespace

std::optional<int> headingLevel(const QString &text)
{
    const QString line = withoutReturn(text);
    qsizetype i = leadingSpaces(line);
    if (i > 3 || i == line.size())
        return std::nullopt;
    qsizetype hashes = 0;
    while (i + hashes < line.size() && line.at(i + hashes) == u'#')
        ++hashes;
    // Seven or more hashes make ordinary text, not a level 6 heading.
    if (hashes < 1 || hashes > 6)
        return std::nullopt;
    const qsizetype next = i + hashes;
    // The hashes must end the line or be followed by a blank: "#tag" is no heading, while a bare
    // "##" is one of level 2 with an empty title.
    if (next == line.size() || line.at(next) == u' ' || line.at(next) == u'\t')
        return int(hashes);
    return std::nullopt;
}

// Does not check that the line is a heading. "## Notes ##" loses the opening hashes, then the
// closing ones, with a trim after each step, and gives "Notes"; a line of hashes alone gives an
// empty title.
QString headingTitle(const QString &line)
{
    QString title = ReviewDocuments::trimmedSpacesAndTabs(withoutReturn(line));
    while (title.startsWith(u'#'))
        title.remove(0, 1);
    title = ReviewDocuments::trimmedSpacesAndTabs(title);
    while (title.endsWith(u'#'))
        title.chop(1);
    return ReviewDocuments::trimmedSpacesAndTabs(title);
}

std::optional<int> setextUnderlineLevel(const QString &text)
{
    const QString line = withoutReturn(text);
    const qsizetype start = leadingSpaces(line);
    if (start > 3 || start == line.size())
        return std::nullopt;
    const QChar mark = line.at(start);
    if (mark != u'=' && mark != u'-')
        return std::nullopt;
    qsizetype i = start;
    while (i < line.size() && line.at(i) == mark)
        ++i;
    // Only blanks may follow the run, so "- - -" is not an underline, while a single "=" is
    // enough.
    if (!isBlank(line.mid(i)))
        return std::nullopt;
    return mark == u'=' ? 1 : 2;
}

Split split(const QString &text, int level, bool nested)
{
    if (level == 0)
        return {text, {}};
    // Level 9 cuts as 6 does, and a negative level as 1.
    const int cutoff = std::clamp(level, 1, 6);
    const QStringList lines = text.split(u'\n');
    struct Heading {
        qsizetype first; // the heading's first line
        qsizetype last;  // its last: the underline of a setext heading
        int level;
        QString title;
    };
    QList<Heading> headings;
    bool fenced = false;
    // Where the paragraph that a setext underline would turn into a heading
    // began; -1 outside a paragraph (a plain number, which GCC's -O3 does
    // not take for uninitialized as it does an optional here).
    constexpr qsizetype noParagraph = -1;
    qsizetype paragraph = noParagraph;
    // Starting after the front matter keeps its closing "---" from turning the "key: value" line
    // above it into a level 2 heading.
    for (qsizetype i = frontMatterLines(lines); i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Fences are looked at before anything else, so that the closing one is seen while the
        // other lines inside are skipped. A fence left open holds to the end of the text, and
        // nothing after it is cut at.
        if (isFence(line)) {
            fenced = !fenced;
            paragraph = noParagraph;
            continue;
        }
        if (fenced)
            continue;
        // Must come before the paragraph test: "---" below a paragraph underlines a heading, and
        // without a paragraph it falls through and counts as a rule.
        if (const std::optional<int> underline = setextUnderlineLevel(line); underline && paragraph != noParagraph) {
            // A heading deeper than the cutoff stays in the body around it, but it still ends the
            // paragraph.
            if (*underline <= cutoff) {
                QStringList words;
                // A setext heading may run over several lines: "The long" and "road" above "==="
                // give the title "The long road".
                for (qsizetype p = paragraph; p < i; ++p)
                    words << ReviewDocuments::trimmedSpacesAndTabs(withoutReturn(lines[p]));
                headings.append({paragraph, i, *underline, words.join(u' ')});
            }
            paragraph = noParagraph;
            continue;
        }
        if (const std::optional<int> found = headingLevel(line)) {
            if (*found <= cutoff) {
                const QString title = headingTitle(line);
                headings.append({i, i, *found, title.isEmpty() ? QStringLiteral("Untitled") : title});
            }
            paragraph = noParagraph;
            continue;
        }
        if (!isParagraphLine(line))
            paragraph = noParagraph;
        else if (paragraph == noParagraph)
            paragraph = i;
    }
    // Without a heading the text comes back untouched as the preamble, blank lines at its ends
    // included.
    if (headings.isEmpty())
        return {text, {}};
    Split result;
    result.preamble = keptText(lines, 0, headings.first().first);
    QList<Node> nodes;
    for (qsizetype h = 0; h < headings.size(); ++h) {
        const qsizetype from = headings[h].last + 1;
        // A body stops at the next heading of any level that was cut at, so it never holds the
        // text of its subsections.
        const qsizetype to = h + 1 < headings.size() ? headings[h + 1].first : lines.size();
        nodes.append({headings[h].level, headings[h].title, keptText(lines, from, to), {}});
    }
    if (!nested) {
        for (const Node &node : std::as_const(nodes))
            result.sections.append({node.title, node.body, {}});
        return result;
    }
    QList<qsizetype> roots;
    QList<qsizetype> stack;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        // The stack holds the open ancestors, their levels strictly rising. For levels 1, 3, 2 the
        // 3 goes under the 1; the 2 then closes the 3 and also goes under the 1. A heading with no
        // shallower one before it becomes a root.
        while (!stack.isEmpty() && nodes[stack.last()].level >= nodes[i].level)
            stack.removeLast();
        if (stack.isEmpty())
            roots.append(i);
        else
            nodes[stack.last()].children.append(i);
        stack.append(i);
    }
    for (const qsizetype root : std::as_const(roots))
        result.sections.append(toSection(nodes, root));
    return result;
}

} // namespace velto::MarkdownSections
