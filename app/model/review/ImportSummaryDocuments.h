#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The "Import Summary" documents of the binder: one document of that title
// in the manuscript folder (or at the top level) that says what it is for,
// and under it one child per import that left something out, naming the
// file and the time, repeating the import's message and listing each item
// with why. None of them compiles; the writer deletes them when done.
namespace ImportSummaryDocuments {

inline const QString summaryTitle = QStringLiteral("Import Summary");

// Writes the summary of one import and returns the title of its document;
// nothing (and nothing written) without entries or without a project folder.
std::optional<QString> writeImportSummary(ProjectModel &model, const QString &fileName, const QStringList &entries,
                                          const QString &message);

// The "Import Summary" document and every document under it: what they
// quote was not placed, so no review import looks for passages there.
IdSet summaryDocumentIDs(ProjectModel &model);

// The text of one import's document.
QString importText(const QString &fileName, const QString &importedOn, const QString &message,
                   const QStringList &entries);

} // namespace ImportSummaryDocuments
} // namespace velto
