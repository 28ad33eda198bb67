/*
 * Runs outline mode over the editor's text. Items are not stored: the text is parsed into lines
 * when an action needs them, while folds, zoom and the on/off flag live in m_state. Keys, mouse
 * and menu actions end either in a state change followed by refresh(), or in a text edit, mostly
 * through apply(). Folds and zoom hide text through a provider hung on the concealer, which
 * refresh() runs again. Line indices and item starts describe one version of the text, so code
 * that goes on after an edit parses anew. A block selection is a normal text selection plus the
 * item lines it stands for.
 */
#include "app/editor/outline/OutlineMode.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/outline/OutlineDecorations.h"
#include "app/editor/outline/OutlineModeBadge.h"
#include "app/editor/outline/OutlineNewline.h"
#include "app/editor/outline/OutlinePointer.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/gutter/EditorGutter.h"
#include "app/editor/keys/ReturnAndTab.h"
#include "app/editor/paste/EditorPaste.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace velto {

namespace OT = OutlineText;

namespace {

// Both passes share this name, and the destructor removes them by it.
const QString passName = QStringLiteral("outlineMode");

bool holdsLineBreak(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return true;
    }
    return false;
}

} // namespace

OutlineMode::OutlineMode(MarkdownEditor &editor, Preferences &preferences)
    : m_editor(editor), m_view(editor.textView()), m_state(preferences)
{
    // Comes before the hooks below, which compare the view's document with the one m_state holds.
    m_state.loadDocument(m_view->state().outlineDocID);
    // Both moments run the same check. It returns at once when the document is unchanged, so a
    // second call for one switch does nothing.
    m_editor.passes().add({passName, EditorPassRegistry::Moment::documentSwitched,
                           [this](MarkdownEditor &) { documentMaybeSwitched(); }});
    m_editor.passes().add({passName, EditorPassRegistry::Moment::inputsApplied,
                           [this](MarkdownEditor &) { documentMaybeSwitched(); }});
    connect(m_view->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (!m_state.isOn() || m_view->editorLayout()->isIgnoringDocumentChanges())
            return; // the formatter's reports change no text
        // Another document's text arriving: the folds stay with theirs.
        if (m_view->state().outlineDocID != m_state.document())
            return;
        // This document's text loaded again: the folds find their items anew.
        if (m_editor.coordinator().isMaterializingTracked) {
            m_state.textReloaded();
            return;
        }
        // The signal arrives after the change, so the new characters already stand at `from`.
        // Replacing 3 characters with 5 passes a shift of 2, and the last argument tells whether
        // the new text brought a line break.
        const QStringView inserted = QStringView(m_view->editorText()).mid(from, added);
        m_state.adjustForEdit(from, added, qint64(added) - removed, holdsLineBreak(inserted));
    });
    m_keys = std::make_unique<OutlineKeys>(*this);
    m_editor.addKeyHandler(m_keys.get());
    m_decorations = std::make_unique<OutlineDecorations>(*m_view, m_state);
    // In a scroll area the mouse events go to the viewport, not to the view itself.
    m_view->viewport()->installEventFilter(this);
    // A selection change the block selection did not make ends it.
    const auto selectionMoved = [this] {
        // The text control reports some selections again later; only a
        // different selection ends the block.
        if (!m_settingBlock && m_block && m_view->selectedRange() != m_blockRange)
            m_block.reset();
    };
    connect(m_view, &QTextEdit::selectionChanged, this, selectionMoved);
    connect(m_view, &QTextEdit::cursorPositionChanged, this, selectionMoved);
    if (EditorAssist *assist = m_editor.assist()) {
        assist->paste().pasteAsItems = [this](const QMimeData &data) {
            return m_state.isOn() && isMarkdown() && data.hasText() && pasteItems(data.text());
        };
    }
}

OutlineMode::~OutlineMode()
{
    // The paste hook, the passes and the hidden-range provider hold lambdas that capture `this`,
    // so they must not outlive this object.
    if (EditorAssist *assist = m_editor.assist())
        assist->paste().pasteAsItems = nullptr;
    m_editor.passes().remove(passName);
    m_editor.removeKeyHandler(m_keys.get());
    m_editor.removeOverlay(m_decorations.get());
    if (m_view)
        m_view->viewport()->removeEventFilter(this);
    // Deleted at once, not later as in updateChrome(): its button calls back into this object.
    delete m_badge;
    if (m_state.isOn())
        m_editor.concealer().outlineHiddenRanges = nullptr;
    m_state.loadDocument(std::nullopt); // saves the folds
}

// Markdown is whatever carries none of the four flags, so a new kind of document counts as
// Markdown until its flag is tested here.
bool OutlineMode::isMarkdown() const
{
    const CitationTextView::State &state = m_view->state();
    return !state.isTypstDocument && !state.isBibDocument && !state.isLuaDocument && !state.isMetadataDocument;
}

bool OutlineMode::canToggle() const
{
    return m_view && isMarkdown() && m_view->state().outlineDocID.has_value();
}

// Outline mode does not follow the writer to another document: if it was on, the provider goes,
// the view's flag is cleared and listeners are told. The block and a held bullet go in any case,
// because they name lines and offsets of the old text.
void OutlineMode::documentMaybeSwitched()
{
    if (m_view->state().outlineDocID == m_state.document())
        return;
    // Read before the load, which replaces the state it asks about.
    const bool wasOn = m_state.isOn();
    m_block.reset();
    m_press.reset();
    m_state.loadDocument(m_view->state().outlineDocID);
    if (wasOn) {
        m_editor.concealer().outlineHiddenRanges = nullptr;
        m_view->state().outlineMode = false;
        refresh();
        updateChrome();
        emit modeChanged(false);
    }
}

bool OutlineMode::toggle()
{
    if (!canToggle())
        return false;
    const bool on = !m_state.isOn();
    const qint64 caret = m_view->textCursor().position();
    const QList<OT::Line> before = OT::outline(m_view->editorText());
    // The caret is remembered by line and ends up at that line's end: a caret at 15 in a line that
    // ends at 22 goes to 22.
    const qsizetype caretLine = OT::lineIndex(caret, before);
    m_state.setOn(on);
    m_block.reset();
    m_view->state().outlineMode = on;
    // The provider makes every concealment pass a full one, so it is there
    // only while the mode is on.
    if (on)
        m_editor.concealer().outlineHiddenRanges = [this] {
            // A pass over the next document's text before the switch reaches
            // the mode hides nothing and leaves this document's folds alone.
            if (m_view->state().outlineDocID != m_state.document())
                return QList<TextRange>();
            return m_state.hiddenRanges(m_view->editorText());
        };
    else
        m_editor.concealer().outlineHiddenRanges = nullptr;
    // Must follow both setOn() and the change of provider, because this concealment pass is what
    // hides the folded text or brings it back.
    refresh();
    const QList<OT::Line> after = OT::outline(m_view->editorText());
    if (caretLine >= 0 && caretLine < after.size())
        placeCaret(after.at(caretLine).end);
    updateChrome();
    emit modeChanged(on);
    return true;
}

bool OutlineMode::foldAtCaret()
{
    if (!m_state.isOn())
        return false;
    const QString &text = m_view->editorText();
    if (!m_state.foldAt(text, m_view->textCursor().position()))
        return false;
    refresh();
    return true;
}

bool OutlineMode::setAllFolds(bool fold)
{
    if (!m_state.isOn())
        return false;
    m_state.setAllFolds(m_view->editorText(), fold);
    refresh();
    return true;
}

bool OutlineMode::zoomIn()
{
    if (!m_state.isOn())
        return false;
    const QString &text = m_view->editorText();
    const std::optional<qsizetype> owner = OutlineState::ownerItem(text, m_view->textCursor().position());
    if (!owner)
        return false;
    const QList<OT::Line> lines = OT::outline(text);
    m_state.setZoom(lines.at(*owner).start);
    refresh();
    // Zooming changes what is shown and not the text, so the lines parsed before refresh() still
    // fit.
    placeCaret(lines.at(OT::ownTextEnd(*owner, lines)).end);
    return true;
}

bool OutlineMode::zoomOut()
{
    if (!m_state.isOn() || !m_state.zoomStart())
        return false;
    const QString &text = m_view->editorText();
    const QList<OT::Line> lines = OT::outline(text);
    const qsizetype zoomed = OT::lineIndex(*m_state.zoomStart(), lines);
    const QList<qsizetype> above = OT::ancestors(zoomed, lines);
    // Goes out one level. Zoomed on C inside B inside A, the last ancestor is B and becomes the
    // zoom; zoomed on A the list is empty and the zoom ends. The caret then goes to the item that
    // was zoomed, not to its parent.
    m_state.setZoom(above.isEmpty() ? std::nullopt : std::optional<qint64>(lines.at(above.last()).start));
    refresh();
    if (zoomed >= 0 && zoomed < lines.size())
        placeCaret(lines.at(zoomed).end);
    return true;
}

// The result says whether the key is used up. Moving and folding always use it, even when nothing
// changes; the task, indent and join actions can hand it back.
bool OutlineMode::perform(OutlineKey key)
{
    if (!m_state.isOn() || !isMarkdown())
        return false;
    switch (key) {
    case OutlineKey::moveUp:
    case OutlineKey::moveDown:
        return moveItem(key == OutlineKey::moveUp);
    case OutlineKey::fold:
    case OutlineKey::unfold:
        return foldKey(key == OutlineKey::fold);
    case OutlineKey::toggleTask:
        return apply(OT::cycleTask(m_view->editorText(), m_view->textCursor().position()));
    case OutlineKey::indent:
    case OutlineKey::outdent:
        return indent(key == OutlineKey::indent);
    case OutlineKey::joinPrevious:
    case OutlineKey::joinNext:
        return join(key == OutlineKey::joinPrevious);
    case OutlineKey::none:
        break;
    }
    return false;
}

// True means there was an edit to make, not that the text changed: when replaceText() yields
// nothing the caret stays put, yet the key still counts as used.
bool OutlineMode::apply(const std::optional<OT::Edit> &edit)
{
    if (!edit)
        return false;
    const qint64 before = m_view->editorText().size();
    if (const auto end = m_view->replaceText(edit->range, edit->replacement)) {
        // While suggesting the replaced text stays, struck, before the new.
        const qint64 kept = m_view->editorText().size() - before - (edit->replacement.size() - edit->range.length);
        // Take 100 characters, a range of 4 and a replacement of 6. A plain edit leaves 102, so
        // kept is 102 - 100 - 2 = 0. With the old text kept there are 106, so kept is 4 and a
        // caret at or after the range's start moves 4 further. A caret before the range is not
        // affected.
        placeCaret(edit->caret >= edit->range.location ? edit->caret + kept : edit->caret);
        m_view->ensureCursorVisible();
    }
    return true;
}

bool OutlineMode::moveItem(bool up)
{
    const QString &text = m_view->editorText();
    const qint64 caret = m_view->textCursor().position();
    const std::optional<qsizetype> owner = OutlineState::ownerItem(text, caret);
    // A caret that belongs to no item beeps as well. The key is used up either way, so it never
    // goes on to the editor.
    if (!owner || !apply(OT::moveBlock(text, *owner, caret, up)))
        QApplication::beep(); // no sibling that way
    return true;
}

bool OutlineMode::foldKey(bool fold)
{
    // The key is taken even when nothing folds or unfolds.
    const QString &text = m_view->editorText();
    const std::optional<qsizetype> owner = OutlineState::ownerItem(text, m_view->textCursor().position());
    if (!owner)
        return true;
    const QList<OT::Line> lines = OT::outline(text);
    const qint64 start = lines.at(*owner).start;
    // Folds are keyed by the offset where the item's line starts, not by line index.
    const bool folded = m_state.foldStarts().contains(start);
    if (fold) {
        if (!folded && OT::hasChildren(*owner, lines)) {
            m_state.toggleFold(start);
            refresh();
            placeCaret(lines.at(OT::ownTextEnd(*owner, lines)).end);
        }
        return true;
    }
    if (folded) {
        m_state.toggleFold(start);
        refresh();
        return true;
    }
    // Not folded itself: every fold below it opens.
    const qint64 end = lines.at(OT::subtreeEnd(*owner, lines)).end;
    bool opened = false;
    // Loops over a copy, because toggleFold() changes the set being read. The test inner > start
    // leaves out the item itself, which is known not to be folded here.
    for (const qint64 inner : QList<qint64>(m_state.foldStarts().begin(), m_state.foldStarts().end())) {
        if (inner > start && inner <= end) {
            m_state.toggleFold(inner);
            opened = true;
        }
    }
    if (opened)
        refresh();
    return true;
}

bool OutlineMode::indent(bool in)
{
    const QString &text = m_view->editorText();
    const TextRange selection = m_view->selectedRange();
    const QList<OT::Line> raw = OT::lines(text);
    const qsizetype first = OT::lineIndex(selection.location, raw);
    // The selection's end is exclusive. In "ab\ncd" a selection from 0 to 3 ends at the start of
    // the second line; 3 - 1 = 2 is still on the first, so only that one shifts. For a bare caret
    // at 3, max(3, 2) keeps the caret's own line.
    const qsizetype last = OT::lineIndex(std::max(selection.location, selection.end() - 1), raw);
    if (first < 0 || first >= raw.size())
        return false;
    // Tab on a line that is no item does nothing (a blank line takes an
    // ordinary Tab); Shift-Tab there takes its ordinary course.
    if (!raw.at(first).hasMarker())
        return in && !raw.at(first).isBlank;
    if (apply(OT::shiftBlocks(text, first, last, selection.location, in, QStringLiteral("  ")))) {
        // apply() has moved the caret along with the item, so its position now names the item in
        // the new text.
        revealItemAt(m_view->textCursor().position());
        return true;
    }
    // A Tab that cannot indent is used up without effect, while a Shift-Tab that cannot outdent
    // goes on to the editor.
    return in;
}

void OutlineMode::revealItemAt(qint64 position)
{
    // Items indented under a folded item would vanish, the caret with them:
    // every folded item above them opens.
    const QList<OT::Line> lines = OT::outline(m_view->editorText());
    const qsizetype index = OT::lineIndex(position, lines);
    if (index < 0 || index >= lines.size())
        return;
    bool opened = false;
    // Opening folds leaves the text as it is, so `lines` stays right through the loop and one
    // refresh afterwards covers all of them.
    for (const qsizetype above : OT::ancestors(index, lines)) {
        if (m_state.foldStarts().contains(lines.at(above).start)) {
            m_state.toggleFold(lines.at(above).start);
            opened = true;
        }
    }
    if (opened)
        refresh();
}

bool OutlineMode::join(bool previous)
{
    const TextRange selection = m_view->selectedRange();
    // Suggestions record deletions their own way.
    if (selection.length != 0 || m_editor.tracked().isTracking())
        return false;
    const QString &text = m_view->editorText();
    const std::optional<OT::Edit> edit =
        previous ? OT::joinWithPrevious(text, selection.location) : OT::joinWithNext(text, selection.location);
    if (!edit)
        return false;
    const qint64 at = edit->range.location;
    const QList<TextRange> &hidden = m_state.foldHidden();
    if (previous) {
        if (std::any_of(hidden.begin(), hidden.end(), [at](const TextRange &r) { return at > r.location && at < r.end(); }))
            return false;
        // Beeping and returning true uses the key up. Returning false would let the editor's own
        // Backspace delete into the hidden text.
        if (m_state.zoomBlock() && at < m_state.zoomBlock()->location) {
            QApplication::beep(); // would join with what the zoom hides
            return true;
        }
    } else if (std::any_of(hidden.begin(), hidden.end(), [at](const TextRange &r) { return r.location == at; })) {
        QApplication::beep(); // the next line is folded away
        return true;
    }
    return apply(edit);
}

OutlineModeBadge *OutlineMode::badge() const
{
    return m_badge.data();
}

void OutlineMode::updateChrome()
{
    if (!m_view)
        return;
    if (!m_state.isOn() || !isMarkdown()) {
        // Later: the badge's own button may be what asked.
        if (m_badge) {
            // Hidden first, since deleteLater() leaves it on screen until control returns to the
            // event loop. Clearing the pointer lets the next toggle build a new badge meanwhile.
            m_badge->hide();
            m_badge->deleteLater();
        }
        m_badge = nullptr;
        m_editor.removeOverlay(m_decorations.get());
        m_decorations->setHoverStart(std::nullopt);
        return;
    }
    m_editor.addOverlay(m_decorations.get());
    // Without tracking, Qt sends moves only while a button is held, and hovering would show no
    // triangle.
    m_view->viewport()->setMouseTracking(true);
    if (!m_badge) {
        // The QPointer becomes null when the view is destroyed, so a late click on the badge then
        // does nothing.
        QPointer<CitationTextView> view = m_view;
        m_badge = new OutlineModeBadge(*m_view, [this, view] {
            if (!view)
                return;
            toggle();
            view->setFocus(Qt::OtherFocusReason);
        });
    }
}

bool OutlineMode::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || watched != m_view->viewport() || !m_state.isOn())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Events carry viewport coordinates, while the drawn targets and the layout use document ones.
    // A click at y 40 with the view scrolled by 300 is looked up at 340.
    const QPointF point =
        mouse->position() + QPointF(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    // A press on a bullet owns the pointer until it is released.
    if (m_press && (type == QEvent::MouseMove || (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)))
        return bulletPointer(type, m_press->start, point);
    const std::optional<OutlineDecorations::Target> target = m_decorations->targetAt(point);
    if (type == QEvent::MouseMove) {
        // The triangle of the item line under the pointer shows.
        std::optional<qint64> hover;
        if (target) {
            hover = target->start;
        } else {
            // A fuzzy hit takes the nearest text, so a pointer in the margin beside a line still
            // counts as over it.
            const int position = m_view->editorLayout()->hitTest(point, Qt::FuzzyHit);
            const QList<OT::Line> lines = OT::outline(m_view->editorText());
            const qsizetype index = position < 0 ? -1 : OT::lineIndex(position, lines);
            if (index >= 0 && index < lines.size() && lines.at(index).isBlock)
                hover = lines.at(index).start;
        }
        // Moves come in a stream, so the view repaints only when another line is hovered. The
        // event is passed on, which keeps selecting by dragging at work.
        if (hover != m_decorations->hoverStart()) {
            m_decorations->setHoverStart(hover);
            m_view->viewport()->update();
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress)
        return false;
    const Qt::KeyboardModifiers held = mouse->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (mouse->button() != Qt::LeftButton || held != Qt::NoModifier || !target)
        return false;
    switch (target->hit) {
    case OutlineDecorations::Hit::fold:
        // Fold and bullet targets carry a start; only the crumb for the whole document has none,
        // and for it setZoom() receives an empty value that ends the zoom.
        m_state.toggleFold(*target->start);
        break;
    case OutlineDecorations::Hit::bullet:
        // Leaves before the refresh below, because a press on a bullet changes nothing yet: its
        // release decides between zooming and moving.
        return bulletPointer(type, *target->start, point);
    case OutlineDecorations::Hit::crumb:
        m_state.setZoom(target->start);
        if (target->start) {
            const QList<OT::Line> lines = OT::outline(m_view->editorText());
            const qsizetype index = OT::lineIndex(*target->start, lines);
            if (index >= 0 && index < lines.size())
                placeCaret(lines.at(OT::ownTextEnd(index, lines)).end);
        }
        break;
    }
    refresh();
    m_view->ensureCursorVisible();
    return true;
}

// Must run after every change to folds, zoom or the on/off flag, none of which redraws by itself.
void OutlineMode::refresh()
{
    m_editor.concealer().update(*m_view);
    // The 0 matters as much as the room: without it the gap for the breadcrumb would stay above
    // the text once the zoom ends.
    if (EditorGutter *gutter = m_editor.gutter())
        gutter->setExtraTopInset(m_state.isOn() && m_state.zoomStart() ? OutlineDecorations::breadcrumbRoom : 0);
    m_view->viewport()->update();
}

QList<qsizetype> OutlineMode::visibleItemLines() const
{
    QList<qsizetype> visible;
    const QString &text = m_view->editorText();
    const QList<OT::Line> lines = OT::outline(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OT::Line &line = lines.at(i);
        // The indices rise with the text, and selectAllStep() relies on this to take the first and
        // last as the outermost visible items.
        if (line.isBlock && !line.isBlank && m_state.isVisible(line.start))
            visible.append(i);
    }
    return visible;
}

bool OutlineMode::setBlockSelection(qsizetype anchor, qsizetype head)
{
    const QString &text = m_view->editorText();
    const QList<OT::Line> lines = OT::outline(text);
    if (anchor < 0 || head < 0 || anchor >= lines.size() || head >= lines.size())
        return false;
    const OutlineBlockSelection block{anchor, head};
    const TextRange range = OT::blocksRange(block.low(), block.high(), lines);
    // setTextCursor() emits its signals before it returns. Without this flag the handler from the
    // constructor would take the new selection for the writer's own and end the block.
    m_settingBlock = true;
    QTextCursor cursor = m_view->textCursor();
    // QTextDocument counts a closing paragraph separator: "abc" has a characterCount() of 4, and 3
    // is the last place a cursor can stand.
    const int last = m_view->document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qint64>(range.location, 0, last)));
    cursor.setPosition(int(std::clamp<qint64>(range.end(), 0, last)), QTextCursor::KeepAnchor);
    m_view->setTextCursor(cursor);
    m_settingBlock = false;
    m_block = block;
    // Read back from the view rather than copied from `range`, since clamping may have changed it
    // and later signals are compared with what the view reports.
    m_blockRange = m_view->selectedRange();
    // The head item is what the writer looks at.
    const QRectF headRect = m_view->editorLayout()->caretRect(int(lines.at(head).start));
    if (!headRect.isNull())
        m_view->ensureCursorVisible();
    return true;
}

void OutlineMode::clearBlockSelection()
{
    if (!m_block)
        return;
    const qsizetype head = m_block->head;
    m_block.reset();
    const QList<OT::Line> lines = OT::outline(m_view->editorText());
    if (head >= 0 && head < lines.size())
        placeCaret(lines.at(OT::ownTextEnd(head, lines)).end);
}

bool OutlineMode::selectItemBlock()
{
    if (!m_state.isOn() || !isMarkdown())
        return false;
    const std::optional<qsizetype> owner = OutlineState::ownerItem(m_view->editorText(), m_view->textCursor().position());
    return owner && setBlockSelection(*owner, *owner);
}

// Each press widens the selection: the item's own text without its marker, then the whole item as
// a block, then all visible items, and at last false, which leaves the key to the ordinary Select
// All.
bool OutlineMode::selectAllStep()
{
    if (!m_state.isOn() || !isMarkdown())
        return false;
    if (m_block) {
        const QList<qsizetype> items = visibleItemLines();
        // When the block already spans every visible item, as it does at once when there is just
        // one, this step is skipped.
        if (!items.isEmpty() && !(m_block->low() == items.first() && m_block->high() == items.last())
            && setBlockSelection(items.first(), items.last()))
            return true;
        m_block.reset(); // the ordinary Select All follows
        return false;
    }
    const QString &text = m_view->editorText();
    const std::optional<qsizetype> owner = OutlineState::ownerItem(text, m_view->textCursor().position());
    if (!owner)
        return false;
    const QList<OT::Line> lines = OT::outline(text);
    const qint64 from = lines.at(*owner).contentStart;
    const qint64 to = lines.at(OT::ownTextEnd(*owner, lines)).end;
    const TextRange range(from, std::max<qint64>(0, to - from));
    // Finding the range already selected is how a second press is told from the first. An item
    // with no text has length 0 and goes straight to the block.
    if (range.length > 0 && range != m_view->selectedRange()) {
        m_view->setSelectedRange(range);
        return true;
    }
    return setBlockSelection(*owner, *owner);
}

// True uses the key up. False lets the handler go on with the same press: for selectAll and keep
// the block is still there, for release it has ended and the key meets a plain selection.
bool OutlineMode::handleBlockKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_block)
        return false;
    const QString &text = m_view->editorText();
    const QList<OT::Line> lines = OT::outline(text);
    if (m_block->anchor >= lines.size() || m_block->head >= lines.size()) {
        m_block.reset(); // the lines it named are gone
        return false;
    }
    using Action = OutlineBlockSelection::Action;
    const Action action = OutlineBlockSelection::actionFor(key, modifiers);
    const qsizetype lo = m_block->low();
    const qsizetype hi = m_block->high();
    switch (action) {
    case Action::previous:
    case Action::next:
    case Action::extendUp:
    case Action::extendDown:
        // Steps along the visible items only, so neither end of the block lands on a folded line;
        // with nowhere to go it beeps and stays.
        if (const auto moved = m_block->moved(action, visibleItemLines()))
            setBlockSelection(moved->anchor, moved->head);
        else
            QApplication::beep();
        return true;
    case Action::copy:
    case Action::cut: {
        const TextRange range = OT::blocksRange(lo, hi, lines);
        QGuiApplication::clipboard()->setText(text.mid(range.location, range.length));
        if (action == Action::copy)
            return true;
        // A cut goes on as a removal, with the text already on the clipboard.
        [[fallthrough]];
    }
    case Action::remove:
        if (const std::optional<OT::Edit> edit = OT::deleteBlocks(text, lo, hi)) {
            // Ended before the edit, after which its line numbers would name other items.
            m_block.reset();
            apply(edit);
        }
        return true;
    case Action::indent:
    case Action::outdent: {
        const QList<OT::Line> raw = OT::lines(text);
        if (lo >= raw.size() || !raw.at(lo).hasMarker()) {
            QApplication::beep();
            return true;
        }
        // A copy, because the caret that apply() places ends m_block through the selection
        // handler. The same line numbers are set again afterwards, which relies on a shift neither
        // adding nor dropping lines.
        const OutlineBlockSelection block = *m_block;
        const std::optional<OT::Edit> edit =
            OT::shiftBlocks(text, lo, hi, lines.at(lo).start, action == Action::indent, QStringLiteral("  "));
        if (!edit) {
            QApplication::beep();
            return true;
        }
        apply(edit);
        // Folds above the shifted item open first, so that the block is not selected inside hidden
        // text. value() gives a default line instead of failing if the index is out of range.
        revealItemAt(OT::outline(m_view->editorText()).value(lo).start);
        setBlockSelection(block.anchor, block.head);
        return true;
    }
    case Action::moveUp:
    case Action::moveDown: {
        if (m_block->anchor != m_block->head) {
            QApplication::beep();
            return true;
        }
        const std::optional<OT::Edit> edit = OT::moveBlock(text, lo, lines.at(lo).start, action == Action::moveUp);
        if (!edit) {
            QApplication::beep();
            return true;
        }
        apply(edit);
        const QList<OT::Line> after = OT::outline(m_view->editorText());
        // A move, unlike an indent, changes the item's line number, so the new one is looked up in
        // a fresh parse.
        const qsizetype moved = OT::lineIndex(edit->caret, after);
        setBlockSelection(moved, moved);
        return true;
    }
    case Action::finish:
        clearBlockSelection();
        return true;
    // The block must survive here, since selectAllStep() reads it to choose its next step.
    case Action::selectAll:
    case Action::keep:
        return false;
    case Action::release:
        m_block.reset();
        return false;
    case Action::swallow:
        return true;
    }
    return false;
}

bool OutlineMode::escape()
{
    if (!m_state.isOn() || !isMarkdown())
        return false;
    const auto leaveZoom = [this] {
        if (!m_state.zoomStart())
            return false;
        m_state.setZoom(std::nullopt);
        refresh();
        m_view->ensureCursorVisible();
        return true;
    };
    // With a handler of the view's own set, Escape does no more here than leave the zoom. If there
    // is none to leave, the key passes on and no block is made.
    if (m_view->state().onEscape)
        return leaveZoom();
    if (m_block) {
        clearBlockSelection();
        return true;
    }
    // Selecting the item comes first, so from here Escape leaves the zoom only when the caret
    // belongs to no item.
    return selectItemBlock() || leaveZoom();
}

bool OutlineMode::insertNewline(bool shift)
{
    if (!m_state.isOn() || !isMarkdown())
        return false;
    const std::optional<OutlineNewline::Change> change = OutlineNewline::onReturn(
        m_view->editorText(), m_view->selectedRange(), shift, m_state.zoomStart(), m_state.foldStarts());
    if (!change)
        return false;
    // The fold is named by an offset in the text as it stands, so it opens before the edit moves
    // anything. The contains() test is needed because toggling an open item would fold it.
    if (change->unfold && m_state.foldStarts().contains(*change->unfold)) {
        m_state.toggleFold(*change->unfold);
        refresh();
    }
    if (!change->typed)
        return apply(OT::Edit{change->range, change->replacement, change->caret});
    // Typed as Return types: one undo step, tracked when changes are.
    m_editor.coordinator().justInsertedNewline = true;
    EditorCommands &commands = m_editor.commands();
    commands.apply(LineOperations::LineEdit{change->range, change->replacement, TextRange(change->caret, 0)});
    // Looks at the text and caret again, since the numbers can be worked out only with the new
    // line in place.
    if (change->renumber) {
        if (const auto renumbered = ReturnAndTab::renumberedList(m_view->editorText(), m_view->selectedRange().location))
            commands.apply(*renumbered);
    }
    return true;
}

// False declines the paste, as it does while a block is selected or when pasteAsBlocks() finds no
// edit to make.
bool OutlineMode::pasteItems(const QString &pasted)
{
    if (!m_state.isOn() || !isMarkdown() || m_block)
        return false;
    const std::optional<OT::Edit> edit =
        OT::pasteAsBlocks(m_view->editorText(), m_view->selectedRange(), pasted, QStringLiteral("  "));
    return apply(edit);
}

bool OutlineMode::performAction(const QString &action)
{
    // Tested before the mode check below, because this action must report success even when the
    // mode is off. It never turns the mode on.
    if (action == u"outlineMode")
        return m_state.isOn() ? toggle() : true; // nothing to leave: no beep either
    if (!m_state.isOn() || !isMarkdown())
        return false;
    if (action == u"outlineFold")
        return foldAtCaret();
    if (action == u"outlineFoldAll" || action == u"outlineUnfoldAll")
        return setAllFolds(action == u"outlineFoldAll");
    if (action == u"outlineZoomIn")
        return zoomIn();
    if (action == u"outlineZoomOut")
        return zoomOut();
    return false;
}

bool OutlineMode::moveItemCommand(bool up)
{
    // moveItem() does not check the mode itself; perform() does so for keys and this does for
    // commands.
    if (!m_state.isOn() || !isMarkdown())
        return false;
    return moveItem(up);
}

// Finds the item under the pointer and the place beside or in it where a drop would go.
// `indicator` is written only when there is such a place, so callers must not read it after an
// empty result.
std::optional<std::pair<qsizetype, OT::DropPlace>> OutlineMode::dropTargetAt(qsizetype dragged, QPointF point,
                                                                             QRectF *indicator) const
{
    const QString &text = m_view->editorText();
    const EditorDocumentLayout &layout = *m_view->editorLayout();
    const int position = layout.hitTest(point, Qt::FuzzyHit);
    if (position < 0 || text.isEmpty())
        return std::nullopt;
    const std::optional<qsizetype> target = OutlineState::ownerItem(text, std::min<qint64>(position, text.size()));
    const QList<OT::Line> lines = OT::outline(text);
    if (!target || !OutlinePointer::canDropOn(dragged, *target, lines) || !m_state.isVisible(lines.at(*target).start))
        return std::nullopt;
    const OT::Line &line = lines.at(*target);
    const QRectF markerLeft = layout.caretRect(int(line.markerRange.location));
    const QRectF markerRight = layout.caretRect(int(line.markerRange.location + 1));
    const qint64 ownEnd = lines.at(OT::ownTextEnd(*target, lines)).end;
    const QRectF first = layout.lineRectAt(int(line.start));
    // An item's own text can run over several lines. The united rectangle covers them from the
    // first to the last and leaves its children out.
    const QRectF lastLine = layout.lineRectAt(int(std::max<qint64>(line.start, ownEnd)));
    if (markerLeft.isNull() || first.isNull())
        return std::nullopt;
    OutlinePointer::DropGeometry geometry;
    // The width is the distance between the caret places before and after the marker's first
    // character. If the second has no rectangle its left is 0, and a marker at 50 would get a
    // width of -50; the minimum makes that 1.
    geometry.marker = QRectF(markerLeft.left(), markerLeft.top(), std::max(1.0, markerRight.left() - markerLeft.left()),
                             markerLeft.height());
    geometry.text = first.united(lastLine);
    geometry.hasChildren = OT::hasChildren(*target, lines);
    geometry.folded = m_state.foldStarts().contains(line.start);
    geometry.isZoomed = m_state.zoomStart() == line.start;
    // The visible right edge in document coordinates: scrolled by 100 in a viewport 800 wide with
    // an inset of 20, it is 880.
    geometry.rightEdge = m_view->horizontalScrollBar()->value() + m_view->viewport()->width()
                         - layout.metrics().insets.right();
    const OutlinePointer::Drop drop = OutlinePointer::dropAt(point, geometry);
    if (indicator)
        *indicator = drop.indicator;
    return std::pair{*target, drop.place};
}

// Follows one bullet from press to release. The press only records where it began; a release
// without a drag zooms into the item, and one after a drag moves it.
bool OutlineMode::bulletPointer(QEvent::Type type, qint64 start, QPointF point)
{
    if (type == QEvent::MouseButtonPress) {
        m_press = BulletPress{start, point, false, std::nullopt};
        return true;
    }
    if (!m_press)
        return false;
    const QString &text = m_view->editorText();
    const QList<OT::Line> lines = OT::outline(text);
    // Looked up again on each event, because the text may change while the button is down. If no
    // item line starts at the recorded offset any more, the press is dropped.
    const qsizetype dragged = OT::lineIndex(m_press->start, lines);
    if (dragged < 0 || dragged >= lines.size() || lines.at(dragged).start != m_press->start
        || !lines.at(dragged).hasMarker()) {
        m_press.reset();
        m_decorations->setDropIndicator(std::nullopt);
        return type == QEvent::MouseButtonRelease;
    }
    if (type == QEvent::MouseMove) {
        if (!m_press->dragging && !OutlinePointer::isDrag(m_press->point, point))
            return true;
        // Once set, this stays set: bringing the pointer back to where it started does not turn
        // the drag into a click that zooms.
        if (!m_press->dragging) {
            m_press->dragging = true;
            m_view->viewport()->setCursor(Qt::ClosedHandCursor);
        }
        QRectF indicator;
        // Kept for the release, which drops at the target of the last move, the one whose
        // indicator was on show, and does not measure again.
        m_press->target = dropTargetAt(dragged, point, &indicator);
        const std::optional<QRectF> shown = m_press->target ? std::optional<QRectF>(indicator) : std::nullopt;
        if (shown != m_decorations->dropIndicator()) {
            m_decorations->setDropIndicator(shown);
            m_view->viewport()->update();
        }
        return true;
    }
    // Released.
    const BulletPress press = *m_press;
    m_press.reset();
    if (!press.dragging) {
        // A click on a bullet zooms into its item.
        m_state.setZoom(press.start);
        refresh();
        placeCaret(lines.at(OT::ownTextEnd(dragged, lines)).end);
        m_view->ensureCursorVisible();
        return true;
    }
    m_view->viewport()->unsetCursor();
    m_decorations->setDropIndicator(std::nullopt);
    m_view->viewport()->update();
    // With no target the drag ends and the text stays as it was.
    if (press.target) {
        if (apply(OT::moveBlock(text, dragged, press.target->first, press.target->second, QStringLiteral("  "))))
            m_view->ensureCursorVisible();
    }
    return true;
}

// Setting the position without keeping the anchor drops any selection, which also ends a block
// selection through the constructor's handler. The clamp matters for positions worked out from an
// edit, as QTextCursor ignores one outside the document.
void OutlineMode::placeCaret(qint64 position)
{
    QTextCursor cursor = m_view->textCursor();
    cursor.setPosition(int(std::clamp<qint64>(position, 0, m_view->document()->characterCount() - 1)));
    m_view->setTextCursor(cursor);
}

} // namespace velto
