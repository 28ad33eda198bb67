#include "VeltoCore/history/TextDiff.h"

#include "VeltoCore/foundation/ProcessMemory.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/LcsWalk.h"
#include "VeltoCore/history/LineKeys.h"

#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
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

#if defined(__SSE2__)
// All ones in each of eight code units that is a newline character.
__m128i newlinesIn(__m128i units)
{
    // 0x0A…0x0D: (c − 0x0A) saturated down by 3 is zero. 0x2028 and 0x2029:
    // c | 1 is 0x2029.
    const __m128i zero = _mm_setzero_si128();
    const __m128i control =
        _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, _mm_set1_epi16(0x0A)), _mm_set1_epi16(3)), zero);
    return _mm_or_si128(_mm_or_si128(control, _mm_cmpeq_epi16(units, _mm_set1_epi16(0x85))),
                        _mm_cmpeq_epi16(_mm_or_si128(units, _mm_set1_epi16(1)), _mm_set1_epi16(0x2029)));
}
#endif

// Where the line that starts at `from` ends: its newline character, or the
// text's end.
qsizetype lineEnd(const char16_t *data, qsizetype from, qsizetype size)
{
    qsizetype i = from;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        const __m128i low = newlinesIn(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)));
        const __m128i high = newlinesIn(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 8)));
        if (const unsigned bits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high))); bits != 0)
            return i + std::countr_zero(bits);
    }
#endif
    for (; i < size; ++i) {
        if (isNewline(data[i]))
            return i;
    }
    return size;
}

// The lines of a text, split at every newline character, kept as the
// offsets where they end (at their newline character, or at the text's end
// for the last): the lists of both texts are among the first memory a diff
// touches (a fault a page), and an offset of four bytes a line touches a
// quarter of what a view of sixteen did. Texts of 2^32 code units and more
// keep eight-byte offsets.
//
// Sixteen code units are tested at a time where SSE2 is there (every
// x86-64), and every newline of a block is taken from its mask: the scan over every
// character of both texts was a third of a 10,000-line diff.
template <typename Offset>
class LineEnds {
public:
    explicit LineEnds(const QString &text) : m_text(reinterpret_cast<const char16_t *>(text.utf16()))
    {
        const char16_t *data = m_text;
        const qsizetype size = text.size();
        // Room for lines of 16 characters on average; pages never written
        // to cost nothing.
        m_ends.reserve(size_t(size / 16 + 1));
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i belowFourteen = _mm_set1_epi16(14);
        const __m128i ascii = _mm_set1_epi16(0x7F);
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
            for (unsigned bits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(newlinesIn(low), newlinesIn(high))));
                 bits != 0; bits &= bits - 1)
                m_ends.push_back(Offset(i + std::countr_zero(bits)));
        }
#endif
        for (; i < size; ++i) {
            if (isNewline(data[i]))
                m_ends.push_back(Offset(i));
        }
        m_ends.push_back(Offset(size));
    }

    // The lines of `text` split as above, and their keys in `keys`: the keys
    // LineKeys::keysFacing gives them against the lines of `base` and their
    // keys. A line that is the base line it faces, unit for unit up to a
    // newline character or the text's end, takes that line's key and its end
    // without a scan; only the other lines are scanned for their end and
    // keyed in `table`, and the facing line follows the last of them found
    // in the base. Most lines of a new text are its old text's lines: the
    // scan of the whole new text for its newlines was a tenth of a
    // 10,000-line diff.
    LineEnds(const QString &text, const LineEnds &base, const std::vector<int> &baseKeys, LineKeys::Table &table,
             std::vector<int> &keys)
        : m_text(reinterpret_cast<const char16_t *>(text.utf16()))
    {
        const char16_t *data = m_text;
        const qsizetype size = text.size();
        const qsizetype baseCount = qsizetype(base.size());
        m_ends.reserve(size_t(size / 16 + 1));
        keys.reserve(size_t(size / 16 + 1));
        // Where each key of the base was last seen in it (its keys are
        // numbered from 0 as they were met).
        size_t keyCount = 0;
        for (const int key : baseKeys)
            keyCount = std::max(keyCount, size_t(key) + 1);
        std::vector<qsizetype> whereInBase;
        whereInBase.reserve(keyCount);
        ProcessMemory::populateForWriting(whereInBase.data(), keyCount * sizeof(qsizetype));
        whereInBase.assign(keyCount, -1);
        for (qsizetype i = 0; i < baseCount; ++i)
            whereInBase[size_t(baseKeys[size_t(i)])] = i;
        qsizetype shift = 0; // the base line facing line j is j + shift
        qsizetype start = 0;
        for (qsizetype j = 0;; ++j) {
            const qsizetype facing = j + shift;
            qsizetype end = -1;
            int key = 0;
            if (facing >= 0 && facing < baseCount) {
                const QStringView line = base[size_t(facing)];
                const qsizetype stop = start + line.size();
                if (stop <= size && (stop == size || isNewline(data[stop]))
                    && (line.isEmpty()
                        || std::memcmp(data + start, line.utf16(), size_t(line.size()) * sizeof(char16_t)) == 0)) {
                    end = stop;
                    key = baseKeys[size_t(facing)];
                }
            }
            if (end < 0) {
                end = lineEnd(data, start, size);
                key = table.key(QStringView(data + start, end - start));
                if (size_t(key) < whereInBase.size() && whereInBase[size_t(key)] >= 0)
                    shift = whereInBase[size_t(key)] - j;
            }
            m_ends.push_back(Offset(end));
            keys.push_back(key);
            if (end == size)
                break;
            start = end + 1;
        }
    }

    size_t size() const { return m_ends.size(); }

    QStringView operator[](size_t line) const
    {
        const qsizetype start = line == 0 ? 0 : qsizetype(m_ends[line - 1]) + 1;
        return QStringView(m_text + start, qsizetype(m_ends[line]) - start);
    }

private:
    const char16_t *m_text;
    std::vector<Offset> m_ends;
};

// Whether every offset into both texts fits in four bytes.
bool fitNarrowOffsets(const QString &a, const QString &b)
{
    constexpr qsizetype most = qsizetype(std::numeric_limits<quint32>::max());
    return a.size() < most && b.size() < most;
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
        ++m_taken;
        return QString(QString::DataPointer(m_block.d_ptr(), start, text.size()));
    }

    // Each line taken holds the block: one count added for all of them, as
    // the last thing done here, rather than a locked increment a line. No
    // line taken may be given up before.
    ~LineTexts()
    {
        if (m_taken > 0)
            m_block.d_ptr()->ref_.fetchAndAddRelaxed(int(m_taken));
    }
    LineTexts(const LineTexts &) = delete;
    LineTexts &operator=(const LineTexts &) = delete;

    // Room for `lines`: their lengths and a zero for each.
    template <typename Lines>
    static qsizetype unitsFor(const Lines &lines)
    {
        qsizetype units = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            units += lines[i].size() + 1;
        return units;
    }

private:
    QString::DataPointer m_block;
    qsizetype m_used = 0;
    qsizetype m_taken = 0;
};

// The old lines' texts in the old text's own block, when the caller handed
// the text over with no other copy of it: each line is followed there by
// the newline character that ended it, or by the string's own zero, and
// that character becomes its zero. Copying every old line was the largest
// piece of memory a diff touched for the first time (a fault a page).
class KeptLineTexts {
public:
    static bool canKeep(const QString &text)
    {
        return text.isDetached() && text.constData()[text.size()] == QChar(u'\0');
    }

    // `text` must be one that canKeep() accepts, and stay as it is while
    // lines are taken (only this class writes to it).
    explicit KeptLineTexts(QString &text)
        : m_text(text), m_base(reinterpret_cast<char16_t *>(text.data())), m_end(m_base + text.size())
    {
    }

    QString take(QStringView text)
    {
        if (text.isEmpty())
            return text.toString();
        char16_t *start = m_base + (text.utf16() - m_base);
        if (start + text.size() < m_end)
            start[text.size()] = u'\0';
        ++m_taken;
        return QString(QString::DataPointer(m_text.data_ptr().d_ptr(), start, text.size()));
    }

    // As LineTexts: the lines taken hold the text's block, counted at once.
    ~KeptLineTexts()
    {
        if (m_taken > 0)
            m_text.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(int(m_taken));
    }
    KeptLineTexts(const KeptLineTexts &) = delete;
    KeptLineTexts &operator=(const KeptLineTexts &) = delete;

private:
    QString &m_text;
    char16_t *m_base;
    char16_t *m_end;
    qsizetype m_taken = 0;
};

// The result, each line built where it stays in it, from the steps of an
// alignment; the old lines' texts from `oldTexts`, the added ones' copied.
template <typename Lines, typename OldTexts>
void build(QList<DiffLine> &result, const std::vector<LcsWalk::Step> &steps, const Lines &oldLines,
           const Lines &newLines, OldTexts &oldTexts, LineTexts &newTexts)
{
    FreshIds ids;
    result.reserve(qsizetype(steps.size()));
    // Every line of the result is written: the pages its list did not take
    // from the keys and the table given back are given in one call. The
    // lines are made empty at once and filled in order (an append a line
    // was a tenth of the diff).
    ProcessMemory::populateForWriting(result.data(), steps.size() * sizeof(DiffLine));
    result.resize(qsizetype(steps.size()));
    DiffLine *next = result.data();
    const auto append = [&](DiffLine::Kind kind, QString text) {
        DiffLine &line = *next++;
        line.id = ids.take();
        line.kind = kind;
        line.text = std::move(text);
    };
    size_t i = 0;
    size_t j = 0;
    for (const LcsWalk::Step step : steps) {
        switch (step) {
        case LcsWalk::Step::Same:
            append(DiffLine::Kind::Same, oldTexts.take(oldLines[i++]));
            ++j;
            break;
        case LcsWalk::Step::Removed:
            append(DiffLine::Kind::Removed, oldTexts.take(oldLines[i++]));
            break;
        case LcsWalk::Step::Added:
            append(DiffLine::Kind::Added, newTexts.take(newLines[j++]));
            break;
        }
    }
}

template <typename Offset>
QList<DiffLine> diffLines(QString &oldText, const QString &newText, int limit)
{
    const bool keepOld = KeptLineTexts::canKeep(oldText);
    const LineEnds<Offset> oldLines(oldText);
    const qsizetype n = qsizetype(oldLines.size());

    // The steps are made before the keys, so that all that the keys and
    // the walk use lies beyond them and is taken again by the result: room
    // for the old lines and for new lines of 16 characters on average (the
    // new lines are counted as they are keyed).
    std::vector<LcsWalk::Step> steps;
    steps.reserve(size_t(n) + size_t(newText.size() / 16 + 1));
    std::optional<LineEnds<Offset>> newLines;
    if (n <= limit) {
        // Most lines of the two texts are the same lines. The table and the
        // keys are given back before the result is built, so that it takes
        // their memory rather than pages the process never touched (each
        // first touch is a fault, and faults were most of a diff). The
        // distinct lines of both texts are at most all their lines.
        LineKeys::Table table(n, n + newText.size() / 16 + 1);
        std::vector<int> a;
        a.reserve(size_t(n));
        ProcessMemory::populateForWriting(a.data(), size_t(n) * sizeof(int));
        for (size_t i = 0; i < size_t(n); ++i)
            a.push_back(table.key(oldLines[i]));
        std::vector<int> b;
        newLines.emplace(newText, oldLines, a, table, b);
        if (qsizetype(newLines->size()) <= limit)
            LcsWalk::walk(a, b, steps);
    } else {
        newLines.emplace(newText);
    }
    const qsizetype m = qsizetype(newLines->size());
    if (n > limit || m > limit) {
        steps.assign(size_t(n), LcsWalk::Step::Removed);
        steps.insert(steps.end(), size_t(m), LcsWalk::Step::Added);
    }
    // Every added line, and every old one unless the old text is kept.
    qsizetype units = keepOld ? 0 : LineTexts::unitsFor(oldLines);
    {
        size_t j = 0;
        for (const LcsWalk::Step step : steps) {
            if (step == LcsWalk::Step::Added)
                units += (*newLines)[j].size() + 1;
            if (step != LcsWalk::Step::Removed)
                ++j;
        }
    }
    LineTexts copies(units);
    QList<DiffLine> result;
    if (keepOld) {
        KeptLineTexts kept(oldText);
        build(result, steps, oldLines, *newLines, kept, copies);
    } else {
        build(result, steps, oldLines, *newLines, copies, copies);
    }
    return result;
}

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList result;
    const LineEnds<qsizetype> lines(text);
    result.reserve(qsizetype(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        result.append(lines[i].toString());
    return result;
}

QList<DiffLine> lines(QString oldText, const QString &newText, int limit)
{
    if (fitNarrowOffsets(oldText, newText))
        return diffLines<quint32>(oldText, newText, limit);
    return diffLines<qsizetype>(oldText, newText, limit);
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
