/*
 * Decides which archives of a project stay, and clears away what interrupted backups left.
 * Archives are recognised by name alone, sorted newest first, and kept either as recent ones or as
 * the newest of their week. The second pass covers leftovers of every project in the folder and
 * spares paths registered as in use. That register is one set for the whole process, shared
 * between threads under a mutex.
 */
#include "app/model/backup/BackupRetention.h"

#include "app/model/backup/BackupFiles.h"

#include "VeltoCore/foundation/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <algorithm>

namespace velto::BackupRetention {

namespace {

QMutex &inUseMutex()
{
    static QMutex mutex;
    return mutex;
}

// To be used with inUseMutex() held.
QSet<QString> &inUsePaths()
{
    static QSet<QString> paths;
    return paths;
}

// Brings different spellings of a path to one key, so "/b/./x.partial" and "/b/x.partial" match in
// the register. Links are not resolved.
QString normalized(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool isStamp(QStringView text)
{
    // yyyy-MM-dd-HHmmss
    if (text.size() != 17)
        return false;
    // Checks the shape and not the calendar: "2024-03-05-142530" passes, and so would a month 99.
    // The limit of 0x7F is needed because isDigit() also accepts digits of other scripts.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 4 || i == 7 || i == 10;
        if (hyphen ? text[i] != u'-' : !text[i].isDigit() || text[i].unicode() > 0x7F)
            return false;
    }
    return true;
}

struct Archive {
    QString path;
    QDateTime modified; // invalid: the distant past
};

bool newerFirst(const Archive &a, const Archive &b)
{
    // An archive without a valid date sorts behind the dated ones.
    if (a.modified.isValid() != b.modified.isValid())
        return a.modified.isValid();
    return a.modified > b.modified;
}

} // namespace

namespace InUse {
void add(const QString &path)
{
    QMutexLocker lock(&inUseMutex());
    inUsePaths().insert(normalized(path));
}
void remove(const QString &path)
{
    QMutexLocker lock(&inUseMutex());
    inUsePaths().remove(normalized(path));
}
bool contains(const QString &path)
{
    QMutexLocker lock(&inUseMutex());
    return inUsePaths().contains(normalized(path));
}
} // namespace InUse

bool isArchiveOf(const QString &fileName, const QString &backupName)
{
    const QString prefix = backupName + u' ';
    const QString suffix = QStringLiteral(".zip");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix, Qt::CaseInsensitive))
        return false;
    // For "Novel" and "Novel 2024-03-05-142530.zip", 27 - 6 - 4 leaves the 17 characters of a
    // stamp. "Novel 2 2024-03-05-142530.zip" leaves 19 and is refused.
    return isStamp(QStringView(fileName).mid(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
}

QString weekKey(const QDateTime &date)
{
    // Archives without a date share this one key, so together they count as a single week.
    if (!date.isValid())
        return QStringLiteral("0-0");
    int year = 0;
    // The year is that of the week, not of the date: 30 December 2024 gives "2025-1". With the
    // calendar year it would fall together with the first week of January 2024.
    const int week = date.toLocalTime().date().weekNumber(&year);
    return QStringLiteral("%1-%2").arg(year).arg(week);
}

void pruneProjectBackups(const QString &backupName, int recentToKeep, const QString &backupsFolder,
                         const Clock &clock)
{
    const QDir folder(backupsFolder);
    // Leaves before the leftovers are looked at, so a folder that cannot be read is not touched at
    // all.
    if (!folder.exists() || !QFileInfo(backupsFolder).isReadable())
        return;
    QList<Archive> archives;
    const QFileInfoList visible = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &info : visible) {
        if (info.isSymLink() || !info.isFile() || !isArchiveOf(info.fileName(), backupName))
            continue;
        archives.append({info.absoluteFilePath(), info.lastModified()});
    }
    std::stable_sort(archives.begin(), archives.end(), newerFirst);

    QSet<QString> retained;
    // A negative number counts as 0, and one above the number of archives keeps them all.
    const qsizetype recent = std::min<qsizetype>(std::max(recentToKeep, 0), archives.size());
    for (qsizetype i = 0; i < recent; ++i)
        retained.insert(archives[i].path);
    QList<Archive> representatives;
    QSet<QString> weeksSeen;
    // The list runs from new to old, so the first archive met in a week is its newest. The recent
    // ones do not use up their week: with 2 to keep and three archives from this week, two stay as
    // recent and the third as the week's own.
    for (qsizetype i = recent; i < archives.size(); ++i) {
        const QString key = weekKey(archives[i].modified);
        if (weeksSeen.contains(key))
            continue;
        weeksSeen.insert(key);
        representatives.append(archives[i]);
    }
    std::stable_sort(representatives.begin(), representatives.end(), newerFirst);
    for (qsizetype i = 0; i < std::min<qsizetype>(weeklyArchivesKept, representatives.size()); ++i)
        retained.insert(representatives[i].path);
    for (const Archive &archive : std::as_const(archives)) {
        if (!retained.contains(archive.path))
            QFile::remove(archive.path);
    }

    const QDateTime cutoff = clock.now().addSecs(-leftoverAgeSeconds);
    // Unlike the listing above, this one includes hidden entries, since the staging folders begin
    // with a dot.
    const QFileInfoList all = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : all) {
        const bool leftover = info.suffix() == QStringLiteral("partial")
                              || info.fileName().startsWith(QStringLiteral(".staging-"));
        // A long backup may have a partial archive older than the cutoff, so the register is asked
        // before the age.
        if (!leftover || InUse::contains(info.absoluteFilePath()))
            continue;
        const QDateTime modified = info.lastModified();
        // A leftover whose date cannot be read counts as old.
        if (!modified.isValid() || modified < cutoff)
            BackupFiles::removeItem(info.absoluteFilePath());
    }
}

} // namespace velto::BackupRetention
