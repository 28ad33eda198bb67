#pragma once

#include "VeltoCore/model/ProjectManifest.h"

#include <QList>
#include <QString>

namespace velto::SearchResultsRules {

// The search counts as saved when its text (trimmed of spaces and tabs) is
// empty or is exactly the query of a saved search.
bool isSaved(const QString &searchQuery, const QList<SavedSearch> &savedSearches);

// "1 matching document", "12 matching documents".
QString countLine(qsizetype count);

} // namespace velto::SearchResultsRules
