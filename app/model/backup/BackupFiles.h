#pragma once

#include <QString>

// Small file operations of the backups that never follow a symbolic link.
namespace velto::BackupFiles {

// The target text of a symbolic link as stored, or an empty text.
QString linkTarget(const QString &path);

// Removes a file, a link (never its target) or a whole folder; errors ignored.
void removeItem(const QString &path);

// Copies a regular file to a new file (an existing destination is refused),
// keeping its permission bits. A source that is a link or not a regular file
// is refused.
bool copyRegularFile(const QString &source, const QString &destination);

// Copies a regular file, or re-creates a symbolic link with the same target
// text. Other kinds of entry (pipes, sockets, devices) are passed over.
bool copyItem(const QString &source, const QString &destination);

} // namespace velto::BackupFiles
