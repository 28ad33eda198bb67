#include "app/model/storage/FolderLayout.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/mcp/OrderedParallel.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"
#include "app/model/rename/FileMoves.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/MovedPathRewriter.h"
#include "app/model/storage/ProjectFiles.h"
#include "app/model/storage/ProjectFolderScan.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/TextFileWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>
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

// Whether a look has its answer: a plain look at the first thing to do, a
// plan when it holds too many steps.
bool lookDone(const LayoutPass &pass)
{
    return pass.plan ? !pass.plan->complete : pass.wanted;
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
    // A look ahead has its answer at the first thing to do.
    while (!stack.empty() && !lookDone(pass)) {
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

void relocationFailed(const QString &title, const QString &reason, LayoutContext &context)
{
    if (context.presentError)
        context.presentError(QCoreApplication::translate("FolderLayout", "Could not relocate %1: %2").arg(Unicode::quotedName(title), reason));
}

void recordMove(LayoutPass &pass, const QUuid &id, const QString &oldPath, const QString &newPath)
{
    pass.newFileNames.insert(id, newPath);
    pass.movedPairs.append({oldPath, newPath});
    pass.movedDocuments.append({id, oldPath, newPath});
    pass.changed = true;
}

struct MoveOutcome {
    QString error; // empty: moved
};

// Renames one file, never over anything at its new place. The system's
// rename refuses an existing name by itself; a name that differs only in
// case on a file system that ignores case is asked of Qt, which tells the
// same file from another.
QString moveOneFile(const QString &from, const QString &to)
{
    int code = 0;
    const Status moved = FileMoves::moveNoReplace(from, to, &code);
    if (moved)
        return QString();
    if (code == EEXIST) {
        QFile file(from);
        if (file.rename(to))
            return QString();
        return file.errorString();
    }
    return moved.error();
}

// Makes the renames in runs of neighbours that leave one folder, each run
// under that folder's write lock (a writer rewriting one of its files waits,
// then finds it gone rather than writing it back at the old place), held
// for at most a thousand renames. Runs go side by side on a few threads,
// unless a file is to take a name that another leaves: then everything goes
// in order on this thread. The outcomes come back in the order of `moves`.
std::vector<MoveOutcome> makeMoves(const std::vector<PlannedMove> &moves)
{
    struct Run {
        size_t begin;
        size_t end;
    };
    constexpr size_t longestRun = 1000;
    std::vector<Run> runs;
    const auto folderOf = [](const QString &path) { return QStringView(path).left(path.lastIndexOf(u'/')); };
    for (size_t i = 0; i < moves.size(); ++i) {
        if (runs.empty() || runs.back().end - runs.back().begin == longestRun
            || folderOf(moves[i].from) != folderOf(moves[runs.back().begin].from))
            runs.push_back({i, i + 1});
        else
            runs.back().end = i + 1;
    }
    QSet<QString> leaving;
    leaving.reserve(qsizetype(moves.size()));
    for (const PlannedMove &move : moves)
        leaving.insert(move.from);
    const bool chained = std::any_of(moves.begin(), moves.end(),
                                     [&](const PlannedMove &move) { return leaving.contains(move.to); });

    std::vector<MoveOutcome> outcomes(moves.size());
    OrderedParallel::run<std::vector<MoveOutcome>>(
        qsizetype(runs.size()), chained ? 1 : OrderedParallel::defaultThreads(),
        [&](qsizetype index) {
            const Run &run = runs[size_t(index)];
            std::vector<MoveOutcome> made(run.end - run.begin);
            const auto lock = DocumentWriteLock::acquire(moves[run.begin].from);
            for (size_t i = run.begin; i < run.end; ++i)
                made[i - run.begin].error = lock ? moveOneFile(moves[i].from, moves[i].to) : lock.error();
            return made;
        },
        [&](qsizetype index, std::vector<MoveOutcome> &&made) {
            std::move(made.begin(), made.end(), outcomes.begin() + qsizetype(runs[size_t(index)].begin));
            return true;
        });
    return outcomes;
}

// Sets the file names of the first items (in preorder) carrying the
// identifiers still in `names`, taking each out once set. The items are
// found by reading (a write through a list the model shares copies it, and
// every list on the way would be copied), then written along their paths
// alone. Walked with a stack of its own: a binder may be thousands of
// levels deep.
void setFileNamesInPreorder(QList<BinderItem> &items, IdTable<QString> &names)
{
    struct Level {
        const QList<BinderItem> *list;
        qsizetype next;
    };
    std::vector<Level> stack{{&items, 0}};
    std::vector<std::pair<std::vector<qsizetype>, QString>> found;
    while (!stack.empty() && !names.isEmpty()) {
        Level &level = stack.back();
        if (level.next == level.list->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = level.list->at(level.next++);
        if (const auto name = names.find(item.id); name != names.end()) {
            std::vector<qsizetype> path;
            for (const Level &above : stack)
                path.push_back(above.next - 1);
            found.emplace_back(std::move(path), name.value());
            names.erase(name);
        }
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0}); // `level` is gone from here on
    }
    for (const auto &[path, name] : found) {
        QList<BinderItem> *list = &items;
        BinderItem *item = nullptr;
        for (const qsizetype index : path) {
            item = &(*list)[index];
            list = &item->children;
        }
        item->fileName = name;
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
bool rewriteLinksInFiles(const QList<MovedPair> &pairs, LayoutContext &context, const LayoutPlan *plan,
                         const IdTable<QString> &newFileNames)
{
    bool anyChanged = false;
    QStringList refused;
    const MovedPathRewriter rewriter(pairs);
    const QString trash = QDir(context.projectFolder).filePath("Trash") + '/';
    ProjectFiles::ConfinementCache confinement(context.projectFolder, context.scan);
    struct Candidate {
        QUuid id;
        QString path;
    };
    std::vector<Candidate> candidates;
    if (plan) {
        // The plan's walk found the files; only the moved ones are placed anew.
        for (const LayoutPlan::LinkFile &file : plan->linkFiles) {
            QString path = file.path;
            if (const auto renamed = newFileNames.constFind(file.id); renamed != newFileNames.cend()) {
                path = ProjectFiles::joinedPath(context.projectFolder, *renamed);
                if (!confinement.isInside(path))
                    continue;
            }
            if (!path.startsWith(trash))
                candidates.push_back({file.id, path});
        }
    } else {
        context.root->forEachDescendant([&](const BinderItem &item) {
            if (item.isFolder || item.isResource)
                return;
            const std::optional<QString> path = ProjectFiles::fileURL(item, context.projectFolder, &confinement);
            // A file that is not there has no links to rewrite (nor has
            // anything but a regular file: the read below takes nothing else).
            if (path && !path->startsWith(trash))
                candidates.push_back({item.id, *path});
        });
    }
    // Most files hold no moved path: reads without the lock, side by side
    // on a few threads, pass them over. The rewrite itself runs here in the
    // file's own encoding under the document write lock, so a link rewrite
    // beside this one loses nothing.
    const auto rewrite = [&](const Candidate &candidate) {
        QString before;
        QString after;
        const RewriteResult result = rewriteTextFile(candidate.path, [&](const QString &text) {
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
            return;
        anyChanged = true;
        if (context.journal)
            context.journal->rewrites.append({candidate.id, candidate.path, before, after});
        noticeRewrite(candidate.id, context);
    };
    // Handed over in chunks: one hand-over per file would cost more than
    // the read of a small file.
    constexpr qsizetype chunk = 256;
    const qsizetype count = qsizetype(candidates.size());
    OrderedParallel::run<std::vector<bool>>(
        (count + chunk - 1) / chunk, OrderedParallel::defaultThreads(),
        [&](qsizetype index) {
            std::vector<bool> holds;
            for (qsizetype i = index * chunk; i < std::min(count, (index + 1) * chunk); ++i) {
                const std::optional<QByteArray> bytes = StorageFiles::readRegularFile(candidates[size_t(i)].path);
                holds.push_back(bytes && rewriter.rewrite(TextDecoding::decode(*bytes).value_or(QString())));
            }
            return holds;
        },
        [&](qsizetype index, std::vector<bool> &&holds) {
            for (size_t i = 0; i < holds.size(); ++i)
                if (holds[i])
                    rewrite(candidates[size_t(index * chunk) + i]);
            return true;
        });
    if (!refused.isEmpty() && context.presentError)
        context.presentError(QCoreApplication::translate("FolderLayout", "Links to moved files were not updated in every document. %1").arg(refused.join(u' ')));
    return anyChanged;
}

void relinkAfterMove(const QList<MovedPair> &pairs, LayoutContext &context, const LayoutPlan *plan,
                     const IdTable<QString> &newFileNames)
{
    if (pairs.isEmpty())
        return;
    if (context.relinkBoardItems) {
        context.relinkBoardItems(pairs);
        if (context.journal)
            context.journal->boardPairs = pairs;
    }
    if (rewriteLinksInFiles(linkPairs(pairs), context, plan, newFileNames) && context.advanceEditTicker)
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

// The folders in `folder`, hidden ones too, links left out. Read with the
// type the listing carries: a folder of a thousand documents costs no look
// at each of them.
QStringList subfolders(const QString &folder)
{
    QStringList found;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return found;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFolder = ::fstatat(::dirfd(listing), name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder)
            found.append(ProjectFiles::joinedPath(folder, QFile::decodeName(name)));
    }
    ::closedir(listing);
    return found;
}

// Read entry by entry: a folder of a thousand documents answers at its first.
bool onlyIgnorableEntries(const QString &folder, const QStringList &ignorable)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
        if (!ignorable.contains(QFileInfo(entries.next()).fileName()))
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
    return files.entryExists(ProjectFiles::joinedPath(projectFolder, candidate));
}

namespace {

// A look that plans records the step (and the document among the files a
// link rewrite reads, unless `listed` already); any look has its answer.
void want(LayoutPass &pass, LayoutPlan::Step step, bool listed)
{
    pass.wanted = true;
    if (!pass.plan)
        return;
    if (!listed && step.kind == LayoutPlan::Step::Kind::place)
        pass.plan->linkFiles.push_back({step.id, step.url});
    pass.plan->steps.push_back(std::move(step));
    if (pass.plan->steps.size() > LayoutPlan::largestPlan)
        pass.plan->complete = false;
}

// A document left where it is, its file missing: told to the pass's
// caller, and by a look to the plan the pass will follow.
void leaveUnplaced(const QString &url, LayoutPass &pass, LayoutContext &context)
{
    context.leftUnplaced.append(url);
    if (pass.plan)
        pass.plan->leftUnplaced.append(url);
}

// The pass's work for one document whose place it has decided: the file is
// moved (with the others, see finishMoves) or written from its open text
// when it is missing, and the item takes the new name.
void placeFile(const LayoutPlan::Step &step, LayoutPass &pass, LayoutContext &context)
{
    // A missing file is written at its new place only from its open
    // document's text; without one there is nothing to place, and no
    // folder is made for it.
    std::optional<QString> text;
    if (!step.fileExists && !pass.confinement->entryExists(step.target)) {
        text = context.documents ? context.documents->currentText(step.id) : std::nullopt;
        if (!text) {
            context.leftUnplaced.append(step.url);
            return;
        }
    }
    // Documents come folder by folder: each folder is made (or found) once.
    const QString targetFolder = step.target.left(step.target.lastIndexOf(u'/'));
    if (!pass.readyFolders.contains(targetFolder)) {
        if (!QDir().mkpath(targetFolder)) {
            relocationFailed(step.title, QCoreApplication::translate("FolderLayout", "The folder could not be created."), context);
            return;
        }
        pass.readyFolders.insert(targetFolder);
    }

    if (step.fileExists) {
        // Decided now, made with the others (finishMoves): the places of
        // the items after this one are chosen as if it had been made.
        pass.plannedMoves.push_back({step.id, step.title, step.url, step.target, step.oldPath, step.newPath});
        pass.confinement->moved(step.url, step.target);
        return;
    }
    if (text) {
        // A file written from the open text must not land on a file that
        // only the planned renames would take away: they are made first.
        finishMoves(pass, context);
        (void)coordinatedWriteText(*text, step.target);
        pass.confinement->forget(step.target);
    }
    recordMove(pass, step.id, step.oldPath, step.newPath);
}

} // namespace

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
    const bool somethingThere = pass.plan && pass.confinement->entryExists(*url);
    if (somethingThere)
        pass.plan->linkFiles.push_back({item.id, *url});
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
        if (pass.openTexts)
            want(pass, {LayoutPlan::Step::Kind::download, item.id, item.title, *url, {}, {}, {}, true}, somethingThere);
        else
            cloud.startDownloading(*url);
        return;
    }
    const auto hasOpenText = [&] {
        return pass.openTexts ? pass.openTexts->contains(item.id)
                              : context.documents && context.documents->currentText(item.id).has_value();
    };

    const QString &fileName = *item.fileName;
    QString oldPath;
    if (fileName.contains('/'))
        oldPath = fileName;
    else if (QFileInfo(*url).absoluteDir().dirName() == u"Content")
        oldPath = "Content/" + fileName;
    else
        oldPath = "Draft/" + fileName;

    // A missing file whose folder is missing too (a binder sent without its
    // files) has nothing to place and no file to take at a new name (see
    // below): its name stays, kept from every other document, without the
    // naming work a hundred thousand of them would cost.
    if (!fileExists && !pass.confinement->entryExists(ProjectFiles::joinedPath(context.projectFolder, folder))
        && !hasOpenText()) {
        pass.takenPaths.insert(oldPath);
        leaveUnplaced(*url, pass, context);
        return;
    }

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
    const QString target = ProjectFiles::joinedPath(context.projectFolder, newPath);
    if (!PathGuard::isSafeRelativePath(newPath) || !pass.confinement->isInside(target)) {
        if (pass.openTexts)
            want(pass, {LayoutPlan::Step::Kind::outside, item.id, item.title, *url, target, oldPath, newPath, true},
                 somethingThere);
        else
            relocationFailed(item.title, QCoreApplication::translate("FolderLayout", "The new place lies outside the project folder."), context);
        return;
    }
    LayoutPlan::Step step{LayoutPlan::Step::Kind::place, item.id, item.title, *url, target, oldPath, newPath,
                          fileExists};
    if (pass.openTexts) {
        // A missing file without an open text has nothing to place (see placeFile).
        if (!fileExists && !pass.confinement->entryExists(target) && !hasOpenText()) {
            leaveUnplaced(*url, pass, context);
            return;
        }
        // A plan's view of the folders follows the move, as the pass's does.
        if (pass.plan && fileExists)
            pass.confinement->moved(*url, target);
        want(pass, std::move(step), somethingThere);
        return;
    }
    placeFile(step, pass, context);
}

void finishMoves(LayoutPass &pass, LayoutContext &context)
{
    const std::vector<PlannedMove> moves = std::exchange(pass.plannedMoves, {});
    if (moves.empty())
        return;
    const std::vector<MoveOutcome> outcomes = makeMoves(moves);
    for (size_t i = 0; i < moves.size(); ++i) {
        const PlannedMove &move = moves[i];
        if (!outcomes[i].error.isEmpty()) {
            // The file stays where it was: the pass asks the disk about both places again.
            pass.confinement->forget(move.from);
            pass.confinement->forget(move.to);
            relocationFailed(move.title, outcomes[i].error, context);
            continue;
        }
        if (context.documents)
            context.documents->setFileURL(move.id, move.to);
        recordMove(pass, move.id, move.oldPath, move.newPath);
    }
}

DocumentPlace placeOfChildren(const BinderItem &root, const QUuid &parentID, const LayoutContext &context)
{
    DocumentPlace place{context.draftFolderName, true};
    if (parentID == root.id)
        return place;
    // The items from the top level down to the parent, found with a stack
    // of its own (a binder may nest thousands of levels deep).
    struct Level {
        const QList<BinderItem> *items;
        qsizetype next;
    };
    std::vector<Level> stack{{&root.children, 0}};
    std::vector<const BinderItem *> chain;
    bool found = false;
    while (!found && !stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.items->size()) {
            stack.pop_back();
            if (!stack.empty())
                chain.pop_back();
            continue;
        }
        const BinderItem &item = level.items->at(level.next++);
        if (item.id == parentID) {
            chain.push_back(&item);
            found = true;
        } else if (!item.children.isEmpty()) {
            chain.push_back(&item);
            stack.push_back({&item.children, 0}); // `level` is gone from here on
        }
    }
    if (!found)
        return place;
    const BinderItem &top = *chain.front();
    if (top.isFolder && specialFolderTitles().contains(top.title))
        place = {top.title, false};
    else if (isJournalPlace(top, context))
        place = {QStringLiteral("Journal"), false};
    for (size_t i = 1; i < chain.size(); ++i) {
        const BinderItem &item = *chain[i];
        if (isJournalPlace(item, context))
            place = {QStringLiteral("Journal"), false};
        else if (item.isFolder)
            place.folder = nestedFolder(place.folder, item.title, context);
    }
    return place;
}

namespace {

// Places every item of the binder, top-level folder by folder.
void walkBinder(LayoutPass &pass, LayoutContext &context)
{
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
}

// What the pass does after its walk: the renames, the new names in the
// binder, the links, the Lua filters and the folders left empty.
QList<MovedDocument> finishPass(LayoutPass &pass, LayoutContext &context, const LayoutPlan *plan)
{
    finishMoves(pass, context);
    applyNewFileNames(pass.newFileNames, context);
    relinkAfterMove(pass.movedPairs, context, plan, pass.newFileNames);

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

} // namespace

LayoutPlan planFolderLayout(LayoutContext &context, const IdSet &openTexts)
{
    LayoutPlan plan;
    if (context.projectFolder.isEmpty() || !context.root)
        return plan;
    LayoutPass pass;
    pass.openTexts = &openTexts;
    pass.plan = &plan;
    walkBinder(pass, context);
    return plan;
}

QList<MovedDocument> applyFolderLayout(const LayoutPlan &plan, LayoutContext &context)
{
    if (context.projectFolder.isEmpty() || !context.root)
        return {};
    LayoutPass pass;
    pass.confinement = std::make_shared<ProjectFiles::ConfinementCache>(context.projectFolder, context.scan);
    CloudDriveProbe &cloud = context.cloud ? *context.cloud : CloudDriveProbe::local();
    for (const LayoutPlan::Step &step : plan.steps) {
        switch (step.kind) {
        case LayoutPlan::Step::Kind::download:
            cloud.startDownloading(step.url);
            break;
        case LayoutPlan::Step::Kind::outside:
            relocationFailed(step.title, QCoreApplication::translate("FolderLayout", "The new place lies outside the project folder."), context);
            break;
        case LayoutPlan::Step::Kind::place:
            placeFile(step, pass, context);
            break;
        }
    }
    context.leftUnplaced.append(plan.leftUnplaced);
    return finishPass(pass, context, &plan);
}

bool layoutWanted(LayoutContext &context, const IdSet &openTexts)
{
    if (context.projectFolder.isEmpty() || !context.root)
        return false;
    LayoutPass pass;
    pass.openTexts = &openTexts;
    walkBinder(pass, context);
    return pass.wanted;
}

QList<MovedDocument> normalizeFolderLayout(LayoutContext &context)
{
    if (context.projectFolder.isEmpty() || !context.root)
        return {};
    LayoutPass pass;
    walkBinder(pass, context);
    return finishPass(pass, context, nullptr);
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

void applyNewFileNames(const IdTable<QString> &names, LayoutContext &context)
{
    if (names.isEmpty() || !context.root)
        return;
    IdTable<QString> remaining = names;
    // The root itself carries no file; its children are the binder.
    setFileNamesInPreorder(context.root->children, remaining);
    if (context.invalidateTreeIndex)
        context.invalidateTreeIndex();
}

void rollBackMoves(const QList<MovedDocument> &moves, LayoutContext &context)
{
    IdTable<QString> restored;
    const QDir project(context.projectFolder);
    for (auto it = moves.crbegin(); it != moves.crend(); ++it) {
        const QString from = project.filePath(it->from);
        const QString to = project.filePath(it->to);
        if (ProjectFiles::entryExists(from) || !QFileInfo(to).isFile())
            continue;
        // Under the write lock of the folder it leaves, as the pass moved
        // it: a save of the file under way lands before, not after, it goes.
        // (Put back even when the lock cannot be had: the manifest on disk
        // names the old place.)
        const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(to, std::chrono::seconds(2));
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
    // Parentheses are encoded too ("%28", "%29"): a Markdown link ends at one.
    auto encode = [](const QString &path) {
        return QString::fromLatin1(path.toUtf8().toPercentEncoding("!$&'*+,-./:;=@_~"));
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
    for (const QString &path : subfolders(folder)) {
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
    // The standard folders that hold nothing but what a desktop leaves: only
    // for them is the binder asked whether a file of its lives there (most
    // passes find none, and a walk of a large binder is spared).
    QStringList emptyFolders;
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
        if (onlyIgnorableEntries(folder, {".DS_Store", ".localized"}))
            emptyFolders.append(QLatin1String(name));
    }
    if (emptyFolders.isEmpty())
        return;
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
    for (const QString &name : std::as_const(emptyFolders)) {
        if (usedFolders.contains(name))
            continue;
        const QString folder = QDir::cleanPath(QDir(context.projectFolder).filePath(name));
        QFile::remove(QDir(folder).filePath(".DS_Store"));
        QFile::remove(QDir(folder).filePath(".localized"));
        QDir().rmdir(folder);
    }
}

} // namespace velto::FolderLayout
