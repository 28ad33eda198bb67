#pragma once

#include "app/model/review/WordReviewPlacement.h"

#include <QString>

// The sentences that close a Word review import.
namespace velto::WordReviewReport {

// What came in, what the project already had, the word about decisions
// made in Word on the writer's own changes (said only when the manuscript
// held some before the import), and how many items could not be placed. The summary
// document's name is added by the caller once it is written.
QString message(const WordReviewPlacement::Counts &counts, bool manuscriptHadChanges);
// " Each one is listed, with why, in Draft ▸ Import Summary ▸ “…” (not compiled)."
QString summarySentence(const std::optional<QString> &manuscriptFolderTitle, const QString &summaryTitle);

QString nothingFoundMessage(const QString &fileName);
QString unreadableMessage(const QString &fileName, const QString &reason);
QString otherProjectMessage(const QString &fileName);

} // namespace velto::WordReviewReport
