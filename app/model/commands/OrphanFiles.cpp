#include "app/model/commands/OrphanFiles.h"

#include "app/model/cloud/CloudFileProbe.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/ProjectFiles.h"
#include "app/model/storage/ProjectFolderScan.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ResearchNaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace velto::OrphanFiles {

namespace {

// Standardized and, where the file exists, with every link resolved.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Which file a path names, links followed: one stat, where resolving the
// path would read every folder on the way (a binder of 100,000 documents
// must not pay that per document). Nothing for a missing file, which no
// scanned file can be.
using FileKey = QPair<quint64, quint64>;
std::optional<FileKey> fileKey(const QString &path)
{
    const std::optional<BoundedRead::FileIdentity> identity = BoundedRead::identityOf(path);
    if (!identity)
        return std::nullopt;
    return FileKey{quint64(identity->device), quint64(identity->inode)};
}

// The walked file an item names, for an item whose file the walk can speak
// for: a name in one of the project's own folders (or a bare legacy name
// whose file is in Draft) that is a regular file reached through no link.
// Nothing for every other item: its path is resolved and confined as before.
// The file's place in the walk's files(), or `missing` when the walk knows
// there is nothing at that name (a binder sent without its files).
struct NamedFile {
    std::optional<qsizetype> file;
    bool missing = false;
};
NamedFile scannedFile(const BinderItem &item, const ProjectFolderScan &scan)
{
    if (!item.fileName || item.fileName->isEmpty() || item.isResource || item.fileName->startsWith(u'/'))
        return {};
    const QString &name = *item.fileName;
    ProjectFolderScan::Entry entry;
    const bool bare = !ProjectFiles::hasLayoutPrefix(name);
    const QString relative = bare ? QStringLiteral("Draft/") + name : name;
    switch (scan.look(relative, &entry)) {
    case ProjectFolderScan::Seen::Absent:
        // A bare name's file may lie in Content instead.
        return {std::nullopt, !bare || scan.look(QStringLiteral("Content/") + name) == ProjectFolderScan::Seen::Absent};
    case ProjectFolderScan::Seen::Unknown: return {};
    case ProjectFolderScan::Seen::Present: break;
    }
    if (entry.kind != ProjectFolderScan::Kind::File || entry.file < 0)
        return {};
    return {entry.file, false};
}

// Whether a walked path is a regular file (not a link): as the walk saw it,
// unless a pass changed it since (then one look at the file system).
bool isWalkedFile(const QString &relative, const QString &path, const ProjectFolderScan &scan)
{
    ProjectFolderScan::Entry entry;
    switch (scan.look(relative, &entry)) {
    case ProjectFolderScan::Seen::Present: return entry.kind == ProjectFolderScan::Kind::File;
    case ProjectFolderScan::Seen::Absent: return false;
    case ProjectFolderScan::Seen::Unknown: break;
    }
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

QString freeDestination(const QString &wanted)
{
    if (!QFileInfo(wanted).exists() && !QFileInfo(wanted).isSymLink())
        return wanted;
    const QFileInfo info(wanted);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const bool hasExtension = dot > 0;
    const QString stem = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? name.mid(dot + 1) : QString();
    for (int counter = 2;; ++counter) {
        QString candidate = stem + u'-' + QString::number(counter);
        if (hasExtension)
            candidate += u'.' + extension;
        const QString path = QDir(info.absolutePath()).filePath(candidate);
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            return path;
    }
}

} // namespace

QString keptForMissingNotice(int count)
{
    return QCoreApplication::translate("OrphanFiles",
                                       "No file was moved: %n document(s) of the binder have no file, and an unused "
                                       "file may be theirs.",
                                       nullptr, count);
}

QString movedNotice(int count)
{
    return QCoreApplication::translate("OrphanFiles", "Moved %n unused file(s) to .velto-trash", nullptr, count);
}

void removeEmptySubfolders(const QString &folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        removeEmptySubfolders(entry.absoluteFilePath());
        QDir().rmdir(entry.absoluteFilePath()); // fails, harmlessly, unless empty
    }
}

Found findUnused(const BinderItem &root, const QString &project, bool interactive, const ProjectFolderScan *given,
                 const std::function<QString(const BinderItem &)> &fileOf, const QStringList &protectedPaths)
{
    Found found;
    if (project.isEmpty())
        return found;
    found.scanned = QStringList{QStringLiteral("Draft"), QStringLiteral("Content")};
    if (interactive)
        found.scanned.append(QStringLiteral("Research"));
    // One walk of the scanned folders tells most items' files apart without
    // asking the file system about each item again.
    std::optional<ProjectFolderScan> ownScan;
    const ProjectFolderScan *scan = given;
    const auto covers = [&](const ProjectFolderScan &candidate) {
        return candidate.projectFolder() == QDir::cleanPath(project)
               && std::all_of(found.scanned.cbegin(), found.scanned.cend(), [&](const QString &name) {
                      return candidate.walked(name) || !QFileInfo(QDir(project).filePath(name)).isDir();
                  });
    };
    if (!scan || !covers(*scan)) {
        ownScan.emplace(project, found.scanned);
        scan = &*ownScan;
    }

    // Every item's file counts, a folder's too: a document turned into a
    // folder keeps its file and text for the way back. Files count by
    // identity: one reached through a link inside the project, or under a
    // second name, is in use too. A walked file an item names directly is
    // in use by its path alone; its identity is asked only when some other
    // walked file may be a second name of it.
    const QStringList &walkedFiles = scan->files();
    std::vector<bool> named(size_t(walkedFiles.size()), false);
    QSet<FileKey> referenced;
    int withoutFile = 0;
    root.forEachDescendant([&](const BinderItem &item) {
        const NamedFile walked = scannedFile(item, *scan);
        if (walked.file) {
            found.anyReferenced = true;
            named[size_t(*walked.file)] = true;
            return;
        }
        // No file by that name, nor a link: a document whose file is gone.
        if (walked.missing) {
            found.anyReferenced = true;
            if (!item.isFolder)
                ++withoutFile;
            return;
        }
        const QString path = fileOf(item);
        if (path.isEmpty())
            return;
        found.anyReferenced = true;
        if (const std::optional<FileKey> key = fileKey(path))
            referenced.insert(*key);
        else if (!item.isFolder && !item.isResource)
            ++withoutFile;
    });
    found.withoutFile = withoutFile;
    // An unused file may be the document of an item that has none (another
    // program renamed or moved it): nothing is moved away meanwhile.
    if (!found.anyReferenced || withoutFile > 0)
        return found;
    for (const QString &relative : protectedPaths) {
        // A walked file an item names is in use already.
        ProjectFolderScan::Entry entry;
        if (scan->look(relative, &entry) == ProjectFolderScan::Seen::Present && entry.file >= 0
            && named[size_t(entry.file)])
            continue;
        if (const std::optional<FileKey> key = fileKey(QDir(project).filePath(relative)))
            referenced.insert(*key);
    }

    found.projectPath = resolvedPath(project);
    std::optional<QSet<FileKey>> namedKeys;
    // The walk enters no folder that is a link, and takes no link for a file.
    for (const QString &name : std::as_const(found.scanned)) {
        if (!scan->walked(name))
            continue;
        const QString below = name + u'/';
        for (qsizetype index = 0; index < walkedFiles.size(); ++index) {
            const QString &relative = walkedFiles[index];
            if (named[size_t(index)] || !relative.startsWith(below)
                || ScratchFiles::isScratch(relative.mid(relative.lastIndexOf(u'/') + 1)))
                continue;
            const QString path = found.projectPath + u'/' + relative;
            if (!isWalkedFile(relative, path, *scan))
                continue;
            const std::optional<FileKey> key = fileKey(path);
            if (!key || referenced.contains(*key))
                continue;
            if (!namedKeys) {
                namedKeys.emplace();
                for (qsizetype other = 0; other < walkedFiles.size(); ++other)
                    if (named[size_t(other)])
                        if (const std::optional<FileKey> namedKey =
                                fileKey(found.projectPath + u'/' + walkedFiles[other]))
                            namedKeys->insert(*namedKey);
            }
            if (namedKeys->contains(*key))
                continue;
            found.moves.append({path, relative});
        }
    }
    return found;
}

int moveUnused(const Found &found, const Options &options)
{
    if (found.moves.isEmpty())
        return 0;
    CloudFileProbe &probe = options.probe ? *options.probe : *CloudFileProbe::platform();
    QList<Found::Move> moves;
    for (const Found::Move &move : found.moves) {
        if (probe.isPlaceholder(move.source))
            continue;
        if (options.heldElsewhere && options.heldElsewhere(move.relative))
            continue;
        moves.append(move);
    }
    if (moves.size() > confirmationThreshold && !(options.confirmMany && options.confirmMany(int(moves.size()))))
        return 0;

    // The trash is a folder of the project: one that is a link leading out
    // takes nothing, nor does a folder inside it that leads out.
    const QString trashName = QString::fromUtf16(trashFolderName);
    if (moves.isEmpty() || !PathGuard::sideFolder(found.projectPath, trashName))
        return 0;
    int moved = 0;
    for (const Found::Move &move : std::as_const(moves)) {
        const Result<QString> wanted = PathGuard::prepareWrite(found.projectPath, trashName + u'/' + move.relative);
        if (wanted && QFile::rename(move.source, freeDestination(*wanted)))
            ++moved;
    }
    if (moved > 0) {
        for (const QString &name : std::as_const(found.scanned))
            removeEmptySubfolders(QDir(found.projectPath).filePath(name));
    }
    return moved;
}

int pruneOrphanFiles(ProjectModel &model, const Options &options)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return 0;
    if (!options.interactive && !options.manifestWriteSettled)
        return 0;
    const Found found = findUnused(
        model.root(), project, options.interactive, options.scan,
        [&model](const BinderItem &item) { return model.fileURL(item); }, options.protectedPaths);
    if (options.documentsWithoutFile)
        *options.documentsWithoutFile = found.withoutFile;
    return moveUnused(found, options);
}

void cleanUpUnusedFiles(ProjectModel &model, const std::function<void()> &reconcileResearch,
                        const std::function<bool(int count)> &confirmMany)
{
    if (model.projectURL().isEmpty()) {
        model.showNotice(QCoreApplication::translate("OrphanFiles", "Open a project first"), QStringLiteral("folder"));
        return;
    }
    if (reconcileResearch)
        reconcileResearch();
    Options options;
    options.interactive = true;
    options.confirmMany = confirmMany ? confirmMany : [](int) { return true; };
    int withoutFile = 0;
    options.documentsWithoutFile = &withoutFile;
    const int moved = pruneOrphanFiles(model, options);
    if (model.services().writeManifest)
        model.services().writeManifest();
    if (withoutFile > 0)
        model.showNotice(keptForMissingNotice(withoutFile), QStringLiteral("exclamationmark.triangle"));
    else if (moved == 0)
        model.showNotice(QCoreApplication::translate("OrphanFiles", "No unused files"), QStringLiteral("checkmark.circle"));
    else
        model.showNotice(movedNotice(moved), QStringLiteral("trash"));
}

} // namespace velto::OrphanFiles
