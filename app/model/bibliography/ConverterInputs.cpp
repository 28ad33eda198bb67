/*
 * Prepares the files a document converter is given: one merged BibTeX file, the CSL JSON files,
 * the citation style and the reference document. The merged text is built from a fresh plan of the
 * project's sources and rewritten only when its hash or target changes or the file has gone. Paths
 * stored in settings pass through one shared check that yields an existing file or nothing.
 * Temporary files carry a common prefix, by which the cleanup recognises them.
 */
#include "app/model/bibliography/ConverterInputs.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace velto::ConverterInputs {

namespace {

// Naming and cleanup both rely on this prefix; files written under another one would be left
// behind.
const QString temporaryPrefix = QStringLiteral("velto-refs-");

// A stored path that names an existing file (not a folder): an absolute
// one ("~" for the home folder) as given, a relative one inside the project
// folder only, never in whatever folder the program runs in.
std::optional<QString> existingFile(const std::optional<QString> &stored, const QString &projectFolder)
{
    if (!stored)
        return std::nullopt;
    QString path = stored->trimmed();
    // Dropping the tilde turns "~/a.csl" into the home folder plus "/a.csl". A form such as
    // "~name/a.csl" is not expanded and counts as a relative path.
    if (path == u"~" || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (path.isEmpty())
        return std::nullopt;
    if (!QDir::isAbsolutePath(path)) {
        // Without a project folder a relative path has no base, so it is refused.
        if (projectFolder.isEmpty())
            return std::nullopt;
        const Result<QString> inside = PathGuard::confine(projectFolder, QDir::cleanPath(path), PathGuard::Access::ReadFile);
        if (!inside)
            return std::nullopt;
        path = *inside;
    }
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return QDir::cleanPath(path);
}

} // namespace

QString temporaryFileName(const QString &projectFolder)
{
    // The low 32 bits of the folder's hash become eight hex digits, which gives a project the same
    // name throughout a session. Without a folder the name is "velto-refs-session.bib".
    const QString tag = projectFolder.isEmpty()
                            ? QStringLiteral("session")
                            : QString::asprintf("%08x", unsigned(qHash(projectFolder) & 0xffffffffu));
    return temporaryPrefix + tag + QStringLiteral(".bib");
}

std::optional<QString> mergedBibliographyFile(ProjectModel &model, const std::optional<QString> &folder)
{
    const QString text = BibliographySources::combinedBibTeX(BibliographySources::plan(model));
    // The sources are joined by blank lines, so two empty documents still give a text of line
    // breaks. Trimming makes that count as no bibliography.
    if (LineText::trimmedWhiteSpaceAndNewlines(text).isEmpty())
        return std::nullopt;
    QString target;
    if (folder) {
        // Never through a link, nor into a folder that leads elsewhere.
        const Result<QString> inside = PathGuard::prepareWrite(*folder, mergedFileName);
        if (!inside)
            return std::nullopt;
        target = *inside;
    } else {
        const QString scratch = PrivateScratch::folder();
        if (scratch.isEmpty())
            return std::nullopt;
        target = QDir(scratch).filePath(temporaryFileName(model.projectURL()));
    }
    // Held by reference, so the hash stored below is seen by the next call. Hashes are kept by
    // target path, as one project may write to several folders.
    QHash<QString, size_t> &written = ProjectBibliography::of(model).lastMergedBibliographyHashes();
    const size_t hash = qHash(text);
    const auto last = written.constFind(target);
    // The existence test matters even when the text is unchanged: a cleanup may have removed the
    // file since.
    if (last != written.constEnd() && *last == hash && QFileInfo(target).isFile())
        return target;
    if (!AtomicFile::writeText(target, text))
        return std::nullopt;
    // Recorded only after a successful write, so a failed one is tried again next time.
    written.insert(target, hash);
    return target;
}

QStringList cslJSONBibliographyFiles(ProjectModel &model)
{
    return BibliographySources::existingCSLJSONFiles(BibliographySources::plan(model));
}

std::optional<QString> bibliographyMetadataYAML(ProjectModel &model, const std::optional<QString> &mergedFile)
{
    QJsonArray files;
    // The merged file is listed by its bare name and so has to be resolved from its own folder;
    // the CSL JSON files keep their full paths.
    if (mergedFile)
        files.append(QFileInfo(*mergedFile).fileName());
    for (const QString &path : cslJSONBibliographyFiles(model))
        files.append(path);
    if (files.isEmpty())
        return std::nullopt;
    return QStringLiteral("bibliography:") + QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact));
}

std::optional<QString> effectiveCSLPath(const ProjectModel &model, const std::optional<QString> &defaultCSL)
{
    // A project style that names no existing file falls through to the default instead of ending
    // the search.
    if (const auto own = existingFile(model.currentManifest().csl, model.projectURL()))
        return own;
    // The empty folder means a default style must be absolute or start with "~/"; a relative one
    // is refused. The preference is read only when the caller passes no default.
    return existingFile(defaultCSL ? defaultCSL : model.preferences().string(QStringLiteral("defaultCSL")),
                        QString());
}

std::optional<QString> effectiveReferenceDocxPath(const ProjectModel &model)
{
    // There is no default to fall back on here, unlike for the style.
    return existingFile(model.currentManifest().referenceDocx, model.projectURL());
}

void removeTemporaryBibliographies()
{
    const QString scratch = PrivateScratch::folder();
    if (scratch.isEmpty())
        return;
    const QDir folder(scratch);
    // Hidden and System widen the listing to dot files and broken links. Removing a link deletes
    // the link, not the file it points to.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Both the prefix and the ending must match, so other scratch files stay.
        if (name.startsWith(temporaryPrefix) && QFileInfo(name).suffix() == u"bib")
            QFile::remove(folder.filePath(name));
    }
}

} // namespace velto::ConverterInputs
