/*
 * JSON objects from the server become typed records here, and snapshot dates and comments are
 * turned back into the form that is sent. Each fromJson reads its members through a StrictJson
 * reader and asks ok() before the record is handed out, so a caller gets a complete record or
 * none. Nested objects and array entries have readers of their own and need their own check. Dates
 * stay text while decoding; takenAt interprets them on demand.
 */
#include "VeltoCore/cloud/ServerRecords.h"

#include "VeltoCore/foundation/StrictJson.h"

#include <QRegularExpression>

namespace velto {

namespace {

// The view does not copy the characters, so it must be given text that outlives it, as the string
// literals here do.
QLatin1StringView key(const char *name)
{
    return QLatin1StringView(name);
}

} // namespace

std::optional<ServerMeta> ServerMeta::fromJson(const QJsonObject &object)
{
    StrictJson::Reader read(object);
    ServerMeta meta;
    meta.id = read.requiredString(key("id"));
    meta.title = read.requiredString(key("title"));
    meta.role = read.requiredString(key("role"));
    meta.rev = read.requiredInteger(key("rev"));
    if (const auto tokens = read.optionalObject(key("tokens"))) {
        StrictJson::Reader inner(*tokens);
        ServerShareTokens share;
        share.owner = inner.optionalString(key("owner"));
        share.edit = inner.optionalString(key("edit"));
        share.view = inner.optionalString(key("view"));
        // The inner reader keeps its own result, which the check on the outer one would not
        // notice. An empty "tokens" object passes and gives a token record with no tokens, while a
        // missing one leaves meta.tokens unset.
        if (!inner.ok())
            return std::nullopt;
        meta.tokens = share;
    }
    meta.epoch = read.optionalInteger(key("epoch"));
    meta.hasPassword = read.requiredBool(key("hasPassword"));
    meta.encrypted = read.optionalBool(key("encrypted"));
    meta.accountGated = read.optionalBool(key("accountGated"));
    meta.ownerLocked = read.optionalBool(key("ownerLocked"));
    meta.hasKeyBox = read.optionalBool(key("hasKeyBox"));
    meta.keyBoxHint = read.optionalString(key("keyBoxHint"));
    // One check covers all the reads above; until it passes, the values in meta may be mere
    // placeholders.
    if (!read.ok())
        return std::nullopt;
    return meta;
}

std::optional<ServerProjectState> ServerProjectState::fromJson(const QJsonObject &object)
{
    StrictJson::Reader read(object);
    ServerProjectState state;
    state.rev = read.requiredInteger(key("rev"));
    state.title = read.requiredString(key("title"));
    const QJsonArray docs = read.requiredArray(key("docs"));
    const auto files = read.optionalArray(key("files"));
    // Checked before the loops, so that a missing "docs" is a failure and is not taken for a
    // project without documents.
    if (!read.ok())
        return std::nullopt;
    for (const QJsonValue &value : docs) {
        if (!value.isObject())
            return std::nullopt;
        StrictJson::Reader entry(value.toObject());
        ServerDocState doc{entry.requiredString(key("path")), entry.requiredString(key("hash")),
                           entry.requiredInteger(key("bytes"))};
        // One bad entry rejects the whole state. A shortened list would look as if the server did
        // not hold that document.
        if (!entry.ok())
            return std::nullopt;
        state.docs.append(std::move(doc));
    }
    // A missing list and an empty one stay distinct: without "files" the member is unset, with
    // "files": [] it is a list of length zero.
    if (files) {
        QList<ServerFileState> list;
        for (const QJsonValue &value : *files) {
            if (!value.isObject())
                return std::nullopt;
            StrictJson::Reader entry(value.toObject());
            ServerFileState file{entry.requiredString(key("path")), entry.requiredInteger(key("bytes")),
                                 entry.requiredInteger(key("mtime")), entry.optionalString(key("hash"))};
            if (!entry.ok())
                return std::nullopt;
            list.append(std::move(file));
        }
        state.files = std::move(list);
    }
    return state;
}

std::optional<QDateTime> ServerSnapshot::takenAt() const
{
    // Qt reads a date-time without a zone, or a date alone, as local time;
    // the form here demands seconds and a zone, with or without a fraction.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$)"));
    // "2024-05-01T10:00:00+02:00" passes and comes out as 08:00 UTC; "2024-05-01T10:00:00" is
    // turned down for its missing zone.
    if (!form.match(date).hasMatch())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(date, Qt::ISODateWithMs);
    // The pattern checks only the shape: month 13 fits it and is caught here.
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toUTC();
}

QString ServerSnapshot::formatDate(const QDateTime &date)
{
    QDateTime whole = date.toUTC();
    // Cuts the fraction off and does not round: 10:15:30.900 is sent as 10:15:30. The conversion
    // to UTC comes first, which makes the text end in "Z".
    whole.setTime(QTime(whole.time().hour(), whole.time().minute(), whole.time().second()));
    return whole.toString(Qt::ISODate);
}

std::optional<ServerSnapshot> ServerSnapshot::fromJson(const QJsonObject &object)
{
    StrictJson::Reader read(object);
    ServerSnapshot entry;
    entry.id = read.requiredString(key("id"));
    // Kept as received and not judged here, so a snapshot with an odd date still loads and only
    // its takenAt gives none.
    entry.date = read.requiredString(key("date"));
    entry.label = read.requiredString(key("label"));
    entry.wordCount = read.requiredInteger(key("wordCount"));
    entry.fileName = read.requiredString(key("fileName"));
    if (!read.ok())
        return std::nullopt;
    return entry;
}

std::optional<ServerComment> ServerComment::fromJson(const QJsonObject &object)
{
    StrictJson::Reader read(object);
    ServerComment comment;
    comment.id = read.requiredString(key("id"));
    comment.documentID = read.requiredString(key("documentID"));
    comment.quote = read.requiredString(key("quote"));
    comment.location = read.requiredInteger(key("location"));
    comment.body = read.requiredString(key("body"));
    comment.author = read.requiredString(key("author"));
    comment.created = read.requiredString(key("created"));
    comment.resolved = read.requiredBool(key("resolved"));
    if (!read.ok())
        return std::nullopt;
    return comment;
}

// Uses the same names and types that fromJson demands, so what is written can be read back. Even a
// false "resolved" is written, because the reader requires it.
QJsonObject ServerComment::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id},           {QStringLiteral("documentID"), documentID},
                       {QStringLiteral("quote"), quote},     {QStringLiteral("location"), location},
                       {QStringLiteral("body"), body},       {QStringLiteral("author"), author},
                       {QStringLiteral("created"), created}, {QStringLiteral("resolved"), resolved}};
}

} // namespace velto
