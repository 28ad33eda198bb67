/*
 * Follows a wiki link by selecting a matching document or, failing that, walking the title as a
 * path and creating what is missing. Each created item is inserted into the model's tree at once,
 * because the next lookup and placement read that tree again. The document comes last, is selected
 * once it is in the tree, and the manifest is written after that.
 */
#include "app/model/links/WikiLinks.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/frontmatter/LineText.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>

namespace velto::WikiLinks {
namespace {

bool titlesMatch(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void selectAlone(ProjectModel &model, const QUuid &id)
{
    model.setEditorSelection({id});
}

// Adds to a copy of the current set, so folders already expanded stay so, and stores the result.
void expand(ProjectModel &model, const QUuid &id)
{
    IdSet expanded = model.expandedFolders();
    expanded.insert(id);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
}

// Inserts `item` among the children of `parentID` at `position` (the end
// when absent), publishes the tree and invalidates the index.
void insertInto(ProjectModel &model, const QUuid &parentID, const BinderItem &item, std::optional<qsizetype> position)
{
    // The change is made on a copy of the tree and handed back whole, so the model goes from the
    // old tree to the new one in a single step.
    BinderItem root = model.root();
    if (parentID == root.id) {
        ProjectModel::insertChild(root, item, position);
    } else {
        root.update(parentID, [&](BinderItem &parent) { ProjectModel::insertChild(parent, item, position); });
    }
    model.setRoot(root);
    model.invalidateTreeIndex();
}

struct Place {
    QUuid parentID;
    std::optional<qsizetype> position; // absent: at the end
};

// Right after the context item when it sits below the top level, else at
// the end of the Journal folder; nothing when neither exists.
std::optional<Place> placeBesideContext(ProjectModel &model, const std::optional<QUuid> &context)
{
    if (context) {
        if (const std::optional<ItemLocation> location = model.locateItem(*context)) {
            // An item directly under the root gives no place, which keeps new pages out of the top
            // level while a Journal exists. An item at index 2 of a folder gives position 3 in
            // that folder.
            if (location->parentID != model.root().id)
                return Place{location->parentID, location->index + 1};
        }
    }
    if (const std::optional<BinderItem> journal = BinderItem::journalFolder(model.root()))
        return Place{journal->id, std::nullopt};
    return std::nullopt;
}

// Without `documentsOnly` a document may match as well, so a path can run through a document that
// has children. Several matches are left to the model's preference.
std::optional<BinderItem> pick(ProjectModel &model, const std::optional<QUuid> &scope, const QString &title,
                               bool documentsOnly)
{
    QList<BinderItem> matches;
    for (const BinderItem &candidate : model.wikiLinkCandidates(scope)) {
        if (documentsOnly && candidate.isFolder)
            continue;
        if (titlesMatch(candidate.title, title))
            matches.append(candidate);
    }
    return model.preferredWikiLinkTarget(matches);
}

// A new, empty document file in the draft folder and its item; nothing
// without a project folder.
std::optional<BinderItem> newDocument(ProjectModel &model, const QString &title, const QString &synopsis)
{
    if (model.projectURL().isEmpty())
        return std::nullopt;
    BinderItem item;
    // The identifier is made first because choosing the file name takes it.
    item.id = QUuid::createUuid();
    item.title = title;
    item.fileName = NewDocumentFiles::uniqueFileName(model, title, item.id, QStringLiteral("md"), false);
    item.synopsis = synopsis;
    // A failed write leaves the item pointing at a missing file, which
    // reads as empty; an existing file is never replaced.
    NewDocumentFiles::writeNewText(QString(), QDir(model.projectURL()).filePath(model.draftFolderName() + u'/' +
                                                                             *item.fileName));
    return item;
}

} // namespace

// " Notes / /Ideas" gives "Notes" and "Ideas"; a title of only slashes and blanks gives an empty
// list, on which openWikilink stops.
QStringList pathParts(const QString &title)
{
    QStringList parts;
    for (const QString &part : title.split(u'/')) {
        const QString trimmed = LineText::trimmedSpacesAndTabs(part);
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

bool canHoldFolder(const ProjectModel &model, const QUuid &parentID)
{
    const BinderItem &root = model.root();
    if (parentID == root.id)
        return true;
    for (const BinderItem &top : root.children) {
        if (!(top.isBibliographyFolder() || top.isTrashFolder()))
            continue;
        // The special folder itself is refused as well as everything below it. An identifier found
        // in neither folder is accepted.
        if (top.id == parentID || top.find(parentID))
            return false;
    }
    return true;
}

void openWikilink(ProjectModel &model, const QString &title, const std::optional<QUuid> &source)
{
    // Decides only where new items go; it plays no part in finding existing ones.
    const std::optional<QUuid> context = source ? source : model.primarySelectionID();

    // An existing document anywhere outside the Trash.
    {
        const std::optional<BinderItem> trash = model.trashFolder();
        QList<BinderItem> matches;
        for (const auto &[item, depth] : model.root().flattened(0)) {
            if (item.isFolder || item.isResource)
                continue;
            if (trash && trash->find(item.id))
                continue;
            // Compares the whole title, slashes included, so an existing document titled
            // "Notes/Ideas" is opened before the title is read as a path.
            if (titlesMatch(item.title, title))
                matches.append(item);
        }
        if (const std::optional<BinderItem> target = model.preferredWikiLinkTarget(matches)) {
            selectAlone(model, target->id);
            return;
        }
    }

    QStringList parts = pathParts(title);
    if (parts.isEmpty())
        return;
    const QString documentTitle = parts.takeLast();

    // Absent until the first folder is found or made; from then on each lookup is limited to the
    // item before it.
    std::optional<QUuid> parent;
    for (const QString &folderName : parts) {
        if (const std::optional<BinderItem> existing = pick(model, parent, folderName, false)) {
            parent = existing->id;
            continue;
        }
        // Only the first missing folder is placed beside the context. Later ones go to the end of
        // the parent just found or made.
        std::optional<Place> place;
        if (parent)
            place = Place{*parent, std::nullopt};
        else
            place = placeBesideContext(model, context);
        if (!place)
            return; // no place for a first folder: nothing is created
        BinderItem item;
        // Where folders are not allowed, a document bears the folder's name instead and takes the
        // rest of the path as its children.
        if (canHoldFolder(model, place->parentID)) {
            item.id = QUuid::createUuid();
            item.title = folderName;
            item.isFolder = true;
        } else {
            const std::optional<BinderItem> document = newDocument(model, folderName, QString());
            if (!document)
                return;
            item = *document;
        }
        // Has to happen before the next round, whose lookup and canHoldFolder check search the
        // model's tree for this parent.
        insertInto(model, place->parentID, item, place->position);
        parent = item.id;
        expand(model, item.id);
    }

    // Folders are skipped here: a folder bearing the document's title does not stop the document
    // from being created.
    if (const std::optional<BinderItem> existing = pick(model, parent, documentTitle, true)) {
        selectAlone(model, existing->id);
        return;
    }

    const std::optional<BinderItem> document =
        newDocument(model, documentTitle, QCoreApplication::translate("WikiLinks", "Created from a wikilink."));
    if (!document)
        return;
    // A lone document finds a place in any case, at the end of the top level if need be. A path
    // whose first folder is missing gives up earlier instead: with no usable context and no
    // Journal, "Ideas" is created, but "Notes/Ideas" is not.
    if (parent) {
        insertInto(model, *parent, *document, std::nullopt);
        expand(model, *parent);
    } else if (const std::optional<Place> place = placeBesideContext(model, context)) {
        insertInto(model, place->parentID, *document, place->position);
        expand(model, place->parentID);
    } else {
        insertInto(model, model.root().id, *document, std::nullopt);
    }
    selectAlone(model, document->id);
    // One write at the end covers the document and any folders made on the way. The service is
    // optional, hence the check.
    if (model.services().writeManifest)
        model.services().writeManifest();
}

} // namespace velto::WikiLinks
