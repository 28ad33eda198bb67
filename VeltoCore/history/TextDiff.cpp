#include "VeltoCore/history/TextDiff.h"

#include "VeltoCore/history/LineKeys.h"

#include <QHash>
#include <QRandomGenerator>
#include <bit>
#include <vector>

namespace velto {

namespace {

// A random (version 4) UUID from the process's seeded generator: a diff
// makes thousands, and the system source costs a system call each.
QUuid freshId()
{
    quint64 bits[2];
    QRandomGenerator::global()->fillRange(bits);
    QByteArray bytes(reinterpret_cast<const char *>(bits), 16);
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes);
}

} // namespace

DiffLine::DiffLine(Kind kind, QString text)
    : id(freshId()), kind(kind), text(std::move(text))
{
}

size_t qHash(const DiffLine &line, size_t seed)
{
    return qHashMulti(seed, line.id, int(line.kind), line.text);
}

namespace TextDiff {

namespace {

bool isNewline(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The largest alignment table ever built, in cells (one bit each), so a
// caller's large limit cannot exhaust memory on two long texts.
constexpr qint64 maxTableCells = qint64(8192) * 8192;

} // namespace

namespace {

// The table of longest-common-subsequence lengths of every pair of suffixes,
// T(i, j) = LCS(a[i..], b[j..]), kept one bit per cell: row r holds the bit
// vector of Hyyrö's bit-parallel LCS over the reversed sequences, from which
// any value is a population count. Same values as the full integer table,
// a sixteenth of its memory and about a sixty-fourth of its work.
class SuffixLcsTable {
public:
    SuffixLcsTable(const QList<int> &a, const QList<int> &b) : m_n(a.size()), m_m(b.size()), m_words((b.size() + 63) / 64)
    {
        m_rows.assign(size_t(m_n + 1) * size_t(m_words), ~quint64(0));
        // Match masks over the reversed second sequence, one per distinct line.
        QHash<int, qsizetype> maskIndex;
        std::vector<quint64> masks;
        for (qsizetype c = 0; c < m_m; ++c) {
            const int key = b[m_m - 1 - c];
            auto it = maskIndex.find(key);
            if (it == maskIndex.end()) {
                it = maskIndex.insert(key, qsizetype(masks.size() / size_t(m_words)));
                masks.resize(masks.size() + size_t(m_words), 0);
            }
            masks[size_t(*it) * size_t(m_words) + size_t(c / 64)] |= quint64(1) << (c % 64);
        }
        const std::vector<quint64> none(size_t(m_words), 0);
        for (qsizetype r = 1; r <= m_n; ++r) {
            const int key = a[m_n - r];
            const auto it = maskIndex.constFind(key);
            const quint64 *mask = it == maskIndex.constEnd() ? none.data() : masks.data() + size_t(*it) * size_t(m_words);
            const quint64 *v = m_rows.data() + size_t(r - 1) * size_t(m_words);
            quint64 *next = m_rows.data() + size_t(r) * size_t(m_words);
            quint64 carry = 0;
            for (qsizetype w = 0; w < m_words; ++w) {
                const quint64 u = v[w] & mask[w];
                const quint64 sum = v[w] + u;
                const quint64 withCarry = sum + carry;
                carry = (sum < v[w] ? 1 : 0) + (withCarry < sum ? 1 : 0);
                next[w] = withCarry | (v[w] & ~mask[w]);
            }
        }
    }

    // LCS(a[i..], b[j..]).
    int at(qsizetype i, qsizetype j) const
    {
        const qsizetype r = m_n - i;     // rows of the reversed first sequence
        const qsizetype columns = m_m - j; // leading columns of the reversed second one
        const quint64 *row = m_rows.data() + size_t(r) * size_t(m_words);
        qsizetype ones = 0;
        const qsizetype full = columns / 64;
        for (qsizetype w = 0; w < full; ++w)
            ones += std::popcount(row[w]);
        if (const qsizetype rest = columns % 64)
            ones += std::popcount(row[full] & ((quint64(1) << rest) - 1));
        return int(columns - ones);
    }

private:
    qsizetype m_n;
    qsizetype m_m;
    qsizetype m_words;
    std::vector<quint64> m_rows;
};

} // namespace

QStringList splitLines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (isNewline(text.at(i).unicode())) {
            result.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    result.append(text.mid(start));
    return result;
}

QList<DiffLine> lines(const QString &oldText, const QString &newText, int limit)
{
    const QStringList oldLines = splitLines(oldText);
    const QStringList newLines = splitLines(newText);
    const qsizetype n = oldLines.size();
    const qsizetype m = newLines.size();
    QList<DiffLine> result;
    result.reserve(n + m);

    if (n > limit || m > limit || qint64(n + 1) * qint64(m + 1) > maxTableCells) {
        for (const QString &line : oldLines)
            result.append(DiffLine(DiffLine::Kind::Removed, line));
        for (const QString &line : newLines)
            result.append(DiffLine(DiffLine::Kind::Added, line));
        return result;
    }

    LineKeys::Table table;
    const QList<int> a = table.keys(oldLines);
    const QList<int> b = table.keys(newLines);
    const SuffixLcsTable t(a, b);
    auto at = [&](qsizetype i, qsizetype j) { return t.at(i, j); };

    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            result.append(DiffLine(DiffLine::Kind::Same, oldLines[i]));
            ++i;
            ++j;
        } else if (at(i + 1, j) < at(i, j + 1)) {
            result.append(DiffLine(DiffLine::Kind::Added, newLines[j]));
            ++j;
        } else {
            result.append(DiffLine(DiffLine::Kind::Removed, oldLines[i]));
            ++i;
        }
    }
    for (; i < n; ++i)
        result.append(DiffLine(DiffLine::Kind::Removed, oldLines[i]));
    for (; j < m; ++j)
        result.append(DiffLine(DiffLine::Kind::Added, newLines[j]));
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
