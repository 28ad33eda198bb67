#include "VeltoCore/foundation/TextDifference.h"

#include "VeltoCore/foundation/ScanProbe.h"

#include <algorithm>
#include <cstring>

namespace velto {

namespace {

// Equal stretches are compared a growing block at a time (memcmp is many
// times faster than a loop of units); an unequal block is halved until a
// few units are left to read one by one.
constexpr qsizetype firstBlockUnits = 16;
constexpr qsizetype largestBlockUnits = 8192;

bool sameUnits(const QChar *a, const QChar *b, qsizetype count)
{
    return std::memcmp(a, b, size_t(count) * sizeof(QChar)) == 0;
}

// How many units agree, counted from `known` (known to agree) up to
// `limit`: from the start of both texts, or back from their ends.
qsizetype agreeingUnits(QStringView a, QStringView b, qsizetype known, qsizetype limit, bool fromEnd)
{
    // The `units` units that lie `from` units in from a text's start or end.
    const auto stretch = [fromEnd](QStringView text, qsizetype from, qsizetype units) {
        return fromEnd ? text.data() + text.size() - from - units : text.data() + from;
    };
    qsizetype i = known;
    for (qsizetype block = firstBlockUnits; i < limit;) {
        const qsizetype units = std::min(block, limit - i);
        if (sameUnits(stretch(a, i, units), stretch(b, i, units), units)) {
            i += units;
            block = std::min(block * 2, largestBlockUnits);
        } else if (units > firstBlockUnits) {
            block = units / 2;
        } else {
            break;
        }
    }
    while (i < limit && *stretch(a, i, 1) == *stretch(b, i, 1))
        ++i;
    return i;
}

} // namespace

bool KnownEnds::relate(const QString &earlier, const QString &later) const
{
    const bool related = earlier.constData() == before.constData() && earlier.size() == before.size()
        && later.constData() == after.constData() && later.size() == after.size() && prefix >= 0 && suffix >= 0
        && prefix + suffix <= std::min(before.size(), after.size());
    // A debug build reads what it was told: ends that do not agree would
    // write a wrong text.
    Q_ASSERT(!related
             || (QStringView(before).left(prefix) == QStringView(after).left(prefix)
                 && QStringView(before).right(suffix) == QStringView(after).right(suffix)));
    return related;
}

namespace TextDifference {

qsizetype commonPrefix(QStringView a, QStringView b, qsizetype known)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype start = std::clamp<qsizetype>(known, 0, shorter);
    const qsizetype agreeing = agreeingUnits(a, b, start, shorter, false);
    ScanProbe::report("TextDifference::commonPrefix", agreeing - start);
    return agreeing;
}

qsizetype commonSuffix(QStringView a, QStringView b, qsizetype limit, qsizetype known)
{
    limit = std::clamp<qsizetype>(limit, 0, std::min(a.size(), b.size()));
    const qsizetype start = std::clamp<qsizetype>(known, 0, limit);
    const qsizetype agreeing = agreeingUnits(a, b, start, limit, true);
    ScanProbe::report("TextDifference::commonSuffix", agreeing - start);
    return agreeing;
}

} // namespace TextDifference

} // namespace velto
