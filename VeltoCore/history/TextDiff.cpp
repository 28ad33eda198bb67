#include "VeltoCore/history/TextDiff.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/LcsWalk.h"
#include "VeltoCore/history/LineKeys.h"

#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velto {

namespace {

// A random (version 4) UUID from 128 bits of the process's seeded
// generator: a diff makes thousands, and the system source costs a system
// call each.
QUuid uuidFromBits(const quint64 *bits)
{
    uchar bytes[16];
    memcpy(bytes, bits, 16);
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40);
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

QUuid freshId()
{
    quint64 bits[2];
    QRandomGenerator::global()->fillRange(bits);
    return uuidFromBits(bits);
}

} // namespace

DiffLine::DiffLine(Kind kind, QString text)
    : id(freshId()), kind(kind), text(std::move(text))
{
}

size_t qHash(const DiffLine &line, size_t seed)
{
    return qHashMulti(seed, IdKey(line.id), int(line.kind), line.text);
}

namespace TextDiff {

namespace {

bool isNewline(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The lines of a text as views into it, split at every newline character.
// Sixteen code units are tested at a time where SSE2 is there (every
// x86-64), and every newline of a block is taken from its mask: the scan over every
// character of both texts was a third of a 10,000-line diff.
std::vector<QStringView> lineViews(const QString &text)
{
    const char16_t *data = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    std::vector<QStringView> result;
    // Room for lines of 16 characters on average; pages never written to
    // cost nothing.
    result.reserve(size_t(size / 16 + 1));
    qsizetype start = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i ten = _mm_set1_epi16(0x0A);
    const __m128i three = _mm_set1_epi16(3);
    const __m128i nel = _mm_set1_epi16(0x85);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i paragraph = _mm_set1_epi16(0x2029);
    const __m128i zero = _mm_setzero_si128();
    const __m128i belowFourteen = _mm_set1_epi16(14);
    const __m128i ascii = _mm_set1_epi16(0x7F);
    auto newlines = [&](__m128i units) {
        // 0x0A…0x0D: (c − 0x0A) saturated down by 3 is zero. 0x2028 and
        // 0x2029: c | 1 is 0x2029.
        const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, ten), three), zero);
        return _mm_or_si128(_mm_or_si128(control, _mm_cmpeq_epi16(units, nel)),
                            _mm_cmpeq_epi16(_mm_or_si128(units, one), paragraph));
    };
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 8));
        // Most stretches of sixteen are printable ASCII: no unit below 14
        // and none above 0x7F, told with two saturating subtractions each.
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_subs_epu16(belowFourteen, low), _mm_subs_epu16(low, ascii)),
            _mm_or_si128(_mm_subs_epu16(belowFourteen, high), _mm_subs_epu16(high, ascii)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(special, zero)) == 0xFFFF)
            continue;
        // One mask bit per code unit (the packed matches stay all ones).
        for (unsigned bits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(newlines(low), newlines(high)))); bits != 0;
             bits &= bits - 1) {
            const qsizetype end = i + std::countr_zero(bits);
            result.emplace_back(data + start, end - start);
            start = end + 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (isNewline(data[i])) {
            result.emplace_back(data + start, i - start);
            start = i + 1;
        }
    }
    result.emplace_back(data + start, size - start);
    return result;
}

// Fresh random identities for the lines of one diff. The system's source
// gives 256 bits of state once per diff (the process's seeded generator
// costs a third of a millisecond the first time it is asked, as much as
// the rest of a small diff); the lines' identities come from a xoshiro256**
// stream over it, a few instructions a line instead of a locked draw from a
// shared generator. Identities only tell the lines of a comparison apart,
// so a statistical generator serves.
class FreshIds {
public:
    FreshIds()
    {
        QRandomGenerator::system()->fillRange(m_state.data(), qsizetype(m_state.size()));
        if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
            m_state[0] = 1; // the one state the generator can't leave
    }

    QUuid take()
    {
        const quint64 high = next();
        const quint64 low = next();
        // A version 4 (random) identity in the standard variant.
        return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0FFF) | 0x4000),
                     uchar(((low >> 56) & 0x3F) | 0x80), uchar(low >> 48), uchar(low >> 40), uchar(low >> 32),
                     uchar(low >> 24), uchar(low >> 16), uchar(low >> 8), uchar(low));
    }

private:
    quint64 next()
    {
        const quint64 result = std::rotl(m_state[1] * 5, 7) * 9;
        const quint64 t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

    std::array<quint64, 4> m_state{};
};

// The texts of a diff's lines, copied one after the other into one block,
// each ended by a zero as every string's text is; each line's string
// shares the block. A string of its own for every line was one allocation
// and a fresh header a line, the larger part of building the result. A
// string that is changed gets its own copy as any shared string does; the
// block is freed with the last line that uses it.
class LineTexts {
public:
    explicit LineTexts(qsizetype units) : m_block(QTypedArrayData<char16_t>::allocate(units))
    {
        Q_CHECK_PTR(units == 0 || m_block.data());
    }

    QString take(QStringView text)
    {
        if (text.isEmpty())
            return text.toString();
        char16_t *start = m_block.data() + m_used;
        std::memcpy(start, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        start[text.size()] = u'\0';
        m_used += text.size() + 1;
        m_block.d_ptr()->ref();
        return QString(QString::DataPointer(m_block.d_ptr(), start, text.size()));
    }

    // Room for `lines`: their lengths and a zero for each.
    template <typename Lines>
    static qsizetype unitsFor(const Lines &lines)
    {
        qsizetype units = 0;
        for (const QStringView line : lines)
            units += line.size() + 1;
        return units;
    }

private:
    QString::DataPointer m_block;
    qsizetype m_used = 0;
};

// Each line is built where it stays in the result.
void appendLine(QList<DiffLine> &result, FreshIds &ids, LineTexts &texts, DiffLine::Kind kind, QStringView text)
{
    DiffLine &line = result.emplace_back();
    line.id = ids.take();
    line.kind = kind;
    line.text = texts.take(text);
}

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList result;
    for (const QStringView line : lineViews(text))
        result.append(line.toString());
    return result;
}

QList<DiffLine> lines(const QString &oldText, const QString &newText, int limit)
{
    const std::vector<QStringView> oldLines = lineViews(oldText);
    const std::vector<QStringView> newLines = lineViews(newText);
    const qsizetype n = qsizetype(oldLines.size());
    const qsizetype m = qsizetype(newLines.size());
    QList<DiffLine> result;
    FreshIds ids;

    if (n > limit || m > limit) {
        result.reserve(n + m);
        LineTexts texts(LineTexts::unitsFor(oldLines) + LineTexts::unitsFor(newLines));
        for (const QStringView line : oldLines)
            appendLine(result, ids, texts, DiffLine::Kind::Removed, line);
        for (const QStringView line : newLines)
            appendLine(result, ids, texts, DiffLine::Kind::Added, line);
        return result;
    }

    // Most lines of the two texts are the same lines. The table and the
    // keys are given back before the result is built, so that its lines'
    // texts take their memory rather than pages the process never touched
    // (each first touch is a fault, and faults were most of a diff).
    std::vector<LcsWalk::Step> steps;
    {
        LineKeys::Table table(std::max(n, m));
        const std::vector<int> a = table.keys(oldLines);
        const std::vector<int> b = LineKeys::keysFacing(table, newLines, oldLines, a);
        steps = LcsWalk::walk(a, b);
    }
    result.reserve(qsizetype(steps.size()));
    // Every old line and every added one.
    qsizetype units = LineTexts::unitsFor(oldLines);
    {
        size_t j = 0;
        for (const LcsWalk::Step step : steps) {
            if (step == LcsWalk::Step::Added)
                units += newLines[j].size() + 1;
            if (step != LcsWalk::Step::Removed)
                ++j;
        }
    }
    LineTexts texts(units);
    size_t i = 0;
    size_t j = 0;
    for (const LcsWalk::Step step : steps) {
        switch (step) {
        case LcsWalk::Step::Same:
            appendLine(result, ids, texts, DiffLine::Kind::Same, oldLines[i++]);
            ++j;
            break;
        case LcsWalk::Step::Removed:
            appendLine(result, ids, texts, DiffLine::Kind::Removed, oldLines[i++]);
            break;
        case LcsWalk::Step::Added:
            appendLine(result, ids, texts, DiffLine::Kind::Added, newLines[j++]);
            break;
        }
    }
    return result;
}

std::pair<int, int> summary(const QList<DiffLine> &lines)
{
    int added = 0;
    int removed = 0;
    for (const DiffLine &line : lines) {
        if (line.kind == DiffLine::Kind::Added)
            ++added;
        else if (line.kind == DiffLine::Kind::Removed)
            ++removed;
    }
    return {added, removed};
}

} // namespace TextDiff

} // namespace velto
