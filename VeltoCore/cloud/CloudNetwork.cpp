#include "VeltoCore/cloud/CloudNetwork.h"

#include "VeltoCore/cloud/HttpClient.h"
#include "VeltoCore/foundation/NetworkThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QThread>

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
    return QCoreApplication::translate("CloudNetwork", "Only a server on this computer may be reached over plain http; a server elsewhere needs "
                          "an https address.");
}

QString answerTooLargeSentence()
{
    return QCoreApplication::translate("CloudNetwork", "The server sent more than this request can take, so its answer was dropped.");
}

} // namespace CloudTransport

namespace {

QString transportSentence(HttpClientResponse::Failure failure)
{
    using F = HttpClientResponse::Failure;
    switch (failure) {
    case F::headersTooLarge:
    case F::bodyTooLarge: return CloudTransport::answerTooLargeSentence();
    case F::cancelled: return QCoreApplication::translate("CloudNetwork", "The request was cancelled.");
    case F::timedOut: return QCoreApplication::translate("CloudNetwork", "The server took too long to answer.");
    case F::refused: return QCoreApplication::translate("CloudNetwork", "The server refused the connection.");
    case F::closed: return QCoreApplication::translate("CloudNetwork", "The server closed the connection.");
    case F::hostNotFound: return QCoreApplication::translate("CloudNetwork", "The server's address could not be found.");
    case F::tls: return QCoreApplication::translate("CloudNetwork", "The server's certificate could not be verified, so no connection was made.");
    case F::malformed: return QCoreApplication::translate("CloudNetwork", "The server's answer could not be read.");
    case F::none:
    case F::failed: break;
    }
    return QCoreApplication::translate("CloudNetwork", "The connection to the server failed.");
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

// The network-thread side of a session: its HTTP client and the transfers
// in flight. Touched only on the network thread.
struct CloudNetworkSession::Core final : cloud_detail::SessionCoreBase {
    CloudNetworkOptions options;
    HttpClient *client = nullptr;
    QSet<HttpClientTransfer *> inFlight;
    bool closed = false;

    void close() override
    {
        if (closed)
            return;
        closed = true;
        // Every transfer ends as cancelled and its connection closes now:
        // nothing of this session reads on.
        delete client;
        client = nullptr;
    }

    void start(const std::shared_ptr<Core> &self, const HttpRequest &request,
               const std::shared_ptr<Delivery> &guard, const AnswerWork &work)
    {
        HttpAnswer refused;
        refused.transportFailed = true;
        if (closed) {
            refused.transportError = transportSentence(HttpClientResponse::Failure::cancelled);
            deliver(guard, work(refused));
            return;
        }
        if (!CloudTransport::isAllowedURL(request.url)) {
            refused.transportError = CloudTransport::plainHttpRefusal();
            deliver(guard, work(refused));
            return;
        }
        if (!client)
            client = new HttpClient;
        HttpClientRequest outgoing;
        outgoing.method = request.method;
        outgoing.url = request.url;
        outgoing.headers = request.headers;
        outgoing.body = request.body;
        outgoing.hasBody = request.hasBody;
        outgoing.idleTimeoutMs = request.idleTimeoutMs > 0 ? request.idleTimeoutMs : options.idleTimeoutMs;
        outgoing.requestTimeoutMs = request.requestTimeoutMs > 0 ? request.requestTimeoutMs : options.requestTimeoutMs;
        outgoing.limits.maxBodyBytes = request.maxBodyBytes > 0 ? request.maxBodyBytes : options.maxBodyBytes;
        outgoing.trustedCertificates = options.trustedCertificates;
        if (!request.uploadFile.isEmpty()) {
            auto *file = new QFile(request.uploadFile);
            if (!file->open(QIODevice::ReadOnly)) {
                delete file;
                refused.transportError = QCoreApplication::translate("CloudNetwork", "The file to send could not be read.");
                deliver(guard, work(refused));
                return;
            }
            outgoing.uploadDevice = file;
            outgoing.uploadSize = file->size();
        }
        auto transferSlot = std::make_shared<QPointer<HttpClientTransfer>>();
        QPointer<HttpClientTransfer> transfer = client->send(
            std::move(outgoing), [self, transferSlot, guard, work, abort = request.abort](const HttpClientResponse &response) {
                self->inFlight.remove(transferSlot->data());
                if (abort) {
                    abort->detach();
                    // Whoever gave it up has gone on without it: no answer
                    // follows, so a Cancel is never told as a network failure.
                    if (abort->isAborted())
                        return;
                }
                HttpAnswer answer;
                if (!response.answered()) {
                    answer.transportFailed = true;
                    answer.transportError = transportSentence(response.failure);
                } else {
                    answer.status = response.status;
                    answer.body = response.body;
                    answer.headers = response.headers;
                }
                deliver(guard, work(answer));
            });
        *transferSlot = transfer;
        inFlight.insert(transfer.data());
        // A sender that gives up ends the transfer here, on this thread, so
        // the connection goes at once rather than at the time limit.
        if (request.abort) {
            request.abort->attach([transfer] {
                CloudNetworkSession::runOnNetworkThread([transfer] {
                    if (transfer)
                        transfer->cancel();
                });
            });
        }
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
