#include "VeltoCore/mcp/WorkspaceFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velto::WorkspaceFiles {

namespace {

constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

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

// Reads an open descriptor whole, up to the limit, and closes it.
FileContent readAndClose(int fd, qint64 maxBytes)
{
    FileContent content;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return content;
    }
    content.size = qint64(info.st_size);
    content.identity = identityFrom(info);
    if (content.size > maxBytes) {
        ::close(fd);
        content.status = FileContent::Status::tooLarge;
        return content;
    }
    // One byte more than the limit tells a file that grew past it.
    const qint64 capacity = std::min<qint64>(maxBytes + 1, std::max<qint64>(content.size + 1, 4096));
    content.bytes.resize(qsizetype(capacity));
    qint64 filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled > maxBytes)
                break;
            content.bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, filled * 2)));
        }
        const ssize_t got = ::read(fd, content.bytes.data() + filled, size_t(content.bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return FileContent{};
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    if (filled > maxBytes) {
        content.bytes = QByteArray();
        content.size = filled;
        content.status = FileContent::Status::tooLarge;
        return content;
    }
    content.bytes.truncate(qsizetype(filled));
    content.status = FileContent::Status::read;
    return content;
}

} // namespace

QString standardizedPath(const QString &path)
{
    QString expanded = path;
    if (expanded == QLatin1String("~"))
        expanded = QDir::homePath();
    else if (expanded.startsWith(QLatin1String("~/")))
        expanded = QDir::homePath() + expanded.mid(1);
    if (!QDir::isAbsolutePath(expanded))
        expanded = QDir::currentPath() + QLatin1Char('/') + expanded;
    return QDir::cleanPath(expanded);
}

QString resolvedPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // Resolve the longest existing prefix and append the rest unchanged.
    QString existing = clean;
    QString rest;
    while (!existing.isEmpty()) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest);
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        const QString last = existing.mid(slash + 1);
        rest = rest.isEmpty() ? last : last + QLatin1Char('/') + rest;
        existing = existing.left(slash);
    }
    return clean;
}

FileContent readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), readFlags);
    if (fd < 0)
        return FileContent{};
    return readAndClose(fd, maxBytes);
}

std::optional<FileContent> readRegularFileBeneath(int folder, const QByteArray &relative, qint64 maxBytes)
{
#ifdef SYS_openat2
    if (folder < 0)
        return std::nullopt;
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
        return FileContent{};
    return std::nullopt;
#else
    Q_UNUSED(folder);
    Q_UNUSED(relative);
    Q_UNUSED(maxBytes);
    return std::nullopt;
#endif
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return identityFrom(info);
}

QString sizeText(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace velto::WorkspaceFiles
