#pragma once

#include "VeltoCore/cloud/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

class QTimer;

namespace velto {

// One request of the reference services (Crossref, the DOI resolver, the
// style repository, the local Zotero).
struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 30000;
    // The longest wait for more of the answer; 0: the whole time limit.
    int stallTimeoutMs = 0;
    // Redirects are followed only where the service needs them (the DOI
    // resolver hands over to the registrar), and never from https to http;
    // with `sameOriginRedirects` only to the same scheme, host and port.
    bool followRedirects = false;
    bool sameOriginRedirects = false;
    // Longer bodies are dropped while they arrive (tooLarge).
    qint64 maximumBodyBytes = 10LL * 1024 * 1024;
    // Asked as a successful body arrives, with its content type: true when
    // what came so far already holds the answer, so a stream the server
    // keeps open ends here.
    std::function<bool(const QByteArray &contentType, const QByteArray &bodySoFar)> enough;
};

struct HttpReply {
    enum class Failure {
        none,     // an HTTP reply came back (any status)
        timedOut, // no complete reply within the time limit
        transport, // no reply: refused, unreachable, a TLS failure…
        tooLarge, // the body passed the cap and was dropped (status and headers kept)
    };
    Failure failure = Failure::none;
    // The transport's own description of a failure ("Connection refused").
    QString errorText;
    int status = 0;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // The address that answered (after the redirects followed).
    QUrl url;
    // The first value of a response header (names compare case-insensitively).
    std::optional<QByteArray> header(const QByteArray &name) const;
};

// A request in flight, owned by the object that asked for it: deleting it
// or calling abort() cancels the transfer (its connection closes at once)
// and its completion is never called. Otherwise the completion runs once,
// on the main thread, and the exchange deletes itself afterwards. Replies
// carry no cookies and no credentials, header lines are bounded as they
// arrive (HttpClient) and bodies are capped (10 MB unless the request says
// less).
class HttpExchange final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maximumBodyBytes = 10LL * 1024 * 1024;
    using Completion = std::function<void(const HttpReply &reply)>;

    static QPointer<HttpExchange> send(const HttpRequest &request, QObject *owner, Completion done);
    ~HttpExchange() override;

    void abort();

    // The description of a request that ran out of time.
    static QString timedOutText();
    // The description of a transfer that failed without an answer.
    static QString transferFailureText(HttpClientResponse::Failure failure);

private:
    HttpExchange(QObject *owner, Completion done);
    void start(const HttpRequest &request, int redirectsLeft);
    void answered(const HttpClientResponse &response);
    void finish(HttpReply reply);
    void dropTransfer();

    Completion m_done;
    HttpRequest m_request;
    int m_redirectsLeft = 0;
    QPointer<HttpClientTransfer> m_transfer;
    QTimer *m_timer = nullptr;
};

} // namespace velto
