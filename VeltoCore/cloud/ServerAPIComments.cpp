#include "VeltoCore/cloud/ServerAPI.h"

#include "VeltoCore/foundation/StrictJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velto {

namespace {

ServerOutcome<ServerNothing> commentDone(const HttpAnswer &answer)
{
    if (auto failure = ServerRequest::failureOf(answer))
        return *failure;
    return ServerNothing{};
}

} // namespace

// Comments: their texts travel as they are, also in an encrypted project.

ServerCall<QList<ServerComment>> ServerAPI::comments() const
{
    ServerRequest::Spec spec;
    spec.method = "GET";
    spec.suffix = QStringLiteral("/comments");
    return call<QList<ServerComment>>(std::move(spec), [](const HttpAnswer &answer) -> ServerOutcome<QList<ServerComment>> {
        if (auto failure = ServerRequest::failureOf(answer))
            return *failure;
        const auto entries = StrictJson::array(answer.body);
        if (!entries)
            return ServerFailure::malformed();
        QList<ServerComment> list;
        for (const QJsonValue &value : *entries) {
            auto comment = value.isObject() ? ServerComment::fromJson(value.toObject()) : std::nullopt;
            if (!comment)
                return ServerFailure::malformed();
            list.append(std::move(*comment));
        }
        return list;
    });
}

ServerCall<ServerComment> ServerAPI::addComment(const QString &documentID, const QString &quote, qint64 location,
                                                const QString &body, const QString &author) const
{
    ServerRequest::Spec spec;
    spec.method = "POST";
    spec.suffix = QStringLiteral("/comments");
    spec.body = QJsonDocument(QJsonObject{{QStringLiteral("documentID"), documentID},
                                          {QStringLiteral("quote"), quote},
                                          {QStringLiteral("location"), location},
                                          {QStringLiteral("body"), body},
                                          {QStringLiteral("author"), author}})
                    .toJson(QJsonDocument::Compact);
    return call<ServerComment>(std::move(spec), [](const HttpAnswer &answer) -> ServerOutcome<ServerComment> {
        if (auto failure = ServerRequest::failureOf(answer))
            return *failure;
        const auto object = StrictJson::object(answer.body);
        auto comment = object ? ServerComment::fromJson(*object) : std::nullopt;
        if (!comment)
            return ServerFailure::malformed();
        return std::move(*comment);
    });
}

ServerCall<ServerNothing> ServerAPI::patchComment(const QString &id, const std::optional<QString> &body,
                                                  const std::optional<bool> &resolved,
                                                  const std::optional<qint64> &location) const
{
    QJsonObject changes;
    if (body)
        changes.insert(QStringLiteral("body"), *body);
    if (resolved)
        changes.insert(QStringLiteral("resolved"), *resolved);
    if (location)
        changes.insert(QStringLiteral("location"), *location);
    ServerRequest::Spec spec;
    spec.method = "PATCH";
    spec.suffix = QStringLiteral("/comments/") + ServerRequest::encodePathSegment(id);
    spec.body = QJsonDocument(changes).toJson(QJsonDocument::Compact);
    return call<ServerNothing>(std::move(spec), commentDone);
}

ServerCall<ServerNothing> ServerAPI::removeComment(const QString &id) const
{
    ServerRequest::Spec spec;
    spec.method = "DELETE";
    spec.suffix = QStringLiteral("/comments/") + ServerRequest::encodePathSegment(id);
    return call<ServerNothing>(std::move(spec), commentDone);
}

} // namespace velto
