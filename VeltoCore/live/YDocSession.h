#pragma once

#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/live/PutBackWatch.h"
#include "VeltoCore/live/WebSocketTransport.h"
#include "VeltoCore/live/crdt/Doc.h"

#include <QTimer>

#include <memory>
#include <optional>

// The plain live document session: a CRDT copy of the document's text kept
// in step with the service by the Yjs sync and awareness protocol, one
// binary frame per message.
//
// Start sends this client's state vector (sync step 1) and its presence.
// Every local change sends the update of its own transaction, as a Yjs
// client does; every remote update or sync step 2 is applied and the
// whole text reported, from the server's sync step 2 on; a sync step 1
// from the server is answered with what it lacks. Presence is sent again
// every 15 seconds, and "null" on stop.
//
// Opened with the state of an earlier session's document, it asks for the
// room's whole state (sync step 1 with an empty vector) and, until that
// arrives, holds back the room's updates and its sync step 1: when the
// room shares the carried document's history the two are joined and the
// room gets what it lacks; otherwise the carried document is dropped for
// the room's.
namespace velto {

class YDocSession final : public LiveDocSession {
    Q_OBJECT
public:
    static constexpr int heartbeatMs = 15000;

    YDocSession(QString relative, std::unique_ptr<WebSocketTransport> transport, QString userName, QString userColor,
                RemoteTextHandler onRemoteText, AwarenessHandler onAwareness, QByteArray resumeState = {});
    ~YDocSession() override;

    // For tests and the owner's thread only through queued calls.
    QString currentText();
    // Presence is sent again every heartbeatMs; tests shorten it.
    void setHeartbeatInterval(int milliseconds) { m_heartbeat.setInterval(milliseconds); }
    void applyEdit(std::uint32_t index, std::uint32_t removed, const QString &inserted);
    void flushLocalUpdate();
    std::uint64_t awarenessClientID() const { return m_awareness.clientID; }

protected:
    void doStart(std::function<void(Status)> done) override;
    void doApplyLocalText(const QString &text) override;
    void doApplyLocalTextMadeBeforeHearing(const QString &joined, const QString &base, const QString &wanted) override;
    void doApplyLocalEdit(const LocalTextEdit &edit, const QString &text) override;
    void afterLocalChange() override;
    void doHoldLocalChanges() override;
    void doSendHeldLocalChanges() override;
    void doPublishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color) override;
    void doStop(std::function<void()> done) override;
    QString sharedText() override { return currentText(); }
    bool continuesAnothersRun(qsizetype at) override;
    bool followsOwnLatest(qsizetype at) override;
    void deliverSharedText() override;
    QByteArray encodedState() override;

private:
    void listen();
    void handle(const WebSocketFrame &frame);
    void sendIgnoringFailure(const YWireMessage &message);
    // The room's whole state arrived while a carried document waited.
    void joinRoom(const QByteArray &roomState);
    void answerSyncStep1(const QByteArray &stateVector);
    // A new document, or one carried on: its text reports its edits.
    void observe();
    void report();
    void applyLocal(const LocalTextEdit &edit, bool madeBeforeHearing = false);
    // After an update from the room: one copy of the keys both writers
    // put back stays (see PutBackWatch).
    void takeOutSecondPutBack();

    std::unique_ptr<crdt::Doc> m_document;
    // A carried document waits for the room's whole state; what the room
    // sends meanwhile waits with it.
    bool m_joining = false;
    QList<QByteArray> m_heldUpdates;
    std::optional<QByteArray> m_heldSyncStep1;
    std::unique_ptr<WebSocketTransport> m_transport;
    LocalAwareness m_awareness;
    bool m_listening = false;
    bool m_listenCancelled = false;
    bool m_stopped = false;
    bool m_synced = false; // the server's sync step 2 arrived
    QTimer m_heartbeat;
    QString m_presence;
    // The updates of the local change being made, sent once it is made.
    bool m_inLocalChange = false;
    QList<QByteArray> m_localUpdates;
    // While local changes are held: the state before the first of them,
    // and whether the others' were heard since.
    std::optional<QByteArray> m_heldSince;
    bool m_heardWhileHeld = false;
    PutBackWatch m_putBack;
    RemoteTextHandler m_onRemoteText;
    AwarenessHandler m_onAwareness;
    QString m_userName;
    QString m_userColor;
};

} // namespace velto
