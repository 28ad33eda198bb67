#pragma once

#include "app/model/mcp/LocalMCPProjects.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QThreadPool;
class QTimer;

namespace velto {

class AssistantSecrets;
class Preferences;
class ProjectModel;

// The application's local MCP endpoint: while the writer has switched it on,
// HTTP/1.1 on 127.0.0.1 (port "veltoMCPLocalPort", 38473 unless changed),
// POST "/mcp" with the bearer token kept in the desktop keyring, one
// JSON-RPC object per request and per connection. Each accepted request is
// answered by a fresh MCP workspace (the one velto-mcp runs) over the
// writer's scopes; projects open in windows are served from memory and take
// the assistant's comments and suggestions as edits of their open documents.
//
// The sockets are event driven on the main thread, where only the bounded
// checks of a request run; the workspace runs on a worker (searching a
// folder of projects on disk must not stop the writer's typing), and an
// edit of an open document comes back to the main thread.
//
// Never started at launch and never remembered as on; it ends with the
// program. Main thread.
class VeltoLocalMCPServer final : public QObject {
    Q_OBJECT
public:
    static inline const QString tokenAccount = QStringLiteral("local-mcp-server");

    struct Limits {
        int connectionLifetimeMs = 30000; // every connection closes this long after it was accepted
        // Requests with the token being answered at once; more wait their turn.
        int maxConnections = 16;
        // A connection whose whole request has not arrived this long after
        // it was accepted is closed.
        int requestDeadlineMs = 5000;
        // Connections still sending their request, apart from those above:
        // when all are taken the one waiting longest gives way to a new one
        // (never one whose whole request has arrived).
        int maxArriving = 128;
        int mainThreadWaitMs = 10000;     // how long a worker waits to put an edit into an open document
        // New connections taken per second; more wait in the system's queue
        // of this many, so a client that reconnects as fast as it is cut off
        // costs the window a bounded share of its time.
        int acceptsPerSecond = 2000;
        int listenBacklog = 1024;
    };

    struct Dependencies {
        Preferences *preferences = nullptr;
        AssistantSecrets *secrets = nullptr;
        // The models of the open project windows.
        std::function<QList<ProjectModel *>()> openProjects;
        Limits limits;
    };

    explicit VeltoLocalMCPServer(Dependencies dependencies, QObject *parent = nullptr);
    ~VeltoLocalMCPServer() override;

    // The program's server (installed by the application); none in tests
    // that make their own.
    static VeltoLocalMCPServer *shared();
    static void setShared(VeltoLocalMCPServer *server);

    // Reads (or makes once and stores) the token, then listens. Failures
    // end in error(). Nothing when it serves already.
    void start();
    // Closes the listener and every connection and forgets the token in
    // memory; the keyring item stays.
    void stop();

    // Switched on (the token is being read, or it listens).
    bool serving() const { return m_serving; }
    // Listening.
    bool ready() const { return m_ready; }
    // The last failure to start or to listen, as a sentence for the writer.
    std::optional<QString> error() const { return m_error; }
    // The token in force while serving; empty when stopped.
    QString token() const { return QString::fromLatin1(m_token); }
    // The port listened on (the configured one, or the one the system chose
    // for port 0); 0 while not ready.
    quint16 port() const { return m_port; }
    int connectionCount() const { return int(m_connections.size()); }
    // Connections taken since it started listening.
    quint64 acceptedCount() const { return m_accepted; }
    QString endpointURL() const;
    // The HTTP client configuration with the token; empty while not ready.
    QString httpClientConfiguration() const;
    // The folders of the projects open in windows.
    QStringList openProjectFolders() const;

    // Answers one accepted JSON-RPC object at once, on this thread (tests and
    // the benchmark's in-process figures).
    std::optional<QJsonObject> dispatchNow(const QJsonObject &request);

    static QString tokenSentence();

signals:
    // serving, ready, error or token changed.
    void stateChanged();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool decided = false;       // its whole request arrived, or it was refused
        bool authenticated = false; // its whole request arrived with the token
        bool served = false;        // and holds one of the places
        quint64 order = 0;   // when it was accepted, among the others
        qint64 acceptedAt = 0; // on the server's clock, in milliseconds
    };
    struct Waiting {
        QPointer<QTcpSocket> socket;
        QJsonObject request;
        QByteArray rawId;
    };

    void listen(const QByteArray &token);
    void fail(const QString &sentence);
    void readBackToken(quint64 generation);
    void drop(QTcpSocket *socket);
    void acceptConnections();
    void receive(QTcpSocket *socket);
    void reply(QTcpSocket *socket, int status, const QByteArray &body = {});
    void dispatch(QTcpSocket *socket, const QJsonObject &request, const QByteArray &rawId);
    void serve(QTcpSocket *socket, const QJsonObject &request, const QByteArray &rawId);
    void serveWaiting();
    int arrivingCount() const;
    int servedCount() const;
    void makeRoomForArrival();
    void pullPending(QTcpSocket *socket);
    bool mayAcceptNow();
    void resumeAccepting();
    void sweepDeadlines();
    bool runOnMain(const std::function<void()> &work);
    LocalMCPProjects::RequestPlan planRequest();
    QList<ProjectModel *> openModels() const;

    Dependencies m_dependencies;
    QTcpServer *m_listener = nullptr;
    QHash<QTcpSocket *, Connection> m_connections;
    // One clock and two timers for every connection: a connection leaves
    // nothing behind when it goes.
    QElapsedTimer m_clock;
    QTimer *m_sweep = nullptr;  // closes connections past their deadlines
    QTimer *m_resume = nullptr; // takes connections again after a pause
    qint64 m_windowStart = 0;   // the accepting budget's current tenth of a second
    int m_acceptedInWindow = 0;
    QList<Waiting> m_waiting;
    quint64 m_accepted = 0;
    QByteArray m_token;
    quint16 m_port = 0;
    bool m_serving = false;
    bool m_ready = false;
    std::optional<QString> m_error;
    quint64 m_generation = 0;
    std::unique_ptr<QThreadPool> m_workers;
    std::shared_ptr<std::atomic<bool>> m_closing;
};

} // namespace velto
