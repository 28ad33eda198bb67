#pragma once

#include <QDateTime>
#include <QString>

// How much disk space the program's own files take, and the clean-up of its
// stale temporary files. The program's files are its data folder
// ("<XDG data>/Velto": backups, recovered copies, downloaded styles, logs),
// its cache ("<XDG cache>/Velto Writer") and its temporary files: the files
// directly in the private scratch folders its runs make in the temporary
// folder ("velto-tools-*", this user's only) under the names it gives them
// (isTemporaryFileName). Anything else there (a file the writer saved into
// such a folder, a subfolder) is neither counted nor removed, and nothing
// is ever removed from a folder a running copy of the program holds.
// Project folders and other programs' files are never looked at. Sizes are
// the space the files take on disk (512-byte blocks), links are not
// followed. Every function walks folders: call it off the main thread.
namespace velto {

struct StorageUsage {
    qint64 applicationSupportBytes = 0;
    qint64 cacheBytes = 0;
    qint64 temporaryBytes = 0;
    int temporaryFileCount = 0;
    qint64 staleTemporaryBytes = 0;
    int staleTemporaryFileCount = 0;
    friend bool operator==(const StorageUsage &, const StorageUsage &) = default;
};

struct CleanupResult {
    qint64 removedBytes = 0;
    int removedFileCount = 0;
    friend bool operator==(const CleanupResult &, const CleanupResult &) = default;
};

// Where the program's files lie (tests point these at a folder of theirs).
struct StorageLocations {
    QString applicationSupport;
    QString cache;
    QString temporary;

    static StorageLocations current();
};

namespace TemporaryStorage {

// A temporary file counts as stale 30 days after it was last changed.
inline constexpr qint64 staleAfterSeconds = 2592000;

// The space the regular files under `folder` take, links not followed; 0
// for a folder that is missing or cannot be read.
qint64 allocatedBytes(const QString &folder);

// The names the program gives its temporary files: "velto-export-",
// "velto-qpdf-" or "velto-pdf-preview-", then a UUID, "." and an extension
// of ASCII letters and digits ("pdf" for the two previews).
bool isTemporaryFileName(const QString &name);

// The stale counts are of the files the clean-up would remove now.
StorageUsage usage(const StorageLocations &locations, const QDateTime &now);
// Removes the stale temporary files of the folders no running copy holds;
// a file that cannot be removed is skipped and not counted.
CleanupResult cleanUpStale(const StorageLocations &locations, const QDateTime &now);

// A size as the desktop writes it ("12.3 MB").
QString formattedSize(qint64 bytes);

} // namespace TemporaryStorage
} // namespace velto
