/*
 * Finds the line around a position by scanning to the line feeds on either side, then walks over
 * its indent, its run of "#" and the blanks after it. That stretch is the answer only when the
 * caller's test says the line start is hidden and the position lies inside the stretch.
 */
#include "app/editor/keys/HeadingMarker.h"

#include <algorithm>

namespace velto::HeadingMarker {

std::optional<TextRange> concealedAt(const QString &text, qint64 location,
                                     const std::function<bool(qint64)> &concealedAt)
{
    if (text.isEmpty())
        return std::nullopt;
    const qint64 length = text.size();
    const qint64 p = std::clamp<qint64>(location, 0, length);
    qint64 lineStart = p;
    while (lineStart > 0 && text.at(lineStart - 1) != u'\n')
        --lineStart;
    qint64 lineEnd = p;
    while (lineEnd < length && text.at(lineEnd) != u'\n')
        ++lineEnd;
    qint64 i = lineStart;
    while (i < lineEnd && text.at(i) == u' ')
        ++i;
    if (i - lineStart > 3 || i == lineEnd)
        return std::nullopt;
    const qint64 hashes = i;
    while (i < lineEnd && text.at(i) == u'#')
        ++i;
    const qint64 run = i - hashes;
    if (run < 1 || run > 6)
        return std::nullopt;
    if (i < length && text.at(i) != u' ' && text.at(i) != u'\t' && text.at(i) != u'\n' && text.at(i) != u'\r')
        return std::nullopt;
    if (!concealedAt || !concealedAt(lineStart))
        return std::nullopt;
    qint64 end = i;
    if (end < lineEnd)
        while (end < lineEnd && (text.at(end) == u' ' || text.at(end) == u'\t'))
            ++end;
    // The end is exclusive: in "## Title" the range is [0, 3), so position 3, right before the T,
    // already counts as text.
    if (lineStart <= p && p < end)
        return TextRange::fromBounds(lineStart, end);
    return std::nullopt;
}

} // namespace velto::HeadingMarker
