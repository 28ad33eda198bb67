#pragma once

#include "app/navigation/graph/LinkGraph.h"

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

} // namespace GraphLabels
} // namespace velto
