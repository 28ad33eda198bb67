#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/review/TrackedText.h"
#include "app/editor/rules/HighlightContext.h"

#include <QList>
#include <QString>
#include <optional>

// The editor's buffer holds tracked changes as plain text plus marks (the
// author of a pending insertion or deletion on a stretch); the document holds
// them as review markup. These pure functions convert between the two and
// plan the edits that tracked deletion and resolution make on the buffer.
namespace velto::TrackedMarks {

// A marked stretch of the buffer: marks are sorted, never overlap, and a
// stretch both inserted and deleted counts as deleted.
using Mark = MarkdownHighlighter::TrackedRun;

// The buffer's runs: plain text between the marks, merged.
QList<TrackedText::Run> runs(const QString &buffer, const QList<Mark> &marks);
// The document text of a buffer: the buffer itself without marks, else the
// runs written as review markup.
QString markedUp(const QString &buffer, const QList<Mark> &marks);
// The marks of a list of runs, at their offsets in the runs' joined text.
QList<Mark> marksOf(const QList<TrackedText::Run> &runs);

// Whether a document text holds a tracked insertion, deletion or
// substitution (cheap: looks for the opening marks only).
bool holdsChanges(const QString &markedUpText);
struct Materialized {
    QString text;
    QList<Mark> marks;
    // Where each change construct of the document text lies, as written.
    QList<TrackedText::SpanMap> changes;
};
// The buffer text and marks of a document text with review markup.
Materialized materialize(const QString &markedUpText);

// What a tracked deletion does to each stretch of the deleted range: plain
// text is marked deleted, pending insertions are removed outright, and
// what is already deleted or is hidden comment markup is left alone.
enum class Action { mark, remove, leave };
struct Segment {
    TextRange range;
    Action action = Action::mark;
    friend bool operator==(const Segment &, const Segment &) = default;
};
// The segments of `range`, first to last. `hidden` must be sorted.
QList<Segment> deletionSegments(TextRange range, const QList<Mark> &marks, const QList<TextRange> &hidden);

// Resolving changes: a stretch is removed, or loses its mark and stays.
enum class Fix { remove, makePlain };
struct Resolution {
    TextRange range;
    Fix fix = Fix::remove;
    friend bool operator==(const Resolution &, const Resolution &) = default;
};
// The edits that accept or reject the marks inside `within` (of one author,
// or of everyone), last first so that they apply in order.
QList<Resolution> resolution(const QList<Mark> &marks, TextRange within, const std::optional<QString> &author,
                             bool accept);

// The buffer range of the change (a deletion and the same author's insertion
// right after it are one change) at a buffer offset; a change ending the
// buffer is found from its end too.
std::optional<TextRange> changeAt(const QString &buffer, const QList<Mark> &marks, qint64 offset);
qsizetype changeCount(const QString &buffer, const QList<Mark> &marks);
// The buffer ranges of every change, first to last.
QList<TextRange> changeRanges(const QString &buffer, const QList<Mark> &marks);
// The change after the caret (forward) or before it, wrapping around at
// the ends; nothing without changes.
std::optional<TextRange> adjacentChange(const QList<TextRange> &changes, qint64 caret, bool forward);

} // namespace velto::TrackedMarks
