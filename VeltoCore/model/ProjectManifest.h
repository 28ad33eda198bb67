#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace velto {

// A bookmark of a binder item or of an address.
struct ProjectBookmark {
    QUuid id;
    std::optional<QUuid> itemID;
    std::optional<QString> urlString;
    QString title;

    static ProjectBookmark forItem(const QUuid &itemID);
    static ProjectBookmark forAddress(const QString &urlString, const QString &title);

    static Result<ProjectBookmark> decode(const QJsonObject &object);
    QJsonObject encode() const;
    friend bool operator==(const ProjectBookmark &, const ProjectBookmark &) = default;
};
size_t qHash(const ProjectBookmark &bookmark, size_t seed = 0);

struct SavedSearch {
    QUuid id;
    QString name;
    QString query;

    static SavedSearch make(const QString &name, const QString &query);

    static Result<SavedSearch> decode(const QJsonObject &object);
    QJsonObject encode() const;
    friend bool operator==(const SavedSearch &, const SavedSearch &) = default;
};
size_t qHash(const SavedSearch &search, size_t seed = 0);

// The project's manifest, "velto.json": the binder, the project's settings,
// bookmarks, saved searches, vocabularies, board defaults and the tombstones
// of deleted binder items. Read leniently (a missing or null key takes its
// default, a wrongly typed value fails the whole file) and written
// pretty-printed with the keys of every object sorted.
struct ProjectManifest {
    qint64 formatVersion = 1;
    QString title = QStringLiteral("Untitled");
    QString authors;
    std::optional<QString> editorSpanStyles;
    std::optional<QString> compileCardID;
    std::optional<QString> bibliography;
    std::optional<QStringList> externalBibliographies;
    std::optional<QString> csl;
    std::optional<QString> referenceDocx;
    QString metadataYAML;
    std::optional<QString> compileDefaults;
    std::optional<QString> previewDefaults;
    std::optional<QStringList> luaFilters;
    std::optional<QString> extraPandocArgs;
    std::optional<QString> postProcessCommand;
    std::optional<QString> pandocDataDir;
    std::optional<QString> journalTemplate;
    std::optional<QString> journalGrouping;
    std::optional<QString> journalDateFormat;
    std::optional<QString> journalFolder;
    qint64 projectTarget = 0;
    std::optional<QDateTime> projectDeadline;
    QList<ProjectBookmark> bookmarks;
    QList<SavedSearch> savedSearches;
    QList<BinderItem> items;
    std::optional<QStringList> statusOptions;
    std::optional<QMap<QString, QString>> labelNames;
    std::optional<QStringList> indexedNames;
    std::optional<QStringList> ignoredNames;
    std::optional<QString> boardBackdrop;
    std::optional<qint64> boardCustomColor;
    std::optional<QString> boardBackgroundImage;
    std::optional<QUuid> boardRootID;
    // Identifier text of each deleted binder item → time of deletion.
    QMap<QString, QDateTime> deletedIDs;

    // The seconds each date was read with, so a date nobody changed is
    // written back digit for digit (a QDateTime keeps milliseconds only, and
    // a changed spelling would look like an edit to a merge). A record of
    // how the file was written, not part of the manifest's value: two
    // manifests compare equal whatever it holds.
    struct DateSpellings {
        std::optional<double> projectDeadline;
        QHash<QString, double> deletedIDs;
        friend bool operator==(const DateSpellings &, const DateSpellings &) { return true; }
    };
    DateSpellings readDates;

    friend bool operator==(const ProjectManifest &, const ProjectManifest &) = default;

    // Decodes the bytes of "velto.json". A sealed manifest of an end-to-end
    // encrypted project is refused with its own message rather than read as
    // an empty project: open it with E2EE::openManifest first.
    static Result<ProjectManifest> decode(const QByteArray &bytes);
    static Result<ProjectManifest> decode(const QJsonObject &object);
    QJsonObject toJson() const;
    // The file's bytes, written with the shared settings (see writeJson).
    Result<QByteArray> encode() const;
    // Every writer of "velto.json" uses these settings: pretty-printed, the
    // keys of every object sorted, dates as seconds since 2001.
    static Result<QByteArray> writeJson(const QJsonObject &object);

    // The message for a sealed manifest met where a manifest was expected.
    static QString sealedManifestMessage();

    // The bibliography files: `externalBibliographies`, or the older single
    // `bibliography` as a one-element list when that is absent.
    QStringList bibliographyPaths() const;
    // The project's statuses, or the built-in list when none are stored.
    QStringList effectiveStatusOptions() const;

    // Tombstones.
    IdSet tombstonedIDs() const;
    void tombstone(const QList<QUuid> &identifiers, const QDateTime &date);
    // Removes every tombstone whose age is maxAgeSeconds or more.
    void pruneTombstones(const QDateTime &now, double maxAgeSeconds);
    static constexpr double tombstoneMaxAgeSeconds = 7'776'000; // 90 days
};

} // namespace velto
