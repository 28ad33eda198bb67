#pragma once

#include <QString>

#include <memory>

namespace velto {

// What the cloud drive knows about one file: whether only a placeholder is
// on this computer, whether the file is one of the drive's items, and how
// to ask for its content. Linux has no such query, so the platform probe
// answers "present" for every file; tests and future providers inject
// their own.
class CloudFileProbe {
public:
    virtual ~CloudFileProbe() = default;
    // The content of the file is elsewhere and must be downloaded first.
    virtual bool isPlaceholder(const QString &path) const = 0;
    // The file is an item of a cloud drive that can be asked to download it.
    virtual bool isCloudItem(const QString &path) const = 0;
    // Asks the cloud drive to download the file; failures are ignored.
    virtual void startDownloading(const QString &path) = 0;

    // The probe of this platform (shared, stateless).
    static std::shared_ptr<CloudFileProbe> platform();
};

} // namespace velto
