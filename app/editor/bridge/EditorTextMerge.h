#pragma once

#include "VeltoCore/history/CharacterDiff.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/ProjectTypes.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace velto {

class MarkdownEditor;

// How an editor takes in a change of its document that it did not make: as
// edits of the few places that differ, never by loading the text anew. The
// caret, the selection and everything the writer sees away from the
// changes stay on the same words, and the undo history is kept (the change
// is one step of it).
namespace EditorTextMerge {

// Brings the editor to the document's stored text (review markup included)
// after a change made elsewhere: a command, an outside program, another
// editor. Anything typed that the editor has not published yet is merged
// with it and published. Nothing happens while an input method composes;
// answers whether the editor's text changed. A long chapter changed from
// outside is taken in over several turns (StoredTextTake): the answer is
// then that it will change, and the editor holds the text once its
// coordinator has no pending work (runPendingWork finishes it at once).
// Every change comes in through IncomingEdits, as the edits between the
// buffer and the text. A change from outside the writer's hand (another
// program, a collaborator, an import) is no step of the writer's undo
// history: Undo never takes it back, and still takes back the writer's own
// steps before and after it; a change the writer made elsewhere (a
// command) is one step.
bool takeStoredText(MarkdownEditor &editor, const QString &storedText,
                    DocumentTextEvents::Origin origin = DocumentTextEvents::Origin::writer);

// Finishes a stored text on its way here and now (for what needs the
// editor to hold the text at once); nothing when none is.
void finishStoredText(MarkdownEditor &editor);

// Before the editor leaves its document (a switch, closing): a stored
// text on its way is dropped if the buffer is still as it was and nothing
// was typed meanwhile (the document holds that text already), else
// finished now, so the buffer is never read half taken in.
void leaveStoredText(MarkdownEditor &editor);

// Shows the edits made in `source`, another editor of the same document,
// since this one held `publishedBefore`, as if typed here: each place where
// the two buffers differ is replaced as an edit of its own (one undo step
// each) and takes the tracked-change marks it has in `source`. This editor
// then publishes the same text itself. False when this editor did not hold
// `publishedBefore` (the document's text the edits were made on), or only
// marks changed; the caller then takes the stored text instead.
bool followEdit(MarkdownEditor &editor, const MarkdownEditor &source, const QString &publishedBefore);

// Shows a collaborator's edits of `before` (one after the other, each in
// the text the edits before it left; the inserted text is `after`'s at the
// edit's place) as typing is shown, outside the writer's undo history (as
// takeStoredText takes a change from outside). A caret stays before text
// inserted right at it while it sits right after the writer's own last key
// or where the collaborator starts a run, and follows their keys that go on
// from their last ones; a selection never takes their text in (BufferEdits).
// So the writer's next key follows the writer's own last letter, never
// lands inside the collaborator's run of keys, and replaces only what the
// writer selected. False, with nothing changed, unless the editor shows
// `before` as it is, with nothing between its buffer and the text (no
// tracked-change marks, no composition, no line endings or characters the
// buffer holds otherwise) and the edits bring none of that in.
bool takeRemoteEdits(MarkdownEditor &editor, const QString &before, const QString &after,
                     const QList<ChangedRange> &changes);
// Whether takeRemoteEdits would take them.
bool mayTakeRemoteEdits(const MarkdownEditor &editor, const QString &before, const QString &after,
                        const QList<ChangedRange> &changes);

// The steps of takeStoredText a take over several turns shares.
namespace TakeSteps {
// Once the buffer holds `target` (text and marks; its change constructs,
// in its editor text, at `changes`): the bridge, the publication, what was
// published, the whole pass, the scroll position and the bookkeeping of
// the typing passes. Called with the editor's own edit flags set.
void tookText(MarkdownEditor &editor, const QString &target, const QList<TrackedText::SpanMap> &changes,
              const QString &storedText, bool publishAfter, int scroll);
} // namespace TakeSteps

} // namespace EditorTextMerge

} // namespace velto
