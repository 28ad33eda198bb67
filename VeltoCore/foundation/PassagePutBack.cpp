#include "VeltoCore/foundation/PassagePutBack.h"

#include <algorithm>

namespace velto::PassagePutBack {

namespace {

// A blank with letters on both sides.
bool spansWords(QStringView text)
{
    const auto letter = [](QChar c) { return !c.isSpace(); };
    const auto first = std::find_if(text.cbegin(), text.cend(), letter);
    const auto last = std::find_if(text.crbegin(), text.crend(), letter).base();
    return first < last && std::any_of(first, last, [](QChar c) { return c.isSpace(); });
}

// `changes` with those apart by no blank of the base taken as one: a
// diff of a word typed over with a passage keeps letters of the word here
// and there inside the passage.
QList<ChangedUnits> overWholeWords(const QList<ChangedUnits> &changes, QStringView base)
{
    QList<ChangedUnits> joined;
    for (const ChangedUnits &change : changes) {
        if (!joined.isEmpty()) {
            const QStringView kept = base.mid(joined.back().base.second, change.base.first - joined.back().base.second);
            if (std::none_of(kept.cbegin(), kept.cend(), [](QChar c) { return c.isSpace(); })) {
                joined.back().base.second = change.base.second;
                joined.back().text.second = change.text.second;
                continue;
            }
        }
        joined.append(change);
    }
    return joined;
}

// The base with the start (`fromStart`) or the end of `passage` made in
// it at `at`, where `theirs`, the other's text put in there, begins (ends)
// with it: cut from the rest at a blank, with more than blanks left of the
// passage, its review constructs whole (a shortest diff cuts a word or a
// mark of theirs where it meets a letter of the base), and the rest of
// theirs sharing no character with the rest of the passage.
std::optional<QString> withPartMade(const QString &base, qsizetype at, QStringView passage, QStringView other,
                                    QStringView theirs, bool fromStart)
{
    qsizetype size = 0;
    const qsizetype most = std::min(passage.size(), theirs.size());
    if (fromStart) {
        while (size < most && passage[size] == theirs[size])
            ++size;
        while (size > 0 && passage[size - 1].isHighSurrogate())
            --size;
    } else {
        while (size < most && passage[passage.size() - 1 - size] == theirs[theirs.size() - 1 - size])
            ++size;
        while (size > 0 && passage[passage.size() - size].isLowSurrogate())
            --size;
    }
    if (size == 0 || size == passage.size())
        return std::nullopt;
    const QStringView part = fromStart ? passage.first(size) : passage.last(size);
    const QStringView rest = fromStart ? passage.mid(size) : passage.first(passage.size() - size);
    const QStringView theirRest = fromStart ? theirs.mid(size) : theirs.first(theirs.size() - size);
    const auto blank = [](QChar c) { return c.isSpace(); };
    const bool atABlank = fromStart ? part.back().isSpace() || rest.front().isSpace()
                                    : part.front().isSpace() || rest.back().isSpace();
    if (!atABlank || std::all_of(rest.cbegin(), rest.cend(), blank) || part.count(u'{') != part.count(u'}')
        || !within(other, part, base)
        || std::any_of(rest.cbegin(), rest.cend(), [&](QChar c) { return theirRest.contains(c); }))
        return std::nullopt;
    QString made = base;
    made.insert(at, part.toString());
    return made;
}

} // namespace

std::optional<qsizetype> within(QStringView in, QStringView passage, QStringView base)
{
    if (passage.size() > in.size() || !spansWords(passage) || base.contains(passage))
        return std::nullopt;
    const qsizetype at = in.indexOf(passage);
    if (at < 0 || in.indexOf(passage, at + 1) >= 0)
        return std::nullopt;
    return at;
}

std::optional<QString> baseWithOneMadeAlike(const QString &base, const QString &text,
                                            const QList<ChangedUnits> &ofText, const QString &other,
                                            const QList<ChangedUnits> &ofOther, const ChangesOf &changes)
{
    // Where a base position lies in `other`: past every change of it ending
    // at or before it, not one starting there.
    const auto located = [&](qsizetype at) {
        qsizetype shift = 0;
        for (const ChangedUnits &change : ofOther) {
            if (change.base.second > at || change.base.first == at)
                break;
            shift = change.text.second - change.base.second;
        }
        return at + shift;
    };
    for (const ChangedUnits &change : overWholeWords(ofText, base)) {
        const QStringView passage = QStringView(text).mid(change.text.first, change.text.second - change.text.first);
        const qsizetype start = change.base.first;
        if (passage.isEmpty() || passage.contains(u'{') || passage.contains(u'}')
            || QStringView(other).mid(located(start), passage.size()) != passage || !within(other, passage, base))
            continue;
        QString made = base;
        made.replace(start, change.base.second - start, passage.toString());
        const qsizetype to = start + passage.size();
        // An insertion is at an edge also where the diff could as well have
        // put it there: "Nobody her" to "Nobody met her" puts in " met"
        // right after "Nobody" or "met " after its blank.
        const auto reaches = [&](const ChangedUnits &insertion) {
            qsizetype at = insertion.base.first;
            if (at > to) {
                for (qsizetype last = insertion.text.second; at > to && made[at - 1] == other[last - 1]; --last)
                    --at;
            } else {
                for (qsizetype first = insertion.text.first; at < start && made[at] == other[first]; ++first)
                    ++at;
            }
            return start <= at && at <= to;
        };
        const QList<ChangedUnits> left = changes(made, other);
        if (std::none_of(left.cbegin(), left.cend(), [&](const ChangedUnits &each) {
                if (each.base.first < to && each.base.second > start)
                    return true;
                if (each.text.second == each.text.first)
                    return false;
                return each.base.first == each.base.second ? reaches(each)
                                                             : start <= each.base.first && each.base.first <= to;
            }))
            return made;
    }
    return std::nullopt;
}

std::optional<QString> baseWithSharedEdgeMade(const QString &base, qsizetype at, QStringView passage,
                                              const QString &other, const QList<ChangedUnits> &ofOther)
{
    for (const ChangedUnits &change : ofOther) {
        const QStringView theirs = QStringView(other).mid(change.text.first, change.text.second - change.text.first);
        for (const bool fromStart : {true, false}) {
            if ((fromStart ? change.base.first : change.base.second) != at)
                continue;
            if (const std::optional<QString> made = withPartMade(base, at, passage, other, theirs, fromStart))
                return made;
        }
    }
    return std::nullopt;
}

} // namespace velto::PassagePutBack
