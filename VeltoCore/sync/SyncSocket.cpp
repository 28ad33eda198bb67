#include "VeltoCore/sync/SyncSocket.h"

#include "VeltoCore/cloud/CloudNetwork.h"

#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

namespace velto {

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
        m_frames.clear();
        m_keys.clear();
        m_queuedBytes = 0;
        dropPeer();
        fail();
        return;
    }
    m_queuedBytes += frame.bytes.size();
    m_frames.push_back(std::move(frame));
    if (m_coalesce)
        m_keys.push_back(std::move(key));
    if (m_reader)
        SyncTasks::resumeSoon(std::exchange(m_reader, {}));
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

class QtSyncSocket final : public SyncSocket {
public:
    QtSyncSocket() : m_socket(std::make_unique<QWebSocket>())
    {
        QWebSocket *socket = m_socket.get();
        // QWebSocket closes the connection itself on a frame or message
        // past these (and the socket then fails as any lost one).
        socket->setMaxAllowedIncomingFrameSize(quint64(maxMessageBytes));
        socket->setMaxAllowedIncomingMessageSize(quint64(maxMessageBytes));
        QObject::connect(socket, &QWebSocket::connected, socket, [this] { settle(true); });
        QObject::connect(socket, &QWebSocket::disconnected, socket, [this] {
            settle(false);
            fail();
        });
        QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
                         [this](QAbstractSocket::SocketError) {
                             settle(false);
                             fail();
                         });
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [this](const QString &text) { deliver(SyncSocketFrame{true, text.toUtf8()}); });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                         [this](const QByteArray &bytes) { deliver(SyncSocketFrame{false, bytes}); });
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { abandon(); });
    }

    ~QtSyncSocket() override
    {
        // No signal of the closing socket may reach this half-gone object.
        m_socket->disconnect();
        m_socket->abort();
    }

    ReceiveAwaiter receive() override { return ReceiveAwaiter(*this); }

    void close() override
    {
        if (m_socket->state() == QAbstractSocket::UnconnectedState) {
            fail();
            return;
        }
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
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
            m_socket.m_socket->open(m_request);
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
    void dropPeer() override { m_socket->abort(); }

private:
    // The handshake ended, one way or the other.
    void settle(bool open)
    {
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
        m_socket->abort();
        settle(false);
        fail();
    }

    std::unique_ptr<QWebSocket> m_socket;
    QTimer m_timer;
    std::coroutine_handle<> m_opener;
    bool m_open = false;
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
