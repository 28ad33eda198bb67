#include "app/model/mcp/VeltoLocalMCPServer.h"

#include "VeltoCore/foundation/OpenSslLifetime.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/core/Preferences.h"
#include "app/model/mcp/LocalMCPHttp.h"
#include "app/model/mcp/MCPClientConfigurations.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velto {

namespace {
[[maybe_unused]] const bool openSslKeptForLocalMCPToken = keepOpenSslUntilExit();
} // namespace

namespace {

VeltoLocalMCPServer *sharedServer = nullptr;

// 32 bytes from the system's secure source, in standard Base64 (44
// characters with the padding).
QByteArray newToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), int(bytes.size())) != 1)
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toBase64();
}

// The accepting budget is counted in tenths of a second.
constexpr qint64 acceptWindowMs = 100;
// How often deadlines are looked at, and how long accepting pauses after
// the system refused a connection (no descriptor left).
constexpr int sweepIntervalMs = 200;
constexpr int acceptRetryMs = 200;

// One call carried to the main thread, which the waiting worker may give
// up on: then it never runs.
struct PendingCall {
    enum class State { waiting, running, done, abandoned };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::waiting;
};

} // namespace

QString VeltoLocalMCPServer::tokenSentence()
{
    return QCoreApplication::translate("VeltoLocalMCPServer", "Couldn\u2019t access the server token in the keyring.");
}

VeltoLocalMCPServer::VeltoLocalMCPServer(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies)), m_workers(std::make_unique<QThreadPool>()),
      m_closing(std::make_shared<std::atomic<bool>>(false))
{
    // A few requests at once; more wait their turn.
    m_workers->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4));
    m_clock.start();
    m_sweep = new QTimer(this);
    m_sweep->setInterval(sweepIntervalMs);
    connect(m_sweep, &QTimer::timeout, this, &VeltoLocalMCPServer::sweepDeadlines);
    m_resume = new QTimer(this);
    m_resume->setSingleShot(true);
    connect(m_resume, &QTimer::timeout, this, &VeltoLocalMCPServer::resumeAccepting);
}

VeltoLocalMCPServer::~VeltoLocalMCPServer()
{
    if (sharedServer == this)
        sharedServer = nullptr;
    m_closing->store(true);
    stop();
    m_workers->waitForDone();
}

VeltoLocalMCPServer *VeltoLocalMCPServer::shared()
{
    return sharedServer;
}

void VeltoLocalMCPServer::setShared(VeltoLocalMCPServer *server)
{
    sharedServer = server;
}

void VeltoLocalMCPServer::start()
{
    if (m_serving)
        return;
    m_error.reset();
    m_serving = true;
    const quint64 generation = ++m_generation;
    emit stateChanged();
    m_dependencies.secrets->read(tokenAccount, this, [this, generation](std::optional<QString> stored) {
        if (generation != m_generation)
            return;
        if (stored) {
            listen(stored->toLatin1());
            return;
        }
        // The first start: the token is made once and kept, so that a
        // configuration copied earlier stays valid.
        m_dependencies.secrets->write(tokenAccount, QString::fromLatin1(newToken()), this,
                                      [this, generation](bool) { readBackToken(generation); });
    });
}

void VeltoLocalMCPServer::readBackToken(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_dependencies.secrets->read(tokenAccount, this, [this, generation](std::optional<QString> stored) {
        if (generation != m_generation)
            return;
        if (!stored)
            fail(tokenSentence());
        else
            listen(stored->toLatin1());
    });
}

void VeltoLocalMCPServer::listen(const QByteArray &token)
{
    auto *listener = new QTcpServer(this);
    // Connections past the accepting budget wait here rather than being
    // refused by the system.
    listener->setListenBacklogSize(std::max(1, m_dependencies.limits.listenBacklog));
    const qint64 configured = m_dependencies.preferences->get(Prefs::veltoMCPLocalPort);
    const auto port = quint16(std::clamp<qint64>(configured, 0, 65535));
    // The loopback address only: nothing on the network can connect.
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        const QString reason = listener->errorString();
        delete listener;
        fail(QCoreApplication::translate("VeltoLocalMCPServer", "Couldn\u2019t listen on 127.0.0.1:%1: %2.").arg(QString::number(port), reason));
        return;
    }
    m_listener = listener;
    m_token = token;
    m_port = listener->serverPort();
    m_ready = true;
    connect(listener, &QTcpServer::newConnection, this, &VeltoLocalMCPServer::acceptConnections);
    // A connection the system could not hand over (no descriptor left while
    // many are held open) pauses accepting for a moment; it never ends the
    // endpoint, or anyone able to open connections could switch it off.
    connect(listener, &QTcpServer::acceptError, this, [this, listener](QAbstractSocket::SocketError) {
        if (listener != m_listener)
            return;
        listener->pauseAccepting();
        m_resume->start(acceptRetryMs);
    });
    emit stateChanged();
}

void VeltoLocalMCPServer::fail(const QString &sentence)
{
    stop();
    m_error = sentence;
    emit stateChanged();
}

void VeltoLocalMCPServer::stop()
{
    ++m_generation;
    m_sweep->stop();
    m_resume->stop();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    m_waiting.clear();
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets)
        drop(socket);
    m_token.fill('\0');
    m_token.clear();
    m_port = 0;
    const bool changed = m_serving || m_ready;
    m_ready = false;
    m_serving = false;
    if (changed)
        emit stateChanged();
}

QString VeltoLocalMCPServer::endpointURL() const
{
    return LocalMCPHttp::endpointURL(m_port);
}

QString VeltoLocalMCPServer::httpClientConfiguration() const
{
    if (!m_ready)
        return QString();
    return MCPClientConfigurations::httpConfiguration(endpointURL(), token());
}

QList<ProjectModel *> VeltoLocalMCPServer::openModels() const
{
    return m_dependencies.openProjects ? m_dependencies.openProjects() : QList<ProjectModel *>();
}

QStringList VeltoLocalMCPServer::openProjectFolders() const
{
    QStringList folders;
    for (ProjectModel *model : openModels()) {
        if (model && !model->projectURL().isEmpty())
            folders.append(model->projectURL());
    }
    return folders;
}

int VeltoLocalMCPServer::arrivingCount() const
{
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(), [](const Connection &c) { return !c.decided; }));
}

int VeltoLocalMCPServer::servedCount() const
{
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(), [](const Connection &c) { return c.served; }));
}

void VeltoLocalMCPServer::makeRoomForArrival()
{
    // The connection that has been sending longest gives way: a real client
    // sends its request at once, so a held-open one is the likeliest idler.
    // What it sent meanwhile is read first: a request that arrived whole is
    // answered, never given up for a later arrival.
    const int places = std::max(1, m_dependencies.limits.maxArriving);
    while (arrivingCount() > places) {
        QTcpSocket *oldest = nullptr;
        quint64 order = 0;
        for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
            if (!it->decided && (!oldest || it->order < order)) {
                oldest = it.key();
                order = it->order;
            }
        }
        if (!oldest)
            return;
        pullPending(oldest);
        const auto found = m_connections.constFind(oldest);
        if (found != m_connections.cend() && !found->decided)
            drop(oldest);
    }
}

void VeltoLocalMCPServer::pullPending(QTcpSocket *socket)
{
    // Takes at once what the system holds for it (without waiting), which
    // is read as it comes in; what it had already is read as well.
    if (!socket->waitForReadyRead(0))
        receive(socket);
}

bool VeltoLocalMCPServer::mayAcceptNow()
{
    const qint64 now = m_clock.elapsed();
    if (now - m_windowStart >= acceptWindowMs) {
        m_windowStart = now;
        m_acceptedInWindow = 0;
    }
    const int perWindow = std::max(1, int(m_dependencies.limits.acceptsPerSecond * acceptWindowMs / 1000));
    if (m_acceptedInWindow < perWindow)
        return true;
    // The rest wait in the system's queue until the next tenth of a second.
    m_listener->pauseAccepting();
    m_resume->start(int(std::max<qint64>(1, m_windowStart + acceptWindowMs - now)));
    return false;
}

void VeltoLocalMCPServer::resumeAccepting()
{
    if (!m_listener)
        return;
    m_listener->resumeAccepting();
    acceptConnections();
}

void VeltoLocalMCPServer::sweepDeadlines()
{
    const qint64 now = m_clock.elapsed();
    const Limits &limits = m_dependencies.limits;
    const qint64 deadline = std::min(limits.requestDeadlineMs, limits.connectionLifetimeMs);
    QList<QTcpSocket *> due;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        const qint64 age = now - it->acceptedAt;
        // A request that has not arrived whole by its deadline is cut off;
        // complete or not, answered or not, every connection goes after
        // its lifetime.
        if (age >= limits.connectionLifetimeMs || (!it->authenticated && age >= deadline))
            due.append(it.key());
    }
    for (QTcpSocket *socket : due)
        drop(socket);
    if (m_connections.isEmpty())
        m_sweep->stop();
}

void VeltoLocalMCPServer::acceptConnections()
{
    // Every connection comes in at once: those still sending their request
    // have places of their own, bounded and each with a short deadline, so
    // clients that never finish cannot keep a real one waiting, and they
    // never take the places of requests that carried the token.
    while (m_listener && m_listener->hasPendingConnections()) {
        if (!mayAcceptNow())
            return;
        QTcpSocket *socket = m_listener->nextPendingConnection();
        if (!socket)
            break;
        ++m_acceptedInWindow;
        if (!m_ready || !socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Qt reads no more than this ahead of us: a connection's memory
        // stays bounded by the request limits.
        socket->setReadBufferSize(LocalMCPHttp::readChunkBytes);
        m_connections.insert(socket, Connection{socket, {}, false, false, false, ++m_accepted, m_clock.elapsed()});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
            // A look for what is waiting (pullPending) that found nothing
            // says so as a time-out: the connection is as it was.
            if (error != QAbstractSocket::SocketTimeoutError)
                drop(socket);
        });
        if (!m_sweep->isActive())
            m_sweep->start();
        // What it sent before it was taken, read now: a request that came
        // whole needs no place among the arrivals.
        pullPending(socket);
        makeRoomForArrival();
    }
}

void VeltoLocalMCPServer::drop(QTcpSocket *socket)
{
    const auto found = m_connections.constFind(socket);
    if (found == m_connections.cend())
        return;
    const bool served = found->served;
    m_connections.erase(found);
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
    if (m_connections.isEmpty())
        m_sweep->stop();
    // A place is free: the next request waiting for one is served.
    if (served && !m_waiting.isEmpty())
        QMetaObject::invokeMethod(this, &VeltoLocalMCPServer::serveWaiting, Qt::QueuedConnection);
}

void VeltoLocalMCPServer::receive(QTcpSocket *socket)
{
    auto found = m_connections.find(socket);
    if (found == m_connections.end() || !m_ready)
        return;
    Connection &connection = *found;
    if (connection.decided) {
        socket->skip(socket->bytesAvailable());
        return;
    }
    while (socket->bytesAvailable() > 0) {
        const QByteArray chunk = socket->read(LocalMCPHttp::readChunkBytes);
        if (chunk.isEmpty())
            break;
        connection.buffer += chunk;
        LocalMCPHttp::Parsed parsed =
            LocalMCPHttp::parseRequest(connection.buffer, LocalMCPHttp::hostAndPort(m_port), m_token);
        if (parsed.outcome == LocalMCPHttp::Parsed::Outcome::wait)
            continue;
        connection.decided = true;
        connection.buffer.clear();
        if (parsed.outcome == LocalMCPHttp::Parsed::Outcome::refuse)
            reply(socket, parsed.status);
        else
            dispatch(socket, parsed.request, parsed.rawId);
        return;
    }
}

void VeltoLocalMCPServer::reply(QTcpSocket *socket, int status, const QByteArray &body)
{
    socket->write(LocalMCPHttp::replyBytes(status, body));
    socket->disconnectFromHost();
}

LocalMCPProjects::RequestPlan VeltoLocalMCPServer::planRequest()
{
    return LocalMCPProjects::plan(*m_dependencies.preferences, openModels(),
                                  [this](const std::function<void()> &work) { return runOnMain(work); });
}

namespace {

std::optional<QJsonObject> answer(const LocalMCPProjects::RequestPlan &plan, const QJsonObject &request)
{
    const VeltoMCPWorkspace::Environment environment{{QStringLiteral("VELTO_MCP_AUTHOR"), LocalMCPProjects::author}};
    const VeltoMCPWorkspace workspace(plan.arguments, environment, plan.live);
    std::optional<QJsonObject> reply;
    workspace.handle(request, [&reply](const QJsonObject &object) { reply = object; });
    return reply;
}

} // namespace

std::optional<QJsonObject> VeltoLocalMCPServer::dispatchNow(const QJsonObject &request)
{
    return answer(planRequest(), request);
}

void VeltoLocalMCPServer::dispatch(QTcpSocket *socket, const QJsonObject &request, const QByteArray &rawId)
{
    m_connections[socket].authenticated = true;
    if (servedCount() >= m_dependencies.limits.maxConnections) {
        m_waiting.append(Waiting{socket, request, rawId});
        return;
    }
    serve(socket, request, rawId);
}

void VeltoLocalMCPServer::serveWaiting()
{
    while (!m_waiting.isEmpty() && servedCount() < m_dependencies.limits.maxConnections) {
        const Waiting next = m_waiting.takeFirst();
        if (next.socket && m_connections.contains(next.socket.data()))
            serve(next.socket.data(), next.request, next.rawId);
    }
}

void VeltoLocalMCPServer::serve(QTcpSocket *socket, const QJsonObject &request, const QByteArray &rawId)
{
    m_connections[socket].served = true;
    // The plan is taken here, on the main thread: the scopes, the edit
    // setting and the open projects as they are now.
    LocalMCPProjects::RequestPlan plan = planRequest();
    QPointer<QTcpSocket> guarded(socket);
    m_workers->start([this, plan = std::move(plan), request, rawId, guarded] {
        const std::optional<QJsonObject> reply = answer(plan, request);
        const QByteArray body = reply ? LocalMCPHttp::replyBody(*reply, rawId) : QByteArray();
        const int status = reply ? 200 : 202;
        QMetaObject::invokeMethod(
            this,
            [this, guarded, status, body] {
                if (guarded && m_connections.contains(guarded.data()))
                    this->reply(guarded.data(), status, body);
            },
            Qt::QueuedConnection);
    });
}

bool VeltoLocalMCPServer::runOnMain(const std::function<void()> &work)
{
    if (QThread::currentThread() == thread()) {
        work();
        return true;
    }
    auto call = std::make_shared<PendingCall>();
    QMetaObject::invokeMethod(
        this,
        [call, &work] {
            {
                std::lock_guard lock(call->mutex);
                if (call->state == PendingCall::State::abandoned)
                    return;
                call->state = PendingCall::State::running;
            }
            work();
            std::lock_guard lock(call->mutex);
            call->state = PendingCall::State::done;
            call->changed.notify_all();
        },
        Qt::QueuedConnection);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_dependencies.limits.mainThreadWaitMs);
    std::unique_lock lock(call->mutex);
    for (;;) {
        if (call->state == PendingCall::State::done)
            return true;
        // Once it runs it finishes: `work` lives on this thread's stack.
        const bool running = call->state == PendingCall::State::running;
        if (!running && (m_closing->load() || std::chrono::steady_clock::now() >= deadline)) {
            call->state = PendingCall::State::abandoned;
            return false;
        }
        call->changed.wait_for(lock, std::chrono::milliseconds(50));
    }
}

} // namespace velto
