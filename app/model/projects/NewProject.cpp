/*
 * Builds a new project folder from a template: it checks the destination, writes the documents
 * while turning the template's nodes into binder items, and stores the items in the manifest. A
 * single Layout serves the whole run, because it remembers which names in "Draft" are taken. The
 * manifest is encoded and written after the documents and the template's project files, so an
 * error in those steps returns before that write. The caller's open function runs last, and only
 * when no step has reported a failure.
 */
#include "app/model/projects/NewProject.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/templates/BuiltInTemplateTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::NewProject {

namespace {

const QString draftFolder = QStringLiteral("Draft");
const QString templatesTitle = QStringLiteral("Templates");

// One conversion of a template's nodes into binder items, writing each
// document's file before its children.
class Layout {
public:
    // m_draft is built from m_package, so m_package must stay declared before it: members are
    // initialised in the order of their declaration.
    explicit Layout(QString package) : m_package(std::move(package)), m_draft(QDir(m_package).filePath(draftFolder))
    {
    }

    // Calls item for each node, which calls back here for the children, so the two walk the tree
    // together. The first failure ends the walk and is passed up. No parentPath means that
    // documents go to "Draft"; otherwise it is their folder, relative to the package.
    Result<QList<BinderItem>> items(const QList<TemplateNode> &nodes, const std::optional<QString> &parentPath)
    {
        QList<BinderItem> items;
        for (const TemplateNode &node : nodes) {
            Result<BinderItem> item = this->item(node, parentPath);
            if (!item)
                return Failure{item.error()};
            items.append(std::move(item).value());
        }
        return items;
    }

    Result<BinderItem> item(const TemplateNode &node, const std::optional<QString> &parentPath)
    {
        BinderItem item(QUuid::createUuid(), node.title, node.isFolder, std::nullopt, node.includeInCompile,
                        node.unnumberedHeading, false, node.synopsis, QString(), QString(), QString(),
                        node.sectionType, false, 0, false, false, node.sectionPrefix, node.sectionSuffix, false,
                        false, {});
        item.notes = node.notes;
        const QString extension = node.fileExtension.isEmpty() ? QStringLiteral("md") : node.fileExtension;
        // Left empty for a folder outside a parent path, so documents under such a folder still
        // land in "Draft": binder folders there are not folders on disk. A folder makes no
        // directory itself; writeInside creates one when a document needs it.
        std::optional<QString> childPath;
        if (node.isFolder) {
            // Folder titles become path components: never "." or "..".
            if (parentPath)
                childPath = *parentPath + u'/' + FolderLayout::safeFolderTitle(node.title);
        } else if (parentPath) {
            // With parent "Templates/Letters", a node titled "Reply" and no extension given, this
            // is "Templates/Letters/Reply.md", provided safeTitle leaves the title as it is. The
            // item keeps that whole relative path.
            const QString relative = *parentPath + u'/' + FolderLayout::safeTitle(node.title) + u'.' + extension;
            if (Status written = writeInside(relative, node.content); !written)
                return Failure{written.error()};
            item.fileName = relative;
            // A document can't hold files, so its children are written beside it in the same
            // folder.
            childPath = parentPath;
        } else {
            // The id was made with the item above, and the same one goes into the name search, so
            // name and item belong together.
            const QString name = uniqueDraftName(node.title, item.id, extension);
            if (Status written = writeInside(draftFolder + u'/' + name, node.content); !written)
                return Failure{written.error()};
            item.fileName = name; // a bare name lies in "Draft"
        }
        Result<QList<BinderItem>> children = items(node.children, childPath);
        if (!children)
            return Failure{children.error()};
        item.children = std::move(children).value();
        return item;
    }

private:
    Status writeInside(const QString &relative, const QString &content)
    {
        const QString path = QDir(m_package).filePath(relative);
        // The order counts: the relative path is checked before mkpath, so a path that fails
        // creates no folder. The full path is then checked against the package before anything is
        // written.
        if (!PathGuard::isSafeRelativePath(relative) || !QDir().mkpath(QFileInfo(path).absolutePath())
            || !PathGuard::isInside(m_package, path))
            return Failure{QCoreApplication::translate("NewProject", "The folder for %1 could not be created.").arg(Unicode::quotedName(QFileInfo(path).fileName()))};
        return AtomicFile::write(path, content.toUtf8());
    }

    // A name no other new document took and no file in "Draft" has.
    QString uniqueDraftName(const QString &title, const QUuid &id, const QString &extension)
    {
        // The first four hex digits of the id, handed to resolvePath as material for the name.
        const QString fragment = id.toString(QUuid::WithoutBraces).left(4).toLower();
        const QString path = CanonicalNaming::resolvePath(
            FolderLayout::safeTitle(title), extension, fragment, draftFolder, true, id, [&](const QString &candidate) {
                const QString name = QFileInfo(candidate).fileName();
                const QFileInfo onDisk(QDir(m_draft).filePath(name));
                // The set catches names given out during this run whatever their case, so
                // "Notes.md" and "notes.md" collide even on a disk that tells them apart. The disk
                // test adds files already there, and isSymLink covers links whose target is
                // missing.
                return m_taken.contains(name.toLower()) || onDisk.exists() || onDisk.isSymLink();
            });
        const QString name = QFileInfo(path).fileName();
        // Stored in lower case to match the lookup above; without this entry the set would not
        // know the name is in use.
        m_taken.insert(name.toLower());
        return name;
    }

    QString m_package;
    QString m_draft;
    QSet<QString> m_taken;
};

// A free name or an empty real folder will do. A link is refused even when it leads to an empty
// folder, and hidden files count as content.
bool isUsableDestination(const QString &destination)
{
    const QFileInfo info(destination);
    if (!info.exists() && !info.isSymLink())
        return true;
    return info.isDir() && !info.isSymLink()
           && QDir(destination).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

QString projectTitle(const QString &destination)
{
    const QFileInfo info(QDir::cleanPath(destination));
    const QString name = info.fileName();
    // The size sum removes the suffix and its dot: "Book.velto" has 10 characters, and 10 - 5 - 1
    // keeps the 4 of "Book". Another suffix stays part of the title, so "Book.v2" is kept whole.
    if (info.suffix().toLower() == QLatin1String("velto"))
        return name.left(name.size() - info.suffix().size() - 1);
    return name;
}

Status createProject(const QString &destination, const ProjectTemplate &chosenTemplate,
                     const std::function<void(const QString &folder)> &openProject)
{
    // A shipped template's chapters, folders and skeleton lines are written
    // in the writer's language; they are the writer's own from then on.
    const ProjectTemplate projectTemplate = BuiltInTemplateTexts::inWritersLanguage(chosenTemplate);
    const QString package = QDir::cleanPath(destination);
    const QString name = QFileInfo(package).fileName();
    // This must come before the folders are made, since "Draft" would make the destination count
    // as not empty.
    if (!isUsableDestination(package))
        return Failure{QCoreApplication::translate("NewProject", "%1 already exists and isn't empty. Choose another name or place.").arg(Unicode::quotedName(name))};
    if (!QDir().mkpath(package) || !QDir().mkpath(QDir(package).filePath(draftFolder)))
        return Failure{QCoreApplication::translate("NewProject", "The folder %1 could not be created.").arg(Unicode::quotedName(name))};

    ProjectManifest manifest;
    manifest.title = projectTitle(package);
    manifest.metadataYAML = projectTemplate.metadataYAML;
    manifest.compileCardID = projectTemplate.defaultCompileCardID;

    Layout layout(package);
    for (const TemplateNode &node : projectTemplate.nodes) {
        // Matches only a top-level folder with exactly this title; a nested one is converted like
        // any other folder.
        if (node.isFolder && node.title == templatesTitle) {
            // The project's Templates folder keeps only its title, synopsis
            // and compile flag; its documents are written by their titles.
            TemplateNode folder;
            folder.title = templatesTitle;
            folder.isFolder = true;
            folder.synopsis = node.synopsis;
            folder.includeInCompile = node.includeInCompile;
            // The folder is converted without its children, because item would send them to
            // "Draft". The next call converts them with "Templates" as their parent path, and they
            // are attached afterwards.
            Result<BinderItem> item = layout.item(folder, std::nullopt);
            Result<QList<BinderItem>> children = layout.items(node.children, templatesTitle);
            // Both calls have already run, so either may have failed; the folder's own error is
            // reported first.
            if (!item || !children)
                return Failure{item ? children.error() : item.error()};
            BinderItem templates = std::move(item).value();
            templates.children = std::move(children).value();
            manifest.items.append(templates);
            continue;
        }
        Result<BinderItem> item = layout.item(node, std::nullopt);
        if (!item)
            return Failure{item.error()};
        manifest.items.append(std::move(item).value());
    }

    if (Status written = projectTemplate.writeProjectFiles(package); !written)
        return written;
    manifest.compileDefaults = projectTemplate.compileDefaults;
    // A template without filters leaves the manifest's own value in place instead of replacing it
    // with an empty list.
    if (!projectTemplate.luaFilters.isEmpty())
        manifest.luaFilters = projectTemplate.luaFilters;

    const Result<QByteArray> bytes = manifest.encode();
    if (!bytes)
        return Failure{bytes.error()};
    // Comes after the documents, so the item list it stores names files that have already been
    // written.
    if (Status written = AtomicFile::write(QDir(package).filePath(QStringLiteral("velto.json")), bytes.value());
        !written)
        return written;
    projectTemplate.copyAssets(package);
    if (openProject)
        openProject(package);
    return {};
}

} // namespace velto::NewProject
