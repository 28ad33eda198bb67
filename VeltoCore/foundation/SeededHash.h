#pragma once

#include <QHash>
#include <QSet>
#include <QUuid>

#include <cstddef>

namespace velto {

namespace SeededHash {

// A secret drawn from the system's random source once per process, so an
// input made to collide in one run does not collide in the next, whatever
// QT_HASH_SEED says.
size_t processSeed() noexcept;

} // namespace SeededHash

// A binder identifier as a hash key. Qt's own qHash(QUuid) folds the
// identifier's words together with XOR and XORs the seed in last: two
// identifiers that fold alike collide under every seed, and a manifest can
// list a hundred thousand of them, which turns a QHash or QSet of them into
// one long probe per lookup. This key hashes all 128 bits with Qt's keyed
// hash under the process's secret instead.
struct IdKey {
    QUuid id;

    IdKey() = default;
    IdKey(const QUuid &value) noexcept : id(value) {} // NOLINT: a QUuid is looked up as it is
    friend bool operator==(const IdKey &a, const IdKey &b) noexcept { return a.id == b.id; }
    friend bool operator!=(const IdKey &a, const IdKey &b) noexcept { return a.id != b.id; }
};

size_t qHash(const IdKey &key, size_t seed = 0) noexcept;

// Sets and tables of identifiers read from a manifest.
using IdSet = QSet<IdKey>;
template <typename T>
using IdTable = QHash<IdKey, T>;

} // namespace velto
