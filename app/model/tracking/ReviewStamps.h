#pragma once

#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// "Mark as Reviewed": a document's binder item remembers who reviewed it
// and on which day.
namespace ReviewStamps {

// Stamps the item with today's date (UTC, "yyyy-MM-dd") under the reviewer's
// name, writes the manifest and tells the writer. False when no such item.
bool markReviewed(ProjectModel &model, const QUuid &item, const QString &reviewer);

} // namespace ReviewStamps
} // namespace velto
