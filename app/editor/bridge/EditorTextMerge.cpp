#include "app/editor/bridge/EditorTextMerge.h"

#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/BufferEdits.h"
#include "app/editor/bridge/IncomingEdits.h"
#include "app/editor/bridge/StoredTextTake.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedPublication.h"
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

// A stretch two texts differ in: what lies before it (`prefix` units) and
// after it (`suffix`) is the same in both.
struct Stretch {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};

// Keys beside text that repeats them (a word and a blank typed before a
// blank, Backspace or Delete before the same letters, a selection typed
// over with letters it holds) read the same a few places later. Read where
// the source's caret says they went, the keys next go on from them here as
// they do there: one run, one step, and its Undo puts the caret where they
// were. Typed text ends at the caret, text taken out starts there, and a
// key typed over a selection ends there. Within what the source changed
// since the two agreed, where that is known: a caret moved away since
// tells nothing.
Stretch atSourceCaret(QStringView shown, QStringView edited, Stretch read, const QTextCursor &caret,
                      WriterHistory::Key key, const std::optional<TextRange> &theirs)
{
    if (caret.hasSelection())
        return read;
    const qsizetype end = caret.position();
    const qsizetype removed = shown.size() - read.suffix - read.prefix;
    const qsizetype inserted = edited.size() - read.suffix - read.prefix;
    const qsizetype grown = edited.size() - shown.size();
    qsizetype start = 0;
    if (removed == 0)
        start = end - inserted;
    else if (key == WriterHistory::Key::typing)
        start = std::min({read.prefix, end - 1, end - grown});
    else if (inserted == 0)
        start = end;
    else
        return read;
    const qsizetype editedEnd = edited.size() - read.suffix;
    if (start < 0 || start > read.prefix || end > edited.size() || end - grown < start
        || (start == read.prefix && end == editedEnd) || (theirs && (start < theirs->location || end > theirs->end())))
        return read;
    // Before the stretch both agree; after it, what the comparison did not
    // find the same must be.
    if (end < editedEnd && edited.mid(end, editedEnd - end) != shown.mid(end - grown, editedEnd - end))
        return read;
    return {start, edited.size() - end};
}

} // namespace

namespace TakeSteps {

void tookText(MarkdownEditor &editor, const QString &target, const QList<TrackedText::SpanMap> &changes,
              const QString &storedText, bool publishAfter, int scroll)
{
    EditorCoordinator &c = editor.coordinator();
    CitationTextView &view = *editor.textView();
    editor.bridge().load(target);
    // Published as taken in: what another hand wrote there is not written
    // again the editor's way unless the writer edits it.
    c.publication().load(editor.bridge().editorText(), changes, view.editorText());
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
    // A text too long to edit is shown in part, read-only: its part is
    // taken in over several turns, never merged with typing; one short
    // enough to edit again is loaded whole.
    if (storedText.size() > MarkdownEditor::editableLimit) {
        const QString writerText = pending ? pending->writerText() : editor.publishedText();
        std::vector<std::unique_ptr<QEvent>> heldKeys = pending ? pending->takeHeldKeys() : decltype(heldKeys){};
        c.setStoredTextTake(nullptr);
        std::unique_ptr<StoredTextTake> take =
            StoredTextTake::ofPart(editor, storedText, MarkdownEditor::shownPart(storedText), writerText);
        StoredTextTake &started = *take;
        started.holdKeys(std::move(heldKeys));
        c.setStoredTextTake(std::move(take));
        started.start();
        return true;
    }
    if (c.showsPart()) {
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
        if (std::optional<QString> merged = MarkupMerge::merge(*c.lastPublishedText, current, storedText,
                                                               CharacterMerge::Overlaps::keepEveryWord)) {
            target = *merged;
            publishAfter = target != storedText;
        }
    }
    // The keys held by a take this one replaces are typed after it.
    std::vector<std::unique_ptr<QEvent>> heldKeys = pending ? pending->takeHeldKeys() : decltype(heldKeys){};
    c.setStoredTextTake(nullptr);

    // A long chapter changed from outside, or by a long command of the
    // writer's (one step of the writer's history all the same), is taken in
    // over several turns, so the window never stops for the whole
    // comparison and edit.
    const bool outside = origin == DocumentTextEvents::Origin::outside;
    const bool overTurns = outside || origin == DocumentTextEvents::Origin::writerCommand;
    if (overTurns && std::max(target.size(), view.editorText().size()) >= StoredTextTake::threshold) {
        auto take = std::make_unique<StoredTextTake>(editor, storedText, target, publishAfter, current,
                                                     outside ? IncomingEdits::Hand::other : IncomingEdits::Hand::writer);
        StoredTextTake &started = *take;
        started.holdKeys(std::move(heldKeys));
        c.setStoredTextTake(std::move(take));
        started.start();
        return true;
    }

    const TrackedMarks::Materialized wanted = TrackedMarks::materialize(BufferBridge::editorTextFor(target));
    IncomingEdits::Change change;
    // Among repeats the change is read away from the writer's caret and
    // selection, which then stay on the copy they are on.
    const QTextCursor cursor = view.textCursor();
    change.edits = BufferEdits::between(view.editorText(), wanted.text,
                                        {BufferEdits::rangeOf({cursor.anchor(), cursor.position()})});
    change.marks = wanted.marks;
    const int scroll = view.verticalScrollBar()->value();
    // A change from outside the writer's hand is no step of the writer's
    // undo history (the history moves its steps through it); a change the
    // writer made elsewhere (a command) is one.
    IncomingEdits::apply(editor, change,
                         outside ? IncomingEdits::Hand::other : IncomingEdits::Hand::writer,
                         IncomingEdits::Pass::quiet);
    const bool wasMaterializing = std::exchange(c.isMaterializingTracked, true);
    const bool wasRewriting = std::exchange(c.trackEditInProgress, true);
    TakeSteps::tookText(editor, target, wanted.changes, storedText, publishAfter, scroll);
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

namespace {

// Lays out the paragraphs of [at, at + length) now, before the next paint:
// a paragraph that grew or shrank repaints what lies below it in that very
// paint.
void layOutNow(CitationTextView &view, qsizetype at, qsizetype length)
{
    for (QTextBlock block = view.document()->findBlock(int(at)); block.isValid(); block = block.next()) {
        view.editorLayout()->blockBoundingRect(block);
        if (block.position() + block.length() > at + length)
            break;
    }
}

// `was` at `at` written over by `now`, as the edit of only what differs
// (their common ends stay); an empty edit where they are the same.
BufferEdit onlyWhatDiffers(qsizetype at, QStringView was, const QString &now)
{
    const qsizetype head = TextDifference::commonPrefix(was, now);
    const qsizetype tail = TextDifference::commonSuffix(was, now, std::min(was.size(), now.size()) - head);
    return {at + head, was.size() - head - tail, now.mid(head, now.size() - head - tail)};
}

// One replacement of the source's made here: only what differs is written,
// as Undo writes it there, and the stretch takes the marks it holds.
void showReplacement(MarkdownEditor &editor, const WriterHistory::Replacement &replacement)
{
    CitationTextView &view = *editor.textView();
    const QString &wanted = replacement.content.text;
    IncomingEdits::Change change;
    change.caretsFollowTyping = true;
    const QString text = view.editorText();
    const BufferEdit edit = onlyWhatDiffers(replacement.at, QStringView(text).mid(replacement.at, replacement.length),
                                            wanted);
    if (edit.removed > 0 || !edit.inserted.isEmpty())
        change.edits.append(edit);
    const TextRange stretch(replacement.at, wanted.size());
    if (!replacement.content.marks.isEmpty() || TrackedDocument::mayHoldMarks(view.document())) {
        change.clearMarks.append(stretch);
        for (const TrackedMarks::Mark &mark : replacement.content.marks)
            change.setMarks.append(
                {TextRange(stretch.location + mark.range.location, mark.range.length), mark.deletion, mark.author});
    }
    if (change.edits.isEmpty() && change.clearMarks.isEmpty())
        return;
    IncomingEdits::apply(editor, change, IncomingEdits::Hand::writer, IncomingEdits::Pass::asTyped);
    layOutNow(view, stretch.location, stretch.length);
}

// The source's Undo or Redo of a step this editor's history holds too: the
// step's own places are the edits here, as they were there (a comparison
// of the texts reads them as one stretch from the first to the last, or
// among repeated letters at another place), and the step goes across as
// one, so Undo here after Undo there takes back the next older step.
bool followStepTaken(MarkdownEditor &editor, const MarkdownEditor &source)
{
    return editor.textView()->showStepTaken(*source.textView(),
                                            [&](const QList<WriterHistory::Replacement> &replacements) {
                                                for (const WriterHistory::Replacement &replacement : replacements)
                                                    showReplacement(editor, replacement);
                                            });
}

// A stretch of the buffer moved through a later edit: what the edit wrote
// at its edge or inside it joins it.
TextRange through(TextRange stretch, const BufferEdit &edit)
{
    const qint64 grown = edit.inserted.size() - edit.removed;
    if (edit.removedEnd() < stretch.location)
        return TextRange(stretch.location + grown, stretch.length);
    if (edit.at > stretch.end())
        return stretch;
    return TextRange::fromBounds(std::min(stretch.location, edit.at),
                                 std::max(stretch.end() + grown, edit.insertedEnd()));
}

// The changes the writer made in the source since this editor showed its
// text (the two share `prefix` and `suffix` units at their ends), made
// here one by one as they were made there (a comparison of the texts reads
// several keys and steps as one edit, and keys among repeated letters at
// another place): the same steps in both histories. Keys near each other
// are one edit of the buffer, so the pane catching up pays once for a
// batch of them; what lies apart is an edit of its own, so what looks at
// an edit reads its paragraphs alone. The stretches they wrote take the
// marks they have in the source, whose text this one's is then: where
// marks may be, all of it is one edit, so the buffer never holds (nor
// publishes) text of the writer's without its marks.
bool followChangesMade(MarkdownEditor &editor, const MarkdownEditor &source, qsizetype prefix, qsizetype suffix)
{
    CitationTextView &view = *editor.textView();
    const QTextDocument *sourceDocument = source.textView()->document();
    return view.showChangesMade(*source.textView(), prefix, suffix, [&](const QList<WriterHistory::Change> &changes) {
        const bool marked = TrackedDocument::mayHoldMarks(view.document())
                            || TrackedDocument::mayHoldMarks(sourceDocument)
                            || std::any_of(changes.cbegin(), changes.cend(), [](const WriterHistory::Change &change) {
                                   return !change.before.marks.isEmpty() || !change.after.marks.isEmpty();
                               });
        constexpr qsizetype nearby = 200;
        // The edits of the buffer, each with the stretches it wrote (where
        // the buffer holds them once it is made, laid out then); and where
        // each change wrote, for its marks.
        struct Batch {
            IncomingEdits::Change change;
            QList<TextRange> written;
        };
        QList<Batch> batches;
        QList<TextRange> stretches;
        for (const WriterHistory::Change &change : changes) {
            const BufferEdit edit = onlyWhatDiffers(change.at, change.before.text, change.after.text);
            if (edit.removed > 0 || !edit.inserted.isEmpty()) {
                const auto near = [&edit](const TextRange &range) {
                    return edit.at + nearby >= range.location && edit.at <= range.end() + nearby;
                };
                if (batches.isEmpty()
                    || (!marked && std::none_of(batches.last().written.cbegin(), batches.last().written.cend(), near))) {
                    batches.emplaceBack();
                    batches.last().change.caretsFollowTyping = true;
                }
                Batch &batch = batches.last();
                batch.change.edits.append(edit);
                for (TextRange &range : batch.written)
                    range = through(range, edit);
                // What it wrote at the last stretch's edge or inside it the
                // stretch holds already.
                if (batch.written.isEmpty() || edit.at < batch.written.last().location
                    || edit.insertedEnd() > batch.written.last().end())
                    batch.written.append(TextRange(edit.at, edit.inserted.size()));
                for (TextRange &stretch : stretches)
                    stretch = through(stretch, edit);
            }
            if (marked) {
                // Keys on at one place: one stretch.
                const TextRange stretch(change.at, change.after.text.size());
                if (!stretches.isEmpty() && stretch.location <= stretches.last().end()
                    && stretch.end() >= stretches.last().location)
                    stretches.last() = TextRange::fromBounds(std::min(stretch.location, stretches.last().location),
                                                             std::max(stretch.end(), stretches.last().end()));
                else
                    stretches.append(stretch);
            }
        }
        if (marked) {
            if (batches.isEmpty())
                batches.emplaceBack();
            IncomingEdits::Change &last = batches.last().change;
            for (const TextRange &stretch : std::as_const(stretches)) {
                last.clearMarks.append(stretch);
                last.setMarks.append(TrackedDocument::marks(sourceDocument, stretch.location, stretch.end()));
            }
        }
        for (const Batch &batch : std::as_const(batches)) {
            IncomingEdits::apply(editor, batch.change, IncomingEdits::Hand::writer, IncomingEdits::Pass::asTyped);
            for (const TextRange &range : batch.written)
                layOutNow(view, range.location, range.length);
        }
    });
}

// A mark changed where no text did (a suggestion marked deleted, away from
// the edits or between them): the stretch from the first mark that differs
// to the last takes the marks it has in the source. The two buffers agreed
// when their editors last showed the same: marks can differ only where
// either changed since, and only that is read.
void followMarks(MarkdownEditor &editor, const MarkdownEditor &source)
{
    QTextDocument *document = editor.textView()->document();
    const QTextDocument *sourceDocument = source.textView()->document();
    if (!TrackedDocument::mayHoldMarks(document) && !TrackedDocument::mayHoldMarks(sourceDocument))
        return;
    const qint64 length = document->characterCount() - 1;
    const std::optional<TextRange> changed = ChangedSpan::joined(
        editor.coordinator().changedSinceShared.within(length), source.coordinator().changedSinceShared.within(length));
    if (!changed)
        return;
    const std::optional<TextRange> differing =
        differingMarks(TrackedDocument::marks(document, changed->location, changed->end()),
                       TrackedDocument::marks(sourceDocument, changed->location, changed->end()));
    if (!differing)
        return;
    IncomingEdits::Change change;
    change.clearMarks.append(*differing);
    for (const TrackedMarks::Mark &mark : TrackedDocument::marks(sourceDocument, differing->location, differing->end()))
        change.setMarks.append(mark);
    IncomingEdits::apply(editor, change, IncomingEdits::Hand::writer, IncomingEdits::Pass::asTyped);
}

} // namespace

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
    if (followStepTaken(editor, source)) {
        view.showedAllRecorded();
        return true;
    }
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
    qsizetype prefix = TextDifference::commonPrefix(shown, edited, knownPrefix);
    const qsizetype limit = shorter - prefix;
    qsizetype suffix = TextDifference::commonSuffix(shown, edited, limit, std::min(knownSuffix, limit));
    if (followChangesMade(editor, source, prefix, suffix)) {
        followMarks(editor, source);
        return true;
    }
    if (prefix == shown.size() && prefix == edited.size())
        return false; // marks alone changed: the stored text tells how
    bool atCaret = false;
    if (!source.textView()->takingHistoryStep()) {
        const Stretch read = atSourceCaret(shown, edited, {prefix, suffix}, source.textView()->textCursor(),
                                           source.textView()->history().typingRun(), theirs);
        atCaret = read.prefix != prefix || read.suffix != suffix;
        prefix = read.prefix;
        suffix = read.suffix;
    }
    const QString removed = shown.mid(prefix, shown.size() - suffix - prefix);
    const QString inserted = edited.mid(prefix, edited.size() - suffix - prefix);
    // Tracked changes live in the buffers as marks the text does not carry:
    // the edited stretches take those they have in the editor typed in.
    const bool marked = TrackedDocument::mayHoldMarks(document) || TrackedDocument::mayHoldMarks(sourceDocument);

    // The writer's own edits, made in another pane: each place one step of
    // this editor's history too, shown as typing is shown (IncomingEdits:
    // what only the writer's own keys do stays with the editor typed in).
    // Edits taken after a wait may lie far apart (a word here, a deletion
    // at the end): each place is one edit of its own, so what looks at an
    // edit (highlighting, the gutter, the layout) reads its paragraphs
    // alone, not the text between them. Text and marks of one place change
    // together: one step to undo.
    // Read at the source's caret, the stretch is the source's one edit, and
    // is made here as it was there.
    const QList<QList<CharacterDiff::Hunk>> places =
        atCaret ? QList<QList<CharacterDiff::Hunk>>{{CharacterDiff::Hunk{0, removed.size(), 0, inserted.size()}}}
                : placesApart(CharacterDiff::hunks(removed, inserted), removed);
    const CitationTextView::ShownFrom shownFrom(view, *source.textView());
    // Places apart that the source's newest step holds as many of (a
    // Replace All, a command writing in several strokes) are that one step
    // here too: one Undo in either pane takes them all back.
    const bool oneStep = places.size() > 1 && source.textView()->history().lastStepPlaces() >= places.size();
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        if (oneStep && place != places.crbegin())
            view.joinPreviousStep();
        // The places below this one are not shown yet: here the place
        // starts where it started before, in the source where it starts now.
        const qsizetype here = prefix + place->first().location;
        const qsizetype there = prefix + place->first().insertedFrom;
        const qsizetype length = place->last().insertedFrom + place->last().inserted - place->first().insertedFrom;
        IncomingEdits::Change change;
        change.caretsFollowTyping = true;
        for (auto hunk = place->crbegin(); hunk != place->crend(); ++hunk)
            change.edits.append({prefix + hunk->location, hunk->removed, inserted.mid(hunk->insertedFrom, hunk->inserted)});
        if (marked && length > 0) {
            change.clearMarks.append(TextRange(here, length));
            for (const TrackedMarks::Mark &mark : TrackedDocument::marks(sourceDocument, there, there + length))
                change.setMarks.append({TextRange(mark.range.location - there + here, mark.range.length), mark.deletion,
                                        mark.author});
        }
        IncomingEdits::apply(editor, change, IncomingEdits::Hand::writer, IncomingEdits::Pass::asTyped);
        layOutNow(view, here, length);
    }
    if (oneStep)
        view.endJoinedStep();
    followMarks(editor, source);
    view.showedAllRecorded();
    return true;
}

bool mayTakeRemoteEdits(const MarkdownEditor &editor, const QString &before, const QString &after,
                        const QList<ChangedRange> &changes)
{
    const CitationTextView &view = *editor.textView();
    const EditorCoordinator &c = editor.coordinator();
    if (view.hasMarkedText() || c.showsPart() || !c.lastPublishedText || changes.isEmpty() || c.storedTextTake())
        return false;
    if (c.lastPublishedText->constData() != before.constData() && *c.lastPublishedText != before)
        return false;
    // No marks in the buffer (its kept list tells exactly; the document's
    // formats remember every mark it ever held).
    if (!view.bufferMarks().isEmpty() || view.editorText() != before)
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
        // Nor may a removal make a mark, joining two pieces of plain text
        // into review markup the buffer would have to show as marks: a mark
        // of the new text that meets the place (`location` is the place in
        // `after` too, the edits running front to back).
        if (change.oldLength > 0 && CriticMarkup::editTouchesMarks(after, after, change.location, 0, change.newLength))
            return false;
        breaks = breaks || inserted.contains(u'\n');
    }
    // Nor a line break into a comment, which the buffer holds otherwise.
    return !breaks || BufferBridge::editorTextFor(after) == after;
}

bool takeRemoteEdits(MarkdownEditor &editor, const QString &before, const QString &after,
                     const QList<ChangedRange> &changes)
{
    if (!mayTakeRemoteEdits(editor, before, after, changes))
        return false;
    // A collaborator's keys are no step of the writer's undo history; the
    // writer's caret follows their keys that go on from their last ones,
    // stays before them right after the writer's own last key and where
    // they start a run, and a selection never takes them in (BufferEdits),
    // so the writer's next key follows the writer's own last letter or the
    // collaborator's whole run, and replaces only what the writer selected.
    IncomingEdits::Change change;
    change.edits.reserve(changes.size());
    for (const ChangedRange &edit : changes)
        change.edits.append({edit.location, edit.oldLength, after.mid(edit.location, edit.newLength)});
    // The room tells of a stretch typed over as the text put in and the
    // stretch taken out after it: one replacement, as it was made.
    change.edits = BufferEdits::joined(change.edits);
    IncomingEdits::apply(editor, change, IncomingEdits::Hand::other, IncomingEdits::Pass::asTyped);
    return true;
}

} // namespace velto::EditorTextMerge
