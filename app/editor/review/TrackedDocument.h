#pragma once

#include "app/editor/review/ShownText.h"
#include "app/editor/review/TrackedMarks.h"

#include <optional>

class QTextCharFormat;
class QTextDocument;

// Tracked-change marks as they live in the editor's QTextDocument: the
// author of a pending insertion or deletion as a character format property
// (so an edit block holding text and marks is one undo step).
namespace velto::TrackedDocument {

// The marks of [from, to) of the buffer (the whole buffer by default),
// merged, a stretch both inserted and deleted counted as deleted. Line
// breaks carry marks too (on the paragraph separator).
QList<TrackedMarks::Mark> marks(const QTextDocument *document, qint64 from = 0, qint64 to = -1);
// The marks of a short stretch [from, to) (what an edit just wrote), at
// offsets from `from`: read from its characters alone, without first
// looking whether the document holds marks at all.
QList<TrackedMarks::Mark> marksWithin(const QTextDocument *document, qint64 from, qint64 to);
// Whether any character may carry a mark: false is certain and cheap (a
// look at the document's formats, not at its text).
bool mayHoldMarks(const QTextDocument *document);
// Whether any character carries a mark (stops at the first it finds).
bool holdsMark(const QTextDocument *document);
// The document text of a buffer whose editor text is `bufferText`.
QString markedUpText(const QTextDocument *document, const QString &bufferText);
// The buffer's text (of `range`, or all of it) as it reads with its
// suggestions: without what is marked deleted (ShownText).
ShownText::Text shownText(const QTextDocument *document, const QString &bufferText,
                          std::optional<TextRange> range = std::nullopt);
// The text Find searches: the shown text without the review markup the
// editor hides either (comments, the marks of highlights), so a phrase
// reads whole across a comment's passage.
ShownText::Text searchedText(const QTextDocument *document, const QString &bufferText);

// Sets the mark of a range (none, an insertion or a deletion by an author),
// keeping every other property of its characters. Call inside an edit block
// to join an undo step.
struct Stamp {
    bool deletion = false;
    QString author;
};
void setMark(QTextDocument *document, TextRange range, const std::optional<Stamp> &stamp);
// Gives a freshly loaded buffer exactly these marks, outside the undo history.
void loadMarks(QTextDocument *document, const QList<TrackedMarks::Mark> &marks);
// A format with the marks removed and the given one set.
QTextCharFormat stamped(QTextCharFormat format, const std::optional<Stamp> &stamp);

} // namespace velto::TrackedDocument
