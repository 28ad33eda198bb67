#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/HeldItems.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// Decides which documents the editor mode edits together as one continuous
// text, and what the editor row then shows. Pure: it reads the selection
// and the binder through a look-up and touches no file.
class ScriveningsList {
public:
    using Lookup = std::function<std::optional<BinderItem>(const QUuid &)>;

    // The documents edited together for `selection`, possibly empty:
    // a single folder (not "Trash" nor "Bibliography") gives every document
    // below it; a single document with children gives itself followed by
    // them when `forDocuments` is on. `isolated` names an item shown alone.
    // The documents are held in the one copy of the selected item the
    // look-up gave, not copied one by one.
    static HeldItems documents(const IdSet &selection, const Lookup &lookup, bool forDocuments,
                                       const std::optional<QUuid> &isolated);

    enum class RowKind { placeholder, resource, editors };
    struct Row {
        RowKind kind = RowKind::placeholder;
        QList<BinderItem> editorDocuments;
        QList<BinderItem> previewDocuments;
        std::optional<BinderItem> primary;
    };
    // The editor row for the stack (from `documents`) or, when it is empty,
    // for the selected documents (resources kept) and the selected
    // documents for the preview (resources dropped).
    static Row chooseRow(const QList<BinderItem> &stack, const QList<BinderItem> &selectedDocuments,
                         const QList<BinderItem> &selectedForPreview);
};

} // namespace velto
