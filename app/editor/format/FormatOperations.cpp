/*
 * Turns a format command into one replacement and the selection that follows it, without touching
 * the buffer. Line commands go through rewriteBlock, which widens the selection to whole lines,
 * passes each line to a callback and works out where the caret lands. Headings and lists both
 * strip the old marker with indentAndRest, so one replaces the other instead of stacking on it.
 * Commands that wrap a selection build their replacement directly, and the optional results are
 * empty when there is nothing to do.
 */
#include "app/editor/format/FormatOperations.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace velto::FormatOperations {

namespace {

using LineOperations::leadingBlanks;
using LineOperations::trimmedBlanks;

// The group after the indentation is optional, so any line matches, if only emptily, and
// capturedEnd(0) is never -1. Heading and list markers need a blank after them, which leaves
// "#tag" alone; ">" needs none. One marker is taken at a time: of "> # Title" only "> ".
const QRegularExpression &linePrefix()
{
    static const QRegularExpression re(QStringLiteral(
        "^(\\s*)(?:[#=]{1,6}[ \\t]+|(?:[-*+]|\\d+[.)])[ \\t]+(?:\\[[ xX]\\][ \\t]*)?|>[ \\t]?)?"));
    return re;
}

// A line's indentation and the text after its marker.
std::pair<QString, QString> indentAndRest(const QString &line)
{
    const auto m = linePrefix().match(line);
    return {m.captured(1), line.mid(m.capturedEnd(0))};
}

// The last line feed goes first, or split would add an empty line that then gets a marker of its
// own. An empty block still gives one empty line, so the list always has a first element.
QStringList blockLines(const QString &blockText)
{
    QString body = blockText;
    if (body.endsWith(u'\n'))
        body.chop(1);
    return body.split(u'\n');
}

// Rewrites every line of the selected block and selects the result. From a
// caret (nothing selected) the caret stays in its words instead: a block
// selected there would go with the next key the writer types (Return to go
// on with the list took the line just made an item).
LineEdit rewriteBlock(const QString &text, TextRange selection,
                      const std::function<QString(const QString &line, qsizetype index)> &rewrite)
{
    const TextRange block = LineOperations::lineBlock(text, selection);
    const QString blockText = text.mid(block.location, block.length);
    QStringList lines = blockLines(blockText);
    const QString caretLine = lines.value(0);
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = rewrite(lines[i], i);
    QString result = lines.join(u'\n');
    if (blockText.endsWith(u'\n'))
        result += u'\n';
    if (selection.length > 0 || lines.size() != 1)
        return {block, result, TextRange(block.location, result.size())};
    // Only the line's marker changed: the words after it are the same, and
    // the caret keeps its place among them (or comes to their start).
    const QString &rewritten = lines.first();
    // (At most the words after the old marker: "### Title" as "# Title"
    // ends in the old marker's last characters too.)
    const qsizetype words = indentAndRest(caretLine).second.size();
    // Counting equal characters from the end finds where each marker stops. When "- item" becomes
    // "## item", kept is 4, oldMarker 2 and newMarker 3, so a caret at offset 4 moves to 5, still
    // after "it". A caret inside the old marker goes to newMarker.
    qsizetype kept = 0;
    while (kept < words && kept < rewritten.size()
           && caretLine.at(caretLine.size() - 1 - kept) == rewritten.at(rewritten.size() - 1 - kept))
        ++kept;
    const qsizetype oldMarker = caretLine.size() - kept;
    const qsizetype newMarker = rewritten.size() - kept;
    const qsizetype offset = selection.location - block.location;
    const qsizetype moved = offset > oldMarker ? offset - oldMarker + newMarker : newMarker;
    return {block, result, TextRange(block.location + std::clamp<qsizetype>(moved, 0, rewritten.size()), 0)};
}

} // namespace

// Level 2 turns "- [ ] Plan" into "## Plan". Keep the level at 6 or below: linePrefix knows no
// longer run of marks, so the next change would not replace it.
LineEdit setHeadingLevel(const QString &text, TextRange selection, int level, bool typst)
{
    const QString marker = level > 0 ? QString(level, typst ? u'=' : u'#') + u' ' : QString();
    return rewriteBlock(text, selection, [&](const QString &line, qsizetype) {
        const auto [indent, rest] = indentAndRest(line);
        return indent + marker + rest;
    });
}

// Numbers follow the line's place in the block, blank lines counted, whatever stood there before:
// "3. a" and "- b" become "1. a" and "2. b". Typst numbers "+ " items itself, and a task there
// becomes a plain "- " item.
LineEdit applyListStyle(const QString &text, TextRange selection, ListKind kind, bool typst)
{
    return rewriteBlock(text, selection, [&](const QString &line, qsizetype index) {
        const auto [indent, rest] = indentAndRest(line);
        QString marker = QStringLiteral("- ");
        if (kind == ListKind::numbered)
            marker = typst ? QStringLiteral("+ ") : QString::number(index + 1) + QStringLiteral(". ");
        else if (kind == ListKind::task && !typst)
            marker = QStringLiteral("- [ ] ");
        return indent + marker + rest;
    });
}

LineEdit toggleBlockQuote(const QString &text, TextRange selection, bool typst)
{
    if (typst) {
        const QString selected = text.mid(selection.location, selection.length);
        const QString replacement = QStringLiteral("#quote(block: true)[\n") + selected + QStringLiteral("\n]");
        // 21 is the length of the opening with its line feed, which puts the caret on the empty
        // line between the brackets. The number must change together with the string.
        const TextRange after = selection.length == 0 ? TextRange(selection.location + 21, 0)
                                                      : TextRange(selection.location + replacement.size(), 0);
        return {selection, replacement, after};
    }
    const TextRange block = LineOperations::lineBlock(text, selection);
    bool quoted = true;
    for (const QString &line : blockLines(text.mid(block.location, block.length))) {
        const QString trimmed = trimmedBlanks(line);
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'>'))
            quoted = false;
    }
    // Takes one level only: ">> a" becomes "> a". In a mixed block the quoted lines gain a level
    // too, so "> a" and "b" become "> > a" and "> b", and the next toggle restores them.
    static const QRegularExpression quoteMarker(QStringLiteral("^(\\s*)>[ \\t]?"));
    return rewriteBlock(text, selection, [&](const QString &line, qsizetype) {
        return quoted ? QString(line).replace(quoteMarker, QStringLiteral("\\1")) : QStringLiteral("> ") + line;
    });
}

LineEdit insertCodeBlock(const QString &text, TextRange selection)
{
    if (selection.length == 0)
        return {selection, QStringLiteral("```\n\n```"), TextRange(selection.location + 4, 0)};
    const QString replacement =
        QStringLiteral("```\n") + text.mid(selection.location, selection.length) + QStringLiteral("\n```");
    return {selection, replacement, TextRange(selection.location + replacement.size(), 0)};
}

// Looks at the whole block before rewriting: the prefix comes off only when each line with text
// has it, and otherwise goes onto all of those. Blank lines have no say and stay as they are.
LineEdit toggleLineComment(const QString &text, TextRange selection, const QString &prefix)
{
    const TextRange block = LineOperations::lineBlock(text, selection);
    bool anyLine = false;
    bool commented = true;
    for (const QString &line : blockLines(text.mid(block.location, block.length))) {
        const QString trimmed = trimmedBlanks(line);
        if (trimmed.isEmpty())
            continue;
        anyLine = true;
        if (!trimmed.startsWith(prefix))
            commented = false;
    }
    commented = commented && anyLine;
    // Escaped so that the prefix is matched literally. At most one space after it goes, which
    // keeps deeper indentation inside the comment.
    const QRegularExpression marker(QStringLiteral("^(\\s*)") + QRegularExpression::escape(prefix) + QStringLiteral(" ?"));
    return rewriteBlock(text, selection, [&](const QString &line, qsizetype) {
        if (trimmedBlanks(line).isEmpty())
            return line;
        if (commented)
            return QString(line).replace(marker, QStringLiteral("\\1"));
        const QString indent = leadingBlanks(line);
        return indent + prefix + u' ' + line.mid(indent.size());
    });
}

std::optional<LineEdit> toggleHtmlComment(const QString &text, TextRange selection)
{
    if (selection.length > 0)
        return toggleInlineMarkers(text, selection, QStringLiteral("<!-- "), QStringLiteral(" -->"));
    const TextRange block = LineOperations::lineBlock(text, selection);
    QString line = text.mid(block.location, block.length);
    const bool feed = line.endsWith(u'\n');
    if (feed)
        line.chop(1);
    const QString indent = leadingBlanks(line);
    const QString trimmed = trimmedBlanks(line);
    if (trimmed.isEmpty())
        return std::nullopt;
    QString replacement;
    // Seven is the length of both markers together. "<!-->" also starts and ends with them, but
    // there they share dashes, and the length given to mid would be negative.
    if (trimmed.startsWith(QLatin1String("<!--")) && trimmed.endsWith(QLatin1String("-->")) && trimmed.size() >= 7)
        replacement = indent + trimmedBlanks(trimmed.mid(4, trimmed.size() - 7));
    else
        replacement = indent + QStringLiteral("<!-- ") + trimmed + QStringLiteral(" -->");
    if (feed)
        replacement += u'\n';
    return LineEdit{block, replacement, TextRange(block.location + replacement.size() - (feed ? 1 : 0), 0)};
}

// Neither marker may be empty, since the first character of one and the last of the other are read
// below.
LineEdit toggleInlineMarkers(const QString &text, TextRange selection, const QString &opening, const QString &closing)
{
    const qint64 s = selection.location;
    const qint64 n = selection.length;
    if (n == 0)
        return {selection, opening + closing, TextRange(s + opening.size(), 0)};
    const QString selected = text.mid(s, n);
    if (selected.size() >= opening.size() + closing.size() && selected.startsWith(opening) && selected.endsWith(closing)) {
        const QString inner = selected.mid(opening.size(), selected.size() - opening.size() - closing.size());
        return {selection, inner, TextRange(s, inner.size())};
    }
    // The characters beyond the markers are checked so that half of a "**" does not pass for a "*"
    // of its own. In "a **b** c", with the letter at 4 selected and "**" as marker, 2 to 7 is
    // replaced and the selection moves to 2. The bounds tests must stay ahead of the at calls.
    const qint64 b = s - opening.size();
    const qint64 e = s + n;
    if (b >= 0 && text.size() >= e + closing.size() && (b == 0 || text.at(b - 1) != opening.front())
        && (e + closing.size() >= text.size() || text.at(e + closing.size()) != closing.back())
        && QStringView(text).mid(b, opening.size()) == opening && QStringView(text).mid(e, closing.size()) == closing)
        return {TextRange::fromBounds(b, e + closing.size()), selected, TextRange(b, n)};
    return {selection, opening + selected + closing, TextRange(s + opening.size(), n)};
}

std::optional<LineEdit> clearInlineStyles(const QString &text, TextRange selection)
{
    TextRange range = selection;
    if (range.length == 0) {
        const TextRange block = LineOperations::lineBlock(text, selection);
        const bool feed = block.length > 0 && text.at(block.end() - 1) == u'\n';
        range = TextRange(block.location, block.length - (feed ? 1 : 0));
        if (range.length == 0)
            return std::nullopt;
    }
    // Each occurrence goes, paired or not, but "~" and "=" only when doubled: "a = b" stays.
    static const QRegularExpression markers(QStringLiteral("(\\*\\*|__|~~|==|\\*|_|`)"));
    const QString old = text.mid(range.location, range.length);
    const QString cleared = QString(old).remove(markers);
    if (cleared == old)
        return std::nullopt;
    return LineEdit{range, cleared, TextRange(range.location, cleared.size())};
}

// With a link text at hand, "url" is left selected to be typed over. In Markdown it starts at the
// selection's length plus 3: "[site](url)" has it at 7. Without a selection the Markdown caret
// goes between the square brackets.
LineEdit insertLink(const QString &text, TextRange selection, bool typst)
{
    const QString selected = text.mid(selection.location, selection.length);
    if (typst)
        return {selection, QStringLiteral("#link(\"url\")[") + selected + u']', TextRange(selection.location + 7, 3)};
    if (selection.length == 0)
        return {selection, QStringLiteral("[]()"), TextRange(selection.location + 1, 0)};
    return {selection, u'[' + selected + QStringLiteral("](url)"),
            TextRange(selection.location + selection.length + 3, 3)};
}

// Empty pieces fall out in the split, and pieces of blanks after the trimming, so " a ;; b" gives
// "[@a; @b]".
std::optional<QString> citationText(const QString &keys, bool typst)
{
    QStringList cleaned;
    for (const QString &piece : keys.split(u';', Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
        while (start < end && blank(piece.at(start)))
            ++start;
        while (end > start && blank(piece.at(end - 1)))
            --end;
        if (end > start)
            cleaned.append(piece.mid(start, end - start));
    }
    if (cleaned.isEmpty())
        return std::nullopt;
    if (typst) {
        for (QString &key : cleaned)
            key = QStringLiteral("#cite(<") + key + QStringLiteral(">)");
        return cleaned.join(u' ');
    }
    for (QString &key : cleaned)
        key.prepend(u'@');
    return u'[' + cleaned.join(QStringLiteral("; ")) + u']';
}

} // namespace velto::FormatOperations
