#pragma once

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

// Which file, and which state of it, a read saw: a write compares it with the
// file's state just before it writes, to tell whether anyone else wrote since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;
    qint64 changedNanoseconds = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// What reading one file gave. A file over the size limit is not read at all:
// only its size is known.
struct FileContent {
    enum class Status { read, unreadable, tooLarge };
    Status status = Status::unreadable;
    QByteArray bytes;
    qint64 size = 0; // from the file system, also for a file too large to read
    FileIdentity identity;

    bool ok() const { return status == Status::read; }
};

// The whole content of a regular file of at most `maxBytes` bytes. Missing
// and unreadable files, and anything that is not a regular file (a FIFO or a
// device would block the reader), are unreadable. Opens without blocking and
// checks the opened file, and never reads more than the limit, even from a
// file that grows while it is read.
FileContent readRegularFile(const QString &path, qint64 maxBytes);

// The same for `relative` beneath the open folder `folder`, resolved by the
// kernel so that neither ".." nor a symbolic link can leave the folder
// (openat2 with RESOLVE_BENEATH). Nothing when the kernel cannot decide: it
// lacks openat2, or the path leaves the folder on the way or holds an
// absolute link; the caller then checks the path itself.
std::optional<FileContent> readRegularFileBeneath(int folder, const QByteArray &relative, qint64 maxBytes);

// The identity of the file at `path` now (links followed), or nothing.
std::optional<FileIdentity> identityOf(const QString &path);

// A byte size for the writer: "512.0 MB".
QString sizeText(qint64 bytes);

} // namespace velto::WorkspaceFiles
