#pragma once

#include "VeltoCore/cloud/HttpAbort.h"
#include "VeltoCore/cloud/LoopbackHost.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// All cloud traffic runs on one network thread. A session is one HTTP
// client there (HttpClient: no cookie of its own, no cache, no automatic
// redirects, every response's header lines and body bounded while they
// arrive): the only cookie that ever travels is a Cookie header a client
// sets itself, and it never follows a redirect. A request given up, or a
// session closed, closes its connections at once. Plain http is refused
// for every host but this computer's loopback, and certificate checks are
// never switched off (tests trust a certificate authority of their own
// through the options). Nothing here logs a URL, a header or a body.
namespace velto {

struct CloudNetworkOptions {
    int idleTimeoutMs = 30000;    // the longest wait for more data
    int requestTimeoutMs = 60000; // the longest a request may take in all
    // The largest answer body kept; a longer one is cut off while it
    // arrives and the request fails.
    qint64 maxBodyBytes = 16 * 1024 * 1024;
    // Certificate authorities trusted beside the system's own.
    QList<QSslCertificate> trustedCertificates;
};

// The application's reference lookups have an HttpRequest of their own;
// the inline namespace keeps the two types apart in a program that links
// both, while code here still names this one velto::HttpRequest (headers
// name it cloud::HttpRequest, so a file that sees both still compiles).
inline namespace cloud {
struct HttpRequest {
    QByteArray method; // "GET", "POST", "PUT", "DELETE", "PATCH"
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool hasBody = false;
    // A local file whose content is the body, streamed from the disk
    // instead of held in memory (takes the place of `body`).
    QString uploadFile;
    // Replace the session's timeouts for this request when above 0.
    int idleTimeoutMs = 0;
    int requestTimeoutMs = 0;
    // Replaces the session's largest answer body when above 0.
    qint64 maxBodyBytes = 0;
    // When given, the sender can end the transfer while it runs.
    std::shared_ptr<HttpAbort> abort;
};
} // namespace cloud

struct HttpAnswer {
    // No HTTP answer arrived: refused, unreachable, timed out, TLS failed.
    bool transportFailed = false;
    QString transportError; // the writer's sentence; never names the URL
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // each header as received
    QByteArray body;

    // Every value of one header, names compared without letter case.
    QList<QByteArray> headerValues(QByteArrayView name) const;
};

namespace CloudTransport {
// The sentence of an answer cut off for being longer than its request allows.
QString answerTooLargeSentence();
} // namespace CloudTransport

class CloudNetworkSession {
public:
    explicit CloudNetworkSession(CloudNetworkOptions options = {});
    ~CloudNetworkSession(); // cancels what is in flight; its answers still arrive, as cancelled
    CloudNetworkSession(const CloudNetworkSession &) = delete;
    CloudNetworkSession &operator=(const CloudNetworkSession &) = delete;

    const CloudNetworkOptions &options() const { return m_options; }

    // Work done with the answer on the network thread (decoding), which
    // hands back what to run on the context's thread. Nothing runs there
    // when the context is gone by then. Call from the context's thread.
    using Continuation = std::function<void()>;
    using AnswerWork = std::function<Continuation(const HttpAnswer &)>;
    void send(cloud::HttpRequest request, QObject *context, AnswerWork work);

    // Runs `task` on the network thread (for work that must live there,
    // such as keyring jobs).
    static void runOnNetworkThread(std::function<void()> task);
    // The network thread's own object, a context for work that lives there.
    static QObject *networkThreadContext();

    // Hands `continuation` to `context`'s thread unless the context dies
    // first. Callable from any thread; `guard` must be made on the context's
    // thread with makeGuard.
    class Delivery;
    static std::shared_ptr<Delivery> makeGuard(QObject *context);
    static void deliver(const std::shared_ptr<Delivery> &guard, Continuation continuation);

private:
    struct Core;
    CloudNetworkOptions m_options;
    std::shared_ptr<Core> m_core;
};

} // namespace velto
