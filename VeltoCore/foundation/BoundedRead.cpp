/*
 * Opens files without blocking, checks on the open descriptor that it is a regular file, and reads
 * it into memory up to a limit the caller gives. Reading by plain path and reading inside a
 * project folder both end in the same descriptor reader, which also closes the descriptor. Inside
 * a folder the kernel is asked first to resolve the path, and the path check decides only when the
 * kernel gives no answer. Failures come back as a status or an empty optional.
 */
#include "VeltoCore/foundation/BoundedRead.h"

#include "VeltoCore/foundation/PathGuard.h"

#include <QFile>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velto::BoundedRead {

namespace {

// O_NONBLOCK lets the open of a FIFO with no writer return at once, so that the type check after
// it is reached. O_NOCTTY keeps a terminal from becoming the controlling one.
constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Times are folded into one count of nanoseconds: 2 s and 5 ns give 2000000005. The change time
// also moves when a file's modification time is set back by hand.
FileIdentity identityFrom(const struct stat &info)
{
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = qint64(info.st_size);
    identity.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity.changedNanoseconds = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

// The status keeps its default, unreadable, so an error of ENOENT makes missing() true.
FileContent openFailed(int error)
{
    FileContent content;
    content.openError = error;
    return content;
}

// Reads an open descriptor whole, up to the limit, and closes it.
FileContent readAndClose(int fd, qint64 maxBytes)
{
    FileContent content;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        content.notRegular = true;
        return content;
    }
    content.size = qint64(info.st_size);
    // Taken before the first byte is read, so a write during the reading shows as a difference
    // from a later identityOf().
    content.identity = identityFrom(info);
    if (content.size > maxBytes) {
        ::close(fd);
        content.status = FileContent::Status::tooLarge;
        return content;
    }
    // One byte more than the limit tells a file that grew past it.
    const qint64 capacity = std::min<qint64>(maxBytes + 1, std::max<qint64>(content.size + 1, 4096));
    // A file of 10000 bytes under a large limit gets 10001: the spare byte lets the last read
    // answer 0 without growing the buffer. A file that reports size 0 still starts with up to
    // 4096.
    content.bytes.resize(qsizetype(capacity));
    qint64 filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled > maxBytes)
                break;
            // With a limit of 10000, a full buffer of 4096 grows to 8192, then to 10001, and the
            // loop ends once that is full. It must grow here, since a read into no space answers 0
            // and would pass for the end of the file.
            content.bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, filled * 2)));
        }
        const ssize_t got = ::read(fd, content.bytes.data() + filled, size_t(content.bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Kept before the close, which may set errno itself.
            const int error = errno;
            ::close(fd);
            return openFailed(error);
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    if (filled > maxBytes) {
        content.bytes = QByteArray();
        // The count read so far, one past the limit, not the file's full size.
        content.size = filled;
        content.status = FileContent::Status::tooLarge;
        return content;
    }
    content.bytes.truncate(qsizetype(filled));
    content.status = FileContent::Status::read;
    return content;
}

} // namespace

FileContent read(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return openFailed(ENOENT);
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(native.constData(), readFlags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return openFailed(errno);
    return readAndClose(fd, maxBytes);
}

FileContent probe(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return openFailed(ENOENT);
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), readFlags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return openFailed(errno);
    FileContent content;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) {
        content.notRegular = true;
        return content;
    }
    content.size = qint64(info.st_size);
    content.identity = identityFrom(info);
    content.status = content.size > maxBytes ? FileContent::Status::tooLarge : FileContent::Status::read;
    return content;
}

std::optional<QByteArray> bytes(const QString &path, qint64 maxBytes)
{
    FileContent content = read(path, maxBytes);
    if (!content.ok())
        return std::nullopt;
    // An empty file gives an empty array, not nullopt.
    return std::move(content.bytes);
}

std::optional<FileContent> readBeneath(int folder, const QByteArray &relative, qint64 maxBytes)
{
#ifdef SYS_openat2
    if (folder < 0)
        return std::nullopt;
    // Zeroed because openat2 refuses a mode when no file is being created.
    struct open_how how {};
    how.flags = readFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long fd = -1;
    do {
        fd = ::syscall(SYS_openat2, folder, relative.constData(), &how, sizeof how);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        return readAndClose(int(fd), maxBytes);
    // Answers that the path's own check would give as well; anything else
    // (EXDEV for a way out or an absolute link, ENOSYS, ENOTDIR, ...) is
    // decided by the caller on resolved paths.
    if (errno == ENOENT || errno == EACCES || errno == ELOOP)
        return openFailed(errno);
    return std::nullopt;
#else
    Q_UNUSED(folder);
    Q_UNUSED(relative);
    Q_UNUSED(maxBytes);
    return std::nullopt;
#endif
}

FileContent readInside(const QString &root, const QString &relativePath, qint64 maxBytes)
{
    if (root.isEmpty() || !PathGuard::isSafeRelativePath(relativePath))
        return openFailed(EPERM);
    const int folder = ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        std::optional<FileContent> beneath = readBeneath(folder, QFile::encodeName(relativePath), maxBytes);
        ::close(folder);
        // An error counts as an answer too: a missing file ends here with ENOENT, and only nullopt
        // goes on to the path check.
        if (beneath)
            return std::move(*beneath);
    }
    // The kernel could not decide (an absolute link that may lead back
    // inside): judge the resolved path.
    const Result<QString> confined = PathGuard::confine(root, relativePath, PathGuard::Access::ReadFile);
    // Any refusal becomes EPERM, so missing() is false for it.
    if (!confined)
        return openFailed(EPERM);
    return read(*confined, maxBytes);
}

std::optional<QByteArray> bytesInside(const QString &root, const QString &relativePath, qint64 maxBytes)
{
    FileContent content = readInside(root, relativePath, maxBytes);
    if (!content.ok())
        return std::nullopt;
    return std::move(content.bytes);
}

// Needs no open, so it also answers for a file the program may not read, and for a folder.
std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

} // namespace velto::BoundedRead
