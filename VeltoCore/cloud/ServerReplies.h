#pragma once

#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/cloud/ServerRequest.h"
#include "VeltoCore/foundation/StrictJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

// Reading the body of a project request's answer once its status is judged:
// one record from a JSON object, or a list of records from a JSON array in
// which one bad element fails the whole list.
namespace velto::ServerReplies {

// The failure of an answer whose status the operation does not accept.
inline ServerFailure unexpected(const HttpAnswer &answer)
{
    if (auto failure = ServerRequest::failureOf(answer))
        return *failure;
    return ServerFailure::ofServer(ServerRequest::replyError(answer));
}

template <typename Record, typename Decode>
ServerOutcome<Record> object(const HttpAnswer &answer, Decode decode)
{
    if (auto failure = ServerRequest::failureOf(answer))
        return *failure;
    const auto body = StrictJson::object(answer.body);
    std::optional<Record> record = body ? decode(*body) : std::nullopt;
    if (!record)
        return ServerFailure::malformed();
    return std::move(*record);
}

template <typename Record, typename Decode>
ServerOutcome<QList<Record>> list(const HttpAnswer &answer, Decode decode)
{
    if (auto failure = ServerRequest::failureOf(answer))
        return *failure;
    const auto entries = StrictJson::array(answer.body);
    if (!entries)
        return ServerFailure::malformed();
    QList<Record> records;
    for (const QJsonValue &value : *entries) {
        std::optional<Record> record = value.isObject() ? decode(value.toObject()) : std::nullopt;
        if (!record)
            return ServerFailure::malformed();
        records.append(std::move(*record));
    }
    return records;
}

// The one text member of an object ("text" of a snapshot).
inline std::optional<QString> textMember(const QJsonObject &object, QLatin1StringView key)
{
    StrictJson::Reader read(object);
    QString text = read.requiredString(key);
    if (!read.ok())
        return std::nullopt;
    return text;
}

} // namespace velto::ServerReplies
