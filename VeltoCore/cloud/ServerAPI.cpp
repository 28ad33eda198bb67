#include "VeltoCore/cloud/ServerAPI.h"

#include "VeltoCore/cloud/ServerReplies.h"
#include "VeltoCore/foundation/StrictJson.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QJsonDocument>
#include <QMutexLocker>

#include <mutex>

namespace velto {

std::shared_ptr<CloudNetworkSession> ServerAPI::defaultSession()
{
    // Never destroyed: the network thread closes it when the application
    // ends, and a static destroyed after that would start the thread anew.
    static std::once_flag once;
    static std::shared_ptr<CloudNetworkSession> *session = nullptr;
    std::call_once(once, [] {
        CloudNetworkOptions options;
        options.idleTimeoutMs = ServerRequest::defaultTimeoutMs;
        options.requestTimeoutMs = ServerRequest::transferCapMs;
        options.maxBodyBytes = ServerRequest::smallAnswerBytes;
        session = new std::shared_ptr<CloudNetworkSession>(std::make_shared<CloudNetworkSession>(options));
    });
    return *session;
}

QString ServerAPI::newClientID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

ServerAPI::ServerAPI(ServerProjectLink link, std::optional<QString> password, QString clientID,
                     std::shared_ptr<CloudNetworkSession> session)
    : m_link(std::move(link)), m_clientID(std::move(clientID)), m_session(std::move(session)),
      m_password(std::move(password))
{
    if (m_link.encKey)
        m_key = E2EE::Key::fromFragment(*m_link.encKey);
}

std::optional<QString> ServerAPI::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

void ServerAPI::setPassword(std::optional<QString> password)
{
    QMutexLocker lock(&m_mutex);
    m_password = std::move(password);
}

ServerRequest::Identity ServerAPI::identity() const
{
    return {m_link, m_clientID, password()};
}

ServerCall<HttpAnswer> ServerAPI::send(const QByteArray &method, const QString &suffix,
                                       const std::optional<QByteArray> &body, int timeoutMs) const
{
    ServerRequest::Plan plan;
    plan.method = method;
    plan.suffix = suffix;
    plan.body = body;
    plan.timeoutMs = timeoutMs;
    return call<HttpAnswer>(std::move(plan), [](const HttpAnswer &answer) -> ServerOutcome<HttpAnswer> {
        if (answer.transportFailed)
            return ServerFailure::transport(answer.transportError);
        return answer;
    });
}

// Metadata, state and manifest.

namespace {

ServerRequest::Plan getting(const QString &suffix)
{
    ServerRequest::Plan plan;
    plan.method = "GET";
    plan.suffix = suffix;
    return plan;
}

// A manifest as large as one the program opens from disk: the binder of a
// hundred thousand documents it writes itself weighs some 80 MB, more than
// the other small answers may, and must arrive again on another computer.
// (A sealed one is a little larger than the text it holds.)
constexpr qint64 manifestAnswerBytes = (qint64(256) << 20) + (qint64(1) << 20);

// Opens the manifest bytes when they are a sealed wrapper and the client
// holds the key.
ServerOutcome<QByteArray> openedManifest(const QByteArray &bytes, const std::optional<E2EE::Key> &key)
{
    auto opened = E2EE::openManifest(bytes, key);
    if (!opened)
        return ServerFailure::encryption(opened.error());
    return std::move(opened).value();
}

} // namespace

ServerCall<ServerMeta> ServerAPI::meta() const
{
    return call<ServerMeta>(getting(QStringLiteral("/meta")), [](const HttpAnswer &answer) {
        return ServerReplies::object<ServerMeta>(answer, &ServerMeta::fromJson);
    });
}

ServerCall<ServerProjectState> ServerAPI::state() const
{
    return call<ServerProjectState>(getting(QStringLiteral("/state")), [](const HttpAnswer &answer) {
        return ServerReplies::object<ServerProjectState>(answer, &ServerProjectState::fromJson);
    });
}

namespace {

// Whether the bytes are a manifest the sync may take, and their decoding.
void readManifest(ServerManifest &manifest)
{
    const std::optional<QJsonObject> object = StrictJson::object(manifest.bytes);
    manifest.usable = object && object->value(QLatin1StringView("items")).isArray();
    if (!*manifest.usable)
        return;
    Result<ProjectManifest> decoded = ProjectManifest::decode(manifest.bytes);
    if (decoded)
        manifest.decoded = std::make_shared<const ProjectManifest>(std::move(decoded).value());
}

} // namespace

ServerCall<ServerManifest> ServerAPI::manifest() const
{
    const std::optional<E2EE::Key> key = m_key;
    ServerRequest::Plan plan = getting(QStringLiteral("/manifest"));
    plan.maxAnswerBytes = manifestAnswerBytes;
    return call<ServerManifest>(std::move(plan),
                                [key](const HttpAnswer &answer) -> ServerOutcome<ServerManifest> {
                                    if (answer.status != 200)
                                        return ServerReplies::unexpected(answer);
                                    auto bytes = openedManifest(answer.body, key);
                                    if (!bytes)
                                        return bytes.failure();
                                    ServerManifest manifest{std::move(bytes).value(), ServerRequest::revision(answer), std::nullopt, nullptr};
                                    // Read here, on the network thread: the window's thread
                                    // takes it decoded and never parses it again.
                                    readManifest(manifest);
                                    return manifest;
                                });
}

ServerCall<ServerManifestSaveOutcome> ServerAPI::saveManifest(const QByteArray &manifest, qint64 ifMatch) const
{
    QByteArray body = manifest;
    if (m_key) {
        auto sealed = E2EE::sealManifest(manifest, *m_key);
        if (!sealed)
            return ServerCall<ServerManifestSaveOutcome>::failing(ServerFailure::encryption(sealed.error()));
        body = std::move(sealed).value();
    }
    ServerRequest::Plan plan;
    plan.method = "PUT";
    plan.suffix = QStringLiteral("/manifest");
    plan.body = body;
    plan.headers = {{"If-Match", QByteArray::number(ifMatch)}};
    const std::optional<E2EE::Key> key = m_key;
    return call<ServerManifestSaveOutcome>(
        std::move(plan), [key](const HttpAnswer &answer) -> ServerOutcome<ServerManifestSaveOutcome> {
            if (answer.transportFailed)
                return ServerFailure::transport(answer.transportError);
            if (answer.status == 409) {
                QJsonParseError error{};
                const QJsonDocument parsed = QJsonDocument::fromJson(answer.body, &error);
                if (error.error != QJsonParseError::NoError)
                    return ServerFailure::malformed();
                std::optional<qint64> bodyRev;
                QJsonObject current;
                if (parsed.isObject()) {
                    const QJsonObject object = parsed.object();
                    bodyRev = JsonRead::toInteger(object.value(QLatin1StringView("rev")));
                    // A "manifest" that is no object (a text, a number, null)
                    // cannot be a manifest: it reads as none, like a
                    // missing one.
                    const QJsonValue manifest = object.value(QLatin1StringView("manifest"));
                    if (manifest.isObject())
                        current = manifest.toObject();
                }
                auto opened = openedManifest(QJsonDocument(current).toJson(QJsonDocument::Compact), key);
                if (!opened)
                    return opened.failure();
                ServerManifestSaveOutcome outcome;
                outcome.kind = ServerManifestSaveOutcome::Kind::conflict;
                outcome.rev = ServerRequest::revision(answer, bodyRev);
                outcome.currentManifest = std::move(opened).value();
                return outcome;
            }
            if (answer.status == 200) {
                ServerManifestSaveOutcome outcome;
                outcome.rev = ServerRequest::revision(answer);
                return outcome;
            }
            return ServerReplies::unexpected(answer);
        });
}

} // namespace velto
