/*
 * Answers the cloud drive questions for a plain local folder from file existence alone, through
 * one shared probe that keeps no state.
 */
#include "app/model/storage/CloudDriveProbe.h"

#include <QFileInfo>

namespace velto {

namespace {

class LocalFolderProbe final : public CloudDriveProbe {
public:
    bool needsDownload(const QString &) const override { return false; }
    bool isNotDownloaded(const QString &path) const override { return !QFileInfo::exists(path); }
    bool isUbiquitous(const QString &) const override { return false; }
    void startDownloading(const QString &) override {}
    void ensureDownloaded(const QString &path, double, std::function<void(bool)> done) override
    {
        // `done` runs before this call returns, so a caller must have its own bookkeeping in place
        // first.
        done(QFileInfo::exists(path));
    }
};

} // namespace

CloudDriveProbe &CloudDriveProbe::local()
{
    static LocalFolderProbe probe;
    return probe;
}

} // namespace velto
