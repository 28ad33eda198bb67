#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QString>

// Confines a relative path that came from outside (a manifest, a board file,
// an archive, a server, an MCP client) to a folder: no absolute path, no
// ".." component, no symbolic link resolving outside the folder, and only
// regular files for reading (a FIFO or device would block a reader).
namespace velto::PathGuard {

enum class Access {
    // The file must exist and be a regular file inside the folder.
    ReadFile,
    // The file may be absent; its folder must resolve inside the root, and an
    // existing file must be a regular file that is not a symbolic link.
    WriteFile,
    // The path must exist as a folder inside the root (links resolved).
    Folder,
};

// True when the relative path has a safe shape: not empty, not absolute, no
// "." or ".." components, no NUL and no backslash-separated escape.
bool isSafeRelativePath(const QString &relativePath);

// The absolute path of `relativePath` inside `root`, or why it is refused.
Result<QString> confine(const QString &root, const QString &relativePath, Access access);

// The absolute path of `relativePath` inside `root`, ready to be written or
// moved to: refused as WriteFile refuses, and the folders on the way that are
// missing are made, inside the root only (never through a link that leads
// out).
Result<QString> prepareWrite(const QString &root, const QString &relativePath);

// A folder of the project that the program writes into (".velto-trash",
// ".velto-conflicts", "Research"), made when missing. Refused when it, or a
// folder above it, is a link that leads out of the project, or when
// something other than a folder is there.
Result<QString> sideFolder(const QString &root, const QString &relativePath);

// True when `path`, after resolving links of its existing part, lies inside
// `root` (also resolved). Decided on resolved paths, never on string prefixes.
bool isInside(const QString &root, const QString &path);

} // namespace velto::PathGuard
