// Roles of the top-level folders for binder items; the generic rules live in
// BinderStructure.h and are shared with any node type.
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderStructure.h"

namespace velto {

// The title must match exactly, case included, and the item must be a folder: a document titled
// "Research" doesn't qualify, and a renamed folder loses the role. The item's id plays no part.
bool BinderItem::isResearchFolder() const { return isFolder && title == u"Research"; }
bool BinderItem::isBibliographyFolder() const { return isFolder && title == u"Bibliography"; }
bool BinderItem::isTemplatesFolder() const { return isFolder && title == u"Templates"; }
bool BinderItem::isTrashFolder() const { return isFolder && title == u"Trash"; }
bool BinderItem::isJournalFolder() const { return BinderStructure::isJournalFolder(*this); }
bool BinderItem::isPeripheryFolder() const { return BinderStructure::isPeripheryFolder(*this); }

std::optional<qsizetype> BinderItem::draftContainerIndex(const QList<BinderItem> &topLevel)
{
    return BinderStructure::draftContainerIndex(topLevel);
}

std::optional<BinderItem> BinderItem::draftContainer(const QList<BinderItem> &topLevel)
{
    return BinderStructure::draftContainer(topLevel);
}

bool BinderItem::isFixedFolder(qsizetype index, const QList<BinderItem> &topLevel)
{
    return BinderStructure::isFixedRootFolder(index, topLevel);
}

// Looks only at root's direct children, so an id that sits deeper in the tree gives false.
bool BinderItem::isFixedRootFolder(const BinderItem &root, const QUuid &childID)
{
    for (qsizetype i = 0; i < root.children.size(); ++i)
        if (root.children.at(i).id == childID)
            return isFixedFolder(i, root.children);
    return false;
}

std::optional<qsizetype> BinderItem::draftPromotionIndex(qsizetype index, const QList<BinderItem> &topLevel)
{
    return BinderStructure::draftPromotionIndex(index, topLevel);
}

// Both lookups come before the first change, so root is untouched whenever the result is false.
bool BinderItem::makeDraftContainer(BinderItem &root, const QUuid &childID)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < root.children.size(); ++i) {
        if (root.children.at(i).id == childID) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;
    const auto target = draftPromotionIndex(index, root.children);
    if (!target)
        return false;
    // The target is applied once takeAt has shortened the list: moving index 3 to target 0 shifts
    // the former items 0 to 2 down by one.
    BinderItem moved = root.children.takeAt(index);
    root.children.insert(*target, std::move(moved));
    return true;
}

std::optional<QList<qsizetype>> BinderItem::journalPath(const QList<BinderItem> &topLevel)
{
    return BinderStructure::journalPath(topLevel);
}

std::optional<BinderItem> BinderItem::journalFolder(const BinderItem &root)
{
    const auto path = journalPath(root.children);
    if (!path)
        return std::nullopt;
    // Each index selects a child of the node reached so far: path {2, 0} ends at
    // root.children[2].children[0]. The pointer spares copies on the way; the return then copies
    // the folder with its subtree.
    const BinderItem *node = &root;
    for (qsizetype index : *path)
        node = &node->children.at(index);
    return *node;
}

} // namespace velto
