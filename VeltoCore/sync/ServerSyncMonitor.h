#pragma once

#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/sync/ServerControlChannel.h"
#include "VeltoCore/sync/ServerSyncState.h"
#include "VeltoCore/sync/SyncHooks.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Keeps one working copy in step with its server project while live sync
// runs: it owns the project's sync bookkeeping and its control channel,
// sweeps the server's project state at a cadence that slows while nothing
// changes, pulls what the server reports as changed and carries the pushes
// the coordinator's outbox hands it.
//
// Every transfer of one item (the manifest, a document, a resource) first
// takes the item's key ("manifest:project", "document:<path>",
// "resource:<path>") and holds it across its requests and hook calls, so a
// pull, a push or a rename of one item never interleave. Operations whose
// names end in "Locked" expect the caller to hold the key; the others take
// it and give it back on every path. The lock is not re-entrant.
//
// Pull operations for resources never fail and answer whether they did
// their work; push operations pass request errors on, so the push worker
// can retry. Conflicting answers of the server are settled here and are
// not errors.
//
// Paths from the server (in the project state, in notices) that could leave
// the project (absolute, "..", "." or empty parts) are never requested or
// handed to the owner.
namespace velto {

class ServerSyncMonitor : public std::enable_shared_from_this<ServerSyncMonitor> {
public:
    using Outcome = ServerOutcome<ServerNothing>;

    static constexpr auto manifestKey = "manifest:project";
    static QString documentKey(const QString &relative) { return QStringLiteral("document:") + relative; }
    static QString resourceKey(const QString &relative) { return QStringLiteral("resource:") + relative; }

    static constexpr int maxAdoptionFetches = 3;
    static constexpr int refusalsToStop = 3;
    static constexpr double firstFailureDelaySeconds = 60;
    static constexpr double failureDelayCapSeconds = 600;

    static std::shared_ptr<ServerSyncMonitor> create(std::shared_ptr<ServerAPI> api, const QString &syncFolder,
                                                     SyncHooks hooks, std::shared_ptr<SyncSocketConnector> connector);
    ~ServerSyncMonitor();

    // The operation lock: keys handed over first come, first served.
    class KeyAwaiter;
    KeyAwaiter acquire(const QString &key);
    Task<void> acquireAll(QStringList keys);
    void release(const QString &key);
    void releaseAll(QStringList keys);
    bool isHeld(const QString &key) const { return m_activeOperations.contains(key); }

    // Live sync: a manifest pull and a sweep, then the control channel and
    // the sweep loop. A failure of the first two is passed on and starts
    // nothing.
    Task<Outcome> start(QString userName, QString userColor);
    void stop();
    // The writer goes by another name now (signed in, a name set): the
    // control channel, which names the writer to the others, connects
    // again under it. Nothing when the channel is not open.
    void renameWriter(const QString &userName, const QString &userColor);
    Task<void> handleControlEvent(ControlEvent event);

    // Hands the pulse to the owner when it changed.
    void publishPulse();
    SyncPulse currentPulse() const;

    // Resources.
    Task<bool> pullResource(QString relative);
    // A file a notice named: fetched only when the server's copy is neither
    // the one recorded nor one whose bytes this side holds.
    Task<bool> pullAnnouncedResource(QString relative);
    // The same for a file of the project state, its stamp recorded when
    // taken (the key held).
    Task<bool> pullResourceLocked(ServerFileState file);
    Task<Outcome> uploadResource(QByteArray bytes, QString relative);
    Task<Outcome> uploadResourceFile(QString file, QString relative);
    // Checks the server's state again before anything is removed here.
    Task<bool> applyRemoteFileDeletion(QString relative);
    static constexpr double emptyFileListRecheckSeconds = 2;

    // Documents.
    Task<Outcome> pullDocument(QString relative);
    Task<Outcome> pullDocumentLocked(QString relative);
    bool adoptRemoteText(const QString &text, const QString &hash, const QString &relative,
                         const std::optional<QString> &expected);
    Task<Outcome> pushDocument(QString text, QString relative);
    Task<Outcome> pushDocumentLocked(QString text, QString relative);
    // The base text and its hash, when both are known.
    std::optional<ServerAPI::Base> storedBase(const QString &relative) const;
    // Takes in the server's answer to a push of `pushed`: a merge of the
    // server's own (which holds the pushed changes) is merged against the
    // pushed text; a refusal (which does not) against `refusedBase`, the
    // base the push was sent on, so the pushed changes are merged in, or
    // kept as a conflict copy, never dropped. A refused creation was sent
    // on no base: as for a pull without one, only the text a live session
    // agreed on is common ground then.
    enum class Answer { merged, refused };
    Task<Outcome> mergeServerVersion(QString serverText, QString serverHash, QString pushed, QString relative,
                                     Answer answer = Answer::merged,
                                     std::optional<QString> refusedBase = std::nullopt);
    Task<Outcome> createDocument(QString text, QString relative);
    Task<Outcome> createDocumentLocked(QString text, QString relative);
    Task<void> forgetDocument(QString relative);
    // The push worker's delivery of a queued text. The owner's current
    // text of the document goes instead when it has one: it holds the
    // queued text and whatever came after it, a merge the owner took in
    // among them, whereas the queued text, sent against a base that moved
    // on since, would undo the other writer's part of that merge.
    Task<Outcome> pushQueuedDocument(QString queued, QString relative, bool create);
    Task<void> renameDocumentState(QString from, QString to);
    Task<Outcome> pushDocumentRename(QString from, QString to, QString text);

    // Reads of the bookkeeping, without a key.
    bool knowsDocument(const QString &relative) const { return m_state->hasDocument(relative); }
    qint64 manifestRev() const { return m_state->manifestRev(); }
    std::optional<QString> baseText(const QString &relative) const { return m_state->baseText(relative); }
    const ServerSyncState &state() const { return *m_state; }
    // The text a live session of the document held when it ended, every
    // change of the room and of this side in it: the common ground of the
    // writer's text and the room's later ones, which the session's words
    // are no change of. `room` is the room's text as this side last heard
    // it, each change this side had made by then in it; what the writer's
    // text holds beyond it may never have reached the room. None when the
    // session's end leaves even that unsure (its connection broke): then
    // nothing of the writer's text may be taken for the room's deletion.
    // Kept in memory until a pull takes the document in.
    void noteLiveAgreedText(const QString &relative, const QString &agreed,
                            const std::optional<QString> &room = std::nullopt);
    // A text of the document was queued to be sent. A host that cannot
    // tell what the document holds leaves the merges of that push with the
    // queued text alone; a live session of the document that ends later
    // had words the text never held, so those merges stand on the session
    // end noted by now.
    void noteDocumentQueued(const QString &relative);
    // What became of the pushes of a document's text: how many the server
    // took in so far, the last text it took when that was the owner's text
    // as it stood (none after a merge the owner did not hold), and whether
    // a push is on its way (from its sending until its answer is taken in,
    // a push that answer leads to included).
    struct DocumentPushes {
        quint64 taken = 0;
        std::optional<QString> lastTaken;
        bool onItsWay = false;
    };
    DocumentPushes documentPushes(const QString &relative) const;
    // Calls `settled` once no push of the document is on its way: at once
    // when none is.
    void whenDocumentPushesSettled(const QString &relative, std::function<void()> settled);
    // The files the server listed when it was last asked (a sweep), with
    // this side's uploads and deletions since; none before the first list.
    const std::optional<QSet<QString>> &serverFiles() const { return m_serverFiles; }

    // The manifest.
    Task<Outcome> pullManifest();
    Task<Outcome> pullManifestLocked();
    Task<Outcome> pushManifest(QByteArray manifest);
    Task<Outcome> pushManifestLocked(QByteArray manifest);
    // A manifest the owner may adopt: a JSON object with an "items" list.
    // An empty body or "{}" (what a broken reply gives) would empty the
    // binder, and is refused as an error instead.
    static bool isUsableManifest(const QByteArray &manifest);

    // The sweep: true when it did work.
    Task<ServerOutcome<bool>> sweep();
    // A failed pull that another document's pull would not meet as well.
    static bool concernsOneDocument(const ServerFailure &failure);
    // The server answered that the path names nothing it holds.
    static bool isMissingOnServer(const ServerFailure &failure);
    // (Re)starts the sweep loop; `sweepFirst`: its first sweep comes at
    // once, not after the pause.
    void startSweepLoop(bool sweepFirst = false);
    // Books a failed sweep; true when live sync must end.
    Task<bool> handleSweepError(ServerFailure failure);
    // Asks the server for the project's metadata: true when it has no such
    // project (deleted there), not for any other answer.
    Task<bool> projectIsGone();
    // Ends live sync for good (the project is gone).
    void stopForRefusals();
    // The pause before the next sweep.
    double nextSweepDelay() const;
    static double failureDelay(qint64 failures);

    // A server path that may be requested and handed to the owner.
    static bool isSafePath(const QString &relative);

    bool isLive() const { return m_control != nullptr; }
    bool controlConnected() const { return m_controlConnected; }
    qint64 idleSweeps() const { return m_idleSweeps; }
    qint64 sweepFailures() const { return m_sweepFailures; }
    qint64 authFailures() const { return m_authFailures; }
    const std::optional<QString> &lastErrorMessage() const { return m_lastErrorMessage; }

private:
    ServerSyncMonitor(std::shared_ptr<ServerAPI> api, const QString &syncFolder, SyncHooks hooks,
                      std::shared_ptr<SyncSocketConnector> connector);

    void notePush(const QString &text, const QString &relative);
    // Counts a push of the document as on its way while it lives.
    class PushUnderWay;
    void notePushTaken(const std::optional<QString> &owners, const QString &relative);
    bool isOwnersText(const QString &text, const QString &relative, bool merge) const;
    void notePushEnded(const QString &relative);
    bool heldByLiveSession(const QString &relative) const;
    // The owner should hold the resource and has no file for it.
    bool lacksResource(const QString &relative) const;
    // True when the live session holds the document, which then keeps its
    // text untouched by the server's.
    bool leaveToLiveSession(const QString &serverText, const QString &serverHash, const QString &relative);
    bool conditionalAdoption(const QString &relative, const std::optional<QString> &expected, const QString &text);
    std::optional<QString> documentMerge(const QString &base, const QString &local, const QString &remote,
                                         const QString &relative) const;
    // The same on the base when there is one. Without a base nothing tells
    // whose lines are whose: a merge on the empty text would take either
    // side's as an addition (and keep both whole where one of them holds
    // no empty line), so only texts of which one is empty merge.
    std::optional<QString> mergeOnBase(const std::optional<QString> &base, const QString &local,
                                       const QString &remote, const QString &relative) const;
    // The merge on the texts a live session last agreed and heard, when
    // there are some and the merge keeps every letter of the local text
    // the room may lack; with `queuedText` (the local text is the one
    // queued to be sent), on the end noted when it was queued.
    std::optional<QString> mergeOnLiveAgreedText(const QString &relative, const QString &local,
                                                 const QString &remote, bool queuedText = false) const;
    Task<Outcome> handleSaveOutcome(ServerSaveOutcome outcome, QString pushed, std::optional<QString> sentBase,
                                    QString relative);
    Task<Outcome> pushDocumentRenameLocked(QString from, QString to, QString text);
    // True once the owner took the manifest in (the revision is recorded then).
    Task<bool> handOverManifest(QByteArray manifest, qint64 rev, std::shared_ptr<const ProjectManifest> decoded = nullptr);
    // The sweep's resource part: downloads and deletions by file stamp.
    // A file whose record changed from `recordedBefore` (the files' record
    // before the state was asked for) was pulled meanwhile, and is left to
    // the next sweep.
    Task<bool> sweepFiles(ServerProjectState server, QMap<QString, QString> recordedBefore);
    struct PullRound;
    // Pulls the round's documents one after another until none is left
    // (or, `untilOnePulled`, until one pull went through).
    static Task<void> pullLane(std::shared_ptr<ServerSyncMonitor> self, std::shared_ptr<PullRound> round,
                               bool untilOnePulled);
    Task<bool> downloadResourceLocked(QString relative);
    void beginPull();
    void endPullSoon();
    void endPull();
    static Task<void> sweepLoop(std::weak_ptr<ServerSyncMonitor> weak, SyncCancel cancel, bool sweepFirst);
    static Task<void> handleControlEventWeakly(std::weak_ptr<ServerSyncMonitor> weak, ControlEvent event);
    // Waits until a second has passed since the last pull a notice asked
    // for under `key`, then counts this one.
    Task<void> paceNoticedPull(QString key);

    std::shared_ptr<ServerAPI> m_api;
    std::shared_ptr<ServerSyncState> m_state;
    struct LiveSessionEnd {
        QString agreed;
        std::optional<QString> room;
    };
    QHash<QString, LiveSessionEnd> m_liveAgreed;
    // The ends as they were when a text of the document was last queued.
    QHash<QString, LiveSessionEnd> m_liveAgreedWhenQueued;
    struct PushesOfDocument {
        DocumentPushes pushes;
        int underWay = 0;
        QList<std::function<void()>> settled;
    };
    QHash<QString, PushesOfDocument> m_documentPushes;
    // Documents whose next push is a merge with the server's text.
    QSet<QString> m_mergePushes;
    SyncHooks m_hooks;
    std::shared_ptr<SyncSocketConnector> m_connector;
    std::shared_ptr<ServerControlChannel> m_control;
    std::optional<SyncCancel> m_sweepTask;
    // Raised by every stop: a start still under way when live sync was
    // stopped opens no channel and starts no loop.
    qint64 m_stops = 0;
    qint64 m_idleSweeps = 0;
    bool m_controlConnected = false;
    // The control channel went down since it was last up.
    bool m_wasDisconnected = false;
    qint64 m_sweepFailures = 0;
    qint64 m_authFailures = 0;
    qint64 m_pullsInFlight = 0;
    std::optional<QString> m_lastErrorMessage;
    std::optional<QSet<QString>> m_serverFiles;
    std::optional<SyncPulse> m_lastPulse;
    QSet<QString> m_activeOperations;
    // When the last pulls the control channel's notices asked for began
    // (steady milliseconds), by key; only the last second's are kept.
    QHash<QString, qint64> m_noticedPulls;
    QHash<QString, std::deque<std::coroutine_handle<>>> m_operationWaiters;
};

class ServerSyncMonitor::KeyAwaiter {
public:
    KeyAwaiter(ServerSyncMonitor &monitor, QString key) : m_monitor(monitor), m_key(std::move(key)) {}
    bool await_ready()
    {
        if (m_monitor.m_activeOperations.contains(m_key))
            return false;
        m_monitor.m_activeOperations.insert(m_key);
        return true;
    }
    void await_suspend(std::coroutine_handle<> handle) { m_monitor.m_operationWaiters[m_key].push_back(handle); }
    void await_resume() const {}

private:
    ServerSyncMonitor &m_monitor;
    QString m_key;
};

} // namespace velto
