// New documents and folders at the selection, inside an item or at the end
// of a container; each new document gets an empty file in the draft folder.
#include "app/model/binder/BinderOperations.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>

namespace velto {

namespace {

const QString untitled = QStringLiteral("Untitled");

BinderItem newItem(const QUuid &id, const QString &title, bool folder, const std::optional<QString> &fileName)
{
    return BinderItem(id, title, folder, fileName, true, false, false, QString(), QString(), QString(), QString(),
                      QString(), false, 0, false, false, QString(), QString(), false, false, {});
}

BinderItem newFolder()
{
    return newItem(QUuid::createUuid(), QCoreApplication::translate("BinderCreation", "New Folder"), true, std::nullopt);
}

} // namespace

QString BinderOperations::newDocumentTitle(ProjectModel &model)
{
    if (model.preferences().boolValue(QStringLiteral("zettelIDTitles"), false))
        return Dates::formatPattern(model.now(), QStringLiteral("yyyyMMddHHmmss"));
    return untitled;
}

// A new document item titled `title` whose empty file is where the folder
// layout keeps the children of `parentID`, under a free name carrying the
// identifier's fragment (in the draft folder when that place is out of
// reach). A failed write leaves the item pointing at a file that does not
// exist yet.
void BinderOperations::placeNewDocument(BinderItem &item, const QString &title, const QString &extension,
                                        const QUuid &parentID)
{
    const QUuid id = QUuid::createUuid();
    if (const QString placed = NewDocumentFiles::placedPath(m_model, title, id, extension, parentID);
        !placed.isEmpty()) {
        // Made inside the project only, never through a link that leads out.
        const Result<QString> target = PathGuard::prepareWrite(m_model.projectURL(), placed);
        if (target && NewDocumentFiles::writeNewText(QString(), target.value())) {
            item = newItem(id, title, false, placed);
            return;
        }
    }
    const QString name = NewDocumentFiles::uniqueFileName(m_model, title, id, extension, true);
    NewDocumentFiles::writeNewText(QString(), QDir(draftDirectory()).filePath(name));
    item = newItem(id, title, false, name);
}

QUuid BinderOperations::insertionContainer(const std::optional<QUuid> &target)
{
    const QUuid rootID = m_model.root().id;
    if (!target)
        return rootID;
    if (const std::optional<BinderItem> found = m_model.itemWithID(*target); found && !found->isFolder) {
        const std::optional<ItemLocation> location = m_model.locateItem(*target);
        return location ? location->parentID : rootID;
    }
    return *target;
}

void BinderOperations::insertItem(const BinderItem &item, const std::optional<QUuid> &target)
{
    if (m_model.refusesChanges())
        return;
    BinderItem root = m_model.root();
    const QUuid container = insertionContainer(target);
    // Only the container's list changes: the binder's index follows it.
    if (container == root.id) {
        root.children.append(item);
        m_model.setRootWithChildrenChanged(root, {container});
    } else if (root.update(container, [&](BinderItem &parent) { parent.children.append(item); })) {
        m_model.setRootWithChildrenChanged(root, {container});
        expandFolder(container);
    }
    writeManifest();
}

void BinderOperations::createDocument(const std::optional<QUuid> &target, const QString &extension)
{
    if (m_model.refusesChanges())
        return;
    if (m_model.projectURL().isEmpty())
        return;
    BinderItem document;
    placeNewDocument(document, newDocumentTitle(m_model), extension, insertionContainer(target));
    insertItem(document, target);
    m_model.setStayInGroupViewOnce(true);
    selectOnly(document.id);
}

void BinderOperations::addNewDocument(const std::optional<QUuid> &selection, const QString &extension)
{
    if (m_model.refusesChanges())
        return;
    if (m_model.projectURL().isEmpty())
        return;
    const std::optional<BinderItem> selected = selection ? m_model.itemWithID(*selection) : std::nullopt;
    if (selected && selected->isFolder) {
        createDocument(selection, extension);
        return;
    }
    const std::optional<ItemLocation> location = selected ? m_model.locateItem(*selection) : std::nullopt;
    if (!location) {
        createDocument(std::nullopt, extension);
        return;
    }
    BinderItem document;
    placeNewDocument(document, newDocumentTitle(m_model), extension, location->parentID);
    BinderItem root = m_model.root();
    const auto insertAfterSelection = [&](BinderItem &parent) {
        parent.children.insert(std::min(location->index + 1, parent.children.size()), document);
    };
    // Only the selection's list changes: the binder's index follows it (a
    // new index of a large binder, and every lookup walking the binder
    // until it is made, held the window for each document added).
    if (location->parentID == root.id) {
        insertAfterSelection(root);
        m_model.setRootWithChildrenChanged(root, {root.id});
    } else if (root.update(location->parentID, insertAfterSelection)) {
        m_model.setRootWithChildrenChanged(root, {location->parentID});
        expandFolder(location->parentID);
    }
    m_model.setStayInGroupViewOnce(true);
    selectOnly(document.id);
    writeManifest();
}

void BinderOperations::addItem(const QUuid &parent, bool folder, const QString &extension)
{
    if (m_model.refusesChanges())
        return;
    if (!m_model.itemWithID(parent))
        return;
    BinderItem item;
    if (folder) {
        if (!BinderPlacement::canHoldFolder(m_model.root(), parent)) {
            m_model.presentError(BinderPlacement::folderPlacementMessage());
            return;
        }
        item = newFolder();
    } else {
        if (m_model.projectURL().isEmpty())
            return;
        placeNewDocument(item, untitled, extension, parent);
    }
    // A document may hold children too and keeps its own text.
    BinderItem root = m_model.root();
    root.update(parent, [&](BinderItem &node) { node.children.append(item); });
    commitRoot(root);
    expandFolder(parent);
    m_model.setStayInGroupViewOnce(true);
    selectOnly(item.id);
    writeManifest();
}

void BinderOperations::addFolder(const std::optional<QUuid> &selection)
{
    if (m_model.refusesChanges())
        return;
    if (!BinderPlacement::canAddFolder(m_model, selection)) {
        m_model.presentError(BinderPlacement::folderPlacementMessage());
        return;
    }
    const BinderItem folder = newFolder();
    insertItem(folder, selection);
    m_model.setStayInGroupViewOnce(true);
    selectOnly(folder.id);
}

} // namespace velto
