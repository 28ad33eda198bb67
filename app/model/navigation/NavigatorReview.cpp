/*
 * Gathers the open review items and the labelled figures of a list of documents, and narrows both
 * by a typed filter. Texts are read through the `textOf` callback, and nothing is kept between
 * calls. reviewStops groups the side-file items by document first, then walks the documents once
 * and adds four groups for each. figures needs two passes, because a label may be cited in a
 * document other than its own. The filters differ in order: stops stay where they are, figures are
 * ranked.
 */
#include "app/model/navigation/NavigatorReview.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/FuzzyMatch.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

namespace velto::NavigatorRows {

namespace {

// A replacement of nothing but whitespace counts as a deletion; any other is returned untrimmed.
QString suggestedDetail(const QString &replacement)
{
    return replacement.trimmed().isEmpty() ? QStringLiteral("(delete)") : replacement;
}

} // namespace

QList<ReviewStop> reviewStops(const QList<SearchedDocument> &documents,
                              const std::function<QString(const QUuid &)> &textOf, const ReviewSideItems &side)
{
    // The side files' open items by document, each list by position.
    IdTable<QList<SidecarComment>> sideComments;
    for (const SidecarComment &comment : side.comments)
        if (!comment.resolved)
            sideComments[comment.documentID].append(comment);
    // Stable, so comments at the same location keep the order they have in `side.comments`.
    for (QList<SidecarComment> &list : sideComments)
        std::stable_sort(list.begin(), list.end(), [](const SidecarComment &a, const SidecarComment &b) {
            return a.location < b.location;
        });
    IdTable<QList<Suggestion>> sideSuggestions;
    for (const Suggestion &suggestion : side.suggestions)
        if (suggestion.isOpen())
            sideSuggestions[suggestion.documentID].append(suggestion);
    for (QList<Suggestion> &list : sideSuggestions)
        ProjectSuggestions::sortByLocation(list);

    QList<ReviewStop> stops;
    for (const SearchedDocument &document : documents) {
        const QString text = textOf(document.id);
        // Texts without markup skip both the comment parse and the span scan below.
        const bool marked = CriticMarkup::hasMarkup(text);
        const auto stop = [&](const QString &quote, const QString &detail, const QString &author,
                              bool isSuggestion) {
            stops.append({quote, detail, author, document.id, document.title, isSuggestion});
        };
        if (marked) {
            QList<InlineComment> comments = InlineComments::parse(text);
            // Sorted by where the comment itself starts, not by the passage it quotes.
            std::stable_sort(comments.begin(), comments.end(), [](const InlineComment &a, const InlineComment &b) {
                return a.commentRange.location < b.commentRange.location;
            });
            for (const InlineComment &comment : std::as_const(comments))
                if (!comment.resolved)
                    stop(comment.quote(), comment.body, comment.author, false);
        }
        // Outside the `marked` test, so a document with plain or empty text still lists its side
        // items. The lookup goes by the documents given: an item of a document not among them is
        // not listed.
        for (const SidecarComment &comment : sideComments.value(document.id))
            stop(comment.quote, comment.body, comment.author, false);
        if (marked) {
            const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
            for (const CriticMarkup::Span &span : spans) {
                // Only these three kinds suggest a change of text; other spans are passed over
                // here.
                if (span.kind != CriticMarkup::Kind::addition && span.kind != CriticMarkup::Kind::deletion
                    && span.kind != CriticMarkup::Kind::substitution)
                    continue;
                stop(span.oldText(), suggestedDetail(span.newText()),
                     CriticMarkup::author(span, spans).value_or(QString()), true);
            }
        }
        for (const Suggestion &suggestion : sideSuggestions.value(document.id))
            stop(suggestion.quote, suggestedDetail(suggestion.replacement), suggestion.author, true);
    }
    return stops;
}

QList<ReviewStop> filteredReviewStops(const QList<ReviewStop> &stops, const QString &filter)
{
    if (filter.isEmpty())
        return stops;
    QList<ReviewStop> kept;
    for (const ReviewStop &stop : stops) {
        // Only the presence of a score counts, not its size: a filter of spaces scores 0 and keeps
        // every stop. The fields are joined by spaces, so one query can run from the quote into
        // the detail or the author.
        if (FuzzyMatch::score(filter, stop.quote + u' ' + stop.detail + u' ' + stop.author))
            kept.append(stop);
    }
    return kept;
}

QList<Figure> figures(const QList<SearchedDocument> &documents, const std::function<QString(const QUuid &)> &textOf)
{
    QList<Figure> list;
    QStringList texts;
    for (const SearchedDocument &document : documents) {
        // Texts without figures are kept too, since they may hold references to figures elsewhere.
        texts.append(textOf(document.id));
        list.append(DocumentNavigator::figures(texts.last(), document.id, document.title));
    }
    if (list.isEmpty())
        return list;
    const QHash<QString, qint64> counts = DocumentNavigator::referenceCounts(texts);
    // A label nobody refers to gets 0, and figures sharing a label get the same count.
    for (Figure &figure : list)
        figure.referenceCount = counts.value(figure.label);
    return list;
}

QList<Figure> filteredFigures(const QList<Figure> &list, const QString &filter)
{
    if (filter.isEmpty())
        return list;
    return FuzzyMatch::ranked(list, filter, [](const Figure &figure) { return figure.label + u' ' + figure.caption; });
}

} // namespace velto::NavigatorRows
