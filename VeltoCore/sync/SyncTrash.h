#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The trash beside a synced project, and its largest files. A resource the
// server deleted whose local copy is large is moved into "Trash" directly
// inside the sync folder (beside the working copy, not in it) under a name
// that starts with the time of the move, rather than erased.
namespace velto::SyncTrash {

inline constexpr qint64 archiveThreshold = 5 * 1024 * 1024;
inline constexpr int bigFilesLimit = 15;
inline constexpr qint64 bigFilesMinimum = 262'144;

struct BigFile {
    QString relative; // below the searched folder, joined with "/"
    qint64 bytes = 0;
    friend bool operator==(const BigFile &, const BigFile &) = default;
};

struct Entry {
    QString path;
    qint64 bytes = 0;      // 0 when unreadable
    QDateTime modified;    // invalid (the distant past) when unreadable
};

// "<root>/Trash" (nothing is created).
QString folder(const QString &root);
// Moves the file into the trash as "yyyy-MM-dd HHmmss <name>", or with
// "-1", "-2"… after the time while that name is taken; the new path.
Result<QString> moveToTrash(const QString &file, const QString &root);
// The trash's entries, hidden ones left out, newest first.
QList<Entry> items(const QString &root);
// The largest files under the folder (hidden entries skipped at every
// level, links to folders followed once), largest first, at most `limit`.
QList<BigFile> bigFiles(const QString &folder, int limit, qint64 minimumBytes);
// The current local time as "yyyy-MM-dd HHmmss".
QString timestamp();

} // namespace velto::SyncTrash
