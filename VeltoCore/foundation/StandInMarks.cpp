#include "VeltoCore/foundation/StandInMarks.h"

#include "VeltoCore/foundation/TextDifference.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace velto {

QList<QChar> unusedMarks(qsizetype count, std::initializer_list<QStringView> texts)
{
    constexpr char16_t first = 0xE000;
    constexpr char16_t end = 0xF900;
    QList<QChar> marks;
    // A few marks: a quick search of the texts for each. Many (one for
    // each construct of a much-remarked chapter): one reading of the
    // texts for all of them.
    constexpr qsizetype searchedOneByOne = 8;
    if (count <= searchedOneByOne) {
        for (char16_t unit = first; marks.size() < count && unit < end; ++unit) {
            const QChar mark(unit);
            if (std::none_of(texts.begin(), texts.end(), [mark](QStringView text) { return text.contains(mark); }))
                marks.append(mark);
        }
    } else {
        std::vector<bool> used(end - first, false);
        for (const QStringView text : texts)
            for (const QChar c : text)
                if (c.unicode() >= first && c.unicode() < end)
                    used[c.unicode() - first] = true;
        for (char16_t unit = first; marks.size() < count && unit < end; ++unit)
            if (!used[unit - first])
                marks.append(QChar(unit));
    }
    if (marks.size() < count)
        marks.clear();
    return marks;
}

QString withStandIns(const QString &text, QList<StoodInStretch> stretches)
{
    // From the end, so the places of those before stay where they were.
    std::sort(stretches.begin(), stretches.end(),
              [](const StoodInStretch &a, const StoodInStretch &b) { return a.from > b.from; });
    QString stood = text;
    for (const StoodInStretch &stretch : std::as_const(stretches))
        stood.replace(stretch.from, stretch.length, stretch.mark);
    return stood;
}

QString readingAsNew(QStringView base, const QString &text, const QList<UnitRange> &fresh)
{
    if (fresh.isEmpty())
        return text;
    const QList<QChar> stand = unusedMarks(1, {base});
    if (stand.isEmpty())
        return text;
    QString read = text;
    for (const auto &[from, to] : fresh)
        for (qsizetype at = std::max<qsizetype>(0, from); at < std::min(to, read.size()); ++at)
            read[at] = stand.front();
    return read;
}

QList<UnitRange> reviewConstructs(QStringView text, bool each)
{
    static const QStringView closers[] = {u"++}", u"--}", u"~~}", u"==}", u"<<}"};
    static const QStringView openers = u"+-~=>";
    QList<UnitRange> found;
    const qsizetype n = text.size();
    for (qsizetype at = text.indexOf(u'{'); at >= 0 && at + 2 < n; at = text.indexOf(u'{', at)) {
        const qsizetype kind = openers.indexOf(text[at + 1]);
        if (kind < 0 || text[at + 2] != text[at + 1]) {
            ++at;
            continue;
        }
        const qsizetype close = text.indexOf(closers[kind], at + 3);
        if (close < 0) {
            ++at;
            continue;
        }
        const qsizetype end = close + 3;
        if (!each && !found.isEmpty() && found.back().second == at)
            found.back().second = end;
        else
            found.append({at, end});
        at = end;
    }
    return found;
}

UnitRange baseWordsOf(QStringView text, const UnitRange &construct)
{
    const QChar kind = text[construct.first + 1];
    const qsizetype from = construct.first + 3;
    if (kind == u'=' || kind == u'-')
        return {from, construct.second - 3};
    if (kind == u'~') {
        const qsizetype arrow = text.indexOf(u"~>", from);
        if (arrow >= 0 && arrow < construct.second)
            return {from, arrow};
    }
    return {from, from};
}

namespace {

// The construct of `constructs` (in order) holding unit `at`, if any.
const UnitRange *constructAt(const QList<UnitRange> &constructs, qsizetype at)
{
    const auto after = std::upper_bound(constructs.cbegin(), constructs.cend(), at,
                                        [](qsizetype unit, const UnitRange &range) { return unit < range.first; });
    if (after == constructs.cbegin())
        return nullptr;
    const UnitRange &range = *std::prev(after);
    return at < range.second ? &range : nullptr;
}

// How many units of [range.first, range.second) lie outside `constructs`.
qsizetype unitsOutside(const QList<UnitRange> &constructs, const UnitRange &range)
{
    qsizetype inside = 0;
    auto it = std::upper_bound(constructs.cbegin(), constructs.cend(), range.first,
                               [](qsizetype unit, const UnitRange &each) { return unit < each.second; });
    for (; it != constructs.cend() && it->first < range.second; ++it)
        inside += std::min(it->second, range.second) - std::max(it->first, range.first);
    return range.second - range.first - inside;
}

// Whether a unit both texts keep lies in a construct of each, the two of
// other text.
bool pairsOtherConstructs(QStringView base, QStringView text, const QList<ChangedUnits> &changes,
                          const QList<UnitRange> &inBase, const QList<UnitRange> &inText)
{
    qsizetype at = 0;
    qsizetype there = 0;
    const auto kept = [&](qsizetype to) {
        // Units [at, to) of the base are [there, ...) of the text.
        if (at >= to)
            return false;
        auto construct = std::upper_bound(inBase.cbegin(), inBase.cend(), at,
                                          [](qsizetype unit, const UnitRange &each) { return unit < each.second; });
        for (; construct != inBase.cend() && construct->first < to; ++construct) {
            const qsizetype from = std::max(construct->first, at);
            const UnitRange *other = constructAt(inText, there + from - at);
            if (other && base.mid(construct->first, construct->second - construct->first)
                             != text.mid(other->first, other->second - other->first))
                return true;
        }
        return false;
    };
    for (const ChangedUnits &change : changes) {
        if (kept(change.base.first))
            return true;
        at = change.base.second;
        there = change.text.second;
    }
    return kept(base.size());
}

} // namespace

QList<ChangedUnits> changesKeepingWordsOutsideMarkup(QStringView base, QStringView text, const UnitChangesOf &changes)
{
    QList<ChangedUnits> found = changes(base, text);
    if (found.isEmpty() || !base.contains(u'{') || !text.contains(u'{'))
        return found;
    const QList<UnitRange> inBase = reviewConstructs(base);
    const QList<UnitRange> inText = reviewConstructs(text);
    if (inBase.isEmpty() || inText.isEmpty() || !pairsOtherConstructs(base, text, found, inBase, inText))
        return found;
    // Each construct one character, the same for the same construct.
    QHash<QStringView, qsizetype> kinds;
    for (const auto &[from, constructs] : {std::pair(base, &inBase), std::pair(text, &inText)})
        for (const UnitRange &construct : *constructs)
            if (const QStringView each = from.mid(construct.first, construct.second - construct.first); !kinds.contains(each))
                kinds.insert(each, kinds.size());
    const QList<QChar> marks = unusedMarks(kinds.size(), {base, text});
    if (marks.isEmpty())
        return found;
    // The stood-in text, and where each of its units (and its end) starts
    // in the text.
    const auto stood = [&](QStringView from, const QList<UnitRange> &constructs, QList<qsizetype> &starts) {
        QString result;
        result.reserve(from.size());
        qsizetype at = 0;
        for (const UnitRange &construct : constructs) {
            for (; at < construct.first; ++at) {
                result.append(from.at(at));
                starts.append(at);
            }
            result.append(marks.at(kinds.value(from.mid(construct.first, construct.second - construct.first))));
            starts.append(construct.first);
            at = construct.second;
        }
        for (; at < from.size(); ++at) {
            result.append(from.at(at));
            starts.append(at);
        }
        starts.append(from.size());
        return result;
    };
    QList<qsizetype> baseStarts;
    QList<qsizetype> textStarts;
    const QString stoodBase = stood(base, inBase, baseStarts);
    const QString stoodText = stood(text, inText, textStarts);
    QList<ChangedUnits> whole;
    for (const ChangedUnits &change : changes(stoodBase, stoodText))
        whole.append({{baseStarts.at(change.base.first), baseStarts.at(change.base.second)},
                      {textStarts.at(change.text.first), textStarts.at(change.text.second)}});
    const auto outside = [&](const QList<ChangedUnits> &each) {
        qsizetype units = 0;
        for (const ChangedUnits &change : each)
            units += unitsOutside(inBase, change.base) + unitsOutside(inText, change.text);
        return units;
    };
    return outside(whole) < outside(found) ? whole : found;
}

namespace {

// `over`, units of the base a stretch was written over, with every review
// construct of the base it cuts into (`constructs`, in order): a stretch
// is written over a construct whole, but a shortest diff pairs letters of
// the construct's remark with the same words after the stretch ("Orla" in
// "Orla: because" and in the words that follow) and reads the rest of it
// as taken out apart from the stretch.
UnitRange withConstructsItCuts(UnitRange over, const QList<UnitRange> &constructs)
{
    if (over.first == over.second)
        return over;
    auto it = std::upper_bound(constructs.cbegin(), constructs.cend(), over.first,
                               [](qsizetype at, const UnitRange &each) { return at < each.second; });
    for (; it != constructs.cend() && it->first < over.second; ++it)
        over = {std::min(over.first, it->first), std::max(over.second, it->second)};
    return over;
}

} // namespace

QList<GainedStretch> gainedStretches(const QString &base, const QString &text, const QList<UnitRange> &places,
                                     const ChangesOf &changes)
{
    const QList<QChar> marks = unusedMarks(places.size(), {base, text});
    if (places.isEmpty() || marks.isEmpty())
        return {};
    QList<StoodInStretch> stretches;
    for (qsizetype i = 0; i < places.size(); ++i)
        stretches.append({places.at(i).first, places.at(i).second - places.at(i).first, marks.at(i)});
    const QList<ChangedUnits> changed = changes(base, withStandIns(text, std::move(stretches)));
    QList<GainedStretch> gained;
    std::optional<QList<UnitRange>> constructsOfBase;
    qsizetype shrunk = 0;
    for (const UnitRange &place : places) {
        const qsizetype at = place.first - shrunk;
        shrunk += place.second - place.first - 1;
        const auto change = std::find_if(changed.cbegin(), changed.cend(), [at](const ChangedUnits &each) {
            return each.text.first <= at && at < each.text.second;
        });
        if (change == changed.cend())
            return {};
        if (!constructsOfBase)
            constructsOfBase = reviewConstructs(base);
        gained.append({place, withConstructsItCuts(change->base, *constructsOfBase)});
    }
    return gained;
}

QList<UnitRange> stretchesHeldElsewhere(const QString &base, const QString &text, const QList<HeldPlaces> &held,
                                        const ChangesOf &changes)
{
    const QList<QChar> marks = unusedMarks(held.size(), {base, text});
    if (held.isEmpty() || marks.isEmpty())
        return {};
    QList<StoodInStretch> inText;
    QList<StoodInStretch> inBase;
    for (qsizetype i = 0; i < held.size(); ++i) {
        for (const UnitRange &place : held.at(i).first)
            inText.append({place.first, place.second - place.first, marks.at(i)});
        for (const UnitRange &place : held.at(i).second)
            inBase.append({place.first, place.second - place.first, marks.at(i)});
    }
    const QString stoodText = withStandIns(text, std::move(inText));
    const QList<ChangedUnits> changed = changes(withStandIns(base, std::move(inBase)), stoodText);
    QList<UnitRange> elsewhere;
    for (qsizetype i = 0; i < held.size(); ++i) {
        qsizetype at = -1;
        for (const UnitRange &place : held.at(i).first) {
            at = stoodText.indexOf(marks.at(i), at + 1);
            if (std::any_of(changed.cbegin(), changed.cend(),
                            [at](const ChangedUnits &each) { return each.text.first <= at && at < each.text.second; }))
                elsewhere.append(place);
        }
    }
    return elsewhere;
}

namespace {

// The units of the base both wrote a stretch over: where the two overlap,
// or the one place where they meet (one wrote it over the units right
// before or after the place the other wrote it at, or over units around
// it: a writer took out what stood beside it); nullopt when they wrote it
// apart.
std::optional<UnitRange> writtenOverByBoth(const UnitRange &overInOne, const UnitRange &overInOther)
{
    const UnitRange both(std::max(overInOne.first, overInOther.first), std::min(overInOne.second, overInOther.second));
    if (both.first <= both.second)
        return both;
    return std::nullopt;
}

bool holdsInOrder(QStringView whole, QStringView part)
{
    qsizetype at = 0;
    for (const QChar c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

// How many units a shortest diff of `a` and `b` takes out of one or puts
// in, where finding it reads no more pairs of units than `pairsLeft` holds
// (what it reads is taken off); else all between the ends both share,
// never fewer.
qsizetype unitsApartAtMost(QStringView a, QStringView b, qsizetype &pairsLeft)
{
    const qsizetype prefix = TextDifference::commonPrefix(a, b);
    const qsizetype suffix = TextDifference::commonSuffix(a, b, std::min(a.size(), b.size()) - prefix);
    a = a.mid(prefix, a.size() - prefix - suffix);
    b = b.mid(prefix, b.size() - prefix - suffix);
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (n == 0 || m == 0)
        return n + m;
    // The furthest place reached on each diagonal after `d` changes. Each
    // round may read every unit once more: a long construct changed in many
    // places is read by its ends alone.
    const qsizetype most = std::min(n + m, std::max<qsizetype>(0, pairsLeft) / (n + m));
    std::vector<qsizetype> furthest(std::size_t(2 * most + 3), 0);
    const auto at = [&](qsizetype diagonal) -> qsizetype & { return furthest[std::size_t(most + 1 + diagonal)]; };
    for (qsizetype d = 0; d <= most; ++d) {
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                pairsLeft -= (d + 1) * (n + m);
                return d;
            }
        }
    }
    pairsLeft -= most * (n + m);
    return n + m;
}

// Where in `construct` (review constructs on their own) the base's words
// it stands on lie, where they lie in one stretch. A highlight or a
// deletion whose words a writer took out all of ("{====}") still stands
// on them, at the place between its marks: the same construct as one
// holding them, with that writer's change made in it.
std::optional<UnitRange> wordsStoodOn(QStringView construct)
{
    std::optional<UnitRange> words;
    std::optional<UnitRange> emptied;
    qsizetype emptiedCount = 0;
    for (const UnitRange &each : reviewConstructs(construct, true)) {
        const UnitRange stretch = baseWordsOf(construct, each);
        if (stretch.first == stretch.second) {
            const QChar kind = construct[each.first + 1];
            if (kind == u'=' || kind == u'-') {
                emptied = stretch;
                ++emptiedCount;
            }
            continue;
        }
        if (words)
            return std::nullopt;
        words = stretch;
    }
    if (!words && emptiedCount == 1)
        return emptied;
    return words;
}

// What two versions of a construct both hold, read as what was written
// before either changed it; `before` is what the base held where both were
// written.
QString heldByBoth(QStringView a, QStringView b, QStringView before,
                   const std::function<QList<UnitRange>(QStringView)> &pieces)
{
    // A construct written over words stands on them as the base holds
    // them: where one version still does, the letters the other took out
    // of them or typed among them are its writer's change, and the two
    // are compared as if that writer had left them.
    QString asWritten;
    const std::optional<UnitRange> inA = wordsStoodOn(a);
    const std::optional<UnitRange> inB = wordsStoodOn(b);
    const auto words = [](QStringView version, const UnitRange &stretch) {
        return version.mid(stretch.first, stretch.second - stretch.first);
    };
    if (!before.isEmpty() && inA && inB && (words(a, *inA) == before) != (words(b, *inB) == before)) {
        const bool aChanged = words(b, *inB) == before;
        const QStringView changed = aChanged ? a : b;
        const UnitRange &stretch = aChanged ? *inA : *inB;
        asWritten.append(changed.left(stretch.first)).append(before).append(changed.mid(stretch.second));
        (aChanged ? a : b) = asWritten;
    }
    if (a.size() > b.size())
        std::swap(a, b);
    if (holdsInOrder(b, a))
        return a.toString();
    const QList<UnitRange> piecesOfA = pieces(a);
    const QList<UnitRange> piecesOfB = pieces(b);
    qsizetype end = 0;
    for (qsizetype i = 0; i < std::min(piecesOfA.size(), piecesOfB.size()); ++i) {
        const UnitRange &piece = piecesOfA.at(i);
        if (piece.first != end || piece != piecesOfB.at(i) || a.mid(end, piece.second - end) != b.mid(end, piece.second - end))
            break;
        end = piece.second;
    }
    return a.left(end).toString();
}

} // namespace

void keepChangedConstructsWrittenAlike(const QString &base, const QString &one, const QString &other,
                                       QList<GainedStretch> &gainedInOne, QList<GainedStretch> &gainedInOther,
                                       const std::function<bool(QStringView)> &marksIn)
{
    const auto overMarks = [&](const GainedStretch &each) {
        return marksIn(QStringView(base).mid(each.over.first, each.over.second - each.over.first));
    };
    const auto construct = [](const QString &text, const GainedStretch &each) {
        return QStringView(text).mid(each.place.first, each.place.second - each.place.first);
    };
    const auto writtenAlikeIn = [&](const QString &text, const GainedStretch &each, const QString &otherText,
                                    const QList<GainedStretch> &otherGained) {
        return std::any_of(otherGained.cbegin(), otherGained.cend(), [&](const GainedStretch &theirs) {
            return theirs.over == each.over && construct(otherText, theirs) == construct(text, each);
        });
    };
    QList<GainedStretch> keptInOne;
    for (const GainedStretch &each : std::as_const(gainedInOne))
        if (!overMarks(each) || writtenAlikeIn(one, each, other, gainedInOther))
            keptInOne.append(each);
    gainedInOther.removeIf([&](const GainedStretch &each) {
        return overMarks(each) && !writtenAlikeIn(other, each, one, gainedInOne);
    });
    gainedInOne = std::move(keptInOne);
}

namespace {

// Whether `text` holds `units` of the base right before (`before`) or right
// after the place it gained a construct at.
bool holdsBeside(const QString &text, const UnitRange &place, QStringView units, bool before)
{
    const qsizetype at = before ? place.first - units.size() : place.second;
    return at >= 0 && QStringView(text).mid(at, units.size()) == units;
}

// The units of the base a construct both texts gained alike was written
// over. The same construct stands on the same words, but a diff of each
// text may read it over fewer of them, the rest taken out beside it, where
// a change elsewhere in the text tips its choice ("way" replaced and
// " cold" taken out for a suggestion over "way cold"): where the text read
// so lacks those units beside its construct too, they are the construct's
// in both; read as one text's own deletion, the two would take out the
// blanks on either side of them. Units the other still holds beside it
// are what one writer took out besides.
UnitRange overOfAlike(const QString &base, const QString &one, const GainedStretch &inOne, const QString &other,
                      const GainedStretch &inOther)
{
    UnitRange over(std::max(inOne.over.first, inOther.over.first), std::min(inOne.over.second, inOther.over.second));
    const auto widen = [&](const QString &narrower, const GainedStretch &read, const UnitRange &wider) {
        if (wider.first < read.over.first
            && !holdsBeside(narrower, read.place,
                            QStringView(base).mid(wider.first, read.over.first - wider.first), true))
            over.first = std::min(over.first, wider.first);
        if (wider.second > read.over.second
            && !holdsBeside(narrower, read.place,
                            QStringView(base).mid(read.over.second, wider.second - read.over.second), false))
            over.second = std::max(over.second, wider.second);
    };
    widen(one, inOne, inOther.over);
    widen(other, inOther, inOne.over);
    return over;
}

} // namespace

QList<SharedStretch> sharedStretches(const QString &base, const QString &one, const QString &other,
                                     const QList<GainedStretch> &gainedInOne,
                                     const QList<GainedStretch> &gainedInOther,
                                     const std::function<QList<UnitRange>(QStringView)> &pieces)
{
    const auto textOf = [](const QString &text, const UnitRange &place) {
        return QStringView(text).mid(place.first, place.second - place.first);
    };
    QList<SharedStretch> shared;
    // The diffs of the versions with what they hold in common and with the
    // base read at most this many pairs of units in all.
    qsizetype pairsLeft = 4 << 20;
    for (const GainedStretch &mine : gainedInOne) {
        // Written over the same stretch of the base by both (one may also
        // have typed over more beside it), or at one place; by one of the
        // other's only.
        // Of several, the one written alike: the other text also wrote
        // another construct at the edge of these units (a suggestion for the
        // word after them).
        const GainedStretch *match = nullptr;
        std::optional<UnitRange> over;
        int matches = 0;
        const GainedStretch *alike = nullptr;
        int alikes = 0;
        const QStringView a = textOf(one, mine.place);
        for (const GainedStretch &theirs : gainedInOther) {
            if (const std::optional<UnitRange> both = writtenOverByBoth(mine.over, theirs.over)) {
                match = &theirs;
                over = both;
                ++matches;
                if (textOf(other, theirs.place) == a) {
                    alike = &theirs;
                    ++alikes;
                }
            }
        }
        if (matches > 1 && alikes == 1) {
            match = alike;
            over = writtenOverByBoth(mine.over, alike->over);
        } else if (matches != 1) {
            continue;
        }
        const QStringView b = textOf(other, match->place);
        if (a == b) {
            const UnitRange both = overOfAlike(base, one, mine, other, *match);
            shared.append({mine.place, match->place, both, both, QString(), QChar()});
            continue;
        }
        const QStringView before = QStringView(base).mid(over->first, over->second - over->first);
        const QString common = heldByBoth(a, b, before, pieces);
        // What both hold is what the base held there where it lacks some of
        // that, or the two differ from it by no more than from what they
        // share: each changed a construct of the base (typed into it, took
        // letters out of it, both the same ones), and what one took out the
        // other never typed. Another hand that wrote one change into both
        // wrote over the base's units, or put in more beside them.
        if (common.isEmpty() || !holdsInOrder(common, before)
            || unitsApartAtMost(before, a, pairsLeft) + unitsApartAtMost(before, b, pairsLeft)
                   <= unitsApartAtMost(common, a, pairsLeft) + unitsApartAtMost(common, b, pairsLeft))
            continue;
        shared.append({mine.place, match->place, mine.over, match->over, common, QChar()});
    }
    std::sort(shared.begin(), shared.end(),
              [](const SharedStretch &a, const SharedStretch &b) { return a.inOne.first < b.inOne.first; });
    for (qsizetype i = 1; i < shared.size(); ++i)
        if (shared.at(i).inOther.first <= shared.at(i - 1).inOther.first)
            return {};
    const qsizetype alike =
        std::count_if(shared.cbegin(), shared.cend(), [](const SharedStretch &each) { return each.common.isEmpty(); });
    const QList<QChar> marks = unusedMarks(alike, {base, one, other});
    if (marks.size() < alike)
        return {};
    qsizetype next = 0;
    for (SharedStretch &each : shared)
        if (each.common.isEmpty())
            each.mark = marks.at(next++);
    return shared;
}

QString withSharedStandIns(const QString &text, const QList<SharedStretch> &shared, UnitRange SharedStretch::*place)
{
    QList<StoodInStretch> stretches;
    for (const SharedStretch &stretch : shared)
        if (!stretch.mark.isNull())
            stretches.append({(stretch.*place).first, (stretch.*place).second - (stretch.*place).first, stretch.mark});
    return withStandIns(text, std::move(stretches));
}

std::optional<QString> baseWithWrittenIntoBoth(const QString &base, const QList<SharedStretch> &shared)
{
    QString written;
    qsizetype from = 0;
    for (const SharedStretch &stretch : shared) {
        const std::optional<UnitRange> units = writtenOverByBoth(stretch.overInOne, stretch.overInOther);
        if (!units || units->first < from)
            return std::nullopt;
        written.append(QStringView(base).mid(from, units->first - from));
        written.append(stretch.mark.isNull() ? stretch.common : QString(stretch.mark));
        from = units->second;
    }
    written.append(QStringView(base).mid(from));
    return written;
}

std::optional<QString> withSharedWrittenBack(const QString &stood, const QString &text,
                                             const QList<SharedStretch> &shared, UnitRange SharedStretch::*place)
{
    QString result = stood;
    for (const SharedStretch &stretch : shared) {
        if (stretch.mark.isNull())
            continue;
        if (stood.count(stretch.mark) != 1)
            return std::nullopt;
        result.replace(result.indexOf(stretch.mark), 1,
                       text.mid((stretch.*place).first, (stretch.*place).second - (stretch.*place).first));
    }
    return result;
}

WrittenBackPlaces::WrittenBackPlaces(const QString &stood, const QList<SharedStretch> &shared,
                                     UnitRange SharedStretch::*place)
{
    for (const SharedStretch &stretch : shared)
        if (!stretch.mark.isNull())
            m_grows.append({stood.indexOf(stretch.mark), (stretch.*place).second - (stretch.*place).first - 1});
}

qsizetype WrittenBackPlaces::operator()(qsizetype at) const
{
    qsizetype to = at;
    for (const auto &[mark, more] : m_grows)
        if (mark < at)
            to += more;
    return to;
}

} // namespace velto
