#pragma once

#include "app/navigation/graph/LinkGraph.h"

#include <QHash>
#include <QList>
#include <QRectF>

namespace velto {

// Which nodes of the link graph get their title written beside them: the
// important ones first (tag hubs, then the most linked), each only where
// its label overlaps none written before, so that a graph of thousands of
// notes reads as its main notes at a glance and more appear as the writer
// zooms in. Plain geometry in canvas points.
namespace GraphLabels {

struct Candidate {
    int node = 0;
    QRectF label;
};

// The nodes in order of importance: tags, then by links (most first), then
// in binder order.
QList<int> importanceOrder(const LinkGraph::Graph &graph);

// Keeps, in the given order, each label that overlaps none kept before
// (with `gap` points around it), at most `limit` of them.
QList<Candidate> place(const QList<Candidate> &ordered, double gap, int limit);

// The same, one candidate at a time: a drawing offers titles in order of
// importance and stops measuring them once the room is full.
class Placer {
public:
    Placer(double gap, int limit) : m_gap(gap), m_limit(limit) {}
    bool isFull() const { return m_kept.size() >= m_limit; }
    // Keeps the candidate when the room is not full and it overlaps none
    // kept before.
    bool offer(const Candidate &candidate);
    const QList<Candidate> &kept() const { return m_kept; }

private:
    double m_gap;
    int m_limit;
    // Kept labels by the cells of a coarse grid they touch: each new one is
    // compared with its neighbours only.
    QHash<quint64, QList<QRectF>> m_cells;
    QList<Candidate> m_kept;
};

} // namespace GraphLabels
} // namespace velto
