#include "VeltoCore/foundation/SeededHash.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Identifiers whose words fold to one value under Qt's qHash(QUuid): the
// first word and the last four bytes carry the same number, which XOR
// cancels; everything else is fixed (version 4, variant 1).
QUuid collidingID(quint32 n)
{
    return QUuid(n, 0x9DAD, 0x41D1, 0x80, 0xB4, 0x00, 0xC0, uchar(n >> 24), uchar(n >> 16), uchar(n >> 8), uchar(n));
}

} // namespace

TEST(SeededHash, IdentifiersMadeToCollideUnderQtsHashSpreadOut)
{
    constexpr quint32 count = 20'000;
    // The reason for the key: Qt's own hash gives them all one value, and its
    // seed (XORed in last) moves that value, never apart.
    for (const size_t seed : {size_t(0), size_t(0x9E3779B97F4A7C15ull), size_t(QHashSeed::globalSeed())}) {
        QSet<size_t> values;
        for (quint32 n = 1; n <= count; ++n)
            values.insert(qHash(collidingID(n), seed));
        EXPECT_EQ(values.size(), 1) << seed;
    }

    QSet<size_t> values;
    IdSet ids;
    for (quint32 n = 1; n <= count; ++n) {
        values.insert(qHash(IdKey(collidingID(n)), size_t(QHashSeed::globalSeed())));
        ids.insert(collidingID(n));
    }
    EXPECT_GT(values.size(), qsizetype(count * 99 / 100));
    EXPECT_EQ(ids.size(), qsizetype(count));
    for (quint32 n = 1; n <= count; ++n)
        ASSERT_TRUE(ids.contains(collidingID(n))) << n;
    EXPECT_FALSE(ids.contains(collidingID(count + 1)));
    EXPECT_FALSE(ids.contains(QUuid()));
}

TEST(SeededHash, ATableFindsWhatWasPutUnderEveryIdentifier)
{
    IdTable<int> table;
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    table.insert(a, 1);
    table.insert(b, 2);
    table.insert(a, 3);
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.value(a), 3);
    EXPECT_EQ(table.value(b), 2);
    EXPECT_EQ(table.value(QUuid::createUuid(), -1), -1);
}
