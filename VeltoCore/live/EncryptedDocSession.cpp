#include "VeltoCore/live/EncryptedDocSession.h"

#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonRead.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>

namespace velto {

std::optional<EncryptedDocSession::InFrame> EncryptedDocSession::InFrame::decode(const QString &text)
{
    const auto parsed = JsonParse::parse(text.toUtf8());
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    const QJsonObject object = parsed->toObject();
    InFrame frame;
    const QJsonValue t = object.value(QLatin1StringView("t"));
    if (!t.isString())
        return std::nullopt;
    frame.t = t.toString();
    // Absent or null is none; another type spoils the frame.
    if (!JsonRead::optionalMember(object, QLatin1StringView("b"), frame.b,
                                  [](const QJsonObject &o, QLatin1StringView k, QString &out) { return JsonRead::string(o, k, out); }))
        return std::nullopt;
    const QJsonValue items = object.value(QLatin1StringView("items"));
    if (!items.isUndefined() && !items.isNull()) {
        if (!items.isArray())
            return std::nullopt;
        std::vector<Item> list;
        for (const QJsonValue &item : items.toArray()) {
            const QJsonObject entry = item.toObject();
            const QJsonValue itemT = entry.value(QLatin1StringView("t"));
            const QJsonValue itemB = entry.value(QLatin1StringView("b"));
            if (!item.isObject() || !itemT.isString() || !itemB.isString())
                return std::nullopt;
            list.push_back({itemT.toString(), itemB.toString()});
        }
        frame.items = std::move(list);
    }
    return frame;
}

QByteArray EncryptedDocSession::seedUpdate(const QString &relative, const QString &text)
{
    // A writer id of 32 bits (as every Yjs peer draws its own) from the
    // document and its text: programs that start from the same text make
    // the same change, which a room takes in once; another text is another
    // writer, so nothing of one is taken for the other.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("velto live seed"));
    hash.addData(relative.toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(text.toUtf8());
    const QByteArray digest = hash.result();
    std::uint64_t client = 0;
    for (int i = 0; i < 4; ++i)
        client = (client << 8) | std::uint8_t(digest[i]);
    crdt::Doc seed(client == 0 ? 1 : client);
    // No author: nobody typed the stored text in this room.
    seed.text().insert(0, text, std::nullopt);
    return seed.encodeStateAsUpdate().value_or(QByteArray());
}

EncryptedDocSession::EncryptedDocSession(QString relative, std::unique_ptr<WebSocketTransport> transport, E2EE::Key key,
                                         DocumentFetcher fetchDocument, QString userName, QString userColor,
                                         RemoteTextHandler onRemoteText, AwarenessHandler onAwareness,
                                         QByteArray resumeState)
    : LiveDocSession(std::move(relative))
    , m_document(std::make_unique<crdt::Doc>())
    , m_transport(std::move(transport))
    , m_key(std::move(key))
    , m_fetchDocument(std::move(fetchDocument))
    , m_onRemoteText(std::move(onRemoteText))
    , m_onAwareness(std::move(onAwareness))
    , m_userName(std::move(userName))
    , m_userColor(std::move(userColor))
{
    m_document->text(); // the shared text every client names "content"
    observe();
    if (!resumeState.isEmpty()) {
        if (m_document->applyUpdate(resumeState).ok() && !m_document->hasPending()) {
            m_joining = true;
            m_lastSentStateVector = m_document->stateVector();
        } else {
            dropCarriedDocument();
        }
    }
    // Up to 2^53 - 1, the largest integer every JavaScript reader keeps exact.
    m_awarenessClientID = 1 + QRandomGenerator::system()->bounded(quint64((std::uint64_t(1) << 53) - 1));
    m_heartbeat.setInterval(heartbeatMs);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { sendAwareness(QString(), [](Status) {}); });
}

EncryptedDocSession::~EncryptedDocSession()
{
    m_listenCancelled = true;
    if (m_transport)
        m_transport->close();
}

QString EncryptedDocSession::currentText()
{
    return m_document->text().toString();
}

bool EncryptedDocSession::continuesAnothersRun(qsizetype at)
{
    return at >= 0 && m_document->text().continuesAnothersRun(std::uint64_t(at));
}

bool EncryptedDocSession::followsOwnLatest(qsizetype at)
{
    return at >= 0 && m_document->text().followsOwnLatest(std::uint64_t(at));
}

QByteArray EncryptedDocSession::encodedState()
{
    return m_document->encodeStateAsUpdate().value_or(QByteArray());
}

void EncryptedDocSession::dropCarriedDocument()
{
    m_joining = false;
    m_document = std::make_unique<crdt::Doc>();
    m_document->text();
    observe();
    noteRemoteEdits(std::nullopt); // another document: no edits of the last text
    m_lastSentStateVector.clear();
}

void EncryptedDocSession::observe()
{
    m_document->text().setEditObserver([this](const crdt::TextEdits &edits, bool local) {
        if (local)
            return;
        noteRemoteEdits(edits);
        m_putBack.remoteEdits(edits);
    });
}

bool EncryptedDocSession::joinLog(const std::vector<Item> &items, std::function<void()> next)
{
    m_joining = false;
    crdt::Doc room;
    for (const Item &item : items) {
        if (const auto update = E2EE::openBytesText(item.b, m_key))
            room.applyUpdate(*update);
    }
    if (!sharesHistory(m_document->stateVector(), room.stateVector())) {
        dropCarriedDocument();
        return false;
    }
    if (const auto whole = room.encodeStateAsUpdate())
        m_document->applyUpdate(*whole);
    markResumed();
    m_lastSentStateVector = m_document->stateVector();
    // The snapshot carries what the room lacks; it replaces the log.
    QPointer<EncryptedDocSession> self(this);
    sendSnapshot([self, next](Status) {
        if (!self)
            return;
        self->reportText();
        next();
    });
    return true;
}

void EncryptedDocSession::deliverSharedText()
{
    reportText();
}

void EncryptedDocSession::reportText()
{
    if (!m_onRemoteText)
        return;
    beginReport();
    m_onRemoteText(currentText());
}

void EncryptedDocSession::doStart(std::function<void(Status)> done)
{
    QPointer<EncryptedDocSession> self(this);
    m_transport->receive([self, done](Result<WebSocketFrame> first) {
        if (!self)
            return;
        if (!first) {
            done(first.failure());
            return;
        }
        auto announce = [self, done] {
            if (!self)
                return;
            // The room's text is here: this writer's keys come after those
            // of the writers already in it where they meet at one place.
            self->m_document->takeClientIDAboveOthers();
            self->sendAwareness(QString(), [self, done](Status sent) {
                if (!self)
                    return;
                if (!sent) {
                    done(sent);
                    return;
                }
                if (!self->m_stopped) {
                    self->listen();
                    self->m_heartbeat.start();
                }
                done(Status::success());
            });
        };
        // Only a log is taken as the first frame; anything else is dropped.
        if (first->kind == WebSocketFrame::Kind::text) {
            const auto frame = InFrame::decode(first->text);
            if (frame && frame->t == u"log") {
                const std::vector<Item> items = frame->items.value_or(std::vector<Item>{});
                if (self->m_joining && self->joinLog(items, announce))
                    return;
                self->applyLog(items, [self, done, announce](bool started) {
                    if (!self)
                        return;
                    if (!started) {
                        // An empty room whose first text could not be had:
                        // joined, it would show the empty text as the
                        // document's.
                        done(Failure{QCoreApplication::translate("EncryptedDocSession", "The document's text could not be fetched from the server.")});
                        return;
                    }
                    announce();
                });
                return;
            }
        }
        if (self->m_joining)
            self->dropCarriedDocument();
        announce();
    });
}

void EncryptedDocSession::applyLog(const std::vector<Item> &items, std::function<void(bool)> next)
{
    if (!items.empty()) {
        for (const Item &item : items) {
            const auto update = E2EE::openBytesText(item.b, m_key);
            if (update)
                m_document->applyUpdate(*update);
        }
        reportText();
        next(true);
        return;
    }
    // The server holds no frames: start from its stored copy, unless this
    // document already has text (seeding again would put the copy in front
    // of it a second time).
    if (!currentText().isEmpty() || !m_fetchDocument) {
        reportText();
        next(true);
        return;
    }
    QPointer<EncryptedDocSession> self(this);
    m_fetchDocument(relative(), [self, next](std::optional<QString> text) {
        if (!self)
            return;
        if (!text) {
            next(false);
            return;
        }
        // Frames another writer sent meanwhile wait behind this step: a
        // room they started is started with the same change as this one.
        if (text->isEmpty() || !self->currentText().isEmpty()) {
            self->reportText();
            next(true);
            return;
        }
        self->m_document->applyUpdate(seedUpdate(self->relative(), *text));
        // The seeded text travels in the snapshot, never as an update.
        self->m_lastSentStateVector = self->m_document->stateVector();
        self->sendSnapshot([self, next](Status) {
            if (!self)
                return;
            self->reportText();
            next(true);
        });
    });
}

void EncryptedDocSession::listen()
{
    QPointer<EncryptedDocSession> self(this);
    m_transport->receive([self](Result<WebSocketFrame> received) {
        if (!self || self->m_listenCancelled)
            return;
        if (!received) {
            if (!self->m_stopped && self->m_onClosed)
                self->m_onClosed();
            return;
        }
        auto next = [self] {
            if (self && !self->m_listenCancelled)
                self->listen();
        };
        if (received->kind != WebSocketFrame::Kind::text) {
            next();
            return;
        }
        const auto frame = InFrame::decode(received->text);
        if (!frame) {
            next();
            return;
        }
        self->handle(*frame, next);
    });
}

void EncryptedDocSession::handle(const InFrame &frame, std::function<void()> next)
{
    if (frame.t == u"u" || frame.t == u"s") {
        if (frame.b) {
            if (const auto update = E2EE::openBytesText(*frame.b, m_key)) {
                m_document->applyUpdate(*update);
                // One copy of the keys both writers put back stays.
                if (m_putBack.keepOnce(m_document->text(), [this](const LocalTextEdit &edit) { applyLocal(edit); }))
                    noteRemoteEdits(std::nullopt); // the report gives the whole text
                reportText();
            }
        }
        next();
    } else if (frame.t == u"a") {
        if (frame.b) {
            if (const auto payload = E2EE::openBytesText(*frame.b, m_key)) {
                auto entries = decodeAwarenessPayload(*payload);
                if (auto *list = std::get_if<QList<AwarenessEntry>>(&entries)) {
                    QList<AwarenessEntry> others;
                    for (const AwarenessEntry &entry : *list)
                        if (entry.clientID != m_awarenessClientID)
                            others.append(entry);
                    if (m_onAwareness)
                        m_onAwareness(others);
                }
            }
        }
        next();
    } else if (frame.t == u"full") {
        sendSnapshot([next](Status) { next(); });
    } else if (frame.t == u"log") {
        QPointer<EncryptedDocSession> self(this);
        applyLog(frame.items.value_or(std::vector<Item>{}), [self, next](bool started) {
            if (!self)
                return;
            if (started) {
                next();
                return;
            }
            // Ended as a broken connection ends: the owner opens a new
            // session, which asks again.
            self->m_listenCancelled = true;
            if (!self->m_stopped && self->m_onClosed)
                self->m_onClosed();
        });
    } else {
        next();
    }
}

void EncryptedDocSession::sendFrame(const QString &t, const QString &b, std::function<void(Status)> done)
{
    // Both values are plain ASCII (a frame kind, a prefix and base64url).
    const QString text = QStringLiteral("{\"t\":\"") + t + QStringLiteral("\",\"b\":\"") + b + QStringLiteral("\"}");
    m_transport->send(WebSocketFrame::makeText(text), std::move(done));
}

void EncryptedDocSession::sendSnapshot(std::function<void(Status)> done)
{
    m_updatesSinceSnapshot = 0;
    const auto sealed = E2EE::sealBytesText(m_document->encodeStateAsUpdate().value_or(QByteArray()), m_key);
    if (!sealed) {
        done(sealed.failure());
        return;
    }
    sendFrame(QStringLiteral("s"), *sealed, std::move(done));
}

void EncryptedDocSession::sendAwareness(const QString &extraMember, std::function<void(Status)> done)
{
    ++m_awarenessClock;
    const QString state = presenceStateWith(m_userName, m_userColor, extraMember);
    const auto sealed = E2EE::sealBytesText(encodeAwarenessPayload({{m_awarenessClientID, m_awarenessClock, state}}), m_key);
    if (!sealed) {
        done(sealed.failure());
        return;
    }
    sendFrame(QStringLiteral("a"), *sealed, std::move(done));
}

void EncryptedDocSession::doApplyLocalText(const QString &text)
{
    const auto change = LocalTextEdit::between(currentText(), text);
    if (!change)
        return;
    applyLocal(*change);
}

void EncryptedDocSession::doApplyLocalTextMadeBeforeHearing(const QString &joined, const QString &base,
                                                            const QString &wanted)
{
    const QString current = currentText();
    const auto change = LocalTextEdit::between(current, joined);
    if (!change)
        return;
    applyLocal(*change, true);
    m_putBack.joinedMadeBeforeHearing(base, wanted, current, joined);
    // Another writer's put-back heard before it may now stand beside it.
    if (m_putBack.keepOnce(m_document->text(), [this](const LocalTextEdit &edit) { applyLocal(edit); }))
        noteRemoteEdits(std::nullopt); // the report gives the whole text
}

void EncryptedDocSession::afterLocalChange()
{
    // The writer's Undo put back a stretch beside another's put-back of
    // keys it holds: the owner is told the text with them once.
    if (!m_putBack.besideMine())
        return;
    if (m_putBack.keepOnce(m_document->text(), [this](const LocalTextEdit &edit) { applyLocal(edit); }))
        noteRemoteEdits(std::nullopt); // the report gives the whole text
    reportText();
}

void EncryptedDocSession::applyEdit(std::uint32_t index, std::uint32_t removed, const QString &inserted)
{
    applyLocal(LocalTextEdit{index, removed, inserted});
}

void EncryptedDocSession::applyLocal(const LocalTextEdit &edit, bool madeBeforeHearing)
{
    m_putBack.localEdit(m_document->text(), edit, madeBeforeHearing);
    edit.applyTo(*m_document, m_userName);
    flushLocalUpdate();
}

void EncryptedDocSession::flushLocalUpdate()
{
    const auto update = m_document->encodeStateAsUpdate(m_lastSentStateVector);
    if (!update || update->isEmpty())
        return;
    // Counted before the send: a change whose send fails waits for the
    // next snapshot.
    m_lastSentStateVector = m_document->stateVector();
    ++m_updatesSinceSnapshot;
    const auto sealed = E2EE::sealBytesText(*update, m_key);
    QPointer<EncryptedDocSession> self(this);
    auto afterSend = [self](Status) {
        if (self && self->m_updatesSinceSnapshot >= updatesPerSnapshot)
            self->sendSnapshot([](Status) {});
    };
    if (!sealed) {
        afterSend(sealed.failure());
        return;
    }
    sendFrame(QStringLiteral("u"), *sealed, afterSend);
}

void EncryptedDocSession::doPublishCursor(std::int64_t anchor, std::int64_t head, const QString &, const QString &)
{
    // The state always carries this session's own name and colour.
    sendAwareness(cursorMember(anchor, head), [](Status) {});
}

void EncryptedDocSession::doStop(std::function<void()> done)
{
    m_stopped = true;
    m_heartbeat.stop();
    m_listenCancelled = true;
    QPointer<EncryptedDocSession> self(this);
    auto close = [self, done](Status) {
        if (self)
            self->m_transport->close();
        done();
    };
    if (m_updatesSinceSnapshot > 0)
        sendSnapshot(close);
    else
        close(Status::success());
}

} // namespace velto
