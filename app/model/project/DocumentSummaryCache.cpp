#include "app/model/project/DocumentSummaryCache.h"

#include "app/model/project/FileDocuments.h"
#include "app/model/project/FirstLinesExcerpt.h"
#include "app/model/project/WordCounting.h"
#include "VeltoCore/foundation/JsonWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimeZone>
#include <cmath>

namespace velto::DocumentSummaryCache {

namespace {

constexpr double referenceOffsetSeconds = 978307200.0;
constexpr int openingTextLimit = 80;

double toReferenceSeconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - referenceOffsetSeconds;
}

QDateTime fromReferenceSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64((seconds + referenceOffsetSeconds) * 1000.0), QTimeZone::utc());
}

bool isWholeNumber(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble()) && std::floor(value.toDouble()) == value.toDouble();
}

} // namespace

QString cacheFilePath(const QString &cachesRoot, const QString &projectFolder)
{
    if (cachesRoot.isEmpty() || projectFolder.isEmpty())
        return QString();
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(projectFolder).toUtf8(), QCryptographicHash::Sha256);
    return cachesRoot + QStringLiteral("/Velto Writer/DocumentSummaries/") + QString::fromLatin1(digest.toHex())
        + QStringLiteral(".json");
}

QHash<QUuid, PersistedDocumentSummary> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject top = document.object();
    const QJsonValue version = top.value(QLatin1String("version"));
    const QJsonValue entries = top.value(QLatin1String("entries"));
    if (!isWholeNumber(version) || version.toDouble() != 1 || !entries.isObject())
        return {};
    QHash<QUuid, PersistedDocumentSummary> result;
    const QJsonObject entriesObject = entries.toObject();
    for (auto it = entriesObject.constBegin(); it != entriesObject.constEnd(); ++it) {
        if (!it.value().isObject())
            return {};
        const QJsonObject entry = it.value().toObject();
        const QJsonValue byteCount = entry.value(QLatin1String("byteCount"));
        const QJsonValue modified = entry.value(QLatin1String("modified"));
        const QJsonValue openingText = entry.value(QLatin1String("openingText"));
        const QJsonValue wordCount = entry.value(QLatin1String("wordCount"));
        if (!isWholeNumber(byteCount) || !modified.isDouble() || !openingText.isString() || !isWholeNumber(wordCount))
            return {};
        const QUuid id(it.key());
        if (id.isNull() || it.key().size() != 36)
            continue;
        PersistedDocumentSummary summary;
        summary.byteCount = qint64(byteCount.toDouble());
        summary.modified = fromReferenceSeconds(modified.toDouble());
        summary.openingText = openingText.toString();
        summary.wordCount = int(wordCount.toDouble());
        result.insert(id, summary);
    }
    return result;
}

void write(const QHash<QUuid, PersistedDocumentSummary> &entries, const QString &path)
{
    QJsonObject entriesObject;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        QJsonObject entry;
        entry.insert(QStringLiteral("byteCount"), double(it->byteCount));
        entry.insert(QStringLiteral("modified"), toReferenceSeconds(it->modified));
        entry.insert(QStringLiteral("openingText"), it->openingText);
        entry.insert(QStringLiteral("wordCount"), it->wordCount);
        entriesObject.insert(it.key().toString(QUuid::WithoutBraces).toUpper(), entry);
    }
    QJsonObject top;
    top.insert(QStringLiteral("version"), 1);
    top.insert(QStringLiteral("entries"), entriesObject);
    const auto bytes = JsonWriter::write(top, JsonWriter::Style::Compact);
    if (!bytes)
        return;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(*bytes) >= 0)
        file.commit();
}

std::optional<PersistedDocumentSummary> summarize(const DocumentSummaryTarget &target)
{
    const QFileInfo info(target.path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    PersistedDocumentSummary summary;
    summary.modified = info.lastModified().toUTC();
    if (!summary.modified.isValid())
        summary.modified = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, QTimeZone::utc());
    summary.byteCount = info.size();
    if (target.cached && target.cached->modified == summary.modified && target.cached->byteCount == summary.byteCount)
        return target.cached;
    // Through the core's decoding, so a Latin-1 or UTF-16 file counts too.
    const auto text = readTextFile(target.path);
    if (!text)
        return std::nullopt;
    summary.wordCount = WordCounting::documentWords(*text);
    summary.openingText = firstLinesExcerpt(*text, openingTextLimit);
    return summary;
}

QList<DocumentSummaryResult> summarizeBatch(const QList<DocumentSummaryTarget> &targets)
{
    QList<DocumentSummaryResult> results;
    for (const DocumentSummaryTarget &target : targets) {
        if (auto summary = summarize(target))
            results.append(DocumentSummaryResult{target.id, *summary});
    }
    return results;
}

} // namespace velto::DocumentSummaryCache
