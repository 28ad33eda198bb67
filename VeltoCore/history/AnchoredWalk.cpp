#include "VeltoCore/history/AnchoredWalk.h"

#include <algorithm>
#include <utility>

namespace velto::AnchoredWalk {

namespace {

using Step = LcsWalk::Step;

// A stretch between anchors that goes this many levels deep without
// becoming small is not cut again.
constexpr int maxDepth = 8;
// Anchors are runs of this many keys first (a word is a key, and so is the
// space after it), shorter runs down to single keys when no such run is
// unique.
constexpr int anchorLengths[] = {8, 4, 2, 1};

qint64 cellsOf(qsizetype n, qsizetype m)
{
    return qint64(n) * ((qint64(m) + 63) / 64);
}

struct Anchor {
    qsizetype i = 0; // in the old keys
    qsizetype j = 0; // in the new keys
};

// The hash of every run of `k` keys, by its first position.
std::vector<quint64> runHashes(const int *keys, qsizetype n, int k)
{
    std::vector<quint64> out;
    if (n < k)
        return out;
    constexpr quint64 base = 0x9E3779B97F4A7C15ull;
    quint64 power = 1; // base^(k − 1)
    for (int t = 1; t < k; ++t)
        power *= base;
    quint64 hash = 0;
    for (int t = 0; t < k; ++t)
        hash = hash * base + quint64(keys[t]) + 1;
    out.reserve(size_t(n - k + 1));
    out.push_back(hash);
    for (qsizetype p = 1; p + k <= n; ++p) {
        hash = (hash - (quint64(keys[p - 1]) + 1) * power) * base + quint64(keys[p + k - 1]) + 1;
        out.push_back(hash);
    }
    return out;
}

// Where each run hash of the old side occurs, and whether it occurs once
// on each side: open addressing over the old side's hashes.
class RunTable {
public:
    static constexpr qint32 none = -1;
    static constexpr qint32 many = -2;

    explicit RunTable(const std::vector<quint64> &oldHashes)
    {
        size_t capacity = 16;
        while (capacity < 2 * oldHashes.size())
            capacity *= 2;
        m_slots.assign(capacity, Slot{});
        m_mask = capacity - 1;
        for (size_t p = 0; p < oldHashes.size(); ++p) {
            Slot &slot = find(oldHashes[p]);
            slot.oldAt = slot.oldAt == none ? qint32(p) : many;
        }
    }

    // Notes a new side's run; its slot, or none when the old side lacks it.
    void noteNew(quint64 hash, qint32 at)
    {
        Slot &slot = find(hash);
        if (slot.oldAt == none)
            return;
        slot.newAt = slot.newAt == none ? at : many;
    }

    // The new side's position of the old side's run at `p` when the run
    // occurs once on each side, else none.
    qint32 uniquePartner(quint64 hash, qint32 p)
    {
        const Slot &slot = find(hash);
        return slot.oldAt == p && slot.newAt >= 0 ? slot.newAt : none;
    }

private:
    struct Slot {
        quint64 hash = 0;
        qint32 oldAt = none;
        qint32 newAt = none;
    };

    Slot &find(quint64 hash)
    {
        size_t index = size_t((hash ^ (hash >> 29)) * 0xBF58476D1CE4E5B9ull >> 20) & m_mask;
        for (;;) {
            Slot &slot = m_slots[index];
            if (slot.oldAt == none && slot.newAt == none) {
                slot.hash = hash;
                return slot;
            }
            if (slot.hash == hash)
                return slot;
            index = (index + 1) & m_mask;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

// Whether a run takes part: of long lists, only the runs whose hash falls
// in one quarter, chosen by the content alone and so alike on both sides
// (a run unique on both sides stays so among the runs taken), which keeps
// the table small enough for the processor's cache.
bool sampled(quint64 hash, bool sparse)
{
    return !sparse || (((hash ^ (hash >> 31)) * 0x94D049BB133111EBull) >> 62) == 0;
}

// The runs of `k` keys that occur exactly once on each side, the longest
// chain of them in the same order on both (patience sorting).
std::vector<Anchor> uniqueAnchors(const int *a, qsizetype n, const int *b, qsizetype m, int k)
{
    std::vector<quint64> ha = runHashes(a, n, k);
    std::vector<quint64> hb = runHashes(b, m, k);
    if (ha.empty() || hb.empty())
        return {};
    const bool sparse = k > 1 && n + m > 65536;
    std::vector<qint32> oldAt, newAt;
    for (size_t p = 0; p < ha.size(); ++p) {
        if (sampled(ha[p], sparse))
            oldAt.push_back(qint32(p));
    }
    for (size_t q = 0; q < hb.size(); ++q) {
        if (sampled(hb[q], sparse))
            newAt.push_back(qint32(q));
    }
    std::vector<quint64> oldHashes;
    oldHashes.reserve(oldAt.size());
    for (const qint32 p : oldAt)
        oldHashes.push_back(ha[size_t(p)]);
    RunTable table(oldHashes);
    for (const qint32 q : newAt)
        table.noteNew(hb[size_t(q)], q);
    // In the old side's order; a hash shared by two different runs is
    // caught by comparing the keys.
    std::vector<Anchor> pairs;
    for (size_t r = 0; r < oldAt.size(); ++r) {
        const qint32 q = table.uniquePartner(oldHashes[r], qint32(r));
        const qint32 p = oldAt[r];
        if (q >= 0 && std::equal(a + p, a + p + k, b + q))
            pairs.push_back(Anchor{qsizetype(p), qsizetype(q)});
    }

    // The longest chain with growing new positions: tails[l] is the pair
    // ending the best chain of length l + 1 found so far.
    std::vector<qsizetype> tails;
    std::vector<qsizetype> previous(pairs.size(), -1);
    for (qsizetype p = 0; p < qsizetype(pairs.size()); ++p) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), pairs[size_t(p)].j,
                                         [&pairs](qsizetype t, qsizetype j) { return pairs[size_t(t)].j < j; });
        if (at != tails.begin())
            previous[size_t(p)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(p);
        else
            *at = p;
    }
    std::vector<Anchor> chain;
    for (qsizetype p = tails.empty() ? -1 : tails.back(); p >= 0; p = previous[size_t(p)])
        chain.push_back(pairs[size_t(p)]);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

class Aligner {
public:
    Aligner(const std::vector<int> &a, const std::vector<int> &b, qint64 exactCells, std::vector<Step> &out)
        : m_a(a), m_b(b), m_exactCells(exactCells), m_out(out)
    {
    }

    // Old keys [a0, a1) against new keys [b0, b1). Equal keys are paired
    // as soon as they face each other, as the exact walk pairs them (a
    // shared end is not taken first: where a change could be placed in two
    // ways, it is placed where the exact walk places it).
    void align(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1, int depth)
    {
        while (a0 < a1 && b0 < b1 && m_a[size_t(a0)] == m_b[size_t(b0)]) {
            m_out.push_back(Step::Same);
            ++a0, ++b0;
        }
        middle(a0, a1, b0, b1, depth);
    }

private:
    void middle(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1, int depth)
    {
        const qsizetype n = a1 - a0;
        const qsizetype m = b1 - b0;
        if (n == 0 || m == 0) {
            m_out.insert(m_out.end(), size_t(n), Step::Removed);
            m_out.insert(m_out.end(), size_t(m), Step::Added);
            return;
        }
        const qint64 cells = cellsOf(n, m);
        if (cells <= m_exactCells) {
            exact(a0, a1, b0, b1);
            return;
        }
        std::vector<Anchor> anchors;
        if (depth < maxDepth) {
            for (const int k : anchorLengths) {
                anchors = uniqueAnchors(m_a.data() + a0, n, m_b.data() + b0, m, k);
                if (!anchors.empty())
                    break;
            }
        }
        if (anchors.empty()) {
            // Nothing to hold on to: aligned exactly while that stays
            // affordable, otherwise taken as rewritten whole.
            if (cells <= 16 * m_exactCells) {
                exact(a0, a1, b0, b1);
            } else {
                m_out.insert(m_out.end(), size_t(n), Step::Removed);
                m_out.insert(m_out.end(), size_t(m), Step::Added);
            }
            return;
        }
        qsizetype ci = a0, cj = b0;
        for (const Anchor &anchor : anchors) {
            qsizetype i = a0 + anchor.i;
            qsizetype j = b0 + anchor.j;
            if (i < ci || j < cj)
                continue; // inside the run the anchor before it took
            align(ci, i, cj, j, depth + 1);
            while (i < a1 && j < b1 && m_a[size_t(i)] == m_b[size_t(j)]) {
                m_out.push_back(Step::Same);
                ++i, ++j;
            }
            ci = i;
            cj = j;
        }
        align(ci, a1, cj, b1, depth + 1);
    }

    void exact(qsizetype a0, qsizetype a1, qsizetype b0, qsizetype b1)
    {
        const std::vector<int> a(m_a.begin() + a0, m_a.begin() + a1);
        const std::vector<int> b(m_b.begin() + b0, m_b.begin() + b1);
        const std::vector<Step> steps = LcsWalk::walk(a, b);
        m_out.insert(m_out.end(), steps.begin(), steps.end());
    }

    const std::vector<int> &m_a;
    const std::vector<int> &m_b;
    qint64 m_exactCells;
    std::vector<Step> &m_out;
};

} // namespace

std::vector<LcsWalk::Step> walk(const std::vector<int> &oldKeys, const std::vector<int> &newKeys, qint64 exactCells)
{
    const qsizetype n = qsizetype(oldKeys.size());
    const qsizetype m = qsizetype(newKeys.size());
    if (cellsOf(n, m) <= exactCells)
        return LcsWalk::walk(oldKeys, newKeys);
    std::vector<Step> out;
    out.reserve(size_t(n + m));
    Aligner(oldKeys, newKeys, exactCells, out).align(0, n, 0, m, 0);
    return out;
}

} // namespace velto::AnchoredWalk
