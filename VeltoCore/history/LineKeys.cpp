#include "VeltoCore/history/LineKeys.h"

#include "VeltoCore/foundation/ProcessMemory.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velto::LineKeys {

namespace {

constexpr quint64 multiplier = 0x9E3779B97F4A7C15ull;

// Hashes the line eight code units at a time (two independent lanes, so the
// multiplications overlap) and tells, in the same pass, whether any code
// unit is U+0300 or above.
quint64 hashAndCheck(QStringView line, bool &trivial)
{
    const char16_t *p = line.utf16();
    qsizetype left = line.size();
    quint64 h = quint64(left) * multiplier;
    quint64 g = ~h;
    // A code unit is U+0300 or above when its high byte is 3 or more:
    // bits 10–15 set, or bits 8 and 9 both set.
    auto high = [](quint64 chunk) {
        return (chunk & 0xFC00FC00FC00FC00ull) | (chunk & (chunk >> 1) & 0x0100010001000100ull);
    };
    quint64 above = 0;
#if defined(__SSE2__)
    // Units above U+02FF survive a saturating subtraction of 0x02FF.
    const __m128i limit = _mm_set1_epi16(0x02FF);
    __m128i aboveLimit = _mm_setzero_si128();
#endif
    while (left >= 8) {
        quint64 first;
        quint64 second;
#if defined(__SSE2__)
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        aboveLimit = _mm_or_si128(aboveLimit, _mm_subs_epu16(units, limit));
        first = quint64(_mm_cvtsi128_si64(units));
        second = quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(units, units)));
#else
        memcpy(&first, p, 8);
        memcpy(&second, p + 4, 8);
        above |= high(first) | high(second);
#endif
        h = (h ^ first) * multiplier;
        g = (g ^ second) * multiplier;
        h ^= h >> 29;
        g ^= g >> 29;
        p += 8;
        left -= 8;
    }
    if (left >= 4) {
        quint64 chunk;
        memcpy(&chunk, p, 8);
        above |= high(chunk);
        h = (h ^ chunk) * multiplier;
        h ^= h >> 29;
        p += 4;
        left -= 4;
    }
    quint64 chunk = 0;
    if (left > 0)
        memcpy(&chunk, p, size_t(left) * 2);
    above |= high(chunk);
#if defined(__SSE2__)
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(aboveLimit, _mm_setzero_si128())) != 0xFFFF)
        above = 1;
#endif
    h = (h ^ chunk ^ (g * 0xC2B2AE3D27D4EB4Full)) * multiplier;
    h ^= h >> 32;
    trivial = above == 0;
    return h;
}

} // namespace

Table::Table(qsizetype expectedLines, qsizetype mostLines)
{
    // At most three slots in four taken: the slots are touched whole when
    // the table is made, and a sparser table cost more in fresh pages than
    // its shorter probes saved.
    size_t size = 1024;
    while (size * 3 < size_t(expectedLines) * 4)
        size *= 2;
    // Every slot is written now: the table's fresh pages are given in one
    // call rather than faulted in one by one.
    m_slots.reserve(size);
    ProcessMemory::populateForWriting(m_slots.data(), size * sizeof(Slot));
    m_slots.resize(size);
    // The list never moves while it fills up to the most lines it may be
    // given (each move copied it and touched fresh pages).
    m_lines.reserve(size_t(std::max<qsizetype>({expectedLines, mostLines, 0})));
}

bool isTriviallyNormal(QStringView text)
{
    // Only the check, without the hash: whole texts are tested before any
    // line is keyed.
    const char16_t *p = text.utf16();
    qsizetype left = text.size();
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi16(0x02FF);
    while (left >= 32) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 24));
        const __m128i above = _mm_or_si128(_mm_or_si128(_mm_subs_epu16(a, limit), _mm_subs_epu16(b, limit)),
                                           _mm_or_si128(_mm_subs_epu16(c, limit), _mm_subs_epu16(d, limit)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(above, _mm_setzero_si128())) != 0xFFFF)
            return false;
        p += 32;
        left -= 32;
    }
#endif
    for (; left > 0; ++p, --left) {
        if (*p > 0x02FF)
            return false;
    }
    return true;
}

int Table::key(QStringView line)
{
    bool trivial = false;
    quint64 hash = hashAndCheck(line, trivial);
    if (!trivial) {
        const QString composed = line.toString().normalized(QString::NormalizationForm_C);
        if (composed != line) {
            m_normalForms.push_back(composed);
            line = m_normalForms.back();
            hash = hashAndCheck(line, trivial);
        }
    }
    return insert(line, hash);
}

int Table::insert(QStringView normal, quint64 wideHash)
{
    const quint32 hash = quint32(wideHash >> 32);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = size_t(wideHash) & mask;; at = (at + 1) & mask) {
        Slot &slot = m_slots[at];
        if (slot.numberPlusOne == 0) {
            const int number = int(m_lines.size());
            m_lines.push_back(normal);
            slot = {hash, number + 1};
            if (m_lines.size() * 4 > m_slots.size() * 3)
                grow();
            return number;
        }
        if (slot.hash == hash && m_lines[size_t(slot.numberPlusOne - 1)] == normal)
            return slot.numberPlusOne - 1;
    }
}

// The slot of a line is found again from its own text's hash.

void Table::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.numberPlusOne == 0)
            continue;
        bool trivial = false;
        size_t at = size_t(hashAndCheck(m_lines[size_t(slot.numberPlusOne - 1)], trivial)) & mask;
        while (m_slots[at].numberPlusOne != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

QList<int> Table::keys(const QStringList &lines)
{
    QList<int> result;
    result.reserve(lines.size());
    for (const QString &line : lines)
        result.append(key(line));
    return result;
}

std::vector<int> Table::keys(const std::vector<QStringView> &lines)
{
    std::vector<int> result;
    result.reserve(lines.size());
    for (const QStringView line : lines)
        result.push_back(key(line));
    return result;
}

} // namespace velto::LineKeys
