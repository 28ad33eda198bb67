#pragma once

#include <QDateTime>
#include <QString>

namespace velto {
class Clock;
}

// Thinning of a project's backup archives, and removal of what backups that
// were cut short left behind.
namespace velto::BackupRetention {

constexpr int weeklyArchivesKept = 8;
constexpr qint64 leftoverAgeSeconds = 3600;

// True when `fileName` is exactly "<backup name> yyyy-MM-dd-HHmmss.zip": an
// archive of that project and of no other ("Novel 2 …" is not "Novel").
bool isArchiveOf(const QString &fileName, const QString &backupName);

// "yyyy-ww" of the ISO 8601 week-based calendar, in local time.
QString weekKey(const QDateTime &date);

// Keeps the `recentToKeep` newest archives of the project and, among the
// rest, the newest of each of the 8 most recent weeks; deletes the others.
// Then deletes partial archives and staging folders of any project that are
// more than an hour old, except those of backups still running in this
// process. Every error is absorbed.
void pruneProjectBackups(const QString &backupName, int recentToKeep, const QString &backupsFolder,
                         const Clock &clock);

// Paths of partial archives and staging folders of backups in progress in
// this process; thinning never removes them, whatever their age.
namespace InUse {
void add(const QString &path);
void remove(const QString &path);
bool contains(const QString &path);
} // namespace InUse

} // namespace velto::BackupRetention
