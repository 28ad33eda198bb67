#include "app/model/watch/ResearchReconcile.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/FolderLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace velto::ResearchReconcile {

namespace {

const QString researchFolderName = QStringLiteral("Research");

QString lastPathComponent(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// Project-relative paths ("Research/…") of the regular files under the
// Research folder, sorted. Hidden entries and links (to files or folders)
// are left out; only real folders are entered.
QStringList researchFilesOnDisk(const QString &projectFolder)
{
    QStringList files;
    const QString research = QDir(projectFolder).filePath(researchFolderName);
    const QFileInfo top(research);
    if (!top.isDir() || top.isSymLink() || !PathGuard::isInside(projectFolder, research))
        return files;
    QStringList pending{researchFolderName};
    while (!pending.isEmpty()) {
        const QString relative = pending.takeLast();
        const QDir dir(QDir(projectFolder).filePath(relative));
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName().startsWith(u'.') || entry.isSymLink())
                continue;
            const QString path = relative + u'/' + entry.fileName();
            if (entry.isDir())
                pending.append(path);
            else if (entry.isFile())
                files.append(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

BinderItem researchFolderItem(const QString &title)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = true;
    item.includeInCompile = false;
    item.onBoard = false;
    return item;
}

BinderItem researchFileItem(const QString &relativePath)
{
    const QString name = lastPathComponent(relativePath);
    const QString stem = QFileInfo(name).completeBaseName();
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = stem.isEmpty() ? name : stem;
    item.isResource = true;
    item.includeInCompile = false;
    item.onBoard = false;
    item.fileName = relativePath;
    return item;
}

// The binder folder inside `folder` standing for the disk folder named
// `component`, made when there is none.
BinderItem &childFolderFor(BinderItem &folder, const QString &component)
{
    for (BinderItem &child : folder.children)
        if (child.isFolder && FolderLayout::safeFolderTitle(child.title) == component)
            return child;
    folder.children.append(researchFolderItem(component));
    return folder.children.last();
}

void addFileUnder(BinderItem &research, const QString &relativePath)
{
    // "Research/a/b/file.pdf": the folders between the Research folder and
    // the file.
    QStringList components = relativePath.split(u'/');
    components.removeFirst();
    components.removeLast();
    BinderItem *holder = &research;
    for (const QString &component : components)
        holder = &childFolderFor(*holder, component);
    holder->children.append(researchFileItem(relativePath));
}

} // namespace

Outcome run(ProjectModel &model)
{
    Outcome outcome;
    const QString projectFolder = model.projectURL();
    if (projectFolder.isEmpty())
        return outcome;
    const QStringList onDisk = researchFilesOnDisk(projectFolder);

    // Every name an item gives, wherever it stands (the Trash included: a
    // trashed file is not taken in again).
    QSet<QString> named;
    QHash<QString, QList<QUuid>> missingByName; // lower-case last component → items
    QHash<QUuid, int> missingCount;
    const QString prefix = researchFolderName + u'/';
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (!item.fileName || item.fileName->isEmpty())
            continue;
        named.insert(*item.fileName);
        if (!item.isResource || !item.fileName->startsWith(prefix))
            continue;
        const QString file = model.fileURL(item);
        if (file.isEmpty())
            continue;
        const QFileInfo info(file);
        if (info.exists() || info.isSymLink())
            continue;
        missingByName[lastPathComponent(*item.fileName).toLower()].append(item.id);
    }

    QStringList unnamed;
    QHash<QString, QStringList> unnamedByName;
    for (const QString &path : onDisk) {
        if (named.contains(path))
            continue;
        unnamed.append(path);
        unnamedByName[lastPathComponent(path).toLower()].append(path);
    }
    if (unnamed.isEmpty())
        return outcome;

    BinderItem root = model.root();
    QSet<QString> relinkedPaths;
    for (auto it = missingByName.cbegin(); it != missingByName.cend(); ++it) {
        const QStringList candidates = unnamedByName.value(it.key());
        // Two missing items or two candidate files: which belongs to which
        // is a guess, so neither is touched.
        if (it.value().size() != 1 || candidates.size() != 1)
            continue;
        const QString path = candidates.first();
        root.update(it.value().first(), [&path](BinderItem &item) { item.fileName = path; });
        relinkedPaths.insert(path);
        ++outcome.relinked;
    }

    BinderItem *research = nullptr;
    for (BinderItem &top : root.children)
        if (top.isResearchFolder()) {
            research = &top;
            break;
        }
    if (research) {
        for (const QString &path : unnamed) {
            if (relinkedPaths.contains(path))
                continue;
            addFileUnder(*research, path);
            ++outcome.added;
        }
    }

    if (!outcome.changed())
        return outcome;
    model.setRoot(root);
    model.invalidateTreeIndex();
    if (model.services().writeManifest)
        model.services().writeManifest();
    return outcome;
}

} // namespace velto::ResearchReconcile
