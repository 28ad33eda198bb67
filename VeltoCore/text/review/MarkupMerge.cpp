#include "VeltoCore/text/review/MarkupMerge.h"

#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/CharacterMerge.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

#include <algorithm>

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

// What this side wrote inside a passage the other side suggested deleting
// or replacing is taken out of that suggestion: accepting it keeps the
// writer's words, rejecting it gives the writer's text.
QString keptOutOfChanges(const QString &text, const QList<TextRange> &edits)
{
    const QList<Span> spans = CriticMarkup::spans(text);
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

// How many review markup delimiters stand in the text outside every review
// construct: pieces of one that no longer parses.
qsizetype strayDelimiters(const QString &text)
{
    if (!CriticMarkup::hasMarkup(text))
        return 0;
    static const QStringView delimiters[] = {u"{++", u"++}", u"{--", u"--}", u"{~~", u"~~}", u"~>",
                                             u"{==", u"==}", u"{>>", u"<<}"};
    const QList<Span> spans = CriticMarkup::spans(text);
    qsizetype stray = 0;
    for (const QStringView delimiter : delimiters) {
        for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, at + delimiter.size())) {
            const TextRange range(at, delimiter.size());
            const bool inside = std::any_of(spans.cbegin(), spans.cend(), [&](const Span &span) {
                return span.nsRange.location <= range.location && range.end() <= span.nsRange.end();
            });
            if (!inside)
                ++stray;
        }
    }
    return stray;
}

// The review constructs of a text, each with the remarks right after it,
// by their text.
QHash<QStringView, QList<TextRange>> enclosuresByText(const QString &text)
{
    QHash<QStringView, QList<TextRange>> found;
    for (const TextRange &range : enclosures(text))
        found[QStringView(text).mid(range.location, range.length)].append(range);
    return found;
}

// The constructs a copy holds once that the base lacks, and the units of
// the base each was written over.
QList<GainedStretch> gainedConstructs(const QString &base, const QString &copy,
                                      const QHash<QStringView, QList<TextRange>> &inBase)
{
    const QHash<QStringView, QList<TextRange>> inCopy = enclosuresByText(copy);
    QList<UnitRange> places;
    for (auto it = inCopy.cbegin(); it != inCopy.cend(); ++it)
        if (it->size() == 1 && !inBase.contains(it.key()))
            places.append({it->first().location, it->first().end()});
    std::sort(places.begin(), places.end());
    return gainedStretches(base, copy, places, [](const QString &from, const QString &to) {
        QList<ChangedUnits> changes;
        for (const CharacterDiff::Hunk &hunk : CharacterDiff::hunks(from, to))
            changes.append({{hunk.location, hunk.end()}, {hunk.insertedFrom, hunk.insertedFrom + hunk.inserted}});
        return changes;
    });
}

// A review construct both copies gained that the base lacks (the same
// comment written into both by other programs): one change of both.
QList<SharedStretch> sharedConstructs(const QString &base, const QString &local, const QString &remote)
{
    if (!CriticMarkup::hasMarkup(local) || !CriticMarkup::hasMarkup(remote))
        return {};
    const QHash<QStringView, QList<TextRange>> inBase = enclosuresByText(base);
    return sharedStretches(base, local, remote, gainedConstructs(base, local, inBase),
                           gainedConstructs(base, remote, inBase), [](QStringView construct) {
                               QList<UnitRange> pieces;
                               for (const CriticMarkup::Node &node : CriticMarkup::tree(construct.toString()))
                                   pieces.append({node.span.nsRange.location, node.span.nsRange.end()});
                               return pieces;
                           });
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
    // A place in the join with the marks, in the written-back one.
    const WrittenBackPlaces moved(*merged, shared, &SharedStretch::inOne);
    edits.clear();
    for (const TextRange &edit : std::as_const(stoodEdits)) {
        const qsizetype start = moved(edit.location);
        edits.append(TextRange(start, moved(edit.end()) - start));
    }
    return joined;
}

} // namespace

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             CharacterMerge::Overlaps overlaps)
{
    QList<TextRange> edits;
    std::optional<QString> merged = mergeWithSharedConstructs(base, local, remote, overlaps, edits);
    if (!merged)
        merged = CharacterMerge::merge(base, local, remote, &enclosures, &edits, overlaps);
    // Two sides that each wrote a review construct over the same words (two
    // suggestions for one word) share the delimiters the characters have in
    // common: joined, the rest reads as neither, markup broken into the
    // text. Copies of a file that differ so are no merge.
    if (merged && overlaps == CharacterMerge::Overlaps::conflict
        && strayDelimiters(*merged) > std::max(strayDelimiters(local), strayDelimiters(remote)))
        return std::nullopt;
    if (!merged || edits.isEmpty() || !CriticMarkup::hasMarkup(*merged))
        return merged;
    return keptOutOfChanges(*merged, edits);
}

} // namespace velto::MarkupMerge
