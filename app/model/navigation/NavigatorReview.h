#pragma once

#include "app/model/navigation/NavigatorRows.h"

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

// The open comments, then the suggested changes, of each document in the
// order given (each group by position in its text).
QList<ReviewStop> reviewStops(const QList<SearchedDocument> &documents,
                              const std::function<QString(const QUuid &)> &textOf);
// The stops whose quote, detail and author match the filter, in their order.
QList<ReviewStop> filteredReviewStops(const QList<ReviewStop> &stops, const QString &filter);

// One labelled figure, table, equation or listing ("{#fig:map}").
struct Figure {
    QString label; // "fig:map"
    QString caption;
    QUuid documentID;
    QString documentTitle;
    int referenceCount = 0; // "@fig:map" written anywhere
    friend bool operator==(const Figure &, const Figure &) = default;
};

QList<Figure> figures(const QList<SearchedDocument> &documents, const std::function<QString(const QUuid &)> &textOf);
QList<Figure> filteredFigures(const QList<Figure> &figures, const QString &filter);

} // namespace velto::NavigatorRows
