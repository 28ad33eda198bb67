#include "app/model/rename/ManifestFileMoves.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/rename/FileMoves.h"
#include "app/model/storage/StorageLog.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ManifestFileMoves {

namespace {

void forEachInTreeOrder(const BinderItem &node, const std::function<void(const BinderItem &)> &visit)
{
    for (const BinderItem &child : node.children) {
        visit(child);
        forEachInTreeOrder(child, visit);
    }
}

bool hasParentComponent(const QString &name)
{
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(QStringLiteral(".."));
}

bool linked(const ManifestMoveHooks &hooks) { return hooks.isServerLinked && hooks.isServerLinked(); }

} // namespace

int recoverMovedResearchResources(ProjectModel &model, const QHash<QUuid, QString> &priorNames,
                                  const ManifestMoveHooks &hooks)
{
    const QString folder = model.projectURL();
    if (linked(hooks) || folder.isEmpty() || priorNames.isEmpty())
        return 0;
    int moved = 0;
    forEachInTreeOrder(model.root(), [&](const BinderItem &item) {
        if (!item.isResource || !item.fileName || !priorNames.contains(item.id))
            return;
        const QString prior = priorNames.value(item.id);
        const QString current = *item.fileName;
        if (prior == current)
            return;
        const QString research = QStringLiteral("Research/");
        if (!prior.startsWith(research) || !current.startsWith(research) || hasParentComponent(prior)
            || hasParentComponent(current))
            return;
        if (!FileMoves::isContained(folder, prior) || !FileMoves::isContained(folder, current)) {
            qCWarning(storagelog::cloud()) << "Not moving Research resource" << current << "out of the project folder";
            return;
        }
        const QString oldPath = folder + QLatin1Char('/') + prior;
        const QString newPath = folder + QLatin1Char('/') + current;
        const auto needsDownload = [&](const QString &path) { return hooks.needsDownload && hooks.needsDownload(path); };
        if (QFileInfo::exists(newPath)) {
            if (needsDownload(newPath) && hooks.startDownloading)
                hooks.startDownloading(newPath);
            return;
        }
        if (!QFileInfo::exists(oldPath))
            return;
        if (needsDownload(oldPath)) {
            if (hooks.startDownloading)
                hooks.startDownloading(oldPath);
            return;
        }
        if (const Status status = FileMoves::stagedMove(folder, prior, current); status) {
            ++moved;
            qCInfo(storagelog::cloud()).noquote() << "Recovered moved Research resource at" << current
                                                  << "from its prior path";
        } else {
            qCWarning(storagelog::cloud()).noquote()
                << "Could not recover moved Research resource" << current << ":" << status.error();
        }
    });
    return moved;
}

int applyManifestFileMoves(ProjectModel &model, const QHash<QUuid, QString> &priorNames,
                           const ManifestMoveHooks &hooks)
{
    const QString folder = model.projectURL();
    if (!linked(hooks) || folder.isEmpty())
        return 0;
    const QString draft = model.draftFolderName();
    const auto complete = [&](const QString &name) -> std::optional<QString> {
        if (name.startsWith(QLatin1Char('/')))
            return std::nullopt;
        return name.contains(QLatin1Char('/')) ? name : draft + QLatin1Char('/') + name;
    };
    int moved = 0;
    forEachInTreeOrder(model.root(), [&](const BinderItem &item) {
        if (item.isFolder || !item.fileName || !priorNames.contains(item.id))
            return;
        const QString priorName = priorNames.value(item.id);
        if (priorName == *item.fileName)
            return;
        const auto prior = complete(priorName);
        const auto current = complete(*item.fileName);
        if (!prior || !current || *prior == *current)
            return;
        if (!FileMoves::isContained(folder, *prior) || !FileMoves::isContained(folder, *current)) {
            qCWarning(storagelog::cloud()) << "Not moving" << item.title << "out of the project folder";
            return;
        }
        const QString oldPath = folder + QLatin1Char('/') + *prior;
        const QString newPath = folder + QLatin1Char('/') + *current;
        if (!QFileInfo::exists(oldPath) || QFileInfo::exists(newPath))
            return;
        const Status status = QDir().mkpath(QFileInfo(newPath).absolutePath())
                                  ? FileMoves::moveNoReplace(oldPath, newPath)
                                  : Status(Failure{QStringLiteral("The folder could not be created.")});
        if (!status) {
            qCWarning(storagelog::cloud()).noquote()
                << "Could not move" << item.title << "to its new path:" << status.error();
            return;
        }
        ++moved;
        if (hooks.documentMoved)
            hooks.documentMoved(item.id, newPath);
        if (hooks.noteDocumentRenamed)
            hooks.noteDocumentRenamed(*prior, *current);
    });
    return moved;
}

} // namespace velto::ManifestFileMoves
