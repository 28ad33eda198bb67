#include "app/editor/view/CitationTextView.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/keys/CommandKeys.h"
#include "app/editor/keys/HeadingMarker.h"
#include "app/editor/keys/TypingKey.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/rules/EditorGeometry.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/EditorKeyHandler.h"
#include "app/editor/view/SearchHighlightOverlay.h"
#include "app/model/core/ItemDragFormat.h"
#include "app/model/core/NotificationBus.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QApplication>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <cmath>
#include <algorithm>

namespace velto {

namespace {

// The document's text of [from, to) with "\n" between paragraphs.
QString documentText(QTextDocument *document, int from, int to)
{
    if (to <= from)
        return {};
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), u'\n');
    return text;
}

enum class Move { none, left, right, up, down };

Move moveOf(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::MoveToPreviousChar) || event->matches(QKeySequence::SelectPreviousChar))
        return Move::left;
    if (event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::SelectNextChar))
        return Move::right;
    if (event->matches(QKeySequence::MoveToPreviousWord) || event->matches(QKeySequence::SelectPreviousWord)
        || event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::SelectStartOfLine)
        || event->matches(QKeySequence::MoveToPreviousLine) || event->matches(QKeySequence::SelectPreviousLine)
        || event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::SelectPreviousPage)
        || event->matches(QKeySequence::MoveToStartOfBlock) || event->matches(QKeySequence::SelectStartOfBlock))
        return Move::up;
    if (event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::SelectNextWord)
        || event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::SelectEndOfLine)
        || event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine)
        || event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)
        || event->matches(QKeySequence::MoveToEndOfBlock) || event->matches(QKeySequence::SelectEndOfBlock))
        return Move::down;
    return Move::none;
}

// The marks of [from, to) of a sorted list of marks, at offsets from `from`.
QList<TrackedMarks::Mark> keptMarksBetween(const QList<TrackedMarks::Mark> &marks, qint64 from, qint64 to)
{
    QList<TrackedMarks::Mark> out;
    if (to <= from || marks.isEmpty())
        return out;
    auto it = std::lower_bound(marks.cbegin(), marks.cend(), from,
                               [](const TrackedMarks::Mark &mark, qint64 at) { return mark.range.end() <= at; });
    for (; it != marks.cend() && it->range.location < to; ++it) {
        const qint64 start = std::max(from, it->range.location);
        const qint64 end = std::min(to, it->range.end());
        if (end > start)
            out.append({TextRange(start - from, end - start), it->deletion, it->author});
    }
    return out;
}

bool sameMarks(const QList<TrackedMarks::Mark> &a, const QList<TrackedMarks::Mark> &b)
{
    return BufferContent{QString(), a} == BufferContent{QString(), b};
}

// [at, at + removed) of the kept marks replaced by `inserted` (offsets from
// `at`) over `added` units.
void replaceKeptMarks(QList<TrackedMarks::Mark> &marks, qint64 at, qint64 removed,
                      const QList<TrackedMarks::Mark> &inserted, qint64 added)
{
    if (marks.isEmpty() && inserted.isEmpty())
        return;
    QList<TrackedMarks::Mark> out;
    out.reserve(marks.size() + inserted.size() + 1);
    const auto add = [&out](const TrackedMarks::Mark &mark) {
        if (mark.range.length <= 0)
            return;
        if (!out.isEmpty() && out.last().range.end() == mark.range.location && out.last().deletion == mark.deletion
            && out.last().author == mark.author)
            out.last().range.length += mark.range.length;
        else
            out.append(mark);
    };
    const qint64 end = at + removed;
    const qint64 delta = added - removed;
    for (const TrackedMarks::Mark &mark : marks) {
        if (mark.range.location >= at)
            break;
        add({TextRange(mark.range.location, std::min(mark.range.end(), at) - mark.range.location), mark.deletion,
             mark.author});
    }
    for (const TrackedMarks::Mark &mark : inserted)
        add({TextRange(mark.range.location + at, mark.range.length), mark.deletion, mark.author});
    for (const TrackedMarks::Mark &mark : marks) {
        if (mark.range.end() <= end)
            continue;
        const qint64 start = std::max(mark.range.location, end);
        add({TextRange(start + delta, mark.range.end() - start), mark.deletion, mark.author});
    }
    marks = std::move(out);
}

// The key an event types with, for the history's grouping of keys.
WriterHistory::Key keyOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->modifiers() & commands)
        return WriterHistory::Key::none;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return WriterHistory::Key::deleting;
    const QString text = event->text();
    if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() || c == u'\t'; }))
        return WriterHistory::Key::typing;
    return WriterHistory::Key::none;
}

} // namespace

CitationTextView::CitationTextView(QWidget *parent) : QTextEdit(parent)
{
    QTextDocument *doc = document();
    doc->setDocumentMargin(0);
    // The writer's undo history is the editor's own (WriterHistory).
    doc->setUndoRedoEnabled(false);
    m_layout = new EditorDocumentLayout(doc);
    doc->setDocumentLayout(m_layout);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_searchOverlay = new SearchHighlightOverlay;
    m_layout->addOverlay(m_searchOverlay);
    connect(doc, &QTextDocument::contentsChange, this, &CitationTextView::documentContentsChange);
    // The document tells of the carets an edit moved after the edit: the
    // selection kept here is the writer's as it was before it.
    const auto keepSelection = [this] {
        const QTextCursor cursor = textCursor();
        m_selectionBefore = {cursor.anchor(), cursor.position()};
        m_typingPoint.reset();
        if (cursor.hasSelection() || m_burstEnd != cursor.position())
            m_burstEnd.reset();
    };
    connect(this, &QTextEdit::cursorPositionChanged, this, keepSelection);
    connect(this, &QTextEdit::selectionChanged, this, keepSelection);
    // Paragraphs not yet laid out carry an estimate; they are laid out a
    // few milliseconds at a time while the writer is idle, so the scroll
    // bar settles and scrolling up never meets a paragraph changing height.
    m_idleLayout = new QTimer(this);
    m_idleLayout->setInterval(0);
    connect(m_idleLayout, &QTimer::timeout, this, &CitationTextView::layoutPendingParagraphs);
    connect(m_layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (m_layout->hasPendingBlocks() && !m_idleLayout->isActive())
            m_idleLayout->start();
    });
    updateCaretMetrics();
}

CitationTextView::~CitationTextView()
{
    m_layout->removeOverlay(m_searchOverlay);
    delete m_searchOverlay;
}

void CitationTextView::updateCaretMetrics()
{
    EditorDocumentLayout::Metrics metrics = m_layout->metrics();
    metrics.caretWidth = editorCaretWidth(m_state.sizing);
    m_layout->setMetrics(metrics);
    // The area repainted for the caret: whole pixels, wider than drawn.
    setCursorWidth(int(std::ceil(metrics.caretWidth)) + 1);
}

double CitationTextView::editorCaretWidth(EditorPreferences::Sizing sizing)
{
    const Preferences &prefs = EditorPreferences::defaultStore();
    return EditorGeometry::caretWidth(EditorPreferences::editorFontSize(prefs, sizing),
                                      EditorPreferences::editorZoomSetting(prefs, sizing));
}

void CitationTextView::layoutPendingParagraphs()
{
    if (!m_layout->hasPendingBlocks()) {
        m_idleLayout->stop();
        return;
    }
    // Keep the paragraph at the top of the view where it is on screen.
    QScrollBar *scroll = verticalScrollBar();
    const int top = scroll->value();
    const int anchor = m_layout->blockNumberAt(top);
    const double offset = anchor >= 0 ? top - m_layout->blockTop(anchor) : 0;
    const bool more = m_layout->layoutPendingBlocks(4);
    if (anchor >= 0) {
        // The range follows the document's size as it settles: a text
        // shorter than its estimate scrolls back rather than past its end.
        const int wanted = int(std::lround(m_layout->blockTop(anchor) + offset));
        if (wanted != scroll->value())
            scroll->setValue(std::min(wanted, scroll->maximum()));
    }
    if (!more)
        m_idleLayout->stop();
}

void CitationTextView::loadEditorText(const QString &text)
{
    QTextDocument *doc = document();
    m_loading = true;
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    doc->setUndoRedoEnabled(undo);
    m_text = text;
    m_pending.reset();
    // The loaded text took the format of the text it replaced.
    const bool held = !m_marks.isEmpty();
    m_marks = TrackedDocument::mayHoldMarks(doc) ? TrackedDocument::marks(doc) : QList<TrackedMarks::Mark>();
    if (held != !m_marks.isEmpty())
        emit marksPresenceChanged();
    m_loading = false;
    clearHistory();
}

bool CitationTextView::hasMarkedText() const
{
    const QTextLayout *layout = textCursor().block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

void CitationTextView::commitMarkedText()
{
    if (!hasMarkedText())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!hasMarkedText())
        return;
    // The input method did not commit: take its text as typed.
    QTextLayout *layout = textCursor().block().layout();
    const QString preedit = layout->preeditAreaText();
    layout->setPreeditArea(-1, QString());
    layout->clearFormats();
    textCursor().insertText(preedit);
}

TextRange CitationTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    return TextRange::fromBounds(cursor.selectionStart(), cursor.selectionEnd());
}

void CitationTextView::setSelectedRange(TextRange range)
{
    QTextCursor cursor = textCursor();
    const int length = int(m_text.size());
    cursor.setPosition(int(std::clamp<qint64>(range.location, 0, length)));
    cursor.setPosition(int(std::clamp<qint64>(range.end(), 0, length)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool CitationTextView::shouldChangeText(TextRange range, const std::optional<QString> &replacement)
{
    for (const EditVeto &veto : std::as_const(m_vetoes)) {
        if (!veto(range, replacement)) {
            m_pending.reset();
            return false;
        }
    }
    const qint64 start = std::clamp<qint64>(range.location, 0, m_text.size());
    const qint64 end = std::clamp<qint64>(range.end(), start, m_text.size());
    m_pending = CharacterEdit::announce(range, m_text.mid(start, end - start), replacement);
    return true;
}

std::optional<qint64> CitationTextView::replaceText(TextRange range, const QString &replacement, EditKind kind)
{
    if (kind == EditKind::writer && m_writerEdit) {
        // Asked first, so a veto still refuses a writer's edit.
        for (const EditVeto &veto : std::as_const(m_vetoes)) {
            if (!veto(range, replacement))
                return std::nullopt;
        }
        if (const WriterEditOutcome outcome = m_writerEdit(range, replacement); outcome.taken)
            return outcome.end;
    }
    if (!shouldChangeText(range, replacement))
        return std::nullopt;
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    return cursor.position();
}

void CitationTextView::deleteSelection()
{
    if (isReadOnly() || !textCursor().hasSelection())
        return;
    if (m_deleteSelection && m_deleteSelection())
        return;
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void CitationTextView::cut()
{
    if (isReadOnly() || !textCursor().hasSelection())
        return;
    copy();
    deleteSelection();
}

void CitationTextView::undo()
{
    takeHistoryStep(true);
}

void CitationTextView::redo()
{
    takeHistoryStep(false);
}

void CitationTextView::clearHistory()
{
    m_history.clear();
    m_burstEnd.reset();
    m_otherRunEnd.reset();
    tellHistoryChanged();
}

void CitationTextView::noteOtherEdits(const QList<WriterHistory::OtherEdit> &edits)
{
    if (edits.isEmpty())
        return;
    m_history.otherEdits(edits);
    tellHistoryChanged();
}

void CitationTextView::typeAtTypingPoint()
{
    const qint64 at = *std::exchange(m_typingPoint, std::nullopt);
    QTextCursor cursor = textCursor();
    if (isReadOnly() || !cursor.hasSelection() || at < 0 || at >= cursor.selectionStart())
        return;
    // A selection over hidden markup (a comment's) is typed over the usual
    // way, which keeps what deleting it leaves in place.
    if (m_deletionKeeps && !m_deletionKeeps(selectedRange()).isEmpty())
        return;
    // Two edits the document hears of one after the other: the selection
    // goes (the writer's way: marked deleted while suggesting), then the
    // keys go in before the other hand's text. One edit from the point to
    // the selection's end would take that text out and write it anew as the
    // writer's. Undo takes back both as one step.
    deleteSelection();
    m_history.joinNext();
    cursor = textCursor();
    cursor.setPosition(int(std::min<qint64>(at, cursor.position())));
    setTextCursor(cursor);
}

void CitationTextView::noteOtherMarks(TextRange range)
{
    m_history.otherMarks(range);
    tellHistoryChanged();
}

BufferContent CitationTextView::contentAt(qint64 at, qint64 length) const
{
    const qint64 start = std::clamp<qint64>(at, 0, m_text.size());
    const qint64 end = std::clamp<qint64>(at + length, start, m_text.size());
    return BufferContent{m_text.mid(start, end - start), keptMarksBetween(m_marks, start, end)};
}

void CitationTextView::recordWriterChange(qint64 position, const QString &oldText,
                                          const QList<TrackedMarks::Mark> &oldMarks, const QString &newText,
                                          const QList<TrackedMarks::Mark> &newMarks)
{
    BufferContent before{oldText, oldMarks};
    BufferContent after{newText, newMarks};
    // The writer's selection before it, where Undo puts it back. An edit
    // shown from the other pane was made at that pane's caret, not at this
    // one's: its Undo here puts the caret where the edit was.
    const std::optional<BufferEdits::Selection> selectionBefore =
        m_shownFrom ? std::nullopt : std::optional<BufferEdits::Selection>(m_selectionBefore);
    // Where the text and the marks stayed the same at the ends is no part
    // of the change: a command's edits far apart are places of their own.
    // A key typed over a selection is the one edit it made, whatever
    // letters the two share at their ends: the keys typed on go on at its
    // end, and the other pane, shown that edit, holds the same step.
    const bool typedOver = m_key == WriterHistory::Key::typing && !oldText.isEmpty() && !newText.isEmpty();
    qint64 head = 0;
    const qint64 shorter = typedOver ? 0 : std::min(oldText.size(), newText.size());
    while (head < shorter && oldText.at(head) == newText.at(head))
        ++head;
    qint64 tail = 0;
    while (tail < shorter - head && oldText.at(oldText.size() - 1 - tail) == newText.at(newText.size() - 1 - tail))
        ++tail;
    const auto sameAt = [&](qint64 from, qint64 to, qint64 shift) {
        return before.mid(from, to) == after.mid(from + shift, to + shift);
    };
    if (head > 0 && !sameAt(0, head, 0))
        head = 0;
    if (tail > 0 && !sameAt(oldText.size() - tail, oldText.size(), newText.size() - oldText.size()))
        tail = 0;
    before = before.mid(head, oldText.size() - tail);
    after = after.mid(head, newText.size() - tail);
    const qint64 at = position + head;
    constexpr qint64 splitFrom = 256;
    if (before.length() + after.length() < splitFrom || before.text == after.text) {
        if (m_shownFrom && m_history.takeStepTakenIn({at, before, after, selectionBefore}, *m_shownFrom)) {
            tellHistoryChanged();
            return;
        }
        m_history.record({at, before, after, selectionBefore}, m_key);
        tellHistoryChanged();
        return;
    }
    // A long stretch: its places apart, last first (each position holds),
    // one step. Between two places the text stayed; where its marks did not,
    // the two places are one.
    const QList<CharacterDiff::Hunk> hunks = CharacterDiff::hunks(before.text, after.text);
    QList<std::pair<TextRange, TextRange>> places; // in `before`, in `after`
    for (const CharacterDiff::Hunk &hunk : hunks) {
        const TextRange from(hunk.location, hunk.removed);
        const TextRange to(hunk.insertedFrom, hunk.inserted);
        if (!places.isEmpty()) {
            const qint64 gapFrom = places.last().first.end();
            const qint64 shift = places.last().second.end() - gapFrom;
            if (!sameAt(gapFrom, from.location, shift)) {
                places.last().first = TextRange::fromBounds(places.last().first.location, from.end());
                places.last().second = TextRange::fromBounds(places.last().second.location, to.end());
                continue;
            }
        }
        places.append({from, to});
    }
    // Marks that changed where the text stayed, before the first place or
    // after the last (a suggestion marked on words an import left as they
    // were), belong to that place: Undo takes them back with it.
    if (!places.isEmpty()) {
        std::pair<TextRange, TextRange> &firstPlace = places.first();
        if (!sameAt(0, firstPlace.first.location, 0)) {
            firstPlace.first = TextRange::fromBounds(0, firstPlace.first.end());
            firstPlace.second = TextRange::fromBounds(0, firstPlace.second.end());
        }
        std::pair<TextRange, TextRange> &lastPlace = places.last();
        if (!sameAt(lastPlace.first.end(), before.length(), lastPlace.second.end() - lastPlace.first.end())) {
            lastPlace.first = TextRange::fromBounds(lastPlace.first.location, before.length());
            lastPlace.second = TextRange::fromBounds(lastPlace.second.location, after.length());
        }
    }
    if (places.isEmpty()) {
        m_history.record({at, before, after, selectionBefore}, WriterHistory::Key::none);
        tellHistoryChanged();
        return;
    }
    // The marks before the first place and after the last stayed (the ends
    // were trimmed where both agree).
    bool first = true;
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        if (!first)
            m_history.joinNext();
        first = false;
        m_history.record({at + place->first.location, before.mid(place->first.location, place->first.end()),
                          after.mid(place->second.location, place->second.end()), selectionBefore},
                         WriterHistory::Key::none);
    }
    tellHistoryChanged();
}

void CitationTextView::takeHistoryStep(bool undo)
{
    if (isReadOnly() || hasMarkedText())
        return;
    emit historyStepAboutToBeTaken();
    const auto read = [this](qint64 at, qint64 length) { return contentAt(at, length); };
    const QTextCursor was = textCursor();
    const BufferEdits::Selection selection{was.anchor(), was.position()};
    const std::optional<WriterHistory::Plan> plan =
        undo ? m_history.undo(read, selection) : m_history.redo(read, selection);
    if (!plan) {
        tellHistoryChanged();
        if (undo ? m_history.undoBlocked() : m_history.redoBlocked()) {
            // Says so where the writer looks.
            QApplication::beep();
            QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
                               undo ? tr("Can't undo: another writer changed these words since.")
                                    : tr("Can't redo: another writer changed these words since."),
                               this);
        }
        return;
    }
    m_takingStep = true;
    // Undo moves the caret: that is not the writer leaving a table.
    m_state.trackedTableBlockStart = TextRange::NotFound;
    QTextDocument *doc = document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const WriterHistory::Replacement &replacement : plan->replacements) {
        // Only the text that differs is written again; the marks of the
        // whole stretch are set as they were.
        const QStringView now = QStringView(m_text).mid(replacement.at, replacement.length);
        const QString &wanted = replacement.content.text;
        qint64 head = 0;
        const qint64 shorter = std::min<qint64>(now.size(), wanted.size());
        while (head < shorter && now.at(head) == wanted.at(head))
            ++head;
        qint64 tail = 0;
        while (tail < shorter - head && now.at(now.size() - 1 - tail) == wanted.at(wanted.size() - 1 - tail))
            ++tail;
        cursor.setPosition(int(replacement.at + head));
        cursor.setPosition(int(replacement.at + now.size() - tail), QTextCursor::KeepAnchor);
        const QString middle = wanted.mid(head, wanted.size() - head - tail);
        if (middle.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(middle, TrackedDocument::stamped(cursor.charFormat(), std::nullopt));
        const TextRange stretch(replacement.at, wanted.size());
        if (!replacement.content.marks.isEmpty() || !keptMarksBetween(m_marks, stretch.location, stretch.end()).isEmpty()
            || TrackedDocument::mayHoldMarks(doc)) {
            TrackedDocument::setMark(doc, stretch, std::nullopt);
            for (const TrackedMarks::Mark &mark : replacement.content.marks)
                TrackedDocument::setMark(doc, TextRange(stretch.location + mark.range.location, mark.range.length),
                                         TrackedDocument::Stamp{mark.deletion, mark.author});
        }
    }
    cursor.endEditBlock();
    m_takingStep = false;
    const int length = int(m_text.size());
    QTextCursor restored(doc);
    restored.setPosition(int(std::clamp<qint64>(plan->selection.anchor, 0, length)));
    restored.setPosition(int(std::clamp<qint64>(plan->selection.position, 0, length)), QTextCursor::KeepAnchor);
    m_state.trackedTableBlockStart = TextRange::NotFound;
    setTextCursor(restored);
    ensureCursorVisible();
    tellHistoryChanged();
    emit historyStepTaken();
}

bool CitationTextView::showStepTaken(const CitationTextView &source,
                                     const std::function<void(const QList<WriterHistory::Replacement> &)> &show)
{
    if (!source.m_takingStep || m_showingStep)
        return false;
    const std::optional<WriterHistory::ShownStep> step = m_history.stepTakenIn(
        source.m_history, [this](qint64 at, qint64 length) { return contentAt(at, length); },
        [&source](qint64 at, qint64 length) { return source.contentAt(at, length); });
    if (!step)
        return false;
    QString result = m_text;
    for (const WriterHistory::Replacement &replacement : step->replacements) {
        if (replacement.at < 0 || replacement.at + replacement.length > result.size())
            return false;
        result.replace(replacement.at, replacement.length, replacement.content.text);
    }
    if (result != source.m_text)
        return false;
    m_showingStep = true;
    show(step->replacements);
    m_showingStep = false;
    m_history.takeShownStep(step->undo);
    tellHistoryChanged();
    return true;
}

bool CitationTextView::showChangesMade(const CitationTextView &source, qsizetype prefix, qsizetype suffix,
                                       const std::function<void(const QList<WriterHistory::Change> &)> &show)
{
    if (&source == this || m_showingStep || source.m_takingStep)
        return false;
    const QList<WriterHistory::Recorded> &recorded = source.m_history.recent();
    // What this view recorded itself it shows, and all before it.
    const qint64 shownUpTo =
        std::max(m_shownUpTo, m_history.recent().isEmpty() ? qint64(0) : m_history.recent().last().serial);
    const std::optional<qsizetype> first =
        WriterHistory::firstToShow(recorded, m_text, source.m_text, shownUpTo, prefix, suffix);
    if (!first)
        return false;
    const QList<WriterHistory::Recorded> run = recorded.mid(*first);
    QList<WriterHistory::Change> changes;
    changes.reserve(run.size());
    for (const WriterHistory::Recorded &change : run)
        changes.append(change.change);
    m_showingStep = true;
    show(changes);
    m_showingStep = false;
    for (const WriterHistory::Recorded &change : run)
        m_history.recordAsIn(change);
    showedAllRecorded();
    tellHistoryChanged();
    return true;
}

void CitationTextView::tellHistoryChanged()
{
    const std::array<bool, 3> now{m_history.canUndo(), m_history.canRedo(), m_history.undoBlocked()};
    if (now == m_toldHistory)
        return;
    const std::array<bool, 3> before = std::exchange(m_toldHistory, now);
    if (before[0] != now[0])
        emit undoAvailable(now[0]);
    if (before[1] != now[1])
        emit redoAvailable(now[1]);
    emit historyChanged();
}

bool CitationTextView::moveSelection(qint64 position)
{
    const TextRange from = selectedRange();
    if (isReadOnly() || from.length == 0 || position < 0 || position > m_text.size()
        || (position > from.location && position < from.end()))
        return false;
    QString moved;
    qint64 at = from.location;
    for (const TextRange &kept : m_deletionKeeps ? m_deletionKeeps(from) : QList<TextRange>()) {
        if (kept.location > at)
            moved += QStringView(m_text).mid(at, std::min(kept.location, from.end()) - at);
        at = std::max(at, kept.end());
    }
    if (at < from.end())
        moved += QStringView(m_text).mid(at, from.end() - at);
    if (moved.isEmpty())
        return false;
    const std::optional<qint64> end = replaceText(TextRange(position, 0), moved);
    if (!end)
        return false;
    const qint64 insertedLength = *end - position;
    setSelectedRange(TextRange(from.location + (position <= from.location ? insertedLength : 0), from.length));
    const qint64 before = m_text.size();
    // Joined to the insertion's undo step; a block of its own, so the
    // buffer's text is current for the deletion (the document reports its
    // changes when the outermost block ends).
    QTextCursor group(document());
    joinPreviousStep();
    group.beginEditBlock();
    deleteSelection();
    group.endEditBlock();
    endJoinedStep();
    const qint64 removed = before - m_text.size();
    const qint64 start = position <= from.location ? position : position - removed;
    setSelectedRange(TextRange(start, insertedLength));
    return true;
}

void CitationTextView::documentContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_loading || m_layout->isIgnoringDocumentChanges())
        return;
    const int documentLength = document()->characterCount() - 1;
    // The reports may count the final paragraph break; keep both sides in
    // the text.
    int added = std::max(0, std::min(charsAdded, documentLength - position));
    int removed = charsRemoved - (charsAdded - added);
    removed = std::clamp(removed, 0, int(m_text.size()) - position);
    if (position < 0 || position > m_text.size())
        return;
    QString newText = documentText(document(), position, position + added);
    QString oldText = m_text.mid(position, removed);
    // The marks it removed, as kept from before, and those it wrote.
    const QList<TrackedMarks::Mark> oldMarks = keptMarksBetween(m_marks, position, position + removed);
    const QList<TrackedMarks::Mark> newMarks = TrackedDocument::marksWithin(document(), position, position + added);
    const bool marksChanged = !sameMarks(oldMarks, newMarks);
    if (oldText == newText && !marksChanged)
        return; // formats only
    if (marksChanged || !m_marks.isEmpty()) {
        const bool held = !m_marks.isEmpty();
        replaceKeptMarks(m_marks, position, removed, newMarks, added);
        if (held != !m_marks.isEmpty())
            emit marksPresenceChanged();
    }
    // Only another hand's keys go on from theirs.
    if (m_otherHands == 0)
        m_otherRunEnd.reset();
    if (m_otherHands == 0 && !m_takingStep && !m_showingStep) {
        recordWriterChange(position, oldText, oldMarks, newText, newMarks);
        m_keyEdited = true;
    }
    if (oldText == newText)
        return; // marks only
    // Trim what the report covers but did not change at its end.
    qsizetype same = 0;
    while (same < oldText.size() && same < newText.size()
           && oldText.at(oldText.size() - 1 - same) == newText.at(newText.size() - 1 - same))
        ++same;
    if (same > 0) {
        oldText.chop(same);
        newText.chop(same);
    }
    m_text.replace(position, oldText.size(), newText);
    storageDidEdit(TextRange(position, newText.size()), newText.size() - oldText.size(), oldText, newText);
}

namespace {

// The hidden comment markup after an edit that may have made or broken a
// mark. The edited paragraphs are read again alone when every construct in
// them opens and closes inside them and none from elsewhere reaches into
// them; otherwise nothing is known (the whole text is read when next asked).
std::optional<QList<TextRange>> commentMarkupAfterMarkEdit(const QList<TextRange> &moved, const QString &text,
                                                           TextRange edited)
{
    const qint64 start = edited.location > 0 ? text.lastIndexOf(u'\n', edited.location - 1) + 1 : 0;
    const qint64 newline = text.indexOf(u'\n', std::min<qint64>(edited.end(), text.size()));
    const TextRange paragraphs = TextRange::fromBounds(start, newline < 0 ? text.size() : newline);
    const QString local = text.mid(paragraphs.location, paragraphs.length);
    if (!CriticMarkup::isSelfContained(local))
        return std::nullopt;
    QList<TextRange> result;
    for (const TextRange &r : moved) {
        if (r.end() <= paragraphs.location || r.location >= paragraphs.end())
            result.append(r);
        else if (r.location < paragraphs.location || r.end() > paragraphs.end())
            return std::nullopt; // a construct from elsewhere reaches in
    }
    for (TextRange r : CriticMarkup::protectedRanges(local)) {
        r.location += paragraphs.location;
        result.append(r);
    }
    std::sort(result.begin(), result.end(), [](const TextRange &a, const TextRange &b) { return a.location < b.location; });
    return result;
}

} // namespace

void CitationTextView::storageDidEdit(TextRange editedRange, qint64 changeInLength, const QString &oldText,
                                      const QString &newText)
{
    m_state.lastCharacterEditTime = CharacterEdit::uptimeSeconds();
    std::optional<CharacterEdit::Pending> pending = m_pending;
    m_pending.reset();
    // An edit nobody announced (the platform's own typing, undo, drops) is
    // announced by what happened.
    if (!pending)
        pending = CharacterEdit::announce(TextRange(editedRange.location, oldText.size()), oldText, newText);
    const CharacterEdit::Outcome outcome = CharacterEdit::settle(pending, changeInLength, newText);
    m_state.lastCharacterEditChangedLineStructure = outcome.changedLineStructure;
    const bool rewriting = m_isRewriting && m_isRewriting();
    if (m_editListener)
        m_editListener(*pending, outcome.matched);
    // The hidden comment markup moves with an edit that can neither make nor
    // break a mark (found again otherwise): typing costs no parse of the text.
    if (m_state.cachedCommentProtected) {
        const qint64 start = std::max<qint64>(0, editedRange.location - 2);
        const QStringView around = QStringView(m_text).mid(start, editedRange.end() + 2 - start);
        const QList<TextRange> moved = ConcealRanges::followEdit(
            *m_state.cachedCommentProtected,
            ConcealRanges::Edit{editedRange.location, qint64(oldText.size()), qint64(newText.size())});
        if (CriticMarkup::holdsMarkCharacter(around) || CriticMarkup::holdsMarkCharacter(oldText))
            m_state.cachedCommentProtected = commentMarkupAfterMarkEdit(moved, m_text, editedRange);
        else
            m_state.cachedCommentProtected = moved;
    }
    emit characterEdited(editedRange, changeInLength);
    // Only the writer's own deletion is mended where it leaves comment
    // markup with nothing to point at. What another hand's leaves is theirs
    // to mend (their editor does, and sends it): mended here it would change
    // the text inside their edit, where no step of the writer's history
    // moves with it. Undo and Redo put back a text as it was, and what they
    // take out was the writer's: mending after them would take another
    // hand's markup into the writer's history and forget what Redo holds.
    // A deletion shown from another editor of the document was mended in
    // that editor, which the writer typed in (or not, after its Undo).
    if (changeInLength < 0 && !rewriting && m_otherHands == 0 && !m_takingStep) {
        m_state.lastEditRemovedText = true;
        m_state.lastRemovalLocation = editedRange.location;
    }
}

void CitationTextView::addKeyHandler(EditorKeyHandler *handler)
{
    if (m_keyHandlers.contains(handler))
        return;
    m_keyHandlers.append(handler);
    std::stable_sort(m_keyHandlers.begin(), m_keyHandlers.end(),
                     [](const EditorKeyHandler *a, const EditorKeyHandler *b) { return a->priority() > b->priority(); });
}

void CitationTextView::removeKeyHandler(EditorKeyHandler *handler)
{
    m_keyHandlers.removeAll(handler);
}

qint64 CitationTextView::visiblePosition(qint64 position, int direction) const
{
    if (!m_hiddenRunAt)
        return position;
    const qint64 length = m_text.size();
    qint64 p = std::clamp<qint64>(position, 0, length);
    // Strictly inside a hidden run: to its end going right, its start going left.
    for (int guard = 0; guard < 64; ++guard) {
        const std::optional<TextRange> run = p > 0 ? m_hiddenRunAt(p - 1) : std::nullopt;
        if (!run || run->end() <= p || run->location >= p)
            break;
        p = direction >= 0 ? run->end() : run->location;
    }
    return p;
}

void CitationTextView::snapCaretOutOfHiddenText(int direction)
{
    QTextCursor cursor = textCursor();
    const qint64 position = cursor.position();
    const qint64 snapped = visiblePosition(position, direction);
    if (snapped == position)
        return;
    const bool selecting = cursor.hasSelection();
    const int anchor = cursor.anchor();
    cursor.setPosition(selecting ? anchor : int(snapped));
    if (selecting)
        cursor.setPosition(int(snapped), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool CitationTextView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A key the menus give a command is the command's, whatever Qt binds
        // to it in a text (on X11 Ctrl+K and Ctrl+U delete to the end of the
        // line and the whole line). The text's own editing keys win over the
        // window's shortcuts: Ctrl+Backspace deletes the previous word here,
        // whatever a menu item elsewhere does with it.
        auto *key = static_cast<QKeyEvent *>(event);
        const CommandKeys::Owner owner = CommandKeys::ownerOf(*key);
        if (owner == CommandKeys::Owner::command) {
            key->ignore();
            return true;
        }
        const bool ownEditingKey = !isReadOnly()
                                   && (key->matches(QKeySequence::DeleteStartOfWord)
                                       || key->matches(QKeySequence::DeleteEndOfWord)
                                       || (owner == CommandKeys::Owner::none
                                           && (key->matches(QKeySequence::DeleteEndOfLine)
                                               || key->matches(QKeySequence::DeleteCompleteLine))));
        const bool claimed = ownEditingKey
                             || std::any_of(m_keyHandlers.cbegin(), m_keyHandlers.cend(),
                                            [&](const EditorKeyHandler *handler) { return handler->claimsKey(*this, *key); });
        if (claimed) {
            key->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void CitationTextView::keyPressEvent(QKeyEvent *event)
{
    // A command's key that reaches the text had no command that may run
    // (it is off, or this window has no menus): it does nothing here.
    if (CommandKeys::ownerOf(*event) == CommandKeys::Owner::command) {
        event->ignore();
        return;
    }
    if (keyCountsAsTyping(event->key(), event->modifiers()))
        NotificationBus::instance().post(NotificationBus::Name::EditorTyping, QVariant::fromValue<QObject *>(window()));
    // Undo and Redo are the editor's own.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->matches(QKeySequence::Undo) ? undo() : redo();
        event->accept();
        return;
    }
    const WriterHistory::Key outerKey = std::exchange(m_key, keyOf(event));
    const bool burstKey =
        m_key == WriterHistory::Key::typing || (m_key == WriterHistory::Key::deleting && event->key() == Qt::Key_Backspace);
    const bool outerEdited = std::exchange(m_keyEdited, false);
    const auto keyDone = qScopeGuard([this, outerKey, outerEdited, burstKey] {
        m_key = outerKey;
        endKey(burstKey);
        m_keyEdited = outerEdited || m_keyEdited;
    });
    // A read-only document takes no key that edits: only the text view's
    // own moves and selection reach it.
    const auto handlers = isReadOnly() ? QList<EditorKeyHandler *>() : m_keyHandlers;
    for (EditorKeyHandler *handler : handlers) {
        if (handler->handleKeyPress(*this, event)) {
            event->accept();
            return;
        }
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_state.onEscape) {
        m_state.onEscape();
        event->accept();
        return;
    }
    // Escape completes the word at the caret; with nothing to complete it
    // is the window's (a sheet's Escape cancels it).
    if (event->key() == Qt::Key_Escape) {
        if (!m_state.completeAtCaret || !m_state.completeAtCaret())
            event->ignore();
        return;
    }
    const Move move = moveOf(event);
    if (m_typingPoint && !event->text().isEmpty() && event->text().front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        typeAtTypingPoint();
    const int before = textCursor().position();
    QTextEdit::keyPressEvent(event);
    if (move == Move::none || !m_hiddenRunAt)
        return;
    if ((event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::MoveToPreviousLine))
        && keepCaretOutOfHeadingMarker(event->matches(QKeySequence::MoveToNextLine), before))
        return;
    QTextCursor cursor = textCursor();
    const int after = cursor.position();
    if (after == before)
        return;
    if (move == Move::left || move == Move::right) {
        // A character move passes at least one shown character: hidden
        // characters are skipped in the direction of travel.
        const bool right = move == Move::right;
        const QTextCursor::MoveMode mode = cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        int from = before;
        int at = after;
        for (int guard = 0; guard < 10000; ++guard) {
            const int low = std::min(from, at);
            const int high = std::max(from, at);
            bool allHidden = true;
            for (int p = low; p < high;) {
                const std::optional<TextRange> run = m_hiddenRunAt(p);
                if (!run || run->location > p) {
                    allHidden = false;
                    break;
                }
                p = int(run->end());
            }
            if (!allHidden)
                break;
            from = at;
            if (!cursor.movePosition(right ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter, mode))
                break;
            at = cursor.position();
        }
        setTextCursor(cursor);
        snapCaretOutOfHiddenText(right ? 1 : -1);
        return;
    }
    snapCaretOutOfHiddenText(move == Move::up ? -1 : 1);
}

void CitationTextView::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method commits is typed.
    const WriterHistory::Key outerKey = std::exchange(
        m_key, event->commitString().isEmpty() ? WriterHistory::Key::none : WriterHistory::Key::typing);
    if (m_typingPoint && !event->commitString().isEmpty() && event->preeditString().isEmpty())
        typeAtTypingPoint();
    const bool outerEdited = std::exchange(m_keyEdited, false);
    QTextEdit::inputMethodEvent(event);
    endKey(!event->commitString().isEmpty());
    m_keyEdited = outerEdited || m_keyEdited;
    m_key = outerKey;
}

void CitationTextView::endKey(bool burstKey)
{
    // A key of a burst that changed the buffer leaves the caret right after
    // the writer's own last key; any other edit ends the burst.
    const QTextCursor cursor = textCursor();
    if (m_keyEdited)
        m_burstEnd = burstKey && !cursor.hasSelection() ? std::optional<qint64>(cursor.position()) : std::nullopt;
}

std::optional<TextRange> CitationTextView::concealedHeadingMarker(qint64 location) const
{
    return HeadingMarker::concealedAt(m_text, location, [this](qint64 p) { return m_hiddenRunAt && m_hiddenRunAt(p); });
}

bool CitationTextView::keepCaretOutOfHeadingMarker(bool down, int from)
{
    if (m_state.isTypstDocument || m_state.isLuaDocument || m_state.isBibDocument || m_state.isMetadataDocument
        || hasMarkedText() || textCursor().hasSelection())
        return false;
    auto marker = concealedHeadingMarker(textCursor().position());
    if (!marker)
        return false;
    // Arriving on a heading's line: at the start of its text, where the
    // writer sees the caret (typing there goes into the heading).
    if (down || document()->findBlock(from) != textCursor().block()) {
        setSelectedRange(TextRange(marker->end(), 0));
        return true;
    }
    // Up inside the heading's own hidden markers: on to the line above.
    for (int extra = 0; extra < 12; ++extra) {
        const int at = textCursor().position();
        moveCursor(QTextCursor::Up);
        if (textCursor().position() == at)
            break;
        marker = concealedHeadingMarker(textCursor().position());
        if (!marker)
            return true;
    }
    if (marker->location == 0)
        return true;
    qint64 lineStart = marker->location - 1;
    while (lineStart > 0 && m_text.at(lineStart - 1) != u'\n')
        --lineStart;
    const auto above = concealedHeadingMarker(lineStart);
    setSelectedRange(TextRange(above ? above->end() : lineStart, 0));
    ensureCursorVisible();
    return true;
}

void CitationTextView::mousePressEvent(QMouseEvent *event)
{
    m_state.isMouseTracking = true;
    QTextEdit::mousePressEvent(event);
}

void CitationTextView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    m_state.isMouseTracking = false;
    if (!textCursor().hasSelection())
        snapCaretOutOfHiddenText(1);
    if (m_state.deferredCaretRefresh) {
        m_state.deferredCaretRefresh = false;
        if (m_state.caretRefresh)
            m_state.caretRefresh();
    }
}

void CitationTextView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // A menu that opened and closed over the text never took the keyboard
    // from it.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (m_state.onFocusChange)
        m_state.onFocusChange(true);
}

void CitationTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (m_state.onFocusChange)
        m_state.onFocusChange(false);
}

void CitationTextView::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange) {
        if (m_state.onAppearanceChange)
            m_state.onAppearanceChange();
    }
}

void CitationTextView::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    // The menu's Cut and Delete delete the writer's way; its Undo and Redo
    // are the editor's own.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo") || action->objectName() == QLatin1String("edit-redo")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            const bool isUndo = action->objectName() == QLatin1String("edit-undo");
            action->setEnabled(!isReadOnly() && (isUndo ? canUndo() : canRedo()));
            connect(action, &QAction::triggered, this, [this, isUndo] { isUndo ? undo() : redo(); });
            continue;
        }
        if (action->objectName() == QLatin1String("edit-cut") || action->objectName() == QLatin1String("edit-delete")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            const bool isCut = action->objectName() == QLatin1String("edit-cut");
            connect(action, &QAction::triggered, this, [this, isCut] { isCut ? cut() : deleteSelection(); });
        }
    }
    const qint64 position = cursorForPosition(event->pos()).position();
    if (!m_menuProviders.isEmpty()) {
        QMenu extra;
        for (const ContextMenuProvider &provider : std::as_const(m_menuProviders))
            provider(extra, position);
        const QList<QAction *> added = extra.actions();
        if (!added.isEmpty()) {
            QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
            for (QAction *action : added) {
                action->setParent(menu.get());
                menu->insertAction(first, action);
            }
            menu->insertSeparator(first);
        }
    }
    menu->exec(event->globalPos());
}

void CitationTextView::wheelEvent(QWheelEvent *event)
{
    // An editor that grows with its text leaves scrolling to its host.
    if (m_state.fitsContent) {
        event->ignore();
        return;
    }
    QTextEdit::wheelEvent(event);
}

QSize CitationTextView::sizeHint() const
{
    if (!m_state.fitsContent)
        return QTextEdit::sizeHint();
    const double height = EditorGeometry::fittingHeight(m_layout->documentSize().height(), 0);
    return QSize(QTextEdit::sizeHint().width(), int(height));
}

bool CitationTextView::canInsertFromMimeData(const QMimeData *source) const
{
    // Binder items dragged over the text carry their identifiers as text for
    // the other boards; in prose they would only be stray identifiers.
    if (source->hasFormat(ItemDragFormat::binderRows()))
        return false;
    return (m_mimeAcceptor && m_mimeAcceptor(*source)) || QTextEdit::canInsertFromMimeData(source);
}

void CitationTextView::insertFromMimeData(const QMimeData *source)
{
    // A clipboard nobody holds has no formats at all, and Qt's own reading
    // of such data crashes: nothing to put in.
    if (!source || source->formats().isEmpty())
        return;
    if (source->hasFormat(ItemDragFormat::binderRows()))
        return;
    if (m_mimeHandler && m_mimeHandler(*source, m_dropping))
        return;
    // Plain text goes in as the writer's edit (a drop has put the caret at
    // the drop point).
    if (source->hasText() && !isReadOnly()) {
        // One "\n" between paragraphs, as the buffer holds them; the
        // document's own line endings come back when it is published.
        QString text = source->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        text = BufferBridge::withCommentBreaks(text);
        if (text.isEmpty())
            return;
        if (const std::optional<qint64> end = replaceText(selectedRange(), text)) {
            setSelectedRange(TextRange(*end, 0));
            ensureCursorVisible();
        }
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

QMimeData *CitationTextView::createMimeDataFromSelection() const
{
    // The text as it reads with its suggestions: a word struck out by a
    // tracked deletion or replacement stays behind ("remains", never
    // "standremains"), and a comment's paragraphs with their line breaks.
    auto *data = new QMimeData;
    data->setText(BufferBridge::leavingText(shownSelection(), QStringLiteral("\n")));
    return data;
}

QString CitationTextView::shownSelection() const
{
    const QTextCursor cursor = textCursor();
    return TrackedDocument::shownText(document(), m_text,
                                      TextRange::fromBounds(cursor.selectionStart(), cursor.selectionEnd()))
        .text;
}

bool CitationTextView::showsSameDocument(const CitationTextView &other) const
{
    // A window holds one project: another window's document is another
    // one, whatever its identifier (a copy of a project keeps them).
    if (!m_documentIdentity || !other.m_documentIdentity || window() != other.window())
        return false;
    const std::optional<QUuid> mine = m_documentIdentity();
    return mine && mine == other.m_documentIdentity();
}

void CitationTextView::dropEvent(QDropEvent *event)
{
    // Text dragged within the editor moves the writer's way (tracked while
    // suggesting, hidden comment markup left whole), not by the platform's
    // plain removal.
    const bool fromHere = event->source() == this || event->source() == viewport();
    if (fromHere && event->dropAction() == Qt::MoveAction && textCursor().hasSelection() && !isReadOnly()) {
        const qint64 at = cursorForPosition(event->position().toPoint()).position();
        // The drop caret and the scrolling of the drag end as on a leave.
        QDragLeaveEvent leave;
        QTextEdit::dragLeaveEvent(&leave);
        if (moveSelection(at))
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    // From anywhere else the text is taken as a copy (the platform would
    // have the source remove it plainly once the drop was done). Moved here
    // from another editor of the same document, that editor then deletes
    // its selection the writer's way; from another document, a window or a
    // text field, what was dragged stays where it was.
    QWidget *source = qobject_cast<QWidget *>(event->source());
    auto *sourceView = source ? qobject_cast<CitationTextView *>(source->parentWidget()) : nullptr;
    if (!sourceView && source)
        sourceView = qobject_cast<CitationTextView *>(source);
    const bool fromElsewhere = !fromHere && event->dropAction() == Qt::MoveAction;
    const bool moveFromOther = fromElsewhere && sourceView && sourceView != this && showsSameDocument(*sourceView);
    if (fromElsewhere)
        event->setDropAction(Qt::CopyAction);
    m_dropping = true;
    QTextEdit::dropEvent(event);
    m_dropping = false;
    if (fromElsewhere && event->isAccepted())
        event->setDropAction(Qt::CopyAction); // the platform accepted it as proposed
    if (moveFromOther && event->isAccepted())
        sourceView->deleteSelection();
}

void CitationTextView::applySearchHighlight(const std::optional<QString> &term, bool scrollToFirst)
{
    std::optional<QString> trimmed;
    if (term) {
        const QString t = term->trimmed();
        if (!t.isEmpty())
            trimmed = t;
    }
    m_state.searchHighlightTerm = trimmed;
    // Found in the text as it reads with its suggestions, as the find bar
    // finds it, and shown where it is in the buffer.
    QList<TextRange> matches;
    if (trimmed && !m_text.isEmpty()) {
        const ShownText::Text shown = TrackedDocument::searchedText(document(), m_text);
        matches = Unicode::findAllInsensitive(shown.text, *trimmed, 5000);
        for (TextRange &match : matches)
            match = ShownText::bufferRange(shown, match);
    }
    m_searchOverlay->setMatches(matches);
    viewport()->update();
    if (!matches.isEmpty() && scrollToFirst) {
        const QRectF rect = m_layout->caretRect(int(matches.first().location));
        verticalScrollBar()->setValue(int(std::max(0.0, rect.center().y() - viewport()->height() / 2.0)));
    }
}

const QList<TextRange> &CitationTextView::searchMatches() const
{
    return m_searchOverlay->matches();
}

} // namespace velto
