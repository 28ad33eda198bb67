#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QString>

// Moves of files and folders that never replace what is already there:
// a plain rename(2) silently replaces a file or an empty folder at the
// destination, so every move here goes through renameat2 with
// RENAME_NOREPLACE (or a hard link and unlink for a file on a file system
// that lacks the flag).
namespace velto::FileMoves {

// Moves `source` to `destination` on the same file system; fails when
// something exists at the destination, with a sentence the writer reads.
// `errorCode`, when given, receives the system's error number (0 on success).
Status moveNoReplace(const QString &source, const QString &destination, int *errorCode = nullptr);

// The hidden folder of a project that holds copies on their way.
QString stagingFolder(const QString &projectFolder);

// Moves a project file from one relative name to another through a
// verified copy in the staging folder: the copy must match the source's
// size before it is moved into place, the source is deleted only after
// that, and the copy is removed again on any failure. Both names must be
// safe relative names that resolve (links included) inside the project
// folder, checked on the canonical paths right before the move.
Status stagedMove(const QString &projectFolder, const QString &fromName, const QString &toName);

// True when `relativeName` may be used to touch a file of the project:
// relative, no "." or ".." component, no backslash, and inside the folder
// once links are resolved.
bool isContained(const QString &projectFolder, const QString &relativeName);

} // namespace velto::FileMoves
