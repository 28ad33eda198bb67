#include "app/model/cloud/CloudFileProbe.h"

namespace velto {

namespace {

// No cloud drive on Linux marks files as placeholders: every file counts as
// present and nothing is ever downloaded.
class LocalFileProbe final : public CloudFileProbe {
public:
    bool isPlaceholder(const QString &) const override { return false; }
    bool isCloudItem(const QString &) const override { return false; }
    void startDownloading(const QString &) override {}
};

} // namespace

std::shared_ptr<CloudFileProbe> CloudFileProbe::platform()
{
    static const std::shared_ptr<CloudFileProbe> probe = std::make_shared<LocalFileProbe>();
    return probe;
}

} // namespace velto
