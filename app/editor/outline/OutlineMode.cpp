#include "app/editor/outline/OutlineMode.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"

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
}

OutlineMode::~OutlineMode()
{
    m_editor.passes().remove(passName);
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
