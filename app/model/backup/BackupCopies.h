#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// File-tree copies beside the backup archives: the mirror of a project's
// large files, refreshed only when a file changed, and a copy of a project
// folder with some files left out. Both absorb every error.
namespace velto::BackupCopies {

// Files of this size or more are mirrored instead of archived.
constexpr qint64 largeFileThreshold = 26214400; // 25 × 1,048,576

// "<backups folder>/<backup name> large files". Not created here.
QString largeFilesFolder(const QString &backupsFolder, const QString &backupName);

// Brings every listed file (paths relative to the project folder) up to date
// at the same relative path below `largeFilesFolder`. A file whose size is
// unchanged and whose modification date lies less than a second from the
// mirror's is not copied again. Mirrored files are never removed.
void mirrorLargeFiles(const QStringList &relativePaths, const QString &projectFolder,
                      const QString &largeFilesFolder);

// Copies the project folder to `copyFolder`, leaving out the given relative
// paths (a left-out folder is not created, but what lies below it is still
// copied unless left out itself). Symbolic links are copied as links and
// never followed. False at the first folder or file that could not be made;
// the caller discards the incomplete copy.
bool stageProjectCopy(const QString &projectFolder, const QString &copyFolder,
                      const QSet<QString> &leftOut);

} // namespace velto::BackupCopies
