/*
 * Keeps the heights of stacked sections and derives from them their tops, the section at a
 * position and the scroll position that holds the anchor. A changed height only marks the tops as
 * out of date; the next query that needs them rebuilds them. Heights are kept at 1 or more, so
 * tops strictly increase and each section can be found. After heights change, anchoredPosition
 * gives the scroll position for the anchor set earlier by anchorAt.
 */
#include "app/window/state/ScriveningsGeometry.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {

void ScriveningsGeometry::reset(const QList<int> &estimates)
{
    m_heights = estimates;
    for (int &height : m_heights)
        height = std::max(height, 1);
    m_measured = QList<bool>(estimates.size(), false);
    m_topsValid = false;
    m_anchorIndex = 0;
    m_anchorOffset = 0;
}

// Before A, B, C and now A, X, C gives 0, -1, 2. Now C, A gives nothing, because A's index 0 comes
// after C's 2.
std::optional<QList<int>> ScriveningsGeometry::keptInOrder(const QList<QUuid> &before, const QList<QUuid> &now)
{
    // Nothing shown before: nothing to keep, and no table of the new list.
    if (before.isEmpty())
        return std::nullopt;
    IdTable<int> where;
    where.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (where.contains(before.at(i)))
            return std::nullopt;
        where.insert(before.at(i), int(i));
    }
    QList<int> kept;
    kept.reserve(now.size());
    IdSet seen;
    seen.reserve(now.size());
    int last = -1;
    for (const QUuid &id : now) {
        if (seen.contains(id))
            return std::nullopt;
        seen.insert(id);
        const int at = where.value(id, -1);
        if (at >= 0) {
            if (at < last)
                return std::nullopt;
            last = at;
        }
        kept.append(at);
    }
    // No document was found in the old list, so there is no height or anchor to carry.
    if (last < 0)
        return std::nullopt;
    return kept;
}

void ScriveningsGeometry::carryOver(const QList<int> &kept, const QList<int> &estimates)
{
    const QList<int> heights = std::exchange(m_heights, {});
    const QList<bool> measured = std::exchange(m_measured, {});
    const int anchor = m_anchorIndex;
    int anchorIndex = -1;
    int anchorOffset = 0;
    m_heights.reserve(kept.size());
    m_measured.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const int old = kept.at(i);
        const bool carried = old >= 0 && old < heights.size();
        m_heights.append(carried ? heights.at(old) : std::max(estimates.value(i), 1));
        m_measured.append(carried && measured.at(old));
        // The first carried section at or below the old anchor takes it over. With the anchor 30
        // pixels into section 1 and kept 0, -1, 2, the new anchor is index 2 at offset 0, since
        // section 1 went.
        if (anchorIndex < 0 && carried && old >= anchor) {
            anchorIndex = int(i);
            anchorOffset = old == anchor ? m_anchorOffset : 0;
        }
    }
    m_topsValid = false;
    // With no kept section at or below the anchor, it goes to the top of the last section, or to
    // index 0 in an empty list.
    m_anchorIndex = anchorIndex >= 0 ? anchorIndex : std::max(0, int(m_heights.size()) - 1);
    m_anchorOffset = anchorOffset;
}

bool ScriveningsGeometry::setMeasured(int index, int height)
{
    height = std::max(height, 1);
    const bool changed = m_heights.at(index) != height;
    m_heights[index] = height;
    m_measured[index] = true;
    if (changed)
        m_topsValid = false;
    return changed;
}

bool ScriveningsGeometry::setEstimate(int index, int height)
{
    height = std::max(height, 1);
    // A measured height wins over any later estimate until forgetMeasure is called.
    if (m_measured.at(index) || m_heights.at(index) == height)
        return false;
    m_heights[index] = height;
    m_topsValid = false;
    return true;
}

void ScriveningsGeometry::ensureTops() const
{
    if (m_topsValid)
        return;
    // One entry more than there are sections, the last being the total: heights 100, 50, 200 give
    // 0, 100, 150, 350.
    m_tops.resize(m_heights.size() + 1);
    int y = 0;
    for (qsizetype i = 0; i < m_heights.size(); ++i) {
        m_tops[i] = y;
        y += m_heights.at(i);
    }
    m_tops[m_heights.size()] = y;
    m_topsValid = true;
}

int ScriveningsGeometry::top(int index) const
{
    ensureTops();
    return m_tops.at(index);
}

int ScriveningsGeometry::total() const
{
    ensureTops();
    return m_tops.isEmpty() ? 0 : m_tops.last();
}

int ScriveningsGeometry::indexAt(int y) const
{
    if (m_heights.isEmpty())
        return -1;
    ensureTops();
    // The last top at or above y.
    const auto after = std::upper_bound(m_tops.cbegin(), m_tops.cend() - 1, y);
    // The search leaves out the total at the end. With tops 0, 100, 150, y = 120 stops at 150 and
    // steps back to index 1; y = -5 would give -1 and is held at 0.
    return std::clamp(int(after - m_tops.cbegin()) - 1, 0, count() - 1);
}

std::pair<int, int> ScriveningsGeometry::sectionsMeeting(int from, int to) const
{
    if (m_heights.isEmpty() || to <= from || to <= 0 || from >= total())
        return {0, -1};
    // The end is exclusive, so the last pixel asked for is to - 1: with those tops, 100 to 150
    // meets section 1 only.
    return {indexAt(from), indexAt(to - 1)};
}

void ScriveningsGeometry::anchorAt(int y)
{
    const int index = indexAt(y);
    if (index < 0) {
        m_anchorIndex = 0;
        m_anchorOffset = 0;
        return;
    }
    m_anchorIndex = index;
    m_anchorOffset = std::max(0, y - top(index));
}

int ScriveningsGeometry::anchoredPosition(int viewportHeight) const
{
    if (m_heights.isEmpty())
        return 0;
    const int index = std::min(m_anchorIndex, count() - 1);
    // A section that shrank below the offset is shown at its last pixel: offset 120 in a height of
    // 50 becomes 49.
    const int y = top(index) + std::min(m_anchorOffset, height(index) - 1);
    return std::clamp(y, 0, std::max(0, total() - viewportHeight));
}

int ScriveningsGeometry::positionShowing(int position, int page, int margin, Span wanted, std::optional<Span> along)
{
    Span shown = wanted;
    if (along) {
        const Span both{std::min(wanted.top, along->top), std::max(wanted.bottom, along->bottom)};
        if (both.bottom - both.top + 2 * margin <= page)
            shown = both;
    }
    // The top is tested first, so a span that sticks out at both ends is aligned by its top. From
    // position 1000 with page 600 and margin 20, a span from 650 to 680 gives 1100, and one
    // starting at -30 gives 950.
    if (shown.top < 0)
        return position + shown.top - margin;
    if (shown.bottom > page)
        return position + shown.bottom - page + margin;
    return position;
}

int ScriveningsGeometry::estimate(qint64 characters, int fixedPart, double perUnit)
{
    const double text = std::max<double>(double(characters), 1.0) * perUnit;
    // The cap is applied before the cast, so a very long text cannot exceed the range of int
    // there.
    return fixedPart + int(std::min(text, 8.0e6));
}

} // namespace velto
