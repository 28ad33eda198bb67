/*
 * Builds a drawable graph from documents: build joins them through wiki links and tags, narrows
 * the result to what the settings allow and renumbers what is left. It takes folder names in the
 * kind of table clusterNames makes, and legend counts those names in the finished graph. Edges,
 * arrows, neighbour sets and the answer of highlighted all name a node by its position in
 * Graph::nodes, so they hold for that one graph only.
 */
#include "app/navigation/graph/LinkGraph.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/tags/TagColor.h"

#include "VeltoCore/foundation/NaturalOrder.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/model/BinderItem.h"

#include <algorithm>

namespace velto::LinkGraph {

namespace {

// The top title is fixed at depth 0 and the chapter at depth 1; both then pass down unchanged.
// Draft / Chapter 1 / Part / Scene is named "Chapter 1", and Notes / Ideas / Scene is named
// "Notes". The walk also enters the children of documents and resources.
void walkClusters(const BinderItem &item, const QString &top, const std::optional<QString> &chapter, int depth,
                  IdTable<QString> &names)
{
    for (const BinderItem &child : item.children) {
        const QString childTop = depth == 0 ? child.title : top;
        const std::optional<QString> childChapter = depth == 1 ? std::optional(child.title) : chapter;
        if (!child.isFolder && !child.isResource) {
            // At depth 1 the chapter is the document's own title, so the comparison gives a
            // document lying directly in Draft the name "Draft".
            if (childTop == u"Draft" || childTop == u"Manuscript")
                names.insert(child.id, childChapter && *childChapter != child.title ? *childChapter : childTop);
            else if (depth >= 1)
                names.insert(child.id, childTop);
        }
        walkClusters(child, childTop, childChapter, depth + 1, names);
    }
}

// Compares whole code points, not UTF-16 units. The two orders differ above U+FFFF: U+1F600 begins
// with the unit 0xD83D, less than U+FF01, yet it sorts after it here.
bool scalarLess(const QString &a, const QString &b)
{
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

// Makes a key for byTitle: " Part 1/Scene One/ " loses its outer blanks, one closing slash and
// then the path, and ends as "scene one". The closing slash must go first, or nothing would follow
// the last slash.
QString linkTarget(QString target)
{
    while (!target.isEmpty() && (target.front() == u' ' || target.front() == u'\t'))
        target.remove(0, 1);
    while (!target.isEmpty() && (target.back() == u' ' || target.back() == u'\t'))
        target.chop(1);
    if (target.endsWith(u'/'))
        target.chop(1);
    if (const qsizetype slash = target.lastIndexOf(u'/'); slash >= 0)
        target = target.mid(slash + 1);
    return target.toLower();
}

} // namespace

IdTable<QString> clusterNames(const BinderItem &root)
{
    IdTable<QString> names;
    walkClusters(root, QString(), std::nullopt, 0, names);
    return names;
}

Graph build(const QList<Document> &documents, const IdTable<QString> &clusters,
            const QMap<QString, QList<QUuid>> &tagIndex, const Settings &settings, const std::optional<QUuid> &focus)
{
    QList<Node> all;
    IdTable<int> byID;
    QHash<QString, int> byTitle;
    // Documents fill the list first, so a document's node index equals its position in documents;
    // the link loop relies on this when it uses s as a node. If two titles differ only in case,
    // the later document takes the entry in byTitle.
    for (const Document &document : documents) {
        const int index = int(all.size());
        all.append({document.id, document.title, false,
                    clusters.contains(document.id) ? std::optional(clusters.value(document.id)) : std::nullopt, 0});
        byID.insert(document.id, index);
        byTitle.insert(document.title.toLower(), index);
    }
    QSet<Edge> edgeSet;
    QSet<Edge> arrowSet;
    static const Regex wikiLink(QStringLiteral("\\[\\[([^\\[\\]\\n]+)\\]\\]"));
    for (qsizetype s = 0; s < documents.size(); ++s) {
        const QString &text = documents.at(s).text;
        if (!text.contains(QLatin1StringView("[[")))
            continue;
        for (const RegexMatch &match : wikiLink.allMatches(text)) {
            const auto found = byTitle.constFind(linkTarget(match.captured(1)));
            if (found == byTitle.constEnd() || *found == s)
                continue;
            const int m = *found;
            // With the smaller index first, links from A to B and from B to A become one edge. The
            // arrow set keeps direction and holds both.
            edgeSet.insert({std::min(int(s), m), std::max(int(s), m)});
            arrowSet.insert({int(s), m});
        }
    }
    if (settings.showTags) {
        QStringList tags = tagIndex.keys();
        std::sort(tags.begin(), tags.end(), scalarLess);
        for (const QString &tag : std::as_const(tags)) {
            // Hubs are numbered after the documents and stay out of byID, so a focus cannot
            // resolve to one. Their ids change with each build.
            const int hub = int(all.size());
            all.append({QUuid::createUuid(), u'#' + tag, true, std::nullopt, 0});
            for (const QUuid &id : tagIndex.value(tag)) {
                if (const auto document = byID.constFind(id); document != byID.constEnd())
                    edgeSet.insert({std::min(*document, hub), std::max(*document, hub)});
            }
        }
    }
    QList<QSet<int>> neighbors(all.size());
    for (const Edge &edge : std::as_const(edgeSet)) {
        neighbors[edge.first].insert(edge.second);
        neighbors[edge.second].insert(edge.first);
    }
    std::optional<QSet<int>> kept;
    if (settings.localMode && focus && byID.contains(*focus)) {
        const int start = byID.value(*focus);
        QSet<int> keep{start};
        QSet<int> frontier{start};
        // Each pass goes one edge further out. For a chain A-B-C-D with focus A and depth 2, keep
        // grows from {A} to {A, B} to {A, B, C}. A depth below 1 counts as 1, and a tag hub uses
        // up a hop like a document.
        for (int hop = 0; hop < std::max(settings.localDepth, 1); ++hop) {
            QSet<int> next;
            for (const int node : std::as_const(frontier)) {
                for (const int neighbour : neighbors.at(node)) {
                    if (!keep.contains(neighbour))
                        next.insert(neighbour);
                }
            }
            keep.unite(next);
            frontier = next;
        }
        kept = keep;
    }
    QList<int> visible;
    for (int index = 0; index < all.size(); ++index) {
        const bool inKept = !kept || kept->contains(index);
        // A hub shows even with no document attached. While tags are off, a document tied to
        // others by tags alone is an orphan.
        const bool shown = settings.showOrphans ? inKept
                                                : inKept && (!neighbors.at(index).isEmpty() || all.at(index).isTag);
        if (shown)
            visible.append(index);
    }
    QHash<int, int> renumbered;
    Graph graph;
    for (const int index : std::as_const(visible)) {
        // Closes the gaps left by nodes not shown: if 0, 2 and 5 are visible they become 0, 1 and
        // 2, and the edge (2, 5) becomes (1, 2).
        renumbered.insert(index, int(graph.nodes.size()));
        graph.nodes.append(all.at(index));
    }
    const auto mapped = [&](const QSet<Edge> &pairs, bool ordered) {
        QList<Edge> list;
        for (const Edge &pair : pairs) {
            if (!renumbered.contains(pair.first) || !renumbered.contains(pair.second))
                continue;
            const int a = renumbered.value(pair.first);
            const int b = renumbered.value(pair.second);
            list.append(ordered ? Edge{a, b} : Edge{std::min(a, b), std::max(a, b)});
        }
        // A QSet has no fixed iteration order, so the sort is what makes the lists repeatable.
        std::sort(list.begin(), list.end());
        return list;
    };
    graph.edges = mapped(edgeSet, false);
    graph.arrows = mapped(arrowSet, true);
    graph.neighbors = QList<QSet<int>>(graph.nodes.size());
    for (const Edge &edge : std::as_const(graph.edges)) {
        // Counts surviving edges only; links in both directions between two documents add one to
        // each.
        ++graph.nodes[edge.first].degree;
        ++graph.nodes[edge.second].degree;
        graph.neighbors[edge.first].insert(edge.second);
        graph.neighbors[edge.second].insert(edge.first);
    }
    return graph;
}

std::optional<QSet<int>> highlighted(const Graph &graph, const std::optional<int> &hovered, const QString &filter)
{
    if (hovered && *hovered >= 0 && *hovered < graph.neighbors.size()) {
        QSet<int> picked = graph.neighbors.at(*hovered);
        picked.insert(*hovered);
        return picked;
    }
    QString trimmed = filter;
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    // Unset means nothing is being picked out, while a filter that matches no title gives an empty
    // set.
    if (trimmed.isEmpty())
        return std::nullopt;
    QSet<int> picked;
    for (int index = 0; index < graph.nodes.size(); ++index) {
        if (graph.nodes.at(index).title.contains(trimmed, Qt::CaseInsensitive))
            picked.insert(index);
    }
    return picked;
}

QList<std::pair<QString, int>> legend(const Graph &graph, bool clusterColors)
{
    if (!clusterColors)
        return {};
    QHash<QString, int> counts;
    for (const Node &node : graph.nodes) {
        if (!node.isTag && node.cluster)
            ++counts[*node.cluster];
    }
    QList<std::pair<QString, int>> entries;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        entries.append({it.key(), it.value()});
    // Largest first; folders of one size as a writer counts them, so
    // "Chapter 2" comes before "Chapter 10".
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : NaturalOrder::less(a.first, b.first);
    });
    if (entries.size() > 6)
        entries.resize(6);
    if (entries.size() < 2)
        return {};
    return entries;
}

QColor tagColor(const QString &name)
{
    // The qualified name is needed: a bare tagColor would find this function and call itself.
    return velto::tagColor(name);
}

} // namespace velto::LinkGraph
