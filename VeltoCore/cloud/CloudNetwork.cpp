#include "VeltoCore/cloud/CloudNetwork.h"

#include "VeltoCore/foundation/NetworkThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <set>

namespace velto {

QList<QByteArray> HttpAnswer::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

namespace CloudTransport {

bool isLoopbackHost(const QString &host)
{
    const QString lower = host.toLower();
    if (lower == u"localhost")
        return true;
    QString literal = lower;
    if (literal.startsWith(u'[') && literal.endsWith(u']'))
        literal = literal.mid(1, literal.size() - 2);
    QHostAddress address;
    return address.setAddress(literal) && address.isLoopback();
}

bool isAllowedURL(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https" || scheme == u"wss")
        return true;
    return (scheme == u"http" || scheme == u"ws") && isLoopbackHost(url.host());
}

QString plainHttpRefusal()
{
    return QStringLiteral("Only a server on this computer may be reached over plain http; a server elsewhere needs "
                          "an https address.");
}

QString answerTooLargeSentence()
{
    return QStringLiteral("The server sent more than this request can take, so its answer was dropped.");
}

} // namespace CloudTransport

namespace {

// Keeps no cookie and offers none: QNetworkAccessManager would otherwise
// store every Set-Cookie it sees and send it back on its own.
class KeepNothingCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

QString transportSentence(QNetworkReply::NetworkError error, bool timedOut, bool cancelled, bool tooLarge = false)
{
    if (tooLarge)
        return CloudTransport::answerTooLargeSentence();
    if (cancelled)
        return QStringLiteral("The request was cancelled.");
    if (timedOut)
        return QStringLiteral("The server took too long to answer.");
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("The server refused the connection.");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("The server closed the connection.");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("The server's address could not be found.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return QStringLiteral("The server took too long to answer.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("The server's certificate could not be verified, so no connection was made.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("The network is not available.");
    default: return QStringLiteral("The connection to the server failed.");
    }
}

constexpr qint64 readBufferBytes = 1024 * 1024;

bool isTransportError(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

namespace cloud_detail {
struct SessionCoreBase {
    virtual ~SessionCoreBase() = default;
    virtual void close() = 0;
};
} // namespace cloud_detail

namespace {

// The thread all cloud traffic runs on (the process's network thread, which
// the live document sessions share), with the context object of the cloud
// clients there.
class CloudThread {
public:
    static CloudThread &instance()
    {
        static CloudThread *thread = new CloudThread; // ended by the post routine, never destroyed
        return *thread;
    }

    // None once the thread was stopped at exit: a session that goes after
    // that (a static one, or one the application object outlived) was
    // closed by the stop, and must not start the network thread again
    // with no application left to run it.
    QObject *context()
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped)
            return nullptr;
        if (!m_thread) {
            m_thread = velto::NetworkThread::instance();
            m_context = new QObject;
            m_context->moveToThread(m_thread);
            // Added after the thread's own routine, so it runs before that
            // one ends the thread.
            static std::once_flag routine;
            std::call_once(routine, [] { qAddPostRoutine([] { CloudThread::instance().stop(); }); });
        }
        return m_context;
    }

    void post(std::function<void()> task)
    {
        if (QObject *target = context())
            QMetaObject::invokeMethod(target, std::move(task), Qt::QueuedConnection);
    }

    // Run at exit: every session still open is closed on the thread (which
    // ends after this).
    void stop();

    // The sessions not yet closed, so the stop can close them.
    QMutex registryMutex;
    std::set<std::shared_ptr<cloud_detail::SessionCoreBase>> registry;

private:
    QMutex m_mutex;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    bool m_stopped = false;
};

} // namespace

class CloudNetworkSession::Delivery {
public:
    QMutex mutex;
    QObject *target = nullptr;
};

namespace {

class DeliveryGuard final : public QObject {
public:
    DeliveryGuard(QObject *context, std::shared_ptr<CloudNetworkSession::Delivery> delivery)
        : QObject(context), m_delivery(std::move(delivery))
    {
        m_delivery->target = this;
    }
    ~DeliveryGuard() override
    {
        QMutexLocker lock(&m_delivery->mutex);
        m_delivery->target = nullptr;
    }

private:
    std::shared_ptr<CloudNetworkSession::Delivery> m_delivery;
};

} // namespace

std::shared_ptr<CloudNetworkSession::Delivery> CloudNetworkSession::makeGuard(QObject *context)
{
    auto delivery = std::make_shared<Delivery>();
    if (context)
        new DeliveryGuard(context, delivery);
    return delivery;
}

void CloudNetworkSession::deliver(const std::shared_ptr<Delivery> &guard, Continuation continuation)
{
    QMutexLocker lock(&guard->mutex);
    QObject *target = guard->target;
    if (!target)
        return;
    QMetaObject::invokeMethod(
        target,
        [target, continuation = std::move(continuation)] {
            target->deleteLater();
            if (continuation)
                continuation();
        },
        Qt::QueuedConnection);
}

void CloudNetworkSession::runOnNetworkThread(std::function<void()> task)
{
    CloudThread::instance().post(std::move(task));
}

QObject *CloudNetworkSession::networkThreadContext()
{
    return CloudThread::instance().context();
}

namespace {

void CloudThread::stop()
{
    QThread *thread = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        thread = m_thread;
        if (!thread)
            return;
    }
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            std::set<std::shared_ptr<cloud_detail::SessionCoreBase>> open;
            {
                QMutexLocker lock(&registryMutex);
                open.swap(registry);
            }
            for (const auto &core : open)
                core->close();
            // Gone when the thread ends, right after this.
            m_context->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    QMutexLocker lock(&m_mutex);
    m_thread = nullptr;
    m_context = nullptr;
    m_stopped = true;
}

} // namespace

// The network-thread side of a session: its access manager and the replies
// in flight. Touched only on the network thread.
struct CloudNetworkSession::Core final : cloud_detail::SessionCoreBase {
    CloudNetworkOptions options;
    QNetworkAccessManager *manager = nullptr;
    QSet<QNetworkReply *> inFlight;
    bool closed = false;

    void close() override
    {
        if (closed)
            return;
        closed = true;
        const QSet<QNetworkReply *> replies = inFlight;
        for (QNetworkReply *reply : replies) {
            reply->setProperty("veltoCancelled", true);
            reply->abort();
        }
        delete manager;
        manager = nullptr;
    }

    void start(const std::shared_ptr<Core> &self, const HttpRequest &request,
               const std::shared_ptr<Delivery> &guard, const AnswerWork &work)
    {
        HttpAnswer refused;
        refused.transportFailed = true;
        if (closed) {
            refused.transportError = transportSentence(QNetworkReply::OperationCanceledError, false, true);
            deliver(guard, work(refused));
            return;
        }
        if (!CloudTransport::isAllowedURL(request.url)) {
            refused.transportError = CloudTransport::plainHttpRefusal();
            deliver(guard, work(refused));
            return;
        }
        if (!manager) {
            manager = new QNetworkAccessManager;
            manager->setCookieJar(new KeepNothingCookieJar);
            manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        }
        QNetworkRequest r(request.url);
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        r.setTransferTimeout(request.idleTimeoutMs > 0 ? request.idleTimeoutMs : options.idleTimeoutMs);
        if (!options.trustedCertificates.isEmpty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(options.trustedCertificates);
            r.setSslConfiguration(tls);
        }
        for (const auto &[name, value] : request.headers)
            r.setRawHeader(name, value);
        QNetworkReply *reply = nullptr;
        if (!request.uploadFile.isEmpty()) {
            auto *file = new QFile(request.uploadFile);
            if (!file->open(QIODevice::ReadOnly)) {
                delete file;
                refused.transportError = QStringLiteral("The file to send could not be read.");
                deliver(guard, work(refused));
                return;
            }
            reply = manager->sendCustomRequest(r, request.method, file);
            file->setParent(reply);
        } else {
            reply = request.hasBody ? manager->sendCustomRequest(r, request.method, request.body)
                                    : manager->sendCustomRequest(r, request.method);
        }
        inFlight.insert(reply);
        // A sender that gives up ends the transfer here, on this thread, so
        // the connection goes at once rather than at the time limit.
        if (request.abort) {
            QPointer<QNetworkReply> watched(reply);
            request.abort->attach([watched] {
                CloudNetworkSession::runOnNetworkThread([watched] {
                    if (!watched)
                        return;
                    watched->setProperty("veltoCancelled", true);
                    watched->abort();
                });
            });
        }
        // Without a read buffer bound the transfer thread reads on at full
        // speed and queues everything it got for this thread, however soon
        // the answer is given up: bounded, it reads only as this side takes.
        reply->setReadBufferSize(readBufferBytes);
        // The body is taken as it arrives, so nothing piles up in the
        // reply's own buffer, and an answer longer than the request allows
        // (announced or streamed) is cut off at once.
        const qint64 limit = request.maxBodyBytes > 0 ? request.maxBodyBytes : options.maxBodyBytes;
        auto body = std::make_shared<QByteArray>();
        auto refuseTooLarge = [reply, body] {
            reply->setProperty("veltoTooLarge", true);
            *body = QByteArray();
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, refuseTooLarge] {
            bool known = false;
            const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && announced > limit)
                refuseTooLarge();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit, body, refuseTooLarge] {
            if (reply->property("veltoTooLarge").toBool())
                return;
            if (body->size() + reply->bytesAvailable() > limit) {
                refuseTooLarge();
                return;
            }
            body->append(reply->readAll());
        });
        auto *overall = new QTimer(reply);
        overall->setSingleShot(true);
        QObject::connect(overall, &QTimer::timeout, reply, [reply] {
            reply->setProperty("veltoTimedOut", true);
            reply->abort();
        });
        overall->start(request.requestTimeoutMs > 0 ? request.requestTimeoutMs : options.requestTimeoutMs);
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [self, reply, guard, work, limit, body, abort = request.abort] {
            self->inFlight.remove(reply);
            if (abort) {
                abort->detach();
                // Whoever gave it up has gone on without it: no answer
                // follows, so a Cancel is never told as a network failure.
                if (abort->isAborted()) {
                    reply->deleteLater();
                    return;
                }
            }
            reply->deleteLater();
            HttpAnswer answer;
            const QNetworkReply::NetworkError error = reply->error();
            const bool timedOut = reply->property("veltoTimedOut").toBool();
            const bool cancelled = reply->property("veltoCancelled").toBool();
            bool tooLarge = reply->property("veltoTooLarge").toBool();
            if (!tooLarge && body->size() + reply->bytesAvailable() > limit)
                tooLarge = true;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (tooLarge || timedOut || cancelled || isTransportError(error)) {
                *body = QByteArray();
                answer.transportFailed = true;
                answer.transportError = transportSentence(error, timedOut, cancelled, tooLarge);
            } else if (status.isValid()) {
                answer.status = status.toInt();
                body->append(reply->readAll());
                answer.body = std::move(*body);
                *body = QByteArray();
                for (const auto &[name, value] : reply->rawHeaderPairs()) {
                    // Qt folds repeated Set-Cookie headers into one value
                    // joined by line feeds (other headers by ", ").
                    if (name.compare("set-cookie", Qt::CaseInsensitive) == 0) {
                        for (const QByteArray &one : value.split('\n'))
                            answer.headers.append({name, one});
                    } else {
                        answer.headers.append({name, value});
                    }
                }
            }
            deliver(guard, work(answer));
        });
    }
};

CloudNetworkSession::CloudNetworkSession(CloudNetworkOptions options)
    : m_options(std::move(options)), m_core(std::make_shared<Core>())
{
    m_core->options = m_options;
    CloudThread &thread = CloudThread::instance();
    QMutexLocker lock(&thread.registryMutex);
    thread.registry.insert(m_core);
}

CloudNetworkSession::~CloudNetworkSession()
{
    CloudThread &thread = CloudThread::instance();
    {
        QMutexLocker lock(&thread.registryMutex);
        thread.registry.erase(m_core);
    }
    thread.post([core = m_core] { core->close(); });
}

void CloudNetworkSession::send(HttpRequest request, QObject *context, AnswerWork work)
{
    auto guard = makeGuard(context);
    CloudThread::instance().post([core = m_core, request = std::move(request), guard, work = std::move(work)] {
        core->start(core, request, guard, work);
    });
}

} // namespace velto
