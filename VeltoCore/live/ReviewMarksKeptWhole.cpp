/*
 * Enlarges changes of a text so that each review mark is either kept whole or replaced whole.
 * widened() does it for a single replacement, looking at the two units on either side of its ends
 * until neither cuts a mark. keepingMarksWhole() does it for a list of changes: it pairs the kept
 * units of both texts, breaks the pairs of marks without a whole counterpart, and builds the list
 * again from the pairs left. Positions are UTF-16 units and ranges exclude their end.
 */
#include "VeltoCore/live/ReviewMarksKeptWhole.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace velto::ReviewMarksKeptWhole {

namespace {

// No mark here begins with another one, so the order of the search does not matter. None is longer
// than three units, which is why markAcross() needs only two units on either side.
constexpr QStringView reviewMarks[] = {u"{++", u"++}", u"{--", u"--}", u"{~~", u"~~}",
                                       u"{==", u"==}", u"{>>", u"<<}", u"~>"};

// The review marks `text` holds, in order, none inside another.
QList<UnitRange> reviewMarksIn(QStringView text)
{
    // Jumping past each mark found keeps the ranges sorted and apart, as the binary search in
    // keepingMarksWhole() needs. "{~~a~>b~~}" gives [0, 3), [4, 6) and [7, 10).
    QList<UnitRange> found;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = text.mid(at);
        const auto mark = QStringView(u"{+-~=<").contains(text[at])
                              ? std::find_if(std::begin(reviewMarks), std::end(reviewMarks),
                                             [&](QStringView each) { return rest.startsWith(each); })
                              : std::end(reviewMarks);
        if (mark == std::end(reviewMarks)) {
            ++at;
            continue;
        }
        found.append({at, at + mark->size()});
        at += mark->size();
    }
    return found;
}

// How many units before and after the place between `before` and `after`
// a review mark running across it holds; none when no mark runs across.
std::optional<std::pair<qsizetype, qsizetype>> markAcross(QStringView before, QStringView after)
{
    // With "a{=" before and "=b" after, `near` is "{==b" and the mark found at 0 ends at 3, past
    // the two units of `left`: the answer is 2 before and 1 after. A mark that ends right at the
    // place does not count.
    const QStringView left = before.right(std::min<qsizetype>(before.size(), 2));
    const QString near = left.toString() + after.left(2).toString();
    for (qsizetype from = 0; from < left.size(); ++from)
        for (const QStringView mark : reviewMarks)
            if (QStringView(near).mid(from).startsWith(mark) && from + mark.size() > left.size())
                return std::pair(left.size() - from, from + mark.size() - left.size());
    return std::nullopt;
}

} // namespace

Replacement widened(QStringView text, Replacement replacement)
{
    auto &[from, to, inserted] = replacement;
    // Moving one end can bring it into another mark, so both are tried again until a pass moves
    // neither. Each move takes in more of `text`, so the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        // The text made holds the same units as `text` before `from` and
        // after `to`.
        std::optional<std::pair<qsizetype, qsizetype>> atStart = markAcross(text.left(from), text.mid(from));
        if (!atStart)
            atStart = markAcross(text.left(from), inserted + text.mid(to, 2).toString());
        if (atStart) {
            // `from` moves first, so that the units prepended are those now taken in. Inserting
            // "x" at 2 in "{==a" becomes, after both ends have moved, [0, 3) replaced by "{=x=".
            from -= atStart->first;
            inserted.prepend(text.mid(from, atStart->first));
            moved = true;
        }
        std::optional<std::pair<qsizetype, qsizetype>> atEnd = markAcross(text.left(to), text.mid(to));
        if (!atEnd) {
            const QStringView beforeIt = text.mid(std::max<qsizetype>(0, from - 2), std::min<qsizetype>(from, 2));
            atEnd = markAcross(beforeIt.toString() + inserted, text.mid(to));
        }
        if (atEnd) {
            inserted += text.mid(to, atEnd->second);
            to += atEnd->second;
            moved = true;
        }
    }
    return replacement;
}

QList<ChangedUnits> keepingMarksWhole(QStringView base, QStringView text, const QList<ChangedUnits> &changes)
{
    const QList<UnitRange> marksOfBase = reviewMarksIn(base);
    const QList<UnitRange> marksOfText = reviewMarksIn(text);
    if (marksOfBase.isEmpty() && marksOfText.isEmpty())
        return changes;
    // Which unit of the other text each unit kept is.
    std::vector<qsizetype> inText(std::size_t(base.size()), -1);
    std::vector<qsizetype> inBase(std::size_t(text.size()), -1);
    qsizetype i = 0;
    qsizetype j = 0;
    // Pairs the units between two changes one to one; those inside a change stay at -1. It relies
    // on the changes being in order.
    const auto keepUpTo = [&](qsizetype end) {
        for (; i < end && j < text.size(); ++i, ++j) {
            inText[std::size_t(i)] = j;
            inBase[std::size_t(j)] = i;
        }
    };
    for (const ChangedUnits &change : changes) {
        keepUpTo(change.base.first);
        i = change.base.second;
        j = change.text.second;
    }
    keepUpTo(base.size());
    bool unkept = false;
    const auto unkeepMarksNotKeptAlike = [&](const QList<UnitRange> &marks, const QList<UnitRange> &otherMarks,
                                             QStringView one, QStringView other, std::vector<qsizetype> &there,
                                             std::vector<qsizetype> &back) {
        for (const UnitRange &mark : marks) {
            const qsizetype length = mark.second - mark.first;
            const qsizetype first = there[std::size_t(mark.first)];
            bool whole = first >= 0;
            for (qsizetype at = mark.first; whole && at < mark.second; ++at)
                whole = there[std::size_t(at)] == first + (at - mark.first);
            // A mark stays kept only if its units pair with an unbroken run of equal units that is
            // itself a mark found in the other text. Otherwise its pairs are broken in both
            // tables, which must always mirror each other.
            if (whole && other.mid(first, length) == one.mid(mark.first, length)
                && std::binary_search(otherMarks.cbegin(), otherMarks.cend(), UnitRange{first, first + length}))
                continue;
            for (qsizetype at = mark.first; at < mark.second; ++at) {
                if (const qsizetype paired = there[std::size_t(at)]; paired >= 0) {
                    back[std::size_t(paired)] = -1;
                    there[std::size_t(at)] = -1;
                    unkept = true;
                }
            }
        }
    };
    unkeepMarksNotKeptAlike(marksOfBase, marksOfText, base, text, inText, inBase);
    // The second direction catches a mark of `text` built partly from units that belong to no mark
    // in `base`.
    unkeepMarksNotKeptAlike(marksOfText, marksOfBase, text, base, inBase, inText);
    if (!unkept)
        return changes;
    // The units still kept pair in order: between two of them, all that is
    // not kept on either side is one change.
    QList<ChangedUnits> result;
    i = 0;
    j = 0;
    // Breaking pairs never reorders those left, so wherever `i` and `j` are not a pair at least
    // one of them is unkept and the loop moves on. For base "a==}" and text "a<<}" with only [1,
    // 3) changed, the shared brace loses its pair and the change becomes [1, 4) on both sides.
    while (i < base.size() || j < text.size()) {
        if (i < base.size() && j < text.size() && inText[std::size_t(i)] == j) {
            ++i;
            ++j;
            continue;
        }
        // One side may stay empty, which makes the change a plain insertion or removal.
        ChangedUnits change{{i, i}, {j, j}};
        while (i < base.size() && inText[std::size_t(i)] < 0)
            ++i;
        while (j < text.size() && inBase[std::size_t(j)] < 0)
            ++j;
        change.base.second = i;
        change.text.second = j;
        result.append(change);
    }
    return result;
}

} // namespace velto::ReviewMarksKeptWhole
