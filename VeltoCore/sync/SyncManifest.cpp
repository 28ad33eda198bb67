// The monitor's work on the project manifest, synchronised as a whole: a
// pull hands the server's manifest to the owner when it differs from what
// was last agreed; a push is sent with the revision last agreed, and a
// refusal is settled by the owner's three-way merge and one more save.
#include "VeltoCore/sync/ServerSyncMonitor.h"

#include "VeltoCore/foundation/StrictJson.h"

#include <QCoreApplication>

namespace velto {

namespace {

ServerFailure unreadableManifest()
{
    return ServerFailure::malformed(QCoreApplication::translate("SyncManifest", "The server sent a project manifest that could not be read."));
}

// The owner could take neither a merge nor the server's manifest: the local
// manifest stays queued, to be merged again next time.
ServerFailure manifestNotTaken()
{
    return ServerFailure::refused(QCoreApplication::translate("SyncManifest", "The server's project manifest could not be taken into the project."));
}

} // namespace

bool ServerSyncMonitor::isUsableManifest(const QByteArray &manifest)
{
    const std::optional<QJsonObject> object = StrictJson::object(manifest);
    return object && object->value(QLatin1StringView("items")).isArray();
}

Task<bool> ServerSyncMonitor::handOverManifest(QByteArray manifest, qint64 rev,
                                               std::shared_ptr<const ProjectManifest> decoded)
{
    // The revision is agreed only once the owner has the manifest in its
    // project: the owner may take it in a while later (a merge with its own
    // queued binder runs off its thread), and a program ended meanwhile must
    // find the revision unrecorded and take the same manifest in again.
    const bool taken = co_await SyncTasks::answerOf([&](SyncAnswer answer) {
        m_hooks.manifestChanged(manifest, rev, decoded, std::move(answer));
    });
    if (!taken)
        co_return false;
    if (m_hooks.outboxOnDisk) {
        // Named, not a temporary of the awaited expression (which this
        // compiler may destroy twice).
        std::function<void(SyncAnswer)> ask = m_hooks.outboxOnDisk;
        (void)co_await SyncTasks::answerOf(std::move(ask));
    }
    m_state->recordManifestBase(manifest, rev);
    co_return true;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pullManifest()
{
    const QString key = QLatin1StringView(manifestKey);
    co_await acquire(key);
    Outcome outcome = co_await pullManifestLocked();
    release(key);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pullManifestLocked()
{
    ServerOutcome<ServerManifest> pulled = co_await SyncTasks::send(m_api->manifest());
    if (!pulled)
        co_return pulled.failure();
    const ServerManifest remote = pulled.value();
    // Read where it arrived; only bytes read nowhere else are read here.
    if (!(remote.usable ? *remote.usable : isUsableManifest(remote.bytes)))
        co_return unreadableManifest();
    if (remote.rev >= 0) {
        if (remote.rev != m_state->manifestRev())
            (void)co_await handOverManifest(remote.bytes, remote.rev, remote.decoded);
        co_return ServerNothing{};
    }
    // Without a revision only the bytes tell; the revision stays.
    if (m_state->manifestBase() != remote.bytes)
        (void)co_await handOverManifest(remote.bytes, m_state->manifestRev(), remote.decoded);
    co_return ServerNothing{};
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushManifest(QByteArray manifest)
{
    const QString key = QLatin1StringView(manifestKey);
    co_await acquire(key);
    Outcome outcome = co_await pushManifestLocked(manifest);
    release(key);
    co_return outcome;
}

Task<ServerSyncMonitor::Outcome> ServerSyncMonitor::pushManifestLocked(QByteArray manifest)
{
    ServerOutcome<ServerManifestSaveOutcome> saved =
        co_await SyncTasks::send(m_api->saveManifest(manifest, m_state->manifestRev()));
    if (!saved)
        co_return saved.failure();
    if (saved->kind == ServerManifestSaveOutcome::Kind::saved) {
        // The owner already holds these bytes.
        m_state->recordManifestBase(manifest, saved->rev);
        co_return ServerNothing{};
    }
    // A refusal that does not carry the server's manifest ("{}" then)
    // must not reach the owner as an empty binder.
    const ServerManifestSaveOutcome conflict = saved.value();
    if (!isUsableManifest(conflict.currentManifest))
        co_return unreadableManifest();
    std::optional<QByteArray> merged;
    if (m_hooks.mergeManifest)
        merged = co_await SyncTasks::inBackground<std::optional<QByteArray>>(
            m_hooks.mergeManifest(m_state->manifestBase(), manifest, conflict.currentManifest));
    if (!merged || !isUsableManifest(*merged)) {
        if (!co_await handOverManifest(conflict.currentManifest, conflict.rev))
            co_return manifestNotTaken();
        co_return ServerNothing{};
    }
    ServerOutcome<ServerManifestSaveOutcome> second = co_await SyncTasks::send(m_api->saveManifest(*merged, conflict.rev));
    if (!second)
        co_return second.failure();
    if (second->kind == ServerManifestSaveOutcome::Kind::saved) {
        // The server holds the merge whether or not the owner takes it now;
        // a later pull brings it.
        (void)co_await handOverManifest(*merged, second->rev);
        co_return ServerNothing{};
    }
    // Refused again: the server's manifest wins; there is no third save.
    if (!isUsableManifest(second->currentManifest))
        co_return unreadableManifest();
    if (!co_await handOverManifest(second->currentManifest, second->rev))
        co_return manifestNotTaken();
    co_return ServerNothing{};
}

} // namespace velto
