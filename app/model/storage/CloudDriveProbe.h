#pragma once

#include <QString>
#include <functional>

namespace velto {

// What document storage asks of a cloud drive that syncs the project folder.
// Linux has no such service: the local probe treats every file that exists
// as present and knows of no pending download. The decisions that depend on
// these answers stay, and are tested with a fake probe.
class CloudDriveProbe {
public:
    virtual ~CloudDriveProbe() = default;

    // The drive still has to deliver the file (its copy is not current).
    virtual bool needsDownload(const QString &path) const = 0;
    // No file at the path, or the drive holds only a placeholder for it.
    virtual bool isNotDownloaded(const QString &path) const = 0;
    // The path is an item of a cloud drive.
    virtual bool isUbiquitous(const QString &path) const = 0;
    // Asks the drive to fetch the file; failures are not reported.
    virtual void startDownloading(const QString &path) = 0;
    // Asks for the file and calls `done` on the main thread with whether it
    // arrived within `timeoutSeconds`.
    virtual void ensureDownloaded(const QString &path, double timeoutSeconds, std::function<void(bool)> done) = 0;

    // The probe for a local folder with no cloud drive.
    static CloudDriveProbe &local();
};

} // namespace velto
