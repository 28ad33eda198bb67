/*
 * Supplies what the welcome window needs to turn outside material into a new project: a dialog
 * title, a one-folder template, a proposed file name and a check that the destination is free.
 * Once a Markdown folder has been brought in, liftIntoDraft flattens it, so that the draft folder
 * itself stands for the imported folder. That step edits a copy of the binder tree and hands it
 * back to the model before the selection and the manifest are touched.
 */
#include "app/model/welcome/ImportedProject.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/commands/MarkdownImport.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::ImportedProject {

QString title(Kind kind)
{
    return kind == Kind::scrivenerProject ? QCoreApplication::translate("ImportedProject", "Import Scrivener Project")
                                          : QCoreApplication::translate("ImportedProject", "Import Markdown Folder");
}

ProjectTemplate importTemplate()
{
    TemplateNode draft;
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    draft.includeInCompile = true;
    draft.fileExtension = QStringLiteral("md");
    ProjectTemplate made(QStringLiteral("Imported"), QStringLiteral("Blank"), QString(),
                         QStringLiteral("square.and.arrow.down"), QString(), {draft}, {}, std::nullopt, std::nullopt,
                         {}, std::nullopt, std::nullopt);
    return made;
}

QString proposedName(const QString &source)
{
    const QFileInfo info(source);
    const QString name = info.fileName();
    // Only the last extension goes: "Novel.v2.scriv" becomes "Novel.v2.velto". A dot in first
    // place starts a hidden name, not an extension, so ".notes" becomes ".notes.velto".
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.left(dot) : name) + QStringLiteral(".velto");
}

QString withProjectExtension(const QString &chosen)
{
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("velto"))
        return chosen;
    return chosen + QStringLiteral(".velto");
}

std::optional<QString> refusal(const QString &destination)
{
    const QFileInfo info(destination);
    // exists() follows a symbolic link and is false when its target is gone, so the link itself is
    // tested too; the name is taken either way.
    if (info.exists() || info.isSymLink())
        return QCoreApplication::translate("ImportedProject", "%1 already exists — choose another name.").arg(Unicode::quotedName(info.fileName()));
    return std::nullopt;
}

QString projectOpenMessage()
{
    return QCoreApplication::translate("ImportedProject", "Close this project first, or use %1 to add to it.")
        .arg(MenuPaths::path({"File", "Import"}));
}

void liftIntoDraft(ProjectModel &model, const QUuid &importedFolder)
{
    const std::optional<QUuid> draft = MarkdownImport::landingFolder(model);
    if (!draft)
        return;
    BinderItem root = model.root();
    std::optional<QUuid> first;
    bool lifted = false;
    root.update(*draft, [&](BinderItem &folder) {
        for (qsizetype i = 0; i < folder.children.size(); ++i) {
            // Both the identifier and the folder flag must match; otherwise the tree stays as it
            // was and nothing is written.
            if (folder.children[i].id != importedFolder || !folder.children[i].isFolder)
                continue;
            // Taken out by value, because its title and children are still needed after it has
            // left the list.
            const BinderItem imported = folder.children.takeAt(i);
            folder.title = imported.title;
            folder.children.append(imported.children);
            if (!imported.children.isEmpty())
                first = imported.children.first().id;
            lifted = true;
            // The list has just been changed under the loop, so the walk must end here.
            return;
        }
    });
    if (!lifted)
        return;
    model.setRoot(root);
    model.invalidateTreeIndex();
    IdSet expanded = model.expandedFolders();
    expanded.insert(*draft);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
    // The first imported child, or the draft folder when the import was empty.
    model.setEditorSelection({first.value_or(*draft)});
    if (model.services().writeManifest)
        model.services().writeManifest();
}

} // namespace velto::ImportedProject
