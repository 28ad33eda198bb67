/*
 * Finds free names for new documents, writes their files and puts their items into the binder. A
 * caller makes the identifier first, asks for a name, writes the file, places the item and ends
 * with `finishNewItem`. Asking for a name reserves nothing, so the file must be written or the
 * item placed before the next name is sought. Placing works on a copy of the tree that is then set
 * back as a whole, after which the tree index is invalidated.
 */
#include "app/model/commands/NewDocumentFiles.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/FolderLayout.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::NewDocumentFiles {

QString safeTitle(const QString &title)
{
    // New files are named as the folder layout renames them later.
    return FolderLayout::safeTitle(title);
}

QString uniqueFileName(ProjectModel &model, const QString &title, const QUuid &id, const QString &extension,
                       bool alwaysFragment)
{
    const QString ext = extension.isEmpty() ? QStringLiteral("md") : extension;
    const QString fragment = id.toString(QUuid::WithoutBraces).left(4).toLower();
    // One walk without copies: a binder of 100,000 documents is asked
    // about on a key press.
    QSet<QString> taken;
    // Folders have no file to clash with, and the item's own present name must not count against
    // it.
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (item.isFolder || !item.fileName || item.id == id)
            return;
        const QString &name = *item.fileName;
        // `Part/Intro.md` gives `intro.md`. Without a slash `lastIndexOf` returns -1, so the cut
        // starts at 0 and keeps the whole name.
        taken.insert(name.mid(name.lastIndexOf(u'/') + 1).toLower());
    });
    const QString project = model.projectURL();
    const QString candidate = CanonicalNaming::resolvePath(
        safeTitle(title), ext, fragment, model.draftFolderName(), alwaysFragment, id, [&](const QString &path) {
            if (taken.contains(QFileInfo(path).fileName().toLower()))
                return true;
            // With no project open there is no disk to ask, and the binder's names alone decide.
            if (project.isEmpty())
                return false;
            const QFileInfo onDisk(QDir(project).filePath(path));
            // The link test catches a link with a missing target, for which `exists()` is false.
            return onDisk.exists() || onDisk.isSymLink();
        });
    return QFileInfo(candidate).fileName();
}

QString placedPath(ProjectModel &model, const QString &title, const QUuid &id, const QString &extension,
                   const QUuid &parentID)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return {};
    LayoutContext context;
    context.projectFolder = project;
    context.draftFolderName = model.draftFolderName();
    const FolderLayout::DocumentPlace place = FolderLayout::placeOfChildren(model.root(), parentID, context);
    // The draft folder's own documents keep bare names (see uniqueFileName).
    if (place.folder == context.draftFolderName)
        return {};
    // Asked once or twice, so each candidate is compared where the items
    // stand rather than every name gathered first.
    const auto named = [&](const QString &candidate) {
        bool found = false;
        model.root().forEachDescendant([&](const BinderItem &item) {
            // Compares whole relative paths, unlike `uniqueFileName`: the same name in another
            // folder is no clash here. The length is compared first, which spares most items the
            // slower comparison.
            found = found
                    || (!item.isFolder && item.fileName && item.id != id && item.fileName->size() == candidate.size()
                        && item.fileName->compare(candidate, Qt::CaseInsensitive) == 0);
        });
        return found;
    };
    const QString path = CanonicalNaming::resolvePath(
        safeTitle(title), extension.isEmpty() ? QStringLiteral("md") : extension,
        id.toString(QUuid::WithoutBraces).left(4).toLower(), place.folder, place.alwaysAddFragment, id,
        [&](const QString &candidate) {
            if (named(candidate))
                return true;
            const QFileInfo onDisk(QDir(project).filePath(candidate));
            return onDisk.exists() || onDisk.isSymLink();
        });
    // An empty result tells the caller that there is no usable path.
    return PathGuard::isSafeRelativePath(path) ? path : QString();
}

// A dot at the very start does not begin an extension, so `.notes` gives `md`, as does `Notes.`
// with nothing after its dot. `a.b.txt` gives `txt`.
QString extensionOrMarkdown(const BinderItem &item)
{
    if (!item.fileName)
        return QStringLiteral("md");
    const QString name = QFileInfo(*item.fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    return extension.isEmpty() ? QStringLiteral("md") : extension;
}

// False covers a name that is already occupied as well as a failed write, so a caller that later
// deletes its files should note only the paths that returned true.
bool writeNewText(const QString &text, const QString &path)
{
    AtomicFile::Options options;
    options.createFolders = true;
    options.refuseExisting = true;
    return AtomicFile::write(path, text.toUtf8(), options).ok();
}

// Everything not reset here is carried over, including `fileName`. The caller has to give the copy
// its own file name, or both items would point at one file. The children are dropped because they
// would bring their old identifiers along and appear twice in the binder.
BinderItem freshCopy(const BinderItem &source, const QUuid &newID)
{
    BinderItem copy = source;
    copy.id = newID;
    copy.children.clear();
    copy.onBoard = false;
    copy.boardX.reset();
    copy.boardY.reset();
    copy.originParentID.reset();
    copy.originIndex.reset();
    return copy;
}

// The location is looked up in the model while its tree still equals the copy, so the index is
// valid for both.
void placeAfter(ProjectModel &model, const QUuid &anchorID, const BinderItem &item)
{
    BinderItem root = model.root();
    const std::optional<ItemLocation> location = model.locateItem(anchorID);
    bool placed = false;
    if (location) {
        if (location->parentID == root.id) {
            ProjectModel::insertChildAfter(root, item, location->index);
            placed = true;
        } else {
            placed = root.update(location->parentID, [&](BinderItem &parent) {
                ProjectModel::insertChildAfter(parent, item, location->index);
            });
        }
    }
    // Reached when the anchor is unknown or its parent could not be updated, so the item is never
    // lost.
    if (!placed)
        ProjectModel::appendChild(root, item);
    model.setRoot(root);
    model.invalidateTreeIndex();
}

// False is not a failure: the item has then been added at the top level, because no parent was
// given or it no longer exists.
bool appendInto(ProjectModel &model, const std::optional<QUuid> &parentID, const BinderItem &item)
{
    BinderItem root = model.root();
    if (parentID && model.itemWithID(*parentID)) {
        root.update(*parentID, [&](BinderItem &parent) { ProjectModel::appendChild(parent, item); });
        model.setRoot(root);
        model.invalidateTreeIndex();
        // Opens the parent so that the new item can be seen in it.
        IdSet expanded = model.expandedFolders();
        expanded.insert(*parentID);
        model.setExpandedFolders(expanded);
        model.saveExpandedFolders();
        return true;
    }
    ProjectModel::appendChild(root, item);
    model.setRoot(root);
    model.invalidateTreeIndex();
    return false;
}

// Call this once the item is in the tree, since the manifest is saved here. Both services are
// optional and are tested before use.
void finishNewItem(ProjectModel &model, const QUuid &id)
{
    model.setEditorSelection({id});
    if (model.services().writeManifest)
        model.services().writeManifest();
    if (model.services().scheduleServerPush)
        model.services().scheduleServerPush(id);
}

} // namespace velto::NewDocumentFiles
