#pragma once

#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/live/PutBackWatch.h"
#include "VeltoCore/live/WebSocketTransport.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

// The live document session of an end-to-end encrypted project. It keeps
// the same CRDT text as the plain session, but the server sees no content,
// name or cursor: every update ("u"), full-state snapshot ("s") and
// awareness state ("a") travels as a sealed binary text in a small JSON
// text frame {"t":…,"b":"e2eeb:v1:…"}.
//
// Joining: the server's first frame should be {"t":"log","items":[…]}, the
// frames it holds; they are opened and applied. With no items the document
// starts from the server's stored copy (fetched, and sent as a snapshot,
// never as an update). Two writers may join an empty room at the same
// moment and both start it: the copy goes in as the same change in every
// program that starts from the same text (one writer id drawn from the
// text, no author), so the room holds it once whoever comes first. A copy
// that cannot be fetched starts nothing: the session fails to start (or,
// joined, ends as closed) rather than show an empty text. Then this
// client's presence goes out, and again every 15 seconds. The clients
// write the snapshots: when the server asks ("full"), after every 300
// updates, after seeding, and on stop when updates were made since the
// last one. Frames that do not open with the key are ignored, never shown.
//
// Opened with the state of an earlier session's document, it looks at the
// log first: when its frames share that document's history, the two are
// joined and a snapshot of the whole goes out (the room's log then holds
// what the earlier session sent that never reached it); otherwise, or with
// no log, the carried document is dropped and the session joins as a new
// one.
namespace velto {

// Fetches the server's copy of a document (already opened with the key
// when it is stored sealed): the empty text when the server holds none,
// nothing when it cannot be had (no answer, a refusal). `done` is called
// on the session's thread (the REST client lives on the same thread).
using DocumentFetcher = std::function<void(const QString &relative, std::function<void(std::optional<QString>)> done)>;

class EncryptedDocSession final : public LiveDocSession {
    Q_OBJECT
public:
    static constexpr int heartbeatMs = 15000;
    static constexpr int updatesPerSnapshot = 300;

    EncryptedDocSession(QString relative, std::unique_ptr<WebSocketTransport> transport, E2EE::Key key,
                        DocumentFetcher fetchDocument, QString userName, QString userColor,
                        RemoteTextHandler onRemoteText, AwarenessHandler onAwareness, QByteArray resumeState = {});
    ~EncryptedDocSession() override;

    QString currentText();
    // Presence is sent again every heartbeatMs; tests shorten it.
    void setHeartbeatInterval(int milliseconds) { m_heartbeat.setInterval(milliseconds); }
    void applyEdit(std::uint32_t index, std::uint32_t removed, const QString &inserted);
    void flushLocalUpdate();
    std::uint64_t awarenessClientID() const { return m_awarenessClientID; }
    std::int64_t updatesSinceSnapshot() const { return m_updatesSinceSnapshot; }

    struct Item {
        QString t;
        QString b;
    };
    // The change that starts an empty room from a stored text: the same
    // bytes in every program, so that rooms started by two writers at once
    // hold the text once.
    static QByteArray seedUpdate(const QString &relative, const QString &text);
    // A received frame: "t" required, "b" and "items" optional; one item
    // without both members spoils the frame.
    struct InFrame {
        QString t;
        std::optional<QString> b;
        std::optional<std::vector<Item>> items;
        static std::optional<InFrame> decode(const QString &text);
    };

protected:
    void doStart(std::function<void(Status)> done) override;
    void doApplyLocalText(const QString &text) override;
    void doApplyLocalTextMadeBeforeHearing(const QString &joined, const QString &base, const QString &wanted) override;
    void afterLocalChange() override;
    void doPublishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color) override;
    void doStop(std::function<void()> done) override;
    QString sharedText() override { return currentText(); }
    bool continuesAnothersRun(qsizetype at) override;
    bool followsOwnLatest(qsizetype at) override;
    void deliverSharedText() override;
    QByteArray encodedState() override;

private:
    // The first log, with a carried document: true when it was joined (a
    // snapshot is on its way, then `next`).
    bool joinLog(const std::vector<Item> &items, std::function<void()> next);
    void dropCarriedDocument();
    void listen();
    void handle(const InFrame &frame, std::function<void()> next);
    // `next` gets false when the room was empty and its first text could
    // not be fetched.
    void applyLog(const std::vector<Item> &items, std::function<void(bool)> next);
    void sendFrame(const QString &t, const QString &b, std::function<void(Status)> done);
    void sendSnapshot(std::function<void(Status)> done);
    void sendAwareness(const QString &extraMember, std::function<void(Status)> done);
    void reportText();
    // This writer's edit, its put-backs followed (PutBackWatch), then sent.
    void applyLocal(const LocalTextEdit &edit, bool madeBeforeHearing = false);
    // Keeps the others' edits since the last report, so that the owner
    // can show a collaborator's key as that key, not as a new text.
    void observe();

    std::unique_ptr<crdt::Doc> m_document;
    bool m_joining = false;
    std::unique_ptr<WebSocketTransport> m_transport;
    E2EE::Key m_key;
    DocumentFetcher m_fetchDocument;
    bool m_listenCancelled = false;
    bool m_stopped = false;
    QTimer m_heartbeat;
    QByteArray m_lastSentStateVector;
    std::int64_t m_updatesSinceSnapshot = 0;
    std::uint64_t m_awarenessClientID = 0;
    std::uint64_t m_awarenessClock = 0;
    PutBackWatch m_putBack;
    RemoteTextHandler m_onRemoteText;
    AwarenessHandler m_onAwareness;
    QString m_userName;
    QString m_userColor;
};

} // namespace velto
