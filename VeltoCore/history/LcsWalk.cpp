#include "VeltoCore/history/LcsWalk.h"

#include "VeltoCore/history/GreedyTrace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace velto::LcsWalk {

namespace {

// Answers from the greedy search over the two sequences reversed (given
// reversed, so that no copy is made): its rows tell, for a point (i, j),
// whether the suffixes from there are within d edits of each other.
class TraceAnswers {
public:
    TraceAnswers(const std::vector<int> &reversedA, const std::vector<int> &reversedB)
        : m_ra(reversedA), m_rb(reversedB),
          m_trace(m_ra.data(), qsizetype(m_ra.size()), m_rb.data(), qsizetype(m_rb.size()))
    {
    }

    bool search(qint64 workLimit, qsizetype memoryBudget) { return m_trace.search(workLimit, memoryBudget); }
    qsizetype distance() const { return m_trace.distance(); }

    // With the suffixes from (i, j) `e` edits apart: whether those from
    // (i + 1, j) are e − 1 apart, so dropping old line i keeps the rest as long.
    bool dropKeepsLength(qsizetype i, qsizetype j, qsizetype e)
    {
        if (e == 0)
            return false;
        const qsizetype x = qsizetype(m_ra.size()) - i;
        const qsizetype y = qsizetype(m_rb.size()) - j;
        const qint32 reach = GreedyTrace::at(m_trace.row(e - 1), e - 1, x - y - 1);
        return reach != GreedyTrace::unreachable && reach >= x - 1;
    }

private:
    const std::vector<int> &m_ra;
    const std::vector<int> &m_rb;
    GreedyTrace m_trace;
};

// The table of suffix LCS lengths, one bit a cell: row r is the vector of
// Hyyrö's bit-parallel LCS after the last r old lines, over the new lines
// from the end, so LCS(a[i..], b[j..]) is the number of zeros among the
// first m − j bits of row n − i. Rows are kept at checkpoints; the walk,
// which needs them from the last to the first, has each block between two
// checkpoints computed again, with running population counts for O(1) reads.
class BitTableAnswers {
public:
    BitTableAnswers(const std::vector<int> &a, const std::vector<int> &b)
        : m_a(a), m_n(qsizetype(a.size())), m_m(qsizetype(b.size())), m_words((m_m + 63) / 64)
    {
        // Where each line number occurs in the reversed new sequence, so a
        // row's match mask is set and cleared in one reused buffer.
        int maxKey = 0;
        for (const int key : a)
            maxKey = std::max(maxKey, key);
        for (const int key : b)
            maxKey = std::max(maxKey, key);
        m_starts.assign(size_t(maxKey) + 2, 0);
        for (const int key : b)
            ++m_starts[size_t(key) + 1];
        for (size_t k = 1; k < m_starts.size(); ++k)
            m_starts[k] += m_starts[k - 1];
        m_positions.resize(b.size());
        std::vector<qsizetype> fill(m_starts.begin(), m_starts.end() - 1);
        for (qsizetype c = 0; c < m_m; ++c)
            m_positions[size_t(fill[size_t(b[size_t(m_m - 1 - c)])]++)] = c;
        m_mask.assign(size_t(m_words), 0);

        m_spacing = std::max<qsizetype>(1, qsizetype(std::sqrt(double(m_n))));
        std::vector<quint64> row(size_t(m_words), ~quint64(0));
        m_checkpoints.push_back(row);
        for (qsizetype r = 1; r <= m_n; ++r) {
            advance(row.data(), r);
            if (r % m_spacing == 0)
                m_checkpoints.push_back(row);
        }
    }

    bool dropKeepsLength(qsizetype i, qsizetype j, qsizetype)
    {
        return lcs(i + 1, j) == lcs(i, j);
    }

private:
    // Row r from row r − 1, in place: V' = (V + (V & M)) | (V & ~M).
    void advance(quint64 *v, qsizetype r)
    {
        const int key = m_a[size_t(m_n - r)];
        const qsizetype from = m_starts[size_t(key)];
        const qsizetype to = m_starts[size_t(key) + 1];
        for (qsizetype p = from; p < to; ++p)
            m_mask[size_t(m_positions[size_t(p)] / 64)] |= quint64(1) << (m_positions[size_t(p)] % 64);
        quint64 carry = 0;
        for (qsizetype w = 0; w < m_words; ++w) {
            const quint64 mask = m_mask[size_t(w)];
            const quint64 u = v[w] & mask;
            const quint64 sum = v[w] + u;
            const quint64 withCarry = sum + carry;
            carry = (sum < v[w] ? 1 : 0) + (withCarry < sum ? 1 : 0);
            v[w] = withCarry | (v[w] & ~mask);
        }
        for (qsizetype p = from; p < to; ++p)
            m_mask[size_t(m_positions[size_t(p)] / 64)] = 0;
    }

    // LCS(a[i..], b[j..]); i never grows by more than one between calls.
    int lcs(qsizetype i, qsizetype j)
    {
        const qsizetype r = m_n - i;
        const qsizetype columns = m_m - j;
        if (r == 0 || columns == 0)
            return 0;
        load(r);
        const size_t index = size_t(r - m_blockStart);
        const quint64 *row = m_block.data() + index * size_t(m_words);
        const quint32 *counts = m_counts.data() + index * size_t(m_words + 1);
        const qsizetype full = columns / 64;
        qsizetype ones = counts[full];
        if (const qsizetype rest = columns % 64)
            ones += std::popcount(row[full] & ((quint64(1) << rest) - 1));
        return int(columns - ones);
    }

    // Makes rows s … s + spacing available, s the checkpoint below r − 1,
    // so that rows r and r − 1 are always in the same block.
    void load(qsizetype r)
    {
        const qsizetype start = (r - 1) / m_spacing * m_spacing;
        if (start == m_blockStart)
            return;
        m_blockStart = start;
        const qsizetype last = std::min(m_n, start + m_spacing);
        const size_t rows = size_t(last - start + 1);
        m_block.resize(rows * size_t(m_words));
        const std::vector<quint64> &checkpoint = m_checkpoints[size_t(start / m_spacing)];
        std::copy(checkpoint.begin(), checkpoint.end(), m_block.begin());
        for (qsizetype s = start + 1; s <= last; ++s) {
            quint64 *row = m_block.data() + size_t(s - start) * size_t(m_words);
            std::copy(row - m_words, row, row);
            advance(row, s);
        }
        // Per row, counts[w] = ones in words 0 … w − 1 (w up to m_words).
        m_counts.resize(rows * size_t(m_words + 1));
        for (size_t row = 0; row < rows; ++row) {
            const quint64 *bits = m_block.data() + row * size_t(m_words);
            quint32 *counts = m_counts.data() + row * size_t(m_words + 1);
            quint32 total = 0;
            for (qsizetype w = 0; w < m_words; ++w) {
                counts[w] = total;
                total += quint32(std::popcount(bits[w]));
            }
            counts[m_words] = total;
        }
    }

    const std::vector<int> &m_a;
    qsizetype m_n;
    qsizetype m_m;
    qsizetype m_words;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_positions;
    std::vector<quint64> m_mask;
    qsizetype m_spacing = 1;
    std::vector<std::vector<quint64>> m_checkpoints;
    qsizetype m_blockStart = -1;
    std::vector<quint64> m_block;
    std::vector<quint32> m_counts;
};

template <typename Answers>
void walkCommon(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, qsizetype from,
                const std::vector<quint8> &inOld, const std::vector<quint8> &inNew, Answers &answers, qsizetype distance,
                std::vector<Step> &out)
{
    const qsizetype n = qsizetype(oldKeys.size());
    const qsizetype m = qsizetype(newKeys.size());
    qsizetype i = from, j = from;
    qsizetype ci = 0, cj = 0; // positions among the lines both sides have
    qsizetype e = distance;
    while (i < n && j < m) {
        const int a = oldKeys[size_t(i)];
        const int b = newKeys[size_t(j)];
        if (a == b) {
            out.push_back(Step::Same);
            ++i, ++j, ++ci, ++cj;
        } else if (!inNew[size_t(a)]) {
            out.push_back(Step::Removed);
            ++i;
        } else if (answers.dropKeepsLength(ci, cj, e)) {
            out.push_back(Step::Removed);
            ++i, ++ci, --e;
        } else {
            out.push_back(Step::Added);
            ++j;
            if (inOld[size_t(b)]) {
                ++cj;
                --e;
            }
        }
    }
    out.insert(out.end(), size_t(n - i), Step::Removed);
    out.insert(out.end(), size_t(m - j), Step::Added);
}

void walkInto(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, Route route, qsizetype traceBudget,
              std::vector<Step> &out)
{
    const qsizetype n = qsizetype(oldKeys.size());
    const qsizetype m = qsizetype(newKeys.size());
    out.reserve(out.size() + size_t(n + m));

    // A shared beginning is taken line by line before anything else.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && oldKeys[size_t(prefix)] == newKeys[size_t(prefix)])
        ++prefix;
    out.insert(out.end(), size_t(prefix), Step::Same);

    int maxKey = 0;
    for (qsizetype i = prefix; i < n; ++i)
        maxKey = std::max(maxKey, oldKeys[size_t(i)]);
    for (qsizetype j = prefix; j < m; ++j)
        maxKey = std::max(maxKey, newKeys[size_t(j)]);
    // A byte a line number: the walk asks for each line, and bits cost
    // more to read than the few pages they save.
    std::vector<quint8> inOld(size_t(maxKey) + 1, 0), inNew(size_t(maxKey) + 1, 0);
    for (qsizetype i = prefix; i < n; ++i)
        inOld[size_t(oldKeys[size_t(i)])] = 1;
    for (qsizetype j = prefix; j < m; ++j)
        inNew[size_t(newKeys[size_t(j)])] = 1;
    // The lines both sides have, last first, as the greedy search reads
    // them; each list is made once, in memory reserved for all of it (a
    // copy, or a list that grows, touches pages afresh).
    std::vector<int> a, b;
    a.reserve(size_t(n - prefix));
    b.reserve(size_t(m - prefix));
    for (qsizetype i = n - 1; i >= prefix; --i)
        if (inNew[size_t(oldKeys[size_t(i)])])
            a.push_back(oldKeys[size_t(i)]);
    for (qsizetype j = m - 1; j >= prefix; --j)
        if (inOld[size_t(newKeys[size_t(j)])])
            b.push_back(newKeys[size_t(j)]);

    // The greedy search while it costs less than the bit table would.
    const qint64 words = (qint64(b.size()) + 63) / 64;
    const qint64 tableCost = qint64(a.size()) * words;
    if (route != Route::BitTable) {
        TraceAnswers answers(a, b);
        const qint64 workLimit = route == Route::GreedySearch ? std::numeric_limits<qint64>::max()
                                                              : 4 * tableCost + 4 * qint64(a.size() + b.size()) + 4096;
        const qsizetype memoryBudget =
            traceBudget > 0 ? traceBudget : std::max<qsizetype>(1 << 20, 8 * qsizetype(a.size() + b.size()));
        if (answers.search(workLimit, memoryBudget)) {
            walkCommon(oldKeys, newKeys, prefix, inOld, inNew, answers, answers.distance(), out);
            return;
        }
    }
    std::reverse(a.begin(), a.end());
    std::reverse(b.begin(), b.end());
    BitTableAnswers answers(a, b);
    walkCommon(oldKeys, newKeys, prefix, inOld, inNew, answers, 0, out);
}

} // namespace

std::vector<Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys)
{
    return walk(oldKeys, newKeys, Route::Automatic);
}

void walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, std::vector<Step> &out)
{
    walkInto(oldKeys, newKeys, Route::Automatic, 0, out);
}

std::vector<Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, Route route,
                       qsizetype traceBudget)
{
    std::vector<Step> out;
    walkInto(oldKeys, newKeys, route, traceBudget, out);
    return out;
}

} // namespace velto::LcsWalk
