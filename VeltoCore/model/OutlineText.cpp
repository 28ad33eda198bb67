// Splitting a text into lines and outline lines, and the lookups over them.
#include "VeltoCore/model/OutlineText.h"

#include <algorithm>

namespace velto::OutlineText {

namespace {

// Each of these ends a line by itself and is one code unit long, which lets callers step over a
// break by adding 1.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 10 || u == 13 || u == 0x2028 || u == 0x2029;
}

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Accepts ASCII digits only, whereas QChar::isDigit also takes those of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Returns a view into `text`, so it must not outlive the string.
QStringView lineText(const QString &text, const Line &line)
{
    return QStringView(text).mid(line.start, line.end - line.start);
}

bool valid(qsizetype index, const QList<Line> &lines)
{
    return index >= 0 && index < lines.size();
}

// The kind has to be remembered because each fence is closed by its own sign.
enum class Fence { None, Backticks, Tildes, Math };

} // namespace

// Copies nothing and strips no other white space, unlike QString::trimmed. The result is a view,
// empty when the text has only spaces and tabs.
QStringView trimmedSpacesAndTabs(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isSpaceOrTab(text.at(from)))
        ++from;
    while (to > from && isSpaceOrTab(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

qint64 clampPosition(qint64 position, const QString &text)
{
    return std::clamp<qint64>(position, 0, text.size());
}

// Classifies one line on its own; `end` excludes the line break. Only marker lines become blocks
// here, and outline() later decides again with the lines around them in view.
Line parseLine(const QString &text, qint64 start, qint64 end)
{
    Line line;
    line.start = start;
    line.end = end;
    qint64 i = start;
    while (i < end && isSpaceOrTab(text.at(i))) {
        line.indent += text.at(i) == u'\t' ? 4 : 1;
        ++i;
    }
    if (i == end) {
        line.isBlank = true;
        line.contentStart = end;
        return line;
    }
    const qint64 c = i;
    const QChar first = text.at(c);
    if (first == u'-' || first == u'*' || first == u'+') {
        // The space is required, so "**bold**" is no item. Only one space is skipped; further ones
        // belong to the content.
        if (c + 1 < end && text.at(c + 1) == u' ') {
            line.markerRange = TextRange(c, 1);
            line.contentStart = c + 2;
            line.isBlock = true;
            return line;
        }
        // A lone bullet at the line's end is an empty item. The digits below have no such case, so
        // "1." alone is plain text.
        if (c == end - 1) {
            line.markerRange = TextRange(c, 1);
            line.contentStart = end;
            line.isBlock = true;
            return line;
        }
    }
    qint64 j = c;
    while (j < end && isDigit(text.at(j)))
        ++j;
    // For "12. a" the marker covers 3 units, the digits and the dot, and the content starts at 4.
    if (j > c && j < end && (text.at(j) == u'.' || text.at(j) == u')') && j + 1 < end && text.at(j + 1) == u' ') {
        line.markerRange = TextRange(c, j - c + 1);
        line.contentStart = j + 2;
        line.isBlock = true;
        return line;
    }
    line.contentStart = c;
    return line;
}

// Returns at least one line, even for an empty text, so callers may index the first. A text that
// ends in a break gets an empty last line: "a\n" gives 0 to 1 and 2 to 2.
QList<Line> lines(const QString &text)
{
    QList<Line> result;
    const qint64 n = text.size();
    qint64 pos = 0;
    for (;;) {
        const qint64 start = pos;
        while (pos < n && !isLineBreak(text.at(pos)))
            ++pos;
        result.append(parseLine(text, start, pos));
        if (pos >= n)
            break;
        ++pos;
        if (pos == n) {
            result.append(parseLine(text, n, n));
            break;
        }
    }
    return result;
}

// Expects a line already trimmed. One to six "#" count if a space, a tab or the end follows, so
// "###" is level 3 and "#tag" is no heading.
std::optional<int> headingLevel(QStringView trimmed)
{
    int count = 0;
    while (count < trimmed.size() && trimmed.at(count) == u'#')
        ++count;
    if (count < 1 || count > 6)
        return std::nullopt;
    if (count == trimmed.size() || isSpaceOrTab(trimmed.at(count)))
        return count;
    return std::nullopt;
}

// Finds the level that outline() puts at depth 0. With only "##" and "###" in the text it is 2, so
// "##" sits at the left edge. Front matter, fences, items and lines indented by more than 3 are
// left out.
std::optional<int> minimumHeadingLevel(const QList<Line> &rawLines, const QString &text)
{
    bool frontMatter = false, code = false, math = false;
    std::optional<int> minimum;
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const Line &line = rawLines.at(i);
        const QStringView t = trimmedSpacesAndTabs(lineText(text, line));
        if (i == 0 && t == u"---") {
            frontMatter = true;
            continue;
        }
        if (frontMatter) {
            if (t == u"---" || t == u"...")
                frontMatter = false;
            continue;
        }
        if (t.startsWith(u"```") || t.startsWith(u"~~~")) {
            code = !code;
            continue;
        }
        if (t == u"$$") {
            math = !math;
            continue;
        }
        if (code || math || line.hasMarker() || line.indent > 3)
            continue;
        if (const auto level = headingLevel(t))
            minimum = minimum ? std::min(*minimum, *level) : *level;
    }
    return minimum;
}

// Rewrites the indent and block flag of every line in one pass, so that nesting can be read from
// the indents alone. It gives one line per raw line, with start and end unchanged, so indices from
// lines() and outline() match.
QList<Line> outline(const QString &text)
{
    const QList<Line> raw = lines(text);
    const std::optional<int> minimum = minimumHeadingLevel(raw, text);
    QList<Line> result;
    result.reserve(raw.size());

    bool frontMatter = false;
    Fence fence = Fence::None;
    // Depth of the latest heading relative to the minimum, unset before the first one.
    std::optional<int> headingDepth;
    // inList survives blank lines while inText does not: an indented line after a blank still
    // belongs to the item, but an unindented one starts a new paragraph.
    bool inList = false, paragraphSeen = false, inText = false, textOwnerIsList = false;
    qint64 listOffset = 0, itemIndent = 0;
    // Content sits one step, 2 columns, below its heading. Under a heading of depth 1, itself at
    // 2, it starts at 4.
    auto baseIndent = [&] { return headingDepth ? 2 * (qint64(*headingDepth) + 1) : qint64(0); };

    for (qsizetype i = 0; i < raw.size(); ++i) {
        const Line &r = raw.at(i);
        Line line = r;
        const QStringView t = trimmedSpacesAndTabs(lineText(text, r));

        if (i == 0 && t == u"---") {
            frontMatter = true;
            line.indent = 0;
            line.isBlock = false;
            result.append(line);
            continue;
        }
        if (frontMatter) {
            // Being deeper than the opening "---", these lines fall into its subtree and move or
            // fold with it.
            line.indent = 1;
            line.isBlock = false;
            result.append(line);
            if (t == u"---" || t == u"...")
                frontMatter = false;
            continue;
        }
        if (fence != Fence::None) {
            // Fenced lines are placed by the owning block, not by their own indent, so unindented
            // code cannot end the subtree.
            line.indent = itemIndent + 1;
            line.isBlock = false;
            result.append(line);
            if (fence == Fence::Math) {
                if (t.endsWith(u"$$"))
                    fence = Fence::None;
            } else {
                const QChar c = fence == Fence::Backticks ? u'`' : u'~';
                const QStringView open = fence == Fence::Backticks ? QStringView(u"```") : QStringView(u"~~~");
                bool onlyFenceCharacter = true;
                for (QChar ch : t)
                    onlyFenceCharacter = onlyFenceCharacter && ch == c;
                // Code closes only on a line of three or more fence characters and nothing else;
                // math closes on any line ending in "$$".
                if (t.startsWith(open) && onlyFenceCharacter)
                    fence = Fence::None;
            }
            continue;
        }
        if (r.isBlank) {
            line.markerRange = TextRange::absent();
            line.isBlock = false;
            result.append(line);
            inText = false;
            continue;
        }
        Fence opening = Fence::None;
        if (t.startsWith(u"```"))
            opening = Fence::Backticks;
        else if (t.startsWith(u"~~~"))
            opening = Fence::Tildes;
        else if (t == u"$$" || (t.startsWith(u"$$") && !t.mid(2).contains(u"$$")))
            opening = Fence::Math;
        if (opening != Fence::None) {
            // An indented fence inside a list is part of the item. Any other fence is a block of
            // its own and ends the list.
            if (inList && r.indent > 0) {
                line.indent = r.indent + listOffset + 1;
                line.isBlock = false;
            } else {
                line.indent = baseIndent();
                line.isBlock = true;
                itemIndent = line.indent;
                inList = false;
            }
            line.isBlank = false;
            fence = opening;
            inText = false;
            result.append(line);
            continue;
        }
        const auto level = headingLevel(t);
        if (r.indent < 4 && !r.hasMarker() && level && minimum) {
            headingDepth = *level - *minimum;
            line.indent = 2 * qint64(*headingDepth);
            line.markerRange = TextRange::absent();
            line.isBlock = true;
            itemIndent = line.indent;
            // A heading starts afresh: lists and paragraphs before it have no effect on what
            // follows.
            inList = paragraphSeen = inText = textOwnerIsList = false;
            result.append(line);
            continue;
        }
        if (r.hasMarker()) {
            if (!inList)
                listOffset = baseIndent() + (paragraphSeen ? 2 : 0);
            line.indent = r.indent + listOffset;
            line.isBlock = true;
            itemIndent = line.indent;
            inList = inText = textOwnerIsList = true;
            result.append(line);
            continue;
        }
        line.markerRange = TextRange::absent();
        if (!inText && !(inList && r.indent > 0)) {
            line.indent = baseIndent();
            line.isBlock = true;
            itemIndent = line.indent;
            paragraphSeen = inText = true;
            inList = textOwnerIsList = false;
        } else {
            line.isBlock = false;
            if ((!inText && inList && r.indent > 0) || (inText && textOwnerIsList)) {
                // The text ends up deeper than its item even when it is not indented itself: for
                // "- a\n  - b\nmore" the last line gets 3, one more than "b".
                line.indent = std::max(r.indent + listOffset, itemIndent) + 1;
                textOwnerIsList = true;
            } else {
                line.indent = itemIndent + 1;
            }
            inText = true;
        }
        result.append(line);
    }
    return result;
}

// Binary search for the last line that starts at or before the position; `lines` must be in text
// order. A position on a line break belongs to the line it ends. An empty list also gives 0.
qsizetype lineIndex(qint64 position, const QList<Line> &lines)
{
    if (lines.size() < 2)
        return 0;
    qsizetype low = 0, high = lines.size() - 1;
    while (high > low) {
        // Rounding up matters: with high at low + 1, rounding down would give low again and the
        // loop would never end.
        const qsizetype mid = (low + high + 1) / 2;
        if (lines.at(mid).start > position)
            high = mid - 1;
        else
            low = mid;
    }
    return low;
}

// Last non-blank line deeper than the item. Blank lines inside the subtree are covered, but
// trailing ones are not. A blank or invalid index comes back unchanged.
qsizetype subtreeEnd(qsizetype index, const QList<Line> &lines)
{
    if (!valid(index, lines) || lines.at(index).isBlank)
        return index;
    const qint64 indent = lines.at(index).indent;
    qsizetype result = index;
    for (qsizetype j = index + 1; j < lines.size(); ++j) {
        const Line &line = lines.at(j);
        if (line.isBlank)
            continue;
        if (line.indent <= indent)
            break;
        result = j;
    }
    return result;
}

// Covers the item's line and the text directly under it, stopping at a blank line or the next
// block. What lies between here and subtreeEnd() counts as children.
qsizetype ownTextEnd(qsizetype index, const QList<Line> &lines)
{
    if (!valid(index, lines) || lines.at(index).isBlank || index == lines.size() - 1)
        return index;
    const qint64 indent = lines.at(index).indent;
    qsizetype result = index;
    for (qsizetype j = index + 1; j < lines.size(); ++j) {
        const Line &line = lines.at(j);
        if (line.isBlank || line.isBlock || line.indent <= indent)
            break;
        result = j;
    }
    return result;
}

// An item can go deeper only if a sibling above can become its parent. In "- a\n  - b" the line
// "b" is refused, because the first line not deeper than it is its parent.
bool canIndent(qsizetype index, const QList<Line> &lines)
{
    if (index <= 0 || !valid(index, lines) || lines.at(index).isBlank)
        return false;
    const qint64 indent = lines.at(index).indent;
    for (qsizetype j = index - 1; j >= 0; --j) {
        const Line &line = lines.at(j);
        if (line.isBlank || line.indent > indent)
            continue;
        return line.indent == indent && line.hasMarker();
    }
    return false;
}

bool hasChildren(qsizetype index, const QList<Line> &lines)
{
    return ownTextEnd(index, lines) < subtreeEnd(index, lines);
}

// Gives the same range that hiddenRanges() hides for a fold, or nothing when there are no
// children.
std::optional<TextRange> foldRange(qsizetype index, const QList<Line> &lines)
{
    if (!valid(index, lines))
        return std::nullopt;
    const qsizetype b = ownTextEnd(index, lines), e = subtreeEnd(index, lines);
    if (b >= e)
        return std::nullopt;
    return TextRange::fromBounds(lines.at(b).end, lines.at(e).end);
}

// Leaves out the break after the last line. An invalid index gives an empty range at 0.
TextRange blockRange(qsizetype index, const QList<Line> &lines)
{
    if (!valid(index, lines))
        return TextRange(0, 0);
    return TextRange::fromBounds(lines.at(index).start, lines.at(subtreeEnd(index, lines)).end);
}

QList<qsizetype> ancestors(qsizetype index, const QList<Line> &lines)
{
    QList<qsizetype> result;
    if (!valid(index, lines))
        return result;
    qint64 depth = lines.at(index).indent;
    // The depth falls with every ancestor found, so siblings of an ancestor are passed over.
    // Prepending puts the outermost first: indents 0, 2, 4 give 0 and 1 for index 2.
    for (qsizetype j = index - 1; j >= 0 && depth > 0; --j) {
        const Line &line = lines.at(j);
        if (!line.isBlank && line.isBlock && line.indent < depth) {
            result.prepend(j);
            depth = line.indent;
        }
    }
    return result;
}

// The item's text without indent and marker, so it stays the same when either changes. The clamps
// keep the range valid even if the line was taken from another text.
QString key(const Line &line, const QString &text)
{
    const qint64 from = std::clamp<qint64>(line.contentStart, 0, text.size());
    const qint64 to = std::clamp<qint64>(line.end, from, text.size());
    return trimmedSpacesAndTabs(QStringView(text).mid(from, to - from)).toString();
}

} // namespace velto::OutlineText
