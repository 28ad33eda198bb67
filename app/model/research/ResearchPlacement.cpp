/*
 * Maps binder folders to disk paths under "Research" and files new items in the binder tree. Paths
 * are found by walking up from a folder through the model's lookups, and a failed lookup gives
 * plain "Research". Filing works on a tree the caller owns; ensureResearchFolder does it on a copy
 * of the model's root and then publishes that copy.
 */
#include "app/model/research/ResearchPlacement.h"

#include "app/model/project/ProjectModel.h"

namespace velto::ResearchPlacement {

namespace {

const QString researchTitle = QStringLiteral("Research");

BinderItem newResearchFolder()
{
    BinderItem folder = researchSubfolder(researchTitle);
    return folder;
}

} // namespace

std::optional<QUuid> researchFolderID(const BinderItem &root)
{
    for (const BinderItem &child : root.children)
        if (child.isResearchFolder())
            return child.id;
    return std::nullopt;
}

QString folderComponent(const QString &title)
{
    QString component = title;
    // Both separators become dashes, so one title stays one path component: "Maps: A/B" gives
    // "Maps- A-B", not a folder with a subfolder.
    component.replace(u'/', u'-').replace(u':', u'-');
    component = component.trimmed();
    return component.isEmpty() ? QStringLiteral("Untitled") : component;
}

QString researchFolderPath(ProjectModel &model, const std::optional<QUuid> &folder)
{
    if (!folder)
        return researchTitle;
    const std::optional<BinderItem> item = model.itemWithID(*folder);
    if (!item)
        return researchTitle;
    QUuid current = item->id;
    // A document has no disk folder of its own, so the walk starts at its parent.
    if (!item->isFolder) {
        const std::optional<ItemLocation> location = model.locateItem(item->id);
        if (!location)
            return researchTitle;
        current = location->parentID;
    }
    // Titles are gathered from the inside out and reversed at the end: for Research > Maps > 1900
    // the list holds 1900, Maps, and the answer is "Research/Maps/1900".
    QStringList components;
    // A binder is a tree, so the walk ends at the root; the bound only
    // guards against an index that is being rebuilt under it.
    for (int steps = 0; steps < 1'000'000; ++steps) {
        // Reaching the root without passing a top-level Research folder means the folder lies
        // elsewhere in the binder.
        if (current == model.root().id)
            return researchTitle;
        const std::optional<BinderItem> here = model.itemWithID(current);
        if (!here)
            return researchTitle;
        if (here->isResearchFolder()) {
            // Only the top-level Research folder counts.
            const std::optional<ItemLocation> above = model.locateItem(here->id);
            if (above && above->parentID == model.root().id) {
                std::reverse(components.begin(), components.end());
                return components.isEmpty() ? researchTitle : researchTitle + u'/' + components.join(u'/');
            }
        }
        // A deeper folder that also passes isResearchFolder lands here and counts as an ordinary
        // component.
        if (here->isFolder)
            components.append(folderComponent(here->title));
        const std::optional<ItemLocation> up = model.locateItem(current);
        if (!up)
            return researchTitle;
        current = up->parentID;
    }
    return researchTitle;
}

QUuid fileInto(BinderItem &root, const BinderItem &item, const std::optional<QUuid> &target)
{
    if (target) {
        if (const std::optional<BinderItem> found = root.find(*target)) {
            std::optional<QUuid> parent;
            if (found->isFolder)
                parent = found->id;
            else if (const auto location = root.locate(found->id))
                parent = location->first;
            // Nothing is filed directly under the root; a target that leads there falls through to
            // the Research folder. Other folders are accepted, even outside Research.
            if (parent && *parent != root.id) {
                root.update(*parent, [&item](BinderItem &holder) { holder.children.append(item); });
                return *parent;
            }
        }
    }
    if (const std::optional<QUuid> research = researchFolderID(root)) {
        root.update(*research, [&item](BinderItem &holder) { holder.children.append(item); });
        return *research;
    }
    // The item goes in first because the root stores a copy of the folder: a child appended to the
    // local one afterwards would not reach the tree.
    BinderItem folder = newResearchFolder();
    folder.children.append(item);
    root.children.append(folder);
    return folder.id;
}

void ensureResearchFolder(ProjectModel &model, const BinderItem &item, const std::optional<QUuid> &target)
{
    // The edit is made on a copy, so the model receives the finished tree in one step; the tree
    // index is invalidated once the new root is in place.
    BinderItem root = model.root();
    fileInto(root, item, target);
    model.setRoot(root);
    model.invalidateTreeIndex();
}

bool isInResearch(const BinderItem &root, const QUuid &id)
{
    for (const BinderItem &child : root.children) {
        if (child.isResearchFolder())
            return child.id == id || child.find(id).has_value();
    }
    return false;
}

BinderItem resourceEntry(const QString &title, const QString &fileName)
{
    BinderItem item(QUuid::createUuid(), title, false, fileName, false, false, false, QString(), QString(), QString(),
                    QString(), QString(), true, 0, false, false, QString(), QString(), false, false, {});
    return item;
}

BinderItem researchSubfolder(const QString &title)
{
    BinderItem item(QUuid::createUuid(), title, true, std::nullopt, false, false, false, QString(), QString(),
                    QString(), QString(), QString(), false, 0, false, false, QString(), QString(), false, false, {});
    return item;
}

} // namespace velto::ResearchPlacement
