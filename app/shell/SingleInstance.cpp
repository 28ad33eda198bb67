#include "app/shell/SingleInstance.h"

#include "app/shell/ShellLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace velto {

namespace {

const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

} // namespace

QString SingleInstance::defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("velto-writer.socket"));
}

SingleInstance::SingleInstance(QString socketPath, QObject *parent) : QObject(parent), m_socketPath(std::move(socketPath))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

SingleInstance::Role SingleInstance::claim(const LaunchRequest &request, int timeoutMs)
{
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(timeoutMs))
        qCWarning(shelllog::shell(), "Starting without the launch lock");

    bool connected = false;
    if (handOver(request, timeoutMs, &connected))
        return Role::Handed;
    if (connected)
        return Role::Failed;
    // Nobody answers: a socket file left by a program that ended goes.
    QLocalServer::removeServer(m_socketPath);
    return listen() ? Role::Primary : Role::Failed;
}

bool SingleInstance::handOver(const LaunchRequest &request, int timeoutMs, bool *connected)
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(std::min(timeoutMs, 1000)))
        return false;
    *connected = true;
    socket.write(request.toJson() + '\n');
    QDeadlineTimer deadline(timeoutMs);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    return answer == acknowledgement;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qCWarning(shelllog::shell(), "Cannot listen for later launches: %s", qUtf8Printable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maximumRequestBytes) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const std::optional<LaunchRequest> request = LaunchRequest::fromJson(socket->readLine().trimmed());
            if (!request) {
                socket->abort();
                return;
            }
            socket->write(acknowledgement);
            socket->flush();
            socket->disconnectFromServer();
            emit requestReceived(*request);
        });
    }
}

} // namespace velto
