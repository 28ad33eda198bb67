#include "VeltoCore/foundation/ChangedRuns.h"

#include <algorithm>
#include <vector>

namespace velto {

namespace {

// Kept stretches this short between two changes leave them one scatter.
constexpr qsizetype scatterGap = 2;
// A scatter of fewer changes, or taking out less, is read as it is.
constexpr qsizetype scatterChanges = 3;
constexpr qsizetype scatterRemoved = 8;
// A run both sides hold shorter than this anchors nothing.
constexpr qsizetype anchorLength = 2;
// The longest-run search reads both sides' units against each other: past
// this many pairs, for the stretch or for all the searches of its reading
// together, the stretch is read as it is.
constexpr qsizetype mostPairs = 1 << 20;
constexpr qsizetype mostPairsInAll = 4 * mostPairs;

struct Run {
    qsizetype inBase = 0;
    qsizetype inText = 0;
    qsizetype length = 0;
};

Run longestCommonRun(QStringView a, QStringView b)
{
    Run best;
    std::vector<qsizetype> previous(std::size_t(b.size() + 1), 0);
    std::vector<qsizetype> row(std::size_t(b.size() + 1), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype here = a[i - 1] == b[j - 1] ? previous[std::size_t(j - 1)] + 1 : 0;
            row[std::size_t(j)] = here;
            if (here > best.length)
                best = {i - here, j - here, here};
        }
        std::swap(previous, row);
    }
    return best;
}

// Whether one side is a single character, not a blank, that the other
// holds once (`run`): what is left there of a passage taken out around it
// (a key another hand typed inside it unheard), never the passage written
// over by that character. A blank or a letter held more than once anchors
// nothing: which of them it is, no side tells.
bool heldOnce(QStringView a, QStringView b, const Run &run)
{
    const QStringView single = a.size() == 1 ? a : b;
    const QStringView other = a.size() == 1 ? b : a;
    return run.length == 1 && single.size() == 1 && !single.front().isSpace() && !single.front().isSurrogate()
           && other.count(single.front()) == 1;
}

// The changes of `a` into `b` between their longest runs held whole, each
// run splitting the stretch in two; with no run long enough, one change.
// `anchored` tells whether any run did; `pairsLeft` goes below zero where
// the searches would read more pairs than it holds.
void readByRuns(QStringView a, QStringView b, qsizetype aAt, qsizetype bAt, QList<ChangedUnits> &out, bool &anchored,
                qsizetype &pairsLeft, SingleKeys singleKeys)
{
    if ((a.isEmpty() && b.isEmpty()) || pairsLeft < 0)
        return;
    pairsLeft -= a.size() * b.size();
    if (pairsLeft < 0)
        return;
    const Run run = a.isEmpty() || b.isEmpty() ? Run{} : longestCommonRun(a, b);
    // Never between the two units of a surrogate pair.
    const bool cutsPair = run.length > 0
                          && ((run.inBase > 0 && a[run.inBase].isLowSurrogate())
                              || (run.inBase + run.length < a.size() && a[run.inBase + run.length].isLowSurrogate())
                              || (run.inText > 0 && b[run.inText].isLowSurrogate())
                              || (run.inText + run.length < b.size() && b[run.inText + run.length].isLowSurrogate()));
    if ((run.length < anchorLength && !(singleKeys == SingleKeys::anchor && heldOnce(a, b, run))) || cutsPair) {
        out.append({{aAt, aAt + a.size()}, {bAt, bAt + b.size()}});
        return;
    }
    anchored = true;
    readByRuns(a.left(run.inBase), b.left(run.inText), aAt, bAt, out, anchored, pairsLeft, singleKeys);
    const qsizetype aAfter = run.inBase + run.length;
    const qsizetype bAfter = run.inText + run.length;
    readByRuns(a.mid(aAfter), b.mid(bAfter), aAt + aAfter, bAt + bAfter, out, anchored, pairsLeft, singleKeys);
}

} // namespace

QList<ChangedUnits> changesReadAsRuns(QStringView base, QStringView text, QList<ChangedUnits> changes,
                                      SingleKeys singleKeys)
{
    if (changes.size() < scatterChanges)
        return changes;
    QList<ChangedUnits> result;
    result.reserve(changes.size());
    for (qsizetype first = 0; first < changes.size();) {
        qsizetype last = first;
        qsizetype removed = changes.at(first).base.second - changes.at(first).base.first;
        while (last + 1 < changes.size()
               && changes.at(last + 1).base.first - changes.at(last).base.second <= scatterGap) {
            ++last;
            removed += changes.at(last).base.second - changes.at(last).base.first;
        }
        const UnitRange inBase{changes.at(first).base.first, changes.at(last).base.second};
        const UnitRange inText{changes.at(first).text.first, changes.at(last).text.second};
        const qsizetype count = last - first + 1;
        QList<ChangedUnits> runs;
        bool anchored = false;
        qsizetype pairsLeft = mostPairsInAll;
        const bool scattered = count >= scatterChanges && removed >= scatterRemoved
                               && (inBase.second - inBase.first) * (inText.second - inText.first) <= mostPairs;
        if (scattered)
            readByRuns(base.mid(inBase.first, inBase.second - inBase.first),
                       text.mid(inText.first, inText.second - inText.first), inBase.first, inText.first, runs,
                       anchored, pairsLeft, singleKeys);
        // A reading with no run held whole would take the stretch for
        // rewritten: keys typed here and there in it are no scatter.
        if (anchored && pairsLeft >= 0 && runs.size() < count)
            result.append(runs);
        else
            result.append(changes.mid(first, count));
        first = last + 1;
    }
    return result;
}

QList<ChangedUnits> changesJoinedAcrossShiftedRuns(QStringView base, QStringView text, QList<ChangedUnits> changes)
{
    const auto length = [](const UnitRange &range) { return range.second - range.first; };
    QList<ChangedUnits> result;
    result.reserve(changes.size());
    for (const ChangedUnits &next : std::as_const(changes)) {
        if (result.isEmpty()) {
            result.append(next);
            continue;
        }
        ChangedUnits &last = result.back();
        const qsizetype kept = next.base.first - last.base.second;
        const bool removals = length(last.text) == 0 && length(next.text) == 0;
        const bool insertions = length(last.base) == 0 && length(next.base) == 0;
        if (kept <= 0 || kept != next.text.first - last.text.second || (!removals && !insertions)) {
            result.append(next);
            continue;
        }
        // The stretch both hold, and the two pieces on the side that holds them.
        const QStringView side = removals ? base : text;
        const UnitRange &first = removals ? last.base : last.text;
        const UnitRange &second = removals ? next.base : next.text;
        const QStringView held = side.mid(first.second, kept);
        const QStringView firstPiece = side.mid(first.first, length(first));
        const QStringView secondPiece = side.mid(second.first, length(second));
        if (std::any_of(held.cbegin(), held.cend(), [](QChar unit) { return unit.isSpace(); })) {
            result.append(next);
            continue;
        }
        if (length(second) >= kept && secondPiece.endsWith(held)) {
            // The stretch held is the one the later piece ends with.
            if (removals)
                last.base.second = next.base.second - kept;
            else
                last.text.second = next.text.second - kept;
        } else if (length(first) >= kept && firstPiece.startsWith(held)) {
            // The stretch held is the one the earlier piece starts with.
            if (removals) {
                last.base = {last.base.first + kept, next.base.second};
                last.text = next.text;
            } else {
                last.text = {last.text.first + kept, next.text.second};
                last.base = next.base;
            }
        } else {
            result.append(next);
        }
    }
    return result;
}

} // namespace velto
