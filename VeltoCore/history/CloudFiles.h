#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class Clock;

// Checks before reading or writing a file that may live in a cloud drive.
// Linux has no cloud-drive placeholders: the built-in probe reports every
// file as an ordinary local file. The probe is replaceable so the waiting
// and downloading logic can be exercised.
namespace CloudFiles {

enum class DownloadStatus { Current, NotDownloaded, Downloaded };

class Probe {
public:
    virtual ~Probe() = default;
    virtual bool isUbiquitous(const QString &path) const = 0;
    // Absent for a file that is not a cloud item or whose state cannot be read.
    virtual std::optional<DownloadStatus> downloadStatus(const QString &path) const = 0;
    virtual void startDownload(const QString &path) const = 0;
};

// Every file is local: not a cloud item, nothing to download.
const Probe &localProbe();

bool isUbiquitous(const QString &path, const Probe &probe = localProbe());
// True when the file has a download status other than current.
bool isPlaceholder(const QString &path, const Probe &probe = localProbe());
// True when no file exists at the path or its only local copy is a placeholder.
bool hasNoLocalCopy(const QString &path, const Probe &probe = localProbe());
void startDownload(const QString &path, const Probe &probe = localProbe());

struct WaitOptions {
    const Probe *probe = nullptr;                   // localProbe() when null
    const Clock *clock = nullptr;                   // the system clock when null
    std::function<void(int milliseconds)> pause;    // sleeps the thread when empty
};

// Requests the download, then checks every 0.3 s until the file is present
// and not waiting for a download (true) or the time limit runs out (false).
// A limit of zero or less gives false at once. A file that is absent and not
// a cloud item has nothing to wait for: false at once, not at the deadline.
bool waitUntilDownloaded(const QString &path, double seconds, const WaitOptions &options = {});

// Starts the download of every listed file whose status is present and not current.
void keepCurrent(const QStringList &paths, const Probe &probe = localProbe());
// The same for every item of a folder tree, on a background thread; returns at once.
// The probe must outlive the walk (the built-in one does).
void downloadAll(const QString &folder, const Probe &probe = localProbe());

} // namespace CloudFiles

} // namespace velto
