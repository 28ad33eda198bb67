/*
 * Folds successive edits into one growing stretch, which is clipped to a text length only when
 * read and can be merged with another buffer's stretch.
 */
#include "app/editor/bridge/ChangedSpan.h"

#include <algorithm>

namespace velto {

void ChangedSpan::edited(qint64 from, qint64 removed, qint64 added)
{
    // The whole text already covers any edit, so bounds are tracked only after reset().
    if (m_everything)
        return;
    from = std::max<qint64>(0, from);
    removed = std::max<qint64>(0, removed);
    added = std::max<qint64>(0, added);
    if (!m_any) {
        m_any = true;
        m_from = from;
        m_to = from + added;
        return;
    }
    // What lay after the replaced stretch moves with it; what it covered
    // is now the added text.
    const qint64 delta = added - removed;
    const qint64 oldEnd = from + removed;
    const auto moved = [&](qint64 position, bool isEnd) {
        if (position < from || (position == from && !isEnd))
            return position;
        if (position >= oldEnd)
            return position + delta;
        return isEnd ? from + added : from;
    };
    // With [10, 15) held, replacing 5 units at 12 by 2 keeps the start 10 and puts the end at 14.
    m_from = std::min(moved(m_from, false), from);
    m_to = std::max(moved(m_to, true), from + added);
}

std::optional<TextRange> ChangedSpan::within(qint64 length) const
{
    if (m_everything)
        return TextRange(0, std::max<qint64>(0, length));
    // A pure deletion still counts as a change: it yields an empty range, not nullopt.
    if (!m_any)
        return std::nullopt;
    const qint64 from = std::clamp<qint64>(m_from, 0, std::max<qint64>(0, length));
    const qint64 to = std::clamp<qint64>(m_to, from, std::max<qint64>(0, length));
    return TextRange::fromBounds(from, to);
}

std::optional<TextRange> ChangedSpan::joined(const std::optional<TextRange> &a, const std::optional<TextRange> &b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    // Unchanged text between the two is taken in: [2, 4) and [9, 12) give [2, 12).
    return TextRange::fromBounds(std::min(a->location, b->location), std::max(a->end(), b->end()));
}

} // namespace velto
