#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The value records of a cloud account: who is signed in and where, what the
// server says about the account, and one row of its project list.
namespace velto {

struct CloudSession {
    QString token;
    QString email;
    QUrl baseURL;

    friend bool operator==(const CloudSession &, const CloudSession &) = default;

    // {"token", "email", "baseURL"}: all three required, "baseURL" a valid URL.
    QByteArray toJson() const;
    static std::optional<CloudSession> fromJson(const QByteArray &json);
};

struct CloudAccountInfo {
    QString id;
    QString email;
    QString role;
    qint64 projects = 0;
    qint64 maxProjects = 0;
    qint64 bytes = 0;
    qint64 maxBytes = 0;

    friend bool operator==(const CloudAccountInfo &, const CloudAccountInfo &) = default;
};

struct CloudProjectSummary {
    QString id;
    QString title;
    QString ownerToken;
    bool encrypted = false;
    qint64 rev = 0;
    QString created; // ISO 8601 text, compared as text
    bool attached = true;
    bool hasKeyBox = false;

    friend bool operator==(const CloudProjectSummary &, const CloudProjectSummary &) = default;

    // The title trimmed, or "Untitled" when nothing is left.
    QString displayTitle() const;

    // Only "id" is required; a missing or null member takes its default, a
    // member of another JSON type fails.
    static std::optional<CloudProjectSummary> fromJson(const QJsonObject &object);
    QJsonObject toJson() const; // always all eight keys
};

namespace CloudProjects {

// Newest "created" first (plain text order), then the display title by a
// localized, case-insensitive comparison.
void sortForListing(QList<CloudProjectSummary> &projects);

// A JSON array of project objects; one element that does not decode (or an
// identifier that may not name a route or a folder) fails the whole list.
std::optional<QList<CloudProjectSummary>> decodeList(const QByteArray &json);
QByteArray encodeList(const QList<CloudProjectSummary> &projects);

} // namespace CloudProjects
} // namespace velto
