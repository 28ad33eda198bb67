/*
 * Makes the pause between two drawings grow with the cost of the last one.
 */
#include "app/navigation/graph/GraphDrawingPace.h"

#include <algorithm>
#include <cmath>

namespace velto {

qint64 GraphDrawingPace::wait(qint64 now) const
{
    if (!m_drawnOnce)
        return 0;
    // With a share of 0.25, an 8 ms drawing is followed by 24 ms of rest.
    const auto rest = qint64(std::ceil(double(m_cost) * (1.0 / share - 1.0)));
    return std::max<qint64>(0, m_ended + rest - now);
}

void GraphDrawingPace::drawn(qint64 began, qint64 ended)
{
    m_drawnOnce = true;
    m_ended = ended;
    m_cost = std::max<qint64>(0, ended - began);
}

} // namespace velto
