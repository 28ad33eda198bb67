#include "VeltoCore/history/CharacterDiffKept.h"

#include "VeltoCore/foundation/TextDifference.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace velto::CharacterDiff {

namespace {

// How far a piece is slid along the repeats around it at most, each way.
constexpr qsizetype slideLimit = 4096;

bool inside(qsizetype position, qsizetype start, qsizetype end)
{
    return start < position && position < end;
}

// A range kept and the lines it lies in, with the last one's ending.
struct KeptPlace {
    qsizetype first = 0;
    qsizetype last = 0;
    qsizetype linesFrom = 0;
    qsizetype linesTo = 0;
};

QList<KeptPlace> placesOf(QStringView from, const QList<TextRange> &kept)
{
    QList<KeptPlace> places;
    places.reserve(kept.size());
    for (const TextRange &range : kept) {
        if (range.isAbsent() || range.location < 0 || range.end() > from.size())
            continue;
        KeptPlace place{range.location, range.end(), 0, from.size()};
        if (place.first > 0)
            place.linesFrom = from.lastIndexOf(u'\n', place.first - 1) + 1;
        const qsizetype ending = from.indexOf(u'\n', place.last);
        if (ending >= 0)
            place.linesTo = ending + 1;
        places.append(place);
    }
    return places;
}

// How far the hunk moves what is kept off its characters: first the kept
// positions it moves (a caret, or an end of a selection, inside what it
// takes out; a selection it takes out whole; text put in inside a
// selection), then the kept ranges whose lines it edits (a copy of the
// caret's line read as its end and the start of the next, text put in at
// the caret's line).
struct Disturbance {
    int moved = 0;
    int lines = 0;
};

Disturbance disturbance(const Hunk &hunk, const QList<KeptPlace> &places)
{
    Disturbance found;
    const qsizetype end = hunk.end();
    for (const KeptPlace &place : places) {
        if (hunk.removed > 0) {
            if (inside(place.first, hunk.location, end) || inside(place.last, hunk.location, end)
                || (place.first < place.last && hunk.location <= place.first && place.last <= end))
                ++found.moved;
            else if (hunk.location < place.linesTo && end > place.linesFrom)
                ++found.lines;
        } else if (inside(hunk.location, place.first, place.last)) {
            ++found.moved;
        } else if (hunk.location >= place.linesFrom && hunk.location < place.linesTo) {
            ++found.lines;
        }
    }
    return found;
}

bool splitsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// How whole the piece [start, start + length) of `text` is: 2 for whole
// lines, 1 for whole words, 0 otherwise.
int wholeness(QStringView text, qsizetype start, qsizetype length)
{
    const qsizetype end = start + length;
    const bool startsLine = start == 0 || text.at(start - 1) == u'\n';
    if (startsLine && text.at(end - 1) == u'\n')
        return 2;
    const bool startsWord = start == 0 || text.at(start - 1).isSpace() || text.at(start).isSpace();
    const bool endsWord = end == text.size() || text.at(end).isSpace() || text.at(end - 1).isSpace();
    return startsWord && endsWord ? 1 : 0;
}

// A piece taken out or put in (the other side empty), placed anywhere
// along the repeats around it that read the same: away from what is kept,
// as whole as it can be, nearest where it was found. `before` and `after`
// are how far it may go each way before it would touch the hunks around.
Hunk placed(const Hunk &hunk, qsizetype before, qsizetype after, QStringView from, QStringView to,
            const QList<KeptPlace> &kept)
{
    const bool inserts = hunk.removed == 0;
    const QStringView text = inserts ? to : from;
    const qsizetype start = inserts ? hunk.insertedFrom : hunk.location;
    const qsizetype length = inserts ? hunk.inserted : hunk.removed;
    qsizetype left = 0;
    while (left < std::min(before, slideLimit) && text.at(start - left - 1) == text.at(start + length - left - 1))
        ++left;
    qsizetype right = 0;
    while (right < std::min(after, slideLimit) && text.at(start + right) == text.at(start + length + right))
        ++right;
    if (left == 0 && right == 0)
        return hunk;
    const auto shifted = [&](qsizetype shift) {
        return Hunk{hunk.location + shift, hunk.removed, hunk.insertedFrom + shift, hunk.inserted};
    };
    // Away from what is kept first, then whole, then near.
    const auto score = [&](qsizetype shift) {
        const Disturbance disturbs = disturbance(shifted(shift), kept);
        return std::tuple(-disturbs.moved, -disturbs.lines, wholeness(text, start + shift, length),
                          -std::abs(shift), shift);
    };
    qsizetype best = 0;
    auto bestScore = score(0);
    for (qsizetype shift = -left; shift <= right; ++shift) {
        if (shift == 0 || splitsPair(text, start + shift) || splitsPair(text, start + shift + length))
            continue;
        const auto candidate = score(shift);
        if (candidate > bestScore) {
            best = shift;
            bestScore = candidate;
        }
    }
    return shifted(best);
}

void placeAll(QList<Hunk> &found, QStringView from, QStringView to, const QList<KeptPlace> &places)
{
    for (qsizetype i = 0; i < found.size(); ++i) {
        Hunk &hunk = found[i];
        if ((hunk.removed == 0) == (hunk.inserted == 0))
            continue;
        // Never onto the hunks around: the text between stays between.
        const qsizetype before = i == 0 ? hunk.location : hunk.location - found.at(i - 1).end() - 1;
        const qsizetype after = i + 1 == found.size() ? from.size() - hunk.end()
                                                      : found.at(i + 1).location - hunk.end() - 1;
        hunk = placed(hunk, std::max<qsizetype>(before, 0), std::max<qsizetype>(after, 0), from, to, places);
    }
}

qsizetype costOf(const QList<Hunk> &hunks, qsizetype first, qsizetype last)
{
    qsizetype cost = 0;
    for (qsizetype i = first; i <= last; ++i)
        cost += hunks.at(i).removed + hunks.at(i).inserted;
    return cost;
}

qsizetype costOf(const QList<Hunk> &hunks)
{
    return hunks.isEmpty() ? 0 : costOf(hunks, 0, hunks.size() - 1);
}

// The hunks of one part of both texts, placed at the part's start in each.
QList<Hunk> hunksOfPart(QStringView from, QStringView to, qsizetype fromStart, qsizetype fromEnd, qsizetype toStart,
                        qsizetype toEnd)
{
    QList<Hunk> found = hunks(from.mid(fromStart, fromEnd - fromStart), to.mid(toStart, toEnd - toStart));
    for (Hunk &hunk : found) {
        hunk.location += fromStart;
        hunk.insertedFrom += toStart;
    }
    return found;
}

// Hunks around the one that takes a kept place's lines out, and the units
// of both texts a reading of them together may span, at most.
constexpr qsizetype hunksAround = 2;
constexpr qsizetype mostPartUnits = 1 << 16;
// Copies of the kept lines tried as where they went, nearest first.
constexpr qsizetype mostCopiesTried = 4;

// Where the reading takes most of a kept place's lines out and the new
// text holds the same lines near by (a copy moved past another paragraph,
// or that one past it), the hunks around are read again with those lines
// held where the new text has them, if that is as small a change with the
// kept lines weighing three times: so of two paragraphs that swapped
// places the one the caret is in stays, unless the other is more than
// twice as long. A caret on a blank line holds with the line before it.
void holdKeptLines(QList<Hunk> &found, QStringView from, QStringView to, const KeptPlace &place)
{
    qsizetype heldFrom = place.linesFrom;
    if (from.mid(place.linesFrom, place.linesTo - place.linesFrom).trimmed().isEmpty() && heldFrom > 0)
        heldFrom = heldFrom < 2 ? 0 : from.lastIndexOf(u'\n', heldFrom - 2) + 1;
    const qsizetype heldTo = place.linesTo;
    const QStringView lines = from.mid(heldFrom, heldTo - heldFrom);
    if (lines.trimmed().isEmpty() || found.isEmpty())
        return;
    qsizetype takenOut = 0;
    for (const Hunk &hunk : found)
        takenOut += std::max<qsizetype>(std::min(hunk.end(), heldTo) - std::max(hunk.location, heldFrom), 0);
    if (2 * takenOut < lines.size())
        return; // edited where they are, not taken elsewhere
    // The hunks around the lines, from a place both texts hold before them
    // to one after them.
    const auto firstAfter = std::find_if(found.cbegin(), found.cend(),
                                         [&](const Hunk &hunk) { return hunk.end() >= heldFrom; });
    const qsizetype at = std::min<qsizetype>(firstAfter - found.cbegin(), found.size() - 1);
    // Those near, and the text both hold around them, where the lines may
    // have gone; never onto the hunks beyond.
    const qsizetype reach = mostPartUnits / 8;
    qsizetype first = at;
    while (first > 0 && at - first < hunksAround && found.at(first - 1).end() >= heldFrom - reach)
        --first;
    qsizetype last = at;
    while (last + 1 < found.size()
           && (found.at(last + 1).location <= heldTo
               || (last - at < hunksAround && found.at(last + 1).location <= heldTo + reach)))
        ++last;
    // The part's ends at line starts there (never inside a character).
    const qsizetype before = first == 0 ? 0 : found.at(first - 1).end() + 1;
    qsizetype fromStart = std::min(found.at(first).location, heldFrom);
    if (const qsizetype wider = std::max(fromStart - reach, before); wider < fromStart) {
        const qsizetype lineStart = wider == 0 ? 0 : from.indexOf(u'\n', wider - 1) + 1;
        if (lineStart > 0 || wider == 0)
            fromStart = std::min(fromStart, lineStart);
    }
    const qsizetype toStart = fromStart + (found.at(first).insertedFrom - found.at(first).location);
    const Hunk &lastHunk = found.at(last);
    const qsizetype after = last + 1 == found.size() ? from.size() : found.at(last + 1).location - 1;
    qsizetype fromEnd = std::max(lastHunk.end(), heldTo);
    if (const qsizetype wider = std::min(fromEnd + reach, after); wider > fromEnd) {
        const qsizetype lineStart = wider == from.size() ? wider : from.lastIndexOf(u'\n', wider - 1) + 1;
        fromEnd = std::max(fromEnd, lineStart);
    }
    const qsizetype toEnd = fromEnd + (lastHunk.insertedFrom + lastHunk.inserted - lastHunk.end());
    if ((fromEnd - fromStart) + (toEnd - toStart) > mostPartUnits)
        return;
    // Where the new text holds the same lines, nearest where they were.
    const qsizetype near = heldFrom + (toStart - fromStart);
    QList<qsizetype> copies;
    for (qsizetype copy = to.indexOf(lines, toStart); copy >= 0 && copy + lines.size() <= toEnd;
         copy = to.indexOf(lines, copy + 1)) {
        if (copy == 0 || to.at(copy - 1) == u'\n')
            copies.append(copy);
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [near](qsizetype a, qsizetype b) { return std::abs(a - near) < std::abs(b - near); });
    if (copies.size() > mostCopiesTried)
        copies.resize(mostCopiesTried);
    qsizetype best = costOf(found, first, last) + 2 * lines.size();
    std::optional<QList<Hunk>> held;
    for (const qsizetype copy : copies) {
        QList<Hunk> reading = hunksOfPart(from, to, fromStart, heldFrom, toStart, copy);
        reading += hunksOfPart(from, to, heldTo, fromEnd, copy + lines.size(), toEnd);
        const qsizetype cost = costOf(reading);
        if (cost <= best) {
            best = cost;
            held = std::move(reading);
        }
    }
    if (!held)
        return;
    QList<Hunk> reread = found.mid(0, first);
    reread += *held;
    reread += found.mid(last + 1);
    found = std::move(reread);
}

} // namespace

QList<Hunk> hunksKeeping(QStringView from, QStringView to, const QList<TextRange> &kept)
{
    // The ends the two share are read a block at a time first (a change of
    // a long text leaves most of it as it was), never cutting a surrogate
    // pair; the hunks are those of what lies between, slid along the
    // repeats around them, the shared ends too.
    qsizetype prefix = TextDifference::commonPrefix(from, to);
    if (prefix > 0 && from.at(prefix - 1).isHighSurrogate())
        --prefix;
    qsizetype suffix = TextDifference::commonSuffix(from, to, std::min(from.size(), to.size()) - prefix);
    if (suffix > 0 && from.at(from.size() - suffix).isLowSurrogate())
        --suffix;
    const QList<KeptPlace> places = placesOf(from, kept);
    QList<Hunk> found =
        hunks(from.mid(prefix, from.size() - prefix - suffix), to.mid(prefix, to.size() - prefix - suffix));
    for (Hunk &hunk : found) {
        hunk.location += prefix;
        hunk.insertedFrom += prefix;
    }
    placeAll(found, from, to, places);
    if (!places.isEmpty()) {
        for (const KeptPlace &place : places)
            holdKeptLines(found, from, to, place);
        placeAll(found, from, to, places);
    }
    return found;
}

} // namespace velto::CharacterDiff
