#include "app/editor/bridge/EditorTextMerge.h"

#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/StoredTextTake.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace velto::EditorTextMerge {

namespace {

// Replaces the hunks (positions in the buffer before the edit, plus
// `offset`) with their text from `source`, last first so each position
// still holds, as one undo step.
void replaceHunks(QTextDocument *document, const QList<CharacterDiff::Hunk> &hunks, qint64 offset, const QString &source)
{
    TakeSteps::replaceHunks(document, hunks, 0, hunks.size(), offset, source);
}

int reviewMarkerCount(const QString &text)
{
    return int(text.count(QStringLiteral("{++")) + text.count(QStringLiteral("{--")) + text.count(QStringLiteral("{~~")));
}

// The hunks grouped by place: hunks with a short stretch of one line
// between them are one place.
QList<QList<CharacterDiff::Hunk>> placesApart(const QList<CharacterDiff::Hunk> &hunks, const QString &from)
{
    constexpr qsizetype nearby = 200;
    QList<QList<CharacterDiff::Hunk>> places;
    for (const CharacterDiff::Hunk &hunk : hunks) {
        if (!places.isEmpty()) {
            const qsizetype gapStart = places.last().last().end();
            const qsizetype gap = hunk.location - gapStart;
            if (gap < nearby && !QStringView(from).mid(gapStart, gap).contains(u'\n')) {
                places.last().append(hunk);
                continue;
            }
        }
        places.append({hunk});
    }
    return places;
}

// `range` of the document takes the tracked-change marks of the source at
// the range moved by `shift`.
void copyMarks(QTextDocument *document, const QTextDocument *source, TextRange range, qsizetype shift)
{
    TrackedDocument::setMark(document, range, std::nullopt);
    for (const TrackedMarks::Mark &mark : TrackedDocument::marks(source, range.location + shift, range.end() + shift))
        TrackedDocument::setMark(document, TextRange(mark.range.location - shift, mark.range.length),
                                 TrackedDocument::Stamp{mark.deletion, mark.author});
}

bool sameMark(const TrackedMarks::Mark &x, const TrackedMarks::Mark &y)
{
    return x.range == y.range && x.deletion == y.deletion && x.author == y.author;
}

// The stretch of a buffer from the first mark that differs between two
// lists of marks of one text to the last, if any does.
std::optional<TextRange> differingMarks(const QList<TrackedMarks::Mark> &a, const QList<TrackedMarks::Mark> &b)
{
    const qsizetype both = std::min(a.size(), b.size());
    qsizetype head = 0;
    while (head < both && sameMark(a.at(head), b.at(head)))
        ++head;
    if (head == a.size() && head == b.size())
        return std::nullopt;
    qsizetype tail = 0;
    while (tail < both - head && sameMark(a.at(a.size() - 1 - tail), b.at(b.size() - 1 - tail)))
        ++tail;
    qsizetype from = std::numeric_limits<qsizetype>::max();
    qsizetype to = 0;
    for (const QList<TrackedMarks::Mark> *marks : {&a, &b}) {
        if (head < marks->size() - tail) {
            from = std::min(from, marks->at(head).range.location);
            to = std::max(to, marks->at(marks->size() - 1 - tail).range.end());
        }
    }
    return TextRange::fromBounds(from, to);
}

} // namespace

namespace TakeSteps {

// Inserted text carries no format of the text around it: the highlighting
// gives it its own.
void replaceHunks(QTextDocument *document, const QList<CharacterDiff::Hunk> &hunks, qsizetype first, qsizetype end,
                  qint64 offset, const QString &source)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype i = end - 1; i >= first; --i) {
        const CharacterDiff::Hunk &hunk = hunks.at(i);
        cursor.setPosition(int(offset + hunk.location));
        cursor.setPosition(int(offset + hunk.end()), QTextCursor::KeepAnchor);
        if (hunk.inserted == 0)
            cursor.removeSelectedText();
        else
            cursor.insertText(source.mid(hunk.insertedFrom, hunk.inserted), QTextCharFormat());
    }
    cursor.endEditBlock();
}

QList<TrackedMarks::Mark> unmatched(const QList<TrackedMarks::Mark> &from, const QList<TrackedMarks::Mark> &other)
{
    QList<TrackedMarks::Mark> lacking;
    qsizetype j = 0;
    for (const TrackedMarks::Mark &mark : from) {
        while (j < other.size() && other.at(j).range.location < mark.range.location)
            ++j;
        if (j == other.size() || !sameMark(other.at(j), mark))
            lacking.append(mark);
    }
    return lacking;
}

QList<TrackedMarks::Mark> joinedMarks(const QList<TrackedMarks::Mark> &marks)
{
    QList<TrackedMarks::Mark> joined;
    joined.reserve(marks.size());
    for (const TrackedMarks::Mark &mark : marks) {
        if (mark.range.length <= 0)
            continue;
        if (!joined.isEmpty() && joined.last().range.end() == mark.range.location
            && joined.last().deletion == mark.deletion && joined.last().author == mark.author)
            joined.last().range.length += mark.range.length;
        else
            joined.append(mark);
    }
    return joined;
}

void tookText(MarkdownEditor &editor, const QString &target, const QString &storedText, bool publishAfter, int scroll)
{
    EditorCoordinator &c = editor.coordinator();
    CitationTextView &view = *editor.textView();
    editor.bridge().load(target);
    c.lastPublishedText = storedText;
    c.fullPass();
    view.verticalScrollBar()->setValue(scroll);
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
}

} // namespace TakeSteps

bool takeStoredText(MarkdownEditor &editor, const QString &storedText, DocumentTextEvents::Origin origin)
{
    EditorCoordinator &c = editor.coordinator();
    CitationTextView &view = *editor.textView();
    StoredTextTake *pending = c.storedTextTake();
    if (pending && pending->storedText() == storedText)
        return true; // on its way
    if (!pending && c.lastPublishedText && *c.lastPublishedText == storedText)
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
    // it is merged with the stored text and published after this. While a
    // take is on its way the buffer holds part of it and the writer's keys
    // wait: what the writer had typed is what that take merged.
    const QString current = pending ? pending->writerText() : editor.publishedText();
    QString target = storedText;
    bool publishAfter = false;
    if (c.lastPublishedText && current != *c.lastPublishedText) {
        if (std::optional<QString> merged = MarkupMerge::merge(*c.lastPublishedText, current, storedText)) {
            target = *merged;
            publishAfter = target != storedText;
        }
    }
    // The keys held by a take this one replaces are typed after it.
    std::vector<std::unique_ptr<QEvent>> heldKeys = pending ? pending->takeHeldKeys() : decltype(heldKeys){};
    c.setStoredTextTake(nullptr);

    // A long chapter changed from outside (where the writer's undo history
    // is not kept anyway) is taken in over several turns, so the window
    // never stops for the whole comparison and edit.
    const bool outside = origin == DocumentTextEvents::Origin::outside;
    if (outside && std::max(target.size(), view.editorText().size()) >= StoredTextTake::threshold) {
        auto take = std::make_unique<StoredTextTake>(editor, storedText, target, publishAfter, current);
        StoredTextTake &started = *take;
        started.holdKeys(std::move(heldKeys));
        c.setStoredTextTake(std::move(take));
        started.start();
        return true;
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
    // The writer's caret stays where the writer left it: text the stored
    // change inserts right at it (a comment's opening mark an import put
    // before the words just typed) comes after it, so the next keys land
    // where the writer was typing, never inside that markup.
    QTextCursor caret = view.textCursor();
    caret.setKeepPositionOnInsert(true);
    // Another's change stays out of the writer's undo history; the steps
    // before it could only be undone through it, so they go with it.
    const bool undoEnabled = document->isUndoRedoEnabled();
    if (outside)
        document->setUndoRedoEnabled(false);
    QTextCursor marksCursor(document);
    marksCursor.beginEditBlock(); // text and marks: one undo step
    replaceHunks(document, hunks, 0, wanted.text);
    if (marks) {
        // Only the marks that differ are set again: a format set over the
        // whole buffer has every paragraph laid out and highlighted anew,
        // which on a long chapter freezes the window, and a review import
        // adds thousands of marks beside thousands that stay.
        const QList<TrackedMarks::Mark> have = TrackedDocument::marks(document);
        const QList<TrackedMarks::Mark> want = TakeSteps::joinedMarks(wanted.marks);
        for (const TrackedMarks::Mark &mark : TakeSteps::unmatched(have, want))
            TrackedDocument::setMark(document, mark.range, std::nullopt);
        for (const TrackedMarks::Mark &mark : TakeSteps::unmatched(want, have))
            TrackedDocument::setMark(document, mark.range, TrackedDocument::Stamp{mark.deletion, mark.author});
    }
    marksCursor.endEditBlock();
    if (outside)
        document->setUndoRedoEnabled(undoEnabled);
    caret.setKeepPositionOnInsert(false);
    if (caret.position() != view.textCursor().position() || caret.anchor() != view.textCursor().anchor())
        view.setTextCursor(caret);
    TakeSteps::tookText(editor, target, storedText, publishAfter, scroll);
    c.trackEditInProgress = wasRewriting;
    c.isMaterializingTracked = wasMaterializing;
    StoredTextTake::type(view, std::move(heldKeys));
    return true;
}

void finishStoredText(MarkdownEditor &editor)
{
    if (StoredTextTake *pending = editor.coordinator().storedTextTake())
        pending->finishNow();
}

void leaveStoredText(MarkdownEditor &editor)
{
    EditorCoordinator &c = editor.coordinator();
    StoredTextTake *pending = c.storedTextTake();
    if (!pending)
        return;
    // Untouched and nothing typed meanwhile: the buffer is the text that
    // was published, and the document already holds the stored one.
    if (!pending->touchedBuffer() && !pending->holdsKeys())
        c.setStoredTextTake(nullptr);
    else
        pending->finishNow();
}

bool followEdit(MarkdownEditor &editor, const MarkdownEditor &source, const QString &publishedBefore)
{
    CitationTextView &view = *editor.textView();
    EditorCoordinator &c = editor.coordinator();
    // Only an editor that held the very text the edit was made on follows
    // it; a composition is never edited under the writer.
    if (view.hasMarkedText() || c.showsPart() || !c.lastPublishedText)
        return false;
    if (c.lastPublishedText->constData() != publishedBefore.constData() && *c.lastPublishedText != publishedBefore)
        return false;
    QTextDocument *document = view.document();
    const QTextDocument *sourceDocument = source.textView()->document();
    const QString &shown = view.editorText();
    const QString &edited = source.textView()->editorText();
    // The two buffers agree but for the edits: where they differ is what
    // was typed, removed or pasted. They agreed when their editors last
    // showed the same, and each changed only its own stretch since: what
    // lies before both stretches, and after them, is not read again.
    const std::optional<TextRange> mine = c.changedSinceShared.within(shown.size());
    const std::optional<TextRange> theirs = source.coordinator().changedSinceShared.within(edited.size());
    const qsizetype shorter = std::min(shown.size(), edited.size());
    const qsizetype knownPrefix = std::clamp<qsizetype>(
        std::min(mine ? mine->location : shown.size(), theirs ? theirs->location : edited.size()), 0, shorter);
    const qsizetype knownSuffix = std::max<qsizetype>(
        0, std::min(shown.size() - (mine ? mine->end() : 0), edited.size() - (theirs ? theirs->end() : 0)));
    const qsizetype prefix = TextDifference::commonPrefix(shown, edited, knownPrefix);
    if (prefix == shown.size() && prefix == edited.size())
        return false; // marks alone changed: the stored text tells how
    const qsizetype limit = shorter - prefix;
    const qsizetype suffix = TextDifference::commonSuffix(shown, edited, limit, std::min(knownSuffix, limit));
    const QString removed = shown.mid(prefix, shown.size() - suffix - prefix);
    const QString inserted = edited.mid(prefix, edited.size() - suffix - prefix);
    // Tracked changes live in the buffers as marks the text does not carry:
    // the edited stretches take those they have in the editor typed in.
    const bool marked = TrackedDocument::mayHoldMarks(document) || TrackedDocument::mayHoldMarks(sourceDocument);

    // What only the writer's own typing does stays with the editor typed in:
    // committing a keyword tag (this editor's caret may sit after an old
    // "#name" the edit has nothing to do with) and telling the window
    // whether there is something to clear at the caret.
    CitationTextView::State &state = view.state();
    const auto tagCommit = std::exchange(state.onTagCommitted, {});
    const auto clearTarget = std::exchange(c.parent.onClearTargetChange, {});
    const bool wasFollowing = std::exchange(c.followingEdit, true);
    // Edits taken after a wait may lie far apart (a word here, a deletion
    // at the end): each place is one edit of its own, so what looks at an
    // edit (highlighting, the gutter, the layout) reads its paragraphs
    // alone, not the text between them. Text and marks of one place change
    // together: one step to undo.
    const QList<QList<CharacterDiff::Hunk>> places = placesApart(CharacterDiff::hunks(removed, inserted), removed);
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        // The places below this one are not shown yet: here the place
        // starts where it started before, in the source where it starts now.
        const qsizetype here = prefix + place->first().location;
        const qsizetype there = prefix + place->first().insertedFrom;
        const qsizetype length = place->last().insertedFrom + place->last().inserted - place->first().insertedFrom;
        QTextCursor step(document);
        step.beginEditBlock();
        replaceHunks(document, *place, prefix, inserted);
        if (marked && length > 0)
            copyMarks(document, sourceDocument, TextRange(here, length), there - here);
        step.endEditBlock();
        // Laid out now, before the next paint: a paragraph that grew or
        // shrank repaints what lies below it in that very paint.
        for (QTextBlock block = document->findBlock(int(here)); block.isValid(); block = block.next()) {
            view.editorLayout()->blockBoundingRect(block);
            if (block.position() + block.length() > here + length)
                break;
        }
    }
    // A mark changed where no text did (a suggestion marked deleted, away
    // from the places or between them): the stretch from the first mark
    // that differs to the last takes the marks it has there. The two
    // buffers agreed when their editors last showed the same: marks can
    // differ only where either changed since, and only that is read.
    const std::optional<TextRange> changed =
        marked ? ChangedSpan::joined(c.changedSinceShared.within(document->characterCount() - 1),
                                     source.coordinator().changedSinceShared.within(document->characterCount() - 1))
               : std::nullopt;
    if (changed) {
        if (const std::optional<TextRange> differing =
                differingMarks(TrackedDocument::marks(document, changed->location, changed->end()),
                               TrackedDocument::marks(sourceDocument, changed->location, changed->end()))) {
            QTextCursor step(document);
            step.beginEditBlock();
            copyMarks(document, sourceDocument, *differing, 0);
            step.endEditBlock();
        }
    }
    c.followingEdit = wasFollowing;
    state.onTagCommitted = tagCommit;
    c.parent.onClearTargetChange = clearTarget;
    return true;
}

bool takeRemoteEdits(MarkdownEditor &editor, const QString &before, const QString &after,
                     const QList<ChangedRange> &changes)
{
    CitationTextView &view = *editor.textView();
    EditorCoordinator &c = editor.coordinator();
    if (view.hasMarkedText() || c.showsPart() || !c.lastPublishedText || changes.isEmpty())
        return false;
    if (c.lastPublishedText->constData() != before.constData() && *c.lastPublishedText != before)
        return false;
    QTextDocument *document = view.document();
    if (TrackedDocument::mayHoldMarks(document) || view.editorText() != before)
        return false;
    // What is inserted must stand in the buffer as it is, and bring no
    // review markup the buffer would show as marks.
    bool breaks = false;
    for (const ChangedRange &change : changes) {
        if (change.location < 0 || change.location + change.newLength > after.size())
            return false;
        const QStringView inserted = QStringView(after).mid(change.location, change.newLength);
        if (inserted.contains(u'{') || inserted.contains(u'}')
            || BufferBridge::editorTextFor(inserted.toString()) != inserted)
            return false;
        breaks = breaks || inserted.contains(u'\n');
    }
    // Nor a line break into a comment, which the buffer holds otherwise.
    if (breaks && BufferBridge::editorTextFor(after) != after)
        return false;

    CitationTextView::State &state = view.state();
    const auto tagCommit = std::exchange(state.onTagCommitted, {});
    const auto clearTarget = std::exchange(c.parent.onClearTargetChange, {});
    const bool wasFollowing = std::exchange(c.followingEdit, true);
    QTextCursor caret = view.textCursor();
    caret.setKeepPositionOnInsert(true);
    // A collaborator's keys are no step of the writer's undo history, as
    // any change from outside the writer's hand (see takeStoredText).
    const bool undoEnabled = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const ChangedRange &change : changes) {
        const int at = int(std::min<qint64>(change.location, document->characterCount() - 1));
        cursor.setPosition(at);
        cursor.setPosition(int(std::min<qint64>(at + change.oldLength, document->characterCount() - 1)),
                           QTextCursor::KeepAnchor);
        if (change.newLength == 0)
            cursor.removeSelectedText();
        else
            cursor.insertText(after.mid(change.location, change.newLength), QTextCharFormat());
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoEnabled);
    caret.setKeepPositionOnInsert(false);
    if (caret.position() != view.textCursor().position() || caret.anchor() != view.textCursor().anchor())
        view.setTextCursor(caret);
    c.followingEdit = wasFollowing;
    state.onTagCommitted = tagCommit;
    c.parent.onClearTargetChange = clearTarget;
    return true;
}

} // namespace velto::EditorTextMerge
