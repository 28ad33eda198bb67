#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/live/YWireMessage.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A live document session: one document of a cloud project kept in step
// with the other writers over one WebSocket, plain (YDocSession) or sealed
// end to end (EncryptedDocSession). Sessions are made by LiveDoc::open.
//
// A session lives on one thread (the network thread in the program) and
// everything it does happens there, one step at a time: its operations may
// be called from any thread and run there in the order they were called.
// Its handlers and completions are called there too; an owner on another
// thread hops back with a queued call.
//
// Failures are reported only by start(): later send failures are dropped,
// and a broken connection is reported once through the closed handler
// (never after stop()). A session is never reconnected; opening a new one
// after a close is the owner's business. A new session can carry on from
// the document of one that closed (its state, read after the close, with
// what was typed meanwhile): when the server's room still holds the
// history that document came from, the two meet by the ordinary exchange
// of what each lacks, so changes sent before the close that never reached
// the room go to it again and none arrives twice; when the room started
// afresh (its history is another), the carried document is dropped and the
// session starts from the room's, as a new one does.
namespace velto {

using RemoteTextHandler = std::function<void(const QString &text)>;
using AwarenessHandler = std::function<void(const QList<AwarenessEntry> &others)>;

// The one edit that turns `current` into `wanted`: the longest common
// prefix and suffix in UTF-16 code units, both widened so that neither
// ends inside a surrogate pair (an edit that replaced half an emoji would
// turn the other half into U+FFFD everywhere). Equal texts are equal code
// units: canonically equivalent texts still differ.
struct LocalTextEdit {
    std::uint64_t position = 0;
    std::uint64_t removed = 0;
    QString inserted;

    static std::optional<LocalTextEdit> between(const QString &current, const QString &wanted);
    // The text `current` becomes when the change from `base` to `wanted` is
    // made on it, `current` being `base` with other changes made: the
    // change moves by what was inserted or removed before it, text removed
    // by both is removed once, and what the others inserted stays, also
    // inside a stretch this change removes.
    // At a place where both inserted, this change's text goes before theirs,
    // unless `goesOnFromTheirLast` tells that their text there (starting
    // at that position of `current`) goes on from their own character
    // before it: a run of their keys stays whole, this text after it.
    // A review construct both gained that `base` lacks is made once, its
    // marks whole, with what each typed beside it or inside it. Keys typed
    // outside the constructs of `base`, or at the edge of one, stay outside
    // those of `current`, on the side they were typed on, unless
    // `goesOnFromOwnLast` tells that the text before their place in
    // `current` is this writer's latest key: a construct the others made
    // at once took that key in (the room put it before their marks), and
    // the keys typed on from it stay after it, the run whole. Texts this
    // change puts in where the others took text out keep their order.
    static QString rebase(const QString &base, const QString &wanted, const QString &current,
                          const std::function<bool(qsizetype)> &goesOnFromTheirLast = {},
                          const std::function<bool(qsizetype)> &goesOnFromOwnLast = {});
    // The edit as the pieces that make it on a text whose replaced stretch
    // is `replaced`, last first: a replacement that keeps a stretch of what
    // it replaces (its new text stands whole in it), or keeps all of it but
    // parts of review constructs, is the removals around what it keeps;
    // any other edit is itself.
    static QList<LocalTextEdit> keepingWhatStays(const LocalTextEdit &edit, QStringView replaced);
    // Applies it to the document's text in one transaction, the inserted
    // text carrying its author's name and going right after the character
    // before it, never past text deleted there (crdt::Placement). Text put in right after another
    // writer's latest key goes after their keys still on the way there
    // (crdt::Doc::takeClientIDToFollow).
    void applyTo(crdt::Doc &document, const QString &author) const;
};

class LiveDocSession : public QObject {
    Q_OBJECT
public:
    // The document's path in the project; fixed at creation, readable
    // from any thread.
    const QString &relative() const { return m_relative; }

    // Brings the session online; `done` gets the transport's error if the
    // first messages cannot be sent (or, encrypted, the first received).
    void start(std::function<void(Status)> done = {});
    // Makes the shared text equal to `text` and sends the change.
    void applyLocalText(const QString &text);
    // Makes the change that turns `basedOn` into `text` and sends it.
    // `basedOn` is what the owner last knew the shared text to be (the last
    // text delivered to it, or the last it handed over). When other writers'
    // changes arrived in between, the change is moved past theirs instead
    // of undoing them, and the text that results is delivered through the
    // remote-text handler, so the owner sees both.
    // `exact`, when given, is that very change as the writer made it: its
    // place decides which neighbours the inserted text is tied to (two
    // writers typing at one spot each follow their own letters), where a
    // comparison of the texts could only guess among repeated characters.
    // It is used only while it turns `basedOn` into `text`.
    // `joinAgain`, when given, is how `text` was made from `basedOn` (a
    // join of the owner's document with a text of the room): when the
    // shared text is no longer `basedOn`, the text is made again from the
    // shared text as it is, instead of moving `text`'s change past the
    // others' (unless it gives nothing). What reached the room meanwhile by
    // another way (an ordinary push of the owner's own keys) is then joined
    // as what it is, never put in a second time beside the same keys of
    // the join.
    using JoinAgain = std::function<std::optional<QString>(const QString &shared)>;
    void applyLocalEdit(const QString &basedOn, const QString &text, std::optional<LocalTextEdit> exact = {},
                        JoinAgain joinAgain = {});
    // The local changes made from here until sendHeldLocalChanges() go to
    // the others as one update where they can: keys typed at once travel
    // together, so none of them reaches another copy ahead of the rest.
    void holdLocalChanges();
    void sendHeldLocalChanges();
    // How many of applyLocalText and applyLocalEdit have been applied. Read
    // in the remote-text handler (on the session's thread), it tells how
    // many of the owner's changes the delivered text holds.
    std::uint64_t localChangesApplied() const { return m_localChangesApplied.load(); }
    // True once the session's text carries on from the document state it
    // was opened with (the room held that document's history). Read in the
    // remote-text handler, like localChangesApplied.
    bool resumed() const { return m_resumed.load(); }
    // Read in the remote-text handler too: the number of this report (one
    // more than the last), and the edits that turned the text of the last
    // report, with the owner's own changes since, into this one, in the
    // text's UTF-16 positions; none when they are not known (the owner
    // then takes the whole text).
    std::uint64_t reportNumber() const { return m_reportNumber; }
    const crdt::TextEdits &reportedEdits() const { return m_reportedEdits; }
    // Whether the reported edits run instead from the text the owner's
    // latest change made (`text` of the last applyLocalEdit, made before
    // hearing of the others' edits), whichever reports the owner took.
    bool reportedFromOwnText() const { return m_reportedFromOwnText; }
    // The whole document as an update, to open a later session with, once
    // every operation called before has run (a closed session still takes
    // changes into its document). `done` is called on the session's thread.
    void readDocumentState(std::function<void(QByteArray state)> done);
    // Publishes this writer's presence with a cursor (positions as the owner
    // counts them, sent as they are).
    void publishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color);
    // Ends the session for good; `done` once the connection is closed.
    void stop(std::function<void()> done = {});
    // Called when the connection ends while the session was not stopped.
    void setOnClosed(std::function<void()> handler);

protected:
    explicit LiveDocSession(QString relative) : m_relative(std::move(relative)) {}

    // The same operations, on the session's thread.
    virtual void doStart(std::function<void(Status)> done) = 0;
    virtual void doApplyLocalText(const QString &text) = 0;
    // The owner's change of `base` into `wanted`, made before hearing of
    // the others' edits since, joined with them into `joined`.
    virtual void doApplyLocalTextMadeBeforeHearing(const QString &joined, const QString &base, const QString &wanted)
    {
        Q_UNUSED(base);
        Q_UNUSED(wanted);
        doApplyLocalText(joined);
    }
    // The change made at its place; by default as a text.
    virtual void doApplyLocalEdit(const LocalTextEdit &edit, const QString &text);
    // After the owner's change made on the text it knew was counted: the
    // session may change its writer's own copy again (and report the text).
    virtual void afterLocalChange() {}
    virtual void doHoldLocalChanges() {}
    virtual void doSendHeldLocalChanges() {}
    virtual void doPublishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color) = 0;
    virtual void doStop(std::function<void()> done) = 0;
    // The shared text now, and its delivery to the remote-text handler.
    virtual QString sharedText() = 0;
    // Whether the shared text's character at `at` is another writer's,
    // put in right after their own one before it.
    virtual bool continuesAnothersRun(qsizetype) { return false; }
    // Whether the shared text's character before `at` is the latest this
    // session put in.
    virtual bool followsOwnLatest(qsizetype) { return false; }
    virtual void deliverSharedText() = 0;
    virtual QByteArray encodedState() = 0;
    void markResumed() { m_resumed = true; }
    // Subclasses note every remote edit (none: not known) as it is made,
    // and begin each report just before they call the handler.
    void noteRemoteEdits(const crdt::TextEdits &edits);
    void beginReport();

    std::function<void()> m_onClosed;

private:
    void onThread(std::function<void()> step);
    // A removal moved past the others' edits: the text it leaves, and
    // their edits as they run on the owner's text with the removal made.
    struct MovedRemoval {
        QString text;
        std::vector<crdt::TextEdit> heard;
    };
    static std::optional<MovedRemoval> removalMovedPast(const QString &base, const LocalTextEdit &removal,
                                                        const std::vector<const crdt::TextEdit *> &heard,
                                                        const QString &current);
    // The owner's removal from `basedOn` (making `text`) moved past the
    // others' edits heard since, to `current` without the very stretch it
    // took out; none when those edits cannot be told or reach into it.
    std::optional<MovedRemoval> removalMovedPastHeard(const QString &basedOn, const QString &text,
                                                      const std::optional<LocalTextEdit> &exact,
                                                      const QString &current) const;
    const QString m_relative;
    std::atomic<std::uint64_t> m_localChangesApplied{0};
    std::atomic<bool> m_resumed{false};
    std::uint64_t m_reportNumber = 0;
    crdt::TextEdits m_reportedEdits;
    bool m_reportedFromOwnText = false;
    crdt::TextEdits m_editsSinceReport = std::vector<crdt::TextEdit>{};
    bool m_nextReportFromOwnText = false;
    // The edits of the last reports, the latest last: an owner's removal
    // made on a text some of them had yet to reach follows them to the
    // very stretch it took out.
    struct ReportEdits {
        crdt::TextEdits edits;
        bool fromOwnText = false;
    };
    std::deque<ReportEdits> m_lastReportsEdits;
};

// Whether two documents' state vectors share a writer's history: a room
// rebuilt from a stored text has a history of its own (a new writer id
// inserted the whole text), so a document carried over from before shares
// none of it. Empty or unreadable vectors share nothing.
bool sharesHistory(QByteArrayView stateVector, QByteArrayView otherStateVector);

} // namespace velto
