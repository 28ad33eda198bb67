/*
 * Turns the record of an export into a JSON object and back, and keeps it in the preferences under
 * a key made from the project folder. store writes what toJson builds and load hands the stored
 * object to fromJson, so the two conversions must agree on names, units and encoding. Reading is
 * strict about the date, format, path, fingerprints and bookmark, but tolerant about the request
 * and the card.
 */
#include "app/model/compile/run/ExportLog.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"

#include <QTimeZone>

namespace velto {

namespace {

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
constexpr double referenceDateOffset = 978307200.0;

} // namespace

QJsonObject ExportLogEntry::toJson() const
{
    // Milliseconds since 1970 become seconds since 2001, with fractions kept: 978307201500 gives
    // 978307201.5, less the offset 1.5.
    QJsonObject object{{QStringLiteral("date"), double(date.toMSecsSinceEpoch()) / 1000.0 - referenceDateOffset},
                       {QStringLiteral("format"), format},
                       {QStringLiteral("path"), path}};
    // Absent and empty stay distinct: an empty map is written as an empty object and is read back
    // as present, while a missing one writes no member.
    if (docHashes) {
        QJsonObject hashes;
        for (auto it = docHashes->begin(); it != docHashes->end(); ++it)
            hashes.insert(it.key(), it.value());
        object.insert(QStringLiteral("docHashes"), hashes);
    }
    // Base64 is pure ASCII, so going through Latin-1 loses nothing in either direction.
    if (bookmark)
        object.insert(QStringLiteral("bookmark"), QString::fromLatin1(bookmark->toBase64()));
    if (request)
        object.insert(QStringLiteral("request"), *request);
    if (cardID)
        object.insert(QStringLiteral("cardID"), *cardID);
    return object;
}

std::optional<ExportLogEntry> ExportLogEntry::fromJson(const QJsonObject &object)
{
    const QJsonValue date = object.value(QStringLiteral("date"));
    const QJsonValue format = object.value(QStringLiteral("format"));
    const QJsonValue path = object.value(QStringLiteral("path"));
    if (!date.isDouble() || !format.isString() || !path.isString())
        return std::nullopt;
    ExportLogEntry entry;
    // The offset is in seconds and so must be added before the scaling to milliseconds. The stored
    // number carries no zone, and the time comes back in UTC whatever zone the entry was made in.
    entry.date = QDateTime::fromMSecsSinceEpoch(qint64((date.toDouble() + referenceDateOffset) * 1000.0),
                                                QTimeZone::utc());
    entry.format = format.toString();
    entry.path = path.toString();
    const QJsonValue hashes = object.value(QStringLiteral("docHashes"));
    if (hashes.isObject()) {
        QHash<QString, QString> map;
        const QJsonObject members = hashes.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            // One fingerprint of the wrong type rejects the whole entry, so a caller never gets a
            // map with some documents silently left out.
            if (!it.value().isString())
                return std::nullopt;
            map.insert(it.key(), it.value().toString());
        }
        // A missing member and an explicit null both mean that nothing was recorded; any other
        // type rejects the entry.
        entry.docHashes = map;
    } else if (!hashes.isUndefined() && !hashes.isNull()) {
        return std::nullopt;
    }
    const QJsonValue bookmark = object.value(QStringLiteral("bookmark"));
    // Only the type is checked here: fromBase64 in its default mode skips characters outside the
    // alphabet instead of failing.
    if (bookmark.isString())
        entry.bookmark = QByteArray::fromBase64(bookmark.toString().toLatin1());
    else if (!bookmark.isUndefined() && !bookmark.isNull())
        return std::nullopt;
    // What older versions did not record, or cannot be read, is left out:
    // the entry still says where the last export went.
    if (const QJsonValue request = object.value(QStringLiteral("request")); request.isObject())
        entry.request = request.toObject();
    if (const QJsonValue card = object.value(QStringLiteral("cardID")); card.isString())
        entry.cardID = card.toString();
    return entry;
}

// Both load and store build their key here, so a change to it would leave the entries already
// stored out of reach.
QString ExportLogEntry::key(const QString &projectFolder)
{
    return QStringLiteral("exportLog.") + ProjectPaths::standardized(projectFolder);
}

std::optional<ExportLogEntry> ExportLogEntry::load(const Preferences &preferences, const QString &projectFolder)
{
    // Without this check, projects that have no folder would all share one key.
    if (projectFolder.isEmpty())
        return std::nullopt;
    const std::optional<QJsonObject> object = preferences.object(key(projectFolder));
    if (!object)
        return std::nullopt;
    return fromJson(*object);
}

void ExportLogEntry::store(Preferences &preferences, const QString &projectFolder, const ExportLogEntry &entry)
{
    if (projectFolder.isEmpty())
        return;
    preferences.setValue(key(projectFolder), entry.toJson());
}

} // namespace velto
