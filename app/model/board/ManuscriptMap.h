#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QThreadPool>
#include <QUuid>
#include <utility>

namespace velto {

class BoardEditing;
class ProjectBoards;
class ProjectModel;

// "Map the Manuscript": the documents of a folder that refer to each other
// (cross-references to labels, wiki links, links to their files) put on
// its board in a ring, the best-connected first and each next one the most
// tied to those before, joined by arrows; the documents without a tie
// leave the board. A card stands for its whole subtree.
namespace ManuscriptMap {

// The container's children that take part: no research files, and at the
// root no Templates, Trash or Bibliography folder.
QList<BinderItem> documents(const BinderItem &container, bool isRoot);
// Every item of each document's subtree, mapped to that document.
IdTable<QUuid> owners(const QList<BinderItem> &documents);
// The candidate pairs turned into edges between documents: both ends owned,
// by different documents, each ordered pair once, in order.
QList<std::pair<QUuid, QUuid>> edges(const IdTable<QUuid> &owners,
                                     const QList<std::pair<QUuid, QUuid>> &candidates);
// The documents that have an edge, in the order they get their places.
QList<QUuid> ringOrder(const QList<BinderItem> &documents, const QList<std::pair<QUuid, QUuid>> &edges);
// The top-left corners of `count` cards on the ring, index 0 at the top and
// the next ones clockwise, never left of or above the origin.
QList<QPointF> ringPositions(int count);
// "Mapped 2 references between 2 documents."
QString notice(qsizetype references, qsizetype documents);

} // namespace ManuscriptMap

// Runs the map for one board: the documents' texts are read and their
// links found on a worker thread (open documents as they are in memory);
// the result lands on the board in one manifest write and one board write,
// and the project model shows a notice of what happened. A later run, or
// another project, drops an answer still on its way. Main thread.
class ManuscriptMapper final : public QObject {
    Q_OBJECT
public:
    ManuscriptMapper(ProjectModel &model, ProjectBoards &boards, QObject *parent = nullptr);
    ~ManuscriptMapper() override;

    // `relayoutAll`: every ring card moves onto the ring, not only those
    // without a place. `scale` is the card scale.
    void run(const QUuid &board, bool relayoutAll, double scale);
    bool isRunning() const { return m_running; }

signals:
    // The board has been mapped, or the map stopped with a notice.
    void finished();

private:
    struct Outcome;
    void apply(const Outcome &outcome);

    ProjectModel &m_model;
    ProjectBoards &m_boards;
    QThreadPool m_pool;
    quint64 m_generation = 0;
    bool m_running = false;
};

} // namespace velto
