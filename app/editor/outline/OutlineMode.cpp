#include "app/editor/outline/OutlineMode.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/outline/OutlineDecorations.h"
#include "app/editor/outline/OutlineModeBadge.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace velto {

namespace OT = OutlineText;

namespace {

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
    m_state.loadDocument(m_view->state().outlineDocID);
    m_editor.passes().add({passName, EditorPassRegistry::Moment::documentSwitched,
                           [this](MarkdownEditor &) { documentMaybeSwitched(); }});
    m_editor.passes().add({passName, EditorPassRegistry::Moment::inputsApplied,
                           [this](MarkdownEditor &) { documentMaybeSwitched(); }});
    connect(m_view->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (!m_state.isOn() || m_view->editorLayout()->isIgnoringDocumentChanges())
            return; // the formatter's reports change no text
        const QStringView inserted = QStringView(m_view->editorText()).mid(from, added);
        m_state.adjustForEdit(from, added, qint64(added) - removed, holdsLineBreak(inserted));
    });
    m_keys = std::make_unique<OutlineKeys>(*this);
    m_editor.addKeyHandler(m_keys.get());
    m_decorations = std::make_unique<OutlineDecorations>(*m_view, m_state);
    m_view->viewport()->installEventFilter(this);
}

OutlineMode::~OutlineMode()
{
    m_editor.passes().remove(passName);
    m_editor.removeKeyHandler(m_keys.get());
    m_editor.removeOverlay(m_decorations.get());
    if (m_view)
        m_view->viewport()->removeEventFilter(this);
    delete m_badge;
    if (m_state.isOn())
        m_editor.concealer().outlineHiddenRanges = nullptr;
    m_state.loadDocument(std::nullopt); // saves the folds
}

bool OutlineMode::isMarkdown() const
{
    const CitationTextView::State &state = m_view->state();
    return !state.isTypstDocument && !state.isBibDocument && !state.isLuaDocument && !state.isMetadataDocument;
}

bool OutlineMode::canToggle() const
{
    return m_view && isMarkdown() && m_view->state().outlineDocID.has_value();
}

void OutlineMode::documentMaybeSwitched()
{
    if (m_view->state().outlineDocID == m_state.document())
        return;
    const bool wasOn = m_state.isOn();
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
    const qsizetype caretLine = OT::lineIndex(caret, before);
    m_state.setOn(on);
    m_view->state().outlineMode = on;
    // The provider makes every concealment pass a full one, so it is there
    // only while the mode is on.
    if (on)
        m_editor.concealer().outlineHiddenRanges = [this] { return m_state.hiddenRanges(m_view->editorText()); };
    else
        m_editor.concealer().outlineHiddenRanges = nullptr;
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
    m_state.setZoom(above.isEmpty() ? std::nullopt : std::optional<qint64>(lines.at(above.last()).start));
    refresh();
    if (zoomed >= 0 && zoomed < lines.size())
        placeCaret(lines.at(zoomed).end);
    return true;
}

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

bool OutlineMode::apply(const std::optional<OT::Edit> &edit)
{
    if (!edit)
        return false;
    if (m_view->replaceText(edit->range, edit->replacement)) {
        placeCaret(edit->caret);
        m_view->ensureCursorVisible();
    }
    return true;
}

bool OutlineMode::moveItem(bool up)
{
    const QString &text = m_view->editorText();
    const qint64 caret = m_view->textCursor().position();
    const std::optional<qsizetype> owner = OutlineState::ownerItem(text, caret);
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
    const qsizetype last = OT::lineIndex(std::max(selection.location, selection.end() - 1), raw);
    if (first < 0 || first >= raw.size())
        return false;
    // Tab on a line that is no item does nothing (a blank line takes an
    // ordinary Tab); Shift-Tab there takes its ordinary course.
    if (!raw.at(first).hasMarker())
        return in && !raw.at(first).isBlank;
    if (apply(OT::shiftBlocks(text, first, last, selection.location, in, QStringLiteral("  "))))
        return true;
    return in;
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
            m_badge->hide();
            m_badge->deleteLater();
        }
        m_badge = nullptr;
        m_editor.removeOverlay(m_decorations.get());
        m_decorations->setHoverStart(std::nullopt);
        return;
    }
    m_editor.addOverlay(m_decorations.get());
    m_view->viewport()->setMouseTracking(true);
    if (!m_badge) {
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
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF point =
        mouse->position() + QPointF(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    const std::optional<OutlineDecorations::Target> target = m_decorations->targetAt(point);
    if (event->type() == QEvent::MouseMove) {
        // The triangle of the item line under the pointer shows.
        std::optional<qint64> hover;
        if (target) {
            hover = target->start;
        } else {
            const int position = m_view->editorLayout()->hitTest(point, Qt::FuzzyHit);
            const QList<OT::Line> lines = OT::outline(m_view->editorText());
            const qsizetype index = position < 0 ? -1 : OT::lineIndex(position, lines);
            if (index >= 0 && index < lines.size() && lines.at(index).isBlock)
                hover = lines.at(index).start;
        }
        if (hover != m_decorations->hoverStart()) {
            m_decorations->setHoverStart(hover);
            m_view->viewport()->update();
        }
        return false;
    }
    const Qt::KeyboardModifiers held = mouse->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (mouse->button() != Qt::LeftButton || held != Qt::NoModifier || !target)
        return false;
    if (target->hit == OutlineDecorations::Hit::fold) {
        m_state.toggleFold(target->start);
    } else {
        // A click on a bullet zooms into its item.
        m_state.setZoom(target->start);
        const QList<OT::Line> lines = OT::outline(m_view->editorText());
        const qsizetype index = OT::lineIndex(target->start, lines);
        if (index >= 0 && index < lines.size())
            placeCaret(lines.at(OT::ownTextEnd(index, lines)).end);
    }
    refresh();
    return true;
}

void OutlineMode::refresh()
{
    m_editor.concealer().update(*m_view);
    m_view->viewport()->update();
}

void OutlineMode::placeCaret(qint64 position)
{
    QTextCursor cursor = m_view->textCursor();
    cursor.setPosition(int(std::clamp<qint64>(position, 0, m_view->document()->characterCount() - 1)));
    m_view->setTextCursor(cursor);
}

} // namespace velto
