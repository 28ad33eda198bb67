/*
 * Turns a typed server address into a base URL, builds route URLs on it, and finds out over HTTP
 * what kind of server answers there. One parser serves both the accepted address and the sentence
 * for a refused one, so the two cannot disagree. A probe asks the health route first and the
 * sign-in route only if the first reply is no health reply. Replies are judged on the network
 * thread, while the second request and the final callback run on the context's thread.
 */
#include "VeltoCore/cloud/CloudServer.h"

#include "VeltoCore/foundation/JsonRead.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace velto::CloudServer {

namespace {

// Why an address was refused; addressProblem turns each reason into a sentence.
enum class AddressVerdict { ok, empty, unparsable, scheme, host, plainHttp };

// Writes `out` only when the verdict is ok; on any other verdict it is left as it was.
AddressVerdict normalize(const QString &typed, QUrl &out)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return AddressVerdict::empty;
    // Done before parsing, since QUrl could take the host in "myhost:8443" for a scheme. With the
    // prefix, 8443 is read as the port.
    if (!text.contains(QLatin1StringView("://")))
        text.prepend(QLatin1StringView("https://"));
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return AddressVerdict::unparsable;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && scheme != u"http")
        return AddressVerdict::scheme;
    if (url.host().isEmpty())
        return AddressVerdict::host;
    // Built up from chosen parts instead of trimming the typed URL, so user name, password, query
    // and fragment are left behind.
    QUrl result;
    result.setScheme(scheme);
    result.setHost(url.host().toLower());
    result.setPort(url.port());
    QStringList kept;
    // Everything from a segment "p" on is cut, so a pasted project link yields its server:
    // "/sub/p/12" keeps "/sub", and "/p/12" keeps no path. Skipping empty parts also removes
    // doubled and trailing slashes.
    for (const QString &segment : url.path().split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u"p")
            break;
        kept.append(segment);
    }
    if (!kept.isEmpty())
        result.setPath(u'/' + kept.join(u'/'));
    if (!result.isValid())
        return AddressVerdict::unparsable;
    // http gets this far for any host; here it passes for loopback hosts alone.
    if (!CloudTransport::isAllowedURL(result))
        return AddressVerdict::plainHttp;
    out = result;
    return AddressVerdict::ok;
}

} // namespace

QUrl defaultBaseURL()
{
    static const QUrl url(QStringLiteral("https://cloud.velto.app"));
    return url;
}

std::optional<QUrl> normalizeBaseURL(const QString &typed)
{
    QUrl url;
    if (normalize(typed, url) != AddressVerdict::ok)
        return std::nullopt;
    return url;
}

QString addressProblem(const QString &typed)
{
    QUrl url;
    switch (normalize(typed, url)) {
    case AddressVerdict::ok: return {};
    case AddressVerdict::empty: return QCoreApplication::translate("CloudServer", "Enter the address of a server.");
    case AddressVerdict::scheme: return QCoreApplication::translate("CloudServer", "A server address begins with https:// (or nothing).");
    case AddressVerdict::plainHttp: return CloudTransport::plainHttpRefusal();
    case AddressVerdict::unparsable:
    case AddressVerdict::host: break;
    }
    return QCoreApplication::translate("CloudServer", "That is not a server address.");
}

QString displayName(const QUrl &url)
{
    QString name = url.host().isEmpty() ? url.toString(QUrl::FullyEncoded) : url.host();
    // QUrl reports -1 when the address names no port. A URL with host "myhost", port 8443 and path
    // "/sub/" is shown as "myhost:8443/sub".
    if (url.port() != -1)
        name += u':' + QString::number(url.port());
    QString path = url.path();
    if (path.endsWith(u'/'))
        path.chop(1);
    if (!path.isEmpty() && path != u"/")
        name += path;
    return name;
}

QUrl joinRoute(const QUrl &baseURL, const QString &route)
{
    QUrl url = baseURL;
    QString path = url.path();
    // The route brings its own leading slash, so one at the end of the base is dropped: "/sub/"
    // and "/api/health" give "/sub/api/health". A route without that slash would run into the base
    // path.
    if (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + route, QUrl::DecodedMode);
    // A null string removes the query altogether, where an empty one would leave a bare "?".
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

CloudNetworkOptions probeOptions()
{
    CloudNetworkOptions options;
    // Half the session default, so a silent host is given up after 15 seconds.
    options.idleTimeoutMs = 15000;
    options.requestTimeoutMs = 60000;
    // A health reply is a few lines of JSON.
    options.maxBodyBytes = 1024 * 1024;
    return options;
}

namespace {

HttpRequest probeRequest(const QUrl &baseURL, const QString &route)
{
    HttpRequest request;
    request.method = "GET";
    request.url = joinRoute(baseURL, route);
    request.headers = {{"Accept", "application/json"}};
    return request;
}

std::optional<QJsonObject> objectBody(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The health reply's verdict, or none when it is no health reply.
std::optional<Probe> healthVerdict(const QByteArray &body)
{
    const auto object = objectBody(body);
    if (!object)
        return std::nullopt;
    bool ok = false;
    QString edition;
    // The member must be there as a boolean, but its value is not consulted: {"ok": false} still
    // identifies a server. A missing "edition" is accepted too and gives veltoServer.
    if (JsonRead::boolean(*object, QLatin1StringView("ok"), ok) != JsonRead::Outcome::Ok)
        return std::nullopt;
    if (JsonRead::string(*object, QLatin1StringView("edition"), edition) == JsonRead::Outcome::WrongType)
        return std::nullopt;
    return Probe{edition == u"community" ? Probe::Kind::communityServer : Probe::Kind::veltoServer, {}};
}

std::optional<Probe> transportVerdict(const HttpAnswer &answer)
{
    // Tested before the status, which is also 0 after a transport failure and would otherwise be
    // reported as notVelto.
    if (answer.transportFailed)
        return Probe{Probe::Kind::unreachable, answer.transportError};
    if (answer.status == 0)
        return Probe{Probe::Kind::notVelto, QCoreApplication::translate("CloudServer", "No HTTP answer.")};
    return std::nullopt;
}

Probe identityVerdict(const HttpAnswer &answer)
{
    if (auto failed = transportVerdict(answer))
        return *failed;
    // The HTTP status does not matter if the body fits: an error reply with {"signedIn": false}
    // still counts as a Velto server.
    if (const auto object = objectBody(answer.body)) {
        bool signedIn = false;
        if (JsonRead::boolean(*object, QLatin1StringView("signedIn"), signedIn) == JsonRead::Outcome::Ok)
            return {Probe::Kind::veltoServer, {}};
    }
    return {Probe::Kind::notVelto,
            QCoreApplication::translate("CloudServer", "HTTP %1 \u2014 not a Velto Cloud server.").arg(answer.status)};
}

} // namespace

void probe(const QUrl &baseURL, QObject *context, std::function<void(Probe)> done, CloudNetworkOptions options)
{
    // The callbacks hold copies of this pointer. Without them the session would end when this
    // function returns, and its destructor would cancel the request.
    auto session = std::make_shared<CloudNetworkSession>(std::move(options));
    // `context` must not be null: delivery needs an object to run on, and without one `done` is
    // not called. The same holds if the context is destroyed before the verdict arrives.
    QPointer<QObject> guardContext(context);
    session->send(probeRequest(baseURL, QStringLiteral("/api/health")), context,
                  [session, baseURL, guardContext, done](const HttpAnswer &health) -> CloudNetworkSession::Continuation {
                      std::optional<Probe> verdict = transportVerdict(health);
                      if (!verdict)
                          verdict = healthVerdict(health.body);
                      // An unreachable server also ends here, with no second request.
                      if (verdict)
                          return [done, verdict = *verdict] { done(verdict); };
                      // The second request is sent from the continuation because send() must be
                      // called on the context's thread, and this callback runs on the network
                      // thread.
                      return [session, baseURL, guardContext, done] {
                          session->send(probeRequest(baseURL, QStringLiteral("/api/auth/me")), guardContext.data(),
                                        [session, done](const HttpAnswer &me) -> CloudNetworkSession::Continuation {
                                            // identityVerdict always gives a verdict, so the probe
                                            // ends after at most two requests.
                                            const Probe verdict = identityVerdict(me);
                                            return [done, verdict] { done(verdict); };
                                        });
                      };
                  });
}

} // namespace velto::CloudServer
