#include "app/model/binder/ReviewSideFiles.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace velto::ReviewSideFiles {

namespace {

// Side files this large are not review notes; they are not read.
constexpr qint64 largestSideFile = 32 * 1024 * 1024;

bool isWholeSecondUTC(const QJsonValue &value)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}Z$"));
    return value.isString() && form.match(value.toString()).hasMatch() &&
           QDateTime::fromString(value.toString(), Qt::ISODate).isValid();
}

std::optional<QUuid> uuidOf(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QUuid id(value.toString());
    if (id.isNull())
        return std::nullopt;
    return id;
}

bool isInteger(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == double(qint64(value.toDouble()));
}

// Every record must pass `counts` (which answers whether it is well formed
// and whether it counts); one that does not makes the whole file empty.
QHash<QUuid, int> countRecords(const QByteArray &json, const std::function<std::optional<bool>(const QJsonObject &)> &counts)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QHash<QUuid, int> result;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return {};
        const QJsonObject record = value.toObject();
        const std::optional<QUuid> documentID = uuidOf(record.value(QStringLiteral("documentID")));
        const std::optional<bool> counted = counts(record);
        if (!documentID || !uuidOf(record.value(QStringLiteral("id"))) || !counted)
            return {};
        if (*counted)
            ++result[*documentID];
    }
    return result;
}

bool allStrings(const QJsonObject &record, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        if (!record.value(QLatin1StringView(key)).isString())
            return false;
    return true;
}

QString stampOf(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("none");
    return QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
}

QByteArray readSmallFile(const QString &path)
{
    // A link is never followed out of the project; nor is a FIFO opened.
    if (QFileInfo(path).isSymLink())
        return {};
    return BoundedRead::bytes(path, largestSideFile).value_or(QByteArray());
}

} // namespace

QString commentsFileName()
{
    return QStringLiteral(".velto-comments.json");
}

QString suggestionsFileName()
{
    return QStringLiteral(".velto-suggestions.json");
}

QHash<QUuid, int> openComments(const QByteArray &json)
{
    return countRecords(json, [](const QJsonObject &record) -> std::optional<bool> {
        const QJsonValue resolved = record.value(QStringLiteral("resolved"));
        if (!allStrings(record, {"author", "body", "quote"}) || !isWholeSecondUTC(record.value(QStringLiteral("created"))) ||
            !isInteger(record.value(QStringLiteral("location"))) || !resolved.isBool())
            return std::nullopt;
        return !resolved.toBool();
    });
}

QHash<QUuid, int> openSuggestions(const QByteArray &json)
{
    return countRecords(json, [](const QJsonObject &record) -> std::optional<bool> {
        const QJsonValue deleted = record.value(QStringLiteral("deleted"));
        const QString state = record.value(QStringLiteral("state")).toString();
        if (!allStrings(record, {"author", "quote", "rationale", "replacement", "state"}) ||
            !isWholeSecondUTC(record.value(QStringLiteral("created"))) ||
            !isInteger(record.value(QStringLiteral("location"))) || !deleted.isBool() ||
            (state != u"open" && state != u"accepted" && state != u"rejected"))
            return std::nullopt;
        return state == u"open" && !deleted.toBool();
    });
}

void Cache::refresh(const QString &projectFolder)
{
    const bool sameFolder = projectFolder == m_folder;
    if (sameFolder && m_checked.isValid() && m_checked.elapsed() < checkIntervalMilliseconds)
        return;
    m_folder = projectFolder;
    m_checked.start();
    const auto update = [&](File &file, const QString &name, QHash<QUuid, int> (*parse)(const QByteArray &)) {
        const QString path = QDir(projectFolder).filePath(name);
        const QString stamp = projectFolder.isEmpty() ? QStringLiteral("none") : stampOf(path);
        if (sameFolder && stamp == file.stamp)
            return;
        file.stamp = stamp;
        file.counts = stamp == u"none" ? QHash<QUuid, int>() : parse(readSmallFile(path));
    };
    update(m_comments, commentsFileName(), &openComments);
    update(m_suggestions, suggestionsFileName(), &openSuggestions);
}

Counts Cache::counts(const QString &projectFolder, const QUuid &document)
{
    refresh(projectFolder);
    return Counts{m_comments.counts.value(document), m_suggestions.counts.value(document)};
}

} // namespace velto::ReviewSideFiles
