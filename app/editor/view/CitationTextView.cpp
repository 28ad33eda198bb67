#include "app/editor/view/CitationTextView.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/editor/keys/HeadingMarker.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/rules/EditorGeometry.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/EditorKeyHandler.h"
#include "app/editor/view/SearchHighlightOverlay.h"
#include "app/model/core/NotificationBus.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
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

} // namespace

CitationTextView::CitationTextView(QWidget *parent) : QTextEdit(parent)
{
    QTextDocument *doc = document();
    doc->setDocumentMargin(0);
    doc->setUndoRedoEnabled(true);
    m_layout = new EditorDocumentLayout(doc);
    doc->setDocumentLayout(m_layout);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_searchOverlay = new SearchHighlightOverlay;
    m_layout->addOverlay(m_searchOverlay);
    connect(doc, &QTextDocument::contentsChange, this, &CitationTextView::documentContentsChange);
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
    metrics.caretWidth = editorCaretWidth();
    m_layout->setMetrics(metrics);
    // The area repainted for the caret: whole pixels, wider than drawn.
    setCursorWidth(int(std::ceil(metrics.caretWidth)) + 1);
}

double CitationTextView::editorCaretWidth()
{
    return EditorGeometry::caretWidth(EditorPreferences::editorFontSize(), EditorPreferences::editorZoomSetting());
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
    m_loading = false;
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

bool CitationTextView::replaceText(TextRange range, const QString &replacement)
{
    if (!shouldChangeText(range, replacement))
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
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
    if (oldText == newText)
        return; // formats only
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
    m_state.cachedCommentProtected.reset();
    emit characterEdited(editedRange, changeInLength);
    if (changeInLength < 0 && !rewriting) {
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

void CitationTextView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        NotificationBus::instance().post(NotificationBus::Name::EditorTyping, QVariant::fromValue<QObject *>(window()));
    // A read-only document takes no key that edits: only the text view's
    // own moves and selection reach it.
    const auto handlers = isReadOnly() ? QList<EditorKeyHandler *>() : m_keyHandlers;
    for (EditorKeyHandler *handler : handlers) {
        if (handler->handleKeyPress(*this, event)) {
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && (m_state.onEscape || m_state.completeAtCaret)) {
        if (m_state.onEscape)
            m_state.onEscape();
        else
            m_state.completeAtCaret();
        event->accept();
        return;
    }
    const Move move = moveOf(event);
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
    if (m_state.onFocusChange)
        m_state.onFocusChange(true);
}

void CitationTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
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
    return (m_mimeAcceptor && m_mimeAcceptor(*source)) || QTextEdit::canInsertFromMimeData(source);
}

void CitationTextView::insertFromMimeData(const QMimeData *source)
{
    if (m_mimeHandler && m_mimeHandler(*source, m_dropping))
        return;
    QTextEdit::insertFromMimeData(source);
}

QMimeData *CitationTextView::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setText(m_text.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
    return data;
}

void CitationTextView::dropEvent(QDropEvent *event)
{
    m_dropping = true;
    QTextEdit::dropEvent(event);
    m_dropping = false;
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
    QList<TextRange> matches;
    if (trimmed && !m_text.isEmpty())
        matches = Unicode::findAllInsensitive(m_text, *trimmed, 5000);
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
