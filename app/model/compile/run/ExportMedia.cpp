/*
 * Copies the project files that a text export names into a folder beside it and points the
 * references there. prepare gathers what is needed from the model into a Plan, and fixUp then
 * works from that plan and the file system alone. fixUp makes the folder, collects the references,
 * copies and rewrites them one by one, treats the bibliography and citation style, and writes the
 * text back once at the end. A folder in which nothing has landed is removed again.
 */
#include "app/model/compile/run/ExportMedia.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace velto::ExportMedia {

namespace {

// The project file a reference names, when it lies inside the project.
std::optional<QString> projectFileOf(const QString &path, const Plan &plan)
{
    // Relative references are resolved against the project folder, not against the folder of the
    // output.
    const QString candidate = path.startsWith(u'/') ? path : QDir(plan.projectFolder).filePath(path);
    if (QFileInfo(candidate).isFile() && PathGuard::isInside(plan.projectFolder, candidate))
        return QDir::cleanPath(candidate);
    return std::nullopt;
}

// Gives each file of one run its own name: "plot.png" asked for three times gives "plot.png",
// "plot-2.png" and "plot-3.png". The set knows only this run's names, so a file left in the folder
// by an earlier export is replaced, not numbered around.
QString freeName(const QString &name, QSet<QString> &used)
{
    if (!used.contains(name)) {
        used.insert(name);
        return name;
    }
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString extension = info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate =
            extension.isEmpty() ? base + u'-' + QString::number(n) : base + u'-' + QString::number(n) + u'.' + extension;
        if (!used.contains(candidate)) {
            used.insert(candidate);
            return candidate;
        }
    }
}

void copyReplacing(const QString &source, const QString &target)
{
    // In place of the old copy at once: a failed copy leaves it.
    (void)AtomicFile::copyFile(source, target);
}

} // namespace

// fixUp gets the stem back by cutting six characters, the length of "-media", so the suffix and
// that number must change together. Spaces become hyphens because a space would end a Markdown
// image target.
QString mediaFolderName(const QString &output)
{
    QString stem = QFileInfo(output).completeBaseName();
    stem.replace(u' ', u'-');
    return stem + QStringLiteral("-media");
}

std::optional<Plan> prepare(ProjectModel &model, const QString &output, const QString &defaultCSL)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    // Only the folder that directly holds the output is compared, so an output in a subfolder of
    // the project still gets a plan.
    if (ProjectPaths::standardized(QFileInfo(output).absolutePath()) == ProjectPaths::standardized(project))
        return std::nullopt;
    Plan plan;
    plan.output = output;
    plan.projectFolder = project;
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (!item.isResource || !item.fileName || item.fileName->isEmpty())
            continue;
        const QString name = QFileInfo(*item.fileName).fileName();
        if (!plan.resourcesByName.contains(name))
            plan.resourcesByName.insert(name, *item.fileName);
    }
    plan.mergedBibliography = ConverterInputs::mergedBibliographyFile(model);
    plan.citationStyle = ConverterInputs::effectiveCSLPath(model, defaultCSL);
    return plan;
}

std::optional<QString> fixUp(const Plan &plan)
{
    // An output that can't be read, or below that isn't valid UTF-8, stays as written and no
    // message is returned. Writing back a text that was decoded with losses would damage it.
    const std::optional<QByteArray> bytes = BoundedRead::bytes(plan.output);
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> decoded = PandocService::strictUtf8(*bytes);
    if (!decoded)
        return std::nullopt;
    QString text = *decoded;
    const QString folderName = mediaFolderName(plan.output);
    const QString exportFolder = QFileInfo(plan.output).absolutePath();
    const QString media = QDir(exportFolder).filePath(folderName);
    // The folder is made before any reference is looked for, so this message can also appear for
    // an output that names no figures.
    if (!QDir().mkpath(media))
        return QCoreApplication::translate("ExportMedia", "The document was exported, but its figures couldn’t be written next to it (the folder “%1” could "
                 "not be made). Try exporting to a folder you can write to.")
            .arg(media);

    // Image forms of Markdown, HTML, LaTeX and Typst, in that order. Each must capture the path as
    // its first group, since the loop below reads that one for all of them. The Markdown form
    // stops at white space, which leaves out a title after the path.
    static const Regex patterns[] = {
        Regex(QStringLiteral(R"(!\[[^\]]*\]\(\s*([^)\s]+))")),
        Regex(QStringLiteral(R"(<img[^>]*\bsrc\s*=\s*["']([^"']+)["'])")),
        Regex(QStringLiteral(R"(\\includegraphics(?:\[[^\]]*\])?\s*\{([^}]+)\})")),
        Regex(QStringLiteral(R"(\bimage\(\s*["']([^"']+)["'])")),
    };
    QStringList references;
    // A repeated reference is handled once, because a single replacement changes all its
    // occurrences. A second turn would copy the file again under a numbered name.
    QSet<QString> seen;
    for (const Regex &pattern : patterns) {
        for (const RegexMatch &match : pattern.allMatches(text)) {
            const QString reference = match.captured(1);
            if (!seen.contains(reference)) {
                seen.insert(reference);
                references.append(reference);
            }
        }
    }
    QSet<QString> used;
    bool changed = false;
    const QString prefix = folderName + u'/';
    for (const QString &reference : references) {
        // Addresses and inline data name no local file. References that already begin with the
        // media folder were rewritten by an earlier run and must not be nested a second time.
        if (reference.contains(QLatin1String("://")) || reference.startsWith(QLatin1String("data:"))
            || reference.startsWith(prefix))
            continue;
        // The decoded path serves to find the file, "my%20plot.png" being "my plot.png" on disk.
        // The raw reference is kept, since that is what stands in the text to be replaced.
        QString path = QUrl::fromPercentEncoding(reference.toUtf8());
        if (path.isEmpty())
            path = reference;
        if (path.startsWith(QLatin1String("./")))
            path = path.mid(2);
        std::optional<QString> source = projectFileOf(path, plan);
        // The lookup by bare file name is only for paths that lead to nothing. A path that exists
        // but was refused, such as a file outside the project, must not be swapped for a resource
        // that happens to have the same name.
        if (!source && !QFileInfo::exists(path.startsWith(u'/') ? path : QDir(plan.projectFolder).filePath(path))) {
            const auto resource = plan.resourcesByName.constFind(QFileInfo(path).fileName());
            if (resource != plan.resourcesByName.constEnd())
                source = projectFileOf(*resource, plan);
        }
        if (!source)
            continue;
        QString name = QFileInfo(*source).fileName();
        // Hyphens go in before the name is checked, so "my plot.png" and "my-plot.png" are seen to
        // clash and the later one becomes "my-plot-2.png".
        name.replace(u' ', u'-');
        name = freeName(name, used);
        QDir().mkpath(media);
        copyReplacing(*source, QDir(media).filePath(name));
        text.replace(reference, prefix + name);
        changed = true;
    }
    const QString stem = folderName.chopped(6);
    // The bibliography is copied even when the text doesn't name it, and then keeps the folder
    // from being removed. The citation style below is copied only if its path appears in the text.
    if (plan.mergedBibliography) {
        copyReplacing(*plan.mergedBibliography, QDir(media).filePath(stem + QStringLiteral(".bib")));
        if (text.contains(QLatin1String(".velto-refs.bib"))) {
            text.replace(QStringLiteral(".velto-refs.bib"), prefix + stem + QStringLiteral(".bib"));
            changed = true;
        }
    }
    if (plan.citationStyle && text.contains(*plan.citationStyle)) {
        copyReplacing(*plan.citationStyle, QDir(media).filePath(stem + QStringLiteral(".csl")));
        text.replace(*plan.citationStyle, prefix + stem + QStringLiteral(".csl"));
        changed = true;
    }
    // The rewritten text is saved after the copying, so the references on disk don't change until
    // the copies have been attempted. An unchanged text isn't written.
    if (changed)
        PrivateScratch::replaceFile(plan.output, text.toUtf8());
    // Hidden and system files count as content too, so a folder holding anything from earlier is
    // kept.
    QDir mediaDir(media);
    if (mediaDir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        mediaDir.removeRecursively();
    return std::nullopt;
}

} // namespace velto::ExportMedia
