// The coordinator's life: creation (the outbox read back, the monitor and
// its hooks), start and stop, and what it tells its host.
#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/foundation/SeededHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

namespace velto {

namespace {

const QLoggingCategory &coordinatorLog()
{
    static const QLoggingCategory category("app.velto.writer.cloud");
    return category;
}

// The outbox as the start-up check cannot find it again: all but the binder.
ManifestOutbox outboxBesidesBinder(const std::optional<ManifestOutbox> &outbox)
{
    ManifestOutbox rest = outbox.value_or(ManifestOutbox{});
    rest.id = QUuid();
    rest.manifest.clear();
    rest.manifestPending = false;
    return rest;
}

} // namespace

std::shared_ptr<ServerSyncCoordinator> ServerSyncCoordinator::create(const ServerProjectLink &link,
                                                                     const std::optional<QString> &passcode,
                                                                     const QString &syncFolder, ServerSyncHost &host,
                                                                     const QString &userName,
                                                                     const QString &userColor, Options options)
{
    // The bookkeeping read ahead stays alive until the monitor holds it.
    const std::shared_ptr<Prepared> prepared =
        options.prepared && options.prepared->syncFolder == syncFolder ? options.prepared : prepare(syncFolder);
    options.prepared = prepared;
    std::shared_ptr<ServerSyncCoordinator> coordinator(
        new ServerSyncCoordinator(link, passcode, syncFolder, host, userName, userColor, std::move(options)));
    coordinator->m_monitor =
        ServerSyncMonitor::create(coordinator->m_api, syncFolder, coordinator->makeHooks(), coordinator->m_connector);
    return coordinator;
}

ServerSyncCoordinator::ServerSyncCoordinator(const ServerProjectLink &link, const std::optional<QString> &passcode,
                                             const QString &syncFolder, ServerSyncHost &host,
                                             const QString &userName, const QString &userColor, Options options)
    : m_link(link), m_syncFolder(syncFolder), m_host(host.ref()), m_userName(userName), m_userColor(userColor)
{
    m_manifestOutboxFile = OutboxFiles::recordFile(syncFolder);
    m_resourceOutboxDirectory = OutboxFiles::stagingFolder(syncFolder);
    m_api = std::make_shared<ServerAPI>(link, passcode,
                                        options.clientID.isEmpty() ? ServerAPI::newClientID() : options.clientID,
                                        options.session ? options.session : ServerAPI::defaultSession());
    m_connector = options.connector ? options.connector : std::make_shared<QtSyncSocketConnector>();
    Prepared &prepared = *options.prepared;
    m_lock = std::move(prepared.lock);
    if (!m_lock) {
        // The outbox and its staged files are the other program's: not
        // read, not swept. Stopped from the start, so that nothing is
        // queued, sent or recorded.
        m_lockedOut = true;
        m_phase = ServerSyncPhase::stopped(prepared.busy.message);
        m_stopped = true;
        return;
    }
    m_recordWriter = std::make_unique<OutboxRecordWriter>(m_manifestOutboxFile, std::move(options.recordWriterProbes));
    m_outbox = std::move(prepared.restored.outbox);
    m_handedBesidesBinder = outboxBesidesBinder(m_outbox);
    m_outboxSetAside = prepared.restored.setAside;
}

std::shared_ptr<ServerSyncCoordinator::Prepared> ServerSyncCoordinator::prepare(const QString &syncFolder)
{
    auto prepared = std::make_shared<Prepared>();
    prepared->syncFolder = syncFolder;
    prepared->lock = SyncFolderLock::acquire(syncFolder, &prepared->busy);
    if (prepared->lock) {
        prepared->restored = OutboxFiles::restore(syncFolder);
        const QString staging = OutboxFiles::stagingFolder(syncFolder);
        PrivateFolders::make(staging);
        // Staged files of a record that could not be read are kept with it.
        if (!prepared->restored.setAside)
            OutboxFiles::sweepOrphans(staging, prepared->restored.outbox);
    }
    prepared->state = ServerSyncState::shared(syncFolder);
    return prepared;
}

ServerSyncCoordinator::~ServerSyncCoordinator()
{
    flushOutboxRecord();
}

SyncHooks ServerSyncCoordinator::makeHooks()
{
    // The hooks hold the host and the coordinator weakly. A host that is
    // gone takes nothing, and says so, so that nothing is recorded as
    // taken in (see SyncHooks.h).
    const ServerSyncHost::Ref host = m_host;
    const std::weak_ptr<ServerSyncCoordinator> weak = weak_from_this();
    SyncHooks hooks;
    hooks.localText = [host](const QString &relative) -> std::optional<QString> {
        ServerSyncHost *h = host.get();
        return h ? h->localText(relative) : std::nullopt;
    };
    hooks.adopt = [host](const QString &relative, const QString &text) {
        ServerSyncHost *h = host.get();
        if (!h)
            return false;
        h->adoptRemoteText(text, relative);
        return true;
    };
    hooks.adoptIfCurrent = [host](const QString &relative, const std::optional<QString> &expected,
                                  const QString &text) {
        ServerSyncHost *h = host.get();
        return h && h->adoptRemoteTextIfCurrent(text, relative, expected);
    };
    hooks.archiveConflict = [host](const QString &relative, const QString &text) {
        if (ServerSyncHost *h = host.get())
            h->archiveConflict(text, relative);
    };
    hooks.manifestChanged = [host](const QByteArray &manifest, qint64 rev,
                                   const std::shared_ptr<const ProjectManifest> &decoded, SyncAnswer taken) {
        if (ServerSyncHost *h = host.get())
            h->takeInManifest(manifest, rev, decoded, std::move(taken));
        else
            taken(false);
    };
    hooks.mergeManifest = [host](const std::optional<QByteArray> &base, const QByteArray &local,
                                 const QByteArray &remote) -> SyncHooks::ManifestMergeWork {
        ServerSyncHost *h = host.get();
        if (!h)
            return [] { return std::optional<QByteArray>(); };
        if (SyncHooks::ManifestMergeWork work = h->manifestMerger(base, local, remote))
            return work;
        const std::optional<QByteArray> merged = h->mergeManifest(base, local, remote);
        return [merged] { return merged; };
    };
    hooks.commentsChanged = [host] {
        if (ServerSyncHost *h = host.get())
            h->commentsDidChange();
    };
    hooks.roster = [host](const Roster &roster) {
        if (ServerSyncHost *h = host.get())
            h->rosterDidChange(roster);
    };
    hooks.resourceChanged = [host](const QString &relative, const std::optional<QByteArray> &bytes, bool deleted) {
        ServerSyncHost *h = host.get();
        if (!h)
            return false;
        h->resourceDidChange(relative, bytes, deleted);
        return true;
    };
    hooks.holdsResource = [weak](const QString &relative, const QString &hash) {
        const std::shared_ptr<ServerSyncCoordinator> self = weak.lock();
        if (!self || hash.isEmpty())
            return false;
        if (self->m_lastResourceHash.value(relative) == hash)
            return true;
        // Bytes queued to be sent are held too: a copy of them on the
        // server is this side's own upload, which reached it before the
        // program ended and was never answered.
        return self->m_outbox
               && std::any_of(self->m_outbox->resourceWrites.cbegin(), self->m_outbox->resourceWrites.cend(),
                              [&](const PendingResourceWrite &write) {
                                  return write.relative == relative && write.hash == hash;
                              });
    };
    hooks.movingAway = [weak](const QString &relative) {
        const std::shared_ptr<ServerSyncCoordinator> self = weak.lock();
        if (!self || !self->m_outbox)
            return false;
        const ManifestOutbox &outbox = *self->m_outbox;
        return std::any_of(outbox.documents.cbegin(), outbox.documents.cend(),
                           [&relative](const SyncMovedDocument &move) { return move.from == relative; })
               || std::any_of(outbox.resources.cbegin(), outbox.resources.cend(),
                              [&relative](const MovedResource &move) { return move.from == relative; });
    };
    hooks.lacksResource = [host](const QString &relative) {
        ServerSyncHost *h = host.get();
        return h && h->lacksResourceFile(relative);
    };
    hooks.heldByLiveSession = [host](const QString &relative) {
        ServerSyncHost *h = host.get();
        return h && h->liveSessionHolds(relative);
    };
    hooks.outboxOnDisk = [weak](SyncAnswer landed) {
        const std::shared_ptr<ServerSyncCoordinator> self = weak.lock();
        if (!self || !self->m_recordWriter) {
            landed(true);
            return;
        }
        self->m_recordWriter->whenLanded(self->m_recordWriter->handed(), std::move(landed));
    };
    hooks.passcodeRejected = [weak] {
        if (std::shared_ptr<ServerSyncCoordinator> self = weak.lock())
            self->handlePasscodeRejected();
    };
    hooks.pulse = [weak](const SyncPulse &pulse) {
        if (std::shared_ptr<ServerSyncCoordinator> self = weak.lock())
            self->applyPulse(pulse);
    };
    hooks.linkDead = [weak](const QString &reason) {
        if (std::shared_ptr<ServerSyncCoordinator> self = weak.lock())
            self->handleLinkDead(reason);
    };
    hooks.sweepSucceeded = [weak] {
        if (std::shared_ptr<ServerSyncCoordinator> self = weak.lock())
            self->handleServerReached();
    };
    hooks.projectGone = [weak] {
        if (std::shared_ptr<ServerSyncCoordinator> self = weak.lock())
            self->handleProjectGone();
    };
    return hooks;
}

void ServerSyncCoordinator::renameWriter(const QString &userName, const QString &userColor)
{
    if (userName == m_userName && userColor == m_userColor)
        return;
    m_userName = userName;
    m_userColor = userColor;
    if (!m_stopped)
        m_monitor->renameWriter(userName, userColor);
}

void ServerSyncCoordinator::start()
{
    if (m_lockedOut) {
        // Told once, as a start that stopped at once.
        if (ServerSyncHost *host = m_host.get())
            host->syncPhaseDidChange(m_phase);
        return;
    }
    if (m_stopped)
        return;
    setPhase(ServerSyncPhase::syncing());
    startTask(shared_from_this(), m_generation).start();
}

Task<void> ServerSyncCoordinator::startTask(std::shared_ptr<ServerSyncCoordinator> self, qint64 generation)
{
    // A start that fails (the server out of reach when the project opens,
    // a passing error) is tried again with a growing pause: without it the
    // window would not sync again until the project is reopened. A refused
    // passcode waits for the new one instead, and a dead link stays dead.
    const SyncCancel cancel = self->m_startRetry;
    // The first look at the server meets the binder on disk queued, so
    // that it merges with it.
    co_await self->requeueBinderOnDisk();
    if (self->m_generation != generation)
        co_return;
    for (int attempt = 0;; attempt = std::min(attempt, 5) + 1) {
        Outcome started = co_await self->m_monitor->start(self->m_userName, self->m_userColor);
        if (self->m_generation != generation)
            co_return;
        if (!started && ServerSyncMonitor::isMissingOnServer(started.failure())
            && co_await self->m_monitor->projectIsGone()) {
            if (self->m_generation == generation)
                self->handleProjectGone();
            co_return;
        }
        if (self->m_generation != generation)
            co_return;
        // What the push worker met meanwhile and ends syncing for good (a
        // write refused through a view link) stays told: the first look at
        // the server getting through is no news that undoes it.
        if (self->m_phase.isTerminal())
            co_return;
        if (started)
            self->setPhase(ServerSyncPhase::synced(QDateTime::currentDateTimeUtc()));
        else
            self->reportFailure(started.failure());
        if (self->m_outbox)
            self->startPushWorker();
        if (started || self->m_phase.isTerminal())
            co_return;
        (void)co_await SyncTasks::sleepFor(pushPause(attempt), cancel);
        if (cancel.isCancelled() || self->m_generation != generation)
            co_return;
    }
}

void ServerSyncCoordinator::stop()
{
    if (m_stopped)
        return;
    ++m_generation;
    m_startRetry.cancel();
    if (m_pushTail)
        m_pushTail->cancel();
    m_pushTail.reset();
    m_pushWorkerID.reset();
    const IdTable<ResourceCompletion> completions = std::exchange(m_pendingResourceCompletions, {});
    for (const ResourceCompletion &completion : completions)
        completion(ServerFailure::cancelled());
    ServerSyncActivity activity = m_activity;
    activity.uploading = 0;
    setActivity(activity);
    m_monitor->stop();
    setPhase(ServerSyncPhase::idle());
    m_stopped = true;
    // The folder belongs to whoever syncs it next, with the newest record
    // on its disk; what this one still finishes writes no outbox and tells
    // the host nothing.
    flushOutboxRecord();
    m_lock.reset();
}

void ServerSyncCoordinator::setPhase(ServerSyncPhase phase)
{
    if (m_stopped || phase == m_phase)
        return;
    m_phase = std::move(phase);
    if (ServerSyncHost *host = m_host.get())
        host->syncPhaseDidChange(m_phase);
}

void ServerSyncCoordinator::setActivity(ServerSyncActivity activity)
{
    if (m_stopped || activity == m_activity)
        return;
    m_activity = std::move(activity);
    if (ServerSyncHost *host = m_host.get())
        host->syncActivityDidChange(m_activity);
}

void ServerSyncCoordinator::finishUpload(bool succeeded)
{
    ServerSyncActivity activity = m_activity;
    activity.uploading = std::max<qint64>(0, activity.uploading - 1);
    setActivity(activity);
    if (succeeded) {
        activity.lastSynced = QDateTime::currentDateTimeUtc();
        setActivity(activity);
    }
}

void ServerSyncCoordinator::applyPulse(const SyncPulse &pulse)
{
    ServerSyncActivity activity = m_activity;
    if (pulse.downloading == 0 && activity.downloading > 0 && !pulse.lastError)
        activity.lastSynced = QDateTime::currentDateTimeUtc();
    activity.downloading = pulse.downloading;
    activity.connected = pulse.connected;
    activity.lastError = pulse.lastError;
    setActivity(activity);
}

void ServerSyncCoordinator::reportFailure(const ServerFailure &failure)
{
    if (failure.kind == ServerFailure::Kind::server && failure.server && failure.server->needsPassword) {
        handlePasscodeRejected();
        return;
    }
    setPhase(ServerSyncPhase::failed(failure.description()));
}

void ServerSyncCoordinator::handleLinkDead(const QString &reason)
{
    // The server's sentence usually ends with its own full stop.
    QString said = reason.trimmed();
    while (said.endsWith(u'.'))
        said.chop(1);
    setPhase(ServerSyncPhase::stopped(ServerSyncPhase::stoppedText(
        QCoreApplication::translate("ServerSyncCoordinator", "%1. Reopen the project to reconnect.").arg(said))));
}

void ServerSyncCoordinator::handleServerReached()
{
    // A sweep went through: the server takes requests again. The status
    // follows it at once, and a push waiting out its pause goes now.
    if (m_phase.kind != ServerSyncPhase::Kind::failed || m_phase.isTerminal())
        return;
    if (m_pushPause)
        m_pushPause->cancel();
    else if (!m_outbox)
        setPhase(ServerSyncPhase::synced(QDateTime::currentDateTimeUtc()));
}

void ServerSyncCoordinator::handleProjectGone()
{
    m_startRetry.cancel();
    if (m_pushTail)
        m_pushTail->cancel();
    m_pushTail.reset();
    m_pushWorkerID.reset();
    m_monitor->stopForRefusals();
    setPhase(ServerSyncPhase::projectGone());
}

void ServerSyncCoordinator::handleWritesRefused(const ServerFailure &failure)
{
    // Nothing queued is dropped: the outbox stays on disk, and what the
    // server holds still comes in.
    m_writesRefused = true;
    setPhase(ServerSyncPhase::writesRefused(failure.server ? failure.server->message : failure.description()));
}

bool ServerSyncCoordinator::refusesWrites(const ServerFailure &failure)
{
    return failure.kind == ServerFailure::Kind::server && failure.server && failure.server->status == 403
           && !failure.server->needsPassword;
}

void ServerSyncCoordinator::handlePasscodeRejected()
{
    setPhase(ServerSyncPhase::passcodeChanged());
    if (m_didRequestPasscode || m_stopped)
        return;
    m_didRequestPasscode = true;
    if (ServerSyncHost *host = m_host.get())
        host->reloadLink();
}

void ServerSyncCoordinator::startPushWorker()
{
    if (m_stopped || m_pushTail || !m_outbox || m_writesRefused || m_phase.end == ServerSyncPhase::End::gone)
        return;
    const QUuid workerID = QUuid::createUuid();
    m_pushWorkerID = workerID;
    SyncCancel cancel;
    m_pushTail = cancel;
    runPushWorker(weak_from_this(), m_generation, workerID, cancel).start();
}

void ServerSyncCoordinator::saveOutbox(bool behindAllowed)
{
    if (m_stopped || !m_recordWriter)
        return;
    ManifestOutbox rest = outboxBesidesBinder(m_outbox);
    // Written behind only when losing it to a kill loses nothing the start-up
    // check cannot find again: it adds a binder alone (velto.json holds it),
    // or it only takes away what the server already holds; and only when it
    // is large or another record is still on its way (a small one alone is
    // written at once, cheaply, but waiting for a large one ahead of it is
    // the wait that writing behind spares the window). Anything else is on
    // disk before the queue operation returns, as every record once was; the
    // writer supersedes or waits for a record still on its way, so the file
    // only moves forward.
    const bool large = m_outbox && m_outbox->manifest.size() >= recordWrittenAtOnceBelow;
    const bool anotherOnItsWay = m_recordWriter->landed() < m_recordWriter->handed();
    const bool onlyTheBinder = rest == m_handedBesidesBinder;
    m_handedBesidesBinder = std::move(rest);
    m_recordWriter->write(m_outbox);
    if (!(large || anotherOnItsWay) || !(onlyTheBinder || behindAllowed))
        m_recordWriter->flush();
}

Task<void> ServerSyncCoordinator::outboxOnDisk()
{
    // A record queued while this waited is waited for too: the caller
    // reads the live outbox as soon as this returns.
    while (m_recordWriter && m_recordWriter->landed() < m_recordWriter->handed()) {
        OutboxRecordWriter *writer = m_recordWriter.get();
        const quint64 serial = writer->handed();
        // Named, not a temporary of the awaited expression (which this
        // compiler may destroy twice).
        std::function<void(SyncAnswer)> ask = [writer, serial](SyncAnswer landed) {
            writer->whenLanded(serial, std::move(landed));
        };
        (void)co_await SyncTasks::answerOf(std::move(ask));
    }
}

Task<void> ServerSyncCoordinator::requeueBinderOnDisk()
{
    ServerSyncHost *host = m_host.get();
    const QString file = host ? host->binderFile() : QString();
    if (file.isEmpty() || m_stopped)
        co_return;
    // What the disk should hold: the binder queued, else the one agreed.
    // A working copy that never agreed one leaves it to its first merge.
    const bool queued = m_outbox && m_outbox->manifestPending;
    const std::optional<QByteArray> expected = queued ? std::optional<QByteArray>(m_outbox->manifest)
                                                      : m_monitor->state().manifestBase();
    if (!expected)
        co_return;
    std::function<std::optional<QByteArray>()> read = [file, expected]() -> std::optional<QByteArray> {
        QFile binder(file);
        if (!binder.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = binder.readAll();
        if (bytes == *expected || !ServerSyncMonitor::isUsableManifest(bytes))
            return std::nullopt;
        return bytes;
    };
    const std::optional<QByteArray> differing =
        co_await SyncTasks::inBackground<std::optional<QByteArray>>(std::move(read));
    if (!differing || m_stopped)
        co_return;
    // A binder queued meanwhile is newer than the one read.
    const bool stillQueued = m_outbox && m_outbox->manifestPending;
    if (stillQueued != queued || (queued && m_outbox->manifest != *expected))
        co_return;
    qCInfo(coordinatorLog(), "The binder on disk had not reached the outbox; it is queued for the server again.");
    queueManifest(*differing, {}, {}, {});
}

void ServerSyncCoordinator::removeOutboxFile(const QUuid &id)
{
    if (m_stopped)
        return;
    OutboxFiles::removeStaged(m_resourceOutboxDirectory, id);
}

void ServerSyncCoordinator::storeOutbox(ManifestOutbox outbox, bool onlyTakesAway)
{
    m_outbox = std::move(outbox);
    saveOutbox(onlyTakesAway);
}

Task<void> ServerSyncCoordinator::runDetached(std::shared_ptr<ServerSyncCoordinator> self, Task<void> work)
{
    // Holds the coordinator (and so the monitor the work runs on) until
    // the work is done.
    co_await std::move(work);
    (void)self;
}

} // namespace velto
