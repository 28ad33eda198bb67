#pragma once

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/OutboxRecordWriter.h"
#include "VeltoCore/sync/ServerSyncHost.h"
#include "VeltoCore/sync/ServerSyncMonitor.h"
#include "VeltoCore/sync/SyncFolderLock.h"
#include "VeltoCore/sync/SyncSocket.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

// The sync engine of one open project that is linked to the cloud service.
// The host (the project model) makes one coordinator per linked working
// copy, starts it, hands it every local change and receives every remote
// change through ServerSyncHost.
//
// Local changes go into the durable outbox first (ManifestOutbox.h), the
// record "manifest-outbox.json" written by its own thread
// (OutboxRecordWriter.h). A record is on disk before the queue operation
// returns, but for one whose binder is large (recordWrittenAtOnceBelow and
// up: its Base64 and durable write took the window a tenth of a second)
// that adds nothing but the binder over the record before it: that one
// lands a moment later, and so does one that follows it while it is on its
// way and again adds only a binder or takes away only what the server
// holds. A kill in that moment loses only a binder, and the
// binder is on disk in velto.json (see below); a new document, a text, a
// move, a deletion or an upload waits for (or supersedes) the record on
// its way and is on disk when the call returns. Either way nothing queued is
// sent before the record holding it is on disk, and stop() waits for it,
// so an edit the host has queued survives quitting, a SIGKILL once any of
// it went out, and a lost network; a new coordinator for the same folder
// reads it back and pushes it after start. A binder the host wrote just
// before the program was killed, whose record never landed, is found at the
// next start (ServerSyncHost::binderFile) and queued again. A record the
// push worker stores as the server takes what it sends may go behind too:
// a kill before it lands sends that part once more. The push worker drains
// the outbox in passes, with
// a pause of 2 s growing to 30 s after a failed pass, without limit.
// Remote changes arrive through the monitor (ServerSyncMonitor.h).
//
// A stopped coordinator is never started again; the host makes a new one.
// What a stopped one still finishes (a pass under way, a staging) never
// writes the outbox record or removes a staged file again, and tells the
// host nothing more: the folder belongs to the next coordinator, whose
// newer queue must not be overwritten by an older copy.
//
// One program syncs a working copy at a time: the coordinator holds the
// sync folder's lock (SyncFolderLock.h) from its creation until it stops.
// One made while another program holds it is locked out: it reads and
// writes nothing of the folder's bookkeeping, sends and takes in nothing,
// and its phase says why from the start.
//
// Everything but the record's write runs on the thread that made the
// coordinator (the program's main thread), as do the host's requirements
// and the completions.
namespace velto {

// What making a coordinator reads of its sync folder: the folder's lock,
// the outbox record read back (a large binder's is megabytes of Base64)
// and the sync bookkeeping with the manifest last agreed.
// ServerSyncCoordinator::prepare() reads it on any thread, so that the
// window's thread need not; a coordinator made without one reads it itself.
// Dropped unused, it gives the lock up.
struct SyncFolderReadAhead {
    QString syncFolder;
    std::unique_ptr<SyncFolderLock> lock;
    SyncFolderLock::Busy busy;
    OutboxFiles::Restored restored;
    std::shared_ptr<ServerSyncState> state;
};

class ServerSyncCoordinator : public std::enable_shared_from_this<ServerSyncCoordinator> {
public:
    using MovedDocument = velto::SyncMovedDocument;
    using MovedResource = velto::MovedResource;
    using Outcome = ServerOutcome<ServerNothing>;
    // Called once with an upload's outcome: success, its error, or a
    // cancellation when it was superseded, cancelled by a deletion or
    // abandoned by stop.
    using ResourceCompletion = std::function<void(const Outcome &)>;

    static constexpr double firstPushPauseSeconds = 2;
    // The binder size from which the outbox record is written behind.
    static constexpr qsizetype recordWrittenAtOnceBelow = 256 * 1024;
    static constexpr double pushPauseCapSeconds = 30;

    using Prepared = SyncFolderReadAhead;
    static std::shared_ptr<Prepared> prepare(const QString &syncFolder);

    struct Options {
        std::shared_ptr<CloudNetworkSession> session;     // empty: ServerAPI::defaultSession()
        std::shared_ptr<SyncSocketConnector> connector;   // empty: QtWebSockets
        QString clientID;                                 // empty: a fresh one
        OutboxRecordWriter::Probes recordWriterProbes;    // tests only
        // Read ahead for the same sync folder (see prepare), taken over.
        std::shared_ptr<Prepared> prepared;
    };

    static std::shared_ptr<ServerSyncCoordinator> create(const ServerProjectLink &link,
                                                         const std::optional<QString> &passcode,
                                                         const QString &syncFolder, ServerSyncHost &host,
                                                         const QString &userName, const QString &userColor,
                                                         Options options = {});

    // Waits for the outbox record's write, like stop(), before the lock goes.
    ~ServerSyncCoordinator();

    void start();
    void stop();
    // The name and colour the others see this writer by, from now on.
    void renameWriter(const QString &userName, const QString &userColor);
    const QString &userName() const { return m_userName; }

    const ServerSyncPhase &phase() const { return m_phase; }
    const ServerSyncActivity &activity() const { return m_activity; }
    qint64 generation() const { return m_generation; }
    bool isStopped() const { return m_stopped; }
    // Another program syncs this working copy (see above).
    bool isLockedOut() const { return m_lockedOut; }
    const QString &syncFolder() const { return m_syncFolder; }

    // Queue operations: each folds the change into the outbox, writes it
    // and makes sure the push worker runs.
    void queueManifest(const QByteArray &manifest, const QList<MovedDocument> &movedDocuments,
                       const QList<MovedResource> &movedResources, const QStringList &deletions,
                       std::function<void()> afterMoves = {});
    void queueDocumentWrite(const QString &text, const QString &relative);
    void queueDocumentCreate(const QString &text, const QString &relative);
    // Takes back the queued text of a document the server has (no
    // creation) that has not gone out yet: a live session carries the
    // document's words to the server from now on. Nothing when none is
    // queued.
    void withdrawDocumentWrite(const QString &relative);
    void queueResourceWrite(const QByteArray &bytes, const QString &relative, ResourceCompletion completion = {});
    void enqueueResourceWrite(const QUuid &id, const QString &hash, const QString &relative,
                              ResourceCompletion completion);
    void completeResourceWrite(const QUuid &id, const Outcome &result);

    // Queries of the sync bookkeeping.
    std::shared_ptr<ServerAPI> api() const { return m_api; }
    qint64 manifestRev() const { return m_monitor->manifestRev(); }
    bool knowsDocument(const QString &relative) const { return m_monitor->knowsDocument(relative); }
    std::optional<QString> baseText(const QString &relative) const { return m_monitor->baseText(relative); }
    void noteLiveAgreedText(const QString &relative, const QString &agreed,
                            const std::optional<QString> &room = std::nullopt)
    {
        m_monitor->noteLiveAgreedText(relative, agreed, room);
    }

    // Notices of what happened locally.
    void noteDocumentRenamed(const QString &from, const QString &to);
    void forgetDocument(const QString &relative);
    // Copies the file into the outbox and hashes it in the background,
    // then queues its upload; the newest call for a path wins.
    void queueResourceFile(const QString &file, const QString &relative, ResourceCompletion completion = {});
    void pullResource(const QString &relative);
    void noteResourceHash(const QByteArray &bytes, const QString &relative);
    void forgetResourceHash(const QString &relative);

    // What tests and the host may look at.
    const std::optional<ManifestOutbox> &pendingOutbox() const { return m_outbox; }
    // Blocks until the record of everything queued so far is on disk.
    void flushOutboxRecord() const
    {
        if (m_recordWriter)
            m_recordWriter->flush();
    }
    bool pushWorkerRunning() const { return m_pushWorkerID.has_value(); }
    ServerSyncMonitor &monitor() const { return *m_monitor; }
    // The record could not be read when the coordinator was made; it was
    // kept aside as "manifest-outbox.json.corrupt".
    bool outboxWasSetAside() const { return m_outboxSetAside; }

    // The file names of a manifest's items, at every depth; none when the
    // bytes are no manifest.
    static QSet<QString> manifestFileNames(const QByteArray &manifest);
    // The pause after a failed pass: 2, 4, 8, 16, then 30 s.
    static double pushPause(int attempt);

private:
    ServerSyncCoordinator(const ServerProjectLink &link, const std::optional<QString> &passcode, const QString &syncFolder,
                          ServerSyncHost &host, const QString &userName, const QString &userColor, Options options);
    SyncHooks makeHooks();

    void setPhase(ServerSyncPhase phase);
    void setActivity(ServerSyncActivity activity);
    void finishUpload(bool succeeded);
    void reportFailure(const ServerFailure &failure);
    void applyPulse(const SyncPulse &pulse);
    void handleLinkDead(const QString &reason);
    void handleServerReached();
    void handleProjectGone();
    void handleWritesRefused(const ServerFailure &failure);
    // A write the server will never take through this link.
    static bool refusesWrites(const ServerFailure &failure);
    void handlePasscodeRejected();
    void startPushWorker();
    // Hands the live outbox to the record writer; see the header comment
    // for when it is on disk at once. A record that only takes away what
    // the server already holds may go behind too (behindAllowed).
    void saveOutbox(bool behindAllowed = false);
    // Resumes once the record of everything queued so far is on disk:
    // nothing is sent before the record that holds it.
    Task<void> outboxOnDisk();
    // Queues the host's binder on disk when it is neither the one queued
    // nor the one last agreed (see ServerSyncHost::binderFile).
    Task<void> requeueBinderOnDisk();
    void removeOutboxFile(const QUuid &id);
    // The push worker's store of what is left to send.
    void storeOutbox(ManifestOutbox outbox, bool onlyTakesAway = true);
    void enqueueDocumentWrite(const QString &text, const QString &relative, bool create);
    void cancelUpload(const PendingResourceWrite &write);
    QStringList withoutManifestNames(QStringList deletions, const QByteArray &manifest) const;

    static Task<void> startTask(std::shared_ptr<ServerSyncCoordinator> self, qint64 generation);
    static Task<void> runPushWorker(std::weak_ptr<ServerSyncCoordinator> weak, qint64 startGeneration, QUuid workerID,
                                    SyncCancel cancel);
    Task<std::optional<ServerFailure>> runPass(ManifestOutbox snapshot);
    struct WriteRound;
    // Delivers the round's queued texts, one document's entries after another.
    static Task<void> writeLane(std::shared_ptr<ServerSyncCoordinator> self, std::shared_ptr<WriteRound> round);
    static Task<void> stageFile(std::weak_ptr<ServerSyncCoordinator> weak, QString source, QString relative,
                                QUuid token, QString staged, QString stagingFolder, ResourceCompletion completion);
    static Task<void> runDetached(std::shared_ptr<ServerSyncCoordinator> self, Task<void> work);

    ServerProjectLink m_link;
    QString m_syncFolder;
    std::shared_ptr<ServerAPI> m_api;
    std::shared_ptr<ServerSyncMonitor> m_monitor;
    std::shared_ptr<SyncSocketConnector> m_connector;
    QHash<QString, QString> m_lastResourceHash;
    QHash<QString, QUuid> m_latestFilePush;
    QString m_manifestOutboxFile;
    QString m_resourceOutboxDirectory;
    std::optional<ManifestOutbox> m_outbox;
    std::unique_ptr<OutboxRecordWriter> m_recordWriter;
    // The last record handed to the writer, without its binder: what a
    // record written behind may not add to.
    ManifestOutbox m_handedBesidesBinder;
    bool m_outboxSetAside = false;
    IdTable<ResourceCompletion> m_pendingResourceCompletions;
    std::function<void()> m_pendingManifestAfterMoves;
    std::optional<SyncCancel> m_pushTail;
    // The push worker's pause after a failed pass, while it lasts.
    std::optional<SyncCancel> m_pushPause;
    bool m_writesRefused = false;
    // The pause before starting live sync again after a start that failed.
    SyncCancel m_startRetry;
    std::optional<QUuid> m_pushWorkerID;
    ServerSyncHost::Ref m_host;
    QString m_userName;
    QString m_userColor;
    ServerSyncPhase m_phase;
    ServerSyncActivity m_activity;
    qint64 m_generation = 0;
    bool m_stopped = false;
    bool m_lockedOut = false;
    std::unique_ptr<SyncFolderLock> m_lock;
    bool m_didRequestPasscode = false;
};

} // namespace velto
