/*
 * Hashes identifiers under a table's seed mixed with a random one, drawn on first use and then
 * fixed, because a changing seed would lose keys already stored.
 */
#include "VeltoCore/foundation/SeededHash.h"

#include <QRandomGenerator>

#include <cstring>

namespace velto {

size_t SeededHash::processSeed() noexcept
{
    static const size_t seed = size_t(QRandomGenerator::system()->generate64());
    return seed;
}

size_t qHash(const IdKey &key, size_t seed) noexcept
{
    // The identifier's 16 bytes in one block, fields in order, no padding.
    unsigned char bytes[16];
    std::memcpy(bytes, &key.data1, 4);
    std::memcpy(bytes + 4, &key.data2, 2);
    std::memcpy(bytes + 6, &key.data3, 2);
    std::memcpy(bytes + 8, key.data4, 8);
    // Even a caller's seed of 0 is mixed with the process seed.
    return qHashBits(bytes, sizeof bytes, seed ^ SeededHash::processSeed());
}

QList<QUuid> idList(const IdSet &ids)
{
    return QList<QUuid>(ids.cbegin(), ids.cend());
}

} // namespace velto
