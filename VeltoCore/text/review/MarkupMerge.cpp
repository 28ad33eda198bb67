#include "VeltoCore/text/review/MarkupMerge.h"

#include "VeltoCore/foundation/PassagePutBack.h"
#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/CharacterMerge.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace velto::MarkupMerge {

QList<TextRange> enclosures(const QString &text)
{
    QList<TextRange> stretches;
    if (!CriticMarkup::hasMarkup(text))
        return stretches;
    for (const CriticMarkup::Node &node : CriticMarkup::tree(text)) {
        const TextRange range = node.span.nsRange;
        if (!stretches.isEmpty() && stretches.last().end() == range.location)
            stretches.last().length += range.length;
        else
            stretches.append(range);
    }
    return stretches;
}

namespace {

using CriticMarkup::Kind;
using CriticMarkup::Span;

// One deletion or replacement whose old side holds what this side wrote,
// rewritten so that the written text stands between pieces of it: each
// piece a change of its own with the change's attribution after it, the
// replacement's new text with the first piece (where the passage began, so
// it reads on from the text before it, and what was written follows it). `edits` are this side's
// changes in the merged text, `tag` the attribution comment after the
// change ("" without one).
QString splitAround(const QString &text, const Span &change, const QList<TextRange> &edits, QStringView tag)
{
    const TextRange old = change.oldRange;
    QList<QStringView> pieces;
    QList<QStringView> written;
    qsizetype from = old.location;
    for (const TextRange &edit : edits) {
        if (edit.length == 0 || edit.location < old.location || edit.end() > old.end())
            continue;
        pieces.append(QStringView(text).mid(from, edit.location - from));
        written.append(QStringView(text).mid(edit.location, edit.length));
        from = edit.end();
    }
    pieces.append(QStringView(text).mid(from, old.end() - from));

    qsizetype first = 0;
    while (first < pieces.size() && pieces.at(first).isEmpty())
        ++first;
    QString rewritten;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!pieces.at(i).isEmpty()) {
            const bool replaces = change.kind == Kind::substitution && i == first;
            rewritten += CriticMarkup::changeMarkup(replaces ? Kind::substitution : Kind::deletion, pieces.at(i),
                                                    replaces ? change.newView() : QStringView());
            rewritten += tag;
        }
        if (i < written.size())
            rewritten += written.at(i);
    }
    // Every piece of the old side written over: what was proposed in its
    // place is still proposed, after what was written.
    if (first == pieces.size() && change.kind == Kind::substitution && !change.newView().isEmpty()) {
        rewritten += CriticMarkup::changeMarkup(Kind::addition, QStringView(), change.newView());
        rewritten += tag;
    }
    return rewritten;
}

// Whether one of this side's changes lies in the old side of the change:
// something written inside it, or all of it removed.
bool holdsEdit(const Span &change, const QList<TextRange> &edits)
{
    const TextRange old = change.oldRange;
    return std::any_of(edits.cbegin(), edits.cend(), [&](const TextRange &edit) {
        if (edit.length == 0)
            return old.length == 0 && edit.location == old.location;
        return edit.location >= old.location && edit.end() <= old.end();
    });
}

// The old sides of a copy's deletions and of its replacements, each set
// read as one text (a noncharacter between two), so a search of them for
// what a writer typed reads each once.
struct OldSidesOfCopy {
    QString deleted, replaced;

    explicit OldSidesOfCopy(const QString &copy)
    {
        for (const Span &span : CriticMarkup::spans(copy)) {
            if (span.kind == Kind::deletion)
                deleted.append(span.oldView()).append(QChar(0xFFFF));
            else if (span.kind == Kind::substitution)
                replaced.append(span.oldView()).append(QChar(0xFFFF));
        }
    }
};

// Whether every key of this side's `edits` inside the old side of `change`
// (in `text`) stands inside the old side of a like change of this side's
// own copy: its writer typed inside a suggestion it held, no passage the
// other side marked.
bool typedInsideOwn(const QString &text, const Span &change, const QList<TextRange> &edits, const OldSidesOfCopy &own)
{
    const TextRange old = change.oldRange;
    const QString &sides = change.kind == Kind::deletion ? own.deleted : own.replaced;
    bool typed = false;
    for (const TextRange &edit : edits) {
        if (edit.length == 0 || edit.location < old.location || edit.end() > old.end())
            continue;
        if (!sides.contains(QStringView(text).mid(edit.location, edit.length)))
            return false;
        typed = true;
    }
    return typed;
}

// What this side wrote inside a passage the other side suggested deleting
// or replacing is taken out of that suggestion: accepting it keeps the
// writer's words, rejecting it gives the writer's text. Keys typed inside
// such a suggestion of this side's own copy stay in it.
QString keptOutOfChanges(const QString &text, const QList<TextRange> &edits, const QString &copy)
{
    const QList<Span> spans = CriticMarkup::spans(text);
    std::optional<OldSidesOfCopy> oldSidesOfCopy;
    struct Edit {
        TextRange range;
        QString replacement;
    };
    QList<Edit> rewrites;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const Span &change = spans.at(i);
        if ((change.kind != Kind::deletion && change.kind != Kind::substitution) || change.oldRange.isAbsent()
            || !holdsEdit(change, edits))
            continue;
        if (!oldSidesOfCopy)
            oldSidesOfCopy.emplace(copy);
        if (typedInsideOwn(text, change, edits, *oldSidesOfCopy))
            continue;
        TextRange range = change.nsRange;
        QStringView tag;
        for (qsizetype j = i + 1; j < spans.size() && spans.at(j).nsRange.location <= range.end(); ++j) {
            if (spans.at(j).nsRange.location == range.end() && CriticMarkup::isAttribution(spans.at(j))) {
                tag = QStringView(text).mid(spans.at(j).nsRange.location, spans.at(j).nsRange.length);
                range.length += spans.at(j).nsRange.length;
                break;
            }
        }
        rewrites.append({range, splitAround(text, change, edits, tag)});
    }
    QString kept = text;
    for (auto it = rewrites.crbegin(); it != rewrites.crend(); ++it)
        kept.replace(it->range.location, it->range.length, it->replacement);
    return kept;
}

// The marks review constructs are made of.
constexpr QStringView delimiters[] = {u"{++", u"++}", u"{--", u"--}", u"{~~", u"~~}", u"~>",
                                      u"{==", u"==}", u"{>>", u"<<}"};

} // namespace

qsizetype strayDelimiters(const QString &text)
{
    // A text with no opening mark holds no construct, but may hold the
    // closing marks of one a join tore ("==}" left where its opening went):
    // every one of them is stray.
    const QList<Span> spans = CriticMarkup::hasMarkup(text) ? CriticMarkup::spans(text) : QList<Span>();
    QList<TextRange> marks = CriticMarkup::delimiterRanges(spans);
    QList<TextRange> nested;
    for (const Span &span : spans)
        if (span.depth > 0)
            nested.append(span.nsRange);
    marks.removeIf([&](const TextRange &mark) {
        return std::any_of(nested.cbegin(), nested.cend(), [&](const TextRange &inner) {
            return inner.location <= mark.location && mark.end() <= inner.end();
        });
    });
    const auto isMark = [&](TextRange range) {
        auto after = std::upper_bound(marks.cbegin(), marks.cend(), range.location,
                                      [](qsizetype at, const TextRange &mark) { return at < mark.location; });
        return after != marks.cbegin() && std::prev(after)->end() >= range.end();
    };
    // One reading of the text for all of them, each found where a search
    // of its own would find it, from the end of the one before.
    std::array<qsizetype, std::size(delimiters)> searchFrom{};
    const QStringView all(text);
    qsizetype stray = 0;
    for (qsizetype at = 0; at < all.size(); ++at) {
        const char16_t c = all[at].unicode();
        if (c != u'{' && c != u'+' && c != u'-' && c != u'~' && c != u'=' && c != u'<')
            continue;
        for (std::size_t i = 0; i < std::size(delimiters); ++i) {
            const QStringView delimiter = delimiters[i];
            if (at < searchFrom[i] || delimiter.front() != c || at + delimiter.size() > all.size()
                || all.mid(at, delimiter.size()) != delimiter)
                continue;
            searchFrom[i] = at + delimiter.size();
            if (!isMark(TextRange(at, delimiter.size())))
                ++stray;
        }
    }
    return stray;
}

qsizetype strayAJoinMayHold(const QString &base, const QString &local, const QString &remote)
{
    const qsizetype inLocal = strayDelimiters(local);
    const qsizetype inRemote = strayDelimiters(remote);
    const qsizetype inBase = inLocal > 0 && inRemote > 0 ? strayDelimiters(base) : 0;
    return std::max({inLocal, inRemote, inLocal + inRemote - inBase});
}

namespace {

// The review constructs of a text, each with the remarks right after it,
// by their text.
QHash<QStringView, QList<TextRange>> enclosuresByText(const QString &text)
{
    QHash<QStringView, QList<TextRange>> found;
    for (const TextRange &range : enclosures(text))
        found[QStringView(text).mid(range.location, range.length)].append(range);
    return found;
}

// Where a text differs from the base, hunk by hunk, a diff's pieces of one
// change joined again.
QList<ChangedUnits> changedUnits(const QString &base, const QString &text)
{
    QList<ChangedUnits> changes;
    for (const CharacterDiff::Hunk &hunk : CharacterDiff::joinedHunks(CharacterDiff::hunks(base, text), base, text))
        changes.append({{hunk.location, hunk.end()}, {hunk.insertedFrom, hunk.insertedFrom + hunk.inserted}});
    return changes;
}

bool holdsDelimiter(QStringView text);

// The constructs a copy holds once that the base lacks, or holds once
// where the base holds it once elsewhere, or holds where the base does not
// though the base holds it too (another hand wrote one more of it), and
// the units of the base each was written over. One written over marks of
// the base (a construct of the base, changed) counts only where the other
// text gained it alike (keepChangedConstructsWrittenAlike).
QList<GainedStretch> gainedConstructs(const QString &base, const QString &copy,
                                      const QHash<QStringView, QList<TextRange>> &inBase)
{
    const QHash<QStringView, QList<TextRange>> inCopy = enclosuresByText(copy);
    const auto placesOf = [](const QList<TextRange> &ranges) {
        QList<UnitRange> each;
        for (const TextRange &range : ranges)
            each.append({range.location, range.end()});
        return each;
    };
    QList<UnitRange> places;
    QList<HeldPlaces> heldByBase;
    for (auto it = inCopy.cbegin(); it != inCopy.cend(); ++it) {
        const auto there = inBase.constFind(it.key());
        if (there == inBase.cend()) {
            if (it->size() == 1)
                places.append({it->first().location, it->first().end()});
        } else if (it->size() > there->size() || it->size() == 1) {
            heldByBase.append({placesOf(*it), placesOf(*there)});
        }
    }
    places += stretchesHeldElsewhere(base, copy, heldByBase, &changedUnits);
    std::sort(places.begin(), places.end());
    return gainedStretches(base, copy, places, &changedUnits);
}

// Where `copy` differs from the base, the marks and remarks of each review
// construct it holds that the base lacks (a comment another hand just
// wrote) read as new text. A shortest diff would find them in another
// construct of the base with the same remark (one the copy took out, far
// off) and read the text between the two as taken out and written again
// beside the new one: keys typed on there would go after it, apart from
// those they were typed after. The base's words a construct stands on (a
// highlighted passage, a replacement's old words) are the base's; one
// written over a construct of the base (its remark rewritten) is read as
// the change of it the diff finds.
QList<CharacterDiff::Hunk> hunksReadingNew(const QString &base, const QHash<QStringView, QList<TextRange>> &inBase,
                                           const QString &copy)
{
    QList<UnitRange> fresh;
    for (const TextRange &construct : enclosures(copy)) {
        if (inBase.contains(QStringView(copy).mid(construct.location, construct.length)))
            continue;
        qsizetype from = construct.location;
        for (const Span &span : CriticMarkup::spans(copy.mid(construct.location, construct.length))) {
            const bool onWords = span.kind == Kind::highlight || span.kind == Kind::deletion
                                 || span.kind == Kind::substitution;
            if (span.depth > 0 || !onWords || span.oldRange.isAbsent())
                continue;
            fresh.append({from, construct.location + span.oldRange.location});
            from = construct.location + span.oldRange.end();
        }
        fresh.append({from, construct.end()});
    }
    if (fresh.isEmpty())
        return CharacterDiff::hunks(base, copy);
    const QList<CharacterDiff::Hunk> hunks = CharacterDiff::hunks(base, readingAsNew(base, copy, fresh));
    for (const CharacterDiff::Hunk &hunk : hunks) {
        const qsizetype end = hunk.insertedFrom + hunk.inserted;
        if (holdsDelimiter(QStringView(base).mid(hunk.location, hunk.removed))
            && std::any_of(fresh.cbegin(), fresh.cend(), [&](const UnitRange &part) {
                   return part.first < part.second && part.first < end && hunk.insertedFrom < part.second;
               }))
            return CharacterDiff::hunks(base, copy);
    }
    return hunks;
}

// A review construct both copies gained that the base lacks (the same
// comment written into both by other programs): one change of both.
QList<SharedStretch> sharedConstructs(const QString &base, const QString &local, const QString &remote)
{
    if (!CriticMarkup::hasMarkup(local) || !CriticMarkup::hasMarkup(remote))
        return {};
    const QHash<QStringView, QList<TextRange>> inBase = enclosuresByText(base);
    QList<GainedStretch> inLocal = gainedConstructs(base, local, inBase);
    QList<GainedStretch> inRemote = gainedConstructs(base, remote, inBase);
    keepChangedConstructsWrittenAlike(base, local, remote, inLocal, inRemote, &holdsDelimiter);
    return sharedStretches(base, local, remote, inLocal, inRemote, [](QStringView construct) {
                               QList<UnitRange> pieces;
                               for (const CriticMarkup::Node &node : CriticMarkup::tree(construct.toString()))
                                   pieces.append({node.span.nsRange.location, node.span.nsRange.end()});
                               return pieces;
                           });
}

// Changes made in a text with stand-ins, where they lie once the stand-ins
// are written back.
QList<TextRange> movedPast(const QList<TextRange> &stoodEdits, const WrittenBackPlaces &moved)
{
    QList<TextRange> edits;
    edits.reserve(stoodEdits.size());
    for (const TextRange &edit : stoodEdits) {
        const qsizetype start = moved(edit.location);
        edits.append(TextRange(start, moved(edit.end()) - start));
    }
    return edits;
}

// A stand-in's place in the merged copies and what is written back there.
struct WrittenBack {
    qsizetype at;
    QString text;
};

// The merged text with each stand-in (`back` in text order) written back,
// and `stoodEdits` (this side's changes in it) moved to where they come in
// the join.
QString writeBack(const QString &merged, const QList<WrittenBack> &back, const QList<TextRange> &stoodEdits,
                  QList<TextRange> &edits)
{
    QString joined;
    joined.reserve(merged.size() + 128);
    qsizetype from = 0;
    for (const WrittenBack &each : back) {
        joined.append(QStringView(merged).mid(from, each.at - from));
        joined.append(each.text);
        from = each.at + 1;
    }
    joined.append(QStringView(merged).mid(from));
    QList<std::pair<qsizetype, qsizetype>> grows;
    for (const WrittenBack &each : back)
        grows.append({each.at, each.text.size() - 1});
    edits = movedPast(stoodEdits, WrittenBackPlaces(std::move(grows)));
    return joined;
}

// The merge with the constructs both copies gained taken as written into
// the base before either change (one character standing in for each the
// copies hold alike), written back in the join: a diff may find a
// construct's characters beside the base's at different places in the two
// copies (one of them typed over a stretch near it, or right beside it),
// and its pieces would be changes of each side, the construct twice in the
// join and its marks broken around the other side's words. In the base, it
// is one change of both made once; what each typed beside it or inside it
// is a change of its own. `edits` as the character merge gives them, in the
// join.
std::optional<QString> mergeWithSharedConstructs(const QString &base, const QString &local, const QString &remote,
                                                 CharacterMerge::Overlaps overlaps, QList<TextRange> &edits)
{
    const QList<SharedStretch> shared = sharedConstructs(base, local, remote);
    const std::optional<QString> writtenBase =
        shared.isEmpty() ? std::nullopt : baseWithWrittenIntoBoth(base, shared);
    if (!writtenBase)
        return std::nullopt;
    QList<TextRange> stoodEdits;
    const std::optional<QString> merged = CharacterMerge::merge(
        *writtenBase, withSharedStandIns(local, shared, &SharedStretch::inOne),
        withSharedStandIns(remote, shared, &SharedStretch::inOther), &enclosures, &stoodEdits, overlaps);
    if (!merged)
        return std::nullopt;
    const std::optional<QString> joined = withSharedWrittenBack(*merged, local, shared, &SharedStretch::inOne);
    if (!joined)
        return std::nullopt;
    edits = movedPast(stoodEdits, WrittenBackPlaces(*merged, shared, &SharedStretch::inOne));
    return joined;
}

// A construct written back after another at the same words: only what it
// adds to them (a suggestion's new words, a remark), its own copy of the
// words and the marks around them left out.
QString addedOnly(const QString &construct)
{
    QString added;
    bool tagOfDropped = false;
    for (const CriticMarkup::Node &node : CriticMarkup::tree(construct)) {
        const Span &span = node.span;
        if (tagOfDropped && CriticMarkup::isAttribution(span)) {
            tagOfDropped = false;
            continue;
        }
        tagOfDropped = false;
        switch (span.kind) {
        case Kind::substitution:
            added += CriticMarkup::changeMarkup(Kind::addition, QStringView(), span.newView());
            break;
        case Kind::deletion:
        case Kind::highlight:
            tagOfDropped = span.kind == Kind::deletion;
            break;
        case Kind::addition:
        case Kind::comment:
            added += QStringView(construct).mid(span.nsRange.location, span.nsRange.length);
            break;
        }
    }
    return added;
}

// Whether `text` holds any review markup delimiter, whole constructs or
// pieces of them.
bool holdsDelimiter(QStringView text)
{
    return std::any_of(std::begin(delimiters), std::end(delimiters),
                       [&](QStringView delimiter) { return text.contains(delimiter); });
}

// A review construct a copy wrote that the base lacks: where it stands in
// the copy, and the stretch of the base it was written over (empty for a
// remark or an insertion after the words).
struct Fresh {
    TextRange range;
    qsizetype from = 0;
    qsizetype to = 0;
};

// The stretches of `stretches` (the constructs of `text`) whose construct
// `text` holds more often than the base does.
QList<UnitRange> placesOfConstructsTheBaseLacks(const QString &base, const QString &text,
                                                const QList<TextRange> &stretches)
{
    const QHash<QStringView, QList<TextRange>> inBase = enclosuresByText(base);
    QHash<QStringView, qsizetype> inText;
    for (const TextRange &range : stretches)
        ++inText[QStringView(text).mid(range.location, range.length)];
    QList<UnitRange> places;
    for (const TextRange &range : stretches) {
        const QStringView construct = QStringView(text).mid(range.location, range.length);
        if (inText.value(construct) > inBase.value(construct).size())
            places.append({range.location, range.end()});
    }
    return places;
}

// Each construct of `text` with the remarks written directly after it.
QList<TextRange> constructsWithRemarks(const QString &text)
{
    QList<TextRange> each;
    for (const CriticMarkup::Node &node : CriticMarkup::tree(text)) {
        const TextRange range = node.span.nsRange;
        if (!each.isEmpty() && each.last().end() == range.location && node.span.kind == Kind::comment)
            each.last().length += range.length;
        else
            each.append(range);
    }
    return each;
}

// The constructs of `text`, those written directly against one another as
// one stretch, unless one of them is a construct the base holds: a new
// suggestion written right before a comment of the base is a stretch of
// its own, and the base's comment stays the base's.
QList<TextRange> enclosuresApartFromTheBases(const QString &base, const QString &text)
{
    const QList<TextRange> stretches = enclosures(text);
    QSet<QStringView> inBase;
    for (const TextRange &range : constructsWithRemarks(base))
        inBase.insert(QStringView(base).mid(range.location, range.length));
    QList<TextRange> apart;
    const QList<TextRange> pieces = constructsWithRemarks(text);
    qsizetype next = 0;
    for (const TextRange &stretch : stretches) {
        QList<TextRange> inside;
        for (; next < pieces.size() && pieces.at(next).location < stretch.end(); ++next)
            inside.append(pieces.at(next));
        const bool holdsTheBases = inside.size() > 1 && std::any_of(inside.cbegin(), inside.cend(), [&](TextRange piece) {
            return inBase.contains(QStringView(text).mid(piece.location, piece.length));
        });
        if (holdsTheBases)
            apart += inside;
        else
            apart.append(stretch);
    }
    return apart;
}

// The review constructs of `text` the base lacks, each written over words
// the base holds as plain text (a new comment, a new suggestion), by their
// text; a construct the base had and this copy changed is left to the
// character merge.
QHash<QStringView, QList<Fresh>> newConstructs(const QString &base, const QString &text)
{
    QHash<QStringView, QList<Fresh>> found;
    const QList<TextRange> stretches = enclosuresApartFromTheBases(base, text);
    if (stretches.isEmpty())
        return found;
    // What each was written over, read off a diff where it is one
    // character: a diff of its own letters finds some of them in the
    // base's words around it ("Claude" in "cold"). A construct the base
    // holds as often, unchanged, stays as it is, matched to itself: stood in
    // for too, it differs from the base, and a diff joins it with a new one
    // near it into one change written over its marks.
    const QList<UnitRange> places = placesOfConstructsTheBaseLacks(base, text, stretches);
    if (places.isEmpty())
        return found;
    const QList<GainedStretch> gained = gainedStretches(base, text, places, &changedUnits);
    for (const GainedStretch &each : gained) {
        const TextRange range(each.place.first, each.place.second - each.place.first);
        const QStringView construct = QStringView(text).mid(range.location, range.length);
        const auto [from, to] = each.over;
        if (!holdsDelimiter(QStringView(base).mid(from, to - from)))
            found[construct].append({range, from, to});
    }
    return found;
}

// A construct of one side written over words a construct of the other
// side was also written over: the base stretch both cover, where each copy
// holds that stretch (its construct and the base's words beside it), and
// what each copy's writer typed among those words.
struct OverSameWords {
    qsizetype from = 0;
    qsizetype to = 0;
    TextRange inLocal;
    TextRange inRemote;
    QString typedInLocal;
    QString typedInRemote;
};

// Where `copy` holds the base stretch [from, to) around `construct`
// (written over part of it, `fresh`), and what the copy's writer typed
// among the base's words beside it: nothing unless those words are there
// in order with no mark among what was typed, and the construct's
// original text is the words it was written over.
std::optional<TextRange> heldAround(const QString &base, const QString &copy, QStringView construct,
                                    const Fresh &fresh, qsizetype from, qsizetype to, QString &typed)
{
    if (CriticMarkup::reject(construct.toString()) != QStringView(base).mid(fresh.from, fresh.to - fresh.from))
        return std::nullopt;
    const auto isTyped = [](QChar c) { return !CriticMarkup::holdsMarkCharacter(QStringView(&c, 1)); };
    QString before;
    qsizetype start = fresh.range.location;
    for (qsizetype at = fresh.from; at > from; --start) {
        if (start == 0)
            return std::nullopt;
        const QChar c = copy.at(start - 1);
        if (c == base.at(at - 1))
            --at;
        else if (isTyped(c))
            before.prepend(c);
        else
            return std::nullopt;
    }
    QString after;
    qsizetype end = fresh.range.end();
    for (qsizetype at = fresh.to; at < to; ++end) {
        if (end == copy.size())
            return std::nullopt;
        const QChar c = copy.at(end);
        if (c == base.at(at))
            ++at;
        else if (isTyped(c))
            after.append(c);
        else
            return std::nullopt;
    }
    typed = before + after;
    return TextRange(start, end - start);
}

// `construct` written over `words` in place of those it stands on: the
// words it marks, deletes or replaces, with its remarks after it.
QString overWords(const QString &construct, QStringView words)
{
    const QList<CriticMarkup::Node> nodes = CriticMarkup::tree(construct);
    if (nodes.isEmpty() || !nodes.first().children.isEmpty())
        return addedOnly(construct);
    const Span &main = nodes.first().span;
    const QStringView remarks = QStringView(construct).mid(main.nsRange.end());
    switch (main.kind) {
    case Kind::highlight:
        return QStringLiteral("{==") + words.toString() + QStringLiteral("==}") + remarks.toString();
    case Kind::deletion:
    case Kind::substitution:
        return CriticMarkup::changeMarkup(main.kind, words, main.newView()) + remarks.toString();
    case Kind::addition:
    case Kind::comment:
        break;
    }
    return addedOnly(construct);
}

// One side's construct and the other side's, written over some of the same
// words, as one stretch over all the words either covered, each word once:
// the one that starts first (a change before a highlight over the same
// words, else the other side's) whole, then the later over the words past
// it, or, where the first covers all its words, only what it adds to them
// (a suggestion's new words, a remark). Side by side, never one inside the
// other.
QString besideOverSameWords(const QString &base, QStringView first, const Fresh &inFirst, QStringView later,
                            const Fresh &inLater)
{
    if (inLater.to <= inFirst.to)
        return first.toString() + addedOnly(later.toString());
    const QStringView past = QStringView(base).mid(inFirst.to, inLater.to - inFirst.to);
    const QStringView words = past.trimmed();
    if (words.isEmpty())
        return first.toString() + addedOnly(later.toString());
    const qsizetype lead = words.data() - past.data();
    return first.toString() + past.left(lead).toString() + overWords(later.toString(), words)
        + past.mid(lead + words.size()).toString();
}

// A highlight one side wrote and a suggested deletion or replacement the
// other side wrote over overlapping but different words ("left" marked,
// "lef" suggested deleted): the change stands whole over its own words,
// since Accept and Reject read them, and the highlight keeps the words of
// its own outside them, before the change, after it, or a piece on each
// side, its remark after its last piece (after the change where none is
// left). Every word once, nothing inside another construct, so any reader
// of the markup reads both. Nothing where the two are of other kinds or
// over the same words, which `besideOverSameWords` joins.
std::optional<QString> highlightBesideChange(const QString &base, QStringView one, const Fresh &inOne,
                                             QStringView other, const Fresh &inOther)
{
    if (inOne.from == inOther.from && inOne.to == inOther.to)
        return std::nullopt;
    const auto leading = [](QStringView construct) -> std::optional<Span> {
        const QList<CriticMarkup::Node> nodes = CriticMarkup::tree(construct.toString());
        if (nodes.isEmpty() || !nodes.first().children.isEmpty())
            return std::nullopt;
        return nodes.first().span;
    };
    const std::optional<Span> first = leading(one);
    const std::optional<Span> second = leading(other);
    if (!first || !second)
        return std::nullopt;
    const auto isChange = [](Kind kind) { return kind == Kind::deletion || kind == Kind::substitution; };
    const bool oneMarks = first->kind == Kind::highlight && isChange(second->kind);
    if (!oneMarks && !(second->kind == Kind::highlight && isChange(first->kind)))
        return std::nullopt;
    const QStringView highlight = oneMarks ? one : other;
    const Span &marked = oneMarks ? *first : *second;
    const Fresh &inHighlight = oneMarks ? inOne : inOther;
    const QStringView change = oneMarks ? other : one;
    const Fresh &inChange = oneMarks ? inOther : inOne;
    const QStringView remarks = highlight.mid(marked.nsRange.end());

    // The words of the highlight on one side of the change, marked again,
    // the blanks at their ends outside the marks.
    const auto piece = [&](qsizetype from, qsizetype to, bool last) {
        if (from >= to)
            return QString();
        const QStringView words = QStringView(base).mid(from, to - from);
        const QStringView kept = words.trimmed();
        if (kept.isEmpty())
            return words.toString();
        const qsizetype lead = kept.data() - words.data();
        return words.left(lead).toString() + QStringLiteral("{==") + kept.toString() + QStringLiteral("==}")
            + (last ? remarks.toString() : QString()) + words.mid(lead + kept.size()).toString();
    };
    const auto holdsWords = [&](qsizetype from, qsizetype to) {
        return from < to && !QStringView(base).mid(from, to - from).trimmed().isEmpty();
    };
    const bool after = holdsWords(inChange.to, inHighlight.to);
    const bool before = holdsWords(inHighlight.from, inChange.from);
    QString joined = piece(inHighlight.from, inChange.from, !after) + change.toString();
    if (!before && !after)
        joined += remarks.toString();
    return joined + piece(inChange.to, inHighlight.to, true);
}

// The copies joined with every construct either wrote over the base's
// plain words kept whole: each stands in as one character while the copies are
// merged, what both wrote the same once, and is written back in the join.
// Where one of each side stands at the same words, the later keeps only
// what it adds to them, so the words are there once: taking every
// suggestion gives both sides' words, rejecting every one the words as
// they were. One of each side written over some of the same words (a
// highlight and a suggestion on one word) stand side by side over them,
// one change of both taken as made in the base: keys either typed beside
// them stay beside them, keys typed among their words stand after them,
// and neither is written into the other. `edits` as the character merge
// gives them, in the join.
std::optional<QString> mergeWithConstructsWhole(const QString &base, const QString &local, const QString &remote,
                                                QList<TextRange> &edits)
{
    struct Whole {
        QStringView construct;
        Fresh fresh;
        bool shared = false;
        bool ofLocal = false;
        qsizetype pairedWith = -1;
        QChar mark;
        // Constructs of one copy side by side, taken as one: this merge's
        // join of a construct of the other copy with one of them.
        bool joinHeld = false;
    };
    const QHash<QStringView, QList<Fresh>> localFresh = newConstructs(base, local);
    const QHash<QStringView, QList<Fresh>> remoteFresh = newConstructs(base, remote);
    if (localFresh.isEmpty() && remoteFresh.isEmpty())
        return std::nullopt;
    QList<Whole> wholes;
    QList<std::pair<qsizetype, Fresh>> sharedInRemote;
    for (auto it = localFresh.cbegin(); it != localFresh.cend(); ++it) {
        const auto there = remoteFresh.constFind(it.key());
        const bool shared = it->size() == 1 && there != remoteFresh.cend() && there->size() == 1;
        for (const Fresh &fresh : *it) {
            if (shared)
                sharedInRemote.append({wholes.size(), there->first()});
            wholes.append({it.key(), fresh, shared, true, -1, QChar(), false});
        }
    }
    for (auto it = remoteFresh.cbegin(); it != remoteFresh.cend(); ++it) {
        const auto here = localFresh.constFind(it.key());
        if (it->size() == 1 && here != localFresh.cend() && here->size() == 1)
            continue;
        for (const Fresh &fresh : *it)
            wholes.append({it.key(), fresh, false, false, -1, QChar(), false});
    }
    const auto isChange = [](QStringView construct) {
        return !construct.startsWith(u"{==");
    };
    // A construct of this side and one of the other's over some of the same
    // words as the join writes them: the one that starts first whole, the
    // later beside it.
    const auto joinedPair = [&](const Whole &whole, const Whole &theirs) {
        const bool oursFirst =
            whole.fresh.from < theirs.fresh.from
            || (whole.fresh.from == theirs.fresh.from
                && (whole.fresh.to > theirs.fresh.to
                    || (whole.fresh.to == theirs.fresh.to && isChange(whole.construct)
                        && !isChange(theirs.construct))));
        const Whole &first = oursFirst ? whole : theirs;
        const Whole &later = oursFirst ? theirs : whole;
        const std::optional<QString> apart =
            highlightBesideChange(base, first.construct, first.fresh, later.construct, later.fresh);
        return apart.value_or(besideOverSameWords(base, first.construct, first.fresh, later.construct, later.fresh));
    };

    // Constructs of the two sides over some of the same words, each over
    // none of the words of another of the other side's.
    const auto overlap = [](const Whole &a, const Whole &b) {
        return a.fresh.from < a.fresh.to && b.fresh.from < b.fresh.to && a.fresh.from < b.fresh.to
            && b.fresh.from < a.fresh.to;
    };
    // Whether the other copy's construct is this side's already joined with
    // one of its own over the same words, as this merge joins them (a join
    // of this very change made before, now made again on the room's newer
    // text): this side's whole with only what the other's adds after it,
    // or the other's with what this side's adds. Written back as it stands:
    // joined again, this side's would stand beside it a second time.
    const auto holdsJoined = [&](const Whole &one, const Whole &theirs) {
        const QStringView held = theirs.construct;
        const QStringView own = one.construct;
        if (held.size() > own.size() && held.startsWith(own)) {
            const QString rest = held.mid(own.size()).toString();
            return addedOnly(rest) == rest;
        }
        const QString added = addedOnly(own.toString());
        if (added.isEmpty() || held.size() <= added.size() || !held.endsWith(added))
            return false;
        const Whole other{held.left(held.size() - added.size()), theirs.fresh, false, false, -1, QChar(), false};
        return joinedPair(one, other) == held;
    };
    // A construct of one copy over words where the other copy holds this
    // merge's join of it with one of its own that it split (a highlight cut
    // around a change over some of its words: the change, then the
    // highlight's words past it): a join of this very change made before,
    // now made again on the room's newer text. The split pieces, with the
    // base's words between them, are taken as one construct of the other
    // copy that holds the join, so it is written back as it stands rather
    // than the first construct again beside each piece.
    struct SplitJoin {
        Whole held;
        QList<qsizetype> pieces;
    };
    const auto splitJoinOf = [&](const Whole &one) -> std::optional<SplitJoin> {
        QList<qsizetype> pieces;
        for (qsizetype j = 0; j < wholes.size(); ++j) {
            const Whole &each = wholes.at(j);
            if (each.ofLocal != one.ofLocal && !each.shared && overlap(one, each))
                pieces.append(j);
        }
        if (pieces.size() < 2)
            return std::nullopt;
        const auto at = [&](qsizetype piece) -> const Fresh & { return wholes.at(piece).fresh; };
        std::sort(pieces.begin(), pieces.end(),
                  [&](qsizetype a, qsizetype b) { return at(a).range.location < at(b).range.location; });
        const QString &copy = one.ofLocal ? remote : local;
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const Fresh &before = at(pieces.at(i - 1));
            const Fresh &after = at(pieces.at(i));
            if (before.range.end() > after.range.location || before.to > after.from
                || QStringView(copy).mid(before.range.end(), after.range.location - before.range.end())
                       != QStringView(base).mid(before.to, after.from - before.to))
                return std::nullopt;
        }
        const Fresh &first = at(pieces.first());
        const Fresh &last = at(pieces.last());
        const TextRange range(first.range.location, last.range.end() - first.range.location);
        const QStringView held = QStringView(copy).mid(range.location, range.length);
        const bool holds = std::any_of(pieces.cbegin(), pieces.cend(),
                                       [&](qsizetype piece) { return joinedPair(one, wholes.at(piece)) == held; });
        if (!holds)
            return std::nullopt;
        return SplitJoin{{held, {range, first.from, last.to}, false, !one.ofLocal, -1, QChar(), true}, pieces};
    };
    {
        QSet<qsizetype> taken;
        QList<Whole> splits;
        for (qsizetype i = 0; i < wholes.size(); ++i) {
            if (wholes.at(i).shared || taken.contains(i))
                continue;
            const std::optional<SplitJoin> split = splitJoinOf(wholes.at(i));
            if (!split || std::any_of(split->pieces.cbegin(), split->pieces.cend(),
                                      [&](qsizetype piece) { return taken.contains(piece); }))
                continue;
            for (const qsizetype piece : split->pieces)
                taken.insert(piece);
            splits.append(split->held);
        }
        if (!splits.isEmpty()) {
            QList<qsizetype> movedTo(wholes.size(), -1);
            QList<Whole> regrouped;
            for (qsizetype i = 0; i < wholes.size(); ++i) {
                if (taken.contains(i))
                    continue;
                movedTo[i] = regrouped.size();
                regrouped.append(wholes.at(i));
            }
            wholes = regrouped + splits;
            for (auto &[index, fresh] : sharedInRemote)
                index = movedTo.at(index);
        }
    }
    QList<OverSameWords> pairs;
    for (qsizetype i = 0; i < wholes.size(); ++i) {
        Whole &one = wholes[i];
        if (!one.ofLocal || one.shared)
            continue;
        qsizetype partner = -1;
        qsizetype overlapping = 0;
        for (qsizetype j = 0; j < wholes.size(); ++j) {
            if (wholes.at(j).ofLocal == one.ofLocal || wholes.at(j).shared || !overlap(one, wholes.at(j)))
                continue;
            partner = j;
            ++overlapping;
        }
        if (overlapping != 1)
            continue;
        const Whole &other = wholes.at(partner);
        const bool alone = std::none_of(wholes.cbegin(), wholes.cend(), [&](const Whole &each) {
            return each.ofLocal && &each != &one && !each.shared && overlap(each, other);
        });
        if (!alone)
            continue;
        const qsizetype from = std::min(one.fresh.from, other.fresh.from);
        const qsizetype to = std::max(one.fresh.to, other.fresh.to);
        QString typedInLocal;
        QString typedInRemote;
        const std::optional<TextRange> inLocal =
            heldAround(base, local, one.construct, one.fresh, from, to, typedInLocal);
        const std::optional<TextRange> inRemote =
            heldAround(base, remote, other.construct, other.fresh, from, to, typedInRemote);
        if (!inLocal || !inRemote)
            continue;
        one.pairedWith = pairs.size();
        wholes[partner].pairedWith = pairs.size();
        pairs.append({from, to, *inLocal, *inRemote, typedInLocal, typedInRemote});
    }

    const QList<QChar> marks = unusedMarks(wholes.size(), {base, local, remote});
    if (marks.isEmpty())
        return std::nullopt;
    // A pair stands in as one mark in the base and both copies, the mark
    // of its local construct.
    QList<StoodInStretch> inBase;
    QList<StoodInStretch> inLocal;
    QList<StoodInStretch> inRemote;
    for (qsizetype i = 0; i < wholes.size(); ++i)
        wholes[i].mark = marks.at(i);
    for (qsizetype i = 0; i < wholes.size(); ++i) {
        const Whole &whole = wholes.at(i);
        if (whole.pairedWith >= 0) {
            if (!whole.ofLocal)
                continue;
            const OverSameWords &pair = pairs.at(whole.pairedWith);
            inBase.append({pair.from, pair.to - pair.from, whole.mark});
            inLocal.append({pair.inLocal.location, pair.inLocal.length, whole.mark});
            inRemote.append({pair.inRemote.location, pair.inRemote.length, whole.mark});
            continue;
        }
        (whole.ofLocal ? inLocal : inRemote).append({whole.fresh.range.location, whole.fresh.range.length, whole.mark});
    }
    for (const auto &[index, fresh] : std::as_const(sharedInRemote))
        inRemote.append({fresh.range.location, fresh.range.length, wholes.at(index).mark});
    const auto byPlace = [](const StoodInStretch &a, const StoodInStretch &b) { return a.from < b.from; };
    std::sort(inBase.begin(), inBase.end(), byPlace);
    for (qsizetype i = 1; i < inBase.size(); ++i)
        if (inBase.at(i - 1).from + inBase.at(i - 1).length > inBase.at(i).from)
            return std::nullopt;
    QList<TextRange> stoodEdits;
    const QString stoodBase = inBase.isEmpty() ? base : withStandIns(base, std::move(inBase));
    const QString stoodLocal = withStandIns(local, std::move(inLocal));
    const QString stoodRemote = withStandIns(remote, std::move(inRemote));
    const std::optional<QString> merged = CharacterMerge::merge(stoodBase, stoodLocal, stoodRemote, &enclosures,
                                                                &stoodEdits, CharacterMerge::Overlaps::keepEveryWord);
    if (!merged)
        return std::nullopt;
    // A construct over words the other copy took out (replaced them, or
    // accepted a suggestion there) stands on words the join no longer
    // holds: written whole, it would bring them back beside what the other
    // copy put there. Only what it adds (a remark, a suggestion's new words)
    // is written back. (One that also holds keys typed among its words
    // keeps them.)
    const QList<CharacterDiff::Hunk> localHunks = CharacterDiff::hunks(base, stoodLocal);
    const QList<CharacterDiff::Hunk> remoteHunks = CharacterDiff::hunks(base, stoodRemote);
    const auto wordsTakenOutByOther = [&](const Whole &whole) {
        const QStringView words = QStringView(base).mid(whole.fresh.from, whole.fresh.to - whole.fresh.from);
        if (whole.shared || whole.joinHeld || words.trimmed().isEmpty()
            || CriticMarkup::reject(whole.construct.toString()) != words)
            return false;
        qsizetype covered = whole.fresh.from;
        for (const CharacterDiff::Hunk &hunk : whole.ofLocal ? remoteHunks : localHunks) {
            if (hunk.removed == 0 || hunk.end() <= covered)
                continue;
            if (hunk.location > covered)
                break;
            covered = hunk.end();
            if (covered >= whole.fresh.to)
                return true;
        }
        return false;
    };
    struct Placed {
        qsizetype at;
        const Whole *whole;
    };
    QList<Placed> placed;
    for (const Whole &whole : std::as_const(wholes)) {
        if (whole.pairedWith >= 0 && !whole.ofLocal)
            continue;
        if (merged->count(whole.mark) != 1)
            return std::nullopt;
        placed.append({merged->indexOf(whole.mark), &whole});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.at < b.at; });
    // The construct of a pair the other side wrote, for the local one.
    const auto partnerOf = [&](const Whole &whole) -> const Whole & {
        return *std::find_if(wholes.cbegin(), wholes.cend(), [&](const Whole &each) {
            return !each.ofLocal && each.pairedWith == whole.pairedWith;
        });
    };
    QList<WrittenBack> back;
    for (const Placed &each : std::as_const(placed)) {
        const Whole &whole = *each.whole;
        if (whole.pairedWith < 0) {
            back.append({each.at, wordsTakenOutByOther(whole) ? addedOnly(whole.construct.toString())
                                                              : whole.construct.toString()});
            continue;
        }
        // What either typed among the words stands after them, the other
        // side's first, as keys typed where the other wrote a construct do.
        const OverSameWords &pair = pairs.at(whole.pairedWith);
        const Whole &theirs = partnerOf(whole);
        QString joined;
        if (whole.joinHeld)
            joined = whole.construct.toString();
        else if (theirs.joinHeld || holdsJoined(whole, theirs))
            joined = theirs.construct.toString();
        else
            joined = joinedPair(whole, theirs);
        back.append({each.at, joined + pair.typedInRemote + pair.typedInLocal});
    }
    for (qsizetype i = 1; i < back.size(); ++i) {
        const Whole &before = *placed.at(i - 1).whole;
        const Whole &here = *placed.at(i).whole;
        if (back.at(i - 1).at + 1 != back.at(i).at || before.shared || here.shared || before.ofLocal == here.ofLocal
            || before.pairedWith >= 0 || here.pairedWith >= 0)
            continue;
        const QString words = CriticMarkup::reject(back.at(i - 1).text);
        if (!words.isEmpty() && words == CriticMarkup::reject(back.at(i).text))
            back[i].text = addedOnly(back.at(i).text);
    }
    return writeBack(*merged, back, stoodEdits, edits);
}

// The parts of a text's review constructs that their writer wrote, not the
// base's words they stand on: each remark, each suggested insertion, each
// replacement's new words.
QList<QStringView> writtenParts(const QString &text)
{
    QList<QStringView> parts;
    if (!CriticMarkup::hasMarkup(text))
        return parts;
    for (const Span &span : CriticMarkup::spans(text)) {
        if (span.kind == Kind::comment || span.kind == Kind::addition)
            parts.append(QStringView(text).mid(span.nsRange.location, span.nsRange.length));
        else if (span.kind == Kind::substitution && !span.newRange.isAbsent())
            parts.append(QStringView(text).mid(span.newRange.location, span.newRange.length));
    }
    return parts;
}

// Whether the join holds such a part that neither copy nor the base holds:
// one side's words written into a construct the other side wrote over the
// place they were typed at. A diff of the stretch the construct replaced
// finds a few of its letters in the construct's own words ("cold" in
// "Claude"), and the other side's words typed there would go in between
// them, hidden in a remark or gone with a rejected suggestion.
bool writesIntoConstructs(const QString &joined, const QString &base, const QString &local, const QString &remote)
{
    const QList<QStringView> inJoin = writtenParts(joined);
    if (inJoin.isEmpty())
        return false;
    QSet<QStringView> held;
    for (const QString *copy : {&base, &local, &remote})
        for (const QStringView part : writtenParts(*copy))
            held.insert(part);
    return std::any_of(inJoin.cbegin(), inJoin.cend(), [&](QStringView part) { return !held.contains(part); });
}

QList<ChangedUnits> changesOf(const QString &from, const QString &to)
{
    QList<ChangedUnits> changes;
    for (const CharacterDiff::Hunk &hunk : CharacterDiff::hunks(from, to))
        changes.append({{hunk.location, hunk.end()}, {hunk.insertedFrom, hunk.insertedFrom + hunk.inserted}});
    return changes;
}

// The base with a passage both copies put back alike made in it (each
// writer's Undo of a removal both made): a diff of one copy may cut it
// into pieces among letters of words it also took out beside it, each
// piece then the other copy's to put in again.
std::optional<QString> baseWithPassagePutBackAlike(const QString &base, const QString &local, const QString &remote)
{
    if (base == local || base == remote || local == remote)
        return std::nullopt;
    const QList<ChangedUnits> ofLocal = changesOf(base, local);
    const QList<ChangedUnits> ofRemote = changesOf(base, remote);
    if (std::optional<QString> alike =
            PassagePutBack::baseWithOneMadeAlike(base, local, ofLocal, remote, ofRemote, changesOf))
        return alike;
    return PassagePutBack::baseWithOneMadeAlike(base, remote, ofRemote, local, ofLocal, changesOf);
}

} // namespace

std::optional<QString> baseWithPassageBothPutIn(const QString &base, const QString &local, const QString &remote)
{
    if (base == local || base == remote || local == remote)
        return std::nullopt;
    // Two passages of no common origin share letters too, a few at a time:
    // only long runs tell that both are one passage. A diff of a passage
    // put in may keep letters of the base here and there inside it: changes
    // apart by no long run are one.
    constexpr qsizetype run = 8;
    const auto clustered = [&](const QList<ChangedUnits> &changes) {
        QList<ChangedUnits> joined;
        for (const ChangedUnits &change : changes) {
            if (!joined.isEmpty() && change.base.first - joined.back().base.second < run) {
                joined.back().base.second = change.base.second;
                joined.back().text.second = change.text.second;
            } else {
                joined.append(change);
            }
        }
        return joined;
    };
    const QList<ChangedUnits> ofLocal = clustered(changesOf(base, local));
    const QList<ChangedUnits> ofRemote = clustered(changesOf(base, remote));
    // Where a base position at no change's inside lies in a copy: before
    // what the copy put in right there, or after it.
    const auto located = [](const QList<ChangedUnits> &changes, qsizetype at, bool after) {
        qsizetype shift = 0;
        for (const ChangedUnits &change : changes) {
            if (change.base.second > at || (!after && change.base.first == at))
                break;
            shift = change.text.second - change.base.second;
        }
        return at + shift;
    };
    const auto touches = [](const ChangedUnits &change, qsizetype from, qsizetype to) {
        return change.base.first <= to && change.base.second >= from;
    };
    constexpr qsizetype shortest = 24;
    for (const ChangedUnits &start : ofLocal) {
        if (start.text.second - start.text.first < shortest)
            continue;
        // The stretch of the base both changed, widened over every change
        // of either that meets it.
        qsizetype from = start.base.first;
        qsizetype to = start.base.second;
        bool theirsMet = false;
        for (bool widened = true; widened;) {
            widened = false;
            for (const QList<ChangedUnits> *changes : {&ofLocal, &ofRemote}) {
                for (const ChangedUnits &change : *changes) {
                    if (!touches(change, from, to))
                        continue;
                    theirsMet = theirsMet || changes == &ofRemote;
                    if (change.base.first < from || change.base.second > to) {
                        from = std::min(from, change.base.first);
                        to = std::max(to, change.base.second);
                        widened = true;
                    }
                }
            }
        }
        if (!theirsMet)
            continue;
        const qsizetype ownAt = located(ofLocal, from, false);
        const qsizetype otherAt = located(ofRemote, from, false);
        const QString own = local.mid(ownAt, located(ofLocal, to, true) - ownAt);
        const QString other = remote.mid(otherAt, located(ofRemote, to, true) - otherAt);
        if (own.size() < shortest || other.size() < shortest || own == other)
            continue;
        QString common;
        qsizetype inRuns = 0;
        qsizetype at = 0;
        const auto keep = [&](qsizetype upTo) {
            common += QStringView(own).mid(at, upTo - at);
            inRuns += upTo - at >= run ? upTo - at : 0;
        };
        for (const ChangedUnits &apart : changesOf(own, other)) {
            keep(apart.base.first);
            at = apart.base.second;
        }
        keep(own.size());
        if (inRuns * 4 < std::min(own.size(), other.size()) * 3
            || !PassagePutBack::within(common, common, base) || strayDelimiters(common) > 0
            || CriticMarkup::accept(common).size() < shortest)
            continue;
        QString made = base;
        made.replace(from, to - from, common);
        return made;
    }
    return std::nullopt;
}

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             CharacterMerge::Overlaps overlaps)
{
    // Copies typed into at once; copies of a file keep what the diff reads.
    if (overlaps == CharacterMerge::Overlaps::keepEveryWord)
        if (std::optional<QString> alike = baseWithPassagePutBackAlike(base, local, remote))
            return merge(*alike, local, remote, overlaps);
    QList<TextRange> edits;
    std::optional<QString> merged = mergeWithSharedConstructs(base, local, remote, overlaps, edits);
    const bool sharesConstructs = merged.has_value();
    if (!merged) {
        std::optional<QHash<QStringView, QList<TextRange>>> inBase;
        merged = CharacterMerge::merge(base, local, remote, &enclosures, &edits, overlaps,
                                       [&](const QString &from, const QString &copy) {
                                           if (!CriticMarkup::hasMarkup(copy))
                                               return CharacterDiff::hunks(from, copy);
                                           if (!inBase)
                                               inBase = enclosuresByText(from);
                                           return hunksReadingNew(from, *inBase, copy);
                                       });
    }
    // Two sides that each wrote a review construct over the same words (two
    // suggestions for one word), or changed one differently, share the
    // delimiters the characters have in common: joined, the rest reads as
    // neither, markup broken into the text or one construct written into
    // another (a key hidden in a remark). Copies of a file that differ so
    // are no merge; copies typed into at once keep both sides' constructs
    // whole.
    // Copies typed into at once: nor may one side's words stand inside a
    // construct the other side wrote (a remark, a suggested insertion or a
    // replacement's new words) where the diff met letters of the construct
    // in the stretch it replaced; kept whole, the construct stands beside
    // them. (A construct both copies gained, typed into on both sides, is
    // left as the join of the two makes it.)
    const qsizetype strayInCopies = merged ? strayAJoinMayHold(base, local, remote) : 0;
    qsizetype strayInMerged = merged ? strayDelimiters(*merged) : 0;
    const bool stray = merged && strayInMerged > strayInCopies;
    const bool writtenInto = merged && !stray && !sharesConstructs
                             && overlaps == CharacterMerge::Overlaps::keepEveryWord
                             && writesIntoConstructs(*merged, base, local, remote);
    if (stray || writtenInto) {
        if (overlaps == CharacterMerge::Overlaps::conflict)
            return std::nullopt;
        QList<TextRange> wholeEdits;
        const std::optional<QString> whole = mergeWithConstructsWhole(base, local, remote, wholeEdits);
        const qsizetype strayInWhole = whole ? strayDelimiters(*whole) : 0;
        if (whole && strayInWhole <= strayInCopies
            && (!writtenInto || !writesIntoConstructs(*whole, base, local, remote))) {
            merged = whole;
            strayInMerged = strayInWhole;
            edits = std::move(wholeEdits);
        }
    }
    if (!merged || edits.isEmpty() || !CriticMarkup::hasMarkup(*merged))
        return merged;
    // A copy may hold markup already broken (a highlight's marks inside a
    // suggestion): taking this side's words out of that suggestion would
    // put the suggestion inside the highlight.
    QString kept = keptOutOfChanges(*merged, edits, local);
    if (kept != *merged && strayDelimiters(kept) > strayInMerged)
        return merged;
    return kept;
}

} // namespace velto::MarkupMerge
