/*
 * Turns cloud sessions and project rows into compact JSON and back, and orders a project list. A
 * list is decoded from the outside in: the array is parsed, each object goes through the row
 * decoder, and the identifier is checked before the row is accepted. The decoders report failure
 * as an empty optional, never as a partly filled record. Sorting goes by the display title, so a
 * blank title is placed as "Untitled".
 */
#include "VeltoCore/cloud/CloudRecords.h"

#include "VeltoCore/cloud/CloudProjectID.h"
#include "VeltoCore/foundation/JsonRead.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace velto {

using JsonRead::Outcome;

QByteArray CloudSession::toJson() const
{
    // The address is written fully encoded because fromJson parses it in strict mode, which does
    // not repair stray characters.
    const QJsonObject object{{QStringLiteral("token"), token},
                             {QStringLiteral("email"), email},
                             {QStringLiteral("baseURL"), baseURL.toString(QUrl::FullyEncoded)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CloudSession> CloudSession::fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    CloudSession session;
    QString base;
    // Anything but Ok fails here, so a missing member is refused as well as one of the wrong type.
    if (JsonRead::string(object, QLatin1StringView("token"), session.token) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("email"), session.email) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("baseURL"), base) != Outcome::Ok)
        return std::nullopt;
    session.baseURL = QUrl(base, QUrl::StrictMode);
    // isValid() alone is not enough: a relative address such as "cloud/x" is a valid QUrl, yet has
    // neither scheme nor host to send a request to.
    if (!session.baseURL.isValid() || session.baseURL.scheme().isEmpty() || session.baseURL.host().isEmpty())
        return std::nullopt;
    return session;
}

QString CloudProjectSummary::displayTitle() const
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Untitled") : trimmed;
}

std::optional<CloudProjectSummary> CloudProjectSummary::fromJson(const QJsonObject &object)
{
    CloudProjectSummary s;
    // Only the presence and type of the identifier matter at this point; decodeList checks its
    // form with CloudProjectID::isSafe.
    if (JsonRead::string(object, QLatin1StringView("id"), s.id) != Outcome::Ok)
        return std::nullopt;
    // Comparing with WrongType instead of Ok lets an absent member pass and keep the default set
    // in the struct, so a row without "attached" counts as attached.
    const bool ok = JsonRead::string(object, QLatin1StringView("title"), s.title) != Outcome::WrongType
                    && JsonRead::string(object, QLatin1StringView("ownerToken"), s.ownerToken) != Outcome::WrongType
                    && JsonRead::boolean(object, QLatin1StringView("encrypted"), s.encrypted) != Outcome::WrongType
                    && JsonRead::integer(object, QLatin1StringView("rev"), s.rev) != Outcome::WrongType
                    && JsonRead::string(object, QLatin1StringView("created"), s.created) != Outcome::WrongType
                    && JsonRead::boolean(object, QLatin1StringView("attached"), s.attached) != Outcome::WrongType
                    && JsonRead::boolean(object, QLatin1StringView("hasKeyBox"), s.hasKeyBox) != Outcome::WrongType;
    if (!ok)
        return std::nullopt;
    return s;
}

QJsonObject CloudProjectSummary::toJson() const
{
    // The owner token is included, so a caller that must keep it out of the output clears it
    // first, as CloudProjectCache::write does.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("ownerToken"), ownerToken},
            {QStringLiteral("encrypted"), encrypted},
            {QStringLiteral("rev"), rev},
            {QStringLiteral("created"), created},
            {QStringLiteral("attached"), attached},
            {QStringLiteral("hasKeyBox"), hasKeyBox}};
}

namespace CloudProjects {

void sortForListing(QList<CloudProjectSummary> &projects)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each title's collation key once, not once per comparison.
    struct Entry {
        // Position in the unsorted list, which has to stay unchanged until the sort ends because
        // the comparison reads "created" through it.
        qsizetype index;
        QCollatorSortKey title;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(projects.size()));
    for (qsizetype i = 0; i < projects.size(); ++i)
        entries.push_back({i, collator.sortKey(projects[i].displayTitle())});
    // Stable, so rows with equal "created" and equal titles keep the order they came in. The
    // greater text goes first, which puts rows with an empty "created" after all the dated ones.
    std::stable_sort(entries.begin(), entries.end(), [&projects](const Entry &a, const Entry &b) {
        const QString &createdA = projects[a.index].created;
        const QString &createdB = projects[b.index].created;
        if (createdA != createdB)
            return createdA > createdB;
        return a.title.compare(b.title) < 0;
    });
    // Rows are moved out only now that no comparison needs them. Each index occurs once, so no row
    // is moved from twice.
    QList<CloudProjectSummary> sorted;
    sorted.reserve(projects.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(projects[entry.index]));
    projects = std::move(sorted);
}

std::optional<QList<CloudProjectSummary>> decodeList(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // An empty array passes and gives an empty list, which callers can tell from the empty
    // optional of a failure.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    QList<CloudProjectSummary> projects;
    projects.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
        auto summary = CloudProjectSummary::fromJson(element.toObject());
        // The summary is tested first, so the identifier is read only from a row that decoded.
        if (!summary || !CloudProjectID::isSafe(summary->id))
            return std::nullopt;
        projects.append(std::move(*summary));
    }
    return projects;
}

QByteArray encodeList(const QList<CloudProjectSummary> &projects)
{
    // Identifiers are not checked on the way out: a row whose identifier isSafe refuses is still
    // written, and decodeList then rejects the whole list.
    QJsonArray array;
    for (const CloudProjectSummary &summary : projects)
        array.append(summary.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace CloudProjects
} // namespace velto
