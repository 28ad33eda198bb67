/*
 * Queues requests per origin and carries them over plain or TLS sockets. send() puts a transfer in
 * its origin's queue, and startWaiting(), run from the event loop, pairs the front one with an
 * idle or new connection. The connection passes what it reads to the transfer, which feeds its
 * reader and reaches finish() through a whole answer, an early stop or fail(). The connection then
 * goes to keep() or close(), and both lead back to startWaiting() while requests wait. Transfers
 * and connections point at each other without ownership, so each side clears its pointer when they
 * part.
 */
#include "VeltoCore/cloud/HttpClient.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

namespace velto {

namespace {

constexpr qint64 uploadChunkBytes = 64 * 1024;
// An upload is topped up only while less than this is queued, so a large file is read as the
// socket drains. With nothing queued, four chunks of 64 KiB go in before the loop stops.
constexpr qint64 uploadAheadBytes = 256 * 1024;
constexpr qint64 socketBufferBytes = 256 * 1024;

// The one test behind the default port, the origin key and the choice of socket; they must agree,
// or a connection could be kept under the wrong key.
bool isSecure(const QUrl &url)
{
    return url.scheme().compare(QLatin1StringView("https"), Qt::CaseInsensitive) == 0;
}

int portOf(const QUrl &url)
{
    return url.port(isSecure(url) ? 443 : 80);
}

// The origin a connection may be kept for: scheme, host, port and the
// authorities its certificate was checked against.
QString originKey(const HttpClientRequest &request)
{
    QString key = (isSecure(request.url) ? QStringLiteral("https://") : QStringLiteral("http://"))
                  + request.url.host().toLower() + u':' + QString::number(portOf(request.url));
    // Requests with different extra authorities must not share a connection, since one of them
    // might not accept the certificate the other did. The digests are hashed in list order, so the
    // same certificates in another order merely get a connection of their own.
    if (!request.trustedCertificates.isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QSslCertificate &certificate : request.trustedCertificates)
            hash.addData(certificate.digest(QCryptographicHash::Sha256));
        key += u'#' + QString::fromLatin1(hash.result().toHex());
    }
    return key;
}

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // QUrl gives an IPv6 host without its brackets, so "::1" becomes "[::1]" again; otherwise its
    // colons would run into the port's. A default port is left out: https on 443 gives "host", on
    // 8443 "host:8443".
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() >= 0 && url.port() != (isSecure(url) ? 443 : 80))
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray target(const QUrl &url)
{
    QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    if (path.isEmpty())
        path = "/";
    if (url.hasQuery())
        path += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    return path;
}

HttpClientResponse::Failure failureOf(QAbstractSocket::SocketError error)
{
    using F = HttpClientResponse::Failure;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return F::refused;
    case QAbstractSocket::HostNotFoundError: return F::hostNotFound;
    case QAbstractSocket::RemoteHostClosedError: return F::closed;
    case QAbstractSocket::SocketTimeoutError: return F::timedOut;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: return F::tls;
    default: return F::failed;
    }
}

HttpClientResponse::Failure failureOf(HttpResponseReader::Failure failure)
{
    using F = HttpClientResponse::Failure;
    switch (failure) {
    case HttpResponseReader::Failure::headersTooLarge: return F::headersTooLarge;
    case HttpResponseReader::Failure::bodyTooLarge: return F::bodyTooLarge;
    case HttpResponseReader::Failure::malformed:
    // received() asks only after the reader failed, so `none` is not expected here; it falls in
    // with malformed.
    case HttpResponseReader::Failure::none: break;
    }
    return F::malformed;
}

} // namespace

QList<QByteArray> HttpClientResponse::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

// Requests wait in order, behind QPointers that turn null if a transfer is deleted first. The
// connections are children of the client, not owned by this list; forget() takes each out when it
// closes.
struct HttpClient::Origin {
    std::deque<QPointer<HttpClientTransfer>> waiting;
    QList<Connection *> connections;
};

// One connection to an origin: connecting, carrying one transfer, or kept
// for the next one.
class HttpClient::Connection final : public QObject {
public:
    // Sets up the socket and starts connecting as its last step, once the signals are wired. The
    // request's url and certificates are used only here; later requests on this connection match
    // it by origin key.
    Connection(HttpClient &client, const HttpClientRequest &request, QString origin)
        : QObject(&client), m_client(client), m_origin(std::move(origin))
    {
        if (isSecure(request.url)) {
            auto *tls = new QSslSocket(this);
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            if (!request.trustedCertificates.isEmpty())
                configuration.addCaCertificates(request.trustedCertificates);
            // Set explicitly, so a default configuration changed elsewhere in the program cannot
            // switch the check off.
            configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
            // The reader understands HTTP/1.x only, so the server must not be offered HTTP/2.
            configuration.setAllowedNextProtocols({QByteArrayLiteral("http/1.1")});
            tls->setSslConfiguration(configuration);
            tls->setPeerVerifyName(request.url.host());
            // Waits for `encrypted`, not `connected`: the request may go out only after the
            // handshake has checked the certificate.
            connect(tls, &QSslSocket::encrypted, this, &Connection::opened);
            m_socket = tls;
        } else {
            m_socket = new QTcpSocket(this);
            connect(m_socket, &QTcpSocket::connected, this, &Connection::opened);
        }
        // Caps what the socket holds unread; without it Qt would buffer as much as the server
        // sends.
        m_socket->setReadBufferSize(socketBufferBytes);
        connect(m_socket, &QAbstractSocket::readyRead, this, &Connection::read);
        connect(m_socket, &QAbstractSocket::bytesWritten, this, [this](qint64) {
            if (m_transfer)
                m_transfer->writeMoreBody();
        });
        // One loss can raise both this signal and `disconnected`. The first to arrive decides the
        // failure; close() then cuts the socket's signals, and ended() returns once m_closed is
        // set.
        connect(m_socket, &QAbstractSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error) { ended(failureOf(error)); });
        connect(m_socket, &QAbstractSocket::disconnected, this,
                [this] { ended(HttpClientResponse::Failure::closed); });
        m_idle.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] { close(); });
        if (auto *tls = qobject_cast<QSslSocket *>(m_socket))
            tls->connectToHostEncrypted(request.url.host(), quint16(portOf(request.url)));
        else
            m_socket->connectToHost(request.url.host(), quint16(portOf(request.url)));
    }

    const QString &origin() const { return m_origin; }
    // m_open stays true once set, so the socket's state is asked as well: a kept connection may be
    // going down already.
    bool isOpen() const { return m_open && m_socket->state() == QAbstractSocket::ConnectedState; }
    bool isIdle() const { return !m_transfer && !m_closed; }
    bool wasUsed() const { return m_used; }
    QAbstractSocket &socket() { return *m_socket; }

    // On an open connection the request is written at once; on one still connecting, opened()
    // writes it later.
    void carry(HttpClientTransfer *transfer)
    {
        m_idle.stop();
        m_transfer = transfer;
        if (m_open)
            transfer->writeRequest();
    }

    // The transfer is over and the connection may carry the next one.
    void release()
    {
        // From here on any byte that arrives makes read() close the connection, and so does the
        // idle timer unless carry() stops it first.
        m_transfer = nullptr;
        m_used = true;
        m_idle.start(keptConnectionIdleMs);
    }

    // Closes at once; nothing of the connection is read any more.
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        m_transfer = nullptr;
        m_idle.stop();
        // Must come before abort(), which can emit `disconnected` straight away and lead back into
        // ended().
        m_socket->disconnect(this);
        m_socket->abort();
        // Leaves the origin's list before deletion is queued, so startWaiting() cannot pick it.
        // Deletion is deferred because close() often runs inside a signal of its own socket.
        m_client.forget(this);
        deleteLater();
    }

private:
    void opened()
    {
        m_open = true;
        if (m_transfer)
            m_transfer->writeRequest();
    }

    void read()
    {
        if (m_closed)
            return;
        const QByteArray bytes = m_socket->readAll();
        if (!m_transfer) {
            // Nothing was asked: a server that talks unasked is not kept.
            close();
            return;
        }
        m_transfer->received(bytes);
    }

    void ended(HttpClientResponse::Failure failure)
    {
        if (m_closed)
            return;
        // close() clears m_transfer, so the pointer is saved first. The transfer hears of the loss
        // only after the connection has left its origin.
        HttpClientTransfer *transfer = m_transfer;
        close();
        if (transfer)
            transfer->connectionEnded(failure);
    }

    HttpClient &m_client;
    QString m_origin;
    QAbstractSocket *m_socket = nullptr;
    HttpClientTransfer *m_transfer = nullptr;
    QTimer m_idle;
    bool m_open = false;
    bool m_used = false;
    bool m_closed = false;
};

HttpClient::HttpClient(QObject *parent) : QObject(parent) {}

HttpClient::~HttpClient()
{
    // Has to run here: left to QObject, the transfers would be deleted as children without their
    // `done` being called.
    closeAll();
}

int HttpClient::connectionCount() const
{
    // Connections still being opened count too, as they are listed from the moment they are made.
    int count = 0;
    for (const auto &origin : m_origins)
        count += int(origin->connections.size());
    return count;
}

QPointer<HttpClientTransfer> HttpClient::send(HttpClientRequest request, Done done, Enough enough)
{
    auto *transfer = new HttpClientTransfer(*this, std::move(request), std::move(done), std::move(enough));
    std::shared_ptr<Origin> &origin = m_origins[transfer->m_origin];
    if (!origin)
        origin = std::make_shared<Origin>();
    origin->waiting.push_back(transfer);
    const QString key = transfer->m_origin;
    // Queued, so nothing is started, and no callback can come, before send() has returned. The key
    // is captured rather than the transfer, which may be gone by then.
    QMetaObject::invokeMethod(this, [this, key] { startWaiting(key); }, Qt::QueuedConnection);
    return transfer;
}

void HttpClient::closeAll()
{
    const QList<HttpClientTransfer *> transfers = findChildren<HttpClientTransfer *>(Qt::FindDirectChildrenOnly);
    // Cancelling calls `done` at once but only queues the transfer's deletion.
    for (HttpClientTransfer *transfer : transfers)
        transfer->cancel();
    // The connections still open are the origins' (a closed one has left
    // its origin's list already). Connection has no meta-object of its own,
    // so finding it among the children would take every child for one.
    QList<Connection *> connections;
    // Gathered into a separate list first: close() calls forget(), which edits the origin's list
    // and may remove the origin from the map, upsetting a loop over either.
    for (const auto &origin : std::as_const(m_origins))
        connections += origin->connections;
    for (Connection *connection : std::as_const(connections))
        connection->close();
    m_origins.clear();
}

// Starts requests in order until the queue is empty or the front one finds no connection. With six
// connections busy a seventh request stays at the front, and keep() or forget() queues another run
// when one comes free.
void HttpClient::startWaiting(const QString &key)
{
    // A copy of the shared pointer, so the origin outlives the loop even if its entry leaves the
    // map meanwhile.
    const std::shared_ptr<Origin> origin = m_origins.value(key);
    if (!origin)
        return;
    while (!origin->waiting.empty()) {
        HttpClientTransfer *transfer = origin->waiting.front();
        // A transfer cancelled or timed out while waiting is still in the queue; it is dropped
        // when its turn comes.
        if (!transfer || transfer->m_finished) {
            origin->waiting.pop_front();
            continue;
        }
        Connection *connection = nullptr;
        for (Connection *candidate : std::as_const(origin->connections)) {
            if (candidate->isIdle() && candidate->isOpen()) {
                connection = candidate;
                break;
            }
        }
        if (!connection) {
            if (origin->connections.size() >= maxConnectionsPerOrigin)
                return; // it waits for a connection to come free
            connection = new Connection(*this, transfer->m_request, key);
            origin->connections.append(connection);
        }
        origin->waiting.pop_front();
        transfer->start(connection);
    }
}

void HttpClient::keep(Connection *connection)
{
    connection->release();
    const QString key = connection->origin();
    // Queued, so the transfer that just ended can finish before the next one takes the connection.
    QMetaObject::invokeMethod(this, [this, key] { startWaiting(key); }, Qt::QueuedConnection);
}

void HttpClient::forget(Connection *connection)
{
    const auto found = m_origins.constFind(connection->origin());
    if (found == m_origins.cend())
        return;
    (*found)->connections.removeOne(connection);
    const QString key = connection->origin();
    // With no connection left and no request waiting, the origin's entry goes. Otherwise the
    // closed connection has made room under the limit, and the queue is looked at again.
    if ((*found)->connections.isEmpty() && (*found)->waiting.empty()) {
        m_origins.remove(key);
        return;
    }
    QMetaObject::invokeMethod(this, [this, key] { startWaiting(key); }, Qt::QueuedConnection);
}

void HttpClient::finished(HttpClientTransfer *transfer)
{
    const QString key = transfer->m_origin;
    QMetaObject::invokeMethod(this, [this, key] { startWaiting(key); }, Qt::QueuedConnection);
}

// m_origin and m_reader are built from m_request, which relies on m_request being declared before
// them; the `request` parameter has been moved from by then.
HttpClientTransfer::HttpClientTransfer(HttpClient &client, HttpClientRequest request, HttpClient::Done done,
                                       HttpClient::Enough enough)
    : QObject(&client), m_client(client), m_request(std::move(request)), m_done(std::move(done)),
      m_enough(std::move(enough)), m_origin(originKey(m_request)), m_reader(m_request.limits)
{
    // As a child, the device is deleted together with the transfer, however the transfer ends.
    if (m_request.uploadDevice)
        m_request.uploadDevice->setParent(this);
    if (m_request.method == "HEAD")
        m_reader.expectNoBody();
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this, [this] { fail(HttpClientResponse::Failure::timedOut); });
    m_overall = new QTimer(this);
    m_overall->setSingleShot(true);
    connect(m_overall, &QTimer::timeout, this, [this] { fail(HttpClientResponse::Failure::timedOut); });
    // Both timers run from creation, so time spent waiting for a connection counts. A limit of
    // zero or less becomes 1 ms; it does not mean "no limit".
    m_overall->start(std::max(1, m_request.requestTimeoutMs));
    touch();
}

HttpClientTransfer::~HttpClientTransfer() = default;

// Restarts the idle limit whenever the request is written, the upload moves on or bytes arrive.
// The overall limit is not touched, so a slow but steady server still runs into it.
void HttpClientTransfer::touch()
{
    if (!m_finished)
        m_idle->start(std::max(1, m_request.idleTimeoutMs));
}

void HttpClientTransfer::cancel()
{
    fail(HttpClientResponse::Failure::cancelled);
}

void HttpClientTransfer::start(HttpClient::Connection *connection)
{
    m_connection = connection;
    m_reusedConnection = connection->wasUsed();
    connection->carry(this);
}

void HttpClientTransfer::writeRequest()
{
    if (m_finished || !m_connection)
        return;
    const QUrl &url = m_request.url;
    QByteArray head = m_request.method + ' ' + target(url) + " HTTP/1.1\r\nHost: " + hostHeader(url) + "\r\n";
    for (const auto &[name, value] : std::as_const(m_request.headers)) {
        // Host and Content-Length are worked out here, and a second copy could contradict them.
        // Without a Connection line HTTP/1.1 keeps the connection open, which keep() counts on.
        if (name.compare("host", Qt::CaseInsensitive) == 0 || name.compare("content-length", Qt::CaseInsensitive) == 0
            || name.compare("connection", Qt::CaseInsensitive) == 0)
            continue;
        head += name + ": " + value + "\r\n";
    }
    // -1 leaves the line out. A plain GET has none, while a POST with an empty body says
    // "Content-Length: 0", so the server does not wait for one.
    qint64 length = -1;
    if (m_request.uploadDevice)
        length = m_request.uploadSize >= 0 ? m_request.uploadSize : m_request.uploadDevice->size();
    else if (m_request.hasBody || m_request.method == "POST" || m_request.method == "PUT" || m_request.method == "PATCH")
        length = m_request.body.size();
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "\r\n";
    QAbstractSocket &socket = m_connection->socket();
    socket.write(head);
    if (!m_request.uploadDevice && length > 0)
        socket.write(m_request.body);
    writeMoreBody();
    touch();
}

// Called after the head is written and again on each `bytesWritten`, so the socket's own progress
// drives the upload.
void HttpClientTransfer::writeMoreBody()
{
    if (m_finished || !m_connection || !m_request.uploadDevice)
        return;
    touch();
    QAbstractSocket &socket = m_connection->socket();
    QIODevice *device = m_request.uploadDevice;
    while (socket.bytesToWrite() < uploadAheadBytes && !device->atEnd()) {
        const QByteArray chunk = device->read(uploadChunkBytes);
        if (chunk.isEmpty())
            break;
        socket.write(chunk);
    }
}

void HttpClientTransfer::received(QByteArrayView bytes)
{
    if (m_finished)
        return;
    m_anyAnswerByte = true;
    touch();
    const HttpResponseReader::State state = m_reader.take(bytes, m_body);
    // The reader's failure keeps its kind, so a head past its bound is told apart from a body past
    // its bound.
    if (state == HttpResponseReader::State::failed) {
        fail(failureOf(m_reader.failure()));
        return;
    }
    if (state == HttpResponseReader::State::done) {
        HttpClientResponse response;
        response.status = m_reader.status();
        response.headers = m_reader.headers();
        response.body = std::move(m_body);
        // m_connection is cleared before the connection is handed on, so nothing later in this
        // transfer can close a connection that may already serve another.
        HttpClient::Connection *connection = std::exchange(m_connection, nullptr);
        // Bytes beyond the answer belong to no request, and the next transfer would read them as
        // the start of its own answer; such a connection is closed.
        if (m_reader.keepsConnection() && m_reader.rest().isEmpty())
            m_client.keep(connection);
        else
            connection->close();
        finish(std::move(response));
        return;
    }
    // Asked only in the middle of a 2xx body; an answer already whole has returned above. The
    // connection is closed because the rest of the body would still arrive on it.
    if (m_enough && state == HttpResponseReader::State::readingBody && m_reader.status() >= 200
        && m_reader.status() < 300 && m_enough(m_reader, m_body)) {
        HttpClientResponse response;
        response.status = m_reader.status();
        response.headers = m_reader.headers();
        response.body = std::move(m_body);
        std::exchange(m_connection, nullptr)->close();
        finish(std::move(response));
    }
}

void HttpClientTransfer::connectionEnded(HttpClientResponse::Failure failure)
{
    // The connection has closed itself and awaits deletion, so it must not be closed again through
    // this pointer.
    m_connection = nullptr;
    if (m_finished)
        return;
    // An answer that ends with its connection.
    if (m_anyAnswerByte && m_reader.end() == HttpResponseReader::State::done) {
        HttpClientResponse response;
        response.status = m_reader.status();
        response.headers = m_reader.headers();
        response.body = std::move(m_body);
        finish(std::move(response));
        return;
    }
    // A kept connection the server had closed meanwhile: a request that
    // changes nothing goes once more, on a new one. One that may have
    // changed something on the server is never sent twice.
    const bool safe = m_request.method == "GET" || m_request.method == "HEAD";
    if (safe && m_reusedConnection && !m_anyAnswerByte && !m_retried) {
        m_retried = true;
        m_reusedConnection = false;
        const std::shared_ptr<HttpClient::Origin> &origin = m_client.m_origins[m_origin];
        if (origin) {
            origin->waiting.push_front(this);
            m_client.finished(this);
            return;
        }
    }
    fail(failure == HttpClientResponse::Failure::none ? HttpClientResponse::Failure::closed : failure);
}

// The way every failure ends, timeouts and cancel() included; it does nothing once the transfer
// has finished.
void HttpClientTransfer::fail(HttpClientResponse::Failure failure)
{
    if (m_finished)
        return;
    // Given up: its connection goes now, whatever it was reading.
    if (HttpClient::Connection *connection = std::exchange(m_connection, nullptr))
        connection->close();
    HttpClientResponse response;
    response.failure = failure;
    // A body past its bound still tells what the answer was.
    if (failure == HttpClientResponse::Failure::bodyTooLarge && m_reader.status() > 0) {
        response.status = m_reader.status();
        response.headers = m_reader.headers();
        response.body = std::move(m_body);
    }
    finish(std::move(response));
}

void HttpClientTransfer::finish(HttpClientResponse response)
{
    if (m_finished)
        return;
    // Set before anything else, so a cancel() from within `done` returns at once and `done` cannot
    // run twice.
    m_finished = true;
    m_idle->stop();
    m_overall->stop();
    m_body.clear();
    m_client.finished(this);
    // `done` is moved to a local and called last: nothing of the transfer is read after it.
    const HttpClient::Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(response);
}

} // namespace velto
