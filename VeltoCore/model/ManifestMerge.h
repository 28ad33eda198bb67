#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

// Three-way merge of two versions of "velto.json" against their common
// base: the settings key by key on the JSON text, and the binder as a tree
// of items against field records and placements taken from the base binder.
// Merges never write conflict markers and never fail.
namespace velto::ManifestMerge {

// Where an item sits: its parent (absent at the top level) and its index.
struct StructureRef {
    std::optional<QUuid> parent;
    qint64 index = 0;
    friend bool operator==(const StructureRef &, const StructureRef &) = default;
};

// Keyed by a seeded hash: the identifiers come from manifests others wrote.
using PlacementMap = IdTable<StructureRef>;
// Item → its field record: the compact, key-sorted JSON of the item with its
// children emptied. Equal records mean equal fields.
using FieldRecordMap = IdTable<QByteArray>;
// Each item's last few field records, newest last (a handful at most).
using FieldHistory = IdTable<QList<QByteArray>>;

// Merges the top-level keys: a key takes the local value only when the local
// side changed it and the remote side did not; otherwise the remote entry
// stands. Without a base, or when any side is not a JSON object, the remote
// bytes come back unchanged; absent when the result cannot be written.
std::optional<QByteArray> mergeTopLevelFields(const std::optional<QByteArray> &base, const QByteArray &local,
                                              const QByteArray &remote, const QSet<QString> &excludedKeys);
bool jsonValuesEqual(const QJsonObject &a, const QJsonObject &b, const QString &key);

std::optional<QByteArray> strippedFieldData(const BinderItem &item);
FieldRecordMap fieldSnapshot(const QList<BinderItem> &items);
PlacementMap structureSnapshot(const QList<BinderItem> &items);

// Merges the remote binder into `root` (a folder holding the local top-level
// items) in place: tombstones, field changes, new items, then moves and
// reorders. Returns true when the tree changed.
bool mergeFields(const QList<BinderItem> &remoteItems, BinderItem &root, const FieldRecordMap &baseRecords,
                 const IdSet &tombstones, const FieldHistory &fieldHistory,
                 const PlacementMap &basePlacements);

} // namespace velto::ManifestMerge
