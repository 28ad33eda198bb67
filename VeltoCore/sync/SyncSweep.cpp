// One sweep: the server's project state compared with the bookkeeping, and
// the pulls the comparison calls for; and the loop that repeats it at a
// cadence that slows while nothing changes, backs off after failures and
// ends live sync after three refusals in a row.
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include "VeltoCore/sync/SyncDecision.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace velto {

// The documents one sweep pulls, shared by the lanes that pull them.
struct ServerSyncMonitor::PullRound {
    QList<ServerDocState> docs;
    qsizetype next = 0;
    bool changed = false;
    // The earliest failures in the server's order, with their place in it.
    std::optional<std::pair<qsizetype, ServerFailure>> documentFailure;
    std::optional<std::pair<qsizetype, ServerFailure>> fatal;
};

Task<void> ServerSyncMonitor::pullLane(std::shared_ptr<ServerSyncMonitor> self, std::shared_ptr<PullRound> round,
                                       bool untilOnePulled)
{
    const auto keepEarliest = [](std::optional<std::pair<qsizetype, ServerFailure>> &slot, qsizetype at,
                                 const ServerFailure &failure) {
        if (!slot || at < slot->first)
            slot.emplace(at, failure);
    };
    while (!round->fatal && round->next < round->docs.size()) {
        const qsizetype at = round->next++;
        const ServerDocState &doc = round->docs[at];
        // Read afresh: an earlier pull, or another task, may have moved it.
        if (self->m_state->baseHash(doc.path) == doc.hash)
            continue;
        const QString key = documentKey(doc.path);
        co_await self->acquire(key);
        Outcome pulled = co_await self->pullDocumentLocked(doc.path);
        self->release(key);
        if (!pulled) {
            keepEarliest(concernsOneDocument(pulled.failure()) ? round->documentFailure : round->fatal, at,
                         pulled.failure());
            continue;
        }
        round->changed = true;
        if (untilOnePulled)
            break;
    }
}

Task<ServerOutcome<bool>> ServerSyncMonitor::sweep()
{
    const ServerSyncState::SaveBatch batch(m_state);
    // The files' record before the state is asked for: a file recorded
    // anew while the sweep runs was pulled meanwhile (see sweepFiles).
    QMap<QString, QString> recordedBefore = m_state->files();
    ServerOutcome<ServerProjectState> fetched = co_await SyncTasks::send(m_api->state());
    if (!fetched)
        co_return fetched.failure();
    const ServerProjectState server = fetched.value();
    bool changed = server.rev != m_state->manifestRev();

    if (changed) {
        const QString key = QLatin1StringView(manifestKey);
        co_await acquire(key);
        Outcome pulled = co_await pullManifestLocked();
        release(key);
        if (!pulled)
            co_return pulled.failure();
    }

    // A document the server will not hand over (a text that does not open,
    // a refusal of that one path) must not hold back every document after
    // it, sweep after sweep: the others are pulled, and the sweep then fails
    // with the first such error in the server's order, as it would have at
    // once. A failure that no other request could escape (no connection,
    // the link refused, the server failing) ends the sweep: no further
    // pull begins, those under way finish. Pulls of different documents
    // run side by side, each under its own key, so a first sync is not one
    // round trip after another.
    auto round = std::make_shared<PullRound>();
    for (const ServerDocState &doc : server.docs) {
        if (isSafePath(doc.path))
            round->docs.append(doc);
    }
    // One pull first, alone: a server that fails it is asked nothing more.
    co_await pullLane(shared_from_this(), round, true);
    std::vector<Task<void>> lanes;
    const qsizetype laneCount = std::min<qsizetype>(SyncTasks::parallelRequests, round->docs.size() - round->next);
    for (qsizetype lane = 0; lane < laneCount && !round->fatal; ++lane)
        lanes.push_back(pullLane(shared_from_this(), round, false));
    co_await SyncTasks::whenAll(std::move(lanes));
    if (round->fatal)
        co_return round->fatal->second;
    changed = changed || round->changed;
    const std::optional<ServerFailure> documentFailure =
        round->documentFailure ? std::optional<ServerFailure>(round->documentFailure->second) : std::nullopt;
    const bool files = co_await sweepFiles(server, std::move(recordedBefore));
    if (documentFailure)
        co_return *documentFailure;
    co_return changed || files;
}

namespace {

std::optional<QString> recordedIn(const QMap<QString, QString> &stamps, const QString &path)
{
    const auto found = stamps.constFind(path);
    return found == stamps.cend() ? std::nullopt : std::optional<QString>(*found);
}

} // namespace

bool ServerSyncMonitor::concernsOneDocument(const ServerFailure &failure)
{
    switch (failure.kind) {
    case ServerFailure::Kind::malformed:
    case ServerFailure::Kind::encryption:
    case ServerFailure::Kind::refused:
    case ServerFailure::Kind::file:
        return true;
    case ServerFailure::Kind::server: {
        const qint64 status = failure.server ? failure.server->status : 0;
        return status >= 400 && status < 500 && status != 401 && status != 403 && status != 407 && status != 429;
    }
    default:
        return false;
    }
}

Task<bool> ServerSyncMonitor::sweepFiles(ServerProjectState server, QMap<QString, QString> recordedBefore)
{
    bool changed = false;
    if (!server.files)
        co_return changed;
    QList<ServerFileState> files;
    QSet<QString> listed;
    for (const ServerFileState &file : *server.files) {
        if (isSafePath(file.path)) {
            files.append(file);
            listed.insert(file.path);
        }
    }
    m_serverFiles = std::move(listed);

    if (m_state->files().isEmpty()) {
        // The first look takes the server's files as already here, all but
        // those the working copy lacks, which are fetched below. (No file
        // tracked also follows the deletion of the last one: a file the
        // server then holds under another name, moved there, is not here.)
        if (!files.isEmpty()) {
            QMap<QString, QString> baseline;
            for (const ServerFileState &file : files) {
                if (!baseline.contains(file.path) && !lacksResource(file.path))
                    baseline.insert(file.path, ServerSyncState::fileStamp(file.bytes, file.mtime));
            }
            m_state->replaceFiles(baseline);
            // The sweep's own record, no pull that ran meanwhile.
            recordedBefore = m_state->files();
        }
        if (std::none_of(files.cbegin(), files.cend(),
                         [this](const ServerFileState &file) { return lacksResource(file.path); }))
            co_return changed;
    }

    QSet<QString> onServer;
    for (const ServerFileState &file : files)
        onServer.insert(file.path);
    for (const ServerFileState &file : files) {
        if (m_state->fileStamp(file.path) == ServerSyncState::fileStamp(file.bytes, file.mtime)
            && !lacksResource(file.path))
            continue;
        if (m_hooks.movingAway && m_hooks.movingAway(file.path))
            continue;
        const QString key = resourceKey(file.path);
        co_await acquire(key);
        // Recorded since the state was asked for (a notice's pull, maybe
        // one this sweep just waited for): that pull took the server's copy
        // as it was then, which may be newer than the one listed here, and
        // the bytes are not fetched a second time on an older listing. The
        // next sweep looks at the file afresh.
        if (recordedIn(m_state->files(), file.path) != recordedIn(recordedBefore, file.path)) {
            release(key);
            continue;
        }
        const bool pulled = co_await pullResourceLocked(file);
        release(key);
        if (pulled)
            changed = true;
    }

    // A list without a single file cannot be told from a server that lost
    // its list for a moment: it deletes nothing here. A real deletion of
    // the last file still arrives as its notice.
    if (files.isEmpty())
        co_return changed;
    const QStringList tracked = m_state->trackedFiles();
    for (const QString &path : tracked) {
        if (onServer.contains(path))
            continue;
        const bool removed = co_await applyRemoteFileDeletion(path);
        if (removed)
            changed = true;
    }
    co_return changed;
}

bool ServerSyncMonitor::isMissingOnServer(const ServerFailure &failure)
{
    return failure.kind == ServerFailure::Kind::server && failure.server && failure.server->status == 404;
}

double ServerSyncMonitor::failureDelay(qint64 failures)
{
    const double delay = firstFailureDelaySeconds * std::pow(2.0, double(std::min<qint64>(failures, 5) - 1));
    return std::min(failureDelayCapSeconds, delay);
}

double ServerSyncMonitor::nextSweepDelay() const
{
    if (m_sweepFailures >= 1)
        return failureDelay(m_sweepFailures);
    return SweepCadence::interval(m_idleSweeps, m_controlConnected);
}

void ServerSyncMonitor::startSweepLoop(bool sweepFirst)
{
    if (m_sweepTask)
        m_sweepTask->cancel();
    SyncCancel cancel;
    m_sweepTask = cancel;
    sweepLoop(weak_from_this(), cancel, sweepFirst).start();
}

Task<void> ServerSyncMonitor::sweepLoop(std::weak_ptr<ServerSyncMonitor> weak, SyncCancel cancel, bool sweepFirst)
{
    for (bool first = true;; first = false) {
        double delay = 0;
        {
            const std::shared_ptr<ServerSyncMonitor> monitor = weak.lock();
            if (!monitor || cancel.isCancelled())
                co_return;
            delay = first && sweepFirst ? 0.0 : monitor->nextSweepDelay();
        }
        // The pause holds the monitor only weakly: a monitor let go ends its
        // loop at once (it cancels the pause as it goes).
        (void)co_await SyncTasks::sleepFor(delay, cancel);
        if (cancel.isCancelled())
            co_return;
        const std::shared_ptr<ServerSyncMonitor> monitor = weak.lock();
        if (!monitor)
            co_return;
        ServerOutcome<bool> swept = co_await monitor->sweep();
        if (swept) {
            monitor->m_sweepFailures = 0;
            monitor->m_authFailures = 0;
            monitor->m_idleSweeps = swept.value() ? 0 : monitor->m_idleSweeps + 1;
            if (monitor->m_lastErrorMessage) {
                monitor->m_lastErrorMessage.reset();
                monitor->publishPulse();
            }
            if (monitor->m_hooks.sweepSucceeded)
                monitor->m_hooks.sweepSucceeded();
            continue;
        }
        const bool end = co_await monitor->handleSweepError(swept.failure());
        if (end)
            co_return;
    }
}

Task<bool> ServerSyncMonitor::handleSweepError(ServerFailure failure)
{
    ++m_sweepFailures;
    m_lastErrorMessage = failure.description();
    publishPulse();
    const bool refusal = failure.kind == ServerFailure::Kind::server && failure.server
                         && (failure.server->status == 401 || failure.server->status == 403
                             || failure.server->status == 404);
    if (!refusal) {
        m_authFailures = 0;
        co_return false;
    }
    ++m_authFailures;
    // The project itself is gone when its metadata is missing too: the
    // writer hears of it now, not three sweeps (minutes) later.
    if (failure.server->status == 404 && !failure.server->needsPassword && co_await projectIsGone()) {
        stopForRefusals();
        if (m_hooks.projectGone)
            m_hooks.projectGone();
        co_return true;
    }
    if (m_authFailures < refusalsToStop)
        co_return false;
    stopForRefusals();
    if (failure.server->needsPassword) {
        if (m_hooks.passcodeRejected)
            m_hooks.passcodeRejected();
    } else if (m_hooks.linkDead) {
        m_hooks.linkDead(failure.server->message);
    }
    co_return true;
}

Task<bool> ServerSyncMonitor::projectIsGone()
{
    ServerOutcome<ServerMeta> meta = co_await SyncTasks::send(m_api->meta());
    co_return !meta && isMissingOnServer(meta.failure());
}

void ServerSyncMonitor::stopForRefusals()
{
    if (m_sweepTask)
        m_sweepTask->cancel();
    if (m_control) {
        m_control->close();
        m_control.reset();
    }
}

} // namespace velto
