#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <functional>
#include <limits>
#include <optional>

namespace velto {

// One visible row of the binder: a copy of the item (children included,
// which costs nothing until written) and how deep it sits; 0 for the items
// directly under the root.
struct FlatRow {
    BinderItem item;
    int depth = 0;
};

namespace BinderRows {

// The visible rows in binder order: every row is followed by the rows of
// its open descendants. A folder titled exactly "Journal" that is kept out
// of the compile, and the project's journal folder, are hidden with all
// they hold, at any depth. A document with children opens like a folder.
QList<FlatRow> flatten(const BinderItem &root, const IdSet &expanded,
                       const std::optional<QUuid> &journalFolderID = std::nullopt);

// Whether the item shows a disclosure control: folders, even empty ones,
// and any item with children.
bool canOpen(const BinderItem &item);

// Whether every item that can open, outside the special folders, is open
// (false when there is none): the state the expand-all control shows. A
// walk without copies, cheap enough for every change of the tree.
bool allOpen(const BinderItem &root, const IdSet &expanded);

// Calls `visit` on every item below the root in binder order until it
// answers true; answers whether one did. Nothing is copied.
bool findInOrder(const BinderItem &root, const std::function<bool(const BinderItem &)> &visit);

} // namespace BinderRows

// The rows of the last flattening, keyed on the structure version and the
// open folders they were built for: asking again with neither changed
// returns the same rows without walking the tree. `flattenCount` tells how
// often the tree was walked (the benchmark and tests read it).
class FlatRowCache {
public:
    const QList<FlatRow> &rows(quint64 structureVersion, const IdSet &expanded, const BinderItem &root,
                               const std::optional<QUuid> &journalFolderID);
    const QList<FlatRow> &rows() const { return m_rows; }
    // Forces the next request to walk the tree (a tree replaced without a
    // new structure version still shows).
    void invalidate() { m_version = std::numeric_limits<quint64>::max(); }
    int flattenCount() const { return m_flattenCount; }

private:
    quint64 m_version = std::numeric_limits<quint64>::max();
    IdSet m_expanded;
    QList<FlatRow> m_rows;
    int m_flattenCount = 0;
};

} // namespace velto
