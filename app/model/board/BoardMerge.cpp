/*
 * Runs the plain three-way reconcile first and steps in only when that wants a merged board
 * adopted and pushed. It then decodes all three copies, collects the ids that the base holds but
 * the server or the local board lacks, and removes them from the union of both. When there is no
 * base, a copy does not decode or nothing was deleted, the plain result stands.
 */
#include "app/model/board/BoardMerge.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QSet>

namespace velto::BoardMerge {

namespace {

IdSet idsOf(const BoardSidecar::BoardMap &boards)
{
    IdSet ids;
    for (const QList<BoardItem> &list : boards)
        for (const BoardItem &item : list)
            ids.insert(item.id);
    return ids;
}

} // namespace

BoardSidecar::Reconciliation reconcile(const std::optional<QByteArray> &server,
                                       const std::optional<QByteArray> &local,
                                       const std::optional<QByteArray> &base)
{
    using Kind = BoardSidecar::Reconciliation::Kind;
    const BoardSidecar::Reconciliation plain = BoardSidecar::reconcile(server, local, base);
    if (plain.kind != Kind::AdoptAndPush || !base)
        return plain;
    const std::optional<BoardSidecar::BoardMap> baseBoards = BoardSidecar::decode(*base);
    const std::optional<BoardSidecar::BoardMap> serverBoards = BoardSidecar::decode(server.value_or(QByteArray()));
    const std::optional<BoardSidecar::BoardMap> localBoards = BoardSidecar::decode(local.value_or(QByteArray()));
    if (!baseBoards || !serverBoards || !localBoards)
        return plain;

    const IdSet onServer = idsOf(*serverBoards);
    const IdSet here = idsOf(*localBoards);
    IdSet deleted;
    // One side lacking the id is enough, whatever the other side did to the object. With base {A,
    // B}, server {A, C} and local {A, B}, B is deleted, while C is new since the base and is not.
    for (const QUuid &id : idsOf(*baseBoards))
        if (!onServer.contains(id) || !here.contains(id))
            deleted.insert(id);
    if (deleted.isEmpty())
        return plain;

    BoardSidecar::BoardMap merged = BoardSidecar::unionOf(*serverBoards, *localBoards);
    for (auto it = merged.begin(); it != merged.end();) {
        it->removeIf([&deleted](const BoardItem &item) { return deleted.contains(item.id); });
        // A board emptied by deletions is left out, as an empty board is.
        it = it->isEmpty() ? merged.erase(it) : std::next(it);
    }
    const std::optional<QByteArray> bytes = BoardSidecar::encode(merged);
    if (!bytes)
        return {Kind::Adopt, *server};
    return {Kind::AdoptAndPush, *bytes};
}

} // namespace velto::BoardMerge
