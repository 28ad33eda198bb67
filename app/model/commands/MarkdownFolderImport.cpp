/*
 * Copies the readable texts of a chosen folder tree into the project's draft folder and builds a
 * matching tree of binder items. `importFolder` first takes what the job needs from the model: the
 * project path, the draft folder's name and the file names in use. The worker then runs `walk`,
 * which works from those values alone and collects items, leftover files and written paths in one
 * `Walk`. The model changes only afterwards, in the function the worker returns. Since the files
 * reach the disk before the binder knows them, a cancelled job has to delete them again.
 */
#include "app/model/commands/MarkdownFolderImport.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/commands/MarkdownImport.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/imports/ImportFiles.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/research/ResearchImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::MarkdownFolderImport {

namespace {

// Bounds the recursion in `level`. The chosen folder is depth 0, so a folder at depth 64 is still
// read while its own sub-folders are left out.
constexpr int deepestMarkdownFolder = 64;

// The item starts without a file name. `readDocument` and `importBibliographies` fill it in once a
// free name is known, and folders keep none.
BinderItem compiledItem(const QString &title, bool folder)
{
    BinderItem item(QUuid::createUuid(), title, folder, std::nullopt, true, false, false, QString(), QString(),
                    QString(), QString(), QString(), false, 0, false, false, QString(), QString(), true, false, {});
    return item;
}

// One instance serves a whole walk. All texts land in the one draft folder however deep they were
// found, so `m_taken` has to be shared by all levels: `a/Notes.md` and `b/Notes.md` would
// otherwise compete for the same name.
class Walker {
public:
    Walker(const QString &project, const QString &draftFolder, QSet<QString> taken, ImportProgress &progress)
        : m_project(project), m_draftFolder(draftFolder), m_taken(std::move(taken)), m_progress(progress)
    {
    }

    // Returns the items of one folder, while the .bib paths, other paths and counts of the whole
    // tree gather in `walk`. Two lists keep folders ahead of documents whatever order the entries
    // come in.
    QList<BinderItem> level(const QString &folder, int depth, Walk &walk)
    {
        QList<BinderItem> folders;
        QList<BinderItem> documents;
        for (const QFileInfo &entry : ImportFiles::visibleEntries(folder)) {
            // Asked once per entry, so a file already being copied is finished first. The partial
            // list returned after a cancel is thrown away by `importFolder`.
            if (m_progress.isCancelled())
                break;
            const QString name = entry.fileName();
            // A link inside the chosen folder is never followed.
            if (isSkippedName(name) || entry.isSymLink())
                continue;
            if (entry.isDir()) {
                if (depth >= deepestMarkdownFolder)
                    continue;
                const QList<BinderItem> inner = level(entry.absoluteFilePath(), depth + 1, walk);
                // A sub-folder holding only pictures gives an empty list and so no binder folder,
                // but the recursive call has already put its pictures into `walk.otherFiles`.
                if (!inner.isEmpty()) {
                    BinderItem made = compiledItem(name, true);
                    made.children = inner;
                    folders.append(made);
                }
            } else if (!entry.isFile()) {
                // Neither a folder nor a regular file, such as a pipe or a socket: passed over
                // before anything tries to open it.
                continue;
            } else if (isMarkdownName(name)) {
                if (std::optional<BinderItem> document = readDocument(entry, walk))
                    documents.append(*document);
            } else if (entry.suffix().toLower() == QLatin1String("bib")) {
                walk.bibFiles.append(entry.absoluteFilePath());
            } else {
                walk.otherFiles.append(entry.absoluteFilePath());
            }
        }
        return folders + documents;
    }

private:
    std::optional<BinderItem> readDocument(const QFileInfo &entry, Walk &walk)
    {
        const std::optional<QByteArray> bytes = BoundedRead::bytes(entry.absoluteFilePath());
        const std::optional<QString> text = bytes ? TextDecoding::decode(*bytes) : std::nullopt;
        // A text that cannot be read or decoded gives no item, takes no name and is not counted.
        if (!text)
            return std::nullopt;
        m_progress.setStep(entry.fileName());
        BinderItem document = compiledItem(entry.completeBaseName(), false);
        // The first four digits of the identifier. Without `WithoutBraces` the first character
        // would be a brace.
        const QString fragment = document.id.toString(QUuid::WithoutBraces).left(4).toLower();
        const QString path = CanonicalNaming::resolvePath(
            NewDocumentFiles::safeTitle(document.title), QStringLiteral("md"), fragment, m_draftFolder, true, document.id,
            [this](const QString &candidate) {
                // Both sides are lower-cased bare names, so `Intro.md` and `intro.md` count as the
                // same file, as they are on a file system that ignores case.
                if (m_taken.contains(QFileInfo(candidate).fileName().toLower()))
                    return true;
                const QFileInfo onDisk(QDir(m_project).filePath(candidate));
                // `exists()` follows links and is false for one whose target is gone, so the
                // second test is needed to treat such a name as occupied.
                return onDisk.exists() || onDisk.isSymLink();
            });
        const QString name = QFileInfo(path).fileName();
        // Reserved at once, so that the next document of this walk cannot be given the same name.
        m_taken.insert(name.toLower());
        // Only a file this walk really created enters `written`. That list is deleted on cancel,
        // so a path where the write was refused, perhaps because a file already stood there, must
        // stay out of it.
        if (const Result<QString> target = PathGuard::prepareWrite(m_project, path);
            target && NewDocumentFiles::writeNewText(*text, *target))
            walk.written.append(*target);
        // The bare name without the draft folder, the same form `NewDocumentFiles::uniqueFileName`
        // returns.
        document.fileName = name;
        ++walk.documents;
        return document;
    }

    QString m_project;
    QString m_draftFolder;
    QSet<QString> m_taken;
    ImportProgress &m_progress;
};

// Each .bib file as a document of the Bibliography folder.
void importBibliographies(ProjectModel &model, const QStringList &files)
{
    ProjectBibliography &bibliography = ProjectBibliography::of(model);
    // Needed before the loop, because every new item is appended to the folder with this
    // identifier.
    const QUuid folder = bibliography.ensureBibliographyFolder();
    const QString project = model.projectURL();
    for (const QString &file : files) {
        const std::optional<QByteArray> bytes = BoundedRead::bytes(file);
        const std::optional<QString> text = bytes ? TextDecoding::decode(*bytes) : std::nullopt;
        if (!text)
            continue;
        const QUuid id = QUuid::createUuid();
        const QString key = id.toString(QUuid::WithoutBraces).left(4).toLower();
        // The disk alone is asked. A file written in an earlier round is already there, so a
        // second `refs.bib` is not given the name of the first. The result is relative to the
        // project folder, and the item's title is taken from it rather than from the source file.
        const QString stored = CanonicalNaming::uniqueFileName(
            QFileInfo(file).completeBaseName(), QStringLiteral("bib"), key, QStringLiteral("Bibliography"), false, id,
            [&project](const QString &candidate) { return QFileInfo::exists(QDir(project).filePath(candidate)); });
        const Result<QString> target = PathGuard::prepareWrite(project, stored);
        if (target)
            NewDocumentFiles::writeNewText(*text, *target);
        BinderItem item = compiledItem(QFileInfo(stored).completeBaseName(), false);
        // Replaces the identifier made by `compiledItem` with the one the name was derived from,
        // so file and item belong together.
        item.id = id;
        item.fileName = stored;
        item.includeInCompile = false;
        model.mutateItem(folder, [&item](BinderItem &bibliographyFolder) { bibliographyFolder.children.append(item); });
    }
    IdSet expanded = model.expandedFolders();
    expanded.insert(folder);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
    bibliography.scheduleReload();
}

} // namespace

// Only the part after the last dot counts, in any case: `Notes.MD` passes, while `draft.md.bak`
// and `README` do not and are treated as other files.
bool isMarkdownName(const QString &name)
{
    static const QSet<QString> extensions{QStringLiteral("md"),  QStringLiteral("markdown"), QStringLiteral("mdown"),
                                          QStringLiteral("mkd"), QStringLiteral("txt"),      QStringLiteral("qmd")};
    return extensions.contains(QFileInfo(name).suffix().toLower());
}

// Applies to files and folders alike, and a skipped folder is not entered at all. The listed names
// are compared exactly, including case.
bool isSkippedName(const QString &name)
{
    static const QSet<QString> skipped{QStringLiteral("__MACOSX"), QStringLiteral("node_modules"),
                                       QStringLiteral("Thumbs.db"), QStringLiteral("desktop.ini")};
    return name.startsWith(u'.') || skipped.contains(name);
}

// The chosen folder itself gets no item here; `importFolder` wraps the result in one. The set of
// names is a copy, so the caller's set does not grow.
Walk walk(const QString &folder, const QString &project, const QString &draftFolder, QSet<QString> takenNames,
          ImportProgress &progress)
{
    Walk result;
    Walker walker(project, draftFolder, std::move(takenNames), progress);
    result.items = walker.level(folder, 0, result);
    return result;
}

// Without an open project this returns at once and `done` is not called.
void importFolder(ProjectModel &model, const QString &folder, const std::function<void(std::optional<QUuid>)> &done)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    const QString source = QFileInfo(folder).absoluteFilePath();
    const QString title = QFileInfo(source).fileName();
    const QString draft = model.draftFolderName();
    // Reduced to bare lower-cased names, the form the walker compares: an item stored as
    // `Part/Intro.md` reserves `intro.md`.
    QSet<QString> taken;
    model.root().forEachDescendant([&taken](const BinderItem &item) {
        if (!item.isFolder && item.fileName)
            taken.insert(QFileInfo(*item.fileName).fileName().toLower());
    });
    ImportJobs::of(model).start(
        QCoreApplication::translate("MarkdownFolderImport", "Importing %1…").arg(Unicode::quotedName(title)),
        [=](ImportProgress &progress) -> ImportJobs::Apply {
            const Walk found = walk(source, project, draft, taken, progress);
            // Nothing has entered the binder yet, so deleting the written files undoes the whole
            // walk. The empty function returned here leaves the model alone and does not call
            // `done`.
            if (progress.isCancelled()) {
                for (const QString &path : found.written)
                    QFile::remove(path);
                return [](ProjectModel &) {};
            }
            return [=](ProjectModel &model) {
                if (found.documents == 0 && found.bibFiles.isEmpty() && found.otherFiles.isEmpty()) {
                    model.presentError(nothingMessage.arg(Unicode::quotedName(title)));
                    if (done)
                        done(std::nullopt);
                    return;
                }
                std::optional<QUuid> made;
                // A folder with only pictures or .bib files has no items. No binder folder is made
                // then and `done` receives no identifier, though the files are still imported
                // below.
                if (!found.items.isEmpty()) {
                    BinderItem imported = compiledItem(title, true);
                    imported.children = found.items;
                    NewDocumentFiles::appendInto(model, MarkdownImport::landingFolder(model), imported);
                    // Read only after `appendInto`, which may have added the landing folder to the
                    // set; an older copy would drop that change.
                    IdSet expanded = model.expandedFolders();
                    expanded.insert(imported.id);
                    model.setExpandedFolders(expanded);
                    model.saveExpandedFolders();
                    model.setEditorSelection({imported.id});
                    made = imported.id;
                }
                if (!found.bibFiles.isEmpty())
                    importBibliographies(model, found.bibFiles);
                model.setStayInGroupViewOnce(true);
                // Saved once, after both the documents and the bibliographies are in the binder.
                if (model.services().writeManifest)
                    model.services().writeManifest();
                // The pictures and other files follow on the same worker.
                if (!found.otherFiles.isEmpty())
                    ResearchImport::importResearchFiles(model, found.otherFiles, std::nullopt);
                if (done)
                    done(made);
            };
        });
}

} // namespace velto::MarkdownFolderImport
