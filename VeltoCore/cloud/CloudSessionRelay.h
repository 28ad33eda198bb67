#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// The process-wide copy of the signed-in account's server origin and
// session token, which the project server client asks for the cookie of
// its requests. It answers only for requests to that exact origin.
namespace velto::CloudSessionRelay {

// "scheme://host:port", lower-cased, the port defaulting to 443 for https
// and 80 otherwise; empty without a scheme or a host.
QString origin(const QUrl &url);
bool sameOrigin(const QUrl &a, const QUrl &b);

// Holds the token for the base URL's origin; an empty or absent token, or
// a URL without an origin, clears both.
void update(const std::optional<QString> &token, const QUrl &baseURL);
// The Cookie header value for a request to `url`, when it goes to the
// held origin.
std::optional<QByteArray> cookie(const QUrl &url);
bool hasSession(const QUrl &url);
// {"Cookie": value} for a connection opened with a header map (the
// WebSocket handshakes), or nothing.
QList<QPair<QByteArray, QByteArray>> handshakeHeaders(const QUrl &url);

} // namespace velto::CloudSessionRelay
