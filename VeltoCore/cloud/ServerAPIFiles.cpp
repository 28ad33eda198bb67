#include "VeltoCore/cloud/ServerAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace velto {

namespace {

ServerOutcome<ServerNothing> nothingOnSuccess(const HttpAnswer &answer)
{
    if (auto failure = ServerRequest::failureOf(answer))
        return *failure;
    return ServerNothing{};
}

ServerRequest::Spec resourceSpec(const QByteArray &method, const QString &path)
{
    ServerRequest::Spec spec;
    spec.method = method;
    spec.suffix = QStringLiteral("/resource");
    spec.query = {{QStringLiteral("path"), path}};
    return spec;
}

} // namespace

int ServerAPI::uploadTimeoutMs(qint64 fileBytes)
{
    return fileBytes > largeUploadBytes ? ServerRequest::longTimeoutMs : ServerRequest::defaultTimeoutMs;
}

ServerCall<ServerNothing> ServerAPI::deleteFiles(const QStringList &relatives) const
{
    ServerRequest::Spec spec;
    spec.method = "DELETE";
    spec.suffix = QStringLiteral("/files");
    spec.body = QJsonDocument(QJsonObject{{QStringLiteral("relatives"), QJsonArray::fromStringList(relatives)}})
                    .toJson(QJsonDocument::Compact);
    return call<ServerNothing>(std::move(spec), nothingOnSuccess);
}

ServerCall<ServerNothing> ServerAPI::moveResource(const QString &from, const QString &to) const
{
    ServerRequest::Spec spec;
    spec.method = "POST";
    spec.suffix = QStringLiteral("/files/move");
    spec.body = QJsonDocument(QJsonObject{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}})
                    .toJson(QJsonDocument::Compact);
    return call<ServerNothing>(std::move(spec), nothingOnSuccess);
}

ServerCall<ServerNothing> ServerAPI::upload(ServerRequest::Spec spec, const QString &path, qint64 plainBytes) const
{
    spec.contentType = "application/octet-stream";
    const bool encrypted = m_key.has_value();
    return call<ServerNothing>(std::move(spec),
                               [path, plainBytes, encrypted](const HttpAnswer &answer) -> ServerOutcome<ServerNothing> {
                                   if (!answer.transportFailed && answer.status == 413)
                                       return ServerFailure::ofTooLarge({path, plainBytes, encrypted});
                                   return nothingOnSuccess(answer);
                               });
}

ServerCall<ServerNothing> ServerAPI::uploadResource(const QByteArray &bytes, const QString &path) const
{
    ServerRequest::Spec spec = resourceSpec("PUT", path);
    if (m_key) {
        auto sealed = E2EE::sealBlob(bytes, *m_key);
        if (!sealed)
            return ServerCall<ServerNothing>::failing(ServerFailure::encryption(sealed.error()));
        spec.body = std::move(sealed).value();
    } else {
        spec.body = bytes;
    }
    return upload(std::move(spec), path, bytes.size());
}

ServerCall<ServerNothing> ServerAPI::uploadResourceFile(const QString &localFile, const QString &path) const
{
    // A size that cannot be read counts as 0: the file then fails to be
    // read on the way, never as too large.
    const QFileInfo info(localFile);
    const qint64 size = info.exists() ? info.size() : 0;
    const qint64 overhead = m_key ? E2EE::sealedBlobOverhead : 0;
    if (size + overhead > maxUploadBytes)
        return ServerCall<ServerNothing>::failing(ServerFailure::ofTooLarge({path, size, false}));
    ServerRequest::Spec spec = resourceSpec("PUT", path);
    spec.timeoutMs = uploadTimeoutMs(size);
    if (!m_key) {
        spec.uploadFile = localFile;
        return upload(std::move(spec), path, size);
    }
    // Sealed whole: the blob is one authenticated box. The file is read
    // when the request is sent, not now.
    const E2EE::Key key = *m_key;
    const ServerRequest::Identity who = identity();
    const bool encrypted = true;
    return ServerCall<ServerNothing>(
        m_session,
        [who, spec, localFile, key]() -> ServerOutcome<HttpRequest> {
            QFile file(localFile);
            if (!file.open(QIODevice::ReadOnly))
                return ServerFailure::file(QStringLiteral("“%1” could not be read.").arg(QFileInfo(localFile).fileName()));
            const QByteArray plain = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return ServerFailure::file(QStringLiteral("“%1” could not be read.").arg(QFileInfo(localFile).fileName()));
            auto sealed = E2EE::sealBlob(plain, key);
            if (!sealed)
                return ServerFailure::encryption(sealed.error());
            ServerRequest::Spec withBody = spec;
            withBody.contentType = "application/octet-stream";
            withBody.body = std::move(sealed).value();
            return ServerRequest::build(who, withBody);
        },
        [path, size, encrypted](const HttpAnswer &answer) -> ServerOutcome<ServerNothing> {
            if (!answer.transportFailed && answer.status == 413)
                return ServerFailure::ofTooLarge({path, size, encrypted});
            return nothingOnSuccess(answer);
        });
}

ServerCall<QByteArray> ServerAPI::downloadResource(const QString &path) const
{
    const std::optional<E2EE::Key> key = m_key;
    return call<QByteArray>(resourceSpec("GET", path), [key](const HttpAnswer &answer) -> ServerOutcome<QByteArray> {
        if (auto failure = ServerRequest::failureOf(answer))
            return *failure;
        auto opened = E2EE::openBlobIfSealed(answer.body, key);
        if (!opened)
            return ServerFailure::encryption(opened.error());
        return std::move(opened).value();
    });
}

ServerCall<QByteArray> ServerAPI::downloadProjectZip() const
{
    ServerRequest::Spec spec;
    spec.method = "GET";
    spec.suffix = QStringLiteral("/download");
    return call<QByteArray>(std::move(spec), [](const HttpAnswer &answer) -> ServerOutcome<QByteArray> {
        if (auto failure = ServerRequest::failureOf(answer))
            return *failure;
        return answer.body;
    });
}

ServerCall<ServerNothing> ServerAPI::deleteProject() const
{
    ServerRequest::Spec spec;
    spec.method = "DELETE";
    return call<ServerNothing>(std::move(spec), nothingOnSuccess);
}

} // namespace velto
