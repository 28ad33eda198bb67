/*
 * Records what an import left out as Markdown documents in the project's draft folder and hangs
 * them in the binder. writeImportSummary finds the parent document through summaryPlace or creates
 * it, adds one child for the import, opens both in the binder and has the manifest written last,
 * once the tree holds the new items. summaryDocumentIDs uses the same lookup, so both agree on
 * which document is the summary. The tree is changed on a copy that appendChild hands back to the
 * model.
 */
#include "app/model/review/ImportSummaryDocuments.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/compile/run/SplitExport.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>

namespace velto::ImportSummaryDocuments {

namespace {

QString summaryText()
{
    return QStringLiteral("# Import Summary\n\n")
        + QCoreApplication::translate("ImportSummaryDocuments",
                                      "What Import Review couldn't bring in, one document per import, each item with "
                                      "the reason. Nothing here compiles. Delete an entry once you've dealt with it.")
        + u'\n';
}

// Prepares the binder item only; the caller still has to write the file and append the item. Being
// left out of the compile is what keeps these notes from appearing in an export.
BinderItem summaryDocument(ProjectModel &model, const QString &title)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = false;
    item.includeInCompile = false;
    item.fileName = NewDocumentFiles::uniqueFileName(model, title, item.id, QStringLiteral("md"), false);
    return item;
}

QString draftPath(ProjectModel &model, const QString &fileName)
{
    return QDir(QDir(model.projectURL()).filePath(model.draftFolderName())).filePath(fileName);
}

// Adds the item as the last child of `parent`, or at the end of the binder.
void appendChild(ProjectModel &model, const std::optional<QUuid> &parent, const BinderItem &item)
{
    BinderItem root = model.root();
    // update reports whether it found the parent. If it did not, the item goes to the top level
    // instead of being lost.
    if (!parent || !root.update(*parent, [&](BinderItem &node) { node.children.append(item); }))
        root.children.append(item);
    model.setRoot(root);
    // The index was built for the old tree, so it has to go once the root is replaced.
    model.invalidateTreeIndex();
}

struct SummaryPlace {
    std::optional<BinderItem> folder;  // the manuscript folder, when there is one
    std::optional<BinderItem> summary; // the "Import Summary" document in it
};

// Where the summary lives: the first document of that title among the
// manuscript folder's children (or the top level's, without one).
SummaryPlace summaryPlace(ProjectModel &model)
{
    SummaryPlace place;
    place.folder = SplitExport::manuscriptFolder(model.root().children);
    // Fetched again by id from the model; if that finds nothing, the folder is empty from here on
    // and the top level is used.
    if (place.folder)
        place.folder = model.itemWithID(place.folder->id);
    const QList<BinderItem> &siblings = place.folder ? place.folder->children : model.root().children;
    // Looks at direct children and the exact title, so a summary that was renamed or moved
    // elsewhere is not found and the next import starts a new one.
    for (const BinderItem &item : siblings)
        if (!item.isFolder && item.title == summaryTitle) {
            place.summary = item;
            break;
        }
    return place;
}

} // namespace

// Gives an empty set when the binder has no summary document.
IdSet summaryDocumentIDs(ProjectModel &model)
{
    IdSet ids;
    if (const std::optional<BinderItem> summary = summaryPlace(model).summary) {
        ids.insert(summary->id);
        summary->forEachDescendant([&](const BinderItem &item) { ids.insert(item.id); });
    }
    return ids;
}

QString importText(const QString &fileName, const QString &importedOn, const QString &message,
                   const QStringList &entries)
{
    QString text = QStringLiteral("# ") + fileName + QStringLiteral("\n\n")
        + QCoreApplication::translate("ImportSummaryDocuments", "Imported %1.").arg(importedOn)
        + QStringLiteral("\n\n> ") + message + QStringLiteral("\n\n## ")
        + QCoreApplication::translate("ImportSummaryDocuments", "Not imported (%1)").arg(entries.size())
        + QStringLiteral("\n\n");
    QStringList numbered;
    // Numbers start at 1. An entry's own detail lines are indented by four spaces, which places
    // them under its number in Markdown.
    for (qsizetype i = 0; i < entries.size(); ++i)
        numbered.append(QString::number(i + 1) + QStringLiteral(". ") + entries.at(i));
    return text + numbered.join(QStringLiteral("\n\n")) + u'\n';
}

std::optional<QString> writeImportSummary(ProjectModel &model, const QString &fileName, const QStringList &entries,
                                          const QString &message)
{
    if (entries.isEmpty() || model.projectURL().isEmpty())
        return std::nullopt;
    const SummaryPlace place = summaryPlace(model);
    const std::optional<BinderItem> &folder = place.folder;
    std::optional<QUuid> summaryID = place.summary ? std::optional<QUuid>(place.summary->id) : std::nullopt;

    // Read once, so the title and the "Imported" line name the same moment.
    const QDateTime now = model.now();
    // The time is written as 14.07 rather than 14:07, which keeps a colon out of a title that also
    // feeds the file name. Two imports of one file within a minute share a title but have separate
    // ids.
    const QString title = fileName + QStringLiteral(" \u2014 ") + now.toString(QStringLiteral("yyyy-MM-dd HH.mm"));
    const std::optional<QUuid> container = folder ? std::optional<QUuid>(folder->id) : std::nullopt;
    // The parent has to be in the tree before the import's document is appended, as that is placed
    // under summaryID.
    if (!summaryID) {
        const BinderItem summary = summaryDocument(model, summaryTitle);
        // A file that cannot be written leaves the item without one, as
        // any document whose file went missing.
        NewDocumentFiles::writeNewText(summaryText(), draftPath(model, *summary.fileName));
        appendChild(model, container, summary);
        summaryID = summary.id;
    }
    const BinderItem import = summaryDocument(model, title);
    const QString importedOn = Dates::formatStyled(now, Dates::Style::Long, Dates::Style::Short);
    NewDocumentFiles::writeNewText(importText(fileName, importedOn, message, entries),
                                   draftPath(model, *import.fileName));
    appendChild(model, summaryID, import);

    IdSet expanded = model.expandedFolders();
    if (container)
        expanded.insert(*container);
    // The summary is a document, not a folder, yet it has children, so it is expanded as well to
    // show the new one.
    expanded.insert(*summaryID);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
    // The service may be unset, in which case no manifest is written here.
    if (model.services().writeManifest)
        model.services().writeManifest();
    return title;
}

} // namespace velto::ImportSummaryDocuments
