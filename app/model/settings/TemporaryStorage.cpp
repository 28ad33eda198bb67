#include "app/model/settings/TemporaryStorage.h"

#include "app/model/health/ProjectDiskUsage.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace velto {

namespace {

const QString scratchPrefix = QStringLiteral("velto-tools-");

qint64 saturatingAdd(qint64 a, qint64 b)
{
    return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
}

qint64 allocated(const struct stat &info) { return qint64(info.st_blocks) * 512; }

int openFolder(const QString &path)
{
    if (path.isEmpty())
        return -1;
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The scratch folders of this user's runs in the temporary folder: real
// folders (not links) named "velto-tools-…" that this user owns.
QStringList scratchFolders(const QString &temporary)
{
    QStringList folders;
    const int root = openFolder(temporary);
    if (root < 0)
        return folders;
    DIR *listing = ::fdopendir(root);
    if (!listing) {
        ::close(root);
        return folders;
    }
    const QByteArray prefix = QFile::encodeName(scratchPrefix);
    while (const dirent *entry = ::readdir(listing)) {
        if (::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
            folders.append(QDir(temporary).filePath(QFile::decodeName(entry->d_name)));
    }
    ::closedir(listing);
    return folders;
}

bool isStale(const struct stat &info, const QDateTime &now)
{
    return now.toSecsSinceEpoch() - qint64(info.st_mtim.tv_sec) >= TemporaryStorage::staleAfterSeconds;
}

} // namespace

StorageLocations StorageLocations::current()
{
    StorageLocations locations;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!data.isEmpty())
        locations.applicationSupport = QDir(data).filePath(QStringLiteral("Velto"));
    if (!cache.isEmpty())
        locations.cache = QDir(cache).filePath(QStringLiteral("Velto Writer"));
    locations.temporary = QDir::tempPath();
    return locations;
}

namespace TemporaryStorage {

qint64 allocatedBytes(const QString &folder) { return ProjectDiskUsage::allocatedBytes(folder); }

StorageUsage usage(const StorageLocations &locations, const QDateTime &now)
{
    StorageUsage usage;
    usage.applicationSupportBytes = allocatedBytes(locations.applicationSupport);
    usage.cacheBytes = allocatedBytes(locations.cache);
    for (const QString &folder : scratchFolders(locations.temporary)) {
        ProjectDiskUsage::forEachRegularFile(folder, [&](const QByteArray &, const struct stat &info) {
            usage.temporaryBytes = saturatingAdd(usage.temporaryBytes, allocated(info));
            ++usage.temporaryFileCount;
            if (isStale(info, now)) {
                usage.staleTemporaryBytes = saturatingAdd(usage.staleTemporaryBytes, allocated(info));
                ++usage.staleTemporaryFileCount;
            }
        });
    }
    return usage;
}

CleanupResult cleanUpStale(const StorageLocations &locations, const QDateTime &now)
{
    CleanupResult result;
    for (const QString &folder : scratchFolders(locations.temporary)) {
        const QByteArray root = QFile::encodeName(folder) + '/';
        ProjectDiskUsage::forEachRegularFile(folder, [&](const QByteArray &relative, const struct stat &info) {
            // Still the same old regular file (not a link put in its place).
            struct stat current {};
            const QByteArray path = root + relative;
            if (!isStale(info, now) || ::lstat(path.constData(), &current) != 0 || !S_ISREG(current.st_mode)
                || current.st_ino != info.st_ino || ::unlink(path.constData()) != 0)
                return;
            result.removedBytes = saturatingAdd(result.removedBytes, allocated(info));
            ++result.removedFileCount;
        });
    }
    return result;
}

QString formattedSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace TemporaryStorage
} // namespace velto
