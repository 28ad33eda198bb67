/*
 * Writes the open project out as a template package folder. exportTemplate has refusal() vet the
 * target, clears the place, writes template.json from the record templateFile() builds, copies the
 * Research folder and marks the result as a package. nodeOf turns the binder into that record
 * recursively. The first step that reports a failure ends the export, and its reason is wrapped
 * into one sentence for the writer.
 */
#include "app/model/templates/TemplateExport.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"

#include "VeltoCore/history/TemplateStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/projectcopy/DesktopTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace velto::TemplateExport {

namespace {

// Converts an item and its subtree, keeping the order of the children. A resource gives none
// before its children are looked at, so whatever lies below it is left out too.
std::optional<TemplateNode> nodeOf(ProjectModel &model, const BinderItem &item)
{
    if (item.isResource)
        return std::nullopt;
    TemplateNode node;
    node.title = item.title;
    node.isFolder = item.isFolder;
    node.content = item.isFolder ? QString() : model.documentText(item.id);
    node.synopsis = item.synopsis;
    node.includeInCompile = item.includeInCompile;
    // The extension is kept without its dot: "intro.tex" gives "tex", while "notes" or an item
    // with no file name falls back to "md".
    const QString extension = item.fileName ? QFileInfo(*item.fileName).suffix() : QString();
    node.fileExtension = extension.isEmpty() ? QStringLiteral("md") : extension;
    node.sectionPrefix = item.sectionPrefix;
    node.sectionSuffix = item.sectionSuffix;
    node.sectionType = item.sectionType;
    node.unnumberedHeading = item.unnumberedHeading;
    node.notes = item.notes;
    for (const BinderItem &child : item.children)
        if (std::optional<TemplateNode> converted = nodeOf(model, child))
            node.children.append(*converted);
    return node;
}

// Compares text, so both paths must be standardized first. The added slash keeps siblings apart:
// "/w/Book 2" is not within "/w/Book", but "/w/Book/a" is.
bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// Copies a folder's regular files and folders; links are not followed.
Status copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return Failure{QCoreApplication::translate("TemplateExport", "The folder \u201C%1\u201D could not be made.").arg(to)};
    // Hidden entries are asked for explicitly, as the iterator leaves them out by default. Without
    // the FollowSymlinks flag it does not descend into linked folders.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The path below the source is rebuilt below the target: with "/p/Research" as source,
        // "/p/Research/a/b.png" lands at "a/b.png" under the target.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        // Tested before isDir and isFile, because those two answer for what a link points to and
        // would let it through.
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                return Failure{QCoreApplication::translate("TemplateExport", "The folder \u201C%1\u201D could not be made.").arg(target)};
        } else if (info.isFile()) {
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!AtomicFile::copyNew(path, target))
                return Failure{QCoreApplication::translate("TemplateExport", "\u201C%1\u201D could not be copied.").arg(info.fileName())};
        }
    }
    return Status::success();
}

} // namespace

TemplateFile templateFile(ProjectModel &model, const QString &name)
{
    TemplateFile file;
    file.formatVersion = 1;
    file.name = name;
    file.summary = QString();
    file.metadataYAML = model.metadataYAML();
    // The root itself gets no node; its top-level items become the record's top-level nodes.
    for (const BinderItem &item : model.root().children)
        if (std::optional<TemplateNode> node = nodeOf(model, item))
            file.nodes.append(*node);
    file.defaultCompileCardID = model.currentManifest().compileCardID;
    return file;
}

// Only looks, changing nothing on disk. A free place and an existing folder both pass;
// exportTemplate moves such a folder to the trash.
QString refusal(const QString &projectFolder, const QString &target)
{
    if (!target.endsWith(QLatin1StringView(".veltotemplate"), Qt::CaseInsensitive))
        return QCoreApplication::translate("TemplateExport", "A template must be saved with the extension \u201C.veltotemplate\u201D.");
    // Both directions matter. For the project "/w/Book", a target "/w/Book/x.veltotemplate" would
    // put the package into its own source, and a target that holds the project would send the
    // project to the trash with it.
    const QString project = ProjectPaths::standardized(projectFolder);
    const QString place = ProjectPaths::standardized(target);
    // Decided on the paths as written and as resolved through links alike.
    if (isWithin(place, project) || isWithin(project, place) || PathGuard::isInside(project, place)
        || PathGuard::isInside(place, project))
        return QCoreApplication::translate("TemplateExport", "A template cannot be saved inside the project or in place of a folder that holds it.");
    const QFileInfo existing(place);
    if (existing.exists() && !existing.isDir())
        return QCoreApplication::translate("TemplateExport", "\u201C%1\u201D is a file, not a template.").arg(existing.fileName());
    return QString();
}

Status exportTemplate(ProjectModel &model, const QString &target)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return Status::success();
    if (const QString reason = refusal(project, target); !reason.isEmpty())
        return Failure{QCoreApplication::translate("TemplateExport", "Could not export template: %1").arg(reason)};
    // Standardized the same way as in refusal(), so the path replaced is the path that was
    // checked.
    const QString place = ProjectPaths::standardized(target);
    // exists() follows links and is false for a dangling one, hence the separate link test: such a
    // link still occupies the name.
    if (QFileInfo::exists(place) || QFileInfo(place).isSymLink()) {
        const Result<QString> trashed = DesktopTrash::moveToTrash(place);
        if (!trashed)
            return Failure{QCoreApplication::translate("TemplateExport", "Could not export template: %1").arg(trashed.error())};
    }
    if (!QDir().mkpath(place))
        return Failure{QCoreApplication::translate("TemplateExport", "Could not export template: the folder could not be made.")};
    // completeBaseName drops just the last extension, so "Novel.v2.veltotemplate" names the
    // template "Novel.v2".
    const TemplateFile file = templateFile(model, QFileInfo(place).completeBaseName());
    if (const Status written = AtomicFile::write(QDir(place).filePath(QStringLiteral("template.json")), file.encoded());
        !written)
        return Failure{QCoreApplication::translate("TemplateExport", "Could not export template: %1").arg(written.error())};
    const QString research = QDir(project).filePath(QStringLiteral("Research"));
    // A project without a Research folder still exports. The link test is needed here because
    // copyFolder checks the entries below its source, not the source itself.
    if (QFileInfo(research).isDir() && !QFileInfo(research).isSymLink()) {
        const Status copied = copyFolder(research, QDir(place).filePath(QStringLiteral("Research")));
        if (!copied)
            return Failure{QCoreApplication::translate("TemplateExport", "Could not export template: %1").arg(copied.error())};
    }
    TemplateStore::markAsPackage(place);
    return Status::success();
}

} // namespace velto::TemplateExport
