/*
 * Decides where binder folders may go, which items are fixed in place, and what to select after a
 * removal. Most answers depend on which top-level folder an item lies under, so the functions walk
 * the root's children and search each subtree by identifier. canHoldFolder is the central
 * placement rule: canAddFolder turns a selection into a parent and passes it on, and the indent
 * command asks it directly. Functions given a root judge that tree alone, while those given the
 * model also use its lookups. setSectionRole is the only one that changes the model, after
 * acceptsSectionRole agrees.
 */
#include "app/model/binder/BinderPlacement.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderStructure.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>

namespace velto::BinderPlacement {

QString folderPlacementMessage()
{
    // The command as the binder's context menu names it.
    const QString command = QCoreApplication::translate("QObject", "New Child Document");
    // The command is filled in after the lookup, so the text used as translation key stays the
    // same in every language.
    return QCoreApplication::translate("BinderPlacement", "Folders can live at the top level of the binder, inside the Draft, and inside Research and Templates — "
              "but not inside References or Trash. Inside the Draft you can also nest documents Scrivener-style: a "
              "document with children works like a folder and keeps its own text (use “%1”, or Ctrl+Shift+Right to "
              "indent).")
        .arg(command);
}

QString draftAboveMessage()
{
    // The command as the binder's context menu names it.
    const QString command = QCoreApplication::translate("QObject", "Set as Draft Folder");
    return QCoreApplication::translate("BinderPlacement", "Only documents can sit above the draft folder — a folder there would become the draft. To make a "
              "folder the draft, right-click it and choose %1.")
        .arg(command);
}

// Sees the item but not its position. A caller that means the top-level folders must establish
// that itself, as canMoveItem does by walking the root's children.
bool isSpecialFolder(const BinderItem &item)
{
    return BinderStructure::isPeripheryFolder(item);
}

std::optional<BinderItem> draftFolder(const BinderItem &root)
{
    return BinderStructure::draftContainer(root.children);
}

bool isFixedFolder(const BinderItem &root, const QUuid &id)
{
    return BinderItem::isFixedRootFolder(root, id);
}

bool canHoldFolder(const BinderItem &root, const std::optional<QUuid> &parent)
{
    if (!parent || *parent == root.id)
        return true;
    // Only top-level folders open their subtree to folders; a "Research" folder nested in the
    // Trash does not. find also matches the folder itself, so it can be the direct parent.
    for (const BinderItem &top : root.children) {
        if (top.isResearchFolder() || top.isTemplatesFolder()) {
            if (top.find(*parent))
                return true;
        }
    }
    const std::optional<BinderItem> draft = draftFolder(root);
    // Without a draft folder nothing further is allowed, so a parent in References or Trash ends
    // up here as false.
    return draft && draft->find(*parent).has_value();
}

bool canAddFolder(ProjectModel &model, const std::optional<QUuid> &selection)
{
    if (!selection)
        return true;
    const std::optional<BinderItem> item = model.itemWithID(*selection);
    // A selection that no longer exists counts as none, which means the top level.
    if (!item)
        return true;
    if (item->isFolder)
        return canHoldFolder(model.root(), *selection);
    const std::optional<ItemLocation> location = model.locateItem(*selection);
    // A new folder goes beside a document, so the document's parent is what must allow it. For a
    // top-level document that is the root, which canHoldFolder accepts.
    return canHoldFolder(model.root(), location ? std::optional(location->parentID) : std::nullopt);
}

bool canMoveItem(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || model.isInTrash(id))
        return false;
    for (const BinderItem &top : model.root().children) {
        // The draft folder passes, since only special folders are refused here; indent and outdent
        // stop it separately through isFixedFolder.
        if (top.id == id)
            return !isSpecialFolder(top);
    }
    return true;
}

bool isInTemplates(ProjectModel &model, const QUuid &id)
{
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (!item || item->isFolder || item->isResource)
        return false;
    for (const BinderItem &top : model.root().children) {
        // The identifier test comes first because find would also match the Templates folder
        // itself.
        if (top.isTemplatesFolder() && top.id != id && top.find(id))
            return true;
    }
    return false;
}

bool acceptsSectionRole(ProjectModel &model, const QString &role, const QUuid &id)
{
    if (!model.cachedCompileRole(id) && !isInTemplates(model, id))
        return false;
    // The role is compared without regard to case. A document qualifies as a container once it has
    // children, because it then works like a folder.
    if (role.toLower() == QLatin1String("container")) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        if (item && !item->isFolder && item->children.isEmpty())
            return false;
    }
    return true;
}

void setSectionRole(ProjectModel &model, const QString &role, const QUuid &id)
{
    if (!acceptsSectionRole(model, role, id))
        return;
    // The manifest is written only when the item was found and changed.
    if (!model.mutateItem(id, [&](BinderItem &item) { item.sectionType = role; }))
        return;
    if (model.services().writeManifest)
        model.services().writeManifest();
}

// ---- Trash and selection queries ------------------------------------------

bool isOutsideSpecialFolders(const BinderItem &root, const QUuid &id)
{
    for (const BinderItem &top : root.children) {
        if (isSpecialFolder(top))
            continue;
        if (top.find(id))
            return true;
    }
    return false;
}

bool isNotFixedFolder(const BinderItem &root, const QUuid &id)
{
    return !isFixedFolder(root, id);
}

bool hasNoSelectedAncestor(ProjectModel &model, const QUuid &id, const IdSet &selection)
{
    std::optional<ItemLocation> location = model.locateItem(id);
    const QUuid rootID = model.root().id;
    // Climbs parent by parent. With A and its child A1 both selected, A1 meets A and gives false,
    // while A reaches the root and gives true. The item's own place in the selection is not
    // tested.
    while (location) {
        if (location->parentID == rootID)
            return true;
        if (selection.contains(location->parentID))
            return false;
        location = model.locateItem(location->parentID);
    }
    // Reached when the item or one of its ancestors cannot be located; no selected ancestor was
    // met, so it counts as topmost.
    return true;
}

bool isInTrashOrGone(ProjectModel &model, const QUuid &id)
{
    return model.isInTrash(id) || !model.itemWithID(id);
}

// Expects the location from before the removal, but reads the children as they are now.
std::optional<QUuid> selectionAfterRemoval(ProjectModel &model, const std::optional<ItemLocation> &location)
{
    if (!location)
        return std::nullopt;
    const bool atTop = location->parentID == model.root().id;
    QList<BinderItem> children;
    if (atTop) {
        children = model.root().children;
    } else {
        const std::optional<BinderItem> parent = model.itemWithID(location->parentID);
        if (!parent)
            return std::nullopt;
        children = parent->children;
    }
    QList<QUuid> eligible;
    for (const BinderItem &child : std::as_const(children)) {
        const bool excluded = atTop ? isSpecialFolder(child)
                                    : child.isTrashFolder() || child.isTemplatesFolder() || child.isResearchFolder()
                                          || child.isBibliographyFolder();
        if (!excluded)
            eligible.append(child.id);
    }
    // The old index now points at the following sibling: removing B from A, B, C leaves index 1 on
    // C. Removing C gives min(2, 1), so B is chosen. Excluded folders shorten the list too, which
    // the same limit covers.
    if (!eligible.isEmpty())
        return eligible.at(std::min<qsizetype>(location->index, eligible.size() - 1));
    if (atTop)
        return std::nullopt;
    return location->parentID;
}

bool isSelfOrInside(const QUuid &id, const BinderItem &folder)
{
    return folder.find(id).has_value();
}

} // namespace velto::BinderPlacement
