#include "VeltoCore/history/MyersDiff.h"

namespace velto::MyersDiff {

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

    const qsizetype max = an + bm;
    const qsizetype offset = max + 1;
    std::vector<qsizetype> v(size_t(2 * max + 3), 0);
    // trace[d] holds v[-d..d] as it stood after step d.
    std::vector<std::vector<qsizetype>> trace;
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
        if (traceSize > traceBudget)
            return std::nullopt;
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
        if (finalD >= 0)
            break;
    }
    if (finalD < 0)
        return std::nullopt;

    qsizetype x = an;
    qsizetype y = bm;
    for (qsizetype d = finalD; d > 0; --d) {
        const std::vector<qsizetype> &prev = trace[size_t(d - 1)]; // v[-(d-1)..d-1]
        auto at = [&](qsizetype k) { return prev[size_t(k + d - 1)]; };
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
