// What the host tells the coordinator besides queued changes: renames and
// forgotten documents, resource hashes, missing resources to fetch, and
// resource files to stage (copied and hashed in the background, then
// queued).
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/cloud/ServerHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto {

void ServerSyncCoordinator::noteDocumentRenamed(const QString &from, const QString &to)
{
    if (m_lockedOut)
        return;
    runDetached(shared_from_this(), m_monitor->renameDocumentState(from, to)).start();
}

void ServerSyncCoordinator::forgetDocument(const QString &relative)
{
    if (m_lockedOut)
        return;
    runDetached(shared_from_this(), m_monitor->forgetDocument(relative)).start();
}

void ServerSyncCoordinator::pullResource(const QString &relative)
{
    if (m_lockedOut)
        return;
    const std::shared_ptr<ServerSyncMonitor> monitor = m_monitor;
    // The outcome is dropped: the next request for the resource tries again.
    struct Pull {
        static Task<void> run(std::shared_ptr<ServerSyncMonitor> monitor, QString relative)
        {
            (void)co_await monitor->pullResource(relative);
        }
    };
    runDetached(shared_from_this(), Pull::run(monitor, relative)).start();
}

void ServerSyncCoordinator::noteResourceHash(const QByteArray &bytes, const QString &relative)
{
    m_lastResourceHash.insert(relative, ServerHash::hexData(bytes));
}

void ServerSyncCoordinator::forgetResourceHash(const QString &relative)
{
    m_lastResourceHash.remove(relative);
}

void ServerSyncCoordinator::queueResourceFile(const QString &file, const QString &relative,
                                              ResourceCompletion completion)
{
    if (m_lockedOut) {
        if (completion)
            completion(ServerFailure::cancelled());
        return;
    }
    const QUuid token = QUuid::createUuid();
    m_latestFilePush.insert(relative, token);
    const QString staged = OutboxFiles::stagedFile(m_resourceOutboxDirectory, token);
    stageFile(weak_from_this(), file, relative, token, staged, m_resourceOutboxDirectory, std::move(completion)).start();
}

Task<void> ServerSyncCoordinator::stageFile(std::weak_ptr<ServerSyncCoordinator> weak, QString source,
                                            QString relative, QUuid token, QString staged, QString stagingFolder,
                                            ResourceCompletion completion)
{
    // The copy and its hash are made away from the engine's thread: the
    // file may be large. The upload is read from the private copy, so later
    // edits of the source do not change what was queued.
    std::function<ServerOutcome<QString>()> copyAndHash = [source, staged, stagingFolder]() -> ServerOutcome<QString> {
        if (!PrivateFolders::make(stagingFolder))
            return ServerFailure::file(QCoreApplication::translate("SyncStaging", "The folder for unsent files could not be made."));
        QFile::remove(staged);
        if (!AtomicFile::copyNew(source, staged)) {
            QFile::remove(staged);
            return ServerFailure::file(QCoreApplication::translate("SyncStaging", "“%1” could not be read.").arg(QFileInfo(source).fileName()));
        }
        const Result<QString> hash = ServerHash::hexFile(staged);
        if (!hash) {
            QFile::remove(staged);
            return ServerFailure::file(hash.error());
        }
        return hash.value();
    };
    ServerOutcome<QString> hashed = co_await SyncTasks::inBackground<ServerOutcome<QString>>(std::move(copyAndHash));
    const std::shared_ptr<ServerSyncCoordinator> self = weak.lock();
    if (!self || self->m_latestFilePush.value(relative) != token) {
        // Superseded by a newer staging of the path, or nobody is left.
        QFile::remove(staged);
        if (completion)
            completion(ServerFailure::cancelled());
        co_return;
    }
    self->m_latestFilePush.remove(relative);
    if (!hashed) {
        if (completion)
            completion(hashed.failure());
        co_return;
    }
    self->enqueueResourceWrite(token, hashed.value(), relative, std::move(completion));
}

} // namespace velto
