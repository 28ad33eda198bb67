/*
 * Makes the backup of a project from start to end and decides when one is due. The scheduler
 * checks the preferences, has open work saved, and runs the backup at once or in the background.
 * The backup waits for cloud files, mirrors large ones, archives the rest under a partial name,
 * renames it and then thins older archives. Background runs are counted in a process-wide group,
 * so that a caller can wait until they have ended.
 */
#include "app/model/backup/ProjectBackup.h"

#include "app/model/backup/BackupArchive.h"
#include "app/model/backup/BackupCopies.h"
#include "app/model/backup/BackupRetention.h"
#include "app/model/cloud/CloudDownloads.h"
#include "app/model/core/Preferences.h"

#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QWaitCondition>


#include <algorithm>

namespace velto::ProjectBackup {

namespace {

const Clock &clockOf(const Environment &environment)
{
    return environment.clock ? *environment.clock : Clock::system();
}

QString folderOf(const Environment &environment)
{
    return environment.backupsFolder.isEmpty() ? defaultBackupsFolder() : environment.backupsFolder;
}

QString standardized(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

void makePrivateFolder(const QString &folder)
{
    // A folder that exists already keeps its permissions; a new one is closed to everyone but its
    // owner.
    if (QFileInfo(folder).isDir())
        return;
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString listLines(QStringList paths)
{
    std::sort(paths.begin(), paths.end());
    QString text;
    for (const QString &path : std::as_const(paths))
        text += QStringLiteral("  ") + path + u'\n';
    return text;
}

QMutex &groupMutex()
{
    static QMutex mutex;
    return mutex;
}

QWaitCondition &groupDone()
{
    static QWaitCondition condition;
    return condition;
}

// Number of background backups started and not yet ended. It is read and changed under
// groupMutex(), and groupDone() is signalled when it falls to zero.
int &groupCount()
{
    static int count = 0;
    return count;
}

} // namespace

QString defaultBackupsFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Velto/Backups"));
}

QString backupName(const QString &projectFolder)
{
    // cleanPath() removes a trailing slash, which would otherwise leave an empty file name.
    QString name = QFileInfo(QDir::cleanPath(projectFolder)).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Thesis.velto" becomes "Thesis", while ".notes" has its dot at 0 and stays whole.
    if (dot > 0)
        name.truncate(dot);
    return name.replace(u'/', u'-');
}

bool autoBackupOnCloseEnabled(const Preferences &preferences)
{
    return preferences.boolean(QString::fromUtf16(autoBackupOnCloseKey)).value_or(true);
}

int keepCount(const Preferences &preferences)
{
    const qint64 keep = preferences.integer(QString::fromUtf16(autoBackupKeepKey)).value_or(defaultKeep);
    // A stored number below 1 falls back to the default, and the upper limit keeps the conversion
    // to int in range.
    return keep < 1 ? defaultKeep : int(std::min<qint64>(keep, 1000000));
}

QString notDownloadedNote(QStringList relativePaths)
{
    // Counted first, because the list is moved away in the expression below.
    const qsizetype count = relativePaths.size();
    return QCoreApplication::translate("ProjectBackup",
                                       "This backup leaves out %n file(s) that were in the cloud\n(Nextcloud, Dropbox, "
                                       "OneDrive…) and not downloaded to this computer when it was made:\n",
                                       nullptr, int(count))
           + listLines(std::move(relativePaths));
}

QString largeFilesNote(QStringList relativePaths, const QString &backupName, qint64 threshold)
{
    const qsizetype count = relativePaths.size();
    // A shift by 20 divides by 1,048,576 and drops the fraction: 26214400 gives 25. A threshold of
    // 0 or less stands for the default.
    const qint64 megabytes = (threshold > 0 ? threshold : BackupCopies::largeFileThreshold) >> 20;
    // The folder is named as on disk, in any language.
    return QCoreApplication::translate("ProjectBackup",
                                       "This backup leaves out %n large file(s) (%1 MB or more).\nThe current copy of "
                                       "each is in the folder “%2”\nnext to this zip, at the same path as inside the "
                                       "project:\n",
                                       nullptr, int(count))
               .arg(QString::number(megabytes), QFileInfo(BackupCopies::largeFilesFolder(QString(), backupName)).fileName())
           + listLines(std::move(relativePaths));
}

// Blocks the calling thread for the downloads, the copies and the compression. The result is empty
// when the project is not a real folder or the archive could not be completed; trouble with the
// mirror or the thinning does not change it.
std::optional<QString> performBackup(const QString &projectFolder, double waitSeconds, const Environment &environment)
{
    const Clock &clock = clockOf(environment);
    const QString backups = folderOf(environment);
    makePrivateFolder(backups);

    const QString base = standardized(projectFolder);
    // isDir() is also true for a link to a folder, so the second test is what refuses a linked
    // project.
    if (!QFileInfo(base).isDir() || QFileInfo(base).isSymLink())
        return std::nullopt;
    // The slash at the end keeps "/w/Book" from matching a path in "/w/Book2".
    const QString prefix = base + u'/';

    CloudFileProbe &probe = environment.probe ? *environment.probe : *CloudFileProbe::platform();
    // What is still missing after the wait does not fail the backup; those files are left out and
    // listed in a note inside the archive.
    const QStringList missing = CloudDownloads::downloadCloudFilesAndWait(
        CloudDownloads::notDownloadedCloudFiles(base, probe), waitSeconds, probe);
    QStringList notDownloaded;
    for (const QString &path : missing) {
        const QString clean = QDir::cleanPath(path);
        if (clean.startsWith(prefix))
            notDownloaded.append(clean.mid(prefix.size()));
    }
    const QSet<QString> notDownloadedSet(notDownloaded.begin(), notDownloaded.end());

    const QString name = backupName(base);
    // This is the 17-character form that isArchiveOf() expects. If the two differed, new archives
    // would be neither listed nor thinned.
    const QString stamp = clock.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString archive = QDir(backups).filePath(name + u' ' + stamp + QStringLiteral(".zip"));
    // The name no longer ends in ".zip", so an unfinished archive is not taken for a backup, and
    // its suffix lets the thinning recognise it as a leftover if the process dies.
    const QString partial = archive + QStringLiteral(".partial");

    const qint64 threshold = environment.largeFileThreshold > 0 ? environment.largeFileThreshold : BackupCopies::largeFileThreshold;
    QStringList large;
    for (const BackupArchive::Entry &entry : BackupArchive::walk(base)) {
        // isFile() follows links, so a link to a large file has to be ruled out separately; it
        // goes into the archive as a link.
        if (entry.info.isSymLink() || !entry.info.isFile())
            continue;
        // A file that was not downloaded is kept out of the mirror, so a path appears in one of
        // the two notes and not in both.
        if (entry.info.size() >= threshold && !notDownloadedSet.contains(entry.relative))
            large.append(entry.relative);
    }
    if (!large.isEmpty())
        BackupCopies::mirrorLargeFiles(large, base, BackupCopies::largeFilesFolder(backups, name));

    QSet<QString> leftOut = notDownloadedSet;
    for (const QString &path : std::as_const(large))
        leftOut.insert(path);
    leftOut.insert(QString::fromUtf16(cloudLinkFileName));

    QList<QPair<QString, QString>> notes;
    if (!notDownloaded.isEmpty())
        notes.append({QStringLiteral("Not downloaded - read me.txt"), notDownloadedNote(notDownloaded)});
    if (!large.isEmpty())
        notes.append({QStringLiteral("Large files - read me.txt"), largeFilesNote(large, name, threshold)});

    // Registered before the file is created, because another backup in this process may be
    // thinning the same folder. No return may come between here and the removal below, or the path
    // would stay protected until the process ends.
    BackupRetention::InUse::add(partial);
    bool ok = BackupArchive::write(base, partial, leftOut, notes, clock);
    // QFile::rename() does not overwrite. If an archive of the same project and second exists, it
    // stays as it is and this backup fails.
    if (ok && !QFile::rename(partial, archive))
        ok = false;
    if (!ok)
        QFile::remove(partial);
    BackupRetention::InUse::remove(partial);
    if (!ok)
        return std::nullopt;
    // Reached only with the new archive in place, so a failed backup costs no older one.
    BackupRetention::pruneProjectBackups(name, environment.keep < 1 ? defaultKeep : environment.keep, backups, clock);
    return archive;
}

QStringList listProjectBackups(const QString &projectFolder, const QString &backupsFolder)
{
    const QString name = backupName(projectFolder);
    QFileInfoList archives;
    const QFileInfoList entries = QDir(backupsFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        if (BackupRetention::isArchiveOf(info.fileName(), name))
            archives.append(info);
    }
    std::stable_sort(archives.begin(), archives.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &info : std::as_const(archives))
        paths.append(info.absoluteFilePath());
    return paths;
}

namespace Group {
void enter()
{
    QMutexLocker lock(&groupMutex());
    ++groupCount();
}

void leave()
{
    QMutexLocker lock(&groupMutex());
    // Kept from going below zero: a leave() without its enter() would otherwise cancel out a later
    // backup, and wait() would return too early.
    if (--groupCount() <= 0) {
        groupCount() = 0;
        groupDone().wakeAll();
    }
}

bool wait(int milliseconds)
{
    QMutexLocker lock(&groupMutex());
    // One deadline covers the whole wait, so a wake-up while backups are still running does not
    // start the time again.
    QDeadlineTimer deadline(milliseconds);
    while (groupCount() > 0) {
        // When time runs out the count is read once more, as the last backup may have ended at
        // that very moment.
        if (!groupDone().wait(&groupMutex(), deadline))
            return groupCount() == 0;
    }
    return true;
}
} // namespace Group

Scheduler::Scheduler(Preferences &preferences, Environment environment)
    : m_preferences(preferences), m_environment(std::move(environment))
{
}

void Scheduler::startInBackground(const QString &projectFolder)
{
    // The work gets its own copies, as it may still run when the scheduler is gone. The
    // preferences are read here, on the caller's thread, and not in the background.
    Environment environment = m_environment;
    environment.keep = keepCount(m_preferences);
    // Entered before the work is handed over; if the worker did this itself, a wait() right after
    // the start could find a count of zero and return.
    Group::enter();
    BackgroundWork::startWaiting([projectFolder, environment] {
        performBackup(projectFolder, backgroundWaitSeconds, environment);
        Group::leave();
    });
}

void Scheduler::runDailyBackupIfDue(const QString &projectFolder, const QString &singleFile,
                                    const std::function<void()> &saveAll)
{
    if (!autoBackupOnCloseEnabled(m_preferences) || projectFolder.isEmpty() || !singleFile.isEmpty())
        return;
    const QString key = QString::fromUtf16(lastDailyBackupKeyPrefix) + projectFolder;
    const QDateTime now = clockOf(m_environment).now();
    if (const std::optional<QDateTime> last = m_preferences.date(key)) {
        // A project without a stored date is due at once. A backup exactly one interval old is not
        // yet due, and neither is one dated in the future, since the difference is then negative.
        if (last->msecsTo(now) <= dailyIntervalSeconds * 1000)
            return;
    }
    // Stored before the backup runs, so a second call in the meantime starts no other. It also
    // means that a failed backup is not tried again until the interval has passed.
    m_preferences.setDate(key, now);
    if (saveAll)
        saveAll();
    startInBackground(projectFolder);
}

void Scheduler::backupOnClose(const QString &projectFolder, const QString &singleFile,
                              const std::function<void()> &saveAll, bool synchronous)
{
    if (!autoBackupOnCloseEnabled(m_preferences) || projectFolder.isEmpty() || !singleFile.isEmpty())
        return;
    // Saving comes first because the backup reads the files on disk, not the open editors.
    if (saveAll)
        saveAll();
    // The caller is held here until the backup ends, so this path does not enter the group.
    // Neither path on closing reads or changes the date of the daily backup.
    if (synchronous) {
        Environment environment = m_environment;
        environment.keep = keepCount(m_preferences);
        performBackup(projectFolder, synchronousWaitSeconds, environment);
        return;
    }
    startInBackground(projectFolder);
}

} // namespace velto::ProjectBackup
