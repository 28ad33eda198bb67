#include "app/editor/review/TrackedEditing.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/CommentMarks.h"
#include "app/editor/review/ReviewSideInputs.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedOffsets.h"
#include "app/editor/review/TrackedPublication.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(editorLog, "app.velto.writer.editor")

using TrackedMarks::Action;
using TrackedMarks::Fix;

const QString typingFormatPass = QStringLiteral("trackedTypingFormat");
const QString commentMarksPass = QStringLiteral("commentMarks");

bool isTypedText(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c == u'\t'; });
}

// Highlights a deletion emptied ("{====}") in its paragraph, with the
// comments right after them: the comment markup has nothing left to point
// at. A paragraph whose constructs open and close inside it is read alone.
// A comment whose closing mark the deletion at `removedAt` cut short reads
// on over the words after it: it ends where it was cut.
QList<TextRange> emptiedHighlights(const QString &text, TextRange paragraph, qint64 removedAt)
{
    static const QString empty = QStringLiteral("{====}");
    QList<TextRange> out;
    const QStringView stretch = QStringView(text).mid(paragraph.location, paragraph.length);
    qsizetype at = stretch.indexOf(empty);
    if (at < 0)
        return out;
    const QString local = stretch.toString();
    const bool alone = CriticMarkup::isSelfContained(local);
    const qint64 offset = alone ? paragraph.location : 0;
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(alone ? local : text);
    for (; at >= 0; at = stretch.indexOf(empty, at + 1)) {
        qint64 end = paragraph.location + at + empty.size();
        bool removable = true;
        for (bool more = true; more;) {
            more = false;
            for (const CriticMarkup::Span &span : spans) {
                if (span.kind != CriticMarkup::Kind::comment || span.nsRange.location + offset != end)
                    continue;
                const TextRange comment(end, span.nsRange.length);
                if (InlineComments::remarkRunsOverMarks(text, comment)) {
                    // Never the words and constructs it runs over.
                    const std::optional<qint64> cut = InlineComments::endOfCutRemark(text, comment, removedAt);
                    removable = cut.has_value();
                    end = cut.value_or(end);
                } else {
                    end = comment.end();
                    more = true;
                }
                break;
            }
        }
        if (removable)
            out.append(TextRange::fromBounds(paragraph.location + at, end));
    }
    return out;
}

// A cursor for an edit block, at the writer's caret: undo puts the caret
// back where the block began (one made at the document's start would send
// the caret to the top on every undo).
QTextCursor trackedEditCursor(CitationTextView &view)
{
    QTextCursor cursor(view.document());
    cursor.setPosition(view.textCursor().position());
    return cursor;
}

} // namespace

TrackedEditing::TrackedEditing(MarkdownEditor &editor) : m_editor(editor)
{
    m_editor.addKeyHandler(this);
    m_editor.textView()->addContextMenuProvider([this](QMenu &menu, qint64 position) { addMenuItems(menu, position); });
    const auto typingFormat = [this](MarkdownEditor &) { applyTypingFormat(); };
    for (const auto moment : {EditorPassRegistry::Moment::afterSelectionChange, EditorPassRegistry::Moment::afterTextChange,
                              EditorPassRegistry::Moment::inputsApplied, EditorPassRegistry::Moment::documentSwitched})
        m_editor.passes().add({typingFormatPass, moment, typingFormat});
    m_editor.passes().addRepair(QStringLiteral("orphanedCommentMarkup"),
                                [this](MarkdownEditor &) { return removeOrphanedMarkup(); });
    // The passages of open comments are found again after every full pass
    // (the deferred one after typing included) and every load.
    m_commentMarks = std::make_unique<CommentMarksOverlay>(*m_editor.textView());
    m_editor.addOverlay(m_commentMarks.get());
    const auto commentMarks = [this](MarkdownEditor &) { m_commentMarks->recompute(); };
    for (const auto moment : {EditorPassRegistry::Moment::afterFullPass, EditorPassRegistry::Moment::inputsApplied,
                              EditorPassRegistry::Moment::documentSwitched})
        m_editor.passes().add({commentMarksPass, moment, commentMarks});
    m_commentMarks->recompute();
    // The caret Undo or Redo puts back is a new one, at a place where it
    // may already have been: it types with the insertion format too.
    m_afterHistoryStep = QObject::connect(m_editor.textView(), &CitationTextView::historyStepTaken, m_editor.textView(),
                                          [this] { applyTypingFormat(); });
    m_followEdits = QObject::connect(m_editor.textView(), &CitationTextView::characterEdited, m_editor.textView(),
                     [marks = m_commentMarks.get()](TextRange edited, qint64 change) { marks->follow(edited, change); });
    // Paste, drop, Cut, find and replace and the editor's other commands
    // change the text by these routes: the writer's edits like typing.
    m_editor.textView()->setWriterEdit([this](TextRange range, const QString &text) -> CitationTextView::WriterEditOutcome {
        CitationTextView &view = *m_editor.textView();
        const bool overSelection = range == view.selectedRange();
        if (isTracking()) {
            // Text already struck out is no text to replace (a find and
            // replace over the document passes it by).
            if (isWhollyStruck(range))
                return {true, std::nullopt};
            return {true, replaceTracked(range, text, overSelection || range.length == 0)};
        }
        if (range.length > 0 && overSelection && replaceSelectionKeepingComments(text))
            return {true, view.textCursor().position()};
        return {};
    });
    m_editor.textView()->setSelectionDeletion([this] { return deleteSelectionAsWriter(); });
    m_editor.textView()->setDeletionKeeps([this](TextRange range) {
        return hiddenMarkup().isEmpty() ? QList<TextRange>()
                                        : InlineComments::protectedRangesToKeep(range, m_editor.textView()->editorText());
    });
    m_sideInputs = std::make_unique<ReviewSideInputs>(m_editor);
}

TrackedEditing::~TrackedEditing()
{
    m_sideInputs.reset();
    m_editor.removeKeyHandler(this);
    m_editor.textView()->setWriterEdit({});
    m_editor.textView()->setSelectionDeletion({});
    m_editor.textView()->setDeletionKeeps({});
    QObject::disconnect(m_followEdits);
    QObject::disconnect(m_afterHistoryStep);
    m_editor.removeOverlay(m_commentMarks.get());
    m_editor.passes().remove(typingFormatPass);
    m_editor.passes().remove(commentMarksPass);
}

bool TrackedEditing::isTracking() const
{
    const EditorCoordinator &c = m_editor.coordinator();
    return c.parent.trackChangesWhileTyping && !c.trackEditInProgress && !c.isMaterializingTracked
        && !m_editor.textView()->hasMarkedText() && !m_editor.textView()->isReadOnly();
}

QString TrackedEditing::author()
{
    // Every key typed while suggesting is stamped with it: the name is read
    // from the preferences once, and again after any of them changes (or
    // another store takes their place). Main thread only, as the editor.
    static QPointer<const Preferences> readFrom;
    static std::optional<QString> name;
    const Preferences &store = EditorPreferences::defaultStore();
    if (readFrom != &store) {
        readFrom = &store;
        name.reset();
        QObject::connect(&store, &Preferences::valueChanged, &store, [] { name.reset(); });
    }
    if (!name)
        name = ReviewDocuments::collaboratorName(store);
    return *name;
}

QList<TextRange> TrackedEditing::hiddenMarkup() const
{
    CitationTextView &view = *m_editor.textView();
    std::optional<QList<TextRange>> &cache = view.state().cachedCommentProtected;
    if (!cache) {
        const QString &text = view.editorText();
        cache = text.contains(QLatin1String("{==")) || text.contains(QLatin1String("{>>"))
            ? CriticMarkup::protectedRanges(text)
            : QList<TextRange>();
    }
    return *cache;
}

// Typed text, pasted text and an input method's committed text take the
// cursor's insertion format: without it they would inherit the mark of the
// character before them (typing after a deletion would be deleted text).
void TrackedEditing::applyTypingFormat()
{
    CitationTextView &view = *m_editor.textView();
    if (view.textCursor().hasSelection())
        return; // setting the format would restyle the selection
    const QTextCharFormat current = view.currentCharFormat();
    const QTextCharFormat wanted = TrackedDocument::stamped(
        current, isTracking() ? std::optional(TrackedDocument::Stamp{false, author()}) : std::nullopt);
    if (wanted != current)
        view.setCurrentCharFormat(wanted);
}

void TrackedEditing::insertText(const QString &text)
{
    replaceRange(m_editor.textView()->selectedRange(), text);
}

void TrackedEditing::replaceRange(TextRange range, const QString &text)
{
    replaceTracked(range, text, true);
}

bool TrackedEditing::isWhollyStruck(TextRange range) const
{
    const CitationTextView &view = *m_editor.textView();
    if (range.length <= 0 || range.location < 0 || range.end() > view.editorText().size())
        return false;
    const QList<TrackedMarks::Segment> segments = TrackedMarks::deletionSegments(
        range, TrackedDocument::marks(view.document(), range.location, range.end()), {});
    return std::all_of(segments.begin(), segments.end(),
                       [](const TrackedMarks::Segment &s) { return s.action == Action::leave; });
}

bool TrackedEditing::deleteSelectionAsWriter()
{
    CitationTextView &view = *m_editor.textView();
    if (!view.textCursor().hasSelection())
        return false;
    if (isTracking()) {
        view.setSelectedRange(TextRange(trackDeletion(view.selectedRange(), false), 0));
        return true;
    }
    return replaceSelectionKeepingComments(QString());
}

bool TrackedEditing::replaceSelectionKeepingComments(const QString &replacement)
{
    CitationTextView &view = *m_editor.textView();
    const EditorCoordinator &c = m_editor.coordinator();
    const TextRange selection = view.selectedRange();
    if (selection.length == 0 || view.isReadOnly() || view.hasMarkedText() || c.trackEditInProgress
        || c.isMaterializingTracked || isTracking())
        return false;
    if (hiddenMarkup().isEmpty())
        return false;
    const QList<TextRange> keep = InlineComments::protectedRangesToKeep(selection, view.editorText());
    if (keep.isEmpty())
        return false;
    QTextCursor cursor = trackedEditCursor(view);
    cursor.beginEditBlock();
    for (const TextRange &piece : InlineComments::deletablePieces(selection.location, selection.length, keep)) {
        cursor.setPosition(int(piece.location));
        cursor.setPosition(int(piece.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // The keys take the place of the text the selection took out: a
    // selection that starts inside markup it keeps (a comment's text) has
    // them after that markup, never inside it, where the clean-up of a
    // comment left with nothing to point at would take them out with it.
    // Markup kept side by side (a highlight's closing mark and its
    // comment) is passed whole: keys between them would part the comment
    // from its passage.
    QList<TextRange> kept = keep;
    std::sort(kept.begin(), kept.end(), [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    qint64 at = selection.location;
    bool inside = false;
    for (const TextRange &range : std::as_const(kept)) {
        if ((at > range.location && at < range.end()) || (inside && at == range.location)) {
            at = range.end();
            inside = true;
        }
    }
    cursor.setPosition(int(at));
    if (!replacement.isEmpty())
        cursor.insertText(replacement, TrackedDocument::stamped(cursor.charFormat(), std::nullopt));
    // Told before the edit ends: the clean-up runs as it ends, and a mark
    // left over would make the next change (an Undo) clean up again what
    // it puts back.
    view.state().lastEditRemovedText = true;
    view.state().lastRemovalLocation = selection.location;
    cursor.endEditBlock();
    view.setTextCursor(cursor);
    view.ensureCursorVisible();
    return true;
}

qint64 TrackedEditing::replaceTracked(TextRange range, const QString &text, bool caretFollows)
{
    CitationTextView &view = *m_editor.textView();
    const bool tracking = isTracking();
    QTextCursor cursor = trackedEditCursor(view);
    cursor.beginEditBlock();
    qint64 at = range.location;
    if (tracking && range.length > 0) {
        at = trackDeletion(range, false);
        cursor.setPosition(int(at));
    } else {
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    }
    const QTextCharFormat format = TrackedDocument::stamped(
        cursor.charFormat(), tracking ? std::optional(TrackedDocument::Stamp{false, author()}) : std::nullopt);
    cursor.insertText(text, format);
    cursor.endEditBlock();
    if (caretFollows) {
        view.setTextCursor(cursor);
        view.ensureCursorVisible();
    }
    return cursor.position();
}

bool TrackedEditing::insertReviewMarkup(const QString &markup, std::optional<TextRange> range)
{
    CitationTextView &view = *m_editor.textView();
    const TextRange target = range.value_or(view.selectedRange());
    if (view.isReadOnly() || target.location < 0 || target.length < 0 || target.end() > view.editorText().size()) {
        QApplication::beep();
        return false;
    }
    const TrackedMarks::Materialized buffer = TrackedMarks::materialize(markup);
    QTextDocument *document = view.document();
    QTextCursor cursor = trackedEditCursor(view);
    cursor.beginEditBlock();
    cursor.setPosition(int(target.location));
    cursor.setPosition(int(target.end()), QTextCursor::KeepAnchor);
    cursor.insertText(buffer.text, TrackedDocument::stamped(cursor.charFormat(), std::nullopt));
    for (const TrackedMarks::Mark &mark : buffer.marks)
        TrackedDocument::setMark(document, TextRange(target.location + mark.range.location, mark.range.length),
                                 TrackedDocument::Stamp{mark.deletion, mark.author});
    cursor.endEditBlock();
    view.setSelectedRange(TextRange(std::min<qint64>(view.editorText().size(), target.location + buffer.text.size()), 0));
    return true;
}

qint64 TrackedEditing::trackDeletion(TextRange range, bool caretAtStart)
{
    CitationTextView &view = *m_editor.textView();
    QTextDocument *document = view.document();
    const qint64 length = view.editorText().size();
    if (range.length < 1 || range.location < 0 || range.end() > length)
        return range.location;
    const QList<TrackedMarks::Segment> segments = TrackedMarks::deletionSegments(
        range, TrackedDocument::marks(document, range.location, range.end()), hiddenMarkup());
    qint64 removed = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto it = segments.crbegin(); it != segments.crend(); ++it) {
        if (it->action == Action::mark) {
            TrackedDocument::setMark(document, it->range, TrackedDocument::Stamp{true, author()});
        } else if (it->action == Action::remove) {
            cursor.setPosition(int(it->range.location));
            cursor.setPosition(int(it->range.end()), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            removed += it->range.length;
        }
    }
    // Told before the edit ends, as when a selection is taken out.
    if (removed > 0) {
        view.state().lastEditRemovedText = true;
        view.state().lastRemovalLocation = range.location;
    }
    cursor.endEditBlock();
    return caretAtStart ? range.location : range.end() - removed;
}

void TrackedEditing::deleteBackward()
{
    CitationTextView &view = *m_editor.textView();
    QTextCursor cursor = view.textCursor();
    if (cursor.hasSelection()) {
        view.setSelectedRange(TextRange(trackDeletion(view.selectedRange(), false), 0));
        return;
    }
    if (cursor.position() == 0)
        return;
    const int caret = cursor.position();
    cursor.movePosition(QTextCursor::PreviousCharacter); // a whole grapheme
    view.setSelectedRange(TextRange(trackDeletion(TextRange::fromBounds(cursor.position(), caret), true), 0));
}

void TrackedEditing::deleteForward()
{
    CitationTextView &view = *m_editor.textView();
    QTextCursor cursor = view.textCursor();
    if (cursor.hasSelection()) {
        view.setSelectedRange(TextRange(trackDeletion(view.selectedRange(), false), 0));
        return;
    }
    const int caret = cursor.position();
    if (caret >= view.editorText().size())
        return;
    cursor.movePosition(QTextCursor::NextCharacter);
    view.setSelectedRange(TextRange(trackDeletion(TextRange::fromBounds(caret, cursor.position()), false), 0));
}

void TrackedEditing::deleteWordBackward()
{
    CitationTextView &view = *m_editor.textView();
    QTextCursor cursor = view.textCursor();
    if (cursor.hasSelection()) {
        deleteBackward();
        return;
    }
    const int caret = cursor.position();
    if (caret <= 0)
        return;
    cursor.movePosition(QTextCursor::PreviousWord);
    const qint64 start = std::min<qint64>(caret - 1, cursor.position());
    view.setSelectedRange(TextRange(trackDeletion(TextRange::fromBounds(start, caret), true), 0));
}

void TrackedEditing::deleteWordForward()
{
    CitationTextView &view = *m_editor.textView();
    QTextCursor cursor = view.textCursor();
    if (cursor.hasSelection()) {
        deleteForward();
        return;
    }
    const int caret = cursor.position();
    const qint64 length = view.editorText().size();
    if (caret >= length)
        return;
    cursor.movePosition(QTextCursor::EndOfWord);
    if (cursor.position() <= caret) {
        cursor.movePosition(QTextCursor::NextWord);
        cursor.movePosition(QTextCursor::EndOfWord);
    }
    const qint64 end = std::min<qint64>(length, std::max<qint64>(caret + 1, cursor.position()));
    view.setSelectedRange(TextRange(trackDeletion(TextRange::fromBounds(caret, end), false), 0));
}

bool TrackedEditing::deletionFromShownPlace(bool backward)
{
    CitationTextView &view = *m_editor.textView();
    const QList<TextRange> hidden = hiddenMarkup();
    if (hidden.isEmpty())
        return false;
    const TextRange selection = view.selectedRange();
    if (selection.length > 0) {
        const auto [location, length] =
            InlineComments::snappedSelection(selection.location, selection.length, selection.location, hidden);
        if (location == selection.location && length == selection.length)
            return false;
        view.setSelectedRange(TextRange(location, length));
        return length == 0;
    }
    // The shown caret stands before the markup it lies in or touches for
    // Backspace, after it for Delete: the key takes the shown character
    // beyond, as from the other side of the markup, which looks the same.
    qint64 shown = InlineComments::moveOutOfHidden(selection.location, !backward, hidden);
    qint64 inside = selection.location;
    if (shown == selection.location) {
        const auto stepped = InlineComments::caretSteppingOverUnits(selection.location, backward, hidden);
        if (!stepped)
            return false;
        shown = *stepped;
        inside += backward ? -1 : 1;
    }
    if (const auto emptied = InlineComments::emptiedUnitHolding(view.editorText(), inside)) {
        QTextCursor cursor(view.document());
        cursor.beginEditBlock();
        cursor.setPosition(int(emptied->location));
        cursor.setPosition(int(emptied->end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        view.state().lastEditRemovedText = true;
        view.state().lastRemovalLocation = emptied->location;
        cursor.endEditBlock();
        view.setSelectedRange(TextRange(emptied->location, 0));
        return true;
    }
    view.setSelectedRange(TextRange(shown, 0));
    return false;
}

bool TrackedEditing::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    if (view.isReadOnly() || view.hasMarkedText())
        return false;
    const bool backward = event->matches(QKeySequence::DeleteStartOfWord) || event->key() == Qt::Key_Backspace;
    const bool forward = event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::Delete);
    if (backward || forward) {
        if (deletionFromShownPlace(backward))
            return true;
        if (view.textCursor().hasSelection() && replaceSelectionKeepingComments(QString()))
            return true;
        if (!isTracking())
            return false;
        if (event->matches(QKeySequence::DeleteStartOfWord))
            deleteWordBackward();
        else if (event->matches(QKeySequence::DeleteEndOfWord))
            deleteWordForward();
        else if (backward)
            deleteBackward();
        else
            deleteForward();
        return true;
    }
    if (!isTypedText(event))
        return false;
    // Typed over a selection that touches hidden comment markup: the
    // markup stays and the typing takes the selection's place.
    if (view.textCursor().hasSelection() && replaceSelectionKeepingComments(event->text()))
        return true;
    // Typed over a selection while tracking, or next to marked text: the
    // insertion gets its format explicitly, in one undo step.
    if (isTracking() || TrackedDocument::mayHoldMarks(view.document())) {
        if (!isTracking() && !view.textCursor().hasSelection())
            return false; // the typing format already fits
        insertText(event->text());
        return true;
    }
    return false;
}

bool TrackedEditing::hasChanges() const
{
    return TrackedDocument::holdsMark(m_editor.textView()->document());
}

bool TrackedEditing::applyResolution(TextRange within, const std::optional<QString> &author, bool accept)
{
    CitationTextView &view = *m_editor.textView();
    QTextDocument *document = view.document();
    const QList<TrackedMarks::Resolution> edits =
        TrackedMarks::resolution(TrackedDocument::marks(document, within.location, within.end()), within, author, accept);
    if (edits.isEmpty())
        return false;
    if (view.isReadOnly()) {
        qCWarning(editorLog, "Track Changes: resolution refused (editor not editable?)");
        return false;
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const TrackedMarks::Resolution &edit : edits) {
        if (edit.fix == Fix::makePlain) {
            TrackedDocument::setMark(document, edit.range, std::nullopt);
            continue;
        }
        cursor.setPosition(int(edit.range.location));
        cursor.setPosition(int(edit.range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    return true;
}

bool TrackedEditing::resolveChange(TextRange bufferRange, bool accept)
{
    CitationTextView &view = *m_editor.textView();
    if (bufferRange.length <= 0 || bufferRange.end() > view.editorText().size())
        return false;
    if (!applyResolution(bufferRange, std::nullopt, accept))
        return false;
    view.setSelectedRange(TextRange(std::min<qint64>(view.editorText().size(), bufferRange.location), 0));
    view.ensureCursorVisible();
    view.setFocus();
    return true;
}

bool TrackedEditing::resolveChangeAt(qint64 bufferOffset, bool accept)
{
    CitationTextView &view = *m_editor.textView();
    const auto change =
        TrackedMarks::changeAt(view.editorText(), TrackedDocument::marks(view.document()), bufferOffset);
    return change && resolveChange(*change, accept);
}

std::optional<TextRange> TrackedEditing::changeAtPublished(qint64 location) const
{
    CitationTextView &view = *m_editor.textView();
    const QList<TrackedMarks::Mark> marks = TrackedDocument::marks(view.document());
    const std::optional<QString> &last = m_editor.coordinator().lastPublishedText;
    const QString published = last ? *last : TrackedMarks::markedUp(view.editorText(), marks);
    if (location < 0 || location > published.size()) {
        qCWarning(editorLog, "Track Changes: location %lld beyond published text (%lld)", qlonglong(location),
                  qlonglong(published.size()));
        return std::nullopt;
    }
    // A location inside a change's markup (its author tag included) means
    // that change: count the buffer text before the markup's start.
    const auto span = CriticMarkup::span(location, published);
    const qint64 anchor = span && location < span->nsRange.end() ? span->nsRange.location : location;
    const QList<TrackedText::Run> runs = TrackedMarks::runs(view.editorText(), marks);
    const qint64 first = TrackedText::bufferText(TrackedText::parse(published.left(anchor))).size();
    const qint64 second = TrackedText::bufferOffset(runs, location);
    for (const qint64 offset : {first, second}) {
        if (const auto change = TrackedMarks::changeAt(view.editorText(), marks, offset))
            return change;
    }
    qCWarning(editorLog, "Track Changes: no change at published location %lld (buffer offsets tried: %lld, %lld; "
                         "%lld change(s) in buffer)",
              qlonglong(location), qlonglong(first), qlonglong(second),
              qlonglong(TrackedMarks::changeCount(view.editorText(), marks)));
    return std::nullopt;
}

bool TrackedEditing::resolveChangeAtPublished(qint64 location, bool accept)
{
    if (const std::optional<TextRange> change = changeAtPublished(location))
        return resolveChange(*change, accept);
    QApplication::beep();
    return false;
}

bool TrackedEditing::resolveAll(const std::optional<QString> &author, bool accept)
{
    CitationTextView &view = *m_editor.textView();
    const qint64 caret = view.selectedRange().location;
    if (!applyResolution(TextRange(0, view.editorText().size()), author, accept))
        return false;
    view.setSelectedRange(TextRange(std::min<qint64>(view.editorText().size(), caret), 0));
    return true;
}

std::optional<qint64> TrackedEditing::bufferPositionOfPublished(qint64 location) const
{
    const QString published = m_editor.publishedText();
    if (location < 0 || location > published.size())
        return std::nullopt;
    if (location > 0 && location < published.size() && published.at(location - 1).isHighSurrogate()
        && published.at(location).isLowSurrogate())
        return std::nullopt;
    CitationTextView &view = *m_editor.textView();
    const QString &buffer = view.editorText();
    return std::clamp<qint64>(bufferOffsetOfPublished(m_editor.editorPosition(location)), 0, buffer.size());
}

qint64 TrackedEditing::bufferOffsetOfPublished(qint64 marked) const
{
    // Read against the text published, as it is written (another hand's
    // markup may be written otherwise than the editor would write it).
    TrackedPublication &publication = m_editor.coordinator().publication();
    const QString &published = publication.text(m_editor.textView()->editorText());
    return TrackedOffsets::bufferOffset(publication.changes(), published.size(), marked);
}

std::optional<InlineComment> TrackedEditing::commentAtPublished(qint64 location) const
{
    CitationTextView &view = *m_editor.textView();
    const QString &buffer = view.editorText();
    const QList<InlineComment> comments = InlineComments::parse(buffer);
    if (comments.isEmpty() || location < 0)
        return std::nullopt;
    // The published text in the buffer's line endings, and the buffer offset there.
    const qint64 marked = m_editor.editorPosition(location);
    const qint64 offset = bufferOffsetOfPublished(marked);
    for (const InlineComment &comment : comments)
        if (comment.commentRange.location == offset)
            return comment;
    // Tracked changes inside comments shift offsets: match by order.
    const QList<InlineComment> published =
        InlineComments::parse(m_editor.coordinator().publication().text(buffer));
    for (qsizetype i = 0; i < published.size(); ++i)
        if (published.at(i).commentRange.location == marked)
            return i < comments.size() ? std::optional(comments.at(i)) : std::nullopt;
    return std::nullopt;
}

void TrackedEditing::addMenuItems(QMenu &menu, qint64 position)
{
    CitationTextView &view = *m_editor.textView();
    const QList<TrackedMarks::Mark> marks = TrackedDocument::marks(view.document());
    if (marks.isEmpty())
        return;
    if (TrackedMarks::changeAt(view.editorText(), marks, position)) {
        QObject::connect(menu.addAction(QObject::tr("Accept Change")), &QAction::triggered, &view,
                         [this, position] { resolveChangeAt(position, true); });
        QObject::connect(menu.addAction(QObject::tr("Reject Change")), &QAction::triggered, &view,
                         [this, position] { resolveChangeAt(position, false); });
    }
    QObject::connect(menu.addAction(QObject::tr("Accept All Changes")), &QAction::triggered, &view,
                     [this] { resolveAll(std::nullopt, true); });
    QObject::connect(menu.addAction(QObject::tr("Reject All Changes")), &QAction::triggered, &view,
                     [this] { resolveAll(std::nullopt, false); });
    menu.addSeparator();
}

bool TrackedEditing::removeOrphanedMarkup()
{
    CitationTextView &view = *m_editor.textView();
    // Its own removals come back here as they are made: the loop below
    // looks again after each.
    if (m_removingOrphans || !view.state().lastEditRemovedText)
        return false;
    view.state().lastEditRemovedText = false;
    if (view.isReadOnly())
        return false;
    const QScopedValueRollback removing(m_removingOrphans, true);
    // The caret stays on the writer's text, before what goes before it.
    qint64 caret = view.selectedRange().location;
    const auto through = [](qint64 position, TextRange removed) {
        return position >= removed.end() ? position - removed.length : std::min(position, removed.location);
    };
    bool changed = false;
    // A removal can orphan the partner of a removed mark: look again.
    for (int pass = 0; pass < 32; ++pass) {
        const QString &text = view.editorText();
        const QTextBlock block = view.document()->findBlock(int(std::min<qint64>(text.size(), view.state().lastRemovalLocation)));
        const TextRange paragraph(block.position(), block.length() - 1);
        // Only the paragraph of the removal can hold what it left behind.
        const QStringView stretch = QStringView(text).mid(paragraph.location, paragraph.length);
        if (!stretch.contains(u"{==") && !stretch.contains(u"==}") && !stretch.contains(u"{>>") && !stretch.contains(u"<<}"))
            break;
        QList<TextRange> stale = emptiedHighlights(text, paragraph, view.state().lastRemovalLocation);
        if (stale.isEmpty())
            stale = InlineComments::staleRangesAfterDeletion(text, paragraph);
        std::sort(stale.begin(), stale.end(),
                  [](const TextRange &a, const TextRange &b) { return a.location > b.location; });
        if (stale.isEmpty())
            break;
        // One stretch at a time, the last first, each a change of its own:
        // one change from the first to the last would tell the other panes,
        // and the places kept in the text, that the words between them were
        // written over.
        const TextRange range = stale.first();
        QTextCursor cursor(view.document());
        view.joinPreviousStep(); // one undo with the deletion
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        view.endJoinedStep();
        caret = through(caret, range);
        changed = true;
    }
    view.state().lastEditRemovedText = false;
    if (changed)
        view.setSelectedRange(TextRange(std::min<qint64>(view.editorText().size(), caret), 0));
    return changed;
}

} // namespace velto
