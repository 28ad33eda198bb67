#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/compile/assembly/CompileOptions.h"
#include "app/model/review/DocComments.h"
#include "app/model/review/WordMarkup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

class ProjectModel;

namespace CommentExport {

// The choices of the compile window, in order, with their labels ("Leave
// out", "In the document", …; "Remove (accept all)", …).
QList<CommentRendering> allRenderings();
QString label(CommentRendering rendering);
bool includesReviewFile(CommentRendering rendering);
QList<TrackedChangeOutput> allTrackedChangeOutputs();
QString label(TrackedChangeOutput output);

QString latexEscape(const QString &text);
// Text that Markdown reads literally: every character that could start
// markup, raw HTML or an entity is backslash-escaped.
QString markdownEscape(const QString &text);
// A comment as a LaTeX margin note (raw inline) or as a bracketed span.
// Names and texts are escaped for the form they are written in.
QString renderExportComment(const DocComment &comment, bool latex, bool onRemovedText);

// The comments of one document rendered into its export text. `wordNumbers`
// are the Word comment numbers (by comment id) when rendering for Word.
QString exportTextWithComments(const QString &text, const QUuid &documentID,
                               const QList<DocComment> &sidecarComments, const IdTable<int> &wordNumbers,
                               bool forWord, bool latex);

// Numbers the open comments of the whole manuscript from 1 for Word (side-file
// comments without a quote left out) and returns the entries to write;
// `numbers` is refilled.
QList<WordMarkup::CommentEntry> wordCommentEntries(ProjectModel &model, IdTable<int> &numbers);
// The same over the documents (outside the Trash, in binder order), a reader
// of their texts and their side-file and server comments: any thread. A
// comment that names no author is `sender`'s, one without a date goes
// undated.
QList<WordMarkup::CommentEntry> wordCommentEntries(const QList<QUuid> &documents,
                                                   const std::function<QString(const QUuid &)> &textOf,
                                                   const IdTable<QList<DocComment>> &storedComments,
                                                   IdTable<int> &numbers, const QString &sender);
// The same rendering for one binder document of the model.
QString exportTextWithComments(ProjectModel &model, const QString &text, const QUuid &documentID, bool forWord,
                               bool latex);

// The renderings the manuscript assembly calls for this window's project:
// comments into each document's text, and its review markup as Word
// revisions.
ReviewExportHooks exportHooks(ProjectModel &model);

// The separate review file: every open comment of the given documents (the
// compiled ones: a document left out keeps its notes) by document, as
// Markdown. `today` is the date line's text.
QString commentsAppendix(ProjectModel &model, const QString &today, const QList<QUuid> &documents);

} // namespace CommentExport
} // namespace velto
