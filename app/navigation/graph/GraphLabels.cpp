/*
 * Ranks nodes for labelling and keeps the labels that find room, first come, first served. A kept
 * label is filed under every grid cell it touches, so a new one is tested only against those
 * sharing a cell with it.
 */
#include "app/navigation/graph/GraphLabels.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace velto::GraphLabels {

QList<int> importanceOrder(const LinkGraph::Graph &graph)
{
    QList<int> order(graph.nodes.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Stability leaves nodes of equal rank in index order, so the result is the same on each call.
    std::stable_sort(order.begin(), order.end(), [&graph](int a, int b) {
        const LinkGraph::Node &x = graph.nodes.at(a);
        const LinkGraph::Node &y = graph.nodes.at(b);
        if (x.isTag != y.isTag)
            return x.isTag;
        return x.degree > y.degree;
    });
    return order;
}

namespace {

constexpr double cellWidth = 96;
constexpr double cellHeight = 24;

template<typename Visit>
void cellsOf(const QRectF &rect, const Visit &visit)
{
    // Floor, unlike a plain cast, keeps -10 and 10 in different columns (-1 and 0). Both ends
    // count: x from 90 to 200 covers columns 0 to 2.
    const qint64 left = qint64(std::floor(rect.left() / cellWidth));
    const qint64 right = qint64(std::floor(rect.right() / cellWidth));
    const qint64 top = qint64(std::floor(rect.top() / cellHeight));
    const qint64 bottom = qint64(std::floor(rect.bottom() / cellHeight));
    for (qint64 x = left; x <= right; ++x) {
        for (qint64 y = top; y <= bottom; ++y)
            visit((quint64(quint32(x)) << 32) | quint32(y));
    }
}

} // namespace

bool Placer::offer(const Candidate &candidate)
{
    if (isFull())
        return false;
    // Kept rectangles are padded too, so two labels end up at least twice the gap apart along one
    // axis.
    const QRectF padded = candidate.label.adjusted(-m_gap, -m_gap, m_gap, m_gap);
    bool free = true;
    cellsOf(padded, [&](quint64 cell) {
        if (!free)
            return;
        const auto found = m_cells.constFind(cell);
        if (found == m_cells.constEnd())
            return;
        for (const QRectF &other : *found) {
            if (other.intersects(padded)) {
                free = false;
                return;
            }
        }
    });
    if (!free)
        return false;
    m_kept.append(candidate);
    // Filed only after the whole test passed, so a refused label blocks no later one.
    cellsOf(padded, [&](quint64 cell) { m_cells[cell].append(padded); });
    return true;
}

QList<Candidate> place(const QList<Candidate> &ordered, double gap, int limit)
{
    Placer placer(gap, limit);
    for (const Candidate &candidate : ordered) {
        if (placer.isFull())
            break;
        placer.offer(candidate);
    }
    return placer.kept();
}

} // namespace velto::GraphLabels
