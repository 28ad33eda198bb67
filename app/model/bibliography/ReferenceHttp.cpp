#include "app/model/bibliography/ReferenceHttp.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace velto {

namespace {

// One access manager for every reference request of the process, on the
// main thread, without a cookie jar: nothing a service sets is sent back.
QNetworkAccessManager &referenceNetwork()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        shared->setCookieJar(nullptr);
        shared->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *shared;
}

} // namespace

QString HttpExchange::timedOutText() { return QStringLiteral("The request timed out."); }

QPointer<HttpExchange> HttpExchange::send(const HttpRequest &request, QObject *owner, Completion done)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto *exchange = new HttpExchange(owner, std::move(done));
    exchange->start(request);
    return exchange;
}

HttpExchange::HttpExchange(QObject *owner, Completion done) : QObject(owner), m_done(std::move(done)) {}

HttpExchange::~HttpExchange() { dropReply(); }

void HttpExchange::abort()
{
    m_done = nullptr;
    dropReply();
    deleteLater();
}

void HttpExchange::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpExchange::start(const HttpRequest &request)
{
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                  : QNetworkRequest::ManualRedirectPolicy);
    outgoing.setMaximumRedirectsAllowed(5);
    for (const auto &[name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    QNetworkAccessManager &network = referenceNetwork();
    if (request.method == "GET")
        m_reply = network.get(outgoing);
    else
        m_reply = network.sendCustomRequest(outgoing, request.method, request.body);

    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maximumBodyBytes)
            finish(HttpReply{HttpReply::Failure::tooLarge, {}, 0, {}});
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_body += m_reply->readAll();
        if (m_body.size() > maximumBodyBytes)
            finish(HttpReply{HttpReply::Failure::tooLarge, {}, 0, {}});
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        if (!m_reply)
            return;
        m_body += m_reply->readAll();
        HttpReply reply;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (m_body.size() > maximumBodyBytes) {
            reply.failure = HttpReply::Failure::tooLarge;
        } else if (status.isValid() && status.toInt() > 0) {
            // An error status is an answer, not a transport failure.
            reply.status = status.toInt();
            reply.body = m_body;
        } else {
            reply.failure = m_reply->error() == QNetworkReply::TimeoutError ? HttpReply::Failure::timedOut
                                                                             : HttpReply::Failure::transport;
            reply.errorText = reply.failure == HttpReply::Failure::timedOut ? timedOutText() : m_reply->errorString();
        }
        finish(std::move(reply));
    });

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this,
            [this] { finish(HttpReply{HttpReply::Failure::timedOut, timedOutText(), 0, {}}); });
    m_timer->start(request.timeoutMs);
}

void HttpExchange::finish(HttpReply reply)
{
    dropReply();
    if (m_timer)
        m_timer->stop();
    m_body.clear();
    Completion done = std::exchange(m_done, nullptr);
    deleteLater();
    if (done)
        done(reply);
}

} // namespace velto
