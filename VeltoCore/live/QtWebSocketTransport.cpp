/*
 * Moves whole messages between the caller and a QWebSocket: outgoing ones wait in m_waiting until
 * the handshake completes, incoming ones wait in m_incoming until a receive takes them, one for
 * each receive. Callbacks leave through later(), so none runs inside the call or socket signal
 * that led to it. Loss, timeout, flood and close() all meet in ended(), and the first reason
 * recorded there or in close() answers whatever is asked afterwards.
 */
#include "VeltoCore/live/QtWebSocketTransport.h"

#include <QCoreApplication>
#include <QNetworkRequest>

namespace velto {

QString QtWebSocketTransport::floodSentence()
{
    return QCoreApplication::translate("QtWebSocketTransport", "The live connection was closed because the server sent more than it may.");
}

QtWebSocketTransport::QtWebSocketTransport(const QUrl &url, const WebSocketHeaders &headers)
{
    // QWebSocket closes the connection itself on a frame or message past
    // these, which then ends as a lost one.
    m_socket.setMaxAllowedIncomingFrameSize(quint64(maxMessageBytes));
    m_socket.setMaxAllowedIncomingMessageSize(quint64(maxMessageBytes));
    connect(&m_socket, &QWebSocket::connected, this, &QtWebSocketTransport::connected);
    // UnknownSocketError is what QWebSocket holds when no socket error was recorded, so it is read
    // as an orderly close by the other side.
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        ended(m_socket.error() == QAbstractSocket::UnknownSocketError
                  ? QCoreApplication::translate("QtWebSocketTransport", "The live connection was closed by the server.")
                  : m_socket.errorString());
    });
    // Once the connection is open an error is left to the disconnected signal, which reads the
    // same error text. Should both signals come for a failed opening, ended() keeps the first
    // reason.
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        if (!m_open)
            ended(m_socket.errorString());
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        if (m_closed)
            return;
        // QString stores two bytes for each UTF-16 unit, so a text of 1,000 units counts as 2,000
        // bytes against the queue limit.
        take(WebSocketFrame::makeText(text), qint64(text.size()) * 2);
    });
    connect(&m_socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &data) {
        if (m_closed)
            return;
        take(WebSocketFrame::makeData(data), data.size());
    });
    m_handshakeTimer.setSingleShot(true);
    m_handshakeTimer.setInterval(handshakeTimeoutMs);
    connect(&m_handshakeTimer, &QTimer::timeout, this, [this] {
        m_socket.abort();
        ended(QCoreApplication::translate("QtWebSocketTransport", "The live connection timed out."));
    });
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    m_handshakeTimer.start();
    // Opening comes last, with the signals connected and the timer running, so that even an early
    // failure reaches ended().
    m_socket.open(request);
}

QtWebSocketTransport::~QtWebSocketTransport()
{
    // Cutting the signals first keeps close() and abort() below from calling back into an object
    // being destroyed.
    m_socket.disconnect(this);
    if (m_open && !m_closed)
        m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    else
        m_socket.abort();
}

void QtWebSocketTransport::later(std::function<void()> call)
{
    // The call is posted to this object, so Qt drops it if the object is destroyed before the
    // event loop gets to it.
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void QtWebSocketTransport::connected()
{
    m_handshakeTimer.stop();
    if (m_closed)
        return;
    m_open = true;
    // Waiting messages go out in the order they were given. write() only queues their callbacks,
    // so no new send can slip in among them.
    while (!m_waiting.empty()) {
        Outgoing next = std::move(m_waiting.front());
        m_waiting.pop_front();
        write(std::move(next));
    }
}

// This can run more than once for one connection, for example from close() and again from the
// disconnected signal; later runs leave m_failure as it is.
void QtWebSocketTransport::ended(const QString &reason)
{
    m_handshakeTimer.stop();
    if (!m_closed) {
        m_closed = true;
        m_failure = reason.isEmpty() ? QCoreApplication::translate("QtWebSocketTransport", "The live connection was lost.") : reason;
    }
    while (!m_waiting.empty()) {
        auto done = std::move(m_waiting.front().done);
        m_waiting.pop_front();
        later([done = std::move(done), failure = m_failure] { done(Failure{failure}); });
    }
    // Messages that arrived before a loss are still handed out first; the failure is told only
    // once m_incoming is empty.
    deliver();
}

void QtWebSocketTransport::write(Outgoing outgoing)
{
    if (outgoing.frame.kind == WebSocketFrame::Kind::text)
        m_socket.sendTextMessage(outgoing.frame.text);
    else
        m_socket.sendBinaryMessage(outgoing.frame.data);
    // Success means that QWebSocket took the message, not that the other side received it.
    later([done = std::move(outgoing.done)] { done(Status::success()); });
}

void QtWebSocketTransport::send(const WebSocketFrame &frame, std::function<void(Status)> done)
{
    if (m_closed) {
        later([done = std::move(done), failure = m_failure] { done(Failure{failure}); });
        return;
    }
    if (!m_open) {
        m_waiting.push_back({frame, std::move(done)});
        return;
    }
    write({frame, std::move(done)});
}

void QtWebSocketTransport::receive(std::function<void(Result<WebSocketFrame>)> done)
{
    // There is room for one receiver: a new receive takes the place of one still waiting, so
    // callers ask again only after an answer.
    m_receiver = std::move(done);
    deliver();
}

void QtWebSocketTransport::take(WebSocketFrame frame, qint64 bytes)
{
    // A peer that sends faster than the room reads is dropped rather than
    // let the unread messages grow without end.
    if (qsizetype(m_incoming.size()) >= maxQueuedFrames || m_queuedBytes + bytes > maxQueuedBytes) {
        // The signals are cut before abort(), or its disconnected signal could record another
        // reason before the flood sentence.
        m_socket.disconnect(this);
        m_socket.abort();
        m_incoming.clear();
        m_incomingBytes.clear();
        m_queuedBytes = 0;
        ended(floodSentence());
        return;
    }
    m_queuedBytes += bytes;
    m_incoming.push_back(std::move(frame));
    m_incomingBytes.push_back(bytes);
    deliver();
}

void QtWebSocketTransport::deliver()
{
    if (!m_receiver)
        return;
    if (!m_incoming.empty()) {
        WebSocketFrame frame = std::move(m_incoming.front());
        m_incoming.pop_front();
        m_queuedBytes -= m_incomingBytes.front();
        m_incomingBytes.pop_front();
        // Emptying m_receiver here lets the receiver ask for the next message from inside its own
        // callback, and holds further messages back until it does.
        later([receiver = std::exchange(m_receiver, {}), frame = std::move(frame)] { receiver(frame); });
    } else if (m_closed) {
        later([receiver = std::exchange(m_receiver, {}), failure = m_failure] { receiver(Failure{failure}); });
    }
}

void QtWebSocketTransport::close()
{
    if (m_closed)
        return;
    // Set before the socket closes, this makes the handlers ignore messages that still arrive
    // during the closing handshake. Unlike a loss, close() also throws away what was received but
    // not read.
    m_closed = true;
    m_failure = QCoreApplication::translate("QtWebSocketTransport", "The live connection was closed.");
    m_incoming.clear();
    m_incomingBytes.clear();
    m_queuedBytes = 0;
    if (m_open)
        m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    else
        m_socket.abort();
    ended(m_failure);
}

std::unique_ptr<WebSocketTransport> QtWebSocketConnector::connect(const QUrl &url, const WebSocketHeaders &headers)
{
    return std::make_unique<QtWebSocketTransport>(url, headers);
}

} // namespace velto
