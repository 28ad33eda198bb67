#pragma once

#include "app/model/review/WordReview.h"

#include <QString>
#include <optional>

// The entries of an import's "Import Summary" document: one block per
// reviewer comment or tracked change that could not be brought in, with
// why. Everything a reviewer wrote is escaped, so it reads as text.
namespace velto::ImportSummary {

QString dateSuffix(const std::optional<QDateTime> &date);
// “text” on one line, or "*(nothing)*".
QString quote(const QString &text);
QString commentEntry(const WordReview::Comment &comment, const std::optional<QString> &documentTitle,
                     const QString &reason);
QString changeEntry(const WordReview::Change &change, const std::optional<QString> &documentTitle,
                    const QString &reason);

} // namespace velto::ImportSummary
