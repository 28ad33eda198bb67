/*
 * Computes edits on whole lines without changing the buffer: each operation widens the selection
 * to full lines with lineBlock, builds the new text for that stretch and returns it as one
 * replacement. The selection in the answer is in positions of the text after the replacement, so
 * the caller has to apply the edit before setting it. The functions keep no state, so each call
 * needs the current text and selection.
 */
#include "app/editor/keys/LineOperations.h"

#include <QStringList>

namespace velto::LineOperations {

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString trimmedBlanks(const QString &s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && (s.at(start) == u' ' || s.at(start) == u'\t'))
        ++start;
    while (end > start && (s.at(end - 1) == u' ' || s.at(end - 1) == u'\t'))
        --end;
    return s.mid(start, end - start);
}

QString leadingBlanks(const QString &s)
{
    qsizetype n = 0;
    while (n < s.size() && (s.at(n) == u' ' || s.at(n) == u'\t'))
        ++n;
    return s.left(n);
}

namespace {

qint64 lineStart(const QString &text, qint64 position)
{
    while (position > 0 && !isLineBreak(text.at(position - 1)))
        --position;
    return position;
}

// The end of the line holding `position`, its break included.
qint64 lineEnd(const QString &text, qint64 position)
{
    while (position < text.size() && !isLineBreak(text.at(position)))
        ++position;
    // On a last line without a break the position stays at the text's size; otherwise it steps
    // over the break, counting a carriage return and line feed as one.
    if (position < text.size()) {
        const bool crlf = text.at(position) == u'\r' && position + 1 < text.size() && text.at(position + 1) == u'\n';
        position += crlf ? 2 : 1;
    }
    return position;
}

} // namespace

// In "a\nb\nc" the selection [0, 2) gives [0, 2), the first line alone, while a caret at 2 gives
// [2, 4), the line of b. Positions outside the text are pulled to its ends first.
TextRange lineBlock(const QString &text, TextRange selection)
{
    const qint64 start = lineStart(text, std::clamp<qint64>(selection.location, 0, text.size()));
    qint64 last = std::clamp<qint64>(selection.end(), 0, text.size());
    // A selection ending right after a line break does not take the next line.
    if (selection.length > 0 && last > start && isLineBreak(text.at(last - 1)))
        return TextRange::fromBounds(start, last);
    return TextRange::fromBounds(start, lineEnd(text, last));
}

std::optional<LineEdit> moveLines(const QString &text, TextRange selection, bool up)
{
    const TextRange block = lineBlock(text, selection);
    // The selection's distance from the block's start is carried along, so the caret stays at the
    // same character of the moved line.
    const qint64 offset = selection.location - block.location;
    QString blockText = text.mid(block.location, block.length);
    if (up) {
        if (block.location == 0)
            return std::nullopt;
        const TextRange previous = lineBlock(text, TextRange(block.location - 1, 0));
        QString previousText = text.mid(previous.location, previous.length);
        // Moving up a last line without a feed trades the feed with the line above: in "a\nb" the
        // block becomes "b\n" and the previous line "a", which gives "b\na". Without the trade the
        // two lines would run together.
        if (!blockText.endsWith(u'\n')) {
            blockText += u'\n';
            if (previousText.endsWith(u'\n'))
                previousText.chop(1);
        }
        return LineEdit{TextRange(previous.location, previous.length + block.length), blockText + previousText,
                        TextRange(previous.location + offset, selection.length)};
    }
    if (block.end() >= text.size())
        return std::nullopt;
    const TextRange next = lineBlock(text, TextRange(block.end(), 0));
    QString nextText = text.mid(next.location, next.length);
    // The same trade downwards. It has to come before the selection is worked out, which counts
    // the size of nextText with its feed: a caret at 0 in "a\nb" lands at 2 in "b\na".
    if (!nextText.endsWith(u'\n')) {
        nextText += u'\n';
        if (blockText.endsWith(u'\n'))
            blockText.chop(1);
    }
    return LineEdit{TextRange(block.location, block.length + next.length), nextText + blockText,
                    TextRange(block.location + nextText.size() + offset, selection.length)};
}

std::optional<LineEdit> duplicateLines(const QString &text, TextRange selection)
{
    const TextRange block = lineBlock(text, selection);
    QString copy = text.mid(block.location, block.length);
    // A last line without a feed gets one in front of its copy: "ab" becomes "ab\nab". The
    // selection moves on by the copy's size, so a caret at 1 goes to 4, the same place in the
    // copy.
    if (!copy.endsWith(u'\n'))
        copy.prepend(u'\n');
    return LineEdit{TextRange(block.end(), 0), copy, TextRange(selection.location + copy.size(), selection.length)};
}

QString toggledCheckboxLine(const QString &line)
{
    qsizetype indentLength = 0;
    while (indentLength < line.size() && (line.at(indentLength) == u' ' || line.at(indentLength) == u'\t'))
        ++indentLength;
    const QString indent = line.left(indentLength);
    const QString rest = line.mid(indentLength);
    // The boxes are tested before the plain "- ", because "- [ ] x" begins with "- " too and would
    // otherwise be given a second box.
    if (rest.startsWith(QLatin1String("- [ ] ")))
        return indent + QLatin1String("- [x] ") + rest.mid(6);
    if (rest.startsWith(QLatin1String("- [x] ")) || rest.startsWith(QLatin1String("- [X] ")))
        return indent + QLatin1String("- [ ] ") + rest.mid(6);
    if (rest.startsWith(QLatin1String("- ")))
        return indent + QLatin1String("- [ ] ") + rest.mid(2);
    if (rest.isEmpty())
        return line;
    return indent + QLatin1String("- [ ] ") + rest;
}

std::optional<LineEdit> toggleCheckboxes(const QString &text, TextRange selection)
{
    const TextRange block = lineBlock(text, selection);
    const QString blockText = text.mid(block.location, block.length);
    // Splitting "a\n" leaves an empty string after the feed. It is dropped here and the feed is
    // added back after the join; keeping both would add a line.
    const bool trailing = blockText.endsWith(u'\n');
    QStringList lines = blockText.split(u'\n');
    if (trailing)
        lines.removeLast();
    for (QString &line : lines)
        line = toggledCheckboxLine(line);
    QString result = lines.join(u'\n');
    if (trailing)
        result += u'\n';
    // The whole result is selected, so toggling again acts on the same lines.
    return LineEdit{block, result, TextRange(block.location, result.size())};
}

} // namespace velto::LineOperations
