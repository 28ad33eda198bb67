#include "VeltoCore/live/YDocSession.h"

#include <QPointer>
#include <QRandomGenerator>

#include <utility>

namespace velto {

YDocSession::YDocSession(QString relative, std::unique_ptr<WebSocketTransport> transport, QString userName,
                         QString userColor, RemoteTextHandler onRemoteText, AwarenessHandler onAwareness,
                         QByteArray resumeState)
    : LiveDocSession(std::move(relative))
    , m_document(std::make_unique<crdt::Doc>())
    , m_transport(std::move(transport))
    , m_onRemoteText(std::move(onRemoteText))
    , m_onAwareness(std::move(onAwareness))
    , m_userName(std::move(userName))
    , m_userColor(std::move(userColor))
{
    m_document->text(); // the shared text every client names "content"
    if (!resumeState.isEmpty() && m_document->applyUpdate(resumeState).ok() && !m_document->hasPending()) {
        m_joining = true; // what it holds reaches the room by the exchange, not as updates
    } else if (!resumeState.isEmpty()) {
        m_document = std::make_unique<crdt::Doc>();
        m_document->text();
    }
    observe();
    m_awareness.clientID = 1 + QRandomGenerator::system()->bounded(quint64(4294967294u));
    m_heartbeat.setInterval(heartbeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] {
        // The presence of the start, without a cursor.
        sendIgnoringFailure(m_awareness.awarenessMessage(m_presence));
    });
}

YDocSession::~YDocSession()
{
    m_listenCancelled = true;
    if (m_transport)
        m_transport->close();
}

QString YDocSession::currentText()
{
    return m_document->text().toString();
}

bool YDocSession::continuesAnothersRun(qsizetype at)
{
    return at >= 0 && m_document->text().continuesAnothersRun(std::uint64_t(at));
}

bool YDocSession::followsOwnLatest(qsizetype at)
{
    return at >= 0 && m_document->text().followsOwnLatest(std::uint64_t(at));
}

QByteArray YDocSession::encodedState()
{
    return m_document->encodeStateAsUpdate().value_or(QByteArray());
}

void YDocSession::sendIgnoringFailure(const YWireMessage &message)
{
    m_transport->send(WebSocketFrame::makeData(message.encode()), [](Status) {});
}

void YDocSession::doStart(std::function<void(Status)> done)
{
    // A carried document asks for all the room holds, to see whose history
    // it is before anything is joined.
    const YWireMessage step1 = YWireMessage::syncStep1(m_joining ? crdt::Doc().stateVector() : m_document->stateVector());
    QPointer<YDocSession> self(this);
    m_transport->send(WebSocketFrame::makeData(step1.encode()), [self, done](Status sent) {
        if (!self)
            return;
        if (!sent) {
            done(sent);
            return;
        }
        self->m_presence = presenceState(self->m_userName, self->m_userColor);
        const YWireMessage presence = self->m_awareness.awarenessMessage(self->m_presence);
        self->m_transport->send(WebSocketFrame::makeData(presence.encode()), [self, done](Status announced) {
            if (!self)
                return;
            if (!announced) {
                done(announced);
                return;
            }
            if (!self->m_stopped) {
                self->listen();
                self->m_heartbeat.start();
            }
            done(Status::success());
        });
    });
}

void YDocSession::listen()
{
    m_listening = true;
    QPointer<YDocSession> self(this);
    m_transport->receive([self](Result<WebSocketFrame> frame) {
        if (!self || self->m_listenCancelled)
            return;
        if (!frame) {
            self->m_listening = false;
            if (!self->m_stopped && self->m_onClosed)
                self->m_onClosed();
            return;
        }
        self->handle(*frame);
        if (self && !self->m_listenCancelled)
            self->listen();
    });
}

void YDocSession::handle(const WebSocketFrame &frame)
{
    if (frame.kind == WebSocketFrame::Kind::text)
        return;
    auto decoded = YWireMessage::decode(frame.data);
    if (!std::holds_alternative<YWireMessage>(decoded))
        return;
    const YWireMessage &message = std::get<YWireMessage>(decoded);
    switch (message.kind) {
    case YWireMessage::Kind::syncStep1:
        if (m_joining)
            m_heldSyncStep1 = message.payload;
        else
            answerSyncStep1(message.payload);
        break;
    case YWireMessage::Kind::syncStep2:
    case YWireMessage::Kind::update:
        if (m_joining) {
            if (message.kind == YWireMessage::Kind::update) {
                m_heldUpdates.append(message.payload);
                break;
            }
            joinRoom(message.payload);
        } else {
            m_document->applyUpdate(message.payload);
            takeOutSecondPutBack();
        }
        // Another writer's update can come before the server's answer to
        // sync step 1: the text is then a part of the document (its
        // changes wait for what they build on) and no text to report.
        if (message.kind == YWireMessage::Kind::syncStep2 && !std::exchange(m_synced, true)) {
            // This writer's keys come after those of the writers already
            // in the room where they meet at one place: one who is typing
            // where this writer starts keeps their word whole.
            m_document->takeClientIDAboveOthers();
        }
        if (m_synced)
            report();
        break;
    case YWireMessage::Kind::awareness: {
        QList<AwarenessEntry> others;
        for (const AwarenessEntry &entry : message.entries)
            if (entry.clientID != m_awareness.clientID)
                others.append(entry);
        if (m_onAwareness)
            m_onAwareness(others);
        break;
    }
    case YWireMessage::Kind::queryAwareness: break;
    }
}

void YDocSession::answerSyncStep1(const QByteArray &stateVector)
{
    // A vector that cannot be read is left unanswered.
    if (auto update = m_document->encodeStateAsUpdate(stateVector))
        sendIgnoringFailure(YWireMessage::syncStep2(*update));
}

void YDocSession::joinRoom(const QByteArray &roomState)
{
    m_joining = false;
    crdt::Doc room;
    room.applyUpdate(roomState); // unreadable: a room with nothing of the carried history
    const QByteArray roomVector = room.stateVector();
    if (sharesHistory(m_document->stateVector(), roomVector)) {
        m_document->applyUpdate(roomState);
        markResumed();
        // What the room lacks of the carried document (changes sent before
        // the last session closed that it never got, and those made since).
        if (auto missing = m_document->encodeStateAsUpdate(roomVector))
            sendIgnoringFailure(YWireMessage::update(*missing));
    } else {
        // A room that started afresh: joining would put every word of the
        // text in twice. This session starts from the room's, as a new one.
        m_document = std::make_unique<crdt::Doc>();
        observe();
        noteRemoteEdits(std::nullopt); // another document: no edits of the last text
        m_document->applyUpdate(roomState);
    }
    for (const QByteArray &update : std::as_const(m_heldUpdates))
        m_document->applyUpdate(update);
    m_heldUpdates.clear();
    if (m_heldSyncStep1)
        answerSyncStep1(*std::exchange(m_heldSyncStep1, std::nullopt));
}

void YDocSession::deliverSharedText()
{
    if (m_synced)
        report();
}

void YDocSession::report()
{
    if (!m_onRemoteText)
        return;
    beginReport();
    m_onRemoteText(currentText());
}

void YDocSession::observe()
{
    // Each local transaction goes out as its own update, as a Yjs client
    // sends it: never what arrived from the others meanwhile.
    m_document->setUpdateObserver([this](const QByteArray &update) {
        if (m_inLocalChange)
            m_localUpdates.append(update);
        else if (m_heldSince)
            m_heardWhileHeld = true;
    });
    m_document->text().setEditObserver([this](const crdt::TextEdits &edits, bool local) {
        if (local)
            return;
        noteRemoteEdits(edits);
        m_putBack.remoteEdits(edits);
    });
}

void YDocSession::doApplyLocalText(const QString &text)
{
    const auto change = LocalTextEdit::between(currentText(), text);
    if (!change)
        return;
    applyLocal(*change);
}

void YDocSession::doApplyLocalTextMadeBeforeHearing(const QString &joined, const QString &base, const QString &wanted)
{
    const QString current = currentText();
    const auto change = LocalTextEdit::between(current, joined);
    if (!change)
        return;
    applyLocal(*change, true);
    m_putBack.joinedMadeBeforeHearing(base, wanted, current, joined);
    // Another writer's put-back heard before it may now stand beside it.
    takeOutSecondPutBack();
}

void YDocSession::doApplyLocalEdit(const LocalTextEdit &edit, const QString &)
{
    applyLocal(edit);
}

void YDocSession::afterLocalChange()
{
    // The writer's Undo put back a stretch beside another's put-back of
    // keys it holds: the owner is told the text with them once.
    if (!m_putBack.besideMine())
        return;
    takeOutSecondPutBack();
    deliverSharedText();
}

void YDocSession::applyLocal(const LocalTextEdit &edit, bool madeBeforeHearing)
{
    m_putBack.localEdit(m_document->text(), edit, madeBeforeHearing);
    m_inLocalChange = true;
    edit.applyTo(*m_document, m_userName);
    m_inLocalChange = false;
    flushLocalUpdate();
}

void YDocSession::applyEdit(std::uint32_t index, std::uint32_t removed, const QString &inserted)
{
    applyLocal(LocalTextEdit{index, removed, inserted});
}

void YDocSession::takeOutSecondPutBack()
{
    if (m_putBack.keepOnce(m_document->text(), [this](const LocalTextEdit &edit) { applyLocal(edit); }))
        noteRemoteEdits(std::nullopt); // the report gives the whole text
}

void YDocSession::doHoldLocalChanges()
{
    if (m_heldSince)
        return;
    m_heldSince = m_document->stateVector();
    m_heardWhileHeld = false;
}

void YDocSession::doSendHeldLocalChanges()
{
    if (!m_heldSince)
        return;
    const QByteArray since = *std::exchange(m_heldSince, std::nullopt);
    // Only this side's changes since then: one update holds them all.
    // Heard among them, the others' changes go nowhere but from the room,
    // and each local update goes as it was made.
    if (m_localUpdates.size() > 1 && !m_heardWhileHeld) {
        if (std::optional<QByteArray> merged = m_document->encodeStateAsUpdate(since))
            m_localUpdates = {*merged};
    }
    flushLocalUpdate();
}

void YDocSession::flushLocalUpdate()
{
    if (m_heldSince)
        return;
    for (const QByteArray &update : std::exchange(m_localUpdates, {}))
        sendIgnoringFailure(YWireMessage::update(update));
}

void YDocSession::doPublishCursor(std::int64_t anchor, std::int64_t head, const QString &name, const QString &color)
{
    sendIgnoringFailure(m_awareness.awarenessMessage(presenceStateWithCursor(name, color, anchor, head)));
}

void YDocSession::doStop(std::function<void()> done)
{
    doSendHeldLocalChanges();
    m_stopped = true;
    m_heartbeat.stop();
    m_listenCancelled = true;
    QPointer<YDocSession> self(this);
    m_transport->send(WebSocketFrame::makeData(m_awareness.removalMessage().encode()), [self, done](Status) {
        if (self)
            self->m_transport->close();
        done();
    });
}

} // namespace velto
