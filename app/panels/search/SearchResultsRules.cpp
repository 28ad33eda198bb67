/*
 * Decides whether a search text counts as saved and words the count of hits; both functions keep
 * no state.
 */
#include "app/panels/search/SearchResultsRules.h"

#include "app/model/search/SearchHits.h"

namespace velto::SearchResultsRules {

bool isSaved(const QString &searchQuery, const QList<SavedSearch> &savedSearches)
{
    // Only the typed text is trimmed; the saved queries are compared as stored, case included.
    const QString trimmed = SearchHits::trimmedQuery(searchQuery);
    return trimmed.isEmpty() || std::any_of(savedSearches.begin(), savedSearches.end(),
                                            [&](const SavedSearch &saved) { return saved.query == trimmed; });
}

QString countLine(qsizetype count)
{
    // Only 1 is singular, so 0 gives "0 matching documents".
    return QString::number(count) + QStringLiteral(" matching document") + (count == 1 ? QString() : u"s"_qs);
}

} // namespace velto::SearchResultsRules
