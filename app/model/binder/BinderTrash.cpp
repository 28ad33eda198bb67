// Move to Trash, deleting a selection, and deleting for good. An item in
// the Trash keeps its file and remembers where it stood; deleting it for
// good closes its documents, moves its files to the system trash and marks
// its identifiers deleted so that merges and synchronisation do not bring
// it back.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderOperations.h"

#include "VeltoCore/foundation/Unicode.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/DeletionConfirmation.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/storage/StorageLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace velto {

namespace {

bool holdsBibliography(const BinderItem &item)
{
    for (const auto &entry : item.flattened(1)) {
        if (entry.first.isBib())
            return true;
    }
    return false;
}

BinderItem newTrashFolder()
{
    return BinderItem(QUuid::createUuid(), QStringLiteral("Trash"), true, std::nullopt, false, false, false,
                      QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                      QString(), false, false, {});
}

} // namespace

void BinderOperations::moveToTrash(const QUuid &id, bool skipConfirmation)
{
    if (m_model.refusesChanges())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item)
        return;
    if (BinderPlacement::isFixedFolder(m_model.root(), id)) {
        m_model.presentError(QCoreApplication::translate("BinderTrash", "The draft and the special folders are a fixed part of the project — %1 can't be "
                                                     "deleted. Its contents can be moved to the Trash individually.")
                                 .arg(Unicode::quotedName(item->title)));
        return;
    }
    const bool bibliography = holdsBibliography(*item);
    if (m_model.isInTrash(id)) {
        if (!skipConfirmation
            && !DeletionConfirmation::confirmPermanentDeletion(m_prompt, {item->title}, false))
            return;
        IdSet removedFromSelection;
        for (const QUuid &selected : m_model.editorSelection()) {
            if (BinderPlacement::isSelfOrInside(selected, *item))
                removedFromSelection.insert(selected);
        }
        deletePermanently(id);
        if (bibliography && m_model.services().scheduleBibliographyReload)
            m_model.services().scheduleBibliographyReload();
        if (!removedFromSelection.isEmpty())
            m_model.setEditorSelection(m_model.editorSelection() - removedFromSelection);
        return;
    }

    const BinderShape shape = currentShape();
    moveIntoTrash(*item, bibliography);
    registerStructureUndo(shape, QCoreApplication::translate("UndoNames", "Move to Trash"));
}

void BinderOperations::moveIntoTrash(const BinderItem &item, bool holdsBibliographyFile)
{
    bool selected = false;
    for (const QUuid &id : m_model.editorSelection())
        selected = selected || item.find(id).has_value();
    const std::optional<ItemLocation> location = m_model.locateItem(item.id);

    BinderItem root = m_model.root();
    std::optional<BinderItem> removed = root.remove(item.id);
    if (!removed)
        return;
    removed->originParentID = location && location->parentID != root.id ? std::optional(location->parentID)
                                                                         : std::nullopt;
    removed->originIndex = location ? std::optional<qint64>(location->index) : std::nullopt;
    // The binder changes once, with the item in the Trash: every view told
    // of a new binder looks it up again, and a large one's index is made
    // once instead of for each step.
    qsizetype trashIndex = -1;
    for (qsizetype i = 0; i < root.children.size() && trashIndex < 0; ++i) {
        if (root.children.at(i).isFolder && root.children.at(i).title == QLatin1String("Trash"))
            trashIndex = i;
    }
    const bool trashIsNew = trashIndex < 0;
    if (trashIsNew) {
        root.children.append(newTrashFolder());
        trashIndex = root.children.size() - 1;
    }
    const QUuid trashID = root.children.at(trashIndex).id;
    root.update(trashID, [&](BinderItem &folder) { folder.children.append(*removed); });
    if (!location || location->parentID == trashID) {
        commitRoot(root);
    } else {
        // Only the list it left and the Trash change (or the top level, when
        // the Trash is new): the binder's index follows them.
        QList<QUuid> changed{location->parentID};
        const QUuid joined = trashIsNew ? root.id : trashID;
        if (!changed.contains(joined))
            changed.append(joined);
        m_model.setRootWithChildrenChanged(root, changed);
    }
    writeManifest();
    if (holdsBibliographyFile && m_model.services().scheduleBibliographyReload)
        m_model.services().scheduleBibliographyReload();
    if (selected) {
        m_model.setStayInGroupViewOnce(true);
        if (!m_isBulkDeleting) {
            const std::optional<QUuid> next = BinderPlacement::selectionAfterRemoval(m_model, location);
            m_model.setEditorSelection(next ? IdSet{*next} : IdSet{});
        }
    }
}

void BinderOperations::deleteItems(const IdSet &ids)
{
    if (m_model.refusesChanges())
        return;
    IdSet deletable;
    for (const QUuid &id : ids) {
        if (BinderPlacement::isNotFixedFolder(m_model.root(), id))
            deletable.insert(id);
    }
    if (deletable.isEmpty())
        return;
    const QList<QUuid> inOrder = m_model.itemsInTreeOrder(deletable);
    QList<QUuid> topmost;
    for (const QUuid &id : inOrder) {
        if (BinderPlacement::hasNoSelectedAncestor(m_model, id, deletable))
            topmost.append(id);
    }
    const std::optional<BinderItem> trash = m_model.trashFolder();
    QStringList titlesInTrash;
    for (const QUuid &id : std::as_const(topmost)) {
        if (!trash || trash->id == id || !trash->find(id))
            continue;
        if (const std::optional<BinderItem> item = m_model.itemWithID(id))
            titlesInTrash.append(item->title);
    }
    if (!DeletionConfirmation::confirmPermanentDeletion(m_prompt, titlesInTrash, false))
        return;

    const std::optional<ItemLocation> first = inOrder.isEmpty() ? std::nullopt : m_model.locateItem(inOrder.first());
    m_isBulkDeleting = true;
    for (const QUuid &id : std::as_const(topmost))
        moveToTrash(id, true);
    m_isBulkDeleting = false;

    m_model.groupSelection().setIds({});
    const IdSet before = m_model.editorSelection();
    IdSet gone;
    for (const QUuid &id : before) {
        if (BinderPlacement::isInTrashOrGone(m_model, id))
            gone.insert(id);
    }
    IdSet after = before - gone;
    if (after.isEmpty()) {
        const std::optional<QUuid> next = BinderPlacement::selectionAfterRemoval(m_model, first);
        if (next)
            after = {*next};
    }
    // One change, not two: an empty selection in between had every view
    // follow the binder's root for a moment (the outline listed all of a
    // large binder just to list one folder again).
    if (!gone.isEmpty() || before.isEmpty())
        m_model.setEditorSelection(after);
}

void BinderOperations::deletePermanently(const QUuid &id)
{
    if (m_model.refusesChanges())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item)
        return;
    QList<BinderItem> subtree;
    IdSet deleted;
    for (const auto &entry : item->flattened(1)) {
        subtree.append(entry.first);
        deleted.insert(entry.first.id);
    }
    // Files that remaining documents still use stay, with their folders.
    // Sorted, so that each removed path is a few searches, not a pass over
    // every kept file.
    std::vector<QString> kept;
    for (const auto &entry : m_model.root().flattened(0)) {
        const BinderItem &other = entry.first;
        if (deleted.contains(other.id) || other.isFolder)
            continue;
        const QString path = m_model.fileURL(other);
        if (!path.isEmpty())
            kept.push_back(ProjectPaths::standardized(path));
    }
    std::sort(kept.begin(), kept.end());
    const auto keeps = [&](const QString &path) { return std::binary_search(kept.cbegin(), kept.cend(), path); };
    const auto isShared = [&](const QString &path) {
        if (keeps(path))
            return true;
        // A kept file inside it (it is a folder) sorts right after "path/".
        const QString below = path + u'/';
        const auto next = std::lower_bound(kept.cbegin(), kept.cend(), below);
        if (next != kept.cend() && next->startsWith(below))
            return true;
        // It lies inside a kept path.
        for (qsizetype slash = path.lastIndexOf(u'/'); slash > 0; slash = path.lastIndexOf(u'/', slash - 1)) {
            if (keeps(path.left(slash)))
                return true;
        }
        return false;
    };

    QList<QUuid> removedIDs;
    QSet<QString> removedFileNames;
    for (const BinderItem &node : std::as_const(subtree)) {
        const QString path = m_model.fileURL(node);
        const bool shared = !path.isEmpty() && isShared(ProjectPaths::standardized(path));
        if (node.fileName && !shared) {
            const QString &name = *node.fileName;
            // A name that leads outside the project is nobody's file here:
            // the server is never asked to delete it.
            if (!path.isEmpty())
                m_model.addPendingServerDeletion(name.contains(u'/') ? name : m_model.draftFolderName() + u'/' + name);
            removedFileNames.insert(name);
        }
        m_model.documents().close(node.id);
        if (!path.isEmpty() && !shared)
            trashFile(path);
        m_model.forgetItemCaches(node.id);
        removedIDs.append(node.id);
    }
    if (!removedFileNames.isEmpty() && m_boardHooks.dropFileObjects)
        m_boardHooks.dropFileObjects(removedFileNames);

    BinderItem root = m_model.root();
    root.remove(id);
    commitRoot(root);
    m_model.recordDeletions(removedIDs);
    if (m_model.primarySelectionID() == id)
        m_model.setEditorSelection({});
    writeManifest();
}

// `path` comes from the binder item's file name through the model's one
// resolution, which keeps it inside the project folder.
void BinderOperations::trashFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    const bool moved = m_moveToSystemTrash ? m_moveToSystemTrash(path) : QFile::moveToTrash(path);
    if (!moved)
        qCWarning(storagelog::store(), "Could not move %s to the trash; it stays in the project folder",
                  qUtf8Printable(info.fileName()));
}

} // namespace velto
