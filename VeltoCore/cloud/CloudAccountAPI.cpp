/*
 * Sends the account requests of one server and turns the answers into typed outcomes. An operation
 * picks a method, a route and a decoder for call(), which checks the session before send() builds
 * the HTTP request for the shared network session. The answer is decoded first, and the
 * continuation returned from that step hands the outcome to done. Decoders are wrapped by
 * onSuccess, so failures become errors before a body is read; the key box read does this itself
 * because 404 is a result there. An absent optional member is accepted, but one of the wrong type
 * makes the whole reply malformed.
 */
#include "VeltoCore/cloud/CloudAccountAPI.h"

#include "VeltoCore/cloud/CloudProjectID.h"
#include "VeltoCore/cloud/CloudServer.h"
#include "VeltoCore/cloud/CloudSessionRelay.h"
#include "VeltoCore/cloud/SessionCookie.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/Unicode.h"

#include <QJsonDocument>

namespace velto {

using JsonRead::Outcome;

namespace {

// The error of an answer that is no success, or none for a 2xx answer.
std::optional<CloudAccountError> answerFailure(const HttpAnswer &answer)
{
    // A transport failure wins over whatever status the answer holds, so the transport's own text
    // is what the user reads.
    if (answer.transportFailed)
        return CloudAccountError::network(answer.transportError);
    // No transport error but no status either: there is no HTTP code to report, so the answer
    // counts as unreadable.
    if (answer.status == 0)
        return CloudAccountError::malformed();
    // Both ends count as success, and a redirect such as 302 is a failure. A 204 passes here, but
    // a decoder that needs an object still turns its empty body into malformed.
    if (answer.status >= 200 && answer.status <= 299)
        return std::nullopt;
    // The fallback stays unless the body is a JSON object with a text member "error". A 502 with
    // an HTML page gives "The server answered HTTP 502.", while a 403 with {"error":"No access"}
    // gives "No access".
    QString message = CloudAccountError::httpFallbackMessage(answer.status);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        QString text;
        if (JsonRead::string(document.object(), QLatin1StringView("error"), text) == Outcome::Ok)
            message = text;
    }
    return CloudAccountError::http(answer.status, message);
}

// None stands for broken JSON, an empty body and a top level that is no object, such as an array,
// so decoders have a single case to turn into malformed.
std::optional<QJsonObject> replyObject(const HttpAnswer &answer)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Optional members of the listed kinds: false when one has another type.
bool optionalBooleans(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    // Only the type is checked and the value is dropped: {"ok":false} passes just like {"ok":true}
    // or a missing "ok". Whether the request worked is judged by the HTTP status.
    for (const char *key : keys) {
        bool ignored = false;
        if (JsonRead::boolean(object, QLatin1StringView(key), ignored) == Outcome::WrongType)
            return false;
    }
    return true;
}

// Clears `valid` on a wrong type and never sets it back to true, so a caller can start with true,
// read several members and test the flag once at the end. The returned none alone doesn't tell an
// absent member from a wrong one.
std::optional<QString> optionalString(const QJsonObject &object, const char *key, bool &valid)
{
    QString text;
    switch (JsonRead::string(object, QLatin1StringView(key), text)) {
    case Outcome::Ok: return text;
    case Outcome::WrongType: valid = false; return std::nullopt;
    case Outcome::Absent: break;
    }
    return std::nullopt;
}

// A reply made only of optional "ok".
CloudOutcome<CloudNothing> decodeOk(const HttpAnswer &answer)
{
    // An empty object passes, but an empty body doesn't, because a JSON object is required even
    // though nothing is taken from it.
    const auto object = replyObject(answer);
    if (!object || !optionalBooleans(*object, {"ok"}))
        return CloudAccountError::malformed();
    return CloudNothing{};
}

CloudOutcome<CloudAccountAPI::CodeRequest> decodeCodeRequest(const HttpAnswer &answer)
{
    const auto object = replyObject(answer);
    if (!object || !optionalBooleans(*object, {"ok"}))
        return CloudAccountError::malformed();
    CloudAccountAPI::CodeRequest result;
    bool valid = true;
    bool emailed = false;
    // `emailed` is copied only when the member is present, so the result keeps "not said" (none)
    // apart from an explicit false.
    switch (JsonRead::boolean(*object, QLatin1StringView("emailed"), emailed)) {
    case Outcome::Ok: result.emailed = emailed; break;
    case Outcome::WrongType: valid = false; break;
    case Outcome::Absent: break;
    }
    result.devCode = optionalString(*object, "devCode", valid);
    if (!valid)
        return CloudAccountError::malformed();
    return result;
}

// Whether the text is a recovery key box of the form the live layer reads:
// {v, kdf, iter, salt, iv, ct} with integers and texts.
std::optional<QJsonObject> keyBoxObject(const QString &text)
{
    // The box arrives as JSON text inside a JSON string, so it needs a parse of its own after the
    // reply has been parsed.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject box = document.object();
    // These two only receive the values that are read and are then ignored. The loops require all
    // six members with the right type, compare no value with an expected one, and the object is
    // returned whole, with any further members it has.
    qint64 number = 0;
    QString word;
    for (const char *key : {"v", "iter"}) {
        if (JsonRead::integer(box, QLatin1StringView(key), number) != Outcome::Ok)
            return std::nullopt;
    }
    for (const char *key : {"kdf", "salt", "iv", "ct"}) {
        if (JsonRead::string(box, QLatin1StringView(key), word) != Outcome::Ok)
            return std::nullopt;
    }
    return box;
}

} // namespace

// The network session is made once here and carries all requests of this object.
CloudAccountAPI::CloudAccountAPI(QUrl baseURL, CloudNetworkOptions options)
    : m_baseURL(std::move(baseURL)), m_session(std::make_shared<CloudNetworkSession>(std::move(options)))
{
}

// Counts grapheme clusters, not UTF-16 units, so a cut never splits an emoji or a letter from its
// combining marks.
QString CloudAccountAPI::cutProjectName(const QString &name)
{
    const QList<TextRange> clusters = Unicode::graphemeClusters(name);
    if (clusters.size() <= projectNameLimit)
        return name;
    // There are more than 200 clusters here, so index 199 exists, and its end is where the 200th
    // cluster stops. If the first cluster takes 4 units and the other 199 take one each, the cut
    // falls after 203 units.
    return name.left(qsizetype(clusters[projectNameLimit - 1].end()));
}

// Project ids are joined to the route as they are, so each operation that takes one must ask this
// before it builds the route.
bool CloudAccountAPI::projectRouteRefused(const QString &projectID) const
{
    return !CloudProjectID::isSafe(projectID);
}

// The last step of every request. A null session sends no cookie, and a body of none sends neither
// body nor Content-Type.
void CloudAccountAPI::send(const QByteArray &method, const QString &route, const std::optional<QJsonObject> &body,
                           const CloudSession *session, QObject *context,
                           std::function<CloudNetworkSession::Continuation(const HttpAnswer &)> work)
{
    HttpRequest request;
    request.method = method;
    request.url = CloudServer::joinRoute(m_baseURL, route);
    request.headers.append(QPair<QByteArray, QByteArray>("Accept", "application/json"));
    // An empty object is still a body: logout passes one and sends "{}" with its Content-Type,
    // while the GET and DELETE operations pass none.
    if (body) {
        request.hasBody = true;
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        request.headers.append(QPair<QByteArray, QByteArray>("Content-Type", "application/json"));
    }
    // The token goes into the header without a check here; call() has already made it, so
    // signed-in requests must come through call().
    if (session)
        request.headers.append(QPair<QByteArray, QByteArray>("Cookie", SessionCookie::cookieHeader(session->token)));
    m_session->send(std::move(request), context, std::move(work));
}

// The way from an operation to the network. T can't be left to deduction where a plain lambda or a
// null session is passed, so callers name it, and the decoder must return an outcome of the same
// T.
template <typename T>
void CloudAccountAPI::call(const QByteArray &method, const QString &route, const std::optional<QJsonObject> &body,
                           const CloudSession *session, QObject *context, Done<T> done,
                           std::function<CloudOutcome<T>(const HttpAnswer &)> decode)
{
    // The cookie goes only to the server that issued it, and only in a form
    // that cannot split the header.
    if (session && (!CloudSessionRelay::sameOrigin(session->baseURL, m_baseURL)
                    || !SessionCookie::isUsableToken(session->token))) {
        // No request is made for a refused session. The error still goes through the guard and
        // deliver, so the caller gets signedOut through `done` as it gets other errors, not as a
        // return value.
        auto guard = CloudNetworkSession::makeGuard(context);
        CloudNetworkSession::deliver(guard, [done] { done(CloudAccountError::signedOut()); });
        return;
    }
    send(method, route, body, session, context,
         [done, decode](const HttpAnswer &answer) -> CloudNetworkSession::Continuation {
             // The outcome sits behind a shared pointer so that copies of the continuation share
             // one value, and so that it can be moved out although the lambda is const. The
             // continuation must therefore run only once; a second run would hand over a
             // moved-from value.
             auto outcome = std::make_shared<CloudOutcome<T>>(decode(answer));
             return [done, outcome] { done(std::move(*outcome)); };
         });
}

namespace {

// Wraps a decoder of 2xx answers with the shared failure handling.
template <typename T, typename F>
std::function<CloudOutcome<T>(const HttpAnswer &)> onSuccess(F decoder)
{
    // The decoder runs only after answerFailure has found nothing, so decoders used with this
    // wrapper can take a 2xx status for granted and look at the content alone.
    return [decoder](const HttpAnswer &answer) -> CloudOutcome<T> {
        if (auto failure = answerFailure(answer))
            return *failure;
        return decoder(answer);
    };
}

// Reports a refused project id as malformed without a request. It takes `done` by reference and
// copies it into the lambda, so the caller must not have moved it away before.
template <typename T>
void refuseRoute(QObject *context, const std::function<void(CloudOutcome<T>)> &done)
{
    auto guard = CloudNetworkSession::makeGuard(context);
    CloudNetworkSession::deliver(guard, [done] { done(CloudAccountError::malformed()); });
}

} // namespace

void CloudAccountAPI::requestCode(const QString &email, QObject *context, Done<CodeRequest> done)
{
    // The session is null because nobody is signed in yet, so no cookie is sent.
    call<CodeRequest>("POST", QStringLiteral("/api/auth/request"), QJsonObject{{QStringLiteral("email"), email}},
                      nullptr, context, std::move(done), onSuccess<CodeRequest>(decodeCodeRequest));
}

void CloudAccountAPI::verifyCode(const QString &email, const QString &code, QObject *context, Done<CloudSession> done)
{
    // The new session remembers this address as its issuer, and call() later compares it with the
    // client's own before it sends the cookie. The lambda holds copies of it and of the email
    // because it runs after this method has returned.
    const QUrl base = m_baseURL;
    call<CloudSession>(
        "POST", QStringLiteral("/api/auth/verify-code"),
        QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}}, nullptr, context,
        std::move(done), onSuccess<CloudSession>([email, base](const HttpAnswer &answer) -> CloudOutcome<CloudSession> {
            const auto object = replyObject(answer);
            if (!object || !optionalBooleans(*object, {"ok"}))
                return CloudAccountError::malformed();
            bool valid = true;
            // The address the server names wins over the typed one, which is used only when the
            // reply has none.
            const std::optional<QString> replyEmail = optionalString(*object, "email", valid);
            if (!valid)
                return CloudAccountError::malformed();
            // The token comes only from the cookie, never from the body.
            const auto token = SessionCookie::sessionToken(answer.headerValues("Set-Cookie"));
            // Without a session cookie there is nothing to sign in with, so even a 2xx answer is
            // malformed.
            if (!token)
                return CloudAccountError::malformed();
            return CloudSession{*token, replyEmail.value_or(email), base};
        }));
}

void CloudAccountAPI::projects(const CloudSession &session, QObject *context, Done<QList<CloudProjectSummary>> done)
{
    call<QList<CloudProjectSummary>>(
        "GET", QStringLiteral("/api/account/projects"), std::nullopt, &session, context, std::move(done),
        onSuccess<QList<CloudProjectSummary>>([](const HttpAnswer &answer) -> CloudOutcome<QList<CloudProjectSummary>> {
            // One failure covers the whole list: when it can't be decoded the caller gets
            // malformed, not a shorter list.
            auto list = CloudProjects::decodeList(answer.body);
            if (!list)
                return CloudAccountError::malformed();
            // Sorted here, before delivery, so callers receive the list in listing order.
            CloudProjects::sortForListing(*list);
            return std::move(*list);
        }));
}

void CloudAccountAPI::createProject(const std::optional<CloudSession> &session, const QString &name,
                                    const QString &templateName, bool encrypted, QObject *context,
                                    Done<CreatedProject> done)
{
    // The name is cut on the way out, so callers can pass one of any length.
    const QJsonObject body{{QStringLiteral("name"), cutProjectName(name)},
                           {QStringLiteral("template"), templateName},
                           {QStringLiteral("encrypted"), encrypted}};
    // Without a session the request goes out with no cookie; a session that is given still has to
    // pass the checks in call().
    call<CreatedProject>(
        "POST", QStringLiteral("/api/projects"), body, session ? &*session : nullptr, context, std::move(done),
        onSuccess<CreatedProject>([name](const HttpAnswer &answer) -> CloudOutcome<CreatedProject> {
            const auto object = replyObject(answer);
            if (!object)
                return CloudAccountError::malformed();
            CreatedProject created;
            // The id must pass the same check as ids in routes, so a created project can be used
            // with the other operations.
            if (JsonRead::string(*object, QLatin1StringView("id"), created.id) != Outcome::Ok
                || !CloudProjectID::isSafe(created.id))
                return CloudAccountError::malformed();
            bool valid = true;
            created.title = optionalString(*object, "title", valid).value_or(name);
            QJsonObject tokens;
            if (JsonRead::object(*object, QLatin1StringView("tokens"), tokens) != Outcome::Ok)
                return CloudAccountError::malformed();
            // A missing owner key becomes an empty text and is caught by the test below, which
            // also catches wrong types. Tokens {"owner":"k"} are accepted with no edit or view
            // key, while {"owner":"k","view":3} is malformed.
            created.ownerToken = optionalString(tokens, "owner", valid).value_or(QString());
            created.editToken = optionalString(tokens, "edit", valid);
            created.viewToken = optionalString(tokens, "view", valid);
            if (!valid || created.ownerToken.isEmpty())
                return CloudAccountError::malformed();
            return created;
        }));
}

void CloudAccountAPI::deleteProject(const CloudSession &session, const QString &projectID, QObject *context,
                                    Done<CloudNothing> done)
{
    // Checked before the id becomes part of a route. `done` is moved only in the call below, so it
    // is still whole here.
    if (projectRouteRefused(projectID))
        return refuseRoute<CloudNothing>(context, done);
    call<CloudNothing>("DELETE", QStringLiteral("/api/account/projects/") + projectID, std::nullopt, &session,
                       context, std::move(done), onSuccess<CloudNothing>(decodeOk));
}

void CloudAccountAPI::restoreProject(const CloudSession &session, const QString &projectID, QObject *context,
                                     Done<QString> done)
{
    if (projectRouteRefused(projectID))
        return refuseRoute<QString>(context, done);
    // Restoring needs no data beyond the id in the route, so the body is an empty object.
    call<QString>("POST", QStringLiteral("/api/account/projects/") + projectID + QStringLiteral("/restore"),
                  QJsonObject{}, &session, context, std::move(done),
                  onSuccess<QString>([](const HttpAnswer &answer) -> CloudOutcome<QString> {
                      const auto object = replyObject(answer);
                      if (!object || !optionalBooleans(*object, {"ok"}))
                          return CloudAccountError::malformed();
                      bool valid = true;
                      const QString title = optionalString(*object, "title", valid).value_or(QString());
                      if (!valid)
                          return CloudAccountError::malformed();
                      return title;
                  }));
}

void CloudAccountAPI::keyBox(const CloudSession &session, const QString &projectID, QObject *context,
                             Done<std::optional<KeyBox>> done)
{
    using Result = std::optional<KeyBox>;
    if (projectRouteRefused(projectID))
        return refuseRoute<Result>(context, done);
    call<Result>("GET", QStringLiteral("/api/account/projects/") + projectID + QStringLiteral("/keybox"),
                 std::nullopt, &session, context, std::move(done),
                 [](const HttpAnswer &answer) -> CloudOutcome<Result> {
                     // This must come before answerFailure, which would turn the 404 into an HTTP
                     // error. The transport test keeps a failed connection from being taken for
                     // "no box".
                     if (!answer.transportFailed && answer.status == 404)
                         return Result{};
                     if (auto failure = answerFailure(answer))
                         return *failure;
                     const auto object = replyObject(answer);
                     if (!object)
                         return CloudAccountError::malformed();
                     KeyBox box;
                     // "box" has to be a text that holds JSON; an object in its place makes the
                     // reply malformed.
                     if (JsonRead::string(*object, QLatin1StringView("box"), box.boxJson) != Outcome::Ok)
                         return CloudAccountError::malformed();
                     bool valid = true;
                     box.hint = optionalString(*object, "hint", valid).value_or(QString());
                     if (!valid)
                         return CloudAccountError::malformed();
                     // A readable reply with a bad box gets its own error, so the user is told
                     // about the key box and not about the server's answer. On success the text
                     // and the parsed object are both kept and match.
                     const auto parsed = keyBoxObject(box.boxJson);
                     if (!parsed)
                         return CloudAccountError::malformedKeyBox();
                     box.box = *parsed;
                     return Result(std::move(box));
                 });
}

void CloudAccountAPI::me(const CloudSession &session, QObject *context, Done<std::optional<CloudAccountInfo>> done)
{
    using Result = std::optional<CloudAccountInfo>;
    // Copied because the decoder runs after this method has returned, when the caller's session
    // may be gone.
    const QString sessionEmail = session.email;
    call<Result>(
        "GET", QStringLiteral("/api/auth/me"), std::nullopt, &session, context, std::move(done),
        onSuccess<Result>([sessionEmail](const HttpAnswer &answer) -> CloudOutcome<Result> {
            const auto object = replyObject(answer);
            if (!object)
                return CloudAccountError::malformed();
            // The one member that is required: without a boolean "signedIn" the reply is
            // malformed, not "signed out".
            bool signedIn = false;
            if (JsonRead::boolean(*object, QLatin1StringView("signedIn"), signedIn) != Outcome::Ok)
                return CloudAccountError::malformed();
            bool valid = true;
            const auto id = optionalString(*object, "id", valid);
            const auto email = optionalString(*object, "email", valid);
            const auto role = optionalString(*object, "role", valid);
            CloudAccountInfo info;
            QJsonObject usage;
            switch (JsonRead::object(*object, QLatin1StringView("usage"), usage)) {
            case Outcome::WrongType: valid = false; break;
            case Outcome::Ok:
                // Absent counters pass, and one of the wrong type spoils the reply. The chain
                // stops at the first failure and keeps an earlier one, since it begins with
                // `valid` itself.
                valid = valid
                        && JsonRead::integer(usage, QLatin1StringView("projects"), info.projects) != Outcome::WrongType
                        && JsonRead::integer(usage, QLatin1StringView("maxProjects"), info.maxProjects)
                               != Outcome::WrongType
                        && JsonRead::integer(usage, QLatin1StringView("bytes"), info.bytes) != Outcome::WrongType
                        && JsonRead::integer(usage, QLatin1StringView("maxBytes"), info.maxBytes) != Outcome::WrongType;
                break;
            case Outcome::Absent: break;
            }
            if (!valid)
                return CloudAccountError::malformed();
            // Types are judged before this, so {"signedIn":false,"role":5} is malformed, not none.
            // Signed in without an id also gives none, as there is no account to describe.
            if (!signedIn || !id)
                return Result{};
            info.id = *id;
            info.email = email.value_or(sessionEmail);
            info.role = role.value_or(QStringLiteral("user"));
            return Result(std::move(info));
        }));
}

void CloudAccountAPI::logout(const CloudSession &session, QObject *context, Done<CloudNothing> done)
{
    // Only the server is told; the session object of the caller stays as it is.
    call<CloudNothing>("POST", QStringLiteral("/api/auth/logout"), QJsonObject{}, &session, context, std::move(done),
                       onSuccess<CloudNothing>(decodeOk));
}

void CloudAccountAPI::requestReverify(const CloudSession &session, QObject *context, Done<CodeRequest> done)
{
    // The reply has the same form as for a sign-in code, hence the same decoder, but this request
    // carries the session's cookie.
    call<CodeRequest>("POST", QStringLiteral("/api/auth/reverify/request"), QJsonObject{}, &session, context,
                      std::move(done), onSuccess<CodeRequest>(decodeCodeRequest));
}

void CloudAccountAPI::reverify(const CloudSession &session, const QString &code, QObject *context,
                               Done<CloudNothing> done)
{
    call<CloudNothing>("POST", QStringLiteral("/api/auth/reverify"), QJsonObject{{QStringLiteral("code"), code}},
                       &session, context, std::move(done), onSuccess<CloudNothing>(decodeOk));
}

void CloudAccountAPI::deleteAccount(const CloudSession &session, QObject *context, Done<CloudNothing> done)
{
    // The body repeats the session's own email, so the caller can't name another account by
    // passing a different address.
    call<CloudNothing>("POST", QStringLiteral("/api/account/delete"),
                       QJsonObject{{QStringLiteral("email"), session.email}}, &session, context, std::move(done),
                       onSuccess<CloudNothing>(decodeOk));
}

} // namespace velto
