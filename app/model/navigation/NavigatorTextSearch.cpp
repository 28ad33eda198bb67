/*
 * Searches the documents' lines on a background worker and keeps the last hits delivered, which
 * stay readable until newer ones replace them.
 */
#include "app/model/navigation/NavigatorTextSearch.h"

namespace velto {

NavigatorTextSearch::NavigatorTextSearch(NavigatorTexts &texts, QObject *parent)
    : QObject(parent), m_work(texts, [this](QList<NavigatorRows::TextHit> hits) {
          m_hits = std::move(hits);
          emit hitsChanged();
      })
{
}

void NavigatorTextSearch::search(const QString &query, const QList<NavigatorRows::SearchedDocument> &documents,
                                 const std::optional<QUuid> &current)
{
    // The arguments are copied, since the work may wait behind a running search.
    m_work.run([query, documents, current](const NavigatorTexts::TextOf &textOf) {
        return NavigatorRows::searchText(query, documents, current, textOf);
    });
}

} // namespace velto
