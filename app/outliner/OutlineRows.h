#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>
#include <limits>
#include <optional>

namespace velto {

class ProjectModel;

// One row of the outline: a copy of the item and how deep it sits, 1 for
// the children of the outlined folder.
struct OutlineEntry {
    BinderItem item;
    int depth = 1;
};

namespace OutlineRows {

// The folder an outline lists: `pinned` when it names an item, else the
// folder of the editor's selection (the selected item when it is a folder
// or holds items, else its parent, else the binder's root).
BinderItem container(ProjectModel &model, const std::optional<QUuid> &pinned);

// The folder's subtree in binder order, cut below collapsed items: every
// item becomes a row (documents, folders, resources, special folders); a
// collapsed folder is a row, its descendants are not; the folder itself is
// never a row.
QList<OutlineEntry> flatten(const BinderItem &container, const IdSet &collapsed);

} // namespace OutlineRows

// The rows of one outline, built again only when the binder's structure
// version, the outlined folder or the collapsed folders changed. When the
// binder changed but the rows are the same items at the same depths (a
// synopsis typed, a label chosen), the changed rows take their new item in
// place and nothing is flattened: `flattenCount` counts real flattenings.
class OutlineRowsCache {
public:
    struct Refresh {
        bool rebuilt = false;       // the rows are new: views reset
        QList<qsizetype> updated;   // else these rows changed in place
    };

    Refresh refresh(quint64 structureVersion, const BinderItem &container, const IdSet &collapsed);

    const QList<OutlineEntry> &rows() const { return m_rows; }
    // Whether the item has a row (it is not below a collapsed folder).
    bool isShown(const QUuid &id) const { return m_index.contains(id); }
    std::optional<QUuid> containerID() const { return m_containerID; }
    // The row showing the item, or -1.
    qsizetype indexOf(const QUuid &id) const { return m_index.value(id, -1); }
    const OutlineEntry *entry(const QUuid &id) const;
    int flattenCount() const { return m_flattenCount; }
    // How many rows show a synopsis under their title (the taller rows).
    qsizetype rowsWithSynopsis() const { return m_withSynopsis; }
    // The next refresh looks at the tree whatever its version says.
    void invalidate() { m_structureVersion = std::numeric_limits<quint64>::max(); }

private:
    bool sameShape(const BinderItem &container) const;

    quint64 m_structureVersion = std::numeric_limits<quint64>::max();
    std::optional<QUuid> m_containerID;
    IdSet m_collapsed;
    QList<OutlineEntry> m_rows;
    IdTable<qsizetype> m_index;
    int m_flattenCount = 0;
    qsizetype m_withSynopsis = 0;
};

} // namespace velto
