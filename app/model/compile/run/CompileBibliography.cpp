/*
 * Finds the bibliography, citation style and Word template files a compile uses. BibTeX sources
 * and CSL JSON files come from BibliographySources::plan, asked afresh on each call;
 * mergedBibliographyFile joins the BibTeX texts and writes them to one file when its content
 * differs. Path settings from the project's manifest go through resolveProjectPath, which yields a
 * path just for a file that exists.
 */
#include "app/model/compile/run/CompileBibliography.h"

#include "app/model/bibliography/BibliographySources.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace velto::CompileBibliography {

namespace {

QString expandedHome(const QString &path)
{
    if (path == u"~")
        return QDir::homePath();
    // The slash is kept by mid(1), so "~/a.csl" becomes the home folder plus "/a.csl". Another
    // user's home, as in "~name/a.csl", is not expanded.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// The BibTeX text of every source, in source order.
QString mergedBibTeX(ProjectModel &model)
{
    const BibliographySources::Plan plan = BibliographySources::plan(model);
    QStringList texts;
    for (const BibliographySources::Plan::Source &source : plan.bibtex) {
        // Text carried by the source goes before the file on disk, which is read just when there
        // is none; this is how unsaved edits get into the merged file.
        std::optional<QString> text = source.text;
        if (!text && !source.path.isEmpty())
            text = readTextFile(source.path);
        if (text && !text->trimmed().isEmpty())
            texts.append(text->trimmed());
    }
    // An empty result tells mergedBibliographyFile that there is nothing to write.
    return texts.isEmpty() ? QString() : texts.join(QStringLiteral("\n\n")) + u'\n';
}

} // namespace

QStringList bibliographyFiles(ProjectModel &model)
{
    const BibliographySources::Plan plan = BibliographySources::plan(model);
    QStringList files;
    for (const BibliographySources::Plan::Source &source : plan.bibtex) {
        if (!source.path.isEmpty() && QFileInfo(source.path).isFile())
            files.append(source.path);
    }
    for (const QString &path : plan.cslJSONFiles) {
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

QStringList cslJSONBibliographyFiles(ProjectModel &model)
{
    QStringList files;
    for (const QString &path : BibliographySources::plan(model).cslJSONFiles) {
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

std::optional<QString> mergedBibliographyFile(ProjectModel &model, const std::optional<QString> &folder)
{
    const QString text = mergedBibTeX(model);
    if (text.isEmpty())
        return std::nullopt;
    QString path;
    if (folder) {
        // A refused target ends with none; the merged file does not move to the temporary folder
        // instead.
        const Result<QString> target = PathGuard::prepareWrite(*folder, mergedFileName);
        if (!target.ok())
            return std::nullopt;
        path = target.value();
    } else {
        const QString scratch = PrivateScratch::folder();
        if (scratch.isEmpty())
            return std::nullopt;
        const QString project = model.projectURL();
        // The tag keeps the files of different projects apart in the shared folder. Eight hex
        // digits are the first four bytes of the hash; a session without a project folder uses a
        // fixed name.
        const QString tag = project.isEmpty()
            ? QStringLiteral("session")
            : QString::fromLatin1(
                  QCryptographicHash::hash(project.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
        path = scratch + QStringLiteral("/velto-refs-") + tag + QStringLiteral(".bib");
    }
    const QByteArray bytes = text.toUtf8();
    if (BoundedRead::bytes(path) == bytes)
        return path;
    if (!PrivateScratch::replaceFile(path, bytes))
        return std::nullopt;
    return path;
}

std::optional<QString> resolveProjectPath(ProjectModel &model, const std::optional<QString> &path)
{
    if (!path || path->trimmed().isEmpty())
        return std::nullopt;
    QString candidate = expandedHome(path->trimmed());
    if (!QDir::isAbsolutePath(candidate) && !model.projectURL().isEmpty())
        candidate = QDir(model.projectURL()).filePath(candidate);
    // The last check covers absolute and relative settings alike, so a missing file and a folder
    // both give none.
    const QFileInfo info(candidate);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return QDir::cleanPath(info.absoluteFilePath());
}

std::optional<QString> effectiveCSLPath(ProjectModel &model, const QString &defaultCSL)
{
    // A project style whose file is missing falls through to the application default, which is not
    // looked up under the project folder.
    if (const auto project = resolveProjectPath(model, model.currentManifest().csl))
        return project;
    if (!defaultCSL.trimmed().isEmpty()) {
        const QFileInfo info(expandedHome(defaultCSL.trimmed()));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return std::nullopt;
}

std::optional<QString> resolvedReferenceDocxPath(ProjectModel &model)
{
    return resolveProjectPath(model, model.currentManifest().referenceDocx);
}

} // namespace velto::CompileBibliography
