/*
 * Brings dropped files and folders into the project in two stages: first the bytes on disk, then
 * the binder tree. importFiles() finds the receiving folder from the anchor, and a Copier walks
 * each path, returning a binder item for what it copied and noting skipped files and duplicates as
 * it goes. The tree is changed once, after all copying, and the manifest is written after that. A
 * failure on one file does not undo or stop the others.
 */
#include "app/binder/ResearchFileImport.h"

#include "app/binder/BinderDropRules.h"
#include "app/model/binder/ItemLocations.h"
#include "app/model/binder/ResearchDuplicateFinder.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace velto {

namespace {

// "name.ext", then "name 2.ext", "name 3.ext", … until unused in `folder`.
QString freeName(const QDir &folder, const QString &fileName)
{
    // exists() follows links, so a link with a missing target reports false though its name is
    // taken; isSymLink() catches that case.
    if (!QFileInfo::exists(folder.filePath(fileName)) && !QFileInfo(folder.filePath(fileName)).isSymLink())
        return fileName;
    // The number goes before the last suffix only: "notes.tar.gz" becomes "notes.tar 2.gz", and
    // "README" becomes "README 2".
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = stem + u' ' + QString::number(n) + suffix;
        const QString path = folder.filePath(candidate);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return candidate;
    }
}

BinderItem resourceItem(const QString &title, const QString &relativePath)
{
    // fileName holds the path relative to the project folder, not an absolute one.
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isResource = true;
    item.includeInCompile = false;
    item.fileName = relativePath;
    return item;
}

BinderItem folderItem(const QString &title)
{
    // Unlike a resource item, a folder item is given no fileName here; its title is the name used
    // on disk.
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = true;
    item.includeInCompile = false;
    return item;
}

// Carries the state shared by all paths of one import. It keeps references to the skipped list and
// the duplicate finder, so both must outlive it.
class Copier {
public:
    Copier(const QString &projectFolder, QStringList &skipped, ResearchDuplicateFinder &duplicates)
        : m_project(projectFolder), m_skipped(skipped), m_duplicates(duplicates)
    {
    }

    // The entries that already held a dropped file's bytes (their file
    // names), and the last of them.
    QStringList alreadyIn;
    std::optional<QUuid> lastDuplicate;

    // Copies one dropped path into `folder` (relative to the project);
    // returns the binder item for it, or none.
    std::optional<BinderItem> copy(const QString &source, const QString &folder, bool dropped)
    {
        const QFileInfo info(source);
        // A link inside a dropped folder is never followed: it could lead
        // anywhere on the disk.
        if (info.isSymLink() && !dropped)
            return std::nullopt;
        // The bytes come from the link's target, but info still names the link, so the copy and
        // any skip message use the name the writer dropped.
        const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : source);
        if (!target.exists()) {
            m_skipped.append(info.fileName());
            return std::nullopt;
        }
        // A file whose bytes Research already holds is not copied again.
        if (target.isFile()) {
            if (const std::optional<BinderItem> same = m_duplicates.duplicateOfFile(target.absoluteFilePath())) {
                // Keeps what follows the last slash: "Research/a.pdf" gives "a.pdf". Without a
                // slash lastIndexOf() is -1, so mid(0) keeps the whole name.
                alreadyIn.append(same->fileName ? same->fileName->mid(same->fileName->lastIndexOf(u'/') + 1)
                                                : same->title);
                lastDuplicate = same->id;
                return std::nullopt;
            }
        }
        const QDir destination(QDir(m_project).filePath(folder));
        // The folder must resolve inside the project before anything is
        // made in it, and still after.
        if (!PathGuard::isInside(m_project, destination.path()) || !QDir().mkpath(destination.path()) ||
            !PathGuard::isInside(m_project, destination.path())) {
            m_skipped.append(info.fileName());
            return std::nullopt;
        }
        // The name is chosen after the folder has been made, and QFile::copy() below refuses to
        // overwrite, so an existing file is not replaced.
        const QString name = freeName(destination, info.fileName());
        const QString relative = folder + u'/' + name;
        if (target.isDir()) {
            BinderItem item = folderItem(name);
            const QDir dir(target.absoluteFilePath());
            // Hidden and System widen the listing to special files, which copy() then reports as
            // skipped; names starting with a dot are passed over silently below.
            const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                                QDir::System,
                                                            QDir::Name | QDir::IgnoreCase);
            // Made here so that an empty dropped folder exists on disk too; the children's own
            // calls would otherwise be the ones to create it.
            QDir().mkpath(destination.filePath(name));
            for (const QFileInfo &entry : entries) {
                if (entry.fileName().startsWith(u'.'))
                    continue;
                // False marks the entry as found, not dropped, which is what makes copy() leave
                // links out. A child that gives no item is omitted while its folder is kept.
                if (std::optional<BinderItem> child = copy(entry.absoluteFilePath(), relative, false))
                    item.children.append(*child);
            }
            return item;
        }
        // What is neither a folder nor a regular file, such as a pipe, can't be copied as a
        // document.
        if (!target.isFile()) {
            m_skipped.append(info.fileName());
            return std::nullopt;
        }
        if (!QFile::copy(target.absoluteFilePath(), destination.filePath(name))) {
            m_skipped.append(info.fileName());
            return std::nullopt;
        }
        // A name such as ".bib" has an empty base name, so the full name serves as the title;
        // "smith 2.pdf" is titled "smith 2".
        BinderItem item = resourceItem(
            QFileInfo(name).completeBaseName().isEmpty() ? name : QFileInfo(name).completeBaseName(), relative);
        // Registered at once, so the finder knows this copy before the next file of the same drop
        // is looked up.
        m_duplicates.add(item, destination.filePath(name));
        return item;
    }

private:
    QString m_project;
    QStringList &m_skipped;
    ResearchDuplicateFinder &m_duplicates;
};

} // namespace

ResearchFileImport::Outcome ResearchFileImport::importFiles(ProjectModel &model, const QStringList &paths,
                                                            const QUuid &anchor)
{
    Outcome outcome;
    // These early exits return an empty outcome without a message; nothing has been copied yet.
    if (model.projectURL().isEmpty() || paths.isEmpty() || !BinderDropRules::isInResearch(model.root(), anchor))
        return outcome;
    const std::optional<BinderItem> anchorItem = model.itemWithID(anchor);
    if (!anchorItem)
        return outcome;
    // The folder row that takes the files: the anchor itself, or its parent.
    QUuid parent = anchor;
    if (!anchorItem->isFolder) {
        const std::optional<ItemLocation> location = model.locateItem(anchor);
        if (!location)
            return outcome;
        parent = location->parentID;
    }
    const std::optional<QString> folder = ItemLocations::itemFolderPath(model, parent);
    if (!folder)
        return outcome;

    ResearchDuplicateFinder duplicates(model);
    // The copier writes straight into outcome.skipped, while its duplicates are handed over at the
    // end.
    Copier copier(model.projectURL(), outcome.skipped, duplicates);
    QList<BinderItem> items;
    for (const QString &path : paths) {
        if (std::optional<BinderItem> item = copier.copy(QFileInfo(path).absoluteFilePath(), *folder, true))
            items.append(*item);
    }
    if (!items.isEmpty()) {
        // The change is made on a copy of the tree, which then replaces the model's root in one
        // step. New items go after the holder's existing children, in the order of the paths.
        BinderItem root = model.root();
        root.update(parent, [&items](BinderItem &holder) {
            for (const BinderItem &item : items)
                holder.children.append(item);
        });
        model.invalidateTreeIndex();
        model.setRoot(root);
        for (const BinderItem &item : items)
            outcome.added.append(item.id);
        QSet<QUuid> expanded = model.expandedFolders();
        // The receiving folder is unfolded so that the new rows can be seen; the stored set is
        // rewritten only when it changes.
        if (!expanded.contains(parent)) {
            expanded.insert(parent);
            model.setExpandedFolders(expanded);
            model.saveExpandedFolders();
        }
        // Here items is not empty, so added has a first element.
        model.setEditorSelection({outcome.added.first()});
        if (model.services().writeManifest)
            model.services().writeManifest();
    } else if (copier.lastDuplicate) {
        // Reached when no item came back. A dropped folder yields an item even if all its files
        // were duplicates, so then the folder is selected instead.
        model.setEditorSelection({*copier.lastDuplicate});
    }
    outcome.alreadyIn = copier.alreadyIn;
    if (copier.alreadyIn.size() == 1)
        model.showNotice(QObject::tr("Already in Research as %1").arg(copier.alreadyIn.first()),
                         QStringLiteral("doc.on.doc"));
    else if (copier.alreadyIn.size() > 1)
        model.showNotice(QObject::tr("%1 files were already in Research").arg(copier.alreadyIn.size()),
                         QStringLiteral("doc.on.doc"));
    // Shown for partial failures too: files copied successfully stay in the project, and the
    // message names just the skipped ones.
    if (!outcome.skipped.isEmpty())
        model.presentError(QObject::tr("Could not import %1 into Research.").arg(outcome.skipped.join(QStringLiteral(", "))));
    return outcome;
}

} // namespace velto
