#pragma once

#include "VeltoCore/live/WebSocketTransport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include <deque>

namespace velto {

// The transport over QWebSocket. It lives on the thread that connects it
// (the network thread in the program): create and use it there. Messages
// sent before the handshake completes wait for it; a handshake that takes
// more than 60 seconds fails the connection.
class QtWebSocketTransport final : public QObject, public WebSocketTransport {
    Q_OBJECT
public:
    static constexpr int handshakeTimeoutMs = 60000;
    // What a room may send: the largest message (a whole document's state
    // fits), and how much may wait unread before the peer is dropped.
    static constexpr qint64 maxMessageBytes = 64LL * 1024 * 1024;
    static constexpr qsizetype maxQueuedFrames = 8192;
    static constexpr qint64 maxQueuedBytes = 128LL * 1024 * 1024;
    static QString floodSentence();

    QtWebSocketTransport(const QUrl &url, const WebSocketHeaders &headers);
    ~QtWebSocketTransport() override;

    void send(const WebSocketFrame &frame, std::function<void(Status)> done) override;
    void receive(std::function<void(Result<WebSocketFrame>)> done) override;
    void close() override;

private:
    struct Outgoing {
        WebSocketFrame frame;
        std::function<void(Status)> done;
    };
    void connected();
    void ended(const QString &reason);
    void write(Outgoing outgoing);
    void deliver();
    void take(WebSocketFrame frame, qint64 bytes);
    // Runs a callback from the event loop, never inside the caller's call.
    void later(std::function<void()> call);

    QWebSocket m_socket;
    QTimer m_handshakeTimer;
    bool m_open = false;
    bool m_closed = false;
    QString m_failure;
    std::deque<Outgoing> m_waiting;
    std::deque<WebSocketFrame> m_incoming;
    std::deque<qint64> m_incomingBytes; // beside m_incoming
    qint64 m_queuedBytes = 0;
    std::function<void(Result<WebSocketFrame>)> m_receiver;
};

// Connects with QtWebSocketTransport on the calling thread.
class QtWebSocketConnector final : public WebSocketConnector {
public:
    std::unique_ptr<WebSocketTransport> connect(const QUrl &url, const WebSocketHeaders &headers = {}) override;
};

} // namespace velto
