/*
 * Marks entries of two key lists as removed or inserted by shrinking the problem first. A shared
 * beginning is skipped, keys met on one side only are marked outright, and the rest is copied into
 * shorter lists that remember their original positions. Those lists go to the greedy search and
 * its backtrack, or to the recursive linear-space search when the budget is not positive or the
 * greedy search returns false. Both answer with flags for the shorter lists, which are carried
 * back to the original positions at the end.
 */
#include "VeltoCore/history/MyersDiff.h"

#include "VeltoCore/history/GreedyTrace.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace velto::MyersDiff {

namespace {

// Linear-space form (Myers' middle snake, divide and conquer): a shortest
// script in memory proportional to the lengths, for texts whose edit
// distance is too large to keep the greedy search's whole trace.
class LinearSpace {
public:
    // The key arrays and the script are borrowed and must outlive this object. The script's lists
    // must already have their full lengths, since run() only sets flags by index.
    LinearSpace(const int *a, const int *b, Script &script) : m_a(a), m_b(b), m_script(script) {}

    void run(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi)
    {
        // Equal ends cost no edit, so they stay unmarked. Once they are trimmed, two ranges that
        // are both non-empty differ at their first and last keys, which is the state middleSnake()
        // is called in.
        while (aLo < aHi && bLo < bHi && m_a[aLo] == m_b[bLo]) {
            ++aLo;
            ++bLo;
        }
        while (aLo < aHi && bLo < bHi && m_a[aHi - 1] == m_b[bHi - 1]) {
            --aHi;
            --bHi;
        }
        // With nothing left of the old side, what remains of the new side is inserted; when both
        // are empty the loop marks nothing.
        if (aLo == aHi) {
            for (qsizetype j = bLo; j < bHi; ++j)
                m_script.inserted[size_t(j)] = true;
            return;
        }
        if (bLo == bHi) {
            for (qsizetype i = aLo; i < aHi; ++i)
                m_script.removed[size_t(i)] = true;
            return;
        }
        const auto snake = middleSnake(aLo, aHi, bLo, bHi);
        if (!snake) {
            // Cannot happen for a consistent search; still never loop.
            for (qsizetype i = aLo; i < aHi; ++i)
                m_script.removed[size_t(i)] = true;
            for (qsizetype j = bLo; j < bHi; ++j)
                m_script.inserted[size_t(j)] = true;
            return;
        }
        // The snake's coordinates count from aLo and bLo, hence the additions. Its own lines match
        // and belong to neither half, so they stay unmarked.
        run(aLo, aLo + snake->xStart, bLo, bLo + snake->yStart);
        run(aLo + snake->xEnd, aHi, bLo + snake->yEnd, bHi);
    }

private:
    // A diagonal run of matches from (xStart, yStart) to (xEnd, yEnd), relative to the ranges
    // searched. It is empty when the step before it met no match.
    struct Snake {
        qsizetype xStart, yStart, xEnd, yEnd;
    };

    // Searches from both ends at once, one edit further per round, until the two fronts meet on a
    // diagonal. For old keys 1, 2 and new keys 2, 3 they meet in round 1 on the run from (1, 0) to
    // (2, 1): run() then removes the 1 and inserts the 3.
    std::optional<Snake> middleSnake(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi)
    {
        const qsizetype n = aHi - aLo;
        const qsizetype m = bHi - bLo;
        const qsizetype delta = n - m;
        const bool odd = (delta & 1) != 0;
        // The two searches share the edits, so each needs at most half of n + m, rounded up. With
        // n = m = 2, maxD is 2, offset is 3 and the lists have 7 slots: diagonals -2 to 2 and
        // their neighbours on both sides use indices 0 to 6.
        const qsizetype maxD = (n + m + 1) / 2;
        const qsizetype offset = maxD + 1;
        // The zeros matter: round 0 reads the slot of diagonal 1 and must find 0 there to start at
        // the corner.
        std::vector<qsizetype> vf(size_t(2 * maxD + 3), 0);
        std::vector<qsizetype> vb(size_t(2 * maxD + 3), 0);
        const int *a = m_a + aLo;
        const int *b = m_b + bLo;
        for (qsizetype d = 0; d <= maxD; ++d) {
            for (qsizetype k = -d; k <= d; k += 2) {
                // Diagonal k is entered from k + 1 by an insertion, which keeps x, or from k - 1
                // by a removal, which adds one. The neighbour reaching further wins, and the
                // outermost diagonals have only one neighbour to come from.
                qsizetype x = (k == -d || (k != d && vf[size_t(offset + k - 1)] < vf[size_t(offset + k + 1)]))
                                  ? vf[size_t(offset + k + 1)]
                                  : vf[size_t(offset + k - 1)] + 1;
                qsizetype y = x - k;
                const qsizetype xs = x, ys = y;
                while (x < n && y < m && x >= 0 && y >= 0 && a[x] == b[y]) {
                    ++x;
                    ++y;
                }
                vf[size_t(offset + k)] = x;
                // Backward diagonal kb is the same line as forward diagonal k. An odd delta means
                // an odd number of edits, so the fronts meet here, after d forward and d - 1
                // backward steps; the range test keeps to diagonals the backward search has
                // already filled.
                const qsizetype kb = delta - k;
                if (odd && kb >= -(d - 1) && kb <= d - 1 && vf[size_t(offset + k)] + vb[size_t(offset + kb)] >= n)
                    return Snake{xs, ys, x, y};
            }
            // The same search on the reversed ranges: u and v count keys taken from the ends.
            for (qsizetype k = -d; k <= d; k += 2) {
                qsizetype u = (k == -d || (k != d && vb[size_t(offset + k - 1)] < vb[size_t(offset + k + 1)]))
                                  ? vb[size_t(offset + k + 1)]
                                  : vb[size_t(offset + k - 1)] + 1;
                qsizetype v = u - k;
                const qsizetype us = u, vs = v;
                while (u < n && v < m && u >= 0 && v >= 0 && a[n - 1 - u] == b[m - 1 - v]) {
                    ++u;
                    ++v;
                }
                vb[size_t(offset + k)] = u;
                const qsizetype kf = delta - k;
                // An even delta is tested here, when both sides have made d steps. The run was
                // followed backwards, so its end (u, v) becomes the snake's start once turned into
                // forward coordinates.
                if (!odd && kf >= -d && kf <= d && vb[size_t(offset + k)] + vf[size_t(offset + kf)] >= n)
                    return Snake{n - u, m - v, n - us, m - vs};
            }
        }
        return std::nullopt;
    }

    const int *m_a;
    const int *m_b;
    Script &m_script;
};

// The greedy search's script read back from its trace: from (n, m) each row
// names the step that led to the point, with the search's own tie rule (a
// step down, an insertion, when both reach as far).
void backtrack(GreedyTrace &trace, qsizetype n, qsizetype m, std::vector<bool> &removed, std::vector<bool> &inserted)
{
    qsizetype x = n;
    qsizetype y = m;
    // Each turn undoes one edit. The matches after it need no visit: they keep x - y, so k can be
    // taken from the run's far end. From (2, 2) with row 1 holding 2 on diagonal 1 and 0 on
    // diagonal -1, down is 2 and right is 1, so new index 1 is inserted and the walk goes on from
    // (2, 1).
    for (qsizetype d = trace.distance(); d > 0; --d) {
        const qint32 *previous = trace.row(d - 1);
        const qsizetype k = x - y;
        const qint32 fromAbove = GreedyTrace::at(previous, d - 1, k + 1);
        const qint32 fromLeft = GreedyTrace::at(previous, d - 1, k - 1);
        // A step that would leave the grid counts as -1, so it cannot win over one that stays
        // inside.
        const qsizetype down = fromAbove != GreedyTrace::unreachable && fromAbove - k <= m ? qsizetype(fromAbove) : -1;
        const qsizetype right = fromLeft != GreedyTrace::unreachable && fromLeft + 1 <= n ? qsizetype(fromLeft) + 1 : -1;
        if (down >= 0 && down >= right) {
            x = down;
            y = down - (k + 1);
            inserted[size_t(y)] = true;
        } else {
            x = fromLeft;
            y = fromLeft - (k - 1);
            removed[size_t(x)] = true;
        }
    }
}

} // namespace

std::optional<Script> editScript(const QList<int> &oldKeys, const QList<int> &newKeys, qsizetype traceBudget)
{
    const qsizetype n = oldKeys.size();
    const qsizetype m = newKeys.size();
    Script script;
    script.removed.assign(size_t(n), false);
    script.inserted.assign(size_t(m), false);

    // A shared beginning is exactly the first diagonal run of the search.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && oldKeys[prefix] == newKeys[prefix])
        ++prefix;
    if (prefix == n && prefix == m)
        return script;

    // Lines found on one side only are a step of every script: mark them at
    // once and search what is left, which keeps the script as short as
    // possible and makes scattered edits cheap whatever their number.
    int maxKey = 0;
    // Keys index the flag lists below, so they must not be negative, and memory follows the
    // highest key rather than the number of lines.
    for (qsizetype i = prefix; i < n; ++i)
        maxKey = std::max(maxKey, oldKeys[i]);
    for (qsizetype j = prefix; j < m; ++j)
        maxKey = std::max(maxKey, newKeys[j]);
    std::vector<bool> inOld(size_t(maxKey) + 1, false), inNew(size_t(maxKey) + 1, false);
    for (qsizetype i = prefix; i < n; ++i)
        inOld[size_t(oldKeys[i])] = true;
    for (qsizetype j = prefix; j < m; ++j)
        inNew[size_t(newKeys[j])] = true;
    // For old keys 0, 1, 2 and new keys 0, 3, 2 the prefix is 1, the 1 and the 3 are marked at
    // once, and both lists keep just the 2, with original index 2.
    std::vector<int> a, b;
    std::vector<qsizetype> aIndex, bIndex;
    for (qsizetype i = prefix; i < n; ++i) {
        if (inNew[size_t(oldKeys[i])]) {
            a.push_back(oldKeys[i]);
            aIndex.push_back(i);
        } else {
            script.removed[size_t(i)] = true;
        }
    }
    for (qsizetype j = prefix; j < m; ++j) {
        if (inOld[size_t(newKeys[j])]) {
            b.push_back(newKeys[j]);
            bIndex.push_back(j);
        } else {
            script.inserted[size_t(j)] = true;
        }
    }

    const qsizetype an = qsizetype(a.size());
    const qsizetype bm = qsizetype(b.size());
    std::vector<bool> removed(size_t(an), false), inserted(size_t(bm), false);
    GreedyTrace trace(a.data(), an, b.data(), bm);
    if (traceBudget > 0 && trace.search(std::numeric_limits<qint64>::max(), traceBudget)) {
        backtrack(trace, an, bm, removed, inserted);
    } else {
        Script inner;
        inner.removed.assign(size_t(an), false);
        inner.inserted.assign(size_t(bm), false);
        LinearSpace(a.data(), b.data(), inner).run(0, an, 0, bm);
        removed = std::move(inner.removed);
        inserted = std::move(inner.inserted);
    }
    // Flags found on the shorter lists are added to those set above; aIndex and bIndex give the
    // original positions.
    for (qsizetype i = 0; i < an; ++i)
        if (removed[size_t(i)])
            script.removed[size_t(aIndex[size_t(i)])] = true;
    for (qsizetype j = 0; j < bm; ++j)
        if (inserted[size_t(j)])
            script.inserted[size_t(bIndex[size_t(j)])] = true;
    return script;
}

} // namespace velto::MyersDiff
