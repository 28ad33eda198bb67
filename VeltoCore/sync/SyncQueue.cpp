// The queue operations: each local change is folded into the outbox, which
// is written before the call returns; nothing is sent from here.
#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace velto {

namespace {

// An item without a file name adds nothing itself, but its children are still walked, so a file
// nested below it at any depth is found.
void collectFileNames(const QList<BinderItem> &items, QSet<QString> &names)
{
    for (const BinderItem &item : items) {
        if (item.fileName)
            names.insert(*item.fileName);
        collectFileNames(item.children, names);
    }
}

// The sort has to come first because std::unique drops equal neighbours only: b, a, b becomes a,
// b, b and then a, b.
QStringList sortedUnique(QStringList paths)
{
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

} // namespace

// A manifest that does not decode gives an empty set, the same answer as one that names no files.
QSet<QString> ServerSyncCoordinator::manifestFileNames(const QByteArray &manifest)
{
    QSet<QString> names;
    const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest);
    if (decoded)
        collectFileNames(decoded->items, names);
    return names;
}

// A file the manifest names must not be deleted on the server, even if its deletion was queued
// earlier. With deletions x, y, y and a manifest naming x, the result is y, once.
QStringList ServerSyncCoordinator::withoutManifestNames(QStringList deletions, const QByteArray &manifest) const
{
    // Nothing to keep back: a large manifest is not decoded again on the
    // window's thread to find that out.
    if (deletions.isEmpty())
        return deletions;
    const QSet<QString> named = manifestFileNames(manifest);
    deletions.removeIf([&named](const QString &path) { return named.contains(path); });
    return sortedUnique(std::move(deletions));
}

// Leaves the outbox alone: both callers are rebuilding the list of uploads and leave this entry
// out themselves. The completion runs before they put the changed copy into m_outbox, and take()
// removes it first, so it is answered once.
void ServerSyncCoordinator::cancelUpload(const PendingResourceWrite &write)
{
    removeOutboxFile(write.id);
    if (const ResourceCompletion completion = m_pendingResourceCompletions.take(write.id))
        completion(ServerFailure::cancelled());
}

// Works on a copy of the outbox that replaces the live one in a single step near the end. The
// manifest overwrites the one queued before, while moves and deletions add to those still
// undelivered.
void ServerSyncCoordinator::queueManifest(const QByteArray &manifest, const QList<MovedDocument> &movedDocuments,
                                          const QList<MovedResource> &movedResources, const QStringList &deletions,
                                          std::function<void()> afterMoves)
{
    ManifestOutbox outbox = m_outbox.value_or(ManifestOutbox::fresh());
    // The push worker compares this id after its requests. A changed id tells it that something
    // was queued meanwhile, so it neither marks the manifest as delivered, clears the deletions
    // nor drops the outbox on the strength of the older contents.
    outbox.id = QUuid::createUuid();
    outbox.manifest = manifest;
    outbox.manifestPending = true;

    for (const SyncMovedDocument &move : movedDocuments) {
        // The move carries the newest text.
        outbox.writes.removeIf([&move](const PendingDocumentWrite &w) { return w.relative == move.from; });
        // A move queued again is replaced in place, which brings its text up to date and keeps its
        // position among the moves.
        const auto same = std::find_if(outbox.documents.begin(), outbox.documents.end(), [&move](const SyncMovedDocument &d) {
            return d.from == move.from && d.to == move.to;
        });
        if (same != outbox.documents.end())
            *same = move;
        else
            outbox.documents.append(move);
    }
    for (const MovedResource &move : movedResources) {
        if (!outbox.resources.contains(move))
            outbox.resources.append(move);
    }
    // A pass sends moves before uploads, so an upload left under the old path would put the file
    // back there. The moves apply in order: with a to b and then b to c, an upload for a ends at
    // c.
    for (const MovedResource &move : movedResources) {
        for (PendingResourceWrite &write : outbox.resourceWrites) {
            if (write.relative == move.from)
                write.relative = move.to;
        }
    }

    outbox.deletions = withoutManifestNames(outbox.deletions + deletions, manifest);
    // With the hash kept, adding the same bytes at this path again later would be taken by
    // enqueueResourceWrite for a file the server already holds, and it would not be sent.
    for (const QString &path : std::as_const(outbox.deletions))
        m_lastResourceHash.remove(path);
    // Runs after the uploads were given their new paths, so each is matched against the deletions
    // by the path it would be sent to.
    QList<PendingResourceWrite> kept;
    for (const PendingResourceWrite &write : std::as_const(outbox.resourceWrites)) {
        if (outbox.deletions.contains(write.relative))
            cancelUpload(write);
        else
            kept.append(write);
    }
    outbox.resourceWrites = kept;

    m_outbox = std::move(outbox);
    // A call without a callback leaves an earlier one waiting; a call with one replaces it. The
    // worker runs it once the outbox has emptied.
    if (afterMoves)
        m_pendingManifestAfterMoves = std::move(afterMoves);
    saveOutbox();
    startPushWorker();
}

void ServerSyncCoordinator::queueDocumentWrite(const QString &text, const QString &relative)
{
    enqueueDocumentWrite(text, relative, false);
}

void ServerSyncCoordinator::queueDocumentCreate(const QString &text, const QString &relative)
{
    enqueueDocumentWrite(text, relative, true);
}

// A queued creation stays, as does the text carried by a queued move. A write lane checks that an
// entry is still queued before sending it, so one not yet started is skipped, but a request under
// way is not recalled.
void ServerSyncCoordinator::withdrawDocumentWrite(const QString &relative)
{
    if (!m_outbox)
        return;
    ManifestOutbox outbox = *m_outbox;
    if (outbox.writes.removeIf([&](const PendingDocumentWrite &w) { return w.relative == relative && !w.create; }) == 0)
        return;
    // The words are no longer in the record: it is written at once.
    storeOutbox(std::move(outbox), false);
}

void ServerSyncCoordinator::enqueueDocumentWrite(const QString &text, const QString &relative, bool create)
{
    ManifestOutbox outbox = m_outbox.value_or(ManifestOutbox::fresh());
    // A write to a document whose move is still queued updates the move
    // and lands on the new path.
    QString path = relative;
    // Follows chained moves: with a to b and b to c queued, a write to a updates both texts and
    // lands on c. Taking at most as many steps as there are moves ends the loop even for a to b
    // and b to a.
    for (qsizetype step = 0; step < outbox.documents.size(); ++step) {
        const auto move = std::find_if(outbox.documents.begin(), outbox.documents.end(),
                                       [&path](const SyncMovedDocument &d) { return d.from == path; });
        if (move == outbox.documents.end())
            break;
        move->text = text;
        path = move->to;
    }
    // A plain write replacing a queued creation stays a creation, since the entry that would have
    // made the document is removed below.
    bool creation = create;
    if (!creation) {
        for (const PendingDocumentWrite &write : std::as_const(outbox.writes)) {
            if (write.relative == path && write.create)
                creation = true;
        }
    }
    outbox.writes.removeIf([&path](const PendingDocumentWrite &w) { return w.relative == path; });
    outbox.writes.append(PendingDocumentWrite{path, text, creation});
    m_monitor->noteDocumentQueued(path);
    outbox.id = QUuid::createUuid();
    m_outbox = std::move(outbox);
    saveOutbox();
    startPushWorker();
}

// The bytes are staged on disk before any entry refers to them, and one id names both the staged
// file and the entry. Each early return answers the completion at once.
void ServerSyncCoordinator::queueResourceWrite(const QByteArray &bytes, const QString &relative,
                                               ResourceCompletion completion)
{
    if (m_lockedOut) {
        if (completion)
            completion(ServerFailure::cancelled());
        return;
    }
    const QUuid id = QUuid::createUuid();
    if (!PrivateFolders::make(m_resourceOutboxDirectory)) {
        if (completion)
            completion(ServerFailure::file(QCoreApplication::translate("SyncQueue", "The folder for unsent files could not be made.")));
        return;
    }
    const Status written = AtomicFile::write(OutboxFiles::stagedFile(m_resourceOutboxDirectory, id), bytes);
    if (!written) {
        if (completion)
            completion(ServerFailure::file(written.error()));
        return;
    }
    enqueueResourceWrite(id, ServerHash::hexData(bytes), relative, std::move(completion));
}

// Takes over the staged file: every path through here either removes it or leaves it to a queued
// entry with the same id.
void ServerSyncCoordinator::enqueueResourceWrite(const QUuid &id, const QString &hash, const QString &relative,
                                                 ResourceCompletion completion)
{
    if (m_stopped) {
        // A stopped coordinator can no longer deliver anything; the host
        // offers the file again to the next one.
        OutboxFiles::removeStaged(m_resourceOutboxDirectory, id);
        if (completion)
            completion(ServerFailure::cancelled());
        return;
    }
    ManifestOutbox outbox = m_outbox.value_or(ManifestOutbox::fresh());
    QString path = relative;
    for (qsizetype step = 0; step < outbox.resources.size(); ++step) {
        const auto move = std::find_if(outbox.resources.cbegin(), outbox.resources.cend(),
                                       [&path](const MovedResource &r) { return r.from == path; });
        if (move == outbox.resources.cend())
            break;
        path = move->to;
    }
    const auto same = std::find_if(outbox.resourceWrites.cbegin(), outbox.resourceWrites.cend(),
                                   [&path, &hash](const PendingResourceWrite &w) {
                                       return w.relative == path && w.hash == hash && !hash.isEmpty();
                                   });
    if (same != outbox.resourceWrites.cend()) {
        // These very bytes wait to be sent already (queued before the
        // program last ended, say): they go once, and this staging is
        // answered with that upload.
        removeOutboxFile(id);
        // Both callers wait on one upload, so their completions are joined under the id of the
        // entry already queued, the earlier one answered first.
        if (completion) {
            ResourceCompletion earlier = m_pendingResourceCompletions.take(same->id);
            m_pendingResourceCompletions.insert(
                same->id, [earlier = std::move(earlier), completion = std::move(completion)](const Outcome &outcome) {
                    if (earlier)
                        earlier(outcome);
                    completion(outcome);
                });
        }
        startPushWorker();
        return;
    }
    // The last known hash counts only while no upload for the path is queued. If the server holds
    // A, B is queued and A comes again, skipping A would let B go up as the final contents.
    const bool queued = std::any_of(outbox.resourceWrites.cbegin(), outbox.resourceWrites.cend(),
                                    [&path](const PendingResourceWrite &w) { return w.relative == path; });
    if (!queued && m_lastResourceHash.value(path) == hash && !hash.isEmpty()) {
        // The server already holds these bytes.
        removeOutboxFile(id);
        if (completion)
            completion(ServerNothing{});
        return;
    }
    // The newest bytes replace any queued for the path, whose completions are answered as
    // cancelled.
    QList<PendingResourceWrite> kept;
    for (const PendingResourceWrite &write : std::as_const(outbox.resourceWrites)) {
        if (write.relative == path)
            cancelUpload(write);
        else
            kept.append(write);
    }
    kept.append(PendingResourceWrite{id, path, hash});
    outbox.resourceWrites = kept;
    outbox.id = QUuid::createUuid();
    m_outbox = std::move(outbox);
    // Stored before the worker is started, so that the answer to the upload finds it.
    if (completion)
        m_pendingResourceCompletions.insert(id, std::move(completion));
    saveOutbox();
    startPushWorker();
}

// An id without a completion is passed over, and take() keeps a second result for the same id from
// being reported.
void ServerSyncCoordinator::completeResourceWrite(const QUuid &id, const Outcome &result)
{
    if (const ResourceCompletion completion = m_pendingResourceCompletions.take(id))
        completion(result);
}

} // namespace velto
