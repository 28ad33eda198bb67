/*
 * Renames on disk what a window shows: a project's folder, or the one file of a single-file
 * window. Both renames run the same course: the typed name is trimmed and checked, the destination
 * is built beside the old location, pending work is written, the documents are closed, the path is
 * moved, and the window is reopened. Every Unchanged or Refused result is returned before the
 * first hook runs, so those leave the documents open. The functions keep no state between calls;
 * they work through the model and the hooks.
 */
#include "app/model/rename/ProjectRename.h"

#include "VeltoCore/foundation/Unicode.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/rename/FileMoves.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

namespace velto::ProjectRename {

namespace {

QString quoted(const QString &name) { return Unicode::quotedName(name); }

// Counts everything below U+0020, so NUL, tab and line breaks, and U+007F.
bool hasControlCharacter(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// What exists at a path, links included (a dangling link still takes the name).
bool occupied(const QString &path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// Without a hook the real file move runs. `errorCode` may be null, as renameProject leaves it,
// since only renameFile acts on the cause of a failure.
Status move(const RenameHooks &hooks, const QString &from, const QString &to, int *errorCode = nullptr)
{
    return hooks.move ? hooks.move(from, to, errorCode) : FileMoves::moveNoReplace(from, to, errorCode);
}

} // namespace

std::optional<QString> nameProblem(const QString &name, bool forProject)
{
    // A slash would turn the name into a path once it is joined to the parent folder, and the item
    // would leave that folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return forProject ? QCoreApplication::translate("ProjectRename", "A project name can’t contain “/” or “:”.") : QCoreApplication::translate("ProjectRename", "A file name can’t contain “/” or “:”.");
    if (hasControlCharacter(name))
        return forProject ? QCoreApplication::translate("ProjectRename", "A project name can’t contain control characters.")
                          : QCoreApplication::translate("ProjectRename", "A file name can’t contain control characters.");
    // Only these exact names are refused; a longer name that starts with a dot passes.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return forProject ? QCoreApplication::translate("ProjectRename", "A project name can’t be “.” or “..”.") : QCoreApplication::translate("ProjectRename", "A file name can’t be “.” or “..”.");
    return std::nullopt;
}

QString singleFileName(const QString &name, const QString &currentExtension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Lower case serves the comparison alone: "Draft.TXT" is returned as typed. With current
    // extension "md", "notes.v2" becomes "notes.v2.md", because "v2" is not in the list.
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    static const QStringList kept{QStringLiteral("md"), QStringLiteral("markdown"), QStringLiteral("txt"),
                                  QStringLiteral("typ")};
    if (kept.contains(extension))
        return name;
    return name + QLatin1Char('.') + currentExtension;
}

bool isPermissionError(int errorCode) { return errorCode == EACCES || errorCode == EPERM; }

Outcome renameProject(ProjectModel &model, const QString &newName, const RenameHooks &hooks)
{
    const QString name = newName.trimmed();
    const QString folder = model.projectURL();
    if (folder.isEmpty() || name.isEmpty() || name == model.projectName())
        return Outcome::Unchanged;
    if (const auto problem = nameProblem(name, true)) {
        model.presentError(*problem);
        return Outcome::Refused;
    }
    const QFileInfo current(folder);
    // The folder's suffix is carried over, as the typed name is taken without it: "/w/Old.ext"
    // renamed to "New" becomes "/w/New.ext".
    const QString suffix = current.suffix().isEmpty() ? QString() : QLatin1Char('.') + current.suffix();
    const QString destination = current.absolutePath() + QLatin1Char('/') + name + suffix;
    if (occupied(destination)) {
        model.presentError(QCoreApplication::translate("ProjectRename", "%1 already exists in that folder.").arg(quoted(name)));
        return Outcome::Refused;
    }
    // The manifest goes out while the folder still has its old path and the documents are open.
    if (hooks.writeManifest)
        hooks.writeManifest();
    // An unset hook counts as closed. On false nothing is reopened, because the window still holds
    // its documents.
    if (hooks.closeAllDocuments && !hooks.closeAllDocuments()) {
        model.presentError(QCoreApplication::translate("ProjectRename", "The project was not renamed: some text of it could be neither "
                                                             "saved nor kept anywhere, and stays open in this window."));
        return Outcome::Failed;
    }
    const Status moved = move(hooks, current.absoluteFilePath(), destination);
    if (!moved) {
        model.presentError(QCoreApplication::translate("ProjectRename", "The project could not be renamed: %1").arg(moved.error()));
        // The documents are closed by now, so the old folder is opened again.
        if (hooks.openProject)
            hooks.openProject(folder);
        return Outcome::Failed;
    }
    if (hooks.openProject)
        hooks.openProject(destination);
    return Outcome::Renamed;
}

Outcome renameFile(ProjectModel &model, const QString &newName, const RenameHooks &hooks)
{
    const QString file = model.singleFileURL();
    const QString name = newName.trimmed();
    if (file.isEmpty() || name.isEmpty())
        return Outcome::Unchanged;
    if (const auto problem = nameProblem(name, false)) {
        model.presentError(*problem);
        return Outcome::Refused;
    }
    const QFileInfo current(file);
    const QString finalName = singleFileName(name, current.suffix());
    // Compared with the extension in place: typing "a" for "a.md" gives "a.md", which changes
    // nothing.
    if (finalName == current.fileName())
        return Outcome::Unchanged;
    const QString folder = current.absolutePath();
    const QString destination = folder + QLatin1Char('/') + finalName;
    // A change of letter case alone renames the file onto itself on a file
    // system that ignores case; anything else must find the name free.
    if (finalName.compare(current.fileName(), Qt::CaseInsensitive) != 0 && occupied(destination)) {
        model.presentError(QCoreApplication::translate("ProjectRename", "%1 already exists in that folder.").arg(quoted(finalName)));
        return Outcome::Refused;
    }
    // Saved before the move, so that the file carries its latest text to the new name.
    if (hooks.saveAll)
        hooks.saveAll();
    if (hooks.closeAllDocuments && !hooks.closeAllDocuments()) {
        model.presentError(QCoreApplication::translate("ProjectRename", "The file was not renamed: its text could be neither saved nor "
                                                             "kept anywhere, and stays open in this window."));
        return Outcome::Failed;
    }
    const auto reopen = [&](const QString &path) {
        if (hooks.openSingleFile)
            hooks.openSingleFile(path);
    };
    // Starts at 0, which isPermissionError does not match, so a failure that sets no code never
    // asks for access.
    int errorCode = 0;
    Status moved = move(hooks, current.absoluteFilePath(), destination, &errorCode);
    if (!moved && isPermissionError(errorCode)) {
        // With no hook, or access declined, the old file comes back without an alert.
        if (!hooks.requestFolderAccess || !hooks.requestFolderAccess(folder)) {
            reopen(file);
            return Outcome::Failed;
        }
        // Tried once more only; a second failure of any kind ends in the alert below.
        moved = move(hooks, current.absoluteFilePath(), destination, &errorCode);
    }
    if (!moved) {
        model.presentError(QCoreApplication::translate("ProjectRename", "The file could not be renamed: %1").arg(moved.error()));
        reopen(file);
        return Outcome::Failed;
    }
    reopen(destination);
    return Outcome::Renamed;
}

} // namespace velto::ProjectRename
