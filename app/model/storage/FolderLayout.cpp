#include "app/model/storage/FolderLayout.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/MovedPathRewriter.h"
#include "app/model/storage/ProjectFiles.h"
#include "app/model/storage/ProjectFolderScan.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/TextFileWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <climits>
#include <vector>

namespace velto::FolderLayout {

namespace {

const QStringList &specialFolderTitles()
{
    static const QStringList titles{"Research", "Bibliography", "Templates", "Trash"};
    return titles;
}

bool isJournalPlace(const BinderItem &item, const LayoutContext &context)
{
    return (item.isFolder && item.title == u"Journal" && !item.includeInCompile)
           || (context.journalFolderID && item.id == *context.journalFolderID);
}

QString fragmentOf(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).left(4).toLower();
}

// The extension of a file name's last part, lower-cased, as
// QFileInfo::suffix() gives it (asked of QFileInfo for a hidden name).
QString lowerSuffix(const QString &fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    if (nameStart < fileName.size() && fileName[nameStart] == u'.')
        return QFileInfo(fileName).suffix().toLower();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < nameStart ? QString() : fileName.mid(dot + 1).toLower();
}

// The folder a binder folder's documents go in: the folder named after it
// inside its parent's, unless the file system cannot hold that path (a
// name longer than a folder name may be, or a path too long to reach a
// file in): then they stay in the parent's folder, however deep the binder
// nests below.
QString nestedFolder(const QString &parent, const QString &title, const LayoutContext &context)
{
    const QString name = safeFolderTitle(title);
    const QString nested = parent + u'/' + name;
    const qsizetype pathBytes = QFile::encodeName(context.projectFolder).size() + 1 + QFile::encodeName(nested).size();
    // Room is left for the document's own file name after the folder.
    if (QFile::encodeName(name).size() > NAME_MAX || pathBytes + 1 + NAME_MAX >= PATH_MAX)
        return parent;
    return nested;
}

// Places every document below `items`, depth first with a stack of its
// own: a binder may nest thousands of levels deep.
void walk(const QList<BinderItem> &items, const QString &folder, bool alwaysAddFragment, LayoutPass &pass,
          LayoutContext &context)
{
    struct Level {
        const QList<BinderItem> *items;
        qsizetype next;
        QString folder;
        bool alwaysAddFragment;
    };
    std::vector<Level> stack{{&items, 0, folder, alwaysAddFragment}};
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.items->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = level.items->at(level.next++);
        if (isJournalPlace(item, context)) {
            stack.push_back({&item.children, 0, QStringLiteral("Journal"), false});
            continue;
        }
        syncDocumentFileName(item, level.folder, level.alwaysAddFragment, pass, context);
        if (item.children.isEmpty())
            continue;
        QString childFolder = item.isFolder ? nestedFolder(level.folder, item.title, context) : level.folder;
        const bool fragments = level.alwaysAddFragment;
        stack.push_back({&item.children, 0, std::move(childFolder), fragments}); // `level` is gone from here on
    }
}

void relocationFailed(const BinderItem &item, const QString &reason, LayoutContext &context)
{
    if (context.presentError)
        context.presentError(QStringLiteral("Could not relocate %1: %2").arg(Unicode::quotedName(item.title), reason));
}

// Sets the file names of the first items (in preorder) carrying the
// identifiers still in `names`, taking each out once set. Walked with a
// stack of its own: a binder may be thousands of levels deep.
void setFileNamesInPreorder(QList<BinderItem> &items, QHash<QUuid, QString> &names)
{
    struct Level {
        QList<BinderItem> *list;
        qsizetype next;
    };
    std::vector<Level> stack{{&items, 0}};
    while (!stack.empty() && !names.isEmpty()) {
        Level &level = stack.back();
        if (level.next == level.list->size()) {
            stack.pop_back();
            continue;
        }
        BinderItem &item = (*level.list)[level.next++];
        if (const auto found = names.find(item.id); found != names.end()) {
            item.fileName = found.value();
            names.erase(found);
        }
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
}

// An open document takes in a change its file went through.
void noticeRewrite(const QUuid &id, LayoutContext &context)
{
    if (context.documents)
        if (BinderTextDocument *doc = context.documents->document(id))
            doc->noticeFileChanged();
}

// Every binder document file outside the Trash gets the replacement, in the
// file's own encoding; a file whose encoding cannot hold the new text is
// left as it was, and the writer is told.
bool rewriteLinksInFiles(const QList<MovedPair> &pairs, LayoutContext &context)
{
    bool anyChanged = false;
    QStringList refused;
    const MovedPathRewriter rewriter(pairs);
    const QString trash = QDir(context.projectFolder).filePath("Trash") + '/';
    ProjectFiles::ConfinementCache confinement(context.projectFolder, context.scan);
    for (const auto &[item, depth] : context.root->flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource)
            continue;
        const std::optional<QString> path = ProjectFiles::fileURL(item, context.projectFolder, &confinement);
        // A file that is not there has no links to rewrite (nor has
        // anything but a regular file: the read below takes nothing else).
        if (!path || path->startsWith(trash))
            continue;
        // Most files hold no moved path: a read without the lock passes them
        // over. The rewrite itself runs in the file's own encoding under the
        // document write lock, so a link rewrite beside this one loses nothing.
        const std::optional<QByteArray> bytes = StorageFiles::readRegularFile(*path);
        if (!bytes || !rewriter.rewrite(TextDecoding::decode(*bytes).value_or(QString())))
            continue;
        QString before;
        QString after;
        // A rewritten file is a new file at the same path.
        confinement.forget(*path);
        const RewriteResult result = rewriteTextFile(*path, [&](const QString &text) {
            const std::optional<QString> rewritten = rewriter.rewrite(text);
            if (rewritten) {
                before = text;
                after = *rewritten;
            }
            return rewritten;
        });
        if (result.outcome == RewriteOutcome::WouldReencode || result.outcome == RewriteOutcome::WriteFailed)
            refused << result.message;
        if (!result.written())
            continue;
        anyChanged = true;
        if (context.journal)
            context.journal->rewrites.append({item.id, *path, before, after});
        noticeRewrite(item.id, context);
    }
    if (!refused.isEmpty() && context.presentError)
        context.presentError(QStringLiteral("Links to moved files were not updated in every document. ")
                             + refused.join(u' '));
    return anyChanged;
}

void relinkAfterMove(const QList<MovedPair> &pairs, LayoutContext &context)
{
    if (pairs.isEmpty())
        return;
    if (context.relinkBoardItems) {
        context.relinkBoardItems(pairs);
        if (context.journal)
            context.journal->boardPairs = pairs;
    }
    if (rewriteLinksInFiles(linkPairs(pairs), context) && context.advanceEditTicker)
        context.advanceEditTicker();
}

// Puts back the links a pass rewrote, while each file still holds exactly
// what the pass wrote: a file changed since then by someone else keeps
// their change.
bool restoreRewrittenLinks(const QList<LayoutJournal::Rewrite> &rewrites, LayoutContext &context)
{
    bool anyRestored = false;
    for (auto it = rewrites.crbegin(); it != rewrites.crend(); ++it) {
        const LayoutJournal::Rewrite &rewrite = *it;
        const RewriteResult result = rewriteTextFile(rewrite.path, [&](const QString &text) {
            return text == rewrite.after ? std::optional<QString>(rewrite.before) : std::nullopt;
        });
        if (!result.written()) {
            qCWarning(storagelog::cloud(), "Could not put back the links of %s: %s",
                      qUtf8Printable(QFileInfo(rewrite.path).fileName()),
                      qUtf8Printable(result.message.isEmpty() ? QStringLiteral("it changed since")
                                                              : result.message));
            continue;
        }
        anyRestored = true;
        noticeRewrite(rewrite.id, context);
    }
    return anyRestored;
}

bool onlyIgnorableEntries(const QString &folder, const QStringList &ignorable)
{
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        if (!ignorable.contains(name))
            return false;
    return true;
}

} // namespace

QString safeTitle(const QString &title)
{
    // A direction control would show the name on disk reversed (a title
    // "Notes\u202Efdp.md" reads as another file's name), and the invisible
    // ones make two names that look alike differ.
    QString safe = Unicode::withoutInvisibleControls(title);
    safe.replace('/', '-').replace(':', '-');
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("Untitled") : safe;
}

QString safeFolderTitle(const QString &title)
{
    const QString safe = safeTitle(title);
    return (safe == u"." || safe == u"..") ? QStringLiteral("Untitled") : safe;
}

bool isLayoutPathTaken(const QString &candidate, const QString &currentPath, const QSet<QString> &takenPaths,
                       const QString &projectFolder, const ProjectFiles::ConfinementCache &files)
{
    if (candidate == currentPath)
        return false;
    if (takenPaths.contains(candidate))
        return true;
    return files.entryExists(QDir(projectFolder).filePath(candidate));
}

void syncDocumentFileName(const BinderItem &item, const QString &folder, bool alwaysAddFragment, LayoutPass &pass,
                          LayoutContext &context)
{
    if (item.isFolder || item.isResource || !item.fileName)
        return;
    if (!pass.confinement)
        pass.confinement = std::make_shared<ProjectFiles::ConfinementCache>(context.projectFolder, context.scan);
    const std::optional<QString> url = ProjectFiles::fileURL(item, context.projectFolder, pass.confinement.get());
    if (!url)
        return;
    const qsizetype seenBefore = pass.seenItemIDs.size();
    pass.seenItemIDs.insert(item.id);
    if (pass.seenItemIDs.size() == seenBefore) {
        qCCritical(storagelog::cloud(),
                   "Duplicate binder document identity during filename sync: %s — skipped the repeated entry",
                   qUtf8Printable(item.id.toString(QUuid::WithoutBraces).toUpper()));
        return;
    }
    CloudDriveProbe &cloud = context.cloud ? *context.cloud : CloudDriveProbe::local();
    const bool fileExists = pass.confinement->exists(*url);
    if (fileExists && cloud.needsDownload(*url)) {
        cloud.startDownloading(*url);
        return;
    }

    const QString &fileName = *item.fileName;
    QString oldPath;
    if (fileName.contains('/'))
        oldPath = fileName;
    else if (QFileInfo(*url).absoluteDir().dirName() == u"Content")
        oldPath = "Content/" + fileName;
    else
        oldPath = "Draft/" + fileName;

    const QString suffix = lowerSuffix(fileName);
    const QString extension = suffix.isEmpty() ? QStringLiteral("md") : suffix;
    const QString newPath = CanonicalNaming::resolvePath(
        safeTitle(item.title), extension, fragmentOf(item.id), folder, alwaysAddFragment, item.id,
        [&](const QString &candidate) {
            return isLayoutPathTaken(candidate, oldPath, pass.takenPaths, context.projectFolder, *pass.confinement);
        });
    pass.takenPaths.insert(newPath);
    if (newPath == oldPath)
        return;

    // The new place must stay inside the project as well.
    const QString target = QDir(context.projectFolder).filePath(newPath);
    if (!PathGuard::isSafeRelativePath(newPath) || !pass.confinement->isInside(target)) {
        relocationFailed(item, QStringLiteral("The new place lies outside the project folder."), context);
        return;
    }
    // A missing file is written at its new place only from its open
    // document's text; without one there is nothing to place, and no
    // folder is made for it.
    std::optional<QString> text;
    if (!fileExists && !pass.confinement->entryExists(target)) {
        text = context.documents ? context.documents->currentText(item.id) : std::nullopt;
        if (!text)
            return;
    }
    // Documents come folder by folder: each folder is made (or found) once.
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (!pass.readyFolders.contains(targetFolder)) {
        if (!QDir().mkpath(targetFolder)) {
            relocationFailed(item, QStringLiteral("The folder could not be created."), context);
            return;
        }
        pass.readyFolders.insert(targetFolder);
    }

    if (fileExists) {
        // Under the folder's write lock: a writer rewriting the file waits,
        // then finds it gone rather than writing it back at the old place.
        const auto lock = DocumentWriteLock::acquire(*url);
        QFile file(*url);
        const bool renamed = lock && file.rename(target);
        if (renamed) {
            pass.confinement->moved(*url, target);
        } else {
            pass.confinement->forget(*url);
            pass.confinement->forget(target);
        }
        if (!renamed) {
            relocationFailed(item, lock ? file.errorString() : lock.error(), context);
            return;
        }
        if (context.documents)
            context.documents->setFileURL(item.id, target);
    } else if (text) {
        (void)coordinatedWriteText(*text, target);
        pass.confinement->forget(target);
    }

    pass.newFileNames.insert(item.id, newPath);
    pass.movedPairs.append({oldPath, newPath});
    pass.movedDocuments.append({item.id, oldPath, newPath});
    pass.changed = true;
}

QList<MovedDocument> normalizeFolderLayout(LayoutContext &context)
{
    if (context.projectFolder.isEmpty() || !context.root)
        return {};
    LayoutPass pass;
    pass.confinement = std::make_shared<ProjectFiles::ConfinementCache>(context.projectFolder, context.scan);
    // Sized once for every document: a large binder's sets never grow.
    qsizetype documents = 0;
    context.root->forEachDescendant([&](const BinderItem &item) { documents += item.isFolder ? 0 : 1; });
    pass.seenItemIDs.reserve(documents);
    pass.takenPaths.reserve(documents);
    const QList<BinderItem> topLevel = context.root->children;
    for (const BinderItem &item : topLevel) {
        if (item.isFolder && specialFolderTitles().contains(item.title)) {
            walk(item.children, item.title, false, pass, context);
        } else if (isJournalPlace(item, context)) {
            walk(item.children, QStringLiteral("Journal"), false, pass, context);
        } else if (item.isFolder) {
            walk(item.children, context.draftFolderName, true, pass, context);
        } else {
            syncDocumentFileName(item, context.draftFolderName, true, pass, context);
            walk(item.children, context.draftFolderName, true, pass, context);
        }
    }

    applyNewFileNames(pass.newFileNames, context);
    relinkAfterMove(pass.movedPairs, context);

    if (!pass.movedPairs.isEmpty() && context.luaFilterPaths && !context.luaFilterPaths->isEmpty()) {
        QStringList mapped;
        for (const QString &path : std::as_const(*context.luaFilterPaths)) {
            QString result = path;
            for (const auto &[from, to] : std::as_const(pass.movedPairs)) {
                if (from == path) {
                    result = to;
                    break;
                }
            }
            mapped << result;
        }
        if (mapped != *context.luaFilterPaths) {
            if (context.journal)
                context.journal->luaFiltersBefore = *context.luaFilterPaths;
            *context.luaFilterPaths = mapped;
        }
    }

    CloudDriveProbe &cloud = context.cloud ? *context.cloud : CloudDriveProbe::local();
    if (pass.changed)
        removeEmptySubfolders(QDir(context.projectFolder).filePath("Draft"), cloud);
    removeUnusedStandardFolders(context);
    return pass.movedDocuments;
}

void rollBack(const QList<MovedDocument> &moves, const LayoutJournal &journal, LayoutContext &context)
{
    // The links first, while the files are still where the pass put them.
    if (restoreRewrittenLinks(journal.rewrites, context) && context.advanceEditTicker)
        context.advanceEditTicker();
    rollBackMoves(moves, context);
    if (!journal.boardPairs.isEmpty() && context.relinkBoardItems) {
        QList<MovedPair> back;
        for (auto it = journal.boardPairs.crbegin(); it != journal.boardPairs.crend(); ++it)
            back.append({it->second, it->first});
        context.relinkBoardItems(back);
    }
    if (journal.luaFiltersBefore && context.luaFilterPaths)
        *context.luaFilterPaths = *journal.luaFiltersBefore;
}

void applyNewFileNames(const QHash<QUuid, QString> &names, LayoutContext &context)
{
    if (names.isEmpty() || !context.root)
        return;
    QHash<QUuid, QString> remaining = names;
    // The root itself carries no file; its children are the binder.
    setFileNamesInPreorder(context.root->children, remaining);
    if (context.invalidateTreeIndex)
        context.invalidateTreeIndex();
}

void rollBackMoves(const QList<MovedDocument> &moves, LayoutContext &context)
{
    QHash<QUuid, QString> restored;
    const QDir project(context.projectFolder);
    for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
        const QString from = project.filePath(it->from);
        const QString to = project.filePath(it->to);
        if (ProjectFiles::entryExists(from) || !QFileInfo(to).isFile())
            continue;
        if (!QDir().mkpath(QFileInfo(from).absolutePath()) || !QFile::rename(to, from))
            continue;
        // Newest move first: an item moved twice ends at its first place.
        restored.insert(it->id, it->from);
        if (context.documents)
            context.documents->setFileURL(it->id, from);
    }
    applyNewFileNames(restored, context);
}

QString uniqueFileName(const QString &title, const QUuid &id, const QString &extension, bool alwaysAddFragment,
                       const LayoutContext &context)
{
    const QString ext = extension.isEmpty() ? QStringLiteral("md") : extension;
    QSet<QString> takenNames;
    if (context.root) {
        for (const auto &[item, depth] : context.root->flattened(0)) {
            Q_UNUSED(depth);
            if (!item.isFolder && item.fileName && item.id != id)
                takenNames.insert(QFileInfo(*item.fileName).fileName().toLower());
        }
    }
    const QString candidate = CanonicalNaming::resolvePath(
        safeTitle(title), ext, fragmentOf(id), context.draftFolderName, alwaysAddFragment, id,
        [&](const QString &path) {
            if (takenNames.contains(QFileInfo(path).fileName().toLower()))
                return true;
            return !context.projectFolder.isEmpty()
                   && ProjectFiles::entryExists(QDir(context.projectFolder).filePath(path));
        });
    return QFileInfo(candidate).fileName();
}

std::optional<QString> rewriteMovedPaths(const QString &text, const QList<MovedPair> &pairs)
{
    return MovedPathRewriter(pairs).rewrite(text);
}

QList<MovedPair> linkPairs(const QList<MovedPair> &pairs)
{
    auto encode = [](const QString &path) {
        QString encoded = QString::fromLatin1(path.toUtf8().toPercentEncoding("!$&'()*+,-./:;=@_~"));
        encoded.replace('(', QLatin1String("%28")).replace(')', QLatin1String("%29"));
        return encoded;
    };
    QList<MovedPair> result;
    for (const MovedPair &pair : pairs) {
        result.append(pair);
        const QString encodedFrom = encode(pair.first);
        if (encodedFrom != pair.first)
            result.append({encodedFrom, encode(pair.second)});
    }
    return result;
}

void removeEmptySubfolders(const QString &folder, CloudDriveProbe &cloud)
{
    if (cloud.needsDownload(folder)) {
        cloud.startDownloading(folder);
        return;
    }
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (cloud.needsDownload(path)) {
            cloud.startDownloading(path);
            continue;
        }
        removeEmptySubfolders(path, cloud);
        if (onlyIgnorableEntries(path, {".DS_Store"})) {
            QFile::remove(QDir(path).filePath(".DS_Store"));
            QDir().rmdir(path);
        }
    }
}

void removeUnusedStandardFolders(const LayoutContext &context)
{
    if (context.projectFolder.isEmpty())
        return;
    CloudDriveProbe &cloud = context.cloud ? *context.cloud : CloudDriveProbe::local();
    // The first folder of each binder file's path inside the project.
    QSet<QString> usedFolders;
    const QString projectPrefix = QDir::cleanPath(context.projectFolder) + u'/';
    const auto use = [&](const QString &cleanPath) {
        if (cleanPath.startsWith(projectPrefix)) {
            const QStringView relative = QStringView(cleanPath).mid(projectPrefix.size());
            usedFolders.insert(relative.left(relative.indexOf(u'/')).toString());
        }
    };
    ProjectFiles::ConfinementCache confinement(context.projectFolder, context.scan);
    if (context.root) {
        context.root->forEachDescendant([&](const BinderItem &item) {
            if (item.isFolder)
                return;
            // Only whether a standard folder still holds a binder file is
            // asked here; a file name is enough, nothing is read or moved.
            if (!item.fileName || !ProjectFiles::isSafeFileName(*item.fileName))
                return;
            const QString &name = *item.fileName;
            if (item.isResource || ProjectFiles::hasLayoutPrefix(name)) {
                // A safe name has no "." or ".." part: its first folder is its own.
                if (const qsizetype slash = name.indexOf(u'/'); slash > 0)
                    usedFolders.insert(name.left(slash));
            } else if (const std::optional<QString> path = ProjectFiles::fileURL(item, context.projectFolder, &confinement)) {
                use(QDir::cleanPath(*path));
            }
        });
    }
    for (const char *name : {"Content", "Research", "Templates", "References", "Bibliography", "Trash"}) {
        const QString folder = QDir::cleanPath(QDir(context.projectFolder).filePath(QLatin1String(name)));
        const QFileInfo info(folder);
        if (!info.isDir() || info.isSymLink())
            continue;
        if (cloud.needsDownload(folder)) {
            cloud.startDownloading(folder);
            continue;
        }
        removeEmptySubfolders(folder, cloud);
        if (usedFolders.contains(QLatin1String(name)))
            continue;
        if (!onlyIgnorableEntries(folder, {".DS_Store", ".localized"}))
            continue;
        QFile::remove(QDir(folder).filePath(".DS_Store"));
        QFile::remove(QDir(folder).filePath(".localized"));
        QDir().rmdir(folder);
    }
}

} // namespace velto::FolderLayout
