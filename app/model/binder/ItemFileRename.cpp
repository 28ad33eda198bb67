/*
 * Moves a resource's file to a cleaned, free name and makes the binder item, boards, links and
 * manifest agree with it, or takes the steps back. renameItemFile drives this: it checks the input
 * before touching the disk, moves the file, updates the model, then runs relinkBoards, followLinks
 * and the manifest write. The LinkJournal filled by followLinks ties the two directions together:
 * its failures force the undo, and its rewrites let restoreLinks put the exact earlier texts back.
 * The move and board hooks serve the undo as well as the way forward.
 */
#include "app/model/binder/ItemFileRename.h"

#include "app/model/sync/ProjectSyncHost.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/rename/FileMoves.h"
#include "app/model/rename/ProjectRename.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/storage/MovedPathRewriter.h"
#include "app/model/storage/TextFileWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace velto::ItemFileRename {

namespace {

// The longest name one folder entry may have, in bytes (NAME_MAX).
constexpr qsizetype longestName = 255;

QString renameFailed(const QString &reason)
{
    return QCoreApplication::translate("ItemFileRename", "Could not rename the file: %1").arg(reason);
}

// Only lower-case ASCII passes, so the caller lower-cases first: "png" and "mp4" pass, while an
// empty string and "markdown" (8 characters) do not.
bool isShortAlphanumeric(const QString &text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

// The extension of the last path component, as a name's own extension: not
// for a name that only starts with a dot.
QString pathExtension(const QString &name)
{
    // Measuring from the last "/" keeps dots in folder names out: in "v1.2/plot" the component
    // starts at 5 and the dot is at 2, so there is no extension. In ".hidden" both are 0, which
    // gives none either, while "figures/plot.png" gives "png".
    const qsizetype componentStart = name.lastIndexOf(u'/') + 1;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > componentStart ? name.mid(dot + 1) : QString();
}

void rewriteLinks(ProjectModel &model, const QList<MovedPair> &pairs, LinkJournal &journal)
{
    const MovedPathRewriter rewriter(pairs);
    const auto transform = [&rewriter](const QString &text) { return rewriter.rewrite(text); };
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource)
            continue;
        // The text in memory comes first because it can hold edits the file lacks. The `continue`
        // below applies even when no link was found, so the file of an open document is left
        // alone.
        if (const std::optional<QString> open = model.documents().text(item.id)) {
            if (const std::optional<QString> rewritten = transform(*open)) {
                model.setDocumentText(*rewritten, item.id);
                journal.rewrites.append(LinkRewrite{item.id, QString(), *open, *rewritten});
            }
            continue;
        }
        const QString path = model.fileURL(item);
        if (path.isEmpty())
            continue;
        // Most files hold no link to the file: a plain read passes them over.
        const std::optional<QString> text = readTextFile(path);
        if (!text || !transform(*text))
            continue;
        QString before;
        QString after;
        // The links are replaced again in what the file holds now, since it may have changed after
        // the plain read. `before` and `after` are taken here so that the journal matches what was
        // really written.
        const RewriteResult result = rewriteTextFile(path, [&](const QString &current) {
            const std::optional<QString> rewritten = transform(current);
            if (rewritten) {
                before = current;
                after = *rewritten;
            }
            return rewritten;
        });
        // A file that cannot be read is passed over, as in the plain read above; any other failure
        // is journalled and makes renameItemFile undo the rename.
        if (result.written())
            journal.rewrites.append(LinkRewrite{item.id, path, before, after});
        else if (result.failed() && result.outcome != RewriteOutcome::NotReadable)
            journal.failures.append(result.message);
    }
}

void restoreRewrites(ProjectModel &model, const LinkJournal &journal)
{
    // Going backwards matters when a document was rewritten more than once: an earlier `after`
    // matches again only when the later rewrite has been taken back.
    for (auto it = journal.rewrites.crbegin(); it != journal.rewrites.crend(); ++it) {
        const LinkRewrite &rewrite = *it;
        if (rewrite.path.isEmpty()) {
            if (model.documents().text(rewrite.id) == rewrite.after)
                model.setDocumentText(rewrite.before, rewrite.id);
            continue;
        }
        (void)rewriteTextFile(rewrite.path, [&](const QString &text) {
            return text == rewrite.after ? std::optional<QString>(rewrite.before) : std::nullopt;
        });
    }
}

void setFileName(ProjectModel &model, const QUuid &id, const QString &fileName)
{
    model.mutateItem(id, [&](BinderItem &item) { item.fileName = fileName; });
}

// The file's own name is left out so that it does not clash with itself: typing "plot.png" for
// "plot.png" gives the same name, not "plot_V2.png". Hidden and system entries count because they
// occupy a name too; on Unix the latter include broken links.
QStringList folderEntries(const QString &folder, const QString &ownName)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(ownName);
    return names;
}

// Only the hook can report a failure. With neither a hook nor a service nothing is written and the
// answer is still true.
bool writeManifest(ProjectModel &model, const Hooks &hooks)
{
    if (hooks.writeManifest)
        return hooks.writeManifest();
    if (model.services().writeManifest)
        model.services().writeManifest();
    return true;
}

} // namespace

void followLinks(ProjectModel &model, const QList<MovedPair> &pairs, LinkJournal &journal)
{
    rewriteLinks(model, FolderLayout::linkPairs(pairs), journal);
}

void restoreLinks(ProjectModel &model, const LinkJournal &journal)
{
    restoreRewrites(model, journal);
}

// The returned function holds a QPointer, which turns null when the persistence is destroyed, so
// it may outlive that object. It then answers false, which renameItemFile treats as a failed
// write.
std::function<bool()> checkedManifestWrite(ManifestPersistence &persistence)
{
    QPointer<ManifestPersistence> target(&persistence);
    return [target] {
        if (!target)
            return false;
        bool written = false;
        // The signal has to arrive during saveManifestNow() to count. The connection is cut right
        // after because the slot refers to the local `written`, which is gone when this function
        // returns.
        const QMetaObject::Connection watch =
            QObject::connect(target, &ManifestPersistence::manifestWritten, target, [&written] { written = true; });
        // The rename stands only once the manifest naming the new file is on
        // disk (or is undone when it could not be written).
        target->saveManifestNow();
        QObject::disconnect(watch);
        return written;
    };
}

std::optional<QString> cleanedFileName(const QString &typed, const QString &currentName,
                                       const QStringList &entries)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString stem = trimmed;
    QString extension;
    // "Plot.PNG" gives the extension "png" and the stem "Plot" (8 - 3 - 1 = 4 characters). In
    // "Results v1.2 final" the part after the dot is "2 final"; its space rules it out, so the
    // whole text is the stem and the current extension is used.
    const QString own = pathExtension(trimmed).toLower();
    if (isShortAlphanumeric(own)) {
        stem = trimmed.left(trimmed.size() - own.size() - 1);
        extension = own;
    } else {
        extension = ResearchNaming::safeExtension(pathExtension(currentName));
    }
    return ResearchNaming::versioned(ResearchNaming::safeStem(stem), extension,
                                     ResearchNaming::caseInsensitive(entries));
}

std::optional<QString> nameProblem(const QString &fileName)
{
    if (fileName.isEmpty())
        return QCoreApplication::translate("ItemFileRename", "A file name can’t be empty.");
    if (fileName.contains(QChar(u'\0')))
        return QCoreApplication::translate("ItemFileRename", "A file name can’t contain control characters.");
    if (const std::optional<QString> problem = ProjectRename::nameProblem(fileName, false))
        return problem;
    // The limit counts UTF-8 bytes, not characters: 150 letters "é" take 300 bytes and are
    // refused.
    if (fileName.toUtf8().size() > longestName)
        return QCoreApplication::translate("ItemFileRename", "The name is too long for a file name.");
    return std::nullopt;
}

// The hook replaces the project's boards rather than adding to them. The undo calls this again
// with the old and new names swapped.
void relinkBoards(ProjectModel &model, const QList<MovedPair> &pairs,
                  const std::function<void(const QList<MovedPair> &pairs)> &hook)
{
    if (hook)
        hook(pairs);
    else
        ProjectBoardSession::of(model).boards().relinkFiles(pairs);
}

Outcome renameItemFile(ProjectModel &model, const QUuid &id, const QString &typed, const Hooks &hooks)
{
    const QString project = model.projectURL();
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (project.isEmpty() || !item || !item->isResource || !item->fileName)
        return Outcome::Unchanged;
    const QString oldName = *item->fileName;
    // A name from the manifest that could reach outside the project is
    // never acted on.
    if (!PathGuard::isSafeRelativePath(oldName))
        return Outcome::Unchanged;
    if (typed.trimmed().isEmpty())
        return Outcome::Unchanged;

    // For "figures/a.png" the slash is at 7, giving the folder "figures" and the name "a.png".
    // Without a slash the index is -1, and mid(0) takes the whole name.
    const qsizetype slash = oldName.lastIndexOf(u'/');
    const QString folderPart = slash < 0 ? QString() : oldName.left(slash);
    const QString ownName = oldName.mid(slash + 1);
    const QString source = QDir(project).filePath(oldName);
    // exists() follows links, so it is false for a link whose target is gone; the isSymLink() test
    // lets such a link count as present.
    if (!QFileInfo(source).exists() && !QFileInfo(source).isSymLink()) {
        model.presentError(QCoreApplication::translate("ItemFileRename", "%1 hasn’t finished downloading — try again in a moment.").arg(Unicode::quotedName(item->title)));
        return Outcome::Failed;
    }
    const Result<QString> confinedSource = PathGuard::confine(project, oldName, PathGuard::Access::ReadFile);
    if (!confinedSource) {
        model.presentError(renameFailed(confinedSource.error()));
        return Outcome::Failed;
    }

    const QString folder = folderPart.isEmpty() ? project : QDir(project).filePath(folderPart);
    const std::optional<QString> newFileName = cleanedFileName(typed, ownName, folderEntries(folder, ownName));
    if (!newFileName)
        return Outcome::Unchanged;
    if (const std::optional<QString> problem = nameProblem(*newFileName)) {
        model.presentError(renameFailed(*problem));
        return Outcome::Failed;
    }
    const QString newName = folderPart.isEmpty() ? *newFileName : folderPart + u'/' + *newFileName;
    if (newName == oldName)
        return Outcome::Unchanged;
    const Result<QString> destination = PathGuard::confine(project, newName, PathGuard::Access::WriteFile);
    if (!destination) {
        model.presentError(renameFailed(destination.error()));
        return Outcome::Failed;
    }

    const auto move = [&hooks](const QString &from, const QString &to) {
        return hooks.move ? hooks.move(from, to) : FileMoves::moveNoReplace(from, to);
    };
    // This is the last failure that needs no undo: up to here the model, the boards and the
    // documents are unchanged.
    if (const Status moved = move(source, *destination); !moved) {
        model.presentError(renameFailed(moved.error()));
        return Outcome::Failed;
    }

    // The binder, the boards and the documents follow the file, and a
    // linked project's server copy with the next manifest.
    setFileName(model, id, newName);
    model.syncHost().noteResourceMoved(oldName, newName);
    model.forgetItemCaches(id);
    model.documents().setFileURL(id, *destination);
    const QList<MovedPair> pairs{{oldName, newName}};
    relinkBoards(model, pairs, hooks.relinkBoards);
    LinkJournal journal;
    followLinks(model, pairs, journal);

    // The manifest write is asked for only when no link failed. It comes last because the item
    // must carry its new name by then.
    QString failure;
    if (!journal.failures.isEmpty())
        failure = QCoreApplication::translate("ItemFileRename", "Could not rename the file: links to it could not be updated in every document. %1")
                      .arg(journal.failures.join(u' '));
    else if (!writeManifest(model, hooks))
        failure = QCoreApplication::translate("ItemFileRename", "Could not rename the file: the project manifest could not be saved.");
    if (failure.isEmpty()) {
        if (!journal.rewrites.isEmpty())
            model.editTicker().bump();
        model.showNotice(QCoreApplication::translate("ItemFileRename", "File renamed to %1").arg(*newFileName), QStringLiteral("pencil"));
        return Outcome::Renamed;
    }

    // Undo every step, newest first, so the file keeps its name. When the
    // file cannot go back, the item, the links and the boards stay with it
    // where it is: nothing is lost, and the next manifest write records it.
    if (const Status back = move(*destination, source); !back) {
        model.presentError(failure + u' ' + QCoreApplication::translate("ItemFileRename", "The file is now %1.").arg(Unicode::quotedName(*newFileName)));
        return Outcome::Failed;
    }
    // Links come back from the journal, not from a rewrite with the names swapped, which would
    // also change links that already named the new path before the rename.
    restoreLinks(model, journal);
    relinkBoards(model, {{newName, oldName}}, hooks.relinkBoards);
    setFileName(model, id, oldName);
    model.syncHost().noteResourceMoved(newName, oldName);
    model.forgetItemCaches(id);
    model.documents().setFileURL(id, source);
    if (!journal.rewrites.isEmpty())
        model.editTicker().bump();
    model.presentError(failure + u' ' + QCoreApplication::translate("ItemFileRename", "%1 keeps its name.").arg(Unicode::quotedName(ownName)));
    return Outcome::Failed;
}

} // namespace velto::ItemFileRename
