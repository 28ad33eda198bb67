#pragma once

#include "VeltoCore/cloud/ServerRecords.h"
#include "VeltoCore/live/LiveDoc.h"
#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/live/LiveCursors.h"
#include "app/model/project/ProjectTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace velto {

// The document a session carries on from, joined with the room's first
// text: what the document took since the last session of it ended joins
// the room's text from `resumedFrom`, the text that session knew.
// `pushed` is what the ordinary push took to the server meanwhile, if
// anything; `pushLanded`: the server is known to have taken it in, so the
// room holds it or is about to hear it, and it is the common ground of
// both sides. A pure function of its texts.
QString joinCarriedOn(const QString &resumedFrom, const std::optional<QString> &pushed, const QString &local,
                      const QString &remote, const QString &relative, bool pushLanded = false);

// The writer's change from `base` to `wanted`, made on the room's newer
// text `current`, where the session's rebase would write one review
// construct into another (each side put a different one over one word): as
// the keep-every-word markup merge joins the two, each construct whole
// beside the other. Nothing where the rebase keeps every construct whole,
// or the merge does not either. A pure function of its texts.
std::optional<QString> constructsKeptWhole(const QString &base, const QString &wanted, const QString &current);

// The writer's acceptance or rejection of one suggested change of `base`
// (`wanted` is `base` with that change resolved) made again on the room's
// newer text `current`, where the session's join wrote that change's new
// words anew beside another writer's change over the same words: the one
// change there that puts in those very words is resolved alike. Nothing
// where `current` still holds the change as written (it is resolved there
// as the rebase moves the resolution), or no one change with its words.
std::optional<QString> resolutionMadeAgain(const QString &base, const QString &wanted, const QString &current);

// How the session makes the writer's change from `base` to `wanted` again
// on the room's newer text `current` in a text with review markup: the
// resolution made again, else the constructs kept whole; nothing where
// the rebase is to move the change past the others'.
std::optional<QString> reviewChangeMadeAgain(const QString &base, const QString &wanted, const QString &current);

// The writer's change from `base` to `mine` that put in review
// constructs, once the room's text `shared` holds it merged key by key with
// another writer's change over the same words made at the same time: the
// two constructs end inside each other, marks left outside any. Where the
// other's constructs stand whole in `shared` and the writer's do not, the
// writer's are made again beside the other's, each whole, as the
// keep-every-word markup merge joins them. Nothing otherwise: where the
// writer's stand whole, the other writer's window, which sees the same
// texts the other way about, makes theirs again, so only one of them
// writes. Where neither stands whole (each writer's marks on both sides of
// one word), both windows join the two in the order the room put their
// keys in, and only the writer whose own that join puts in another form
// (else whose keys came first) writes it. A pure function of its texts.
std::optional<QString> constructsPutBesideAgain(const QString &base, const QString &mine, const QString &shared);

namespace crdt {
class Doc;
}
class ProjectModel;
class ServerSyncCoordinator;
class CloudNetworkSession;

// Live co-editing of the document a project window's editor shows, for a
// project synchronised with the cloud service: at most one live document
// session per window (per ProjectModel), opened, kept, switched or stopped
// so that it follows the editor: it stays with its document while any pane
// of the window shows it. Every local change of that document goes
// into the session; every text the session reports is written back into
// the document (as an edit that keeps the writer's caret) without being
// sent out again. The service's first text is reconciled with what this
// computer changed meanwhile. The collaborators' cursors and the
// document's authorship travel with it.
//
// The session lives on the network thread; everything here runs on the
// main thread, and every callback and delayed step holds the model weakly.
// Operations on the session are issued in order and reach it in that
// order; each local change carries the text it was made on, so a change
// that crosses another writer's on the way never undoes theirs, and a text
// the session reports before it has taken this writer's latest change is
// not written over that change (the session reports again once it has).
//
// When a ready session's connection breaks (the service went away), its
// document is kept here and follows what the writer types meanwhile; the
// document stays the session's (no ordinary push takes it). The next
// session of that document carries on from it: when the service's room
// still holds its history, every change the writer made, those sent just
// before the break that never arrived included, reaches the room once, by
// the ordinary exchange of what each side lacks. Only a room that started
// afresh has its first text merged with the writer's by the texts.
class LiveCoEditing final : public QObject {
    Q_OBJECT
public:
    // What the window's synchronisation gives: the model's sync host unless
    // replaced; without a coordinator no session opens.
    struct Hooks {
        std::function<std::shared_ptr<ServerSyncCoordinator>()> serverSync;
        std::function<std::optional<QString>()> serverPassword;
        std::function<qint64()> serverEpoch;
        std::function<void(qint64 epoch)> setServerEpoch;
        // The access the link grants, as the server says; a view link
        // follows the room and writes nothing into it.
        std::function<void(const QString &role)> setServerRole;
        std::function<bool()> viewOnly;
        // A change came from the service (the status shows it a while).
        std::function<void()> noteRemoteActivity;
        // Keeps a losing text as a conflict copy, without a message.
        std::function<void(const QString &text, const QString &relative)> archiveConflict;
        // Tells the writer (the window's alert).
        std::function<void(const QString &message)> presentError;
        std::function<QString(const QString &name)> collaboratorColor;
    };
    struct Timing {
        int reopenAfterCloseMs = 1500;
        int liveRestWriteMs = 3000;
        int authorshipFetchMs = 300;
        // A collaborator whose presence is not renewed for so long is gone
        // (their program vanished without saying so).
        int cursorExpiryMs = 30000;
        // After a failed open, while the document is still in the editor.
        int retryFirstMs = 1500;
        int retryCapMs = 15000;
    };

    // The model's one instance, made on first use (a child of the model,
    // installed in its services).
    static LiveCoEditing &of(ProjectModel &model);
    ~LiveCoEditing() override;

    const Hooks &hooks() const { return m_hooks; }
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setTiming(const Timing &timing) { m_timing = timing; }
    // The network session of the REST calls made here; empty: the shared one.
    void setNetworkSession(std::shared_ptr<CloudNetworkSession> session) { m_network = std::move(session); }
    // How sessions are opened; unset: LiveDoc::open with the cloud services.
    using Opener = std::function<void(LiveDocRequest request, QObject *context,
                                      std::function<void(std::shared_ptr<LiveDocSession>)> done)>;
    void setOpener(Opener opener) { m_opener = std::move(opener); }
    // How a report of the room, read on the session's thread with all it
    // carries, reaches this object's thread (`deliver` runs it there);
    // unset: posted to the application at once. A test holds reports back
    // with it, as a busy window leaves them waiting in its queue.
    using ReportPoster = std::function<void(const QString &text, std::function<void()> deliver)>;
    void setReportPoster(ReportPoster poster) { m_reportPoster = std::move(poster); }

    // What the writer is told when the room's first text could not be
    // joined with edits this computer had not sent.
    static QString unsentEditsKeptText(const QString &title);
    // The user default "VeltoLiveCoEditing" (true when missing or no Boolean).
    bool liveCoEditingEnabled() const;
    // The item's path on the server: its file name when it holds a "/",
    // else the draft folder, "/" and the file name.
    std::optional<QString> serverPath(const BinderItem &item) const;
    // The document the live session follows: of those the window's panes
    // show (the main pane's one document, the split pane's, the third
    // pane's), the live one while any pane shows it, else the first.
    std::optional<BinderItem> currentLiveDocumentItem();

    // ---- The session -----------------------------------------------------
    void updateLiveDocumentSession();
    void stopLiveDocumentSession();
    // `change`, when known, is where the writer changed the text.
    void sendLiveEdit(const QString &text, const QUuid &id, const std::optional<ChangedRange> &change = std::nullopt);
    // The open or pending session is the document's at that path.
    bool isLiveDocumentPath(const QString &path) const;
    LiveDocSession *liveDoc() const { return m_liveDoc.get(); }
    bool liveDocReady() const { return m_liveDocReady; }
    bool liveDocConnecting() const { return m_liveDocConnecting; }
    const std::optional<QString> &liveDocPendingRelative() const { return m_pendingRelative; }

    // ---- Cursors and authorship ------------------------------------------
    void applyAwarenessStates(const QList<AwarenessEntry> &entries);
    void shiftLiveCursors(qint64 location, qint64 oldLength, qint64 newLength);
    // Announces this writer's selection (always forward) in the document.
    void publishLiveCursor(qint64 location, qint64 length, const QUuid &id);
    const QList<LiveCursorState> &liveCursors() const { return m_liveCursors; }
    // The collaborators' cursors in the document, empty unless it is the
    // live one.
    QList<LiveCursorState> remoteCursors(const QUuid &id);
    bool showAuthorship() const { return m_showAuthorship; }
    void setShowAuthorship(bool show);
    const QList<ServerAuthorRun> &authorshipRuns() const { return m_authorshipRuns; }
    QList<AuthorshipMark> authorshipMarks(const QUuid &id);
    void scheduleAuthorshipFetch();

signals:
    void liveCursorsChanged();
    void authorshipChanged();
    void sessionChanged();

private:
    explicit LiveCoEditing(ProjectModel &model);
    void startLiveDocumentSession(const QString &path, const QUuid &itemID);
    void openSession(const QString &path, quint64 generation);
    // What happens to the kept document of a broken session when the
    // session stops: it stays for the next session of that document, or
    // goes (its text then takes the ordinary push).
    enum class KeptDocument { keep, drop };
    // How the session ends: stopped here (everything handed to it goes out
    // before its connection closes), or after its connection broke (what
    // went out before the break may never have arrived).
    enum class Ending { stopped, broken };
    void stopSession(KeptDocument kept, Ending ending = Ending::stopped);
    void keepDocument(const QString &path, const QByteArray &state, const QString &known);
    void documentStateRead(const QString &path, quint64 token, const QByteArray &state);
    void followKeptDocument(const QString &text);
    void dropKeptDocument();
    void finishOpen(const QString &path, quint64 generation, std::shared_ptr<LiveDocSession> session);
    bool stillWanted(const QString &path);
    // What a report brings besides its text: its number and its edits.
    struct RemoteReport {
        std::uint64_t number = 0;
        crdt::TextEdits edits;
        bool fromOwnText = false; // the edits run from the text of the change `applied` counts last
    };
    void applyRemoteLiveText(const QString &text, const QString &path, quint64 generation, std::uint64_t applied,
                             bool resumed, const RemoteReport &report);
    // Shows a collaborator's change as the edits it is, in the editors of
    // the document; false when they cannot be (the whole text then).
    bool applyRemoteEdits(const QString &text, const std::vector<crdt::TextEdit> &edits, const BinderItem &item);
    void reconcileFirstText(const QString &remote, const BinderItem &item, bool resumed);
    // The room's text becomes the one this side knows, and the document's:
    // `joined` where the writer's unsent keys were merged with it, else the
    // room's text as it is.
    void applyRemote(const QString &text, const BinderItem &item, const std::optional<QString> &joined = std::nullopt);
    // A report of the room: joined with what the document holds that the
    // session was never handed.
    void applyReport(const QString &text, const BinderItem &item);
    void putOwnConstructsBesideAgain(const BinderItem &item);
    // Holds the first text while the push the session carries on after is
    // on its way (true then); takes it up once that push is answered.
    bool holdFirstTextForPush(const QString &text, bool resumed);
    void takeUpHeldFirstText(const QString &path, quint64 generation);
    void handOnUnsentChanges(const QUuid &id);
    void writeRemote(const QString &text, const QUuid &id);
    void feedText(const QString &text, std::optional<LocalTextEdit> exact = std::nullopt,
                  LiveDocSession::JoinAgain joinAgain = {});
    void liveDocumentClosed(const QString &path, quint64 generation);
    void followMovedDocument();
    void scheduleLiveRestWrite();
    void flushLiveRestWrite();
    void scheduleRetry();
    void publishCursors();
    void expireCursors();
    std::optional<BinderItem> liveItem();
    QList<BinderItem> shownDocumentItems() const;
    QString openText(const QUuid &id);
    bool hasEncryptionKey() const;
    bool viewOnly() const { return m_hooks.viewOnly && m_hooks.viewOnly(); }
    std::shared_ptr<CloudNetworkSession> network() const;

    QPointer<ProjectModel> m_model;
    Hooks m_hooks;
    Timing m_timing;
    Opener m_opener;
    ReportPoster m_reportPoster;
    std::shared_ptr<CloudNetworkSession> m_network;

    std::shared_ptr<LiveDocSession> m_liveDoc;
    QUuid m_liveItemID;
    quint64 m_generation = 0;        // of the open or opening session
    bool m_liveDocConnecting = false;
    std::optional<QString> m_pendingRelative;
    bool m_liveDocReady = false;
    std::optional<QString> m_baseline;
    bool m_serverKnown = false;
    std::optional<QString> m_baseText;
    // What the session holds as far as this side knows: the last text it
    // reported that was written here, with the changes handed to it since.
    QString m_known;
    // The last change handed to the session that made or changed review
    // marks, until a report tears them (another writer's change over the
    // same words made at the same time) and they are made again beside.
    struct ConstructsSent {
        QString base;
        QString made;
        qsizetype strayInMade = 0;
        // The braces of the last text looked at: marks can stand astray
        // anew only where a report changed them, and a reading of every
        // construct of a long chapter for each report would cost far more
        // than counting them.
        qsizetype opensSeen = -1;
        qsizetype closesSeen = -1;
    };
    std::optional<ConstructsSent> m_constructsSent;
    // The last text the session reported, and for which path, kept after a
    // close: what the next session's first text is reconciled against.
    std::optional<std::pair<QString, QString>> m_lastReported;
    // The room's text of each document whose session ended in this run,
    // as this side knew it then (every change handed to the session in
    // it), and as the room was last heard to hold it (what this side
    // handed over after that may never have reached the room), by path (a
    // few, the latest).
    // With it, that session's document as it ended (read once every
    // change handed to it had gone in): the next session carries on from
    // it, and the room gets what of it never reached there.
    struct AgreedText {
        QString known;
        std::optional<QString> heard;
        std::optional<QByteArray> state;
        quint64 reading = 0; // the read under way, if any
        // The text the ordinary push took to the server after that
        // session ended: keys typed while the next session of the document
        // opened, left before it was ready. The room holds them once the
        // push lands; that session's document never does.
        std::optional<QString> pushed;
        // The sync that took that push, and how many pushes of the
        // document it had seen taken before: what became of the push is
        // asked of it, not guessed from the texts.
        std::weak_ptr<ServerSyncCoordinator> pushedThrough;
        quint64 pushesTakenBefore = 0;
    };
    QHash<QString, AgreedText> m_agreed;
    quint64 m_stateReads = 0;
    // A session opening that waits for the document of the last one.
    std::optional<std::pair<QString, quint64>> m_openWhenRead;
    // What the last session of the document knew, when the opening one
    // carries on from its document.
    std::optional<QString> m_resumedFrom;
    // And what was pushed since it ended, if anything.
    std::optional<QString> m_resumedPushed;
    std::weak_ptr<ServerSyncCoordinator> m_resumedPushedThrough;
    quint64 m_resumedPushesTakenBefore = 0;
    // The first text of the room, held while that push is on its way: its
    // answer tells whether the room takes the keys from it or from the
    // join (the newest report replaces the one held).
    struct FirstTextHeld {
        QString text;
        bool resumed = false;
    };
    std::optional<FirstTextHeld> m_firstTextHeld;
    std::uint64_t m_issued = 0; // local changes handed to the session
    // The session holding the changes handed to it in this turn of the
    // event loop, to send them as one when the turn ends.
    std::weak_ptr<LiveDocSession> m_holdingTurn;
    std::uint64_t m_lastReportNumber = 0; // of the last report taken
    // The document of a session whose connection broke, following the
    // writer's typing until a session carries on from it.
    struct KeptDocumentCopy;
    std::unique_ptr<KeptDocumentCopy> m_kept;
    // The path of a ready session that closed, until its document is kept
    // (or found not worth keeping): it stays the session's meanwhile, so no
    // ordinary push or pull takes a text the room holds more of.
    std::optional<QString> m_closingPath;
    // Its text when the opening session took it over.
    std::optional<QString> m_handedOver;
    QTimer *m_restWrite = nullptr;
    QTimer *m_retry = nullptr;
    int m_retryDelayMs = 0;

    QMap<std::uint64_t, LiveCursorState> m_cursorStates;
    QHash<std::uint64_t, QElapsedTimer> m_cursorSeen;
    QList<LiveCursorState> m_liveCursors;
    QTimer *m_cursorExpiry = nullptr;
    bool m_showAuthorship = false;
    QList<ServerAuthorRun> m_authorshipRuns;
    std::optional<QString> m_authorshipRelative;
    QTimer *m_authorshipFetch = nullptr;
    quint64 m_authorshipToken = 0;
};

} // namespace velto
