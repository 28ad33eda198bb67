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
    // Two walks over the tree where it stands (a folder of a hundred
    // thousand documents is selected in one click): the first counts, the
    // second copies each document once into a list made at its size.
    const auto edited = [](const BinderItem &candidate) {
        return !candidate.isFolder && !candidate.isResource && !candidate.isBib();
    };
    if (!item->isFolder && (!forDocuments || !edited(*item) || item->children.isEmpty()))
        return {};
    qsizetype count = item->isFolder ? 0 : 1;
    item->forEachDescendant([&](const BinderItem &candidate) { count += edited(candidate) ? 1 : 0; });
    QList<BinderItem> result;
    result.reserve(count);
    if (!item->isFolder)
        result.append(*item);
    item->forEachDescendant([&](const BinderItem &candidate) {
        if (edited(candidate))
            result.append(candidate);
    });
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
