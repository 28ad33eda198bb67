#pragma once

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/ServerSyncHost.h"
#include "VeltoCore/sync/ServerSyncStatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace velto {

class BoardServer;
class CloudCancellation;
class CloudNetworkSession;
class ProjectModel;
class SecretStore;
class SnapshotServer;
class StorageRuntime;
class ServerSyncCoordinator;
class SyncSocketConnector;
struct MovedDocument;
struct SyncFolderReadAhead;

// The project model's side of synchronising a linked working copy with the
// cloud service: it starts and stops the window's sync engine (the
// coordinator), claims the working copy against a second running copy of
// the program, keeps the resource baseline, hands local edits to the engine
// and answers the engine's requests (ServerSyncHost) from the model's
// documents, binder and files.
//
// Linked working copy: a package "<title>.velto" alone in a container
// folder that also holds ".velto-server-link.json", the claim
// "open-by.json", the baseline "resource-mtimes.json" and the engine's
// outbox and state.
//
// Everything runs on the main thread. The engine holds this host weakly and
// calls it on the main thread; what reads the keyring or downloads a
// project runs on a worker and comes back through a guarded queued call,
// so the window never waits. The model owns one (ProjectModel::syncHost).
class ProjectSyncHost final : public QObject, public ServerSyncHost {
    Q_OBJECT
public:
    // What the host works with; tests give their own.
    struct Environment {
        std::shared_ptr<SecretStore> secrets;         // empty: the desktop keyring
        bool secretsKeptForThisRunOnly = false;       // with `secrets` given
        QString workingCopiesRoot;                    // empty: the user's data folder's
        std::shared_ptr<CloudNetworkSession> session; // empty: the shared project session
        std::shared_ptr<SyncSocketConnector> connector; // empty: QtWebSockets
        // The program running as a process, by its identifier (the path of
        // its executable); none when no such process runs. Empty: /proc.
        std::function<std::optional<QString>(qint64 pid)> runningProgram;
        qint64 ownPid = 0;  // 0: this process
        QString ownProgram; // empty: this program's executable
        // The delay of a document's upload after its last edit.
        int pushDelayMs = 1000;
        // Where work off the window's thread runs (the merge of the
        // server's binder with this window's); null: the system's.
        StorageRuntime *runtime = nullptr;
    };

    // The modal passcode prompt: `retry` after a refused passcode; `done`
    // receives the passcode as typed, or none when cancelled or empty.
    using PasscodePrompt = std::function<void(bool retry, std::function<void(std::optional<QString>)> done)>;

    ProjectSyncHost(ProjectModel &model, QObject *parent);
    ~ProjectSyncHost() override;

    void setEnvironment(Environment environment);
    const Environment &environment() const { return m_environment; }
    // The window installs its prompt; without one a protected project
    // cannot be joined (as if the prompt were cancelled).
    void setPasscodePrompt(PasscodePrompt prompt) { m_passcodePrompt = std::move(prompt); }
    void promptForPasscode(bool retry, std::function<void(std::optional<QString>)> done);

    // ---- Start and stop ---------------------------------------------------
    // Starts synchronisation of the open project when it is a linked working
    // copy (reading its link and passcode off the main thread); nothing
    // otherwise, and nothing while a coordinator runs or is being started.
    void startServerSync();
    // Ends synchronisation and clears its state; safe when nothing runs.
    void stopServerSync();
    // Joins a shared project: asks for its passcode while the server wants
    // one, downloads it into a working copy (on a worker), opens it in the
    // window through `openProject` and synchronises it. Returns at once.
    void openServerLink(const ServerProjectLink &link, const std::optional<QString> &passcode = std::nullopt);
    // How the window opens a folder (its storage's opening): `ended` runs
    // once that opening is over, the folder taken or not.
    using ProjectOpening = std::function<void(const QString &folder, std::function<void()> ended)>;
    void setProjectOpener(ProjectOpening open) { m_openProject = std::move(open); }
    // Rewrites the claim of the working copy (warning once when another
    // running copy of the program holds it).
    void claimWorkingCopy(const QString &container);
    bool isStarting() const { return m_startToken != 0; }
    // A shared project is being joined: its passcode asked or its download
    // running (the window is taken for it).
    bool isJoining() const { return m_startToken != 0 && m_joining; }
    // The join's download runs (the window shows its progress with Cancel).
    bool isDownloadingShare() const { return m_joinCancel != nullptr; }
    // The writer's Cancel: the download stops and nothing opens or is told.
    void cancelJoin();

    // ---- State ------------------------------------------------------------
    const std::shared_ptr<ServerSyncCoordinator> &serverSync() const { return m_serverSync; }
    std::optional<ServerProjectLink> serverLink() const;
    const QString &serverContainer() const { return m_serverContainer; }
    // The folder that holds the working copy and its link, also while the
    // window does not sync; empty for a project that is not linked.
    QString linkedContainer() const;
    // Whether the server held a document or a resource at a path (relative
    // to the project folder) when this working copy last heard from it, by
    // its download or its sync; always false for a project that is not
    // linked. The bookkeeping is read once, at the first question.
    std::function<bool(const QString &relative)> serverFileTest() const;
    const std::optional<QString> &serverPassword() const { return m_serverPassword; }
    const std::optional<QUrl> &serverShareURL() const { return m_serverShareURL; }
    const QList<RosterUser> &serverPresence() const { return m_serverPresence.users; }
    // How many the server listed present (more than serverPresence() keeps).
    qsizetype serverPresenceListed() const { return m_serverPresence.listed; }
    qint64 serverEpoch() const { return m_serverEpoch; }
    // The access the link grants, as the server last said ("owner", "edit"
    // or "view"; empty until it said). A view link reads and follows the
    // project and changes nothing on the server.
    const QString &serverRole() const { return m_serverRole; }
    void setServerRole(const QString &role);
    bool viewOnly() const { return m_serverRole == u"view"; }
    // Why the window changes nothing, while it only views.
    std::optional<QString> viewOnlyText() const;
    void setServerEpoch(qint64 epoch);
    // Document snapshots on the server, while the project syncs (null
    // otherwise).
    SnapshotServer *snapshotServer() const;
    std::optional<QDateTime> lastRemoteSyncActivity() const { return m_lastRemoteSyncActivity; }
    // A change arrived from the server: the window shows "Syncing…" a while.
    void noteRemoteSyncActivity();

    // ---- Server paths -----------------------------------------------------
    std::optional<QString> serverPath(const BinderItem &item) const;
    // Every binder item with a file name by its server path (a later item
    // in binder order wins), rebuilt after a structural change.
    const QHash<QString, QUuid> &serverPathIndex();
    std::optional<BinderItem> itemForServerPath(const QString &path);
    // The item's file, or the project folder plus the path; empty without
    // a project.
    QString fileURLForServerPath(const QString &path);

    // ---- Local pushes -----------------------------------------------------
    // The document store wrote a document's file.
    void pushDocumentToServer(const QUuid &id, const QString &writtenText);
    // A document's text changed: its upload waits for a pause in the edits.
    void scheduleServerPush(const QUuid &id);
    // Every pending upload goes into the engine's outbox now (saving,
    // closing), and changed resources are queued.
    void flushPendingServerPushes();
    bool hasPendingPush(const QUuid &id) const { return m_pushTimers.contains(id); }
    void uploadDocumentText(const QUuid &id);
    // New, moved or split documents (and their children) to create on the
    // server; resources are uploaded.
    void queueServerPush(const BinderItem &item);
    void queueServerResourcePush(const BinderItem &item);
    // Sends every document whose text (its file, or its open text) is not
    // what the server was last known to hold: a change made to a file
    // while the program was not running, or by another program while the
    // document was not open, which no edit in this window would send. The
    // files are read and compared on a worker. All documents the server
    // knows (none given), or those of the items given; live documents and
    // documents whose own push is on its way are left to those.
    void sendChangedDocumentFiles(const std::optional<QList<QUuid>> &only = std::nullopt);
    // The manifest persistence wrote "velto.json"; true when it was queued.
    // A linked working copy whose sync is not running yet (the first write
    // of an opening comes before the link is read) has it held, with its
    // moves, and handed to the engine as the sync starts.
    bool queueManifest(const QByteArray &bytes, const QList<MovedDocument> &moves);
    // A binder resource's file moved on this disk (its file names before
    // and after): the server's copy moves with the next manifest.
    void noteResourceMoved(const QString &fromName, const QString &toName);
    const QMap<QString, MovedResource> &pendingResourceMoves() const { return m_pendingResourceMoves; }
    // The manifest as the window read it at the project's opening, before
    // the window changed anything: the base of the first manifest merge of
    // a working copy that never agreed one with the server.
    void setOpenedManifest(const std::optional<QByteArray> &bytes) { m_openedManifest = bytes; }

    // ---- Resource baseline ------------------------------------------------
    const QMap<QString, QDateTime> &resourceMTimes() const { return m_resourceMTimes; }
    bool resourceBaselineInitialized() const { return m_resourceBaselineInitialized; }
    void initializeResourceBaseline();
    void saveResourceMTimes();
    void recordResourceModificationDate(const QString &path, const QString &file,
                                        const std::optional<QDateTime> &expected);
    // Queues the upload of every resource whose date differs from the
    // baseline (every one with `force`); the number queued.
    int pushChangedResources(bool force);
    void pullMissingResources();
    // The application came to the front: resources changed meanwhile go up.
    void applicationBecameActive();

    // ---- Requirements of the sync engine ----------------------------------
    std::optional<QString> localText(const QString &relative) override;
    void adoptRemoteText(const QString &text, const QString &relative) override;
    // The engine's adoption: `text` was made from `expected` (merged with
    // it, or taken over it once the engine kept it as a conflict copy), so
    // an open document that still holds `expected` loses nothing of it.
    bool adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                  const std::optional<QString> &expected) override;
    void archiveConflict(const QString &text, const QString &relative) override;
    void manifestDidChange(const QByteArray &manifest, qint64 rev,
                           const std::shared_ptr<const ProjectManifest> &decoded = nullptr) override;
    // With a binder of this window's still queued, the two are merged on a
    // worker first (see the environment's runtime) and the window adopts
    // the result; otherwise the server's binder is adopted. Either way the
    // binder is taken into the model off the window's thread where the
    // window can (see the hooks' takeManifestFromServer), and the engine is
    // answered once it is; manifestDidChange takes it in at once.
    void takeInManifest(const QByteArray &manifest, qint64 rev, const std::shared_ptr<const ProjectManifest> &decoded,
                        SyncAnswer taken) override;
    std::optional<QByteArray> mergeManifest(const std::optional<QByteArray> &base, const QByteArray &local,
                                            const QByteArray &remote) override;
    std::function<std::optional<QByteArray>()> manifestMerger(const std::optional<QByteArray> &base,
                                                              const QByteArray &local,
                                                              const QByteArray &remote) override;
    void commentsDidChange() override;
    void resourceDidChange(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted) override;
    void rosterDidChange(const Roster &roster) override;
    void syncPhaseDidChange(const ServerSyncPhase &phase) override;
    // The alert of a sync that stopped for good: what happened (the status
    // says it too) and the folder that holds the words.
    static QString stoppedAlertText(const ServerSyncPhase &phase, const QString &projectFolder);
    // Moves the files of documents that left the binder with a server
    // manifest (deleted for good elsewhere) into the trash beside the
    // project, and tells the writer. `before`: the documents and their files
    // as the binder had them.
    void keepDeletedDocuments(const IdTable<BinderItem> &before, const IdTable<QString> &files);
    // The server holds nothing at this document path any more (deleted for
    // good there): what the engine knew of it is forgotten, and a document
    // that moves away from it later is created where it goes, not renamed.
    void noteGoneFromServer(const QString &path);

    // Binder resources the server did not list when last asked, each with
    // the sentence that says why: one here too large to send, or one whose
    // file is neither here nor on the server (its writer could not send
    // it). Files that merely wait to be sent are not among them.
    struct NotOnServer {
        QUuid item;
        QString title;
        QString sentence;
        friend bool operator==(const NotOnServer &, const NotOnServer &) = default;
    };
    QList<NotOnServer> resourcesNotOnServer();
    std::optional<QString> notOnServerText(const QUuid &item);
    // Why the server is not in step with this window, while it says so.
    std::optional<QString> serverFailureText() const;
    static QString missingEverywhereText(const QString &name);

    // Reads the comments the server keeps into the window's comments.
    void fetchServerComments();
    void syncActivityDidChange(const ServerSyncActivity &activity) override;
    void reloadLink() override;
    bool liveSessionHolds(const QString &relative) override;
    bool lacksResourceFile(const QString &relative) override;
    QString binderFile() override;

    // The live session of the editor's document began, ended or moved to
    // another document: a document it no longer holds goes back to the
    // ordinary sync, and what was typed into it while the session was
    // closing is queued for the server.
    void liveSessionChanged();

    // Keeps the losing text as a conflict copy; the path of the copy, or
    // none when it could not be written.
    std::optional<QString> archiveServerConflict(const QString &text, const QString &relative);
    // The writer's name among the collaborators may have changed (signed
    // in or out, a name set): the engine names the writer anew.
    void followWriterName();

    // The passcode was refused: asks for the new one and, once the server
    // takes it, keeps it in the keyring and syncs again.
    void reenterPasscode(const ServerProjectLink &link);

    // What the window's other parts give the host (each may be unset).
    struct Hooks {
        // Writes "velto.json" bytes that came from the server into the model.
        // `decoded`, when given, is the bytes decoded already.
        std::function<void(const QByteArray &bytes, const std::shared_ptr<const ProjectManifest> &decoded)>
            applyManifestFromServer;
        // The same, writing the bytes into "velto.json" and taking the
        // binder into the model after work off the window's thread, where
        // `alongside` also runs over the binder as it was before and the one
        // merged (none where it runs on the window's thread, see
        // ManifestPersistence::takeServerManifest); `done` is told on the window's thread whether the
        // model took it (no: the project changed meanwhile).
        std::function<void(const QByteArray &bytes, const std::shared_ptr<const ProjectManifest> &decoded,
                           std::function<void(const BinderItem &before, const BinderItem *merged)> alongside,
                           std::function<void(bool taken)> done)>
            takeManifestFromServer;
        // The window's "Syncing…" follows a change that came from the server.
        std::function<void()> noteRemoteActivity;
        std::function<void()> refreshSyncPhase;
        std::function<void(const ServerSyncActivity &activity)> setSyncActivity;
        std::function<void(const ServerSyncPhase &phase)> setServerPhase;
        // The comments side file changed on disk.
        std::function<void()> reloadSidecarComments;
        // How many times the window has written "velto.json" so far.
        std::function<quint64()> manifestWrites;
        // Runs the work once the window's writes of "velto.json" on their way
        // have landed and been handed to the engine; false (nothing run) when
        // none is on its way.
        std::function<bool(std::function<void()> then)> afterManifestWrites;
    };
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

signals:
    void serverSyncChanged();
    void serverShareURLChanged();
    void serverPresenceChanged();
    void serverEpochChanged();
    void serverRoleChanged();
    // The coordinator's phase as last reported (the status bar's offline
    // and failure states).
    void serverPhaseChanged(const ServerSyncPhase &phase);
    // A join's download started or ended.
    void shareDownloadChanged();

private:
    struct Reconnect;
    // `knownRole`: the link's role where the server told it as the link was
    // read (empty: asked once the sync starts); `prepared`: the sync folder
    // read ahead off the window's thread (none: the engine reads it).
    void finishStart(const ServerProjectLink &link, const QString &container, const std::optional<QString> &passcode,
                     const QString &knownRole = QString(),
                     std::shared_ptr<SyncFolderReadAhead> prepared = nullptr);
    void joinStep(const ServerProjectLink &link, std::optional<QString> passcode, bool retried, quint64 token);
    void importLink(const ServerProjectLink &link, const std::optional<QString> &passcode, quint64 token,
                    const QString &role);
    void reenterStep(const ServerProjectLink &link, const QString &passcode);
    void loadResourceBaseline(const QString &container);
    bool isLinkedWorkingCopy() const;
    void connectServerComments();
    // Asks the server which access the link grants.
    void learnServerRole();
    // Hands a manifest, the document moves and deletions held or given and
    // the pending resource moves to the engine.
    void handOverManifest(const QByteArray &bytes);
    std::optional<QByteArray> manifestMergeBase(const std::optional<QByteArray> &agreed) const;
    // Takes the server's binder in again once the window's writes on their
    // way have landed; false when none is on its way.
    bool deferUntilManifestWritten(const QByteArray &manifest, qint64 rev,
                                   const std::shared_ptr<const ProjectManifest> &decoded, const SyncAnswer &taken,
                                   bool atOnce);
    // takeInManifest; `atOnce` keeps all of it on this thread.
    void takeIn(const QByteArray &manifest, qint64 rev, const std::shared_ptr<const ProjectManifest> &decoded,
                SyncAnswer taken, bool atOnce);
    // Writes the binder taken from the server (or its merge with this
    // window's) into "velto.json" and the model, then looks for the
    // documents it lost and answers `taken`.
    void adoptServerManifest(const QByteArray &adopted, const std::shared_ptr<const ProjectManifest> &decoded,
                             SyncAnswer taken, bool atOnce);
    void queueResourceUpload(const QString &path, const QString &file, const QDateTime &date);
    std::optional<QString> openText(const BinderItem &item);
    // The server's text becomes the document's; with `keepUnsentEdits` an
    // open document's edits not yet sent go to a conflict copy first.
    void takeRemoteText(const QString &text, const QString &relative, bool keepUnsentEdits);
    QString projectFolder() const;
    bool isLivePath(const QString &path) const;
    void setPresence(const Roster &roster);
    void setShareURL(const std::optional<QUrl> &url);
    void presentError(const QString &message);
    std::shared_ptr<SecretStore> secrets() const;
    // The secrets end with this run: no keyring answers.
    bool secretsForThisRunOnly() const;

    ProjectModel &m_model;
    Environment m_environment;
    Hooks m_hooks;
    PasscodePrompt m_passcodePrompt;
    ProjectOpening m_openProject;

    std::shared_ptr<ServerSyncCoordinator> m_serverSync;
    QString m_serverContainer;
    std::optional<QString> m_serverPassword;
    std::optional<QUrl> m_serverShareURL;
    Roster m_serverPresence;
    qint64 m_serverEpoch = 0;
    QString m_serverRole;
    bool m_suppressAutoReconnect = false;
    // The window's opening of a joined working copy under way; a later one
    // makes the end of an earlier one inert.
    quint64 m_openingToken = 0;
    // Server paths of documents a live session held when last looked at.
    QSet<QString> m_liveHeldPaths;
    // A start or join under way (0: none); a stop or a new start makes any
    // answer of an older one inert.
    quint64 m_startToken = 0;
    quint64 m_nextToken = 0;
    bool m_joining = false;
    // The writer was told that this coordinator stopped syncing for good.
    bool m_toldStopped = false;
    // The documents' files were compared with the server's texts once this
    // coordinator had synced.
    bool m_filesCompared = false;
    std::shared_ptr<CloudCancellation> m_joinCancel;
    std::optional<QDateTime> m_lastRemoteSyncActivity;
    IdTable<QTimer *> m_pushTimers;
    QMap<QString, QDateTime> m_resourceMTimes;
    bool m_resourceBaselineInitialized = false;
    std::optional<QHash<QString, QUuid>> m_pathIndex;
    quint64 m_pathIndexStructure = 0;
    quint64 m_pathIndexGeneration = 0;
    // What the window wrote while the working copy's sync was not running.
    struct HeldMove {
        QUuid id;
        QString from;
        QString to;
    };
    std::optional<QByteArray> m_heldManifest;
    QMap<QString, HeldMove> m_heldMoves; // by old path
    QSet<QString> m_heldDeletions;
    QSet<QString> m_goneFromServer; // document paths, see noteGoneFromServer
    QMap<QString, MovedResource> m_pendingResourceMoves; // by old server path
    std::optional<QByteArray> m_openedManifest;
    std::unique_ptr<BoardServer> m_boardServer;
    std::unique_ptr<SnapshotServer> m_snapshotServer;
};

} // namespace velto
