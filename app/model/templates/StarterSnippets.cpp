/*
 * Adds a fixed set of snippet documents to the project's top-level Templates folder.
 * addStarterSnippets finds or makes that folder, gathers the titles already in it, then writes a
 * Markdown file and a binder entry for each snippet whose title is absent. A second run adds
 * nothing while those titles are still there. The list in all() supplies both the texts and the
 * titles compared.
 */
#include "app/model/templates/StarterSnippets.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace velto::StarterSnippets {

namespace {

// Document titles below `folder`, all levels, outside "Lua Filters".
void collectTitles(const BinderItem &folder, QSet<QString> &titles)
{
    for (const BinderItem &child : folder.children) {
        if (child.isFolder) {
            // A filter document called "Table" in that folder must not pass for the snippet
            // "Table", so the folder is left out at whatever depth it lies.
            if (child.title != QLatin1String("Lua Filters"))
                collectTitles(child, titles);
            continue;
        }
        // Lower case here matches the lower-cased lookup in addStarterSnippets: a document titled
        // "FIGURE" keeps the snippet "Figure" from being added.
        titles.insert(child.title.toLower());
    }
}

// Answers a copy of the first match, so changes to the folder have to go through the model by its
// id.
std::optional<BinderItem> templatesFolder(const ProjectModel &model)
{
    for (const BinderItem &item : model.root().children)
        if (item.isFolder && item.title == QLatin1String("Templates"))
            return item;
    return std::nullopt;
}

} // namespace

const QList<Snippet> &all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The double-brace fields are stored unexpanded. Renaming a title makes a project that
    // holds the old one receive that snippet again.
    static const QList<Snippet> snippets{
        {QStringLiteral("Figure"),
         QStringLiteral("![{{prompt:Caption}}]({{prompt:Image file|figures/figure.png}}){#fig:{{prompt:Label|label}} "
                        "width=100%}\n\n{{cursor}}")},
        {QStringLiteral("Table"),
         QStringLiteral("| {{prompt:First column|Sample}} | {{prompt:Second column|Value}} |\n|---|---|\n| {{cursor}} "
                        "|  |\n\nTable: {{prompt:Caption}} {#tbl:{{prompt:Label|label}}}")},
        {QStringLiteral("Equation"), QStringLiteral("$$\n{{cursor}}\n$$ {#eq:{{prompt:Label|label}}}")},
        {QStringLiteral("Methods subsection"),
         QStringLiteral("### {{prompt:Method|Sample preparation}}\n\n{{cursor}}\n\n**Samples.** \n\n**Procedure.** "
                        "\n\n**Analysis.** ")},
        {QStringLiteral("Response to reviewer"),
         QStringLiteral("> **Reviewer comment.** {{selection}}\n\n**Response.** {{cursor}}\n\n**Changes made.** ")},
    };
    return snippets;
}

QString notice(int added)
{
    return added > 0 ? QCoreApplication::translate("StarterSnippets", "%n starter snippet(s) added to Templates", nullptr, added)
                     : QCoreApplication::translate("StarterSnippets", "Starter snippets are already in Templates");
}

int addStarterSnippets(ProjectModel &model)
{
    if (model.projectURL().isEmpty())
        return 0;
    const QString draft = QDir(model.projectURL()).filePath(model.draftFolderName());
    std::optional<BinderItem> folder = templatesFolder(model);
    if (!folder) {
        BinderItem made;
        made.id = QUuid::createUuid();
        made.title = QStringLiteral("Templates");
        made.isFolder = true;
        made.includeInCompile = true;
        BinderItem root = model.root();
        ProjectModel::appendChild(root, made);
        // The loop below reaches the folder by id through the model, so a new one has to be in the
        // model's tree first.
        model.setRoot(root);
        model.invalidateTreeIndex();
        folder = made;
    }
    QSet<QString> titles;
    collectTitles(*folder, titles);
    int added = 0;
    for (const Snippet &snippet : all()) {
        if (titles.contains(snippet.title.toLower()))
            continue;
        const QUuid id = QUuid::createUuid();
        const QString name = NewDocumentFiles::uniqueFileName(model, snippet.title, id, QStringLiteral("md"), false);
        // The file comes before the binder entry, so a failed write leaves no entry pointing at a
        // missing file; the remaining snippets are still tried.
        if (!NewDocumentFiles::writeNewText(snippet.text, QDir(draft).filePath(name)))
            continue;
        BinderItem item;
        item.id = id;
        item.title = snippet.title;
        item.fileName = name;
        item.includeInCompile = true;
        model.mutateItem(folder->id, [&](BinderItem &templates) { ProjectModel::appendChild(templates, item); });
        ++added;
    }
    if (added > 0) {
        IdSet expanded = model.expandedFolders();
        expanded.insert(folder->id);
        model.setExpandedFolders(expanded);
        model.saveExpandedFolders();
        if (model.services().writeManifest)
            model.services().writeManifest();
    }
    return added;
}

} // namespace velto::StarterSnippets
