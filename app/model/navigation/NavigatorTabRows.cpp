/*
 * Gathers review stops or figures on a background worker. Both loads go through the same
 * NavigatorWork, so a request for one tab replaces a waiting request for the other, and loaded()
 * tells when the new rows are in place.
 */
#include "app/model/navigation/NavigatorTabRows.h"

namespace velto {

NavigatorTabRows::NavigatorTabRows(NavigatorTexts &texts, QObject *parent)
    : QObject(parent), m_work(texts, [this](Rows rows) {
          m_rows = std::move(rows);
          emit loaded();
      })
{
}

void NavigatorTabRows::loadReview(const QList<NavigatorRows::SearchedDocument> &documents,
                                  const NavigatorRows::ReviewSideItems &side)
{
    // The lists are captured by value, as the work can run after this call has returned.
    m_work.run([documents, side](const NavigatorTexts::TextOf &textOf) {
        return Rows{QStringLiteral("review"), NavigatorRows::reviewStops(documents, textOf, side), {}};
    });
}

void NavigatorTabRows::loadFigures(const QList<NavigatorRows::SearchedDocument> &documents)
{
    m_work.run([documents](const NavigatorTexts::TextOf &textOf) {
        return Rows{QStringLiteral("figures"), {}, NavigatorRows::figures(documents, textOf)};
    });
}

} // namespace velto
