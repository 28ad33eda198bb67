/*
 * Turns a selection into the run of documents edited as one text, then turns that run, or the
 * plain selection when the run is empty, into what the editor row shows. Both steps are static and
 * keep no state, so the caller carries the result of the first into the second.
 */
#include "app/window/state/ScriveningsList.h"

#include "VeltoCore/foundation/SeededHash.h"

namespace velto {

HeldItems ScriveningsList::documents(const IdSet &selection, const Lookup &lookup, bool forDocuments,
                                     const std::optional<QUuid> &isolated)
{
    if (selection.size() != 1 || !lookup)
        return {};
    const std::optional<BinderItem> item = lookup(*selection.constBegin());
    if (!item)
        return {};
    if (item->isTrashFolder() || item->isBibliographyFolder())
        return {};
    // An empty `isolated` never equals an id, so this stops the run only when the selected item
    // itself is shown alone.
    if (isolated == item->id)
        return {};
    const auto edited = [](const BinderItem &candidate) {
        return !candidate.isFolder && !candidate.isResource && !candidate.isBib();
    };
    // With `forDocuments` on, a plain document with two children passes; a resource or a childless
    // document gives no run.
    if (!item->isFolder && (!forDocuments || !edited(*item) || item->children.isEmpty()))
        return {};
    // A folder of a hundred thousand documents is selected in one click:
    // each is noted where it stands in the selected item's copy.
    return HeldItems::below(*item, !item->isFolder, edited);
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
    // Tested before the previews, because a preview list without resources could not supply this
    // one as `primary`.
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
