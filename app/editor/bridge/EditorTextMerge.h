#pragma once

#include "app/editor/bridge/BufferBridge.h"

#include <QString>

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
// answers whether the editor's text changed.
bool takeStoredText(MarkdownEditor &editor, const QString &storedText);

// Shows the edit another editor of the same document just published
// (BufferBridge::lastEdit of its bridge), as if typed here: this editor
// publishes the same text itself. False when this editor's text is not the
// one the edit was made on (or holds tracked changes, whose marks an edit of
// the text does not carry); the caller then takes the stored text instead.
bool followEdit(MarkdownEditor &editor, const BufferBridge::Edit &edit);

} // namespace EditorTextMerge

} // namespace velto
