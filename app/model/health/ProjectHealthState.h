#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/health/LinkedFilesScan.h"
#include "app/model/health/ProjectDiskUsage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <optional>

namespace velto {

class ProjectModel;

// The checks of the project health report that look at the disk: the
// linked-file scan (on the main thread, through the model), the size of the
// project on disk and its largest files (both on the thread pool, over the
// folder's path only). A result that arrives after a newer refresh, or
// after this object is gone, is dropped. Only reads. Main thread.
class ProjectHealthState final : public QObject {
    Q_OBJECT
public:
    // The largest-files list: at most this many, each at least this large.
    static constexpr int bigFileLimit = 15;
    static constexpr qint64 bigFileThreshold = 262'144;

    explicit ProjectHealthState(ProjectModel &model, QObject *parent = nullptr);
    ~ProjectHealthState() override;

    // Scans the linked files now and starts the two walks. The size and the
    // list keep their previous values until the new ones arrive.
    void refresh();

    const std::optional<AssetReport> &assetReport() const { return m_assetReport; }
    const std::optional<qint64> &sizeBytes() const { return m_sizeBytes; }
    const QList<ProjectDiskUsage::BigFile> &bigFiles() const { return m_bigFiles; }

    // The binder item whose file a large file is: its file name equals the
    // relative path, or "Draft/" or "Content/" followed by it does. The last
    // match in binder order wins.
    static std::optional<BinderItem> findBinderItem(const QList<BinderItem> &items, const QString &relative);

signals:
    void changed();

private:
    // Runs `work` on the background pool and hands its result to `take` on
    // the window's thread, unless the state is gone or refreshed since.
    template <typename Work, typename Take>
    void measure(Work work, Take take);

    QPointer<ProjectModel> m_model;
    std::optional<AssetReport> m_assetReport;
    std::optional<qint64> m_sizeBytes;
    QList<ProjectDiskUsage::BigFile> m_bigFiles;
    quint64 m_generation = 0;
    // Tells a walk still running that nobody waits for it any more.
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
};

} // namespace velto
