/*
 * Trims horizontal blanks and finds the bounds of the lines around a position or range, with no
 * state kept between calls.
 */
#include "app/editor/tables/SourceLines.h"

namespace velto::SourceLines {

bool isHorizontalSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text[start]))
        ++start;
    while (end > start && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool isBlank(QStringView text)
{
    return trimmedBlanks(text).isEmpty();
}

TextRange lineRangeAt(const QString &text, qint64 position)
{
    position = std::clamp<qint64>(position, 0, text.size());
    // Searching from position - 1 keeps a "\n" in the line it ends: in "ab\ncd", position 2 gives
    // 0 to 3. Position 0 is separate because -1 would search from the last character.
    const qint64 start = position == 0 ? 0 : text.lastIndexOf(u'\n', position - 1) + 1;
    const qint64 newline = text.indexOf(u'\n', position);
    const qint64 end = newline < 0 ? text.size() : newline + 1;
    return TextRange::fromBounds(start, end);
}

TextRange lineRangeOf(const QString &text, TextRange range)
{
    const TextRange first = lineRangeAt(text, range.location);
    if (range.length <= 0)
        return first;
    // The last character counts, not the end, so a range ending after "\n" leaves out the next
    // line.
    const TextRange last = lineRangeAt(text, range.end() - 1);
    return TextRange::fromBounds(first.location, std::max(first.end(), last.end()));
}

} // namespace velto::SourceLines
