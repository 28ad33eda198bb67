#include "app/window/state/ScriveningsList.h"

namespace velto {

QList<BinderItem> ScriveningsList::documents(const QSet<QUuid> &selection, const Lookup &lookup, bool forDocuments,
                                             const std::optional<QUuid> &isolated)
{
    if (selection.size() != 1 || !lookup)
        return {};
    const std::optional<BinderItem> item = lookup(*selection.constBegin());
    if (!item)
        return {};
    if (item->isTrashFolder() || item->isBibliographyFolder())
        return {};
    if (isolated == item->id)
        return {};
    QList<BinderItem> candidates;
    if (!item->isFolder) {
        if (!forDocuments || item->isResource || item->isBib() || item->children.isEmpty())
            return {};
        candidates.append(*item);
    }
    for (const auto &[descendant, depth] : item->flattened(0))
        candidates.append(descendant);
    QList<BinderItem> result;
    result.reserve(candidates.size());
    for (const BinderItem &candidate : std::as_const(candidates)) {
        if (!candidate.isFolder && !candidate.isResource && !candidate.isBib())
            result.append(candidate);
    }
    return result;
}

ScriveningsList::Row ScriveningsList::chooseRow(const QList<BinderItem> &stack,
                                                const QList<BinderItem> &selectedDocuments,
                                                const QList<BinderItem> &selectedForPreview)
{
    Row row;
    if (!stack.isEmpty()) {
        row.editorDocuments = stack;
        row.previewDocuments = stack;
    } else {
        row.editorDocuments = selectedDocuments;
        row.previewDocuments = selectedForPreview;
    }
    if (row.editorDocuments.size() == 1 && row.editorDocuments.first().isResource) {
        row.kind = RowKind::resource;
        row.primary = row.editorDocuments.first();
        return row;
    }
    if (!row.previewDocuments.isEmpty())
        row.primary = row.previewDocuments.first();
    else if (!row.editorDocuments.isEmpty())
        row.primary = row.editorDocuments.first();
    row.kind = row.primary ? RowKind::editors : RowKind::placeholder;
    return row;
}

} // namespace velto
