#include "VeltoCore/history/ThreeWayMerge.h"

#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/history/MyersDiff.h"

namespace velto::ThreeWayMerge {

namespace {

bool sameText(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// A hunk with the line numbers of its lines, for comparing two sides' hunks.
struct KeyedHunk {
    Hunk hunk;
    QList<int> keys;
};

std::optional<QList<KeyedHunk>> keyedHunks(const QStringList &base, const QList<int> &baseKeys,
                                           const QStringList &side, const QList<int> &sideKeys)
{
    const auto script = MyersDiff::editScript(baseKeys, sideKeys);
    if (!script)
        return std::nullopt;
    const qsizetype n = base.size();
    const qsizetype m = side.size();
    QList<KeyedHunk> result;
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        bool changeHere = false;
        while (i < n) {
            if (j == m || script->removed[size_t(i)] || script->inserted[size_t(j)]) {
                changeHere = true;
                break;
            }
            if (baseKeys[i] != sideKeys[j])
                return std::nullopt;
            ++i;
            ++j;
        }
        if (!changeHere && j == m)
            return result;
        qsizetype i2 = i;
        while (i2 < n && script->removed[size_t(i2)])
            ++i2;
        qsizetype j2 = j;
        while (j2 < m && script->inserted[size_t(j2)])
            ++j2;
        if (i2 == i && j2 == j)
            return std::nullopt;
        KeyedHunk keyed;
        keyed.hunk.baseLower = i;
        keyed.hunk.baseUpper = i2;
        keyed.hunk.lines = side.mid(j, j2 - j);
        keyed.keys = sideKeys.mid(j, j2 - j);
        result.append(std::move(keyed));
        i = i2;
        j = j2;
    }
}

} // namespace

std::optional<QList<Hunk>> hunks(const QStringList &baseLines, const QStringList &sideLines)
{
    LineKeys::Table table;
    const QList<int> baseKeys = table.keys(baseLines);
    const QList<int> sideKeys = table.keys(sideLines);
    const auto keyed = keyedHunks(baseLines, baseKeys, sideLines, sideKeys);
    if (!keyed)
        return std::nullopt;
    QList<Hunk> result;
    result.reserve(keyed->size());
    for (const KeyedHunk &k : *keyed)
        result.append(k.hunk);
    return result;
}

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote)
{
    if (sameText(local, remote))
        return local;
    if (sameText(base, local))
        return remote;
    if (sameText(base, remote))
        return local;

    const QStringList baseLines = base.split(QLatin1Char('\n'));
    const QStringList ourLines = local.split(QLatin1Char('\n'));
    const QStringList theirLines = remote.split(QLatin1Char('\n'));
    LineKeys::Table table;
    const QList<int> baseKeys = table.keys(baseLines);
    const auto ours = keyedHunks(baseLines, baseKeys, ourLines, table.keys(ourLines));
    if (!ours)
        return std::nullopt;
    const auto theirs = keyedHunks(baseLines, baseKeys, theirLines, table.keys(theirLines));
    if (!theirs)
        return std::nullopt;

    const qsizetype baseCount = baseLines.size();
    QStringList output;
    qsizetype pos = 0;
    qsizetype ia = 0;
    qsizetype ib = 0;

    // Applies one hunk that must start at the current base position.
    auto apply = [&](const KeyedHunk &h) {
        if (h.hunk.baseLower != pos)
            return false;
        output.append(h.hunk.lines);
        pos = std::max(pos, h.hunk.baseUpper);
        return true;
    };

    for (;;) {
        const KeyedHunk *a = ia < ours->size() ? &(*ours)[ia] : nullptr;
        const KeyedHunk *b = ib < theirs->size() ? &(*theirs)[ib] : nullptr;
        if (!a && !b) {
            if (pos < baseCount)
                output.append(baseLines.mid(pos));
            return output.join(QLatin1Char('\n'));
        }
        qsizetype next = a ? a->hunk.baseLower : b->hunk.baseLower;
        if (a && b)
            next = std::min(a->hunk.baseLower, b->hunk.baseLower);
        if (pos < next) {
            if (baseCount < next)
                return std::nullopt;
            output.append(baseLines.mid(pos, next - pos));
            pos = next;
        }
        if (a && !b) {
            if (!apply(*a))
                return std::nullopt;
            ++ia;
            continue;
        }
        if (b && !a) {
            if (!apply(*b))
                return std::nullopt;
            ++ib;
            continue;
        }
        const Hunk &ha = a->hunk;
        const Hunk &hb = b->hunk;
        const bool aInsert = ha.baseLower == ha.baseUpper;
        const bool bInsert = hb.baseLower == hb.baseUpper;
        if (aInsert && bInsert && ha.baseLower == hb.baseLower) {
            if (a->keys != b->keys)
                return std::nullopt;
            output.append(ha.lines);
            pos = ha.baseLower;
            ++ia;
            ++ib;
            continue;
        }
        if (ha.baseLower < hb.baseUpper && hb.baseLower < ha.baseUpper) {
            if (ha.baseLower != hb.baseLower || ha.baseUpper != hb.baseUpper || a->keys != b->keys)
                return std::nullopt;
            output.append(ha.lines);
            pos = ha.baseUpper;
            ++ia;
            ++ib;
            continue;
        }
        if (ha.baseLower != pos || hb.baseLower < ha.baseUpper) {
            if (!apply(*b))
                return std::nullopt;
            ++ib;
        } else {
            if (!apply(*a))
                return std::nullopt;
            ++ia;
        }
    }
}

} // namespace velto::ThreeWayMerge
