#pragma once

#include "app/model/pdfpages/PdfPages.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// "Import Review from PDF…": a reviewer's annotations turned into review
// markup of the binder documents. Highlights, underlines and squiggles on a
// passage become comments on it; strike-outs become suggested deletions and
// carets suggested insertions, each with the reviewer's author tag; notes,
// text boxes and whatever cannot be placed safely become standalone comments
// at the end of one document. Whatever is already in the documents is not
// imported twice.
namespace PdfReviewImport {

// Annotation texts longer than this are cut (with an ellipsis).
inline constexpr qsizetype longestNote = 20000;

enum class NoteOutcome { added, duplicate, noTarget };
NoteOutcome addUnanchoredNote(ProjectModel &model, const QString &note, const QString &author,
                              const QDateTime &date);
std::optional<QUuid> unanchoredNoteTarget(ProjectModel &model);

// Imports the pages' annotations and returns the report shown to the writer;
// `imported`, when given, tells whether anything came in.
QString importPages(ProjectModel &model, const QList<PdfPage> &pages, const QString &fileName,
                    bool *imported = nullptr);
// Reads and imports the file, and shows the report in the window's alert.
void importPDFReview(ProjectModel &model, const QString &path);

} // namespace PdfReviewImport
} // namespace velto
