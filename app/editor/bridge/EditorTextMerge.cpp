#include "app/editor/bridge/EditorTextMerge.h"

#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace velto::EditorTextMerge {

namespace {

// Replaces the hunks (positions in the buffer before the edit, plus
// `offset`) with their text from `source`, last first so each position
// still holds, as one undo step. Inserted text carries no format of the
// text around it: the highlighting gives it its own.
void replaceHunks(QTextDocument *document, const QList<CharacterDiff::Hunk> &hunks, qint64 offset, const QString &source)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto it = hunks.crbegin(); it != hunks.crend(); ++it) {
        cursor.setPosition(int(offset + it->location));
        cursor.setPosition(int(offset + it->end()), QTextCursor::KeepAnchor);
        if (it->inserted == 0)
            cursor.removeSelectedText();
        else
            cursor.insertText(source.mid(it->insertedFrom, it->inserted), QTextCharFormat());
    }
    cursor.endEditBlock();
}

int reviewMarkerCount(const QString &text)
{
    return int(text.count(QStringLiteral("{++")) + text.count(QStringLiteral("{--")) + text.count(QStringLiteral("{~~")));
}

} // namespace

bool takeStoredText(MarkdownEditor &editor, const QString &storedText)
{
    EditorCoordinator &c = editor.coordinator();
    CitationTextView &view = *editor.textView();
    if (c.lastPublishedText && *c.lastPublishedText == storedText)
        return false;
    // A text too long to edit is shown in part, read-only: it is loaded
    // again, never merged into the part shown.
    if (c.showsPart() || storedText.size() > MarkdownEditor::editableLimit) {
        c.loadText(storedText);
        c.fullPass();
        return true;
    }
    // A composition is never edited under the writer; the next update
    // compares again.
    if (view.hasMarkedText())
        return false;

    // What the writer typed that the binding has not received yet stays:
    // it is merged with the stored text and published after this.
    const QString current = editor.publishedText();
    QString target = storedText;
    bool publishAfter = false;
    if (c.lastPublishedText && current != *c.lastPublishedText) {
        if (std::optional<QString> merged = MarkupMerge::merge(*c.lastPublishedText, current, storedText)) {
            target = *merged;
            publishAfter = target != storedText;
        }
    }

    const TrackedMarks::Materialized wanted = TrackedMarks::materialize(BufferBridge::editorTextFor(target));
    QTextDocument *document = view.document();
    const bool marks = TrackedDocument::mayHoldMarks(document) || !wanted.marks.isEmpty();
    const QList<CharacterDiff::Hunk> hunks = CharacterDiff::hunks(view.editorText(), wanted.text);

    const int scroll = view.verticalScrollBar()->value();
    const bool wasMaterializing = std::exchange(c.isMaterializingTracked, true);
    // The editor's own pipeline neither publishes these edits back nor
    // records them as typing.
    const bool wasRewriting = std::exchange(c.trackEditInProgress, true);
    QTextCursor marksCursor(document);
    marksCursor.beginEditBlock(); // text and marks: one undo step
    replaceHunks(document, hunks, 0, wanted.text);
    if (marks) {
        TrackedDocument::setMark(document, TextRange(0, document->characterCount() - 1), std::nullopt);
        for (const TrackedMarks::Mark &mark : wanted.marks)
            TrackedDocument::setMark(document, mark.range, TrackedDocument::Stamp{mark.deletion, mark.author});
    }
    marksCursor.endEditBlock();
    editor.bridge().load(target);
    c.lastPublishedText = storedText;
    c.fullPass();
    view.verticalScrollBar()->setValue(scroll);
    c.trackEditInProgress = wasRewriting;
    c.isMaterializingTracked = wasMaterializing;
    c.trackedBaseline.reset();
    c.previousCaretLocation = view.textCursor().position();
    CitationTextView::State &state = view.state();
    state.trackedTableBlockStart = TextRange::NotFound;
    state.trackedGridCaretLine = TextRange::NotFound;
    state.trackedGridBlockStart = TextRange::NotFound;
    c.lastMarkerCount = reviewMarkerCount(target);

    if (publishAfter) {
        // Not from inside the change that brought the stored text: the
        // binding hears of it once that change is done.
        QPointer<MarkdownEditor> guard(&editor);
        const std::optional<QUuid> document = c.currentDocID;
        QTimer::singleShot(0, &editor, [guard, document] {
            if (guard && guard->coordinator().currentDocID == document)
                guard->coordinator().textDidChange();
        });
    }
    return true;
}

bool followEdit(MarkdownEditor &editor, const BufferBridge::Edit &edit)
{
    CitationTextView &view = *editor.textView();
    QTextDocument *document = view.document();
    if (view.hasMarkedText() || TrackedDocument::mayHoldMarks(document))
        return false;
    const QString &shown = view.editorText();
    const BufferBridge &bridge = editor.bridge();
    if (shown.size() != edit.oldEditorSize || bridge.editorText().size() != edit.oldEditorSize
        || bridge.exactText().size() != edit.oldExactSize || edit.start < 0
        || edit.start + edit.removed.size() > shown.size()
        || QStringView(shown).mid(edit.start, edit.removed.size()) != edit.removed)
        return false;

    const QList<CharacterDiff::Hunk> hunks = CharacterDiff::hunks(edit.removed, edit.inserted);
    // What only the writer's own typing does stays with the editor typed in:
    // committing a keyword tag (this editor's caret may sit after an old
    // "#name" the edit has nothing to do with) and telling the window
    // whether there is something to clear at the caret.
    CitationTextView::State &state = view.state();
    EditorCoordinator &c = editor.coordinator();
    const auto tagCommit = std::exchange(state.onTagCommitted, {});
    const auto clearTarget = std::exchange(c.parent.onClearTargetChange, {});
    replaceHunks(document, hunks, edit.start, edit.inserted);
    state.onTagCommitted = tagCommit;
    c.parent.onClearTargetChange = clearTarget;
    return true;
}

} // namespace velto::EditorTextMerge
