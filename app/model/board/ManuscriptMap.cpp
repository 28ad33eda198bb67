/*
 * Draws a map of how the documents on a board refer to each other. `run` gathers texts and
 * settings on the main thread, and a worker reads the files, finds references and links, lifts
 * them to pairs of board documents and orders those on a ring. `apply` then moves the cards and
 * lays the connectors, back on the main thread. A generation counter ties the halves together: an
 * outcome counts only while no newer run has begun.
 */
#include "app/model/board/ManuscriptMap.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardLayouts.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/links/DocumentLinks.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ManuscriptViews.h"

#include <QCoreApplication>
#include <QPointer>
#include <cmath>
#include <numbers>

namespace velto {

namespace ManuscriptMap {

QList<BinderItem> documents(const BinderItem &container, bool isRoot)
{
    QList<BinderItem> taking;
    for (const BinderItem &child : BoardLayouts::boardChildren(container, isRoot))
        if (!child.isResource)
            taking.append(child);
    return taking;
}

namespace {

// A document on the board stands for its whole subtree: each descendant, however deep, maps to the
// same owner.
void ownSubtree(const BinderItem &item, const QUuid &owner, IdTable<QUuid> &map)
{
    map.insert(item.id, owner);
    for (const BinderItem &child : item.children)
        ownSubtree(child, owner, map);
}

// Every item of the documents' subtrees, each after its parent.
void walk(const BinderItem &item, QList<BinderItem> &out)
{
    out.append(item);
    for (const BinderItem &child : item.children)
        walk(child, out);
}

} // namespace

IdTable<QUuid> owners(const QList<BinderItem> &documents)
{
    IdTable<QUuid> map;
    for (const BinderItem &document : documents)
        ownSubtree(document, document.id, map);
    return map;
}

// Lifts pairs of items to directed pairs of their owning documents, in order of first appearance.
// If A has the child a1, the candidates (a1, B), (A, B), (a1, A) and (B, A) give A to B and B to
// A: the second repeats the first, and the third stays within A. A pair with an end outside the
// board's documents is dropped.
QList<std::pair<QUuid, QUuid>> edges(const IdTable<QUuid> &owners,
                                     const QList<std::pair<QUuid, QUuid>> &candidates)
{
    QList<std::pair<QUuid, QUuid>> result;
    QSet<std::pair<IdKey, IdKey>> seen;
    for (const auto &[p, q] : candidates) {
        const auto from = owners.constFind(p);
        const auto to = owners.constFind(q);
        if (from == owners.cend() || to == owners.cend() || *from == *to)
            continue;
        const std::pair<QUuid, QUuid> edge{*from, *to};
        if (seen.contains(edge))
            continue;
        seen.insert(edge);
        result.append(edge);
    }
    return result;
}

// Orders the connected documents greedily: first the one with the most neighbours, then each time
// the one with the most neighbours already placed. With the documents A, B, C, D and the edges
// A-B, B-C, C-D the order is B, A, C, D. Documents without an edge are left out, which `apply`
// takes as a sign to remove them from the board.
QList<QUuid> ringOrder(const QList<BinderItem> &documents, const QList<std::pair<QUuid, QUuid>> &edges)
{
    IdTable<IdSet> neighbours;
    for (const auto &[a, b] : edges) {
        // Sets, so two documents that refer to each other count as one neighbour, not two.
        neighbours[a].insert(b);
        neighbours[b].insert(a);
    }
    QList<QUuid> candidates;
    for (const BinderItem &document : documents)
        if (neighbours.contains(document.id))
            candidates.append(document.id);
    QList<QUuid> order;
    IdSet placed;
    while (!candidates.isEmpty()) {
        qsizetype best = 0;
        qsizetype bestScore = -1;
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            const IdSet &around = neighbours[candidates.at(i)];
            // A score of 0 can still win: once one linked group is used up, the next group starts
            // with its first document in the board's order.
            qsizetype score = 0;
            if (placed.isEmpty()) {
                score = around.size();
            } else {
                for (const QUuid &neighbour : around)
                    score += placed.contains(neighbour) ? 1 : 0;
            }
            // A later candidate must score strictly higher to win.
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        const QUuid next = candidates.takeAt(best);
        order.append(next);
        placed.insert(next);
    }
    return order;
}

QList<QPointF> ringPositions(int count)
{
    QList<QPointF> positions;
    if (count <= 0)
        return positions;
    // The radius is 220 for up to four documents and then grows by 46 for each, which keeps about
    // 289 units of arc between neighbours. Ten documents give a radius of 460.
    const double r = std::max(46.0 * count, 220.0);
    const QPointF centre(r + 260, r + 200);
    for (int i = 0; i < count; ++i) {
        // The quarter turn taken off puts the first document at the top. For four documents the
        // centre is (480, 420), the first lies at (480, 200) and the second at (700, 420).
        const double theta = 2 * std::numbers::pi * i / count - std::numbers::pi / 2;
        positions.append(QPointF(std::max(0.0, centre.x() + r * std::cos(theta)),
                                 std::max(0.0, centre.y() + r * std::sin(theta))));
    }
    return positions;
}

QString notice(qsizetype references, qsizetype documents)
{
    return QCoreApplication::translate("ManuscriptMap", "Mapped %n reference(s) between %1 documents.", nullptr, int(references)).arg(documents);
}

} // namespace ManuscriptMap

// What the worker hands back.
struct ManuscriptMapper::Outcome {
    // The counter's value when the run began; `apply` compares it with the current one.
    quint64 generation = 0;
    QUuid board;
    bool relayoutAll = false;
    double scale = 1;
    QList<BinderItem> documents;
    QList<std::pair<QUuid, QUuid>> edges;
    // Only the documents that have an edge, in ring order; those in `documents` but not here leave
    // the board.
    QList<QUuid> ring;
};

namespace {

// One text the worker takes into account.
struct MapText {
    QUuid id;
    QString title;
    bool crossReferences = false; // a manuscript document (or research note)
    bool links = false;           // a document whose links count
    std::optional<QString> open;  // its text in memory
    QString path;                 // else its file
};

} // namespace

ManuscriptMapper::ManuscriptMapper(ProjectModel &model, ProjectBoards &boards, QObject *parent)
    : QObject(parent), m_model(model), m_boards(boards)
{
    // One worker, so runs are computed one after another.
    m_pool.setMaxThreadCount(1);
}

ManuscriptMapper::~ManuscriptMapper()
{
    ++m_generation;
    m_pool.clear();
    m_pool.waitForDone();
}

void ManuscriptMapper::run(const QUuid &board, bool relayoutAll, double scale)
{
    // Outdates the runs before it: their outcomes may still arrive, but `apply` ignores them.
    const quint64 generation = ++m_generation;
    const BinderItem root = m_model.root();
    const bool isRoot = board == root.id;
    const std::optional<BinderItem> container = isRoot ? std::optional(root) : root.find(board);
    if (!container)
        return;
    const QList<BinderItem> documents = ManuscriptMap::documents(*container, isRoot);
    if (documents.size() < 2) {
        m_model.showNotice(tr("Mapping needs at least two documents on this board."), QStringLiteral("info.circle"));
        emit finished();
        return;
    }
    Preferences &prefs = m_model.preferences();
    const bool crossReferences = prefs.boolValue(QStringLiteral("mapUseCrossRefs"), true);
    const bool links = prefs.boolValue(QStringLiteral("mapUseLinks"), true);
    const bool research = prefs.boolValue(QStringLiteral("mapIndexResearch"), true);
    // Only what is in memory or where a file lies is gathered here; the
    // files are read on the worker.
    QList<MapText> texts;
    QList<BinderItem> items;
    for (const BinderItem &document : documents)
        ManuscriptMap::walk(document, items);
    for (const BinderItem &item : std::as_const(items)) {
        MapText text;
        text.id = item.id;
        text.title = item.title;
        text.crossReferences = crossReferences && ManuscriptViews::isMapped(item, research);
        text.links = links && !item.isFolder && !item.isResource;
        if (!text.crossReferences && !text.links)
            continue;
        // Text in memory goes before the file, so edits not yet saved are counted.
        text.open = m_model.documents().text(item.id);
        // A research note is read only when it is open.
        if (!text.open && !item.isResource)
            text.path = m_model.fileURL(item);
        texts.append(text);
    }
    const IdTable<QUuid> owners = ManuscriptMap::owners(documents);
    const QString draftFolder = m_model.draftFolderName();
    m_running = true;
    QPointer<ManuscriptMapper> self(this);
    // Captures copies only, so the worker touches neither the model nor the boards, and later
    // edits to the tree do not disturb it. `self` is merely passed on to the queued call.
    m_pool.start([self, generation, board, relayoutAll, scale, documents, owners, texts, root, draftFolder] {
        QList<ManuscriptViews::MapDocument> mapped;
        QList<std::pair<QUuid, QString>> linking;
        for (const MapText &text : texts) {
            QString body = text.open.value_or(QString());
            if (!text.open && !text.path.isEmpty())
                body = readTextFile(text.path).value_or(QString());
            if (text.crossReferences)
                mapped.append({text.id, text.title, body});
            if (text.links)
                linking.append({text.id, body});
        }
        QList<std::pair<QUuid, QUuid>> candidates = ManuscriptViews::referencePairs(mapped);
        if (!linking.isEmpty()) {
            // Built once for all texts and only when links are wanted. It covers the whole tree,
            // so a link may lead to an item outside this board; `edges` drops such pairs.
            const DocumentLinks::LinkTargets targets(root, draftFolder);
            for (const auto &[id, body] : std::as_const(linking))
                for (const QUuid &target : DocumentLinks::linkedIDs(targets, id, body))
                    candidates.append({id, target});
        }
        Outcome outcome;
        outcome.generation = generation;
        outcome.board = board;
        outcome.relayoutAll = relayoutAll;
        outcome.scale = scale;
        outcome.documents = documents;
        outcome.edges = ManuscriptMap::edges(owners, candidates);
        outcome.ring = ManuscriptMap::ringOrder(documents, outcome.edges);
        // The tree and the board are changed on the main thread only, so the outcome is queued
        // there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, outcome] {
                if (self)
                    self->apply(outcome);
            },
            Qt::QueuedConnection);
    });
}

void ManuscriptMapper::apply(const Outcome &outcome)
{
    if (outcome.generation != m_generation)
        return;
    m_running = false;
    if (outcome.edges.isEmpty()) {
        m_model.showNotice(tr("No @fig:, @sec:, or [[wikilink]] connections between these documents yet."),
                           QStringLiteral("info.circle"));
        emit finished();
        return;
    }
    // Positions are divided by this, so a zero, negative or non-finite scale falls back to 1.
    const double s = outcome.scale > 0 && std::isfinite(outcome.scale) ? outcome.scale : 1.0;
    const QList<QPointF> ring = ManuscriptMap::ringPositions(int(outcome.ring.size()));
    const IdSet onRing(outcome.ring.cbegin(), outcome.ring.cend());
    IdSet documentIDs;
    IdSet leaving;
    for (const BinderItem &document : outcome.documents) {
        documentIDs.insert(document.id);
        if (!onRing.contains(document.id))
            leaving.insert(document.id);
    }
    // Cards on and off the board and their places: the tree is changed in
    // a copy and stored back once (one publication, one manifest write).
    BinderItem root = m_model.root();
    bool changed = false;
    for (qsizetype i = 0; i < outcome.ring.size(); ++i) {
        const QPointF at = ring.at(i);
        const bool relayout = outcome.relayoutAll;
        // `update` stands before the `||`, otherwise the first success would short-circuit the
        // updates of all later cards.
        changed = root.update(outcome.ring.at(i),
                              [&](BinderItem &item) {
                                  item.onBoard = true;
                                  // A card keeps its place unless everything is laid out anew or
                                  // it has no coordinate at all. The ring is in scaled units: x =
                                  // 480 at a scale of 1.5 is stored as 320.
                                  if (relayout || (!item.boardX && !item.boardY)) {
                                      item.boardX = at.x() / s;
                                      item.boardY = at.y() / s;
                                  }
                              })
                  || changed;
    }
    for (const QUuid &id : std::as_const(leaving))
        changed = root.update(id, [](BinderItem &item) { item.onBoard = false; }) || changed;
    if (changed) {
        m_model.invalidateTreeIndex();
        m_model.setRoot(root);
    }
    if (!leaving.isEmpty())
        m_model.groupSelection().setIds(m_model.groupSelection().ids() - leaving);
    if (changed && m_model.services().writeManifest)
        m_model.services().writeManifest();
    // The connectors between the documents are laid anew: one board write.
    QList<BoardItem> items = m_boards.boardItemsForBoard(outcome.board);
    // Goes by the ends alone, so a connector drawn by hand between two of these documents is
    // removed too. Connectors that touch a note or another object, or have a loose end, stay.
    items.removeIf([&documentIDs](const BoardItem &item) {
        return item.isConnector() && item.fromID && item.toID && documentIDs.contains(*item.fromID)
               && documentIDs.contains(*item.toID);
    });
    // Pairs already joined, either way round (what is left on the board and
    // what is laid now).
    QSet<std::pair<IdKey, IdKey>> joined;
    for (const BoardItem &item : std::as_const(items))
        if (item.isConnector() && item.fromID && item.toID) {
            joined.insert({*item.fromID, *item.toID});
            joined.insert({*item.toID, *item.fromID});
        }
    // Edges A to B and B to A share one connector, which points the way of the one found first.
    for (const auto &[a, b] : outcome.edges) {
        if (joined.contains({a, b}))
            continue;
        joined.insert({a, b});
        joined.insert({b, a});
        BoardItem link;
        link.id = UuidText::create();
        link.kind = BoardItem::Kind::Connector;
        link.fromID = a;
        link.toID = b;
        link.directed = true;
        items.append(link);
    }
    m_boards.setBoardList(outcome.board, items);
    m_boards.saveBoard();
    // Counts directed edges, not connectors: a mutual pair adds two references. The documents
    // counted are those on the ring.
    m_model.showNotice(ManuscriptMap::notice(outcome.edges.size(), outcome.ring.size()),
                       QStringLiteral("arrow.triangle.branch"));
    emit finished();
}

} // namespace velto
