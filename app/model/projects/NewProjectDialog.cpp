/*
 * Turns the path a save panel returns into a project package on disk, and rebuilds the example
 * project on request. The panel object holds the template, the open callback and the current path,
 * and passes them to free functions that check the name, add the suffix and call
 * NewProject::createProject. The example project is first unpacked from its archive in a scratch
 * folder and moved into place; if that fails, it is made from a template and drawn sample files.
 * Failures travel back as sentences inside a translated prefix.
 */
#include "app/model/projects/NewProjectDialog.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ProjectTemplate.h"
#include "app/model/projects/NewProject.h"
#include "app/model/projects/SampleResearchFiles.h"
#include "app/model/rename/FileMoves.h"
#include "app/model/rename/ProjectRename.h"
#include "app/archive/MiniZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto {

namespace NewProjectDialog {

QString title()
{
    return QCoreApplication::translate("NewProjectDialog", "New Velto Project");
}

QString proposedName()
{
    return QCoreApplication::translate("NewProjectDialog", "My Manuscript") + QStringLiteral(".velto");
}

QString buttonTitle()
{
    return QCoreApplication::translate("NewProjectDialog", "Create");
}

QString packagePath(const QString &chosenPath)
{
    // Just the part after the last dot counts: "Book.VELTO" stays as it is, while "Book.velto.txt"
    // becomes "Book.velto.txt.velto".
    if (QFileInfo(chosenPath).suffix().toLower() == QLatin1String("velto"))
        return chosenPath;
    return chosenPath + QStringLiteral(".velto");
}

std::optional<QString> nameProblem(const QString &chosenPath)
{
    // The panel gives a path; its last component is the name typed.
    const qsizetype slash = chosenPath.lastIndexOf(u'/');
    // Without a slash lastIndexOf gives -1, so mid(0) checks the whole string; "/home/a/Book"
    // checks "Book".
    return ProjectRename::nameProblem(chosenPath.mid(slash + 1), true);
}

Status create(const QString &chosenPath, const ProjectTemplate &projectTemplate,
              const std::function<void(const QString &folder)> &openProject)
{
    const auto failed = [](const QString &reason) {
        return Failure{QCoreApplication::translate("NewProjectDialog", "Could not create project: %1").arg(reason)};
    };
    // The name is checked as typed, before packagePath adds the suffix: afterwards ".." would read
    // "...velto" and no longer be recognised.
    if (const std::optional<QString> problem = nameProblem(chosenPath))
        return failed(*problem);
    const Status created = NewProject::createProject(packagePath(chosenPath), projectTemplate, openProject);
    if (!created)
        return failed(created.error());
    return Status::success();
}

} // namespace NewProjectDialog

NewProjectPanel::NewProjectPanel(ProjectTemplate projectTemplate, std::function<void(const QString &)> openProject)
    : m_template(std::move(projectTemplate)), m_openProject(std::move(openProject))
{
}

QString NewProjectPanel::nameFilter() const
{
    return QCoreApplication::translate("NewProjectDialog", "Velto Project (*.velto)");
}

std::optional<QString> NewProjectPanel::problem() const
{
    // A path that ends in a slash, or one not set yet, has no file name and gets its own sentence
    // before the general check.
    if (QFileInfo(m_chosenPath).fileName().isEmpty())
        return QCoreApplication::translate("NewProjectDialog", "A project name can’t be empty.");
    return NewProjectDialog::nameProblem(m_chosenPath);
}

std::optional<QString> NewProjectPanel::accept()
{
    // create runs nameProblem itself, so a caller that skipped canCreate still gets that check.
    if (const Status created = NewProjectDialog::create(m_chosenPath, m_template, m_openProject); !created)
        return created.error();
    return std::nullopt;
}

namespace ShowcaseProject {

namespace {

Failure showcaseFailed(const QString &reason)
{
    return Failure{QCoreApplication::translate("NewProjectDialog", "Could not create the example project: %1").arg(reason)};
}

// Writes the members under `folder`; false when a member's name would
// leave it or the archive holds links.
bool extract(const QList<MiniZip::Entry> &entries, const QString &folder)
{
    // A refusal or failed write ends the loop with earlier members already on disk. The caller
    // therefore extracts into a scratch folder that it removes whatever the result.
    for (const MiniZip::Entry &entry : entries) {
        if (entry.isSymbolicLink)
            return false;
        QString name = entry.name;
        const bool isFolder = name.endsWith(u'/');
        if (isFolder)
            name.chop(1);
        // The member "/" is empty once its slash is gone; it stands for the target folder itself,
        // so there is nothing to make.
        if (name.isEmpty() && isFolder)
            continue;
        // A backslash separates folders on Windows but is a plain character on Linux, so it is
        // refused whatever the path check says.
        if (!PathGuard::isSafeRelativePath(name) || name.contains(u'\\'))
            return false;
        const QString path = QDir(folder).filePath(name);
        if (isFolder) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        // An archive may list a file without listing its folders, so the parents are made first.
        // The inside check then runs before a byte of the member is written.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !PathGuard::isInside(folder, path))
            return false;
        if (!AtomicFile::write(path, entry.data))
            return false;
    }
    return true;
}

} // namespace

QString packagePath(const QString &supportFolder)
{
    return QDir(supportFolder).filePath(QStringLiteral("Velto/Velto Showcase.velto"));
}

bool unpackArchive(const QString &archivePath, const QString &destination)
{
    if (archivePath.isEmpty() || !QFileInfo(archivePath).isFile())
        return false;
    // The scratch folder shares the destination's parent, so the final move stays within one
    // folder. Remains of an interrupted run are cleared before anything is unpacked.
    const QString scratch = QFileInfo(destination).absolutePath() + QStringLiteral("/showcase-unpack");
    (void)QDir(scratch).removeRecursively();
    bool unpacked = false;
    MiniZip::ReadLimits limits;
    limits.maximumEntries = 10000;
    // 512 shifted left by 20 is 536,870,912 bytes, or 512 MiB, for all members together.
    limits.maximumTotalBytes = qint64(512) << 20;
    QFile file(archivePath);
    if (file.open(QIODevice::ReadOnly)) {
        const Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(file.readAll(), limits);
        if (entries && QDir().mkpath(scratch) && extract(entries.value(), scratch)) {
            // A project is a folder: a file that happens to end in ".velto"
            // is not one.
            const QStringList listed = QDir(scratch).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            // The listing is sorted, so the same archive gives the same pick. The loop stops at
            // the first match even if its move fails.
            for (const QString &name : listed) {
                if (QFileInfo(name).suffix() != QLatin1String("velto"))
                    continue;
                // The destination is first touched here, after every member was extracted; a
                // refused archive leaves nothing there.
                unpacked = bool(FileMoves::moveNoReplace(QDir(scratch).filePath(name), destination));
                break;
            }
        }
    }
    (void)QDir(scratch).removeRecursively();
    return unpacked;
}

Status open(const Hooks &hooks)
{
    if (hooks.supportFolder.isEmpty())
        return Status::success();
    const QString package = packagePath(hooks.supportFolder);
    // Both checks for a window that already shows the project must come before the removal below,
    // which would delete the folder under that window. Cleaning the paths lets a trailing slash or
    // "/./" still match.
    if (QDir::cleanPath(hooks.currentProject) == QDir::cleanPath(package))
        return Status::success();
    // The hooks may be unset, and calling an empty std::function throws, so each is tested first.
    if (hooks.focusProjectIfOpen && hooks.focusProjectIfOpen(package))
        return Status::success();
    if (!QDir().mkpath(QFileInfo(package).absolutePath()))
        return showcaseFailed(QCoreApplication::translate("NewProjectDialog", "The folder “Velto” could not be created."));
    const QFileInfo existing(package);
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well.
    if (existing.exists() || existing.isSymLink()) {
        // A real folder goes with everything in it, including the writer's changes. A link is
        // removed as a link, and what it points to stays.
        const bool removed = existing.isDir() && !existing.isSymLink() ? QDir(package).removeRecursively()
                                                                        : QFile::remove(package);
        if (!removed)
            return showcaseFailed(QCoreApplication::translate("NewProjectDialog", "The previous copy could not be removed."));
    }
    if (unpackArchive(hooks.archivePath, package)) {
        if (hooks.openProject)
            hooks.openProject(package);
        return Status::success();
    }
    // If no built-in template has this name, the blank one is used, so a project is still made.
    const ProjectTemplate projectTemplate =
        ProjectTemplate::builtIn(QStringLiteral("Velto Showcase")).value_or(ProjectTemplate::blank());
    // The project is made in an empty folder; its sample Research files
    // follow before it opens.
    if (const Status created = NewProject::createProject(package, projectTemplate, {}); !created)
        return showcaseFailed(created.error());
    const QString research = QDir(package).filePath(QStringLiteral("Research"));
    if (!QDir().mkpath(research))
        return showcaseFailed(QCoreApplication::translate("NewProjectDialog", "The folder “Research” could not be created."));
    for (const SampleResearchFiles::SampleFile &sample : SampleResearchFiles::files()) {
        const std::optional<QByteArray> bytes = sample.make();
        // A sample that could not be drawn is left out, but a failed write ends the call. The
        // package then stays on disk unopened until the next call removes it.
        if (!bytes)
            continue;
        if (const Status written = AtomicFile::write(QDir(research).filePath(sample.name), *bytes); !written)
            return showcaseFailed(written.error());
    }
    if (hooks.openProject)
        hooks.openProject(package);
    return Status::success();
}

} // namespace ShowcaseProject

} // namespace velto
