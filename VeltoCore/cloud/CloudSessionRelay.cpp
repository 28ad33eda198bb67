/*
 * Keeps one origin and token pair for the process and gives the token out as a cookie only to URLs
 * of that origin. update() sets or clears both fields under one lock, so a reader on another
 * thread never sees a token beside another server's origin. hasSession() and handshakeHeaders()
 * both go through cookie(), which makes it the single place where the match is decided.
 */
#include "VeltoCore/cloud/CloudSessionRelay.h"

#include "VeltoCore/cloud/SessionCookie.h"

#include <QMutex>
#include <QMutexLocker>

namespace velto::CloudSessionRelay {

namespace {

struct Held {
    QMutex mutex;
    QString origin;
    QString token;
};

Held &held()
{
    static Held instance;
    return instance;
}

} // namespace

QString origin(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme.isEmpty() || host.isEmpty())
        return {};
    const int port = url.port(scheme == u"https" ? 443 : 80);
    return scheme + QLatin1StringView("://") + host + u':' + QString::number(port);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString first = origin(a);
    return !first.isEmpty() && first == origin(b);
}

void update(const std::optional<QString> &token, const QUrl &baseURL)
{
    Held &h = held();
    QMutexLocker lock(&h.mutex);
    const QString o = origin(baseURL);
    if (token && SessionCookie::isUsableToken(*token) && !o.isEmpty()) {
        h.origin = o;
        h.token = *token;
    } else {
        h.origin.clear();
        h.token.clear();
    }
}

std::optional<QByteArray> cookie(const QUrl &url)
{
    Held &h = held();
    QMutexLocker lock(&h.mutex);
    // The empty check matters: a cleared relay would otherwise match a URL without a host, whose
    // origin is empty too.
    if (h.origin.isEmpty() || h.origin != origin(url))
        return std::nullopt;
    return SessionCookie::cookieHeader(h.token);
}

bool hasSession(const QUrl &url)
{
    return cookie(url).has_value();
}

QList<QPair<QByteArray, QByteArray>> handshakeHeaders(const QUrl &url)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    if (const auto value = cookie(url))
        headers.append(QPair<QByteArray, QByteArray>(QByteArrayLiteral("Cookie"), *value));
    return headers;
}

} // namespace velto::CloudSessionRelay
