#include "VeltoCore/history/CharacterDiff.h"

#include "VeltoCore/foundation/ChangedRuns.h"
#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/history/MyersDiff.h"

#include <QHash>

#include <algorithm>

namespace velto::CharacterDiff {

namespace {

// Up to this many units on both sides together a stretch is compared unit
// by unit; a longer one line by line first, and only its changed lines unit
// by unit, so the search stays quick however far apart the changes lie.
constexpr qsizetype unitSearchLimit = 16'384;

struct UnitStretch {
    QStringView a;
    QStringView b;
    qsizetype aOffset = 0;
    qsizetype bOffset = 0;

    Hunk whole() const { return {aOffset, a.size(), bOffset, b.size()}; }
};

// The runs of a shortest edit script between two key lists as index ranges.
struct ChangedRun {
    qsizetype aFrom, aTo, bFrom, bTo;
};

std::optional<QList<ChangedRun>> changedRunsOf(const QList<int> &oldKeys, const QList<int> &newKeys)
{
    const std::optional<MyersDiff::Script> script = MyersDiff::editScript(oldKeys, newKeys);
    if (!script)
        return std::nullopt;
    QList<ChangedRun> runs;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < oldKeys.size() || j < newKeys.size()) {
        if (i < oldKeys.size() && j < newKeys.size() && !script->removed[size_t(i)] && !script->inserted[size_t(j)]) {
            ++i;
            ++j;
            continue;
        }
        // Everything up to the next element both keep is one run.
        ChangedRun run{i, i, j, j};
        for (;;) {
            if (i < oldKeys.size() && script->removed[size_t(i)])
                run.aTo = ++i;
            else if (j < newKeys.size() && script->inserted[size_t(j)])
                run.bTo = ++j;
            else
                break;
        }
        if (run.aFrom == run.aTo && run.bFrom == run.bTo)
            return std::nullopt; // a script that does not fit the two lists
        runs.append(run);
    }
    return runs;
}

QList<ChangedUnits> unitChanges(QStringView a, QStringView b)
{
    QList<int> oldKeys;
    QList<int> newKeys;
    oldKeys.reserve(a.size());
    newKeys.reserve(b.size());
    for (const QChar c : a)
        oldKeys.append(c.unicode());
    for (const QChar c : b)
        newKeys.append(c.unicode());
    const std::optional<QList<ChangedRun>> runs = changedRunsOf(oldKeys, newKeys);
    if (!runs)
        return {{{0, a.size()}, {0, b.size()}}};
    QList<ChangedUnits> changes;
    changes.reserve(runs->size());
    for (const ChangedRun &run : *runs)
        changes.append({{run.aFrom, run.aTo}, {run.bFrom, run.bTo}});
    // A key left of a passage taken out around it is kept: a caret or a
    // mark after it stays after it.
    return changesReadAsRuns(a, b, std::move(changes), SingleKeys::anchor);
}

void searchStretchUnits(const UnitStretch &s, QList<Hunk> &out)
{
    for (const ChangedUnits &change : changesKeepingWordsOutsideMarkup(s.a, s.b, unitChanges))
        out.append({s.aOffset + change.base.first, change.base.second - change.base.first,
                    s.bOffset + change.text.first, change.text.second - change.text.first});
}

// Lines with their ending, so that the lines of a text join back into it.
QList<QStringView> linesWithEndings(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            lines.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void searchStretch(const UnitStretch &s, QList<Hunk> &out);

void searchStretchLines(const UnitStretch &s, QList<Hunk> &out)
{
    const QList<QStringView> aLines = linesWithEndings(s.a);
    const QList<QStringView> bLines = linesWithEndings(s.b);
    QHash<QStringView, int> numbers;
    const auto keysOf = [&numbers](const QList<QStringView> &lines) {
        QList<int> keys;
        keys.reserve(lines.size());
        for (const QStringView line : lines)
            keys.append(*numbers.insert(line, numbers.value(line, int(numbers.size()))));
        return keys;
    };
    const QList<int> aKeys = keysOf(aLines);
    const QList<int> bKeys = keysOf(bLines);
    const std::optional<QList<ChangedRun>> runs = changedRunsOf(aKeys, bKeys);
    // One line changed, or lines that no line search can pair: as they are.
    if (!runs || (aLines.size() <= 1 && bLines.size() <= 1)) {
        out.append(s.whole());
        return;
    }
    // Unit offsets of the line starts.
    QList<qsizetype> aStarts{0};
    for (const QStringView line : aLines)
        aStarts.append(aStarts.last() + line.size());
    QList<qsizetype> bStarts{0};
    for (const QStringView line : bLines)
        bStarts.append(bStarts.last() + line.size());
    for (const ChangedRun &run : *runs) {
        // Every line changed: nothing smaller to look at.
        if (run.aFrom == 0 && run.aTo == aLines.size() && run.bFrom == 0 && run.bTo == bLines.size()) {
            out.append(s.whole());
            continue;
        }
        const qsizetype aFrom = aStarts.at(run.aFrom);
        const qsizetype bFrom = bStarts.at(run.bFrom);
        searchStretch({s.a.mid(aFrom, aStarts.at(run.aTo) - aFrom), s.b.mid(bFrom, bStarts.at(run.bTo) - bFrom),
                s.aOffset + aFrom, s.bOffset + bFrom},
               out);
    }
}

// The hunks of a stretch whose two sides differ at both ends (or are empty).
void searchStretch(const UnitStretch &s, QList<Hunk> &out)
{
    if (s.a.isEmpty() && s.b.isEmpty())
        return;
    if (s.a.isEmpty() || s.b.isEmpty()) {
        out.append(s.whole());
        return;
    }
    // Trimmed of what both sides share at either end first.
    const qsizetype shorter = std::min(s.a.size(), s.b.size());
    const qsizetype prefix = std::mismatch(s.a.begin(), s.a.begin() + shorter, s.b.begin()).first - s.a.begin();
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && s.a.at(s.a.size() - 1 - suffix) == s.b.at(s.b.size() - 1 - suffix))
        ++suffix;
    const UnitStretch inner{s.a.mid(prefix, s.a.size() - prefix - suffix), s.b.mid(prefix, s.b.size() - prefix - suffix),
                        s.aOffset + prefix, s.bOffset + prefix};
    if (inner.a.isEmpty() || inner.b.isEmpty()) {
        if (!inner.a.isEmpty() || !inner.b.isEmpty())
            out.append(inner.whole());
        return;
    }
    if (inner.a.size() + inner.b.size() <= unitSearchLimit)
        searchStretchUnits(inner, out);
    else
        searchStretchLines(inner, out);
}

// Widens hunks that would cut a surrogate pair (the units around a hunk are
// the same in both texts, so both sides widen alike) and joins hunks that
// then touch.
QList<Hunk> widenToCodePoints(QStringView from, const QList<Hunk> &found)
{
    QList<Hunk> result;
    result.reserve(found.size());
    for (Hunk hunk : found) {
        if (hunk.location > 0 && hunk.insertedFrom > 0 && from.at(hunk.location - 1).isHighSurrogate()) {
            --hunk.location;
            --hunk.insertedFrom;
            ++hunk.removed;
            ++hunk.inserted;
        }
        if (hunk.end() < from.size() && from.at(hunk.end()).isLowSurrogate()) {
            ++hunk.removed;
            ++hunk.inserted;
        }
        if (!result.isEmpty() && result.last().end() >= hunk.location) {
            Hunk &previous = result.last();
            previous.removed = hunk.end() - previous.location;
            previous.inserted = hunk.insertedFrom + hunk.inserted - previous.insertedFrom;
            continue;
        }
        result.append(hunk);
    }
    return result;
}

} // namespace

QList<Hunk> hunks(QStringView from, QStringView to)
{
    QList<Hunk> found;
    searchStretch({from, to, 0, 0}, found);
    return widenToCodePoints(from, found);
}

QString apply(QStringView from, QStringView to, const QList<Hunk> &hunks)
{
    QString result;
    result.reserve(to.size());
    qsizetype position = 0;
    for (const Hunk &hunk : hunks) {
        result.append(from.mid(position, hunk.location - position));
        result.append(to.mid(hunk.insertedFrom, hunk.inserted));
        position = hunk.end();
    }
    result.append(from.mid(position));
    return result;
}

QList<Hunk> joinedHunks(const QList<Hunk> &hunks, QStringView from, QStringView to)
{
    // How far a piece is slid back at most.
    constexpr qsizetype slideLimit = 256;
    const auto splitsPair = [](QStringView text, qsizetype at) {
        return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
    };
    QList<Hunk> joined;
    joined.reserve(hunks.size());
    for (Hunk hunk : hunks) {
        while (!joined.isEmpty() && (hunk.removed == 0) != (hunk.inserted == 0)) {
            Hunk &earlier = joined.last();
            const qsizetype gap = hunk.location - earlier.end();
            // An insertion slides over the text it was typed into, a
            // removal over the base.
            const bool inserts = hunk.removed == 0;
            const QStringView text = inserts ? to : from;
            const qsizetype start = inserts ? hunk.insertedFrom : hunk.location;
            const qsizetype length = inserts ? hunk.inserted : hunk.removed;
            qsizetype slid = 0;
            while (slid < gap && slid < slideLimit && text.at(start - slid - 1) == text.at(start + length - slid - 1))
                ++slid;
            if (gap == 0 || slid != gap || splitsPair(text, start - gap) || splitsPair(text, start + length - gap))
                break;
            if (inserts) {
                earlier.inserted += hunk.inserted;
                hunk = Hunk{};
                break;
            }
            hunk = Hunk{earlier.location, earlier.removed + hunk.removed, earlier.insertedFrom, earlier.inserted};
            joined.removeLast();
        }
        if (hunk.removed != 0 || hunk.inserted != 0)
            joined.append(hunk);
    }
    return joined;
}

} // namespace velto::CharacterDiff
