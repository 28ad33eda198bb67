#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

#include <sys/stat.h>

// What a project folder costs on disk, measured the way the file system
// counts it. Both walks read the folder themselves (no Qt directory
// iterator: a 100,000-file project must not cost a QFileInfo per file), never
// follow a symbolic link, and skip what they cannot read. They hold no state
// and may run on any thread.
namespace velto::ProjectDiskUsage {

// One file of the project over the size threshold.
struct BigFile {
    QString relative; // path inside the project folder, "/" between parts
    qint64 bytes = 0;
    friend bool operator==(const BigFile &, const BigFile &) = default;
};

// The blocks allocated to every regular file below the folder (st_blocks ×
// 512), hidden files and folders included. 0 for a folder that cannot be
// read. A set `stop` flag ends the walk early (the answer is then partial).
qint64 allocatedBytes(const QString &folder, const std::atomic_bool *stop = nullptr);

// Calls `visit` with the path inside the folder ("/" between parts) and the
// status of every regular file below it, hidden ones included.
void forEachRegularFile(const QString &folder,
                        const std::function<void(const QByteArray &relative, const struct stat &info)> &visit);

// The files whose size is at least `threshold` bytes, largest first, at most
// `limit` of them. Names beginning with "." are skipped at every level and
// hidden folders are not entered.
QList<BigFile> bigFiles(const QString &folder, int limit, qint64 threshold);

} // namespace velto::ProjectDiskUsage
