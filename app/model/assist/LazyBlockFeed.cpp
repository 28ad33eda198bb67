/*
 * Keeps two counts, blocks built and blocks in total, and hands out at most a batch at a time
 * until they meet.
 */
#include "app/model/assist/LazyBlockFeed.h"

#include <algorithm>

namespace velto {

void LazyBlockFeed::reset(qsizetype count)
{
    m_total = std::max<qsizetype>(0, count);
    m_built = 0;
}

bool LazyBlockFeed::isNear(int frontierY, int viewportHeight)
{
    const int reach = std::max(viewportHeight, 1);
    return frontierY >= -reach && frontierY <= viewportHeight + reach;
}

qsizetype LazyBlockFeed::allowance(int frontierY, int viewportHeight) const
{
    if (isComplete() || (m_built > 0 && !isNear(frontierY, viewportHeight)))
        return 0;
    // With 30 blocks and 24 built, the last allowance is 6.
    return std::min(batch, m_total - m_built);
}

void LazyBlockFeed::markBuilt(qsizetype count)
{
    m_built = std::clamp<qsizetype>(m_built + count, 0, m_total);
}

} // namespace velto
