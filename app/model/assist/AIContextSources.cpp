/*
 * Walks the binder and collects what the assistant may read, either from the whole project or from
 * the current selection. Documents come with their text, while research files come only as a path
 * and kind, to be opened later by the reader. The selection is first reduced to unique ids, which
 * are then resolved to titles and texts.
 */
#include "app/model/assist/AIContextSources.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QSet>

namespace velto::AIContextSources {

namespace {

// Expects a lower-case name. The order of the Word tests does not matter, since a name ending in
// ".docx" does not end in ".doc".
std::optional<AISource::Kind> researchKind(const QString &lowerName)
{
    if (lowerName.endsWith(u".md") || lowerName.endsWith(u".txt") || lowerName.endsWith(u".typ"))
        return AISource::Kind::text;
    if (lowerName.endsWith(u".pdf"))
        return AISource::Kind::pdf;
    if (lowerName.endsWith(u".docx"))
        return AISource::Kind::docx;
    if (lowerName.endsWith(u".doc"))
        return AISource::Kind::doc;
    return std::nullopt;
}

IdSet subtreeIDs(const BinderItem &folder)
{
    IdSet ids;
    folder.forEachDescendant([&ids](const BinderItem &item) { ids.insert(item.id); });
    return ids;
}

} // namespace

QList<AISource> projectSources(ProjectModel &model)
{
    QList<AISource> sources;
    const BinderItem root = model.root();
    for (const BinderItem &top : root.children) {
        // Only top-level folders are matched by title; a folder called "Templates" deeper in the
        // binder is still read.
        if (top.isFolder && (top.title == u"Templates" || top.title == u"Trash"))
            continue;
        const bool inResearch = top.isResearchFolder();
        const auto visit = [&](const BinderItem &item) {
            if (item.isFolder)
                return;
            const QString lowerName = item.fileName.value_or(QString()).toLower();
            if (item.isResource) {
                const std::optional<AISource::Kind> kind = researchKind(lowerName);
                const QString path = model.fileURL(item);
                // A resource needs all three: a place under Research, a readable kind and a path.
                // Ordinary documents skip this test, so notes kept in Research are included with
                // their text.
                if (!inResearch || !kind || path.isEmpty())
                    return;
                sources.append(AISource{QCoreApplication::translate("AIContextSources", "Research: %1").arg(item.title), std::nullopt, path, *kind,
                                        model.projectURL()});
                return;
            }
            if (lowerName.endsWith(u".bib"))
                return;
            const QString text = model.documentText(item.id);
            if (!text.isEmpty())
                sources.append(AISource{item.title, text, QString(), AISource::Kind::text, QString()});
        };
        // The top item is visited on its own as well, because it can be a document rather than a
        // folder.
        visit(top);
        top.forEachDescendant(visit);
    }
    return sources;
}

QList<QUuid> selectionSources(ProjectModel &model)
{
    const IdSet &selection = model.editorSelection();
    if (selection.isEmpty())
        return {};
    const BinderItem root = model.root();
    const std::optional<BinderItem> trash = model.trashFolder();
    const IdSet trashed = trash ? subtreeIDs(*trash) : IdSet();
    // Needed because selections overlap: with a folder and one of its two documents selected, that
    // document is reached twice but listed once.
    IdSet taken;
    QList<QUuid> result;
    const auto take = [&](const BinderItem &node) {
        if (node.isFolder || node.isResource || node.isBib() || node.isMetadata() || trashed.contains(node.id))
            return;
        if (!taken.contains(node.id)) {
            taken.insert(node.id);
            result.append(node.id);
        }
    };
    root.forEachDescendant([&](const BinderItem &item) {
        if (!selection.contains(item.id))
            return;
        // For a folder this adds nothing itself; the next line brings in its contents.
        take(item);
        item.forEachDescendant(take);
    });
    return result;
}

QList<SelectedSource> resolvedSelectionSources(ProjectModel &model)
{
    QList<SelectedSource> resolved;
    for (const QUuid &id : selectionSources(model)) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        // An id that no longer resolves to an item is passed over rather than failing the whole
        // request.
        if (!item)
            continue;
        const QString text = model.documentText(id);
        if (!text.isEmpty())
            resolved.append(SelectedSource{id, item->title, text});
    }
    return resolved;
}

} // namespace velto::AIContextSources
