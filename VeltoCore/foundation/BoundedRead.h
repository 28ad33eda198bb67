#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <optional>
#include <sys/types.h>

// The one way files that came from elsewhere are read: a project's
// documents, its manifest and side files, pictures. Only regular files are
// read (a FIFO or a device put in a file's place would block the reader or
// stream without end), the open never blocks, and never more than a limit
// is read, even from a file that grows while it is read.
namespace velto::BoundedRead {

// What a document, a manifest or a side file of a project may weigh: far
// beyond anything a writer produces, and a bound on what a file put there by
// someone else can make the program hold in memory.
inline constexpr qint64 projectFileLimit = qint64(64) << 20;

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
    // Why an unreadable file was not read: the error of the open (ENOENT for
    // a missing file, EACCES for one the program may not read), or true when
    // something other than a regular file is there.
    int openError = 0;
    bool notRegular = false;

    bool ok() const { return status == Status::read; }
    bool missing() const { return status == Status::unreadable && openError == ENOENT; }
};

// The whole content of a regular file of at most `maxBytes` bytes, links
// followed. Missing and unreadable files, and anything that is not a regular
// file, are unreadable.
FileContent read(const QString &path, qint64 maxBytes);

// Whether the file could be read, without reading it: the same answer as
// read() but with no bytes (a readable file has the status `read`).
FileContent probe(const QString &path, qint64 maxBytes);

// The bytes alone, or nothing when the file could not be read whole.
std::optional<QByteArray> bytes(const QString &path, qint64 maxBytes = projectFileLimit);

// The same for `relative` beneath the open folder `folder`, resolved by the
// kernel so that neither ".." nor a symbolic link can leave the folder
// (openat2 with RESOLVE_BENEATH). Nothing when the kernel cannot decide: it
// lacks openat2, or the path leaves the folder on the way or holds an
// absolute link; the caller then checks the path itself.
std::optional<FileContent> readBeneath(int folder, const QByteArray &relative, qint64 maxBytes);

// A file of a project by its path relative to the project folder: read only
// when it resolves inside the folder (no absolute name, no "..", no link
// that leads out).
FileContent readInside(const QString &root, const QString &relativePath, qint64 maxBytes = projectFileLimit);
std::optional<QByteArray> bytesInside(const QString &root, const QString &relativePath,
                                      qint64 maxBytes = projectFileLimit);

// The identity of the file at `path` now (links followed), or nothing.
std::optional<FileIdentity> identityOf(const QString &path);

} // namespace velto::BoundedRead
