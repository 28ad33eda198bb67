#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/ProjectTypes.h"

#include <QHash>
#include <QList>
#include <QUuid>

#include <optional>

namespace velto::BinderIndex {

// Where every item of a binder sits, keyed by a spread form of its
// identifier (see key()). A later duplicate in pre-order replaces an
// earlier one. Reads only the tree it is given, so a copy of the binder
// can be indexed on a worker.
using Locations = IdTable<ItemLocation>;

// The key an identifier is filed under.
QUuid key(const QUuid &id);

// Every item below `root` (not the root itself), sized for `expected` items.
Locations build(const BinderItem &root, qsizetype expected = 0);

// Whether `locations` holds an entry for every item below `root`: then no
// identifier is repeated in the tree (each copy would share one entry).
bool holdsEveryItemOnce(const BinderItem &root, const Locations &locations);

// Brings `locations`, an index of `before` that holds every item once,
// to the index of `after`: `before` with only the children of `parents`
// changed (items moved between those lists, added with what is below them,
// or taken out with it). A parent is reached in `after` through the index,
// so one that is new sits in a list named earlier. Only the changed lists
// and what is added or taken out are visited. False when `after` is no
// such change (an item added twice, a copy of one kept elsewhere): then
// `locations` is no index of either tree.
bool reindexChildren(Locations &locations, const BinderItem &before, const BinderItem &after,
                     const QList<QUuid> &parents);

// Whether the tree below `root` holds more than `count` items; stops
// counting there, so the question costs little on any binder.
bool holdsMoreThan(const BinderItem &root, qsizetype count);

// The item `id` names, reached from `root` through `locations`: one step
// per level. Empty when the index names no such item, or when the path it
// gives no longer leads there (a binder changed without the index hearing).
// `stale` tells the second case apart.
const BinderItem *reach(const BinderItem &root, const Locations &locations, const QUuid &id, bool *stale = nullptr);

// The same answers found by walking the whole tree, for a binder whose
// index is not ready: the last match in pre-order, as the index keeps it.
const BinderItem *findByWalking(const BinderItem &root, const QUuid &id);
std::optional<ItemLocation> locateByWalking(const BinderItem &root, const QUuid &id);

} // namespace velto::BinderIndex
