#pragma once

#include "app/model/navigation/NavigatorRows.h"
#include "app/model/review/DocComments.h"
#include "app/model/review/Suggestions.h"

namespace velto::NavigatorRows {

// One open review item: a comment not resolved, or a suggested change.
struct ReviewStop {
    QString quote;  // the passage it concerns
    QString detail; // the comment, or the replacement ("(delete)" for none)
    QString author;
    QUuid documentID;
    QString documentTitle;
    bool isSuggestion = false;
    friend bool operator==(const ReviewStop &, const ReviewStop &) = default;
};

// The review items kept beside the texts, for every document.
struct ReviewSideItems {
    QList<SidecarComment> comments;
    QList<Suggestion> suggestions;
};

// The open review items of each document in the order given: the comments
// written in its text, then its side-file comments, then the changes
// suggested in its text, then its side-file suggestions (each group by
// position). A document without text still lists its side-file items.
QList<ReviewStop> reviewStops(const QList<SearchedDocument> &documents,
                              const std::function<QString(const QUuid &)> &textOf,
                              const ReviewSideItems &side = {});
// The stops whose quote, detail and author match the filter, in their order.
QList<ReviewStop> filteredReviewStops(const QList<ReviewStop> &stops, const QString &filter);

using Figure = DocumentNavigator::Figure;

// The labelled items of the documents given (the manuscript's, in binder
// order), each with the number of "@" references to it in those documents.
QList<Figure> figures(const QList<SearchedDocument> &documents, const std::function<QString(const QUuid &)> &textOf);
QList<Figure> filteredFigures(const QList<Figure> &figures, const QString &filter);

} // namespace velto::NavigatorRows
