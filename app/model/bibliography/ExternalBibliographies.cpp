/*
 * Keeps the list of bibliography files attached to a project and decides which of them may be
 * read. The list lives in the manifest, while the writer's consent for files outside the project
 * lives in the preferences as bookmarks; readableFiles needs both, awaitingApproval finds entries
 * that have only the first. Changes go through storeList, then a reload, then the manifest hook
 * when the change is to be written. Bookmarks are saved before the reload, because a file without
 * one is left out of readableFiles. Files are compared by keyPath, so two spellings of one path
 * count as one file.
 */
#include "app/model/bibliography/ExternalBibliographies.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projects/SecurityBookmarks.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/text/bibliography/CSLJSONParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::ExternalBibliographies {

namespace {

bool hasBibliographyExtension(const QString &path)
{
    // Only the last suffix counts and its case does not: "refs.BIB" passes, "refs.bib.txt" does
    // not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"bib" || suffix == u"json";
}

// One attached file: where the manifest says it is, and that as an
// absolute path.
struct Listed {
    QString stored;
    QString absolute;
};

// The manifest's entries in their order, without blank ones. When two entries lead to the same
// file the first is kept with its own spelling. `stored` stays beside `absolute` because the read
// rules differ for relative and absolute entries, which the absolute path no longer shows.
QList<Listed> listed(const ProjectModel &model)
{
    QList<Listed> files;
    QSet<QString> seen;
    const QString project = model.projectURL();
    for (const QString &stored : model.currentManifest().bibliographyPaths()) {
        if (stored.trimmed().isEmpty())
            continue;
        const QString absolute = QDir::isAbsolutePath(stored) || project.isEmpty()
                                     ? QDir::cleanPath(stored)
                                     : QDir::cleanPath(QDir(project).filePath(stored));
        const QString key = keyPath(absolute);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        files.append({stored, absolute});
    }
    return files;
}

// The writer chose this very file on this machine (not merely a folder
// above it): its bookmark is stored under its path.
bool isChosenHere(const Preferences &preferences, const QString &path)
{
    const QStringList chosen = SecurityBookmarks::securityBookmarkPaths(preferences);
    // A bookmark may be stored under the path as chosen or under the path with its links resolved,
    // so both forms are looked up.
    return chosen.contains(QDir::cleanPath(path)) || chosen.contains(keyPath(path));
}

bool isOutsideProject(const QString &absolute, const QString &project)
{
    // Without a project folder every file counts as outside, and so needs the writer's choice.
    return project.isEmpty() || !PathGuard::isInside(project, absolute);
}

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

void storeList(ProjectModel &model, const QStringList &absolutePaths)
{
    // The manifest is copied, changed and applied as a whole, so its other settings stay as they
    // were.
    ProjectManifest manifest = model.currentManifest();
    QStringList stored;
    for (const QString &path : absolutePaths)
        stored.append(storedPath(path, model.projectURL()));
    // The list replaces the older single entry for good.
    manifest.externalBibliographies = stored;
    manifest.bibliography.reset();
    model.applyManifestSettings(manifest);
}

void writeManifest(ProjectModel &model)
{
    // The hook may be unset; then the change stays in the model and nothing is written from here.
    if (model.services().writeManifest)
        model.services().writeManifest();
}

void reloadNow(ProjectModel &model) { ProjectBibliography::of(model).reloadNow(); }

QStringList keyPaths(const QStringList &paths)
{
    QStringList keys;
    for (const QString &path : paths)
        keys.append(keyPath(path));
    return keys;
}

} // namespace

QString keyPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // canonicalFilePath is empty for a file that does not exist. The cleaned absolute path then
    // serves as the key, so a missing file can still be told apart from others and detached.
    const QString canonical = QFileInfo(cleaned).canonicalFilePath();
    return canonical.isEmpty() ? cleaned : canonical;
}

QString storedPath(const QString &path, const QString &projectFolder)
{
    const QString cleaned = QDir::cleanPath(path);
    if (!projectFolder.isEmpty()) {
        const QString project = QDir::cleanPath(projectFolder);
        // The "/" added to the folder keeps neighbours out: for "/p/book", "/p/book/refs/a.bib"
        // becomes "refs/a.bib", while "/p/bookshelf/a.bib" stays absolute. This compares text only
        // and resolves no links.
        if (cleaned.startsWith(project + u'/'))
            return cleaned.mid(project.size() + 1);
    }
    return cleaned;
}

QStringList attachedFiles(const ProjectModel &model)
{
    QStringList files;
    for (const Listed &file : listed(model))
        files.append(file.absolute);
    return files;
}

QStringList readableFiles(const ProjectModel &model)
{
    QStringList files;
    const QString project = model.projectURL();
    for (const Listed &file : listed(model)) {
        if (!hasBibliographyExtension(file.absolute))
            continue;
        if (!QDir::isAbsolutePath(file.stored)) {
            // A relative entry names a file inside the project, never one
            // reached by ".." or through a link that leads out.
            if (project.isEmpty() || !PathGuard::confine(project, file.stored, PathGuard::Access::ReadFile))
                continue;
        } else if (isOutsideProject(file.absolute, project) && !isChosenHere(model.preferences(), file.absolute)) {
            // An absolute entry outside the project that was not chosen on this machine is passed
            // over. An absolute entry inside the project needs no choice.
            continue;
        }
        files.append(file.absolute);
    }
    return files;
}

QStringList awaitingApproval(const ProjectModel &model)
{
    QStringList files;
    for (const Listed &file : listed(model)) {
        // Only absolute entries are offered. A relative one that leads out of the project is
        // refused by readableFiles whatever the writer chose, so asking about it would change
        // nothing.
        if (QDir::isAbsolutePath(file.stored) && hasBibliographyExtension(file.absolute)
            && isOutsideProject(file.absolute, model.projectURL()) && isRegularFile(file.absolute)
            && !isChosenHere(model.preferences(), file.absolute))
            files.append(file.absolute);
    }
    return files;
}

void approve(ProjectModel &model, const QStringList &paths)
{
    // The bookmarks must be stored before the reload, which would otherwise still find these files
    // unapproved.
    for (const QString &path : paths)
        SecurityBookmarks::saveSecurityBookmark(model.preferences(), path);
    reloadNow(model);
}

std::optional<QString> refusal(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!hasBibliographyExtension(path) || !isRegularFile(path) || !QFileInfo(path).isReadable())
        return name;
    // The size cap is tested for both kinds of file before the contents are looked at. A ".bib"
    // file passes on this alone; its text is not parsed here.
    const BoundedRead::FileContent probe = BoundedRead::probe(path, maximumFileBytes);
    if (!probe.ok())
        return name;
    if (QFileInfo(path).suffix().toLower() == u"json") {
        const std::optional<QByteArray> bytes = BoundedRead::bytes(path, maximumFileBytes);
        if (!bytes || !CSLJSONParser::isCSLJSON(*bytes))
            return QCoreApplication::translate("ExternalBibliographies", "%1 (not CSL JSON)").arg(name);
    }
    return std::nullopt;
}

void attach(ProjectModel &model, const QStringList &paths, bool announce)
{
    Preferences &preferences = model.preferences();
    QStringList accepted;
    QStringList skipped;
    for (const QString &chosen : paths) {
        // A bookmark may lead to another path than the one given; the checks and the list then use
        // that path. Without one the path is taken as chosen.
        const QString path = SecurityBookmarks::resolveBookmarkedURL(preferences, chosen).value_or(chosen);
        if (const std::optional<QString> reason = refusal(path))
            skipped.append(*reason);
        else
            accepted.append(QDir::cleanPath(path));
    }

    const QStringList current = attachedFiles(model);
    QStringList merged;
    QSet<QString> seen;
    // The attached files come first, so they keep their place and spelling when a chosen file has
    // the same key. With a.bib attached, choosing a.bib and b.bib gives a.bib, b.bib.
    for (const QString &path : current + accepted) {
        const QString key = keyPath(path);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        merged.append(path);
    }
    // The merged list starts with the current one, so equal keys mean that nothing new was
    // accepted. The manifest, the bookmarks and the loaded bibliography are then left alone.
    if (keyPaths(merged) == keyPaths(current)) {
        if (announce && !skipped.isEmpty())
            model.presentError(QCoreApplication::translate("ExternalBibliographies",
                                                           "Couldn’t attach: %1. Choose .bib or CSL JSON files.")
                                   .arg(skipped.join(QStringLiteral(", "))));
        return;
    }
    storeList(model, merged);
    for (const QString &path : std::as_const(accepted))
        SecurityBookmarks::saveSecurityBookmark(preferences, path);
    reloadNow(model);
    if (announce) {
        writeManifest(model);
        if (!skipped.isEmpty())
            model.presentError(QCoreApplication::translate("ExternalBibliographies",
                                                           "Skipped: %1. Choose readable .bib or CSL JSON files.")
                                   .arg(skipped.join(QStringLiteral(", "))));
    }
}

void detach(ProjectModel &model, const QString &path)
{
    const QString key = keyPath(path);
    QStringList kept;
    for (const QString &file : attachedFiles(model))
        if (keyPath(file) != key)
            kept.append(file);
    // The list is stored only when an entry went, but the reload and the write below happen either
    // way.
    if (kept != attachedFiles(model))
        storeList(model, kept);
    reloadNow(model);
    writeManifest(model);
}

void detachAll(ProjectModel &model)
{
    if (!attachedFiles(model).isEmpty())
        storeList(model, {});
    reloadNow(model);
    writeManifest(model);
}

void restore(ProjectModel &model)
{
    Preferences &preferences = model.preferences();
    // readableFiles lets an absolute outside entry through only when it was already chosen here.
    // This loop therefore renews consent and does not grant it to files a manifest merely names.
    for (const QString &path : readableFiles(model))
        if (isOutsideProject(path, model.projectURL()) && isRegularFile(path))
            SecurityBookmarks::saveSecurityBookmark(preferences, path);
    // Read on the thread pool: a large bibliography must not hold up the
    // window that is opening.
    ProjectBibliography::of(model).reload();
}

} // namespace velto::ExternalBibliographies
