/*
 * Copies a project folder to a place chosen through the hooks, then either opens the copy or notes
 * it as a recent project. The model is saved first, the destination is checked against the
 * project's own location, and only then is an existing item moved aside and the folder copied. The
 * order matters: the checks keep the move from carrying off the project being copied. Failures
 * after the choice are told through the model, while a cancelled panel or the project's own path
 * ends quietly.
 */
#include "app/model/projectcopy/ProjectCopy.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Unicode.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/projectcopy/DesktopTrash.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <unistd.h>

namespace velto::ProjectCopy {
namespace {

// Gives two spellings of one place the same form, with links followed. canonicalFilePath is empty
// for a path that doesn't exist, which is usual for a new destination, so that case falls back to
// the cleaned absolute path.
QString resolved(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

// Recreates the link with its own target text, relative or absolute, so
// the copy never follows it.
bool copyLink(const QString &link, const QString &target)
{
    const QByteArray linkPath = QFile::encodeName(link);
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(linkPath.constData(), buffer.data(), size_t(buffer.size()));
    // readlink cuts a long target short without an error, so a completely filled buffer is treated
    // as a failure. The truncate below also gives symlink its ending zero byte, which readlink
    // doesn't write.
    if (length < 0 || length >= buffer.size())
        return false;
    buffer.truncate(length);
    return ::symlink(buffer.constData(), QFile::encodeName(target).constData()) == 0;
}

} // namespace

QString proposedName(const QString &projectURL, bool switchToCopy, const QDate &todayUTC)
{
    // Only the last extension is dropped, so "My.Book.velto" proposes "My.Book". Cleaning first
    // removes a trailing slash, which would otherwise leave an empty file name.
    const QString base = QFileInfo(QDir::cleanPath(projectURL)).completeBaseName();
    if (switchToCopy)
        return base;
    return base + u' ' + todayUTC.toString(QStringLiteral("yyyy-MM-dd"));
}

QString withProjectExtension(const QString &path)
{
    // "Book/" becomes "Book.velto", "Book.VELTO" stays as it is, and "Book.v2" becomes
    // "Book.v2.velto".
    const QString cleaned = QDir::cleanPath(path);
    if (QFileInfo(cleaned).suffix().toLower() == QLatin1String("velto"))
        return cleaned;
    return cleaned + QStringLiteral(".velto");
}

// Works depth first, calling itself for each subfolder, and stops at the first entry that fails.
// The destination may already exist, since mkpath succeeds on an existing folder.
Status copyFolder(const QString &source, const QString &destination)
{
    if (!QDir().mkpath(destination))
        return Failure{QCoreApplication::translate("ProjectCopy", "The folder %1 could not be created.").arg(Unicode::quotedName(QFileInfo(destination).fileName()))};
    QFile::setPermissions(destination, QFile::permissions(source));
    const QDir folder(source);
    // Hidden and System bring in dot files, broken links and special files. Special files must be
    // listed so that they fail below instead of being silently left out of the copy.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = destination + u'/' + entry.fileName();
        // Links are tested first because isDir and isFile look through a link at its target.
        // Tested later, a link to a folder would be copied as that folder's contents, and one
        // pointing back up the tree could recurse without end.
        if (entry.isSymLink()) {
            if (!copyLink(entry.filePath(), target))
                return Failure{QCoreApplication::translate("ProjectCopy", "The link %1 could not be copied.").arg(Unicode::quotedName(entry.fileName()))};
        } else if (entry.isDir()) {
            const Status copied = copyFolder(entry.filePath(), target);
            if (!copied.ok())
                return copied;
        } else if (entry.isFile()) {
            if (!AtomicFile::copyNew(entry.filePath(), target))
                return Failure{QCoreApplication::translate("ProjectCopy", "The file %1 could not be copied.").arg(Unicode::quotedName(entry.fileName()))};
        } else {
            return Failure{QCoreApplication::translate("ProjectCopy", "%1 is not a file or folder.").arg(Unicode::quotedName(entry.fileName()))};
        }
    }
    return Status::success();
}

void saveProjectCopy(ProjectModel &model, bool switchToCopy, const Hooks &hooks)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    // The copy is made from the files on disk, so edits held in memory have to be written before
    // it starts.
    model.saveAll();

    const QDate today = hooks.todayUTC ? hooks.todayUTC() : QDateTime::currentDateTimeUtc().date();
    const QString title = switchToCopy ? QCoreApplication::translate("ProjectCopy", "Save Project As") : QCoreApplication::translate("ProjectCopy", "Save a Copy");
    const QString message =
        switchToCopy
            ? QCoreApplication::translate("ProjectCopy", "Save a copy of this project \u2014 the window switches to the copy; the original stays "
                             "where it is.")
            : QCoreApplication::translate("ProjectCopy", "Snapshot this project to another location \u2014 you keep working in the current one.");
    if (!hooks.chooseDestination)
        return;
    const std::optional<QString> chosen =
        hooks.chooseDestination(title, message, proposedName(project, switchToCopy, today));
    if (!chosen || chosen->isEmpty())
        return;
    // The extension is added before the checks, so they and the copy all use the final path and
    // not the one typed.
    const QString destination = withProjectExtension(*chosen);

    // Choosing the project's own path must stop here, or the project would be moved aside as the
    // existing item.
    if (resolved(destination) == resolved(project))
        return;
    // A copy inside its own source would be met again by the walk that makes it.
    if (PathGuard::isInside(project, destination)) {
        model.presentError(QCoreApplication::translate("ProjectCopy", "The copy can't be saved inside the project itself."));
        return;
    }
    // Replacing a folder that holds the project would take the project away.
    if (PathGuard::isInside(destination, project)) {
        model.presentError(QCoreApplication::translate("ProjectCopy", "The copy can't replace a folder that holds the project."));
        return;
    }

    const auto fail = [&model](const QString &description) {
        model.presentError(QCoreApplication::translate("ProjectCopy", "Could not save the project copy: %1").arg(description));
    };
    const QFileInfo existing(destination);
    // A broken link also occupies the name, though exists() says no for it.
    if (existing.exists() || existing.isSymLink()) {
        // The old item goes to the trash, never deleted outright.
        const Status moved = hooks.moveAside ? hooks.moveAside(destination)
                                             : [&] {
                                                   const Result<QString> r = DesktopTrash::moveToTrash(destination);
                                                   return r.ok() ? Status::success() : Status(r.failure());
                                               }();
        // Copying goes on only once the name is free; otherwise the new files would mix with the
        // old folder's.
        if (!moved.ok()) {
            fail(moved.error());
            return;
        }
    }
    const Status copied = copyFolder(project, destination);
    if (!copied.ok()) {
        fail(copied.error());
        return;
    }
    // A hook that isn't set is skipped, and the copy on disk stays valid without it.
    if (switchToCopy) {
        if (hooks.openProject)
            hooks.openProject(destination);
    } else if (hooks.rememberRecentProject) {
        hooks.rememberRecentProject(destination);
    }
}

} // namespace velto::ProjectCopy
