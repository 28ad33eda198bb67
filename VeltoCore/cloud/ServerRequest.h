#pragma once

#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// How every request of one cloud project is built and how its answer is
// judged: the URL "<origin><basePath>/api/p/<projectID><suffix>" (any path
// or query of the base address is replaced), the headers "x-velto-key",
// "x-velto-client", "x-velto-pass" (whenever a passcode is set, even an
// empty one) and the session cookie (only for the signed-in account's own
// origin), the content type of a body, the operation's own headers last.
// Query values are percent-encoded here, "+" included, so a server never
// reads a "+" in a file name as a space.
namespace velto::ServerRequest {

// Who sends: the project, the caller's identifier and the passcode.
struct Identity {
    ServerProjectLink link;
    QString clientID;
    std::optional<QString> password;
};

struct Plan {
    QByteArray method;
    QString suffix; // after the project identifier, already percent-encoded
    QList<QPair<QString, QString>> query;
    QList<QPair<QByteArray, QByteArray>> headers; // replace earlier ones of the same name
    std::optional<QByteArray> body;
    QString uploadFile; // a body streamed from this file instead
    QByteArray contentType = "application/json";
    int timeoutMs = 0; // 0: the default of 60 s
    // What the answer may carry: its largest body (0: a manifest's or a
    // document's, smallAnswerBytes) and how long the whole exchange may take
    // however it keeps moving (0: smallTransferMs).
    qint64 maxAnswerBytes = 0;
    int transferLimitMs = 0;
};

inline constexpr int defaultTimeoutMs = 60'000;
inline constexpr int longTimeoutMs = 600'000;
// However long a transfer of a file keeps moving, it ends after this.
inline constexpr int transferCapMs = 30 * 60'000;
// A manifest, a document, a listing: the most such an answer may hold, and
// the longest it may take.
inline constexpr qint64 smallAnswerBytes = 64LL * 1024 * 1024;
inline constexpr int smallTransferMs = 3 * 60'000;

// The request, or why it cannot be made (an identifier that is no single
// path segment, a base path that does not begin with "/", a key, client
// identifier or passcode that would break a header line); nothing is sent
// then.
ServerOutcome<cloud::HttpRequest> build(const Identity &identity, const Plan &plan);

// A query name or value, percent-encoded (every character but letters,
// digits, "-", ".", "_", "~" and "/").
QString encodeQueryComponent(const QString &text);
// One path segment: "/" becomes "%2F".
QString encodePathSegment(const QString &text);

// The address of one of the project's WebSocket channels:
// "<ws|wss>://host[:port]<basePath>/ws/<channel>/<projectID>?<query>", the
// scheme "wss" exactly when the server's is "https" (any path or query of
// the base address replaced), the query's values percent-encoded in the
// order given. None when the link cannot name a channel (an unsafe project
// identifier, no host, a base path that does not begin with "/").
std::optional<QUrl> socketURL(const ServerProjectLink &link, const QString &channel,
                              const QList<QPair<QString, QString>> &query);

// The revision header "x-velto-rev": an optional "+" or "-" and decimal
// digits within the signed 64-bit range, else the fallback (-1 without one).
std::optional<qint64> parseRevision(QByteArrayView text);
qint64 revision(const HttpAnswer &answer, std::optional<qint64> fallback = std::nullopt);

// The server's refusal: its "error" text (when the body is an object whose
// "error" is text and "needsPassword", if present, a boolean), else
// "HTTP <status>"; the passcode flag likewise.
ServerError replyError(const HttpAnswer &answer);

// The common judgement: a transport failure passes on, a status from 200 to
// 299 is none, any other status is the server's refusal.
std::optional<ServerFailure> failureOf(const HttpAnswer &answer);
bool isSuccess(int status);

} // namespace velto::ServerRequest
