#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace velto {

class Preferences;

// The project's last export: when, which format (its title), where the
// output went and the fingerprints of the manuscript documents at that
// moment. One entry per project, in the preferences under "exportLog." and
// the project folder's path; every export replaces it. Export Again writes
// the same export (card, options, format) to the same place; the binder marks documents changed
// since. Linux has no security-scoped bookmarks: `bookmark` is read and
// written back unchanged but never made here.
struct ExportLogEntry {
    QDateTime date;
    QString format;
    QString path;
    std::optional<QHash<QString, QString>> docHashes;
    std::optional<QByteArray> bookmark;
    // What was exported, exactly: the compile's whole request
    // (CompileRequest::toJson) and the card chosen then, so Export Again
    // repeats it. Absent in entries of older versions.
    std::optional<QJsonObject> request;
    std::optional<QString> cardID;

    // "date" as seconds since 2001-01-01 UTC, "bookmark" as Base64; the
    // optional members only when present.
    QJsonObject toJson() const;
    // None when "date", "format" or "path" is missing or of the wrong type.
    static std::optional<ExportLogEntry> fromJson(const QJsonObject &object);

    static QString key(const QString &projectFolder);
    // The project's entry; none without a project folder or a readable entry.
    static std::optional<ExportLogEntry> load(const Preferences &preferences, const QString &projectFolder);
    // Replaces the project's entry; nothing without a project folder.
    static void store(Preferences &preferences, const QString &projectFolder, const ExportLogEntry &entry);

    friend bool operator==(const ExportLogEntry &, const ExportLogEntry &) = default;
};

} // namespace velto
