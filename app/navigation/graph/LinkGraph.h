#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>
#include <utility>

namespace velto {

struct BinderItem;

// What the link graph shows: the project's documents as nodes, the wiki
// links between them as edges (with the direction of each link as an
// arrow), tags as hub nodes, documents grouped by their folders, the
// neighbourhood of the selected document, and the nodes a hover or a
// filter picks out. Plain values; the window gathers the inputs.
namespace LinkGraph {

using Edge = std::pair<int, int>;

struct Node {
    QUuid id; // the document's; a fresh one for a tag hub
    QString title; // "#tag" for a hub
    bool isTag = false;
    std::optional<QString> cluster;
    int degree = 0;
    friend bool operator==(const Node &, const Node &) = default;
};

// One document that may be a node, in binder order.
struct Document {
    QUuid id;
    QString title;
    QString text;
};

struct Settings {
    bool showTags = false;
    bool showOrphans = true;
    bool localMode = false;
    int localDepth = 1;
};

struct Graph {
    QList<Node> nodes;
    QList<Edge> edges;  // undirected, smaller index first, sorted
    QList<Edge> arrows; // from the linking document to the linked one, sorted
    QList<QSet<int>> neighbors;
};

// Document → its cluster: the chapter folder inside "Draft" or
// "Manuscript" (that folder's own title directly in it), else the top-level
// folder; none for a document directly under the root.
IdTable<QString> clusterNames(const BinderItem &root);

Graph build(const QList<Document> &documents, const IdTable<QString> &clusters,
            const QMap<QString, QList<QUuid>> &tagIndex, const Settings &settings,
            const std::optional<QUuid> &focus);

// The hovered node and its neighbours, else the nodes whose title holds
// the filter; none when nothing is picked out.
std::optional<QSet<int>> highlighted(const Graph &graph, const std::optional<int> &hovered, const QString &filter);

// Up to six (cluster, count) pairs, largest first, names of one count in
// natural order ("Chapter 2" before "Chapter 10"); empty under two.
QList<std::pair<QString, int>> legend(const Graph &graph, bool clusterColors);

// A fixed colour per name, whatever its case.
QColor tagColor(const QString &name);

} // namespace LinkGraph
} // namespace velto
