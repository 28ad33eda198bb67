#pragma once

#include <QtGlobal>
#include <limits>

namespace velto {

// A range of text in UTF-16 code units, as QString counts them. An absent
// range has location NotFound and length 0.
struct TextRange {
    static constexpr qint64 NotFound = std::numeric_limits<qint64>::max();

    qint64 location = NotFound;
    qint64 length = 0;

    constexpr TextRange() = default;
    constexpr TextRange(qint64 loc, qint64 len) : location(loc), length(len) {}

    static constexpr TextRange absent() { return {}; }
    static constexpr TextRange fromBounds(qint64 start, qint64 end) { return {start, end - start}; }

    constexpr bool isAbsent() const { return location == NotFound; }
    constexpr qint64 end() const { return location + length; }
    constexpr bool contains(qint64 position) const { return !isAbsent() && position >= location && position < end(); }
    constexpr bool intersects(const TextRange &other) const
    {
        return !isAbsent() && !other.isAbsent() && location < other.end() && other.location < end();
    }

    friend constexpr bool operator==(const TextRange &, const TextRange &) = default;
};

} // namespace velto
