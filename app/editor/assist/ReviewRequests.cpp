/*
 * Picks the passage a comment applies to, builds suggestion markup, and keeps a passage's position
 * valid while the document changes. The functions keep no state, so the caller holds the range
 * between calls. followEdit carries that range across one edit at a time, and rewriteTarget then
 * accepts it only if it still holds the text that was sent.
 */
#include "app/editor/assist/ReviewRequests.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/editor/tables/SourceLines.h"

#include <QTextBoundaryFinder>

namespace velto::ReviewRequests {

namespace {

TextRange sentenceAround(const QString &text, qint64 caret)
{
    const TextRange line = SourceLines::lineRangeAt(text, caret);
    const QString lineText = text.mid(line.location, line.length);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, lineText);
    qint64 start = 0;
    // Boundaries are offsets within the line. A caret exactly on one belongs to the sentence
    // before it: in "One. Two." offset 5 selects "One. ".
    for (qint64 end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const qint64 offset = caret - line.location;
        if (offset >= start && offset <= end)
            return TextRange::fromBounds(line.location + start, line.location + end);
        start = end;
    }
    return line;
}

} // namespace

std::optional<CommentTarget> commentTarget(const QString &text, TextRange selection)
{
    TextRange passage = selection.length > 0 ? selection : sentenceAround(text, selection.location);
    const QString passageText = text.mid(passage.location, passage.length);
    const QString quote = passageText.trimmed();
    // Narrows the range to the trimmed quote, so surrounding blanks stay outside the anchor; a
    // blank passage keeps its range.
    if (!quote.isEmpty()) {
        const qsizetype at = passageText.indexOf(quote);
        if (at >= 0)
            passage = TextRange(passage.location + at, quote.size());
    }
    const auto anchor = InlineComments::widenedPassageRange(passage, text);
    if (!anchor)
        return std::nullopt;
    CommentTarget target{*anchor, quote};
    // With comments already in the text, the quote is retaken from the widened anchor, with
    // tracked changes accepted.
    if (!InlineComments::parse(text).isEmpty())
        target.quote = CriticMarkup::acceptedText(text.mid(anchor->location, anchor->length)).trimmed();
    return target;
}

Edges whiteSpaceEdges(QStringView passage)
{
    Edges edges;
    while (edges.leading < passage.size() && passage.at(edges.leading).isSpace())
        ++edges.leading;
    // Stops at the leading run, so an all-blank passage counts as leading only and the two never
    // overlap.
    while (edges.trailing < passage.size() - edges.leading && passage.at(passage.size() - 1 - edges.trailing).isSpace())
        ++edges.trailing;
    return edges;
}

QString suggestionMarkup(const QString &oldText, const QString &replacement, const QString &author)
{
    if (oldText == replacement)
        return oldText;
    return CriticMarkup::attributeChanges(TrackedDiff::trackedMarkup(oldText, replacement), author);
}

std::optional<TextRange> followEdit(TextRange passage, TextRange edited, qint64 changeInLength)
{
    // `edited` is measured after the edit; subtracting the change gives the old end. Inserting 3
    // characters at 2 gives 2 + 3 - 3 = 2, so a passage at 10 moves to 13.
    const qint64 oldEnd = edited.location + edited.length - changeInLength;
    if (oldEnd <= passage.location)
        return TextRange(passage.location + changeInLength, passage.length);
    if (edited.location >= passage.end())
        return passage;
    // The edit reached inside the passage, so it can't be followed.
    return std::nullopt;
}

std::optional<TextRange> rewriteTarget(const QString &text, const std::optional<TextRange> &followed, const QString &sent)
{
    if (!followed || followed->location < 0 || followed->end() > text.size())
        return std::nullopt;
    if (QStringView(text).mid(followed->location, followed->length) != sent)
        return std::nullopt;
    return followed;
}

} // namespace velto::ReviewRequests
