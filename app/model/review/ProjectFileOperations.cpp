/*
 * Reads the YAML out of a project's metadata document, adds a folder of media files to the binder
 * and moves single files on disk. Binder changes take one path: importMediaFolder lists the files
 * and builds a folder item in memory, then ensureResearchFolder puts it into a copy of the binder
 * root and stores that copy in the model. The two move functions work on the disk alone and report
 * through Status, so updating the binder is left to their caller.
 */
#include "app/model/review/ProjectFileOperations.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/binder/ResearchDocuments.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velto::ProjectFileOperations {

std::optional<QString> frontMatterDocumentYAML(ProjectModel &model)
{
    // The first metadata document in binder order, found without copying
    // the binder (the sheets ask for it several times as they open).
    std::optional<QUuid> found;
    // The walk has no early exit, so the !found test is what keeps the first match: with two
    // metadata documents included in compile, the second is visited but ignored.
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (!found && item.includeInCompile && item.isMetadata())
            found = item.id;
    });
    if (!found)
        return std::nullopt;
    // The patterns are built once and match at every line, so each delimiter line goes, not just
    // the first pair. "---\ntitle: A\n---" becomes "\ntitle: A\n", and trimmed() leaves "title:
    // A". A fence with a language name after the backticks does not match and stays.
    static const Regex delimiters(QStringLiteral("^(---|\\.\\.\\.)\\s*$"), Regex::AnchorsMatchLines);
    static const Regex fences(QStringLiteral("^```[ \\t]*$"), Regex::AnchorsMatchLines);
    const QString yaml = fences.replace(delimiters.replace(model.documentText(*found), QString()), QString()).trimmed();
    if (yaml.isEmpty())
        return std::nullopt;
    return yaml;
}

void ensureResearchFolder(ProjectModel &model, const BinderItem &item)
{
    // All edits go to this local copy and reach the model only through setRoot. The Research
    // folder is looked up in the same copy, so a folder made there is present when update searches
    // for its id.
    BinderItem root = model.root();
    const QUuid research = ResearchDocuments::researchFolderIn(root);
    root.update(research, [&item](BinderItem &folder) { folder.children.append(item); });
    model.setRoot(root);
    model.invalidateTreeIndex();
}

void importMediaFolder(ProjectModel &model, const QString &relativeMediaFolder, const QString &title)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    // An empty path ends the import. isDir() is also true for a link to a folder, so isSymLink()
    // is tested as well; a linked folder is neither listed nor removed.
    const QString folder = ProjectPaths::confinedFile(project, relativeMediaFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink())
        return;
    QStringList files;
    // Hidden files are listed too, so a folder holding only hidden files does not count as empty
    // and is not deleted below.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile() && !it.fileInfo().isSymLink())
            files << QDir(folder).relativeFilePath(path);
    }
    // Directory iteration has no fixed order; sorting gives the same binder order on each run. The
    // comparison is by character code, so "Zebra.png" comes before "apple.png".
    std::sort(files.begin(), files.end());
    if (files.isEmpty()) {
        QDir(folder).removeRecursively();
        return;
    }
    BinderItem media;
    media.id = QUuid::createUuid();
    media.title = title + QStringLiteral(" Media");
    media.isFolder = true;
    media.includeInCompile = false;
    for (const QString &file : std::as_const(files)) {
        BinderItem item;
        item.id = QUuid::createUuid();
        // Subfolders are flattened in the binder and survive only in fileName. With the media
        // folder "media/Draft", the file "charts/fig.1.png" gets the title "fig.1" and the file
        // name "media/Draft/charts/fig.1.png".
        item.title = QFileInfo(file).completeBaseName();
        item.fileName = relativeMediaFolder + u'/' + file;
        item.includeInCompile = false;
        item.isResource = true;
        media.children.append(item);
    }
    ensureResearchFolder(model, media);
}

Status moveResourceViaStaging(const QString &source, const QString &destination, const QString &staging)
{
    // Used for every exit until the rename has succeeded. After that the staging name is gone and
    // there is nothing to clean up.
    const auto fail = [&](const QString &message) -> Status {
        QFile::remove(staging);
        return Failure{message};
    };
    if (!AtomicFile::copyNew(source, staging))
        return fail(QCoreApplication::translate("ProjectFileOperations", "\u201C%1\u201D could not be copied.").arg(QFileInfo(source).fileName()));
    // Sizes are compared, not contents: a 4000-byte copy of a 4096-byte source stops the move
    // here, with the source untouched.
    const QFileInfo original(source);
    const QFileInfo copy(staging);
    if (!original.exists() || !copy.exists() || original.size() != copy.size())
        return fail(QCoreApplication::translate("ProjectFileOperations", "The copy of \u201C%1\u201D is not complete.").arg(original.fileName()));
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is
    // needed to notice that such a link occupies the name.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return fail(QCoreApplication::translate("ProjectFileOperations", "\u201C%1\u201D already exists.").arg(QFileInfo(destination).fileName()));
    if (!QFile::rename(staging, destination))
        return fail(QCoreApplication::translate("ProjectFileOperations", "\u201C%1\u201D could not be moved into place.").arg(original.fileName()));
    // The source goes last, once the copy has its final name. If removal fails, both files exist,
    // and the Failure means a leftover source rather than a missing destination.
    if (!QFile::remove(source))
        return Failure{QCoreApplication::translate("ProjectFileOperations", "\u201C%1\u201D was moved, but its old copy could not be removed.")
                           .arg(original.fileName())};
    return Status::success();
}

// Moves without a staging copy. An occupied destination and a failed rename give the same message,
// which names the source.
Status moveResource(const QString &source, const QString &destination)
{
    if (QFileInfo::exists(destination) || !QFile::rename(source, destination))
        return Failure{QCoreApplication::translate("ProjectFileOperations", "\u201C%1\u201D could not be moved.").arg(QFileInfo(source).fileName())};
    return Status::success();
}

} // namespace velto::ProjectFileOperations
