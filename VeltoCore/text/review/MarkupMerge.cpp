#include "VeltoCore/text/review/MarkupMerge.h"

#include "VeltoCore/history/CharacterMerge.h"
#include "VeltoCore/text/review/CriticMarkup.h"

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

} // namespace

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             CharacterMerge::Overlaps overlaps)
{
    QList<TextRange> edits;
    std::optional<QString> merged = CharacterMerge::merge(base, local, remote, &enclosures, &edits, overlaps);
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
