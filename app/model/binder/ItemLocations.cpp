/*
 * Finds the project folder that matches an item's place in the binder, and shows items in the file
 * manager. revealInFinder prefers the item's own file and falls back to the result of
 * itemFolderPath, joined to the project path.
 */
#include "app/model/binder/ItemLocations.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/FolderLayout.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ItemLocations {

std::optional<QString> itemFolderPath(ProjectModel &model, const QUuid &id)
{
    QList<BinderItem> chain;
    const QUuid rootID = model.root().id;
    std::optional<QUuid> current = id;
    // Climbs from parent to parent until the parent is the root, so the chain runs from the
    // top-level item down to the item itself. It is empty only when `id` is unknown.
    while (current) {
        const std::optional<BinderItem> item = model.itemWithID(*current);
        if (!item)
            break;
        chain.prepend(*item);
        const std::optional<ItemLocation> location = model.locateItem(*current);
        if (!location || location->parentID == rootID)
            break;
        current = location->parentID;
    }
    if (chain.isEmpty())
        return std::nullopt;

    // The same places the folder layout gives files.
    const BinderItem &top = chain.first();
    const std::optional<QString> journalFolder = model.currentManifest().journalFolder;
    QString path;
    // The id in the manifest identifies the journal folder even when isJournalFolder() does not.
    if (top.isResearchFolder() || top.isTemplatesFolder() || top.isTrashFolder() || top.isBibliographyFolder())
        path = top.title;
    else if (top.isJournalFolder() || (journalFolder && QUuid(*journalFolder) == top.id))
        path = QStringLiteral("Journal");
    else
        path = model.draftFolderName();
    // Index 0 was placed above. A document adds no part of its own, so it gets the folder that
    // holds it.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (chain.at(i).isFolder)
            path += u'/' + FolderLayout::safeFolderTitle(chain.at(i).title);
    }
    return path;
}

bool isProjectFolder(const QString &path)
{
    if (QFileInfo(path).suffix().toLower() == QLatin1String("velto"))
        return true;
    return QFileInfo(QDir(path).filePath(QStringLiteral("velto.json"))).isFile();
}

void revealInFinder(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || !model.services().revealPath)
        return;
    if (!item->isFolder) {
        if (const QString file = model.fileURL(*item); !file.isEmpty()) {
            model.services().revealPath(file);
            return;
        }
    }
    const std::optional<QString> folder = itemFolderPath(model, id);
    if (model.projectURL().isEmpty() || !folder)
        return;
    const QString path = QDir(model.projectURL()).filePath(*folder);
    // This test comes before mkpath so that no folder is made for a path outside the project.
    if (!PathGuard::isInside(model.projectURL(), path))
        return;
    QDir().mkpath(path);
    model.services().revealPath(path);
}

} // namespace velto::ItemLocations
