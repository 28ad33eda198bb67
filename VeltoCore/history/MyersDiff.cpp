#include "VeltoCore/history/MyersDiff.h"

#include <QtGlobal>
#include <algorithm>

namespace velto::MyersDiff {

namespace {

// Linear-space form (Myers' middle snake, divide and conquer): a shortest
// script in memory proportional to the lengths, for texts whose edit
// distance is too large to keep the greedy search's whole trace.
class LinearSpace {
public:
    LinearSpace(const int *a, const int *b, Script &script) : m_a(a), m_b(b), m_script(script) {}

    void run(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi)
    {
        while (aLo < aHi && bLo < bHi && m_a[aLo] == m_b[bLo]) {
            ++aLo;
            ++bLo;
        }
        while (aLo < aHi && bLo < bHi && m_a[aHi - 1] == m_b[bHi - 1]) {
            --aHi;
            --bHi;
        }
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
        run(aLo, aLo + snake->xStart, bLo, bLo + snake->yStart);
        run(aLo + snake->xEnd, aHi, bLo + snake->yEnd, bHi);
    }

private:
    struct Snake {
        qsizetype xStart, yStart, xEnd, yEnd;
    };

    std::optional<Snake> middleSnake(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi)
    {
        const qsizetype n = aHi - aLo;
        const qsizetype m = bHi - bLo;
        const qsizetype delta = n - m;
        const bool odd = (delta & 1) != 0;
        const qsizetype maxD = (n + m + 1) / 2;
        const qsizetype offset = maxD + 1;
        std::vector<qsizetype> vf(size_t(2 * maxD + 3), 0);
        std::vector<qsizetype> vb(size_t(2 * maxD + 3), 0);
        const int *a = m_a + aLo;
        const int *b = m_b + bLo;
        for (qsizetype d = 0; d <= maxD; ++d) {
            for (qsizetype k = -d; k <= d; k += 2) {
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
                const qsizetype kb = delta - k;
                if (odd && kb >= -(d - 1) && kb <= d - 1 && vf[size_t(offset + k)] + vb[size_t(offset + kb)] >= n)
                    return Snake{xs, ys, x, y};
            }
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

// For two sequences far apart: lines that occur only on one side can never
// be kept, so they are marked at once and the linear-space search runs on
// what is left (the script stays as short as possible).
void reducedScript(const QList<int> &oldKeys, const QList<int> &newKeys, qsizetype from,
                   const std::vector<bool> &inNew, const std::vector<bool> &inOld, Script &script)
{
    QList<int> a, b;
    QList<qsizetype> aIndex, bIndex;
    for (qsizetype i = from; i < oldKeys.size(); ++i) {
        if (inNew[size_t(oldKeys[i])]) {
            a.append(oldKeys[i]);
            aIndex.append(i);
        } else {
            script.removed[size_t(i)] = true;
        }
    }
    for (qsizetype j = from; j < newKeys.size(); ++j) {
        if (inOld[size_t(newKeys[j])]) {
            b.append(newKeys[j]);
            bIndex.append(j);
        } else {
            script.inserted[size_t(j)] = true;
        }
    }
    Script inner;
    inner.removed.assign(size_t(a.size()), false);
    inner.inserted.assign(size_t(b.size()), false);
    LinearSpace(a.constData(), b.constData(), inner).run(0, a.size(), 0, b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (inner.removed[size_t(i)])
            script.removed[size_t(aIndex[i])] = true;
    for (qsizetype j = 0; j < b.size(); ++j)
        if (inner.inserted[size_t(j)])
            script.inserted[size_t(bIndex[j])] = true;
}

} // namespace

std::optional<Script> editScript(const QList<int> &oldKeys, const QList<int> &newKeys, qsizetype traceBudget)
{
    const qsizetype n = oldKeys.size();
    const qsizetype m = newKeys.size();
    Script script;
    script.removed.assign(size_t(n), false);
    script.inserted.assign(size_t(m), false);

    // A shared beginning is exactly the first diagonal run of the search, so
    // skip it up front to keep the trace small.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && oldKeys[prefix] == newKeys[prefix])
        ++prefix;
    const int *a = oldKeys.constData() + prefix;
    const int *b = newKeys.constData() + prefix;
    const qsizetype an = n - prefix;
    const qsizetype bm = m - prefix;
    if (an == 0 && bm == 0)
        return script;

    // Lines found on one side only are each one step of any script, so their
    // count bounds the edit distance from below; when even that bound would
    // overrun the trace budget, go straight to the bounded-memory search.
    int maxKey = 0;
    for (qsizetype i = prefix; i < n; ++i)
        maxKey = std::max(maxKey, oldKeys[i]);
    for (qsizetype j = prefix; j < m; ++j)
        maxKey = std::max(maxKey, newKeys[j]);
    std::vector<bool> inOld(size_t(maxKey) + 1, false), inNew(size_t(maxKey) + 1, false);
    for (qsizetype i = prefix; i < n; ++i)
        inOld[size_t(oldKeys[i])] = true;
    for (qsizetype j = prefix; j < m; ++j)
        inNew[size_t(newKeys[j])] = true;
    qsizetype oneSided = 0;
    for (qsizetype i = prefix; i < n; ++i)
        oneSided += inNew[size_t(oldKeys[i])] ? 0 : 1;
    for (qsizetype j = prefix; j < m; ++j)
        oneSided += inOld[size_t(newKeys[j])] ? 0 : 1;
    if (oneSided * oneSided > traceBudget) {
        reducedScript(oldKeys, newKeys, prefix, inNew, inOld, script);
        return script;
    }

    const qsizetype max = an + bm;
    const qsizetype offset = max + 1;
    std::vector<qsizetype> v(size_t(2 * max + 3), 0);
    // trace[d] holds v[-d..d] as it stood after step d.
    std::vector<std::vector<qint32>> trace;
    qsizetype traceSize = 0;
    qsizetype finalD = -1;

    for (qsizetype d = 0; d <= max; ++d) {
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x;
            if (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                x = v[size_t(offset + k + 1)];
            else
                x = v[size_t(offset + k - 1)] + 1;
            qsizetype y = x - k;
            while (x >= 0 && y >= 0 && x < an && y < bm && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x >= an && y >= bm && x == an && y == bm) {
                finalD = d;
                break;
            }
        }
        traceSize += 2 * d + 1;
        if (traceSize > traceBudget) {
            // Too far apart to keep the whole trace: fall back to the
            // bounded-memory search, which finds an edit script just as short.
            reducedScript(oldKeys, newKeys, prefix, inNew, inOld, script);
            return script;
        }
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
        if (finalD >= 0)
            break;
    }
    if (finalD < 0)
        return std::nullopt;

    qsizetype x = an;
    qsizetype y = bm;
    for (qsizetype d = finalD; d > 0; --d) {
        const std::vector<qint32> &prev = trace[size_t(d - 1)]; // v[-(d-1)..d-1]
        auto at = [&](qsizetype k) { return qsizetype(prev[size_t(k + d - 1)]); };
        const qsizetype k = x - y;
        qsizetype prevK;
        if (k == -d || (k != d && at(k - 1) < at(k + 1)))
            prevK = k + 1;
        else
            prevK = k - 1;
        const qsizetype prevX = at(prevK);
        const qsizetype prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
        }
        if (x == prevX) {
            if (prevY < 0 || prevY >= bm)
                return std::nullopt;
            script.inserted[size_t(prefix + prevY)] = true;
        } else {
            if (prevX < 0 || prevX >= an)
                return std::nullopt;
            script.removed[size_t(prefix + prevX)] = true;
        }
        x = prevX;
        y = prevY;
    }
    return script;
}

} // namespace velto::MyersDiff
