#pragma once

#include "VeltoCore/foundation/UuidKeyGuard.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

#include <cstddef>
#include <iterator>

namespace velto {

namespace SeededHash {

// A secret drawn from the system's random source once per process, so an
// input made to collide in one run does not collide in the next, whatever
// QT_HASH_SEED says.
size_t processSeed() noexcept;

} // namespace SeededHash

// An identifier (of a binder item, a comment, a room, a snapshot…) as the
// program keys its tables by it. Qt's own qHash(QUuid) folds the
// identifier's words together with XOR and XORs the seed in last: two
// identifiers that fold alike collide under every seed, and a manifest or a
// server can list a hundred thousand of them, which turns a QHash or QSet
// of them into one long probe per lookup. This type hashes all 128 bits
// with Qt's keyed hash under the process's secret instead. It is a QUuid in
// every other way, so a QUuid is looked up as it is and an IdKey reads as
// one; tables keyed by QUuid itself do not compile (UuidKeyGuard.h).
struct IdKey : QUuid {
    IdKey() = default;
    IdKey(const QUuid &value) noexcept : QUuid(value) {} // NOLINT: a QUuid is looked up as it is
};
static_assert(sizeof(IdKey) == sizeof(QUuid));

size_t qHash(const IdKey &key, size_t seed = 0) noexcept;

// Sets and tables of identifiers.
using IdSet = QSet<IdKey>;
template <typename T>
using IdTable = QHash<IdKey, T>;
template <typename T>
using IdMultiTable = QMultiHash<IdKey, T>;

// The identifiers of a set or a table's keys as plain QUuids.
QList<QUuid> idList(const IdSet &ids);
template <typename T>
QList<QUuid> idKeys(const IdTable<T> &table)
{
    QList<QUuid> keys;
    keys.reserve(table.size());
    for (auto it = table.keyBegin(); it != table.keyEnd(); ++it)
        keys.append(*it);
    return keys;
}
// A set of the identifiers in `ids`.
template <typename Range>
IdSet idSetOf(const Range &ids)
{
    IdSet set;
    set.reserve(qsizetype(std::size(ids)));
    for (const auto &id : ids)
        set.insert(id);
    return set;
}

} // namespace velto
