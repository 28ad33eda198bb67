#pragma once

#include "VeltoCore/cloud/HttpResponseReader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QIODevice;
class QTimer;

// The program's HTTP/1.1 client, over QTcpSocket and QSslSocket. Qt 6.4's
// QNetworkAccessManager reads a response's header lines without any bound
// on a thread of its own, and neither aborting the reply nor deleting the
// manager stops it: a server that sends header lines for ever fills memory
// until the program ends. This client reads every response through a
// bounded reader (HttpResponseReader), and a request that is given up
// closes its connection there and then.
//
// It keeps no cookie, follows no redirect (a 3xx is an answer like any
// other), sends no credentials of its own and asks for no compressed body.
// Certificates are always checked, against the system's authorities and
// those a request adds. Connections to one origin are kept for the next
// request (six at most at once, more requests wait their turn). A client
// and every transfer of it live on the thread that made it.
namespace velto {

struct HttpClientRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool hasBody = false;
    // A body read from this device as it is sent (takes the place of
    // `body`); the transfer takes ownership of it.
    QIODevice *uploadDevice = nullptr;
    qint64 uploadSize = -1;
    int idleTimeoutMs = 30000;    // the longest wait for more data
    int requestTimeoutMs = 60000; // the longest the whole exchange may take
    HttpResponseReader::Limits limits;
    QList<QSslCertificate> trustedCertificates; // beside the system's
};

struct HttpClientResponse {
    enum class Failure {
        none,            // an answer came, whatever its status
        refused,         // the connection was refused
        hostNotFound,
        timedOut,        // no complete answer in time
        tls,             // the certificate could not be verified, or TLS failed
        closed,          // the server closed the connection before the answer was whole
        headersTooLarge, // header lines past the bound
        bodyTooLarge,    // a body longer than the request allows
        malformed,       // not an HTTP/1.1 answer
        cancelled,
        failed,          // any other network failure
    };
    Failure failure = Failure::none;
    // Also given with bodyTooLarge, with what came of the body within the bound.
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // each as received
    QByteArray body;

    bool answered() const { return failure == Failure::none; }
    QList<QByteArray> headerValues(QByteArrayView name) const;
};

class HttpClientTransfer;

class HttpClient final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxConnectionsPerOrigin = 6;
    // Under the idle time servers commonly keep a connection for (5 s and
    // more), so a kept connection is seldom one the server is closing.
    static constexpr int keptConnectionIdleMs = 4000;

    using Done = std::function<void(const HttpClientResponse &response)>;
    // Asked whenever more of a successful answer's body arrived: true when
    // what came is enough, which ends the transfer there with what came.
    using Enough = std::function<bool(const HttpResponseReader &head, const QByteArray &bodySoFar)>;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override; // every transfer ends as cancelled, every connection closes

    // Starts a request; `done` is called once, on this client's thread,
    // never inside send(). The transfer may be cancelled until then.
    QPointer<HttpClientTransfer> send(HttpClientRequest request, Done done, Enough enough = {});
    // Ends every transfer (as cancelled) and closes every connection.
    void closeAll();

    // Open connections, in use or kept for the next request.
    int connectionCount() const;

private:
    friend class HttpClientTransfer;
    struct Origin;
    class Connection;

    void startWaiting(const QString &origin);
    void keep(Connection *connection);
    void forget(Connection *connection);
    void finished(HttpClientTransfer *transfer);

    QHash<QString, std::shared_ptr<Origin>> m_origins;
};

// One request and its answer. Deleted by the client once done.
class HttpClientTransfer final : public QObject {
    Q_OBJECT
public:
    // Ends the transfer: its connection is closed at once, and `done` hears
    // of it as cancelled.
    void cancel();

private:
    friend class HttpClient;
    friend class HttpClient::Connection;
    HttpClientTransfer(HttpClient &client, HttpClientRequest request, HttpClient::Done done, HttpClient::Enough enough);
    ~HttpClientTransfer() override;

    void start(HttpClient::Connection *connection);
    void finish(HttpClientResponse response);
    void fail(HttpClientResponse::Failure failure);
    void received(QByteArrayView bytes);
    void connectionEnded(HttpClientResponse::Failure failure);
    void writeRequest();
    void writeMoreBody();
    void touch();

    HttpClient &m_client;
    HttpClientRequest m_request;
    HttpClient::Done m_done;
    HttpClient::Enough m_enough;
    QString m_origin;
    HttpClient::Connection *m_connection = nullptr;
    HttpResponseReader m_reader;
    QByteArray m_body;
    bool m_finished = false;
    bool m_reusedConnection = false;
    bool m_anyAnswerByte = false;
    bool m_retried = false;
    QTimer *m_idle = nullptr;
    QTimer *m_overall = nullptr;
};

} // namespace velto
