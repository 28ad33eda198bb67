/*
 * Carries one reference request to one completion call, across redirects if need be. send()
 * creates an exchange that deletes itself when done, and start() hands a transfer to the shared
 * client. answered() then either calls start() again for a redirect or ends in finish(), which
 * reports the reply. A non-null m_transfer means an answer is still awaited; it is cleared before
 * a transfer is cancelled or its answer handled, so late callbacks are ignored. All of it runs on
 * the main thread.
 */
#include "app/model/bibliography/ReferenceHttp.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace velto {

namespace {

// One client for every reference request of the process, on the main
// thread: nothing a service sets is kept or sent back.
HttpClient &referenceClient()
{
    // The client belongs to the application object. The QPointer turns null when that is
    // destroyed, and the next request makes a new client.
    static QPointer<HttpClient> shared;
    if (!shared)
        shared = new HttpClient(QCoreApplication::instance());
    return *shared;
}

// Counts the hops after the first request, so one exchange sends at most six requests.
constexpr int maximumRedirects = 5;

// Other 3xx codes, such as 304, count as final answers and go to the caller.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

QString HttpExchange::timedOutText() { return QCoreApplication::translate("ReferenceHttp", "The request timed out."); }

QPointer<HttpExchange> HttpExchange::send(const HttpRequest &request, QObject *owner, Completion done)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto *exchange = new HttpExchange(owner, std::move(done));
    exchange->m_request = request;
    // Started once for the whole exchange, while each hop gives the client the full limit again.
    // With 10 s allowed, a redirect after 8 s leaves the next hop 2 s before this timer ends it.
    exchange->m_timer = new QTimer(exchange);
    exchange->m_timer->setSingleShot(true);
    connect(exchange->m_timer, &QTimer::timeout, exchange,
            [exchange] { exchange->finish(HttpReply{HttpReply::Failure::timedOut, timedOutText(), 0, {}, {}, {}}); });
    exchange->m_timer->start(request.timeoutMs);
    exchange->start(request, request.followRedirects ? maximumRedirects : 0);
    return exchange;
}

HttpExchange::HttpExchange(QObject *owner, Completion done) : QObject(owner), m_done(std::move(done)) {}

// Deletion along with the owner ends the transfer without calling the completion.
HttpExchange::~HttpExchange() { dropTransfer(); }

void HttpExchange::abort()
{
    // Dropped first, so that nothing that follows can still reach the caller.
    m_done = nullptr;
    dropTransfer();
    deleteLater();
}

void HttpExchange::dropTransfer()
{
    // Its connection closes at once, whatever it was reading.
    if (HttpClientTransfer *transfer = std::exchange(m_transfer, nullptr).data())
        transfer->cancel();
}

// Used for the first request and again for each redirect, with one hop fewer left.
void HttpExchange::start(const HttpRequest &request, int redirectsLeft)
{
    m_redirectsLeft = redirectsLeft;
    HttpClientRequest outgoing;
    outgoing.method = request.method;
    outgoing.url = request.url;
    outgoing.headers = request.headers;
    outgoing.body = request.body;
    outgoing.hasBody = !request.body.isEmpty();
    // Without a stall limit of its own, a request may stay idle for as long as it may take in all.
    outgoing.idleTimeoutMs = request.stallTimeoutMs > 0 ? request.stallTimeoutMs : request.timeoutMs;
    outgoing.requestTimeoutMs = request.timeoutMs;
    outgoing.limits.maxBodyBytes = request.maximumBodyBytes;
    HttpClient::Enough enough;
    if (request.enough) {
        // Copies the check, because the closure outlives the `request` reference. It is given the
        // first Content-Type value, or an empty one when the header is absent.
        enough = [check = request.enough](const HttpResponseReader &head, const QByteArray &body) {
            const QList<QByteArray> types = head.headerValues("content-type");
            return check(types.isEmpty() ? QByteArray() : types.first(), body);
        };
    }
    QPointer<HttpExchange> self(this);
    m_transfer = referenceClient().send(
        std::move(outgoing),
        [self](const HttpClientResponse &response) {
            // A transfer this exchange gave up itself (its time limit, an
            // abort) tells nothing more.
            if (!self || !self->m_transfer)
                return;
            // Must come before answered(), which may start the next hop and store its transfer
            // here. Clearing it afterwards would lose that transfer, and its answer would be
            // ignored above.
            self->m_transfer = nullptr;
            self->answered(response);
        },
        std::move(enough));
}

void HttpExchange::answered(const HttpClientResponse &response)
{
    HttpReply reply;
    reply.status = response.status;
    reply.body = response.body;
    for (const auto &[name, value] : response.headers)
        reply.headers.append({name, value});
    using F = HttpClientResponse::Failure;
    switch (response.failure) {
    case F::none: break;
    case F::bodyTooLarge:
        reply.failure = HttpReply::Failure::tooLarge;
        // The caller still gets status, headers and the beginning of the body: with a maximum of
        // 1000 bytes, 1200 received are cut to 1000.
        reply.body = reply.body.left(m_request.maximumBodyBytes);
        finish(std::move(reply));
        return;
    case F::timedOut:
        finish(HttpReply{HttpReply::Failure::timedOut, timedOutText(), 0, {}, {}, {}});
        return;
    case F::headersTooLarge:
        finish(HttpReply{HttpReply::Failure::transport,
                         QCoreApplication::translate("ReferenceHttp", "The server's answer was longer than any answer may "
                                                                      "be, so it was dropped."),
                         0, {}, {}, {}});
        return;
    default:
        finish(HttpReply{HttpReply::Failure::transport, transferFailureText(response.failure), 0, {}, {}, {}});
        return;
    }
    // A redirect the request allows: to the place it names, never from
    // https to plain http, and within the same origin when it says so.
    if (isRedirect(reply.status) && m_redirectsLeft > 0) {
        const std::optional<QByteArray> location = reply.header("location");
        // A relative target such as "/b/c" keeps the scheme and host of the current URL. A missing
        // header gives an empty URL, which is not valid and so is not followed.
        const QUrl next = location ? m_request.url.resolved(QUrl::fromEncoded(*location)) : QUrl();
        const bool safer = next.isValid() && (next.scheme() == u"https" || (next.scheme() == u"http" && m_request.url.scheme() == u"http"));
        const bool sameOrigin = next.scheme() == m_request.url.scheme() && next.host() == m_request.url.host()
                                && next.port() == m_request.url.port();
        if (safer && (!m_request.sameOriginRedirects || sameOrigin)) {
            HttpRequest followed = m_request;
            followed.url = next;
            // 303 turns any method into GET, 301 and 302 only a POST; 307 and 308 repeat method
            // and body. A POST answered with 302 goes on as a GET without a body.
            if (reply.status == 303 || ((reply.status == 301 || reply.status == 302) && m_request.method == "POST")) {
                followed.method = "GET";
                followed.body.clear();
            }
            // The next hop's relative target, its scheme and origin checks and the URL reported at
            // the end all refer to this new address.
            m_request = followed;
            start(followed, m_redirectsLeft - 1);
            return;
        }
    }
    finish(std::move(reply));
}

QString HttpExchange::transferFailureText(HttpClientResponse::Failure failure)
{
    using F = HttpClientResponse::Failure;
    switch (failure) {
    case F::refused: return QCoreApplication::translate("ReferenceHttp", "Connection refused");
    case F::hostNotFound: return QCoreApplication::translate("ReferenceHttp", "Host not found");
    case F::tls: return QCoreApplication::translate("ReferenceHttp", "The server's certificate could not be verified");
    case F::closed: return QCoreApplication::translate("ReferenceHttp", "The server closed the connection");
    case F::malformed: return QCoreApplication::translate("ReferenceHttp", "The server's answer could not be read");
    case F::cancelled: return QCoreApplication::translate("ReferenceHttp", "Operation canceled");
    default: return QCoreApplication::translate("ReferenceHttp", "The connection failed");
    }
}

// The first match wins, whatever its case. An absent header gives nullopt, while one present
// without a value gives an empty array.
std::optional<QByteArray> HttpReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

void HttpExchange::finish(HttpReply reply)
{
    // Matters when the timer ends the exchange, since a transfer is then still running.
    dropTransfer();
    if (m_timer)
        m_timer->stop();
    reply.url = m_request.url;
    // Moved out of the member, so it can run only once. It is called last, from a local, because
    // it may delete the owner and this exchange with it.
    Completion done = std::exchange(m_done, nullptr);
    deleteLater();
    if (done)
        done(reply);
}

} // namespace velto
