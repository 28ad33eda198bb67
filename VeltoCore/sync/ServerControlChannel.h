#pragma once

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/sync/ControlEvent.h"
#include "VeltoCore/sync/SyncSocket.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The project's control WebSocket "<basePath>/ws/control/<projectID>": the
// server pushes small notices on it (the roster; the manifest, a document,
// another file or the comments changed) and the channel hands each to its
// owner as a ControlEvent, one at a time, in arrival order, waiting for the
// owner before it reads the next. It only listens. After a failure it
// pauses (0.8 s, doubling up to 300 s until a connection first succeeded,
// up to 15 s afterwards) and connects again, until it is closed.
//
// A connection counts as made only once its handshake completed, so a
// server that refuses every upgrade is tried ever more rarely, not every
// 0.8 s, and the owner hears "connected" only for a real connection. A
// peer dropped for sending more than a server would (a flood of notices)
// is tried ever more rarely too, up to the longer cap: its handshakes do
// not start the pauses from the first again.
// The socket address carries the project key and passcode in its query:
// it is never logged.
namespace velto {

class ServerControlChannel : public std::enable_shared_from_this<ServerControlChannel> {
public:
    using Handler = std::function<Task<void>(ControlEvent)>;

    static constexpr double firstRetrySeconds = 0.8;
    static constexpr double retryCapSeconds = 15;
    static constexpr double neverConnectedCapSeconds = 300;

    static std::shared_ptr<ServerControlChannel> create(ServerProjectLink link, std::optional<QString> password,
                                                        QString clientID, QString userName, QString userColor,
                                                        std::shared_ptr<SyncSocketConnector> connector,
                                                        Handler handler);

    // Starts the connect-and-listen loop unless one runs.
    void start();
    // Ends the loop without a further event and closes the socket.
    void close();

    // The socket address of the next attempt: query "k", "name", "color",
    // "client", then "p" when a passcode is set (an empty one too); the
    // end-to-end key is never sent. None when the link names no channel.
    std::optional<QUrl> connectURL() const;
    // Notices waiting to be read that say the same thing (a changed manifest,
    // the same document, the roster) share this key, and the later one
    // stands for both; empty for one that must be kept.
    static QByteArray coalesceKey(const SyncSocketFrame &frame);
    // The same, for the socket's reader: the notice is decoded once, where
    // the socket reads it (off the window's thread), and what it says kept
    // in the frame.
    static QByteArray readFrame(SyncSocketFrame &frame);

    // The pause after `delay`: doubled, at most the cap.
    static double nextRetryDelay(double delay, bool everConnected);

    bool everConnected() const { return m_everConnected; }
    double retryDelay() const { return m_retryDelay; }

private:
    ServerControlChannel(ServerProjectLink link, std::optional<QString> password, QString clientID, QString userName,
                         QString userColor, std::shared_ptr<SyncSocketConnector> connector, Handler handler);
    static Task<void> run(std::shared_ptr<ServerControlChannel> self, SyncCancel cancel);

    ServerProjectLink m_link;
    std::optional<QString> m_password;
    QString m_clientID;
    QString m_userName;
    QString m_userColor;
    std::shared_ptr<SyncSocketConnector> m_connector;
    Handler m_handler;
    std::shared_ptr<SyncSocket> m_transport;
    std::optional<SyncCancel> m_listen;
    bool m_closed = false;
    double m_retryDelay = firstRetrySeconds;
    bool m_everConnected = false;
    bool m_lastDroppedForFlooding = false;
};

} // namespace velto
