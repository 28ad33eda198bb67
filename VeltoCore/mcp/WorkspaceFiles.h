#pragma once

#include "VeltoCore/foundation/BoundedRead.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// File-system helpers of the MCP workspace. Paths are local absolute paths.
namespace velto::WorkspaceFiles {

// "~" expanded, made absolute against the current folder and standardized
// ("." and ".." removed, no trailing slash).
QString standardizedPath(const QString &path);
// The path with the symbolic links of its existing part resolved, then
// standardized; the path itself (standardized) when nothing of it exists.
QString resolvedPath(const QString &path);

// Which file, and which state of it, a read saw; what reading one file gave
// (the project's guarded reader).
using FileIdentity = BoundedRead::FileIdentity;
using FileContent = BoundedRead::FileContent;

// The whole content of a regular file of at most `maxBytes` bytes (see
// BoundedRead::read).
inline FileContent readRegularFile(const QString &path, qint64 maxBytes)
{
    return BoundedRead::read(path, maxBytes);
}

// The same for `relative` beneath the open folder `folder` (see
// BoundedRead::readBeneath).
inline std::optional<FileContent> readRegularFileBeneath(int folder, const QByteArray &relative, qint64 maxBytes)
{
    return BoundedRead::readBeneath(folder, relative, maxBytes);
}

// The identity of the file at `path` now (links followed), or nothing.
inline std::optional<FileIdentity> identityOf(const QString &path)
{
    return BoundedRead::identityOf(path);
}

// A byte size for the writer: "512.0 MB".
QString sizeText(qint64 bytes);

} // namespace velto::WorkspaceFiles
