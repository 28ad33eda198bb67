#include "app/model/health/ProjectHealthState.h"

#include "app/model/core/BackgroundWork.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace velto {

ProjectHealthState::ProjectHealthState(ProjectModel &model, QObject *parent) : QObject(parent), m_model(&model) {}

ProjectHealthState::~ProjectHealthState()
{
    m_stop->store(true);
}

void ProjectHealthState::refresh()
{
    if (!m_model)
        return;
    const QString folder = m_model->projectURL();
    const quint64 generation = ++m_generation;
    if (folder.isEmpty()) {
        m_assetReport = AssetReport{};
        m_bigFiles.clear();
        emit changed();
        return;
    }
    // "Checking linked files…" until the documents have been read, on a
    // worker: in a large project that takes seconds.
    m_assetReport.reset();
    emit changed();
    QPointer<ProjectHealthState> self(this);
    const std::shared_ptr<std::atomic_bool> stop = m_stop;
    BackgroundWork::start([self, stop, generation, sources = LinkedFilesScan::sourcesOf(*m_model)] {
        const AssetReport report = LinkedFilesScan::scan(sources);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, report] {
                if (!self || self->m_generation != generation)
                    return;
                self->m_assetReport = report;
                emit self->changed();
            },
            Qt::QueuedConnection);
    });
    QThreadPool::globalInstance()->start([self, stop, folder, generation] {
        const qint64 bytes = ProjectDiskUsage::allocatedBytes(folder, stop.get());
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, bytes] {
                if (!self || self->m_generation != generation)
                    return;
                self->m_sizeBytes = bytes;
                emit self->changed();
            },
            Qt::QueuedConnection);
    });
    QThreadPool::globalInstance()->start([self, stop, folder, generation] {
        QList<ProjectDiskUsage::BigFile> files = ProjectDiskUsage::bigFiles(folder, bigFileLimit, bigFileThreshold);
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, files = std::move(files)] {
                if (!self || self->m_generation != generation)
                    return;
                self->m_bigFiles = files;
                emit self->changed();
            },
            Qt::QueuedConnection);
    });
}

std::optional<BinderItem> ProjectHealthState::findBinderItem(const QList<BinderItem> &items, const QString &relative)
{
    std::optional<BinderItem> found;
    for (const BinderItem &item : items) {
        if (item.fileName
            && (*item.fileName == relative || QStringLiteral("Draft/") + *item.fileName == relative
                || QStringLiteral("Content/") + *item.fileName == relative))
            found = item;
        if (std::optional<BinderItem> inside = findBinderItem(item.children, relative))
            found = inside;
    }
    return found;
}

} // namespace velto
