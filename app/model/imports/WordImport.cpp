/*
 * Turns Word and OpenDocument files into Markdown documents of the project by running pandoc as a
 * child process. importFiles filters the paths, fixes the parent and the draft folder once, and
 * starts one job per file. The job's body picks a media folder, converts the file and writes the
 * Markdown; the closure it returns is the part that changes the binder or reports an error. The
 * media folder's relative path ties the steps together: pandoc extracts to it, moveMedia copies to
 * it, and the closure files it.
 */
#include "app/model/imports/WordImport.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ResearchNaming.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/compile/tools/ChildProcess.h"
#include "app/model/imports/ImportFiles.h"
#include "app/model/imports/ImportJobs.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/research/ResearchPlacement.h"
#include "app/model/review/ProjectFileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velto::WordImport {

namespace {

// Five minutes, counted afresh for each file.
constexpr int conversionLimitMilliseconds = 300000;

// The pictures pandoc extracted into the private folder, moved into the
// project: regular files only, never through a link.
void moveMedia(const QString &staging, const QString &project, const QString &mediaFolder)
{
    // The relative path is the one pandoc was given while running inside `staging`, so the
    // pictures lie at the same place below both folders.
    const QString extracted = QDir(staging).filePath(mediaFolder);
    if (!QFileInfo(extracted).isDir())
        return;
    // Subdirectories are walked because pandoc sorts pictures into folders of its own, and linked
    // folders are not entered, since the iterator is not told to follow links.
    QDirIterator it(extracted, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // isFile() is also true for a link that points at a file, so links need a test of their
        // own.
        if (!it.fileInfo().isFile() || it.fileInfo().isSymLink())
            continue;
        // Keeps the subfolders, so that the picture paths in the Markdown still match:
        // "media/image1.png" below the extracted folder becomes
        // "Research/Report_media/media/image1.png".
        const QString relative = mediaFolder + u'/' + QDir(extracted).relativeFilePath(path);
        // A picture whose destination is refused is left out, and the remaining ones are still
        // copied.
        const Result<QString> destination = PathGuard::prepareWrite(project, relative);
        if (destination)
            (void)ImportFiles::copyNew(path, *destination);
    }
}

// A BibTeX document of the bibliography.
bool isBibliographyDocument(const BinderItem &item)
{
    return !item.isFolder && item.fileName && item.fileName->endsWith(QLatin1String(".bib"), Qt::CaseInsensitive);
}

bool isTrashFolder(const BinderItem &item) { return item.isFolder && item.title == QLatin1String("Trash"); }

// Looks at folders titled "Trash" directly below the root; one nested deeper is an ordinary
// folder. The Trash folder's own id counts as inside.
bool insideTrash(const BinderItem &root, const QUuid &id)
{
    for (const BinderItem &top : root.children)
        if (isTrashFolder(top) && (top.id == id || top.find(id)))
            return true;
    return false;
}

} // namespace

// An empty result is not an error: importFiles then files the document under Research.
std::optional<QUuid> importParent(ProjectModel &model, const std::optional<QUuid> &selected)
{
    if (!selected)
        return std::nullopt;
    const std::optional<BinderItem> item = model.itemWithID(*selected);
    if (!item || item->isResource || isBibliographyDocument(*item) || isTrashFolder(*item) || insideTrash(model.root(), item->id))
        return std::nullopt;
    return item->id;
}

QStringList wordFiles(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        // The last extension decides, in any case: "Report.DOCX" is kept, "Report.docx.bak" is
        // not.
        const QString extension = QFileInfo(path).suffix().toLower();
        if (extension == QLatin1String("docx") || extension == QLatin1String("odt"))
            kept.append(path);
    }
    return kept;
}

// Picks a name without creating the folder, so a name stays free until something is written there.
// Callers must choose and fill it within the same job.
QString mediaFolder(const QString &project, const QString &baseName)
{
    const QStringList names = QDir(QDir(project).filePath(QStringLiteral("Research")))
                                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Names that differ only in case count as taken, so the folder also stays distinct on file
    // systems that ignore case.
    const auto taken = ResearchNaming::caseInsensitive(names);
    return QStringLiteral("Research/") +
           ResearchNaming::versioned(ResearchNaming::safeStem(baseName) + QStringLiteral("_media"), QString(), taken);
}

QString missingPandocMessage()
{
    return QCoreApplication::translate("WordImport", "Importing Word documents needs pandoc (install the “pandoc” package).");
}

// Either `markdown` or `error` is filled, never both. An empty document gives both empty, so
// callers must test `error`, not `markdown`.
Converted convert(const QString &pandocPath, const QString &file, const QString &project, const QString &mediaFolder,
                  ImportProgress &progress)
{
    const QString name = QFileInfo(file).fileName();
    // Wraps the reason in a sentence, so `error` is non-empty even when pandoc failed without
    // printing anything.
    const auto failed = [&name](const QString &reason) {
        return Converted{QString(), QCoreApplication::translate("WordImport", "Could not import %1: %2").arg(Unicode::quotedName(name), reason)};
    };
    // Deleted with its contents when this function returns, so the pictures have to be copied out
    // before that. Declared ahead of `process`, it also outlives it.
    QTemporaryDir staging;
    if (!staging.isValid())
        return failed(QCoreApplication::translate("WordImport", "no private folder could be made for the conversion."));
    ChildProcess process;
    ChildProcess::Request request;
    request.program = pandocPath;
    // No output file is named, so the Markdown arrives on standard output. The media path is
    // relative and resolves against the working directory set below; the input path must be
    // absolute for the same reason.
    request.arguments = {QStringLiteral("-f"),
                         QFileInfo(file).suffix().toLower() == QLatin1String("odt") ? QStringLiteral("odt")
                                                                                    : QStringLiteral("docx"),
                         QStringLiteral("-t"),
                         QStringLiteral("markdown"),
                         QStringLiteral("--wrap=none"),
                         QStringLiteral("--extract-media=") + mediaFolder,
                         QFileInfo(file).absoluteFilePath()};
    request.environment = QProcessEnvironment::systemEnvironment();
    request.workingDirectory = staging.path();
    if (const QString failure = process.start(request); !failure.isEmpty())
        return failed(failure);
    constexpr int slice = 100;
    // Waiting in slices of 100 ms lets a cancellation be noticed within about a tenth of a second.
    // `waited` adds up the slices, so the limit is reached after about 3000 of them.
    for (int waited = 0; !process.waitForExit(slice); waited += slice) {
        if (progress.isCancelled())
            return failed(QCoreApplication::translate("WordImport", "the import was cancelled."));
        if (waited >= conversionLimitMilliseconds)
            return failed(QCoreApplication::translate("WordImport", "pandoc took too long."));
    }
    if (process.crashed() || process.exitCode() != 0)
        return failed(QString::fromUtf8(process.takeStandardError()).trimmed());
    const QByteArray output = process.takeStandardOutput();
    const QString markdown = QString::fromUtf8(output);
    // Invalid bytes decode to replacement characters, which encode back to different bytes, so
    // comparing the round trip detects them.
    if (markdown.toUtf8() != output)
        return failed(QCoreApplication::translate("WordImport", "pandoc's output is not UTF-8."));
    // Comes after every check, so a failed or cancelled conversion leaves no pictures in the
    // project.
    moveMedia(staging.path(), project, mediaFolder);
    return {markdown, QString()};
}

void importFiles(ProjectModel &model, const QStringList &paths, const QString &pandocPath)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return;
    // Read now rather than when the job runs, so selecting something else during a long import
    // does not redirect the documents.
    const std::optional<QUuid> parent = importParent(model, model.primarySelectionID());
    const QString draft = model.draftFolderName();
    for (const QString &file : wordFiles(paths)) {
        const QString absolute = QFileInfo(file).absoluteFilePath();
        // Drops only the last extension: "Report.v2.docx" gets the title "Report.v2".
        const QString title = QFileInfo(absolute).completeBaseName();
        const QString name = QFileInfo(absolute).fileName();
        // The job captures its values by copy and does not touch the model; the model reaches the
        // returned closure as a parameter.
        ImportJobs::of(model).start(
            QCoreApplication::translate("WordImport", "Importing %1…").arg(Unicode::quotedName(name)),
            [=](ImportProgress &progress) -> ImportJobs::Apply {
                progress.setTotal(1);
                // The media folder is chosen when this file's turn comes, so
                // two files of one name get two folders.
                const QString media = mediaFolder(project, title);
                const Converted converted = convert(pandocPath, absolute, project, media, progress);
                progress.advance();
                QString fileName;
                if (converted.error.isEmpty()) {
                    // A fresh UUID as the file name needs no search for a free one; the readable
                    // name lives in the item's title.
                    fileName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".md");
                    if (const Result<QString> path = PathGuard::prepareWrite(project, draft + u'/' + fileName))
                        NewDocumentFiles::writeNewText(converted.markdown, *path);
                }
                // A cancelled conversion also comes back as an error, and this flag keeps it from
                // being shown as one. A cancellation that arrives after the conversion succeeded
                // does not stop the document from being filed.
                const bool cancelled = progress.isCancelled();
                return [=](ProjectModel &model) {
                    if (!converted.error.isEmpty()) {
                        if (!cancelled)
                            model.presentError(converted.error);
                        return;
                    }
                    BinderItem item(QUuid::createUuid(), title, false, fileName, true, false, false, QString(),
                                    QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                                    QString(), true, false, {});
                    // Looked up again because the parent may have been deleted while pandoc ran;
                    // Research then takes the document.
                    if (parent && model.itemWithID(*parent))
                        NewDocumentFiles::appendInto(model, parent, item);
                    else
                        ResearchPlacement::ensureResearchFolder(model, item);
                    ProjectFileOperations::importMediaFolder(model, media, title);
                    NewDocumentFiles::finishNewItem(model, item.id);
                };
            });
    }
}

} // namespace velto::WordImport
