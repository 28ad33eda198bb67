#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// File-system helpers of the MCP workspace. Paths are local absolute paths.
namespace velto::WorkspaceFiles {

// "~" expanded, made absolute against the current folder and standardized
// ("." and ".." removed, no trailing slash).
QString standardizedPath(const QString &path);
// The path with the symbolic links of its existing part resolved, then
// standardized; the path itself (standardized) when nothing of it exists.
QString resolvedPath(const QString &path);
// The whole content of a regular file; nothing for a missing or unreadable
// file and for anything that is not a regular file (a FIFO or a device would
// block the reader). Opens without blocking and checks the opened file.
std::optional<QByteArray> readRegularFile(const QString &path);

} // namespace velto::WorkspaceFiles
