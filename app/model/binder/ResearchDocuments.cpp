/*
 * Creates Markdown documents in the project's Research folder, each as a file plus a binder item.
 * newAnalysisDocument gets its text from analysisText and passes it to addResearchDocument, which
 * picks a free file name and hands a Written to writeIntoResearch. There the file comes first and
 * the binder item second, so a failed write leaves the tree unchanged.
 */
#include "app/model/binder/ResearchDocuments.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/FolderLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto::ResearchDocuments {

// Only the tree passed in is changed, so a caller that works on a copy must give it back to the
// model, as writeIntoResearch does.
QUuid researchFolderIn(BinderItem &root)
{
    for (const BinderItem &child : root.children)
        if (child.isFolder && child.isResearchFolder())
            return child.id;
    BinderItem folder;
    // The canonical id is taken unless an item in the tree already has it, for example a Research
    // folder that was given another title; a fresh id then keeps the two apart.
    folder.id = root.find(BinderItem::canonicalResearchFolderID()) ? QUuid::createUuid()
                                                                    : BinderItem::canonicalResearchFolderID();
    folder.title = QStringLiteral("Research");
    folder.isFolder = true;
    folder.includeInCompile = false;
    root.children.append(folder);
    return folder.id;
}

std::optional<QUuid> writeIntoResearch(ProjectModel &model, const Written &written)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    // Folders on the way are made inside the project only, never through a
    // link that leads out.
    const Result<QString> destination = PathGuard::prepareWrite(project, written.fileName);
    if (!destination) {
        model.presentError(written.cannotWrite(destination.error()));
        return std::nullopt;
    }
    AtomicFile::Options options;
    // The name was picked before this write, so another file may have taken it since. The write
    // then fails and is reported instead of replacing that file.
    options.refuseExisting = true;
    if (const Status saved = AtomicFile::writeText(*destination, written.text, options); !saved) {
        model.presentError(written.cannotWrite(saved.error()));
        return std::nullopt;
    }

    BinderItem document;
    document.id = written.id;
    document.title = written.title;
    document.includeInCompile = false;
    document.fileName = written.fileName;
    // The tree is edited as a copy and set once, with the document already filed, so that the
    // selection made below names an item the model holds.
    BinderItem root = model.root();
    const QUuid research = researchFolderIn(root);
    root.update(research, [&document](BinderItem &holder) { holder.children.append(document); });
    model.invalidateTreeIndex();
    model.setRoot(root);
    // The new document shows in the binder, where its title can be edited.
    if (!model.expandedFolders().contains(research)) {
        IdSet expanded = model.expandedFolders();
        expanded.insert(research);
        model.setExpandedFolders(expanded);
        model.saveExpandedFolders();
    }
    model.setEditorSelection({document.id});
    if (model.services().writeManifest)
        model.services().writeManifest();
    return document.id;
}

std::optional<QUuid> addResearchDocument(ProjectModel &model, const QString &title, const QString &text)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    const QString folder = QDir(project).filePath(QStringLiteral("Research"));
    QDir().mkpath(folder);
    const QString stem = FolderLayout::safeTitle(title);
    Written written;
    written.id = QUuid::createUuid();
    written.title = title;
    written.fileName = QStringLiteral("Research/") + BoardAssets::freeName(folder, stem + QStringLiteral(".md"));
    written.text = text;
    written.cannotWrite = [title](const QString &reason) {
        return QCoreApplication::translate("ResearchDocuments", "Could not create “%1”: %2").arg(title, reason);
    };
    const std::optional<QUuid> id = writeIntoResearch(model, written);
    // Set only on success, when there is a new document for it to apply to.
    if (id)
        model.setStayInGroupViewOnce(true);
    return id;
}

QString analysisText(const QString &language)
{
    // "R" and "r" give an {r} cell labelled fig-r; another value, such as "julia", gives a
    // {python} cell labelled fig-python. The two null strings below become blank lines inside the
    // cell, where the code goes.
    const QString lang = language.toLower() == u"r" ? QStringLiteral("r") : QStringLiteral("python");
    return QStringList{QStringLiteral("```{") + lang + u'}', QStringLiteral("#| label: fig-") + lang,
                       QStringLiteral("#| fig-cap: \"\""), QString(), QString(), QStringLiteral("```")}
        .join(u'\n');
}

std::optional<QUuid> newAnalysisDocument(ProjectModel &model, const QString &language)
{
    // The same test as in analysisText, so the title and the cell's language agree.
    const bool r = language.toLower() == u"r";
    return addResearchDocument(model, r ? QCoreApplication::translate("ResearchDocuments", "Analysis (R)") : QCoreApplication::translate("ResearchDocuments", "Analysis (Python)"),
                               analysisText(language));
}

} // namespace velto::ResearchDocuments
