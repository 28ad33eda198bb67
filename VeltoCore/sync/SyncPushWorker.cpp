// The push worker: the only part of the engine that delivers local changes.
// It drains the outbox in passes (resource moves, resource uploads,
// document moves, document writes and creations, the manifest, then the
// deletions), each over a copy taken when the pass begins, once the outbox
// record holding it is on disk (the newer manifest and deletions read
// later in the pass are waited for the same way). After every
// delivery it takes exactly what it delivered out of the live outbox,
// compared by value, and writes the record again, so whatever was queued
// meanwhile survives. A failed pass ends with a pause of 2 s growing to
// 30 s, and the worker tries again, without limit.
#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include "VeltoCore/cloud/ServerHash.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace velto {

double ServerSyncCoordinator::pushPause(int attempt)
{
    return std::min(pushPauseCapSeconds, std::pow(2.0, double(std::min(attempt, 5) + 1)));
}

Task<void> ServerSyncCoordinator::runPushWorker(std::weak_ptr<ServerSyncCoordinator> weak, qint64 startGeneration,
                                                QUuid workerID, SyncCancel cancel)
{
    const std::shared_ptr<ServerSyncCoordinator> self = weak.lock();
    if (!self)
        co_return;
    int attempt = 0;
    while (!cancel.isCancelled() && self->m_generation == startGeneration && self->m_outbox) {
        co_await self->outboxOnDisk();
        if (cancel.isCancelled() || self->m_generation != startGeneration || !self->m_outbox)
            break;
        const ManifestOutbox snapshot = *self->m_outbox;
        ServerSyncActivity activity = self->m_activity;
        ++activity.uploading;
        self->setActivity(activity);
        self->setPhase(ServerSyncPhase::syncing());

        const std::optional<ServerFailure> failure = co_await self->runPass(snapshot);

        if (failure) {
            activity = self->m_activity;
            activity.uploading = std::max<qint64>(0, activity.uploading - 1);
            self->setActivity(activity);
            // A refusal is not tried again and again under "Syncing…": the
            // writer is told what happened and where the words are.
            if (refusesWrites(*failure)) {
                self->handleWritesRefused(*failure);
                break;
            }
            if (ServerSyncMonitor::isMissingOnServer(*failure) && co_await self->m_monitor->projectIsGone()) {
                if (!cancel.isCancelled() && self->m_generation == startGeneration)
                    self->handleProjectGone();
                break;
            }
            self->reportFailure(*failure);
            // The pause ends early when a sweep reaches the server again.
            SyncCancel pause;
            const int chained = cancel.onCancel([pause]() mutable { pause.cancel(); });
            self->m_pushPause = pause;
            (void)co_await SyncTasks::sleepFor(pushPause(attempt), pause);
            self->m_pushPause.reset();
            cancel.remove(chained);
            if (cancel.isCancelled())
                break;
            attempt = std::min(attempt, 5) + 1;
            continue;
        }

        // Dropped only when nothing was queued during the pass: the record
        // then only takes away what the server holds, and may go behind.
        if (self->m_outbox && self->m_outbox->id == snapshot.id && self->m_outbox->isEmpty()) {
            self->m_outbox.reset();
            self->saveOutbox(true);
            if (self->m_pendingManifestAfterMoves && !self->m_stopped) {
                const std::function<void()> afterMoves = std::exchange(self->m_pendingManifestAfterMoves, {});
                afterMoves();
            }
        }
        self->finishUpload(true);
        if (self->m_generation != startGeneration)
            break;
        self->setPhase(ServerSyncPhase::synced(QDateTime::currentDateTimeUtc()));
        attempt = 0;
    }
    if (self->m_pushWorkerID == workerID) {
        self->m_pushWorkerID.reset();
        self->m_pushTail.reset();
    }
}

// The queued texts of one pass, grouped by document, shared by the lanes
// that deliver them.
struct ServerSyncCoordinator::WriteRound {
    QList<QList<PendingDocumentWrite>> groups;
    qsizetype next = 0;
    // The first failure in the queue's order of documents.
    std::optional<std::pair<qsizetype, ServerFailure>> failure;
};

Task<void> ServerSyncCoordinator::writeLane(std::shared_ptr<ServerSyncCoordinator> self, std::shared_ptr<WriteRound> round)
{
    while (round->next < round->groups.size()) {
        const qsizetype at = round->next++;
        const QList<PendingDocumentWrite> group = round->groups[at];
        for (const PendingDocumentWrite &write : group) {
            if (!self->m_outbox || !self->m_outbox->writes.contains(write))
                continue;
            Outcome pushed = co_await self->m_monitor->pushQueuedDocument(write.text, write.relative, write.create);
            if (!pushed) {
                if (!round->failure || at < round->failure->first)
                    round->failure.emplace(at, pushed.failure());
                continue;
            }
            // A newer text queued during the request is another entry and stays.
            if (self->m_outbox) {
                ManifestOutbox outbox = *self->m_outbox;
                outbox.writes.removeAll(write);
                self->storeOutbox(std::move(outbox));
            }
        }
    }
}

Task<std::optional<ServerFailure>> ServerSyncCoordinator::runPass(ManifestOutbox snapshot)
{
    std::optional<ServerFailure> failure;
    const auto note = [&failure](const ServerFailure &error) {
        if (!failure)
            failure = error;
    };

    // Resource moves.
    for (const MovedResource &move : std::as_const(snapshot.resources)) {
        Outcome moved = co_await SyncTasks::send(m_api->moveResource(move.from, move.to));
        // The server holds no file at the old path (never uploaded, or
        // moved or deleted by another writer): there is nothing to move, and
        // trying again would hold back every later change. The file at the
        // new path goes up as a changed resource.
        const bool nothingThere = !moved && ServerSyncMonitor::isMissingOnServer(moved.failure());
        if (!moved && !nothingThere) {
            note(moved.failure());
            continue;
        }
        if (m_outbox) {
            ManifestOutbox outbox = *m_outbox;
            outbox.resources.removeAll(move);
            storeOutbox(std::move(outbox));
        }
    }

    // Resource uploads.
    for (const PendingResourceWrite &write : std::as_const(snapshot.resourceWrites)) {
        if (!m_outbox || !m_outbox->resourceWrites.contains(write))
            continue; // superseded or cancelled meanwhile
        const QString staged = OutboxFiles::stagedFile(m_resourceOutboxDirectory, write.id);
        const auto withoutEntry = [&write](ManifestOutbox outbox) {
            outbox.resourceWrites.removeIf([&write](const PendingResourceWrite &w) { return w.id == write.id; });
            return outbox;
        };
        if (!QFileInfo(staged).isFile()) {
            storeOutbox(withoutEntry(*m_outbox));
            removeOutboxFile(write.id);
            completeResourceWrite(write.id, ServerFailure::file(QStringLiteral(
                                                "The copy of “%1” waiting to be sent is missing or damaged.")
                                                                    .arg(QFileInfo(write.relative).fileName())));
            continue;
        }
        Outcome uploaded = co_await m_monitor->uploadResourceFile(staged, write.relative);
        if (uploaded) {
            const bool current = m_outbox && std::any_of(m_outbox->resourceWrites.cbegin(), m_outbox->resourceWrites.cend(),
                                                         [&write](const PendingResourceWrite &w) { return w == write; });
            if (!current) {
                // Superseded meanwhile: the server holds these bytes all the
                // same, this side's own, never to be fetched back.
                if (write.hash && !m_stopped)
                    m_lastResourceHash.insert(write.relative, *write.hash);
                continue;
            }
            ManifestOutbox outbox = withoutEntry(*m_outbox);
            const bool samePathQueued =
                std::any_of(outbox.resourceWrites.cbegin(), outbox.resourceWrites.cend(),
                            [&write](const PendingResourceWrite &w) { return w.relative == write.relative; });
            QStringList movedAway;
            if (!samePathQueued) {
                // A queued move onto the delivered path gives way to a
                // deletion of the move's old path.
                outbox.resources.removeIf([&write, &movedAway](const MovedResource &m) {
                    if (m.to != write.relative)
                        return false;
                    movedAway.append(m.from);
                    return true;
                });
                if (!movedAway.isEmpty()) {
                    outbox.deletions = withoutManifestNames(outbox.deletions + movedAway, outbox.manifest);
                    for (const QString &path : std::as_const(outbox.deletions))
                        m_lastResourceHash.remove(path);
                }
            }
            // A deletion it adds is on disk at once.
            storeOutbox(std::move(outbox), movedAway.isEmpty());
            if (write.hash) {
                m_lastResourceHash.insert(write.relative, *write.hash);
            } else {
                const Result<QString> hashed = ServerHash::hexFile(staged);
                m_lastResourceHash.insert(write.relative, hashed ? hashed.value() : QString());
            }
            removeOutboxFile(write.id);
            completeResourceWrite(write.id, ServerNothing{});
            continue;
        }
        if (uploaded.failure().kind == ServerFailure::Kind::tooLarge) {
            // Terminal for this entry, not a failure of the pass.
            if (m_outbox)
                storeOutbox(withoutEntry(*m_outbox));
            if (write.hash)
                m_lastResourceHash.insert(write.relative, *write.hash);
            removeOutboxFile(write.id);
            completeResourceWrite(write.id, uploaded.failure());
            continue;
        }
        note(uploaded.failure());
    }

    // Document moves.
    for (const SyncMovedDocument &move : std::as_const(snapshot.documents)) {
        Outcome moved = co_await m_monitor->pushDocumentRename(move.from, move.to, move.text);
        if (!moved) {
            note(moved.failure());
            continue;
        }
        if (m_outbox) {
            ManifestOutbox outbox = *m_outbox;
            outbox.documents.removeAll(move);
            storeOutbox(std::move(outbox));
        }
    }

    // Document writes and creations: documents side by side, the entries
    // of one document in their order, and the manifest only once every one
    // of them has had its answer.
    {
        auto round = std::make_shared<WriteRound>();
        QHash<QString, qsizetype> groupOf;
        for (const PendingDocumentWrite &write : std::as_const(snapshot.writes)) {
            const auto found = groupOf.constFind(write.relative);
            if (found != groupOf.cend()) {
                round->groups[*found].append(write);
                continue;
            }
            groupOf.insert(write.relative, round->groups.size());
            round->groups.append(QList<PendingDocumentWrite>{write});
        }
        std::vector<Task<void>> lanes;
        const qsizetype laneCount = std::min<qsizetype>(SyncTasks::parallelRequests, round->groups.size());
        for (qsizetype lane = 0; lane < laneCount; ++lane)
            lanes.push_back(writeLane(shared_from_this(), round));
        co_await SyncTasks::whenAll(std::move(lanes));
        if (round->failure)
            note(round->failure->second);
    }

    // The manifest, also after a failure: it is the newest bytes queued,
    // read once its key is held, since the server's binder may be on its
    // way in meanwhile and replace them with a merge; the older bytes would
    // go up on the revision that merge was agreed at, over its other half.
    if (m_outbox && m_outbox->manifestPending) {
        const QString key = QLatin1StringView(ServerSyncMonitor::manifestKey);
        const std::shared_ptr<ServerSyncMonitor> monitor = m_monitor;
        co_await monitor->acquire(key);
        co_await outboxOnDisk();
        if (m_outbox && m_outbox->manifestPending) {
            const QUuid id = m_outbox->id;
            Outcome saved = co_await monitor->pushManifestLocked(m_outbox->manifest);
            if (!saved) {
                note(saved.failure());
            } else if (m_outbox && m_outbox->id == id) {
                ManifestOutbox outbox = *m_outbox;
                outbox.manifestPending = false;
                storeOutbox(std::move(outbox));
            }
        }
        monitor->release(key);
    }
    if (failure)
        co_return failure;

    // Deletions: only after the manifest that no longer names them.
    if (m_outbox && !m_outbox->deletions.isEmpty())
        co_await outboxOnDisk();
    if (m_outbox && !m_outbox->manifestPending && !m_outbox->deletions.isEmpty()) {
        const QUuid id = m_outbox->id;
        const QStringList deletions = m_outbox->deletions;
        Outcome deleted = co_await SyncTasks::send(m_api->deleteFiles(deletions));
        if (!deleted)
            co_return deleted.failure();
        if (m_outbox && m_outbox->id == id) {
            ManifestOutbox outbox = *m_outbox;
            outbox.deletions.clear();
            storeOutbox(std::move(outbox));
            for (const QString &path : deletions)
                m_lastResourceHash.remove(path);
        }
    }
    co_return std::nullopt;
}

} // namespace velto
