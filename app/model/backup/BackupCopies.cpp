/*
 * Keeps plain file copies next to the archives, in two ways with different handling of errors. The
 * mirror treats its files one by one: a new copy is completed under a temporary name and then
 * swapped in, and a failure moves on to the next file. The staged copy walks the whole project and
 * gives up at the first entry it cannot make.
 */
#include "app/model/backup/BackupCopies.h"

#include "app/model/backup/BackupFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace velto::BackupCopies {

QString largeFilesFolder(const QString &backupsFolder, const QString &backupName)
{
    return QDir(backupsFolder).filePath(backupName + QStringLiteral(" large files"));
}

void mirrorLargeFiles(const QStringList &relativePaths, const QString &projectFolder,
                      const QString &largeFilesFolder)
{
    for (const QString &relative : relativePaths) {
        const QString source = QDir(projectFolder).filePath(relative);
        const QString target = QDir(largeFilesFolder).filePath(relative);
        const QFileInfo sourceInfo(source);
        const QFileInfo targetInfo(target);
        const bool sourceRead = sourceInfo.exists();
        const bool targetRead = targetInfo.exists();
        const QDateTime sourceDate = sourceRead ? sourceInfo.lastModified() : QDateTime();
        // The tolerance allows for file systems that store coarser times: a source changed at 12.7
        // s and a mirror stored as 12.0 s are 700 ms apart and count as the same.
        if (sourceRead && targetRead && sourceInfo.size() == targetInfo.size() && sourceDate.isValid()
            && targetInfo.lastModified().isValid()
            && std::abs(sourceDate.msecsTo(targetInfo.lastModified())) < 1000)
            continue;

        const QString folder = targetInfo.absolutePath();
        // Both helper names lie in the target's own folder, so the renames below stay on one file
        // system. For "data.csv" they are ".data.csv.partial" and ".data.csv.old".
        const QString partial = QDir(folder).filePath(u'.' + targetInfo.fileName() + QStringLiteral(".partial"));
        const QString old = QDir(folder).filePath(u'.' + targetInfo.fileName() + QStringLiteral(".old"));
        if (!QDir().mkpath(folder))
            continue;
        // copyRegularFile() refuses an existing destination, so a leftover of an interrupted run
        // would block this file for good.
        BackupFiles::removeItem(partial);
        if (!BackupFiles::copyRegularFile(source, partial)) {
            BackupFiles::removeItem(partial);
            continue;
        }
        // The copy takes over the source's date, because the comparison above relies on it; with
        // the date of copying, the file would be copied again on the next run.
        if (sourceDate.isValid()) {
            QFile copy(partial);
            if (copy.open(QIODevice::ReadWrite))
                copy.setFileTime(sourceDate, QFileDevice::FileModificationTime);
        }
        BackupFiles::removeItem(old);
        // exists() is false for a link whose target is missing, yet such a link still occupies the
        // name. The previous copy is moved aside rather than deleted, so it can be put back if the
        // second rename fails.
        const bool hadTarget = QFileInfo(target).exists() || QFileInfo(target).isSymLink();
        if (hadTarget && !QFile::rename(target, old)) {
            BackupFiles::removeItem(partial);
            continue;
        }
        if (QFile::rename(partial, target)) {
            BackupFiles::removeItem(old);
            continue;
        }
        if (hadTarget)
            QFile::rename(old, target);
        BackupFiles::removeItem(partial);
    }
}

bool stageProjectCopy(const QString &projectFolder, const QString &copyFolder, const QSet<QString> &leftOut)
{
    const QString base = QDir::cleanPath(QDir(projectFolder).absolutePath());
    if (!QDir().mkpath(copyFolder))
        return false;
    if (!QFileInfo(base).isDir())
        return false;
    QDirIterator walk(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = QDir::cleanPath(walk.next());
        if (!path.startsWith(base + u'/'))
            continue;
        // With the base "/w/Book" (7 characters), "/w/Book/a/b.tex" is cut at 8 and gives
        // "a/b.tex".
        const QString relative = path.mid(base.size() + 1);
        if (leftOut.contains(relative))
            continue;
        const QFileInfo info = walk.fileInfo();
        const QString destination = QDir(copyFolder).filePath(relative);
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(destination))
                return false;
            continue;
        }
        // The parent may be a left-out folder that was not created above, so it is made here when
        // a file below it needs it.
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return false;
        if (!BackupFiles::copyItem(path, destination))
            return false;
    }
    return true;
}

} // namespace velto::BackupCopies
