#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// What a live document session needs of a WebSocket: frames out, frames in,
// and a close. Sessions hold a transport through this interface and never
// learn what carries it (the Qt transport in the program, an in-memory one
// in tests).
namespace velto {

// One WebSocket message.
struct WebSocketFrame {
    enum class Kind { text, data };
    Kind kind = Kind::data;
    QString text;
    QByteArray data;

    static WebSocketFrame makeText(QString text) { return {Kind::text, std::move(text), {}}; }
    static WebSocketFrame makeData(QByteArray data) { return {Kind::data, {}, std::move(data)}; }
    friend bool operator==(const WebSocketFrame &, const WebSocketFrame &) = default;
};

// One open connection. Its callbacks run later, on the thread the
// transport lives on, never inside the call that asked. One receive and
// any number of sends may wait at once. A transport does not retry,
// reconnect or buffer: every failure of the connection (refused, lost,
// closed by the server or by close()) reaches the owner as the failure of
// a send or a receive.
class WebSocketTransport {
public:
    virtual ~WebSocketTransport() = default;

    // Done when the message is written; fails with the connection's error.
    virtual void send(const WebSocketFrame &frame, std::function<void(Status)> done) = 0;
    // The next message, or the failure that ended the connection.
    virtual void receive(std::function<void(Result<WebSocketFrame>)> done) = 0;
    // Closes with code 1000 and no reason, without waiting; a waiting
    // receive fails, and so does everything after.
    virtual void close() = 0;
};

using WebSocketHeaders = QList<QPair<QByteArray, QByteArray>>;

// Opens connections. It reports no failure of its own and does not wait
// for the opening handshake: an unreachable server or a refused upgrade
// shows as the failure of the first send or receive.
class WebSocketConnector {
public:
    virtual ~WebSocketConnector() = default;
    // The header fields go into the upgrade request as they are; nothing
    // else is added (no cookies of its own).
    virtual std::unique_ptr<WebSocketTransport> connect(const QUrl &url, const WebSocketHeaders &headers = {}) = 0;
};

} // namespace velto
