#include "app/editor/bridge/IncomingEdits.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace velto::IncomingEdits {

namespace {

bool sameIncomingMark(const TrackedMarks::Mark &x, const TrackedMarks::Mark &y)
{
    return x.range == y.range && x.deletion == y.deletion && x.author == y.author;
}

// The marks of `from` that `other` lacks; both in order and apart.
QList<TrackedMarks::Mark> lacking(const QList<TrackedMarks::Mark> &from, const QList<TrackedMarks::Mark> &other)
{
    QList<TrackedMarks::Mark> out;
    qsizetype j = 0;
    for (const TrackedMarks::Mark &mark : from) {
        while (j < other.size() && other.at(j).range.location < mark.range.location)
            ++j;
        if (j == other.size() || !sameIncomingMark(other.at(j), mark))
            out.append(mark);
    }
    return out;
}

} // namespace

MarkChanges markChanges(const QList<TrackedMarks::Mark> &have, const QList<TrackedMarks::Mark> &want)
{
    return {lacking(have, want), lacking(want, have)};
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

void apply(MarkdownEditor &editor, const Change &change, Hand hand, Pass pass)
{
    CitationTextView &view = *editor.textView();
    EditorCoordinator &c = editor.coordinator();
    QTextDocument *document = view.document();
    const bool other = hand == Hand::other;
    const int scroll = view.verticalScrollBar()->value();
    const QTextCursor before = view.textCursor();
    BufferEdits::Selection selection{before.anchor(), before.position()};
    // Where keys typed over the selection go (CitationTextView::typingPoint):
    // another hand's text that ends right at the selection's start (typed
    // at it, or inside it and cutting it there) puts it before that text;
    // it moves on with every edit, the writer's own from another pane too,
    // as a caret does, so it stays before the whole run of their keys.
    std::optional<qint64> typingPoint = view.typingPoint();
    // Where the burst of the writer's keys ends, if the caret is still
    // there: that caret stays before text inserted at it.
    std::optional<qint64> burst = view.burstEnd();
    if (before.hasSelection() || burst != before.position())
        burst.reset();
    // Where another hand's last text ends: their keys there go on from it.
    std::optional<qint64> runEnd = other ? view.otherRunEnd() : std::nullopt;

    const bool quiet = pass == Pass::quiet;
    const bool wasMaterializing = c.isMaterializingTracked;
    const bool wasRewriting = c.trackEditInProgress;
    const bool wasFollowing = c.followingEdit;
    if (quiet) {
        // The editor's own pipeline neither publishes these edits nor
        // records them as typing.
        c.isMaterializingTracked = true;
        c.trackEditInProgress = true;
    } else {
        c.followingEdit = true;
    }
    // What only the writer's own typing does stays with the writer's keys:
    // committing a keyword tag (the caret may sit after an old "#name" the
    // edit has nothing to do with), telling whether there is something to
    // clear at the caret.
    CitationTextView::State &state = view.state();
    const auto tagCommit = std::exchange(state.onTagCommitted, {});
    const auto clearTarget = std::exchange(c.parent.onClearTargetChange, {});
    std::optional<CitationTextView::OtherHands> hands;
    if (other)
        hands.emplace(view);

    // Another hand's edits reach the writer's history as one change,
    // however it was told.
    QList<WriterHistory::OtherEdit> othersEdits;
    QTextCursor cursor(document);
    // Text and marks of a change made elsewhere by the writer: one step.
    cursor.beginEditBlock();
    for (const BufferEdit &edit : change.edits) {
        const int length = document->characterCount() - 1;
        const int at = int(std::clamp<qint64>(edit.at, 0, length));
        const int end = int(std::clamp<qint64>(edit.removedEnd(), at, length));
        cursor.setPosition(at);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // What another hand takes out (typing over it too), for the
        // writer's history to know it should it come back beside what the
        // writer took out.
        QString removedText;
        if (other && end > at) {
            removedText = cursor.selectedText();
            removedText.replace(QChar(QChar::ParagraphSeparator), u'\n');
        }
        // Inserted text carries no format of the text around it: the
        // highlighting gives it its own, the marks come next.
        if (edit.inserted.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(edit.inserted, QTextCharFormat());
        const BufferEdit done{at, end - at, edit.inserted};
        // A caret there follows their text only where their keys go on
        // from their last ones, so the writer's next key never lands
        // between two of theirs; right after the writer's own last key it
        // stays before it, and so it does where they start a run of keys,
        // which then goes on after their own, never racing the writer's.
        // The writer's history moves its places there the same way.
        const bool heldHere =
            burst && selection.anchor == selection.position && selection.position == *burst && done.at == *burst;
        const bool goesOn = runEnd && done.at == *runEnd && done.removed == 0;
        const BufferEdits::Caret caret =
            other && goesOn && !heldHere ? BufferEdits::Caret::follows : BufferEdits::Caret::staysBefore;
        selection = BufferEdits::selection(selection, done, caret);
        burst = BufferEdits::burstEnd(burst, done);
        // Their last key taken out, nothing goes on from it: their text
        // put back there (their Redo) starts a run again.
        if (other)
            runEnd = !done.inserted.isEmpty() ? std::optional<qint64>(done.insertedEnd())
                     : runEnd && !(done.at < *runEnd && done.removedEnd() >= *runEnd)
                         ? std::optional<qint64>(BufferEdits::caret(*runEnd, done))
                         : std::nullopt;
        // The point stands before another hand's run of keys: it stays
        // there as their run goes on.
        if (typingPoint)
            typingPoint = BufferEdits::caret(*typingPoint, done, BufferEdits::Caret::staysBefore);
        else if (other && selection.anchor != selection.position && !done.inserted.isEmpty()
                 && std::min(selection.anchor, selection.position) == done.insertedEnd())
            typingPoint = done.at;
        if (other)
            othersEdits.append({done, caret, removedText});
    }
    view.noteOtherEdits(othersEdits);
    QList<TextRange> clear = change.clearMarks;
    QList<TrackedMarks::Mark> set = change.setMarks;
    if (change.marks && (TrackedDocument::mayHoldMarks(document) || !change.marks->isEmpty())) {
        // Only the marks that differ are set again: a format set over the
        // whole buffer has every paragraph laid out and highlighted anew,
        // which on a long chapter freezes the window.
        const MarkChanges marks = markChanges(TrackedDocument::marks(document), joinedMarks(*change.marks));
        for (const TrackedMarks::Mark &mark : marks.clear)
            clear.append(mark.range);
        set.append(marks.set);
    }
    // Every clearing before any setting: a mark set anew may lie where one
    // goes.
    for (const TextRange &range : std::as_const(clear)) {
        TrackedDocument::setMark(document, range, std::nullopt);
        if (other)
            view.noteOtherMarks(range);
    }
    for (const TrackedMarks::Mark &mark : std::as_const(set)) {
        TrackedDocument::setMark(document, mark.range, TrackedDocument::Stamp{mark.deletion, mark.author});
        if (other)
            view.noteOtherMarks(mark.range);
    }
    cursor.endEditBlock();
    hands.reset();

    // The writer's caret and selection, by the one rule.
    const int length = document->characterCount() - 1;
    const int anchor = int(std::clamp<qint64>(selection.anchor, 0, length));
    const int position = int(std::clamp<qint64>(selection.position, 0, length));
    const QTextCursor now = view.textCursor();
    // The writer's own typing shown from another pane moves a caret on as
    // typing does; a selection never takes it in either.
    const bool followsTyping = change.caretsFollowTyping && before.anchor() == before.position();
    if (!followsTyping && (now.anchor() != anchor || now.position() != position)) {
        QTextCursor moved(document);
        moved.setPosition(anchor);
        moved.setPosition(position, QTextCursor::KeepAnchor);
        view.setTextCursor(moved);
    }
    view.setTypingPoint(typingPoint && anchor != position && *typingPoint < std::min(anchor, position)
                            ? typingPoint
                            : std::nullopt);
    const QTextCursor shown = view.textCursor();
    view.setBurstEnd(burst && !shown.hasSelection() && shown.position() == *burst ? burst : std::nullopt);
    if (other)
        view.setOtherRunEnd(runEnd);
    view.verticalScrollBar()->setValue(scroll);

    state.onTagCommitted = tagCommit;
    c.parent.onClearTargetChange = clearTarget;
    c.isMaterializingTracked = wasMaterializing;
    c.trackEditInProgress = wasRewriting;
    c.followingEdit = wasFollowing;
}

} // namespace velto::IncomingEdits
