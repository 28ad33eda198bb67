/*
 * Measures the disk space of the program's data, cache and temporary files, and deletes temporary
 * files that have grown stale. Both usage and cleanUpStale list the scratch folders with
 * scratchFolders, ask PrivateScratch::whileUnheld for access to each, and visit the files through
 * forEachTemporaryFile. They share the same name and age tests, so the stale figures describe what
 * a clean-up at the same moment would try to remove. Files are examined and removed relative to an
 * open folder descriptor, not by full path.
 */
#include "app/model/settings/TemporaryStorage.h"

#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/health/ProjectDiskUsage.h"
#include "VeltoCore/foundation/ByteSize.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QUuid>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace velto {

namespace {

// Stops at the largest qint64 instead of overflowing. Neither amount may be negative. With a 10
// below the maximum and b at 20, 20 is more than the 10 left, so the maximum is returned.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b;
}

// st_blocks counts units of 512 bytes whatever the file system's block size: a one-byte file that
// occupies 8 blocks counts as 4096.
qint64 allocated(const struct stat &info) { return qint64(info.st_blocks) * 512; }

// Returns a descriptor the caller must close, or -1 for an empty path, a missing folder or
// something that isn't a folder. O_CLOEXEC keeps it from being inherited by programs started
// meanwhile.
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
    // On success the listing owns root, and closedir closes it too; only when this fails must root
    // be closed by hand.
    DIR *listing = ::fdopendir(root);
    if (!listing) {
        ::close(root);
        return folders;
    }
    const QByteArray prefix = QFile::encodeName(PrivateScratch::folderPrefix.toString());
    while (const dirent *entry = ::readdir(listing)) {
        // Compares raw file-name bytes, so the name is decoded only for the folders that are kept.
        if (::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // The type comes from the entry itself, not a link's target, so a link to a folder fails
        // S_ISDIR.
        if (S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
            folders.append(QDir(temporary).filePath(QFile::decodeName(entry->d_name)));
    }
    ::closedir(listing);
    return folders;
}

// The limit is inclusive: a file changed exactly 2592000 seconds ago is stale, one second less is
// not. A change time in the future gives a negative age and is never stale.
bool isStale(const struct stat &info, const QDateTime &now)
{
    return now.toSecsSinceEpoch() - qint64(info.st_mtim.tv_sec) >= TemporaryStorage::staleAfterSeconds;
}

// The program's own files directly in one open scratch folder: regular
// files (not links) under the names it gives them.
void forEachTemporaryFile(int folder, const std::function<void(const char *name, const struct stat &info)> &visit)
{
    // closedir closes the descriptor it was given, so the listing gets a duplicate and the
    // caller's stays open for fstatat and unlinkat. The two share one read position: a second walk
    // over the same descriptor would go on where the first ended.
    const int listed = ::dup(folder);
    if (listed < 0)
        return;
    DIR *listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(listing)) {
        if (!TemporaryStorage::isTemporaryFileName(QFile::decodeName(entry->d_name)))
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            visit(entry->d_name, info);
    }
    ::closedir(listing);
}

// "<prefix><UUID>.<extension>" with an extension of ASCII letters and
// digits (one of `extensions` when given).
bool hasUuidForm(QStringView name, QLatin1StringView prefix, const QStringList &extensions = {})
{
    if (!name.startsWith(prefix))
        return false;
    const QStringView rest = name.mid(prefix.size());
    // The last dot separates the extension, so in "<UUID>.tar.gz" the stem is "<UUID>.tar", which
    // fails the UUID comparison below. A name with nothing before or after the dot is refused
    // here.
    const qsizetype dot = rest.lastIndexOf(u'.');
    if (dot <= 0 || dot + 1 >= rest.size())
        return false;
    const QStringView extension = rest.mid(dot + 1);
    const bool plain = std::all_of(extension.begin(), extension.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
    if (!plain || (!extensions.isEmpty() && !extensions.contains(extension.toString())))
        return false;
    // The whole stem is the UUID (the parser would also read one that
    // only begins the text).
    const QStringView stem = rest.first(dot);
    // The stem is parsed, written out again and compared without regard to case, with and without
    // braces, so extra text around the UUID is refused, as is the null UUID.
    const QUuid uuid = QUuid::fromString(stem);
    return !uuid.isNull()
        && (stem.compare(uuid.toString(QUuid::WithoutBraces), Qt::CaseInsensitive) == 0
            || stem.compare(uuid.toString(QUuid::WithBraces), Qt::CaseInsensitive) == 0);
}

} // namespace

StorageLocations StorageLocations::current()
{
    StorageLocations locations;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An unknown base folder leaves its field empty instead of producing a path relative to the
    // working directory.
    if (!data.isEmpty())
        locations.applicationSupport = QDir(data).filePath(QStringLiteral("Velto"));
    if (!cache.isEmpty())
        locations.cache = QDir(cache).filePath(QStringLiteral("Velto Writer"));
    locations.temporary = QDir::tempPath();
    return locations;
}

namespace TemporaryStorage {

qint64 allocatedBytes(const QString &folder) { return ProjectDiskUsage::allocatedBytes(folder); }

bool isTemporaryFileName(const QString &name)
{
    // Compile outputs on their way to the writer's folder, and the PDF
    // previews.
    return hasUuidForm(name, QLatin1StringView("velto-export-"))
        || hasUuidForm(name, QLatin1StringView("velto-qpdf-"), {QStringLiteral("pdf")})
        || hasUuidForm(name, QLatin1StringView("velto-pdf-preview-"), {QStringLiteral("pdf")});
}

StorageUsage usage(const StorageLocations &locations, const QDateTime &now)
{
    StorageUsage usage;
    usage.applicationSupportBytes = allocatedBytes(locations.applicationSupport);
    usage.cacheBytes = allocatedBytes(locations.cache);
    for (const QString &folder : scratchFolders(locations.temporary)) {
        // Builds the visitor for one folder. Each file goes into the totals; the stale figures
        // grow only when removable is true and the file is old enough.
        const auto count = [&](bool removable) {
            return [&usage, &now, removable](const char *, const struct stat &info) {
                usage.temporaryBytes = saturatingAdd(usage.temporaryBytes, allocated(info));
                ++usage.temporaryFileCount;
                if (removable && isStale(info, now)) {
                    usage.staleTemporaryBytes = saturatingAdd(usage.staleTemporaryBytes, allocated(info));
                    ++usage.staleTemporaryFileCount;
                }
            };
        };
        // Only what the clean-up may remove counts as stale: never the
        // files of a copy of the program that is running.
        if (PrivateScratch::whileUnheld(folder, [&](int descriptor) { forEachTemporaryFile(descriptor, count(true)); }))
            continue;
        // Reached when whileUnheld answers false: the folder's files still take up space, so they
        // join the totals, but with removable false.
        const int descriptor = openFolder(folder);
        if (descriptor >= 0) {
            forEachTemporaryFile(descriptor, count(false));
            ::close(descriptor);
        }
    }
    return usage;
}

CleanupResult cleanUpStale(const StorageLocations &locations, const QDateTime &now)
{
    CleanupResult result;
    for (const QString &folder : scratchFolders(locations.temporary)) {
        PrivateScratch::whileUnheld(folder, [&](int descriptor) {
            forEachTemporaryFile(descriptor, [&](const char *name, const struct stat &info) {
                // Still the same old regular file (not a link put in its place).
                struct stat current {};
                // The tests run left to right and stop at the first that fails, so unlinkat is
                // reached only for a stale regular file whose inode number still matches the one
                // visited. The totals below grow only after it succeeds.
                if (!isStale(info, now) || ::fstatat(descriptor, name, &current, AT_SYMLINK_NOFOLLOW) != 0
                    || !S_ISREG(current.st_mode) || current.st_ino != info.st_ino || ::unlinkat(descriptor, name, 0) != 0)
                    return;
                result.removedBytes = saturatingAdd(result.removedBytes, allocated(info));
                ++result.removedFileCount;
            });
        });
    }
    return result;
}

QString formattedSize(qint64 bytes)
{
    return ByteSize::text(bytes);
}

} // namespace TemporaryStorage
} // namespace velto
