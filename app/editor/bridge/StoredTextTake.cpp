#include "app/editor/bridge/StoredTextTake.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "VeltoCore/history/CharacterDiffKept.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/BufferEdits.h"
#include "app/editor/bridge/EditorTextMerge.h"
#include "app/editor/bridge/IncomingEdits.h"
#include "app/editor/bridge/WriterHistory.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/view/CitationTextView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <limits>
#include <utility>

namespace velto {

namespace {

// Hunks or marks applied as one edit: small enough that the time budget
// is looked at often, large enough that few notifications go out.
constexpr qsizetype editsPerStep = 64;
// The buffer's marks are read this much text at a time.
constexpr qint64 marksReadUnits = 100000;

bool within(const QElapsedTimer &turn, qint64 budgetMs)
{
    return budgetMs < 0 || turn.elapsed() < budgetMs;
}

} // namespace

StoredTextTake::StoredTextTake(MarkdownEditor &editor, QString storedText, QString target, bool publishAfter,
                               QString writerText, IncomingEdits::Hand hand)
    : m_editor(editor), m_coordinator(editor.coordinator()), m_view(editor.textView()),
      m_storedText(std::move(storedText)), m_target(std::move(target)), m_publishAfter(publishAfter),
      m_writerText(std::move(writerText)), m_hand(hand)
{
    // Nothing the buffer holds meanwhile is published: it is the text
    // before, or part of the way to the new one.
    m_wasRewriting = std::exchange(m_coordinator.trackEditInProgress, true);
    m_coordinator.holdPasses();
    // The application's filter sees the text's events before the text
    // does, and every other object's.
    QCoreApplication::instance()->installEventFilter(this);
}

std::unique_ptr<StoredTextTake> StoredTextTake::ofPart(MarkdownEditor &editor, QString storedText, QString shownPart,
                                                       QString writerText)
{
    auto take = std::make_unique<StoredTextTake>(editor, std::move(storedText), std::move(shownPart), false,
                                                 std::move(writerText), IncomingEdits::Hand::other);
    take->m_part = true;
    return take;
}

StoredTextTake::~StoredTextTake()
{
    // Replaced or dropped: what it held goes back (its keys are handed on
    // or belong to a text that went).
    releaseView();
    m_coordinator.trackEditInProgress = m_wasRewriting;
}

void StoredTextTake::releaseView()
{
    if (!m_view)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_touched = false;
    m_view = nullptr;
}

std::vector<std::unique_ptr<QEvent>> StoredTextTake::takeHeldKeys()
{
    return std::exchange(m_keys, {});
}

void StoredTextTake::holdKeys(std::vector<std::unique_ptr<QEvent>> keys)
{
    for (auto &key : keys)
        m_keys.push_back(std::move(key));
}

void StoredTextTake::type(CitationTextView &view, std::vector<std::unique_ptr<QEvent>> keys)
{
    QPointer<CitationTextView> guard(&view);
    for (const auto &key : keys) {
        if (!guard)
            return;
        QCoreApplication::sendEvent(guard, key.get());
    }
}

bool StoredTextTake::commandMayFollow(QObject *watched, const QEvent *event) const
{
    // A command edits the buffer as code does, and the rest of the take is
    // computed for the buffer it was given: whatever may start one (a
    // shortcut, a click on a menu, a button or a context menu) has the take
    // finished first, so the command edits the whole new text. Typing and
    // clicks in the text itself wait or move the caret.
    const auto *widget = qobject_cast<const QWidget *>(watched);
    const bool inText = widget && m_view && (widget == m_view || m_view->isAncestorOf(widget));
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return (static_cast<const QKeyEvent *>(event)->modifiers()
                & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
               != 0;
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonPress:
        return !inText || static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

bool StoredTextTake::eventFilter(QObject *watched, QEvent *event)
{
    if (commandMayFollow(watched, event)) {
        finishNow(); // the take is gone afterwards
        return false;
    }
    // Only the text's own events are held.
    if (!m_view || (watched != m_view && watched != m_view->viewport()))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        // Typed once the text is whole, where the caret is then.
        m_keys.emplace_back(event->clone());
        return true;
    case QEvent::Drop:
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The selection's paste would edit a buffer half taken in.
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
    default:
        return QObject::eventFilter(watched, event);
    }
}

StoredTextTake::Answer StoredTextTake::compare(const QString &from, const QString &target,
                                               const QList<TextRange> &kept)
{
    TrackedMarks::Materialized wanted = TrackedMarks::materialize(BufferBridge::editorTextFor(target));
    Answer answer;
    answer.hunks = CharacterDiff::hunksKeeping(from, wanted.text, kept);
    answer.marks = IncomingEdits::joinedMarks(wanted.marks);
    answer.text = std::move(wanted.text);
    answer.changes = std::move(wanted.changes);
    return answer;
}

QList<TextRange> StoredTextTake::writersPlace() const
{
    const QTextCursor cursor = m_view->textCursor();
    return {BufferEdits::rangeOf({cursor.anchor(), cursor.position()})};
}

void StoredTextTake::start()
{
    if (!m_view)
        return;
    m_answer.reset();
    m_marksPrepared = false;
    m_marksReadTo = 0;
    m_changes = m_coordinator.documentChanges();
    const QPointer<StoredTextTake> self(this);
    BackgroundWork::start([self, changes = m_changes, from = m_view->editorText(), target = m_target,
                           kept = writersPlace()] {
        Answer answer = compare(from, target, kept);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, changes, answer = std::move(answer)]() mutable {
                if (self)
                    self->takeAnswer(changes, std::move(answer));
            },
            Qt::QueuedConnection);
    });
}

bool StoredTextTake::changedByOthers() const
{
    return m_coordinator.documentChanges() != m_changes;
}

void StoredTextTake::takeAnswer(quint64 changes, Answer answer)
{
    if (!m_view || changes != m_changes)
        return; // asked again since
    if (changedByOthers()) {
        start(); // for the buffer as it is now
        return;
    }
    m_hunksLeft = answer.hunks.size();
    m_answer = std::move(answer);
    scheduleSlice();
}

void StoredTextTake::scheduleSlice()
{
    if (m_sliceScheduled)
        return;
    m_sliceScheduled = true;
    const QPointer<StoredTextTake> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) {
            self->m_sliceScheduled = false;
            self->applySlice();
        }
    });
}

void StoredTextTake::applySlice()
{
    if (!m_view || !m_answer)
        return;
    if (changedByOthers()) {
        start(); // something else edited the buffer: the rest from what it holds
        return;
    }
    QElapsedTimer turn;
    turn.start();
    if (m_hunksLeft > 0) {
        applyHunks(turn, sliceBudgetMs);
        scheduleSlice();
        return;
    }
    if (!m_marksPrepared && (!prepareMarks(turn, sliceBudgetMs) || !within(turn, sliceBudgetMs / 2))) {
        scheduleSlice();
        return;
    }
    // The whole pass that finishes the take runs in a turn of its own.
    if (!applyMarks(turn, sliceBudgetMs) || turn.elapsed() > sliceBudgetMs / 6) {
        scheduleSlice();
        return;
    }
    finish();
}

void StoredTextTake::edit(const IncomingEdits::Change &change)
{
    // Another hand's change: out of the writer's undo history, which moves
    // its steps through it; the caret moves by the one rule, as in one
    // turn; the scroll position is kept. The writer's own:
    // every slice after the first joins the step the first made.
    const bool join = m_hand == IncomingEdits::Hand::writer && m_stepMade && m_view;
    const int steps = m_view ? m_view->history().undoCount() : 0;
    m_touched = true;
    if (join)
        m_view->joinPreviousStep();
    IncomingEdits::apply(m_editor, change, m_hand, IncomingEdits::Pass::quiet);
    if (join && m_view)
        m_view->endJoinedStep();
    if (m_hand == IncomingEdits::Hand::writer && m_view && !m_stepMade)
        m_stepMade = m_view->history().undoCount() != steps || steps == WriterHistory::stepLimit;
    m_changes = m_coordinator.documentChanges();
}

bool StoredTextTake::applyHunks(const QElapsedTimer &turn, qint64 budgetMs)
{
    while (m_hunksLeft > 0 && within(turn, budgetMs)) {
        const qsizetype first = std::max<qsizetype>(0, m_hunksLeft - editsPerStep);
        IncomingEdits::Change change;
        change.edits = BufferEdits::fromHunks(m_answer->hunks.mid(first, m_hunksLeft - first), m_answer->text);
        edit(change);
        m_hunksLeft = first;
    }
    return m_hunksLeft == 0;
}

bool StoredTextTake::prepareMarks(const QElapsedTimer &turn, qint64 budgetMs)
{
    QTextDocument *document = m_view->document();
    if (m_marksReadTo == 0) {
        m_have.clear();
        m_clear.clear();
        m_set.clear();
        m_clearDone = 0;
        m_setDone = 0;
        if (!TrackedDocument::mayHoldMarks(document) && m_answer->marks.isEmpty()) {
            m_marksPrepared = true;
            return true;
        }
    }
    // Only the marks that differ are set again (see takeStoredText). The
    // buffer's are read a stretch of whole paragraphs at a time, joined as
    // one reading of the whole would give them.
    const qint64 end = document->characterCount() - 1;
    while (m_marksReadTo < end && within(turn, budgetMs)) {
        qint64 to = std::min(end, m_marksReadTo + marksReadUnits);
        if (to < end) {
            const QTextBlock block = document->findBlock(int(to));
            if (block.isValid() && block.position() > m_marksReadTo)
                to = block.position();
        }
        m_have.append(TrackedDocument::marks(document, m_marksReadTo, to));
        m_marksReadTo = to;
    }
    if (m_marksReadTo < end)
        return false;
    const IncomingEdits::MarkChanges changes =
        IncomingEdits::markChanges(IncomingEdits::joinedMarks(m_have), m_answer->marks);
    m_clear = changes.clear;
    m_set = changes.set;
    m_have.clear();
    m_marksPrepared = true;
    return true;
}

bool StoredTextTake::applyMarks(const QElapsedTimer &turn, qint64 budgetMs)
{
    const auto done = [this] { return m_clearDone == m_clear.size() && m_setDone == m_set.size(); };
    if (done())
        return true;
    // Every clearing before any setting: a mark set anew may lie where one
    // goes.
    while (!done() && within(turn, budgetMs)) {
        IncomingEdits::Change change;
        for (qsizetype n = 0; n < editsPerStep && m_clearDone < m_clear.size(); ++n, ++m_clearDone)
            change.clearMarks.append(m_clear.at(m_clearDone).range);
        for (qsizetype n = 0; n < editsPerStep && m_clearDone == m_clear.size() && m_setDone < m_set.size();
             ++n, ++m_setDone)
            change.setMarks.append(m_set.at(m_setDone));
        edit(change);
    }
    return done();
}

void StoredTextTake::finish()
{
    CitationTextView &view = *m_view;
    const int scroll = view.verticalScrollBar()->value();
    releaseView();
    const bool wasMaterializing = std::exchange(m_coordinator.isMaterializingTracked, true);
    EditorTextMerge::TakeSteps::tookText(m_editor, m_target, m_answer ? m_answer->changes : QList<TrackedText::SpanMap>{},
                                         m_storedText, m_publishAfter, scroll);
    m_coordinator.isMaterializingTracked = wasMaterializing;
    if (m_part)
        m_coordinator.showingPartOf(m_storedText.size());
    // Gone from the coordinator first, so the held keys are typed as any.
    std::unique_ptr<StoredTextTake> self = m_coordinator.releaseStoredTextTake();
    std::vector<std::unique_ptr<QEvent>> keys = takeHeldKeys();
    m_coordinator.trackEditInProgress = m_wasRewriting;
    type(view, std::move(keys));
    // `self` (this) goes at the end of this scope.
}

void StoredTextTake::finishNow()
{
    if (!m_view)
        return;
    if (!m_answer || changedByOthers()) {
        // The worker's answer has not come (or is for another buffer): here.
        m_changes = m_coordinator.documentChanges();
        m_answer = compare(m_view->editorText(), m_target, writersPlace());
        m_hunksLeft = m_answer->hunks.size();
        m_marksPrepared = false;
        m_marksReadTo = 0;
    }
    const QElapsedTimer turn;
    applyHunks(turn, -1);
    if (!m_marksPrepared)
        prepareMarks(turn, -1);
    applyMarks(turn, -1);
    finish();
}

} // namespace velto
