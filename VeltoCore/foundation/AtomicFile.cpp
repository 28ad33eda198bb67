#include "VeltoCore/foundation/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::AtomicFile {

namespace {

Failure failure(const QString &path, const QString &reason)
{
    return Failure{QStringLiteral("Could not save \u201c%1\u201d: %2.").arg(QFileInfo(path).fileName(), reason)};
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

mode_t currentUmask()
{
    // umask can only be read by setting it; put it straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Writes the text as UTF-8 a piece at a time, so a large document never
// has a second, encoded copy in memory. A piece never ends between the two
// halves of a surrogate pair, so the bytes are exactly those of toUtf8().
bool writeUtf8(int fd, QStringView text)
{
    constexpr qsizetype piece = 1 << 20;
    while (!text.isEmpty()) {
        qsizetype length = std::min(piece, text.size());
        if (length < text.size() && text[length - 1].isHighSurrogate())
            --length;
        if (!writeAll(fd, text.first(length).toUtf8()))
            return false;
        text = text.sliced(length);
    }
    return true;
}

Status writeWith(const QString &path, const std::function<bool(int)> &writeContent, const Options &options);

} // namespace

Status write(const QString &path, const QByteArray &bytes)
{
    return write(path, bytes, Options{});
}

Status write(const QString &path, const QByteArray &bytes, const Options &options)
{
    return writeWith(path, [&bytes](int fd) { return writeAll(fd, bytes); }, options);
}

Status writeText(const QString &path, QStringView text, const Options &options)
{
    return writeWith(path, [text](int fd) { return writeUtf8(fd, text); }, options);
}

namespace {

Status writeWith(const QString &path, const std::function<bool(int)> &writeContent, const Options &options)
{
    if (path.isEmpty())
        return Failure{QStringLiteral("Could not save the file: it has no name.")};
    const QByteArray nativePath = QFile::encodeName(path);

    struct stat existing {};
    const bool exists = ::lstat(nativePath.constData(), &existing) == 0;
    if (exists) {
        if (S_ISLNK(existing.st_mode))
            return failure(path, QStringLiteral("it is a symbolic link"));
        if (!S_ISREG(existing.st_mode))
            return failure(path, QStringLiteral("it is not a regular file"));
        if (options.refuseExisting)
            return failure(path, QStringLiteral("a file of that name already exists"));
    }

    const QString folder = QFileInfo(path).absolutePath();
    if (options.createFolders && !QDir().mkpath(folder))
        return failure(path, QStringLiteral("its folder could not be created"));

    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + QFileInfo(path).fileName()
                                             + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(path, systemError(errno));

    mode_t mode = 0;
    if (exists)
        mode = existing.st_mode & 07777;
    else if (options.newFileMode >= 0)
        mode = static_cast<mode_t>(options.newFileMode);
    else
        mode = 0666 & ~currentUmask();

    const bool ok = writeContent(fd) && ::fchmod(fd, mode) == 0 && (!options.durable || ::fsync(fd) == 0);
    const int writeError = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temporary.constData());
        return failure(path, systemError(writeError));
    }

    if (options.refuseExisting) {
        // link() fails when the name exists, so a file that appeared meanwhile is never replaced.
        if (::link(temporary.constData(), nativePath.constData()) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return failure(path, error == EEXIST ? QStringLiteral("a file of that name already exists")
                                                 : systemError(error));
        }
        ::unlink(temporary.constData());
    } else {
        // A link swapped in at the destination is replaced by the rename itself, never written through.
        if (::rename(temporary.constData(), nativePath.constData()) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return failure(path, systemError(error));
        }
    }

    if (!options.durable)
        return Status::success();
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::success();
}

} // namespace

} // namespace velto::AtomicFile
