/*
 * Passes TCP connections on to a server on the local host and spoils a share of them, by chance
 * drawn from a seed. The constructor starts a thread and has accept() listen there; from then on
 * signals on that thread drive everything. Each connection gets a Link with its fault, byte limit
 * and hold, and its bytes go through sendUp and sendDown, where the cuts happen. The handlers
 * share the Link, so it lives as long as one of them does. The counts are read from other threads
 * and sit behind a mutex.
 */
#include "FaultyProxy.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <random>
#include <utility>

#include <sys/socket.h>

namespace velto::synctest {

namespace {

enum class Fault { none, refuse, delay, cutRequest, reset, cutAnswer };

// Closes with a reset (RST) rather than an orderly end.
void resetSocket(QTcpSocket *socket)
{
    if (!socket)
        return;
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor >= 0) {
        // Lingering switched on with zero seconds makes the close in abort() drop unsent data and
        // send RST.
        const linger now{1, 0};
        ::setsockopt(int(descriptor), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    socket->abort();
}

// One connection through the proxy: the writer's side and the server's.
struct Link {
    // Both sockets delete themselves once disconnected; these pointers then turn null, which the
    // handlers and timers check before use.
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> upstream;
    Fault fault = Fault::none;
    qint64 limit = 0;          // cutRequest, cutAnswer: bytes passed before the cut
    int holdMs = 0;            // delay: before anything passes; reset: after the request went up
    bool open = false;         // upstream connected and the hold over
    bool cut = false;
    qint64 up = 0;
    qint64 down = 0;
    QByteArray pending;        // from the client, before the link is open

    void close(bool reset)
    {
        // Set before the sockets are touched: closing them can emit disconnected at once, and
        // those handlers must find the link already cut.
        cut = true;
        if (reset) {
            resetSocket(client);
        } else if (client) {
            client->disconnectFromHost();
        }
        if (upstream)
            upstream->abort();
    }
    void sendUp(const QByteArray &bytes)
    {
        if (cut || !upstream)
            return;
        QByteArray part = bytes;
        // With a limit of 1000 and 800 bytes already up, a part of 500 is trimmed to 200, then
        // both sides are closed. A request that fits the limit passes whole.
        if (fault == Fault::cutRequest && up + part.size() > limit) {
            part.truncate(qsizetype(std::max<qint64>(0, limit - up)));
            upstream->write(part);
            // abort() in close() discards what is still buffered, so the trimmed part has to leave
            // first.
            upstream->flush();
            close(true);
            return;
        }
        up += part.size();
        upstream->write(part);
    }
    void sendDown(const QByteArray &bytes)
    {
        if (cut || !client)
            return;
        QByteArray part = bytes;
        if (fault == Fault::cutAnswer && down + part.size() > limit) {
            part.truncate(qsizetype(std::max<qint64>(0, limit - down)));
            client->write(part);
            client->flush();
            // An orderly end, unlike the reset after a cut request: the client sees an answer that
            // simply stops early.
            close(false);
            return;
        }
        down += part.size();
        client->write(part);
    }
};

} // namespace

FaultyProxy::FaultyProxy(quint16 upstreamPort, std::uint32_t seed) : m_upstreamPort(upstreamPort), m_seed(seed)
{
    m_thread.start();
    // Made without a parent, because an object with one cannot be moved to another thread.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    // Blocks until accept() has run on the new thread, so the port is settled when the constructor
    // returns.
    QMetaObject::invokeMethod(m_context, [this] { accept(); }, Qt::BlockingQueuedConnection);
}

FaultyProxy::~FaultyProxy()
{
    // Deleted on its thread as that thread ends, the connections with it.
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.quit();
    m_thread.wait(5000);
}

FaultyProxy::Counts FaultyProxy::counts() const
{
    const QMutexLocker lock(&m_mutex);
    return m_counts;
}

void FaultyProxy::accept()
{
    auto *server = new QTcpServer(m_context);
    // Port 0 lets the system choose a free port, which m_port then takes over.
    if (!server->listen(QHostAddress::LocalHost, 0))
        return;
    m_port = server->serverPort();
    // Shared by the handler's calls, so the sequence runs on from one connection to the next; the
    // same seed and order of connections give the same faults.
    auto random = std::make_shared<std::mt19937>(m_seed);
    QObject::connect(server, &QTcpServer::newConnection, m_context, [this, server, random] {
        while (QTcpSocket *client = server->nextPendingConnection()) {
            auto link = std::make_shared<Link>();
            link->client = client;
            // A draw from 0 to 99: 10 in 100 are refused, 10 delayed, 10 lose part of the request,
            // 15 are reset, 15 lose part of the answer and 40 pass. A draw of 27, for example,
            // cuts the request.
            const int draw = int((*random)() % 100);
            if (m_faulty) {
                link->fault = draw < 10   ? Fault::refuse
                              : draw < 20 ? Fault::delay
                              : draw < 30 ? Fault::cutRequest
                              : draw < 45 ? Fault::reset
                              : draw < 60 ? Fault::cutAnswer
                                          : Fault::none;
            }
            // Drawn even where the fault has no use for them, so each connection takes three
            // numbers and m_faulty does not shift the sequence.
            link->limit = qint64((*random)() % 1500);
            link->holdMs = int((*random)() % 400);
            {
                // Counts the fault chosen, not its effect: an answer shorter than the limit
                // arrives whole and is still counted as cut.
                const QMutexLocker lock(&m_mutex);
                ++m_counts.connections;
                switch (link->fault) {
                case Fault::refuse: ++m_counts.refused; break;
                case Fault::delay: ++m_counts.delayed; break;
                case Fault::cutRequest: ++m_counts.requestsCut; break;
                case Fault::reset: ++m_counts.reset; break;
                case Fault::cutAnswer: ++m_counts.answersCut; break;
                case Fault::none: break;
                }
            }
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            if (link->fault == Fault::refuse) {
                resetSocket(client);
                client->deleteLater();
                continue;
            }
            auto *upstream = new QTcpSocket(m_context);
            link->upstream = upstream;
            QObject::connect(upstream, &QTcpSocket::disconnected, upstream, &QObject::deleteLater);
            // Runs once the server is connected and a delay is over. It sends what the client
            // wrote meanwhile; if that started a request marked for reset, the reset follows
            // within 49 ms (399 / 8).
            const auto openLink = [link] {
                if (link->cut || !link->upstream)
                    return;
                link->open = true;
                link->sendUp(std::exchange(link->pending, {}));
                if (link->fault == Fault::reset && link->up > 0) {
                    QTimer::singleShot(link->holdMs / 8, link->client, [link] { link->close(true); });
                }
            };
            QObject::connect(client, &QTcpSocket::readyRead, client, [link] {
                if (!link->client)
                    return;
                const QByteArray bytes = link->client->readAll();
                // Kept in order until openLink sends it; writing now would get past the delay.
                if (!link->open) {
                    link->pending += bytes;
                    return;
                }
                // Read before sendUp raises the count, so that just the first bytes start the
                // reset timer.
                const bool first = link->up == 0;
                link->sendUp(bytes);
                if (link->fault == Fault::reset && first && link->up > 0)
                    QTimer::singleShot(link->holdMs / 8, link->client, [link] { link->close(true); });
            });
            QObject::connect(client, &QTcpSocket::disconnected, upstream, [link] {
                if (link->upstream)
                    link->upstream->disconnectFromHost();
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [link] {
                if (link->upstream)
                    link->sendDown(link->upstream->readAll());
            });
            QObject::connect(upstream, &QTcpSocket::disconnected, client, [link] {
                // After a cut, close() has already ended the client's side in the way the fault
                // asks for.
                if (link->client && !link->cut)
                    link->client->disconnectFromHost();
            });
            QObject::connect(upstream, &QTcpSocket::errorOccurred, client, [link](QAbstractSocket::SocketError) {
                // A server that cannot be reached shows up as a reset to the client. Once the link
                // is open, the disconnected handler takes care of the end.
                if (link->client && !link->open)
                    link->close(true);
            });
            QObject::connect(upstream, &QTcpSocket::connected, upstream, [link, openLink] {
                if (link->fault == Fault::delay)
                    QTimer::singleShot(link->holdMs, link->upstream, openLink);
                else
                    openLink();
            });
            // Comes last, when the handlers for its outcome are in place.
            upstream->connectToHost(QHostAddress::LocalHost, m_upstreamPort);
        }
    });
}

} // namespace velto::synctest
