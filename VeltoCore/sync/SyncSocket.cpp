#include "VeltoCore/sync/SyncSocket.h"

#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/foundation/NetworkThread.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

namespace velto {

namespace {

// The time frames are counted against maxFramesPerSecond.
qint64 steadyMilliseconds()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Counts one more frame; false once the peer sent more than it may in the
// current second.
bool withinRate(qint64 &windowStart, int &framesInWindow)
{
    const qint64 now = steadyMilliseconds();
    if (now - windowStart >= 1000) {
        windowStart = now;
        framesInWindow = 0;
    }
    return ++framesInWindow <= SyncSocket::maxFramesPerSecond;
}

} // namespace

SyncSocket::Taken SyncSocket::takeReady()
{
    if (!m_frames.empty()) {
        Taken taken{true, std::move(m_frames.front())};
        m_frames.pop_front();
        if (!m_keys.empty())
            m_keys.pop_front();
        m_queuedBytes -= taken.frame->bytes.size();
        return taken;
    }
    if (m_failed)
        return Taken{true, std::nullopt};
    return Taken{};
}

void SyncSocket::deliver(SyncSocketFrame frame)
{
    if (m_failed)
        return;
    QByteArray key = m_coalesce ? m_coalesce(frame) : QByteArray();
    // Its reader found it says nothing: nobody would take it.
    if (frame.read && !frame.event)
        return;
    if (!key.isEmpty()) {
        // Few keys are ever waiting (a reader takes them as they come), so
        // a look along the line costs little.
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == key) {
                m_queuedBytes += frame.bytes.size() - m_frames[i].bytes.size();
                m_frames[i] = std::move(frame);
                return;
            }
        }
    }
    if (qsizetype(m_frames.size()) >= maxQueuedFrames || m_queuedBytes + frame.bytes.size() > maxQueuedBytes) {
        refusePeer();
        return;
    }
    m_queuedBytes += frame.bytes.size();
    m_frames.push_back(std::move(frame));
    if (m_coalesce)
        m_keys.push_back(std::move(key));
    if (m_reader)
        SyncTasks::resumeSoon(std::exchange(m_reader, {}));
}

void SyncSocket::refusePeer()
{
    m_frames.clear();
    m_keys.clear();
    m_queuedBytes = 0;
    m_droppedForLimits = true;
    dropPeer();
    fail();
}

void SyncSocket::fail()
{
    if (m_failed)
        return;
    m_failed = true;
    if (m_reader)
        SyncTasks::resumeSoon(std::exchange(m_reader, {}));
}

namespace {

// What the network thread and the socket's own thread share: the frames
// read and not yet taken, and how the socket's side is told about them.
struct WireMailbox {
    QMutex mutex;
    QObject *owner = nullptr; // the socket's side; none once it is gone
    SyncSocket::CoalesceKey reader;
    std::deque<SyncSocketFrame> frames;
    std::deque<QByteArray> keys; // beside frames
    qsizetype queuedBytes = 0;
    bool drainPosted = false;

    // Runs `work` on the owner's thread unless the owner is gone by then.
    void post(std::function<void()> work)
    {
        QMutexLocker lock(&mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, std::move(work), Qt::QueuedConnection);
    }
};

// The network thread's side of a socket: the QWebSocket, whose frames are
// read, counted and coalesced here.
class Wire final : public QObject {
public:
    using Report = std::function<void(bool connected, bool overLimits)>;

    explicit Wire(std::shared_ptr<WireMailbox> mailbox) : m_mailbox(std::move(mailbox))
    {
        m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        // QWebSocket closes the connection itself on a frame or message
        // past these (and the socket then fails as any lost one).
        m_socket->setMaxAllowedIncomingFrameSize(quint64(SyncSocket::maxMessageBytes));
        m_socket->setMaxAllowedIncomingMessageSize(quint64(SyncSocket::maxMessageBytes));
        connect(m_socket, &QWebSocket::connected, this, [this] { report(true, false); });
        connect(m_socket, &QWebSocket::disconnected, this, [this] { report(false, false); });
        connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this](QAbstractSocket::SocketError) { report(false, false); });
        connect(m_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString &text) { take(SyncSocketFrame{true, text.toUtf8(), false, nullptr}); });
        connect(m_socket, &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray &bytes) { take(SyncSocketFrame{false, bytes, false, nullptr}); });
    }

    void setReport(Report report) { m_report = std::move(report); }
    void open(const QNetworkRequest &request) { m_socket->open(request); }
    void close() { m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString()); }
    void abort()
    {
        m_ended = true;
        m_socket->abort();
    }

private:
    void report(bool connected, bool overLimits)
    {
        if (m_ended && !overLimits)
            return;
        if (!connected)
            m_ended = true;
        if (m_report)
            m_report(connected, overLimits);
    }

    void refuse()
    {
        {
            QMutexLocker lock(&m_mailbox->mutex);
            m_mailbox->frames.clear();
            m_mailbox->keys.clear();
            m_mailbox->queuedBytes = 0;
        }
        // Told as a drop over the limits before the abort: the abort's own
        // "disconnected" then finds the wire ended and says nothing, so the
        // socket's side never hears of a plain loss first (and reconnects as
        // after one) when its thread runs between the two.
        report(false, true);
        m_socket->abort();
    }

    void take(SyncSocketFrame frame)
    {
        if (m_ended)
            return;
        if (!withinRate(m_windowStart, m_framesInWindow)) {
            refuse();
            return;
        }
        SyncSocket::CoalesceKey reader;
        {
            QMutexLocker lock(&m_mailbox->mutex);
            reader = m_mailbox->reader;
        }
        // Decoded here, off the window's thread.
        QByteArray key = reader ? reader(frame) : QByteArray();
        if (frame.read && !frame.event)
            return;
        QMutexLocker lock(&m_mailbox->mutex);
        WireMailbox &box = *m_mailbox;
        if (!key.isEmpty()) {
            for (std::size_t i = 0; i < box.keys.size(); ++i) {
                if (box.keys[i] == key) {
                    box.queuedBytes += frame.bytes.size() - box.frames[i].bytes.size();
                    box.frames[i] = std::move(frame);
                    return;
                }
            }
        }
        if (qsizetype(box.frames.size()) >= SyncSocket::maxQueuedFrames
            || box.queuedBytes + frame.bytes.size() > SyncSocket::maxQueuedBytes) {
            lock.unlock();
            refuse();
            return;
        }
        box.queuedBytes += frame.bytes.size();
        box.frames.push_back(std::move(frame));
        box.keys.push_back(std::move(key));
        if (box.drainPosted || !box.owner)
            return;
        box.drainPosted = true;
        QMetaObject::invokeMethod(box.owner, m_drain, Qt::QueuedConnection);
    }

public:
    std::function<void()> m_drain;

private:
    std::shared_ptr<WireMailbox> m_mailbox;
    QWebSocket *m_socket = nullptr;
    Report m_report;
    bool m_ended = false;
    qint64 m_windowStart = 0;
    int m_framesInWindow = 0;
};

class QtSyncSocket final : public SyncSocket {
public:
    QtSyncSocket() : m_mailbox(std::make_shared<WireMailbox>())
    {
        m_mailbox->owner = &m_context;
        m_wire = new Wire(m_mailbox);
        std::weak_ptr<WireMailbox> mailbox = m_mailbox;
        m_wire->m_drain = [this, mailbox] {
            // Runs on this socket's thread, through m_context: `this` lives.
            drain();
        };
        m_wire->setReport([mailbox, this](bool connected, bool overLimits) {
            const std::shared_ptr<WireMailbox> box = mailbox.lock();
            if (!box)
                return;
            box->post([this, connected, overLimits] {
                if (overLimits) {
                    settle(false);
                    refusePeer();
                    return;
                }
                settle(connected);
                if (!connected) {
                    drain();
                    fail();
                }
            });
        });
        m_wire->moveToThread(NetworkThread::instance());
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { abandon(); });
    }

    ~QtSyncSocket() override
    {
        // Nothing of the network side reaches this half-gone object.
        {
            QMutexLocker lock(&m_mailbox->mutex);
            m_mailbox->owner = nullptr;
        }
        Wire *wire = m_wire;
        QMetaObject::invokeMethod(wire, [wire] {
            wire->abort();
            wire->deleteLater();
        }, Qt::QueuedConnection);
    }

    ReceiveAwaiter receive() override { return ReceiveAwaiter(*this); }

    void setCoalescing(CoalesceKey key) override
    {
        {
            QMutexLocker lock(&m_mailbox->mutex);
            m_mailbox->reader = key;
        }
        SyncSocket::setCoalescing(std::move(key));
    }

    void close() override
    {
        if (!m_connected) {
            fail();
            return;
        }
        Wire *wire = m_wire;
        QMetaObject::invokeMethod(wire, [wire] { wire->close(); }, Qt::QueuedConnection);
    }

    class OpenAwaiter {
    public:
        OpenAwaiter(QtSyncSocket &socket, QNetworkRequest request, SyncCancel cancel)
            : m_socket(socket), m_request(std::move(request)), m_cancel(std::move(cancel))
        {
        }
        ~OpenAwaiter()
        {
            if (m_registration)
                m_cancel.remove(m_registration);
        }
        bool await_ready() const { return m_cancel.isCancelled(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            m_socket.m_opener = handle;
            m_socket.m_timer.start(QtSyncSocketConnector::handshakeTimeoutMs);
            m_registration = m_cancel.onCancel([socket = &m_socket] { socket->abandon(); });
            Wire *wire = m_socket.m_wire;
            QMetaObject::invokeMethod(wire, [wire, request = m_request] { wire->open(request); },
                                      Qt::QueuedConnection);
        }
        bool await_resume() const { return !m_cancel.isCancelled() && m_socket.m_open; }

    private:
        QtSyncSocket &m_socket;
        QNetworkRequest m_request;
        SyncCancel m_cancel;
        int m_registration = 0;
    };

    OpenAwaiter open(QNetworkRequest request, SyncCancel cancel) { return OpenAwaiter(*this, std::move(request), std::move(cancel)); }

protected:
    void dropPeer() override
    {
        Wire *wire = m_wire;
        QMetaObject::invokeMethod(wire, [wire] { wire->abort(); }, Qt::QueuedConnection);
    }

private:
    // The frames the network side read, handed over in one go.
    void drain()
    {
        std::deque<SyncSocketFrame> frames;
        {
            QMutexLocker lock(&m_mailbox->mutex);
            frames.swap(m_mailbox->frames);
            m_mailbox->keys.clear();
            m_mailbox->queuedBytes = 0;
            m_mailbox->drainPosted = false;
        }
        for (SyncSocketFrame &frame : frames)
            deliver(std::move(frame));
    }

    // The handshake ended, one way or the other.
    void settle(bool open)
    {
        if (open)
            m_connected = true;
        if (!m_opener)
            return;
        m_timer.stop();
        m_open = open;
        SyncTasks::resumeSoon(std::exchange(m_opener, {}));
    }

    // A handshake that took too long, or that the caller gave up.
    void abandon()
    {
        if (!m_opener)
            return;
        dropPeer();
        settle(false);
        fail();
    }

    std::shared_ptr<WireMailbox> m_mailbox;
    QObject m_context; // lives on this socket's thread; queued work arrives through it
    Wire *m_wire = nullptr;
    QTimer m_timer;
    std::coroutine_handle<> m_opener;
    bool m_open = false;
    bool m_connected = false;
};

} // namespace

Task<std::shared_ptr<SyncSocket>> QtSyncSocketConnector::connect(QUrl url, QList<QPair<QByteArray, QByteArray>> headers,
                                                                 SyncCancel cancel)
{
    const bool secure = url.scheme() == QLatin1StringView("wss");
    const bool loopback = url.scheme() == QLatin1StringView("ws") && CloudTransport::isLoopbackHost(url.host());
    if (!secure && !loopback)
        co_return nullptr;
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    auto socket = std::make_shared<QtSyncSocket>();
    const bool open = co_await socket->open(std::move(request), cancel);
    if (!open)
        co_return nullptr;
    co_return socket;
}

} // namespace velto
