/*
 * Project requests and socket addresses are put together here, and the common parts of an answer
 * are read. build checks the identity first, then forms the address and fills in headers, body and
 * limits from the plan; socketURL applies the same address rules to a WebSocket channel. On the
 * way back, failureOf decides whether an answer failed and uses replyError for the server's
 * message, while revision reads the project's revision from a header. Nothing is sent from here
 * and no state is kept between calls.
 */
#include "VeltoCore/cloud/ServerRequest.h"

#include "VeltoCore/cloud/CloudProjectID.h"
#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/foundation/StrictJson.h"

#include <QCoreApplication>
#include <QUrl>

#include <limits>

namespace velto::ServerRequest {

namespace {

// Text that may stand in a header value: no line break, NUL or other
// control character that would end the line or smuggle another header.
bool fitsHeader(const QString &text)
{
    // A tab is refused as well, being below 0x20. Characters beyond ASCII pass and are later
    // written as UTF-8.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Header names ignore case, so "content-type" replaces the value of an existing "Content-Type"
// instead of adding a second line. The spelling that came first stays.
void setHeader(QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name, const QByteArray &value)
{
    for (auto &[existing, old] : headers) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            old = value;
            return;
        }
    }
    headers.append({name, value});
}

// Encodes piece by piece so the slashes survive: "/a b/c" splits into "", "a b" and "c" and
// becomes "/a%20b/c". An empty base path stays empty.
QString encodedBasePath(const QString &basePath)
{
    QStringList pieces = basePath.split(u'/');
    for (QString &piece : pieces)
        piece = encodePathSegment(piece);
    return pieces.join(u'/');
}

} // namespace

// Leaves "/" readable but encodes the characters that would split a query: "Draft/a&b" becomes
// "Draft/a%26b".
QString encodeQueryComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "/"));
}

// Encodes "/" too, as "%2F", so the text stays a single segment of the path.
QString encodePathSegment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

ServerOutcome<HttpRequest> build(const Identity &identity, const Plan &plan)
{
    const ServerProjectLink &link = identity.link;
    if (!CloudProjectID::isSafe(link.projectID))
        return ServerFailure::refused(QCoreApplication::translate("ServerRequest", "The project's identifier can't be used."));
    // A base path without its leading "/" would run straight into the host name, so it is refused
    // before the address is formed.
    if (link.baseURL.host().isEmpty() || (!link.basePath.isEmpty() && !link.basePath.startsWith(u'/')))
        return ServerFailure::refused(QCoreApplication::translate("ServerRequest", "The project's server address can't be used."));
    if (!fitsHeader(link.key) || !fitsHeader(identity.clientID)
        || (identity.password && !fitsHeader(*identity.password)))
        return ServerFailure::refused(QCoreApplication::translate("ServerRequest", "The project's key or passcode can't be sent."));

    QUrl url;
    url.setScheme(link.baseURL.scheme());
    url.setHost(link.baseURL.host());
    url.setPort(link.baseURL.port());
    // The pieces are already percent-encoded, and strict mode takes them as they are. plan.suffix
    // is added without encoding, so it must arrive encoded and, unless empty, begin with "/".
    url.setPath(encodedBasePath(link.basePath) + QStringLiteral("/api/p/") + encodePathSegment(link.projectID)
                    + plan.suffix,
                QUrl::StrictMode);
    if (!plan.query.isEmpty()) {
        QStringList items;
        for (const auto &[name, value] : plan.query)
            items.append(encodeQueryComponent(name) + u'=' + encodeQueryComponent(value));
        url.setQuery(items.join(u'&'), QUrl::StrictMode);
    }
    // Strict mode does not repair bad input, so a malformed path or query shows up here as an
    // invalid address.
    if (!url.isValid())
        return ServerFailure::refused(QCoreApplication::translate("ServerRequest", "The project's server address can't be used."));

    HttpRequest request;
    request.method = plan.method;
    request.url = url;
    setHeader(request.headers, "x-velto-key", link.key.toUtf8());
    setHeader(request.headers, "x-velto-client", identity.clientID.toUtf8());
    if (identity.password)
        setHeader(request.headers, "x-velto-pass", identity.password->toUtf8());
    if (const auto cookie = CloudSessionRelay::cookie(link.baseURL))
        setHeader(request.headers, "Cookie", *cookie);
    if (plan.body || !plan.uploadFile.isEmpty())
        setHeader(request.headers, "Content-Type", plan.contentType);
    // Set last, so a plan's header wins over one of the same name set above.
    for (const auto &[name, value] : plan.headers)
        setHeader(request.headers, name, value);
    // A body that is present but empty still counts as a body and gets its content type; only an
    // unset one means there is none.
    if (plan.body) {
        request.hasBody = true;
        request.body = *plan.body;
    }
    request.uploadFile = plan.uploadFile;
    request.idleTimeoutMs = plan.timeoutMs > 0 ? plan.timeoutMs : defaultTimeoutMs;
    // The limit for the whole request is never shorter than the idle limit: a plan with 5000 for
    // the transfer and 20000 for idling gets 20000 for both.
    request.requestTimeoutMs = std::max(plan.transferLimitMs > 0 ? plan.transferLimitMs : smallTransferMs,
                                        request.idleTimeoutMs);
    request.maxBodyBytes = plan.maxAnswerBytes > 0 ? plan.maxAnswerBytes : smallAnswerBytes;
    return request;
}

std::optional<QUrl> socketURL(const ServerProjectLink &link, const QString &channel,
                              const QList<QPair<QString, QString>> &query)
{
    if (!CloudProjectID::isSafe(link.projectID) || link.baseURL.host().isEmpty()
        || (!link.basePath.isEmpty() && !link.basePath.startsWith(u'/')))
        return std::nullopt;
    QUrl url;
    // Follows the web address: "https" gives "wss", any other scheme gives "ws".
    url.setScheme(link.baseURL.scheme() == QLatin1StringView("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setUserInfo(link.baseURL.userInfo());
    url.setHost(link.baseURL.host());
    url.setPort(link.baseURL.port());
    url.setPath(encodedBasePath(link.basePath) + QStringLiteral("/ws/") + encodePathSegment(channel) + u'/'
                    + encodePathSegment(link.projectID),
                QUrl::StrictMode);
    QStringList items;
    for (const auto &[name, value] : query)
        items.append(encodeQueryComponent(name) + u'=' + encodeQueryComponent(value));
    if (!items.isEmpty())
        url.setQuery(items.join(u'&'), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<qint64> parseRevision(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    // Catches empty text and a lone sign, which would otherwise be read as 0.
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the minimum too.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. The division rounds toward
        // zero, which makes the bound exact: after -922337203685477580 a digit 8 still fits and
        // gives the minimum, a digit 9 is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "9223372036854775808" without a minus sign
        // is out of range.
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

qint64 revision(const HttpAnswer &answer, std::optional<qint64> fallback)
{
    // Only the first header value counts. One that does not parse is treated like a missing one:
    // the fallback is used, or -1 when there is none.
    const QList<QByteArray> values = answer.headerValues("x-velto-rev");
    if (!values.isEmpty()) {
        if (const auto parsed = parseRevision(values.first()))
            return *parsed;
    }
    return fallback.value_or(-1);
}

ServerError replyError(const HttpAnswer &answer)
{
    ServerError error;
    error.status = answer.status;
    error.message = QStringLiteral("HTTP ") + QString::number(answer.status);
    if (const auto object = StrictJson::object(answer.body)) {
        StrictJson::Reader read(*object);
        const auto text = read.optionalString(QLatin1StringView("error"));
        const auto needsPassword = read.optionalBool(QLatin1StringView("needsPassword"));
        // Both members are used or neither: if "needsPassword" is a number, even a good "error"
        // text is ignored and the message stays, for example, "HTTP 401".
        if (read.ok()) {
            if (text)
                error.message = *text;
            error.needsPassword = needsPassword.value_or(false);
        }
    }
    return error;
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// None means success. The transport is judged before the status, because without an HTTP answer
// the status says nothing; any status outside 200 to 299, redirects included, becomes a server
// failure.
std::optional<ServerFailure> failureOf(const HttpAnswer &answer)
{
    if (answer.transportFailed)
        return ServerFailure::transport(answer.transportError);
    if (answer.status == 0)
        return ServerFailure::transport(QCoreApplication::translate("ServerRequest", "The server sent no HTTP answer."));
    if (isSuccess(answer.status))
        return std::nullopt;
    return ServerFailure::ofServer(replyError(answer));
}

} // namespace velto::ServerRequest
