#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The session token in the Set-Cookie headers of a code-verification answer.
namespace velto::SessionCookie {

inline constexpr auto cookieName = "velto_session";

// The headers' values (each header on its own, or several folded into one
// with commas or line feeds) are split at every "," and line feed, then at
// every ";". The first piece that, trimmed of spaces and tabs, begins with
// "velto_session=" (letter case counts) decides: the rest of it is the
// token, unchanged, and an empty rest means no token. A cookie value that
// holds a comma is cut there.
std::optional<QString> sessionToken(const QList<QByteArray> &setCookieValues);

// A token that can travel in a Cookie header: not empty, no control
// character, no ";" or ",".
bool isUsableToken(const QString &token);

// The one Cookie header value a signed-in request carries.
QByteArray cookieHeader(const QString &token);

} // namespace velto::SessionCookie
