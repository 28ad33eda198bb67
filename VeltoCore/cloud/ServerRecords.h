#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// What the cloud project client reads from and writes to one project on
// the server, decoded strictly: required members present, not null and of
// their type; optional members possibly missing or null, never of another
// type; unknown members ignored.
namespace velto {

struct ProjectManifest;

struct ServerShareTokens {
    std::optional<QString> owner;
    std::optional<QString> edit;
    std::optional<QString> view;
    friend bool operator==(const ServerShareTokens &, const ServerShareTokens &) = default;
};

// The project's identity, title, the access the request's key grants, its
// share-link tokens, its protection flags and its recovery key box.
struct ServerMeta {
    QString id;
    QString title;
    QString role;
    qint64 rev = 0;
    std::optional<ServerShareTokens> tokens;
    std::optional<qint64> epoch;
    bool hasPassword = false;
    std::optional<bool> encrypted;
    std::optional<bool> accountGated;
    std::optional<bool> ownerLocked;
    std::optional<bool> hasKeyBox;
    std::optional<QString> keyBoxHint;

    friend bool operator==(const ServerMeta &, const ServerMeta &) = default;
    static std::optional<ServerMeta> fromJson(const QJsonObject &object);
};

struct ServerDocState {
    QString path;
    QString hash;
    qint64 bytes = 0;
    friend bool operator==(const ServerDocState &, const ServerDocState &) = default;
};

struct ServerFileState {
    QString path;
    qint64 bytes = 0;
    qint64 mtime = 0;
    // The SHA-256 (lower-case hex) of the bytes the server stores, when it
    // names it ("hash"); without it a copy is told apart by its stamp only.
    std::optional<QString> hash;
    friend bool operator==(const ServerFileState &, const ServerFileState &) = default;
};

// The project's revision (the manifest's), its documents and other files.
struct ServerProjectState {
    qint64 rev = 0;
    QString title;
    QList<ServerDocState> docs;
    std::optional<QList<ServerFileState>> files;

    friend bool operator==(const ServerProjectState &, const ServerProjectState &) = default;
    static std::optional<ServerProjectState> fromJson(const QJsonObject &object);
};

// The stored manifest (plain JSON, opened when it came sealed) and its
// revision, -1 when the answer stated none.
struct ServerManifest {
    QByteArray bytes;
    qint64 rev = -1;
    // What the bytes hold, read where the answer arrived (off the window's
    // thread): whether they are a manifest the sync may take (a JSON object
    // with its "items"), and their decoding; none when not read there.
    std::optional<bool> usable;
    std::shared_ptr<const ProjectManifest> decoded;
    friend bool operator==(const ServerManifest &a, const ServerManifest &b)
    {
        return a.bytes == b.bytes && a.rev == b.rev;
    }
};

struct ServerManifestSaveOutcome {
    enum class Kind { saved, conflict };
    Kind kind = Kind::saved;
    qint64 rev = -1;
    QByteArray currentManifest; // conflict: the server's manifest, plain
    friend bool operator==(const ServerManifestSaveOutcome &, const ServerManifestSaveOutcome &) = default;
};

struct ServerDocument {
    QString text; // opened when it came sealed and the client holds the key
    QString hash; // the server's, exactly as received
    friend bool operator==(const ServerDocument &, const ServerDocument &) = default;
};

// A stretch of a document by one author; lengths in UTF-16 code units.
struct ServerAuthorRun {
    qint64 length = 0;
    std::optional<QString> author;
    friend bool operator==(const ServerAuthorRun &, const ServerAuthorRun &) = default;
};

struct ServerSaveOutcome {
    enum class Kind { clean, merged, conflict };
    Kind kind = Kind::clean;
    QString text; // merged: the merged text; conflict: the server's current text
    QString hash;
    friend bool operator==(const ServerSaveOutcome &, const ServerSaveOutcome &) = default;
};

struct ServerRenameOutcome {
    enum class Kind { renamed, occupied, unsupported };
    Kind kind = Kind::renamed;
    QString current; // occupied: the text at the new path
    QString hash;
    friend bool operator==(const ServerRenameOutcome &, const ServerRenameOutcome &) = default;
};

// One saved state of a binder document that the server keeps.
struct ServerSnapshot {
    QString id;
    QString date;
    QString label;
    qint64 wordCount = 0;
    QString fileName;

    friend bool operator==(const ServerSnapshot &, const ServerSnapshot &) = default;

    // The moment `date` names: an internet date and time with seconds and
    // a zone ("Z" or "+hh:mm"), with or without a fraction; else none.
    std::optional<QDateTime> takenAt() const;
    // The form sent: UTC, whole seconds, "Z".
    static QString formatDate(const QDateTime &date);

    static std::optional<ServerSnapshot> fromJson(const QJsonObject &object);
};

struct ServerComment {
    QString id;
    QString documentID;
    QString quote;
    qint64 location = 0;
    QString body;
    QString author;
    QString created;
    bool resolved = false;

    friend bool operator==(const ServerComment &, const ServerComment &) = default;

    static std::optional<ServerComment> fromJson(const QJsonObject &object);
    QJsonObject toJson() const; // all eight keys
};

} // namespace velto
