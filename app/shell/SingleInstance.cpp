#include "app/shell/SingleInstance.h"

#include "app/shell/ShellLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace velto {

namespace {

const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

} // namespace

QString SingleInstance::socketName(const QString &waylandDisplay, const QString &x11Display)
{
    // A Wayland client shows its windows on its compositor's socket, which
    // XWayland's DISPLAY stands beside; X alone has only DISPLAY.
    const QString display = !waylandDisplay.isEmpty() ? waylandDisplay : x11Display;
    if (display.isEmpty())
        return QStringLiteral("velto-writer.socket");
    // ":0", "localhost:10.0", "/run/user/1000/wayland-1": any character
    // a file name should not hold is written out as its code.
    QString safe;
    for (const char byte : display.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.')
            safe += QLatin1Char(char(c));
        else
            safe += QStringLiteral("_%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    // A socket's path has a small limit: a long name (a Wayland socket
    // given as a path) is kept apart by its digest instead.
    if (safe.size() > 40)
        safe = QString::fromLatin1(QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
    return QStringLiteral("velto-writer-%1.socket").arg(safe);
}

QString SingleInstance::defaultSocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // Asked once the application runs: its platform says which display
    // the windows go to (Wayland's default socket when WAYLAND_DISPLAY is
    // unset).
    const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    QString waylandDisplay;
    if (wayland)
        waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QDir(folder).filePath(
        socketName(waylandDisplay, wayland ? QString() : qEnvironmentVariable("DISPLAY")));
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
