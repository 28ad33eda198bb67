#pragma once

#include "app/editor/bridge/BufferEdits.h"
#include "app/editor/review/TrackedMarks.h"

#include <QList>
#include <optional>

class QTextDocument;

namespace velto {

class MarkdownEditor;

// The one way into an open editor for a change the writer did not type
// there: a collaborator's keys, a text another program or the in-app
// endpoint wrote, an import, a long text taken in over several turns, a
// command that changed the document elsewhere. Whatever the source, the
// change comes as edits of the buffer (a whole new text diffed into edits
// first) and the marks the buffer is to hold after them, and goes into the
// buffer here alone: outside the writer's grouping of keys, every position
// the editor keeps moving by one rule (BufferEdits): the caret and the
// selection (a caret right after the writer's last key, one where another
// hand's keys go on from their last ones), the writer's undo history.
namespace IncomingEdits {

enum class Hand {
    // Another hand's: no step of the writer's undo history, which moves
    // its own steps through it.
    other,
    // The writer's own, made elsewhere (a command on the document, another
    // pane): one step of the writer's history.
    writer,
};

// How the editor takes it in.
enum class Pass {
    // As it takes a change from outside: nothing is published or looked at
    // here; the caller does the bookkeeping and the whole pass.
    quiet,
    // As it takes typing: the text change pipeline runs (the edited
    // paragraphs highlighted, the text published), looking at the edits,
    // not at the caret.
    asTyped,
};

struct Change {
    BufferEditList edits;
    // The marks the whole buffer is to hold after the edits (merged, in
    // order); none leaves the marks as the edits leave them.
    std::optional<QList<TrackedMarks::Mark>> marks;
    // Or, for a change of marks taken a part at a time: ranges to clear,
    // then marks to set.
    QList<TextRange> clearMarks;
    QList<TrackedMarks::Mark> setMarks;
    // The writer's own typing shown from another pane: a caret at the
    // place moves on with it, as if typed there (not by the rule for
    // another hand's text); a selection still never takes it in.
    bool caretsFollowTyping = false;
};

void apply(MarkdownEditor &editor, const Change &change, Hand hand, Pass pass);

// The marks of `have` that `want` lacks and the other way round, both in
// order and apart: what a buffer holding `have` clears and sets to hold
// `want`.
struct MarkChanges {
    QList<TrackedMarks::Mark> clear;
    QList<TrackedMarks::Mark> set;
};
MarkChanges markChanges(const QList<TrackedMarks::Mark> &have, const QList<TrackedMarks::Mark> &want);
// Marks as the buffer reads them back: touching stretches of one stamp
// are one mark.
QList<TrackedMarks::Mark> joinedMarks(const QList<TrackedMarks::Mark> &marks);

} // namespace IncomingEdits

} // namespace velto
