#pragma once

#include "VeltoCore/sync/SyncTask.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

// A WebSocket as the sync engine listens on one: frames in arrival order,
// one waiting reader at a time, and a close that ends a waiting read.
namespace velto {

struct ControlEvent;

struct SyncSocketFrame {
    bool text = false; // a text message (its UTF-8 bytes), else bytes
    QByteArray bytes;
    // Set by the socket's reader (see setCoalescing), which may run off the
    // window's thread: the frame was read, and what it says; a frame read
    // as saying nothing is dropped.
    bool read = false;
    std::shared_ptr<const ControlEvent> event;
    friend bool operator==(const SyncSocketFrame &a, const SyncSocketFrame &b)
    {
        return a.text == b.text && a.bytes == b.bytes;
    }
};

class SyncSocket {
public:
    // What a peer may send: the largest message (and frame), how much may
    // wait unread, and how many messages a second (a server sends a few
    // notices a second at most). A peer past them is dropped, as a failed
    // socket.
    static constexpr qint64 maxMessageBytes = 1024 * 1024;
    static constexpr qsizetype maxQueuedFrames = 4096;
    static constexpr qsizetype maxQueuedBytes = 8 * 1024 * 1024;
    static constexpr int maxFramesPerSecond = 200;

    virtual ~SyncSocket() = default;

    // Reads each frame as it arrives (it may note what the frame says in
    // it, and is called on the thread that reads the socket, so it must be
    // safe to call from any thread) and gives its key: frames waiting to be
    // read that say the same (the same non-empty key) are kept once, a
    // later one taking the earlier one's place in line.
    using CoalesceKey = std::function<QByteArray(SyncSocketFrame &)>;
    virtual void setCoalescing(CoalesceKey key)
    {
        m_coalesce = std::move(key);
        m_keys.assign(m_coalesce ? m_frames.size() : 0, QByteArray());
    }
    // The peer was dropped for sending more than it may.
    bool droppedForLimits() const { return m_droppedForLimits; }

    class ReceiveAwaiter;
    // The next frame; none once the socket failed or was closed.
    virtual ReceiveAwaiter receive() = 0;
    // Closes with code 1000 (normal closure) and no reason.
    virtual void close() = 0;

protected:
    friend class ReceiveAwaiter;
    // What a reader gets now, or none while it must wait.
    struct Taken {
        bool ready = false;
        std::optional<SyncSocketFrame> frame;
    };
    Taken takeReady();
    void deliver(SyncSocketFrame frame);
    void fail();
    // Ends the connection at once, unasked (a peer past the limits).
    virtual void dropPeer() {}
    // A peer past the limits: dropped, and the socket failed.
    void refusePeer();

private:
    std::deque<SyncSocketFrame> m_frames;
    std::deque<QByteArray> m_keys; // beside m_frames, when coalescing
    qsizetype m_queuedBytes = 0;
    CoalesceKey m_coalesce;
    bool m_failed = false;
    bool m_droppedForLimits = false;
    std::coroutine_handle<> m_reader;
};

class SyncSocket::ReceiveAwaiter {
public:
    explicit ReceiveAwaiter(SyncSocket &socket) : m_socket(socket) {}
    bool await_ready()
    {
        m_taken = m_socket.takeReady();
        return m_taken.ready;
    }
    void await_suspend(std::coroutine_handle<> handle) { m_socket.m_reader = handle; }
    std::optional<SyncSocketFrame> await_resume()
    {
        if (!m_taken.ready)
            m_taken = m_socket.takeReady();
        return std::move(m_taken.frame);
    }

private:
    SyncSocket &m_socket;
    Taken m_taken;
};

// Opens sockets. The connection is handed back only once the opening
// handshake has completed, so a refused or failed handshake is a failed
// connection, not a socket that fails at its first read.
class SyncSocketConnector {
public:
    virtual ~SyncSocketConnector() = default;
    // None when the connection could not be made, took longer than the
    // time-out, or was cancelled.
    virtual Task<std::shared_ptr<SyncSocket>> connect(QUrl url, QList<QPair<QByteArray, QByteArray>> headers,
                                                      SyncCancel cancel) = 0;
};

// Sockets through QtWebSockets. The socket itself lives on the process's
// network thread, where its frames are read, checked against the limits
// and coalesced, so a peer that floods the connection costs the calling
// thread (the window's) nothing but the few frames left; those are handed
// to it in batches. Plain "ws" is used only towards this computer's
// loopback: elsewhere the key in the query would travel in clear text.
class QtSyncSocketConnector final : public SyncSocketConnector {
public:
    static constexpr int handshakeTimeoutMs = 60'000;
    Task<std::shared_ptr<SyncSocket>> connect(QUrl url, QList<QPair<QByteArray, QByteArray>> headers,
                                              SyncCancel cancel) override;
};

} // namespace velto
