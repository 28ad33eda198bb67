/*
 * Turns key presses in the text view into structural edits: handleKeyPress picks the case, the
 * functions of ReturnAndTab and TypedPairs work out the edit from the current text and selection,
 * and EditorCommands applies it. A handler that returns true has used up the key; false leaves it
 * to others. The object registers itself with the editor for as long as it lives and holds it by
 * reference, so the editor must outlive it.
 */
#include "app/editor/keys/StructureKeys.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/keys/ReturnAndTab.h"
#include "app/editor/keys/TypedPairs.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"

#include <QKeyEvent>

namespace velto {

StructureKeys::StructureKeys(MarkdownEditor &editor, EditorCommands &commands) : m_editor(editor), m_commands(commands)
{
    m_editor.addKeyHandler(this);
}

StructureKeys::~StructureKeys()
{
    m_editor.removeKeyHandler(this);
}

bool StructureKeys::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    if (view.isReadOnly() || view.hasMarkedText())
        return false;
    // The keypad flag is dropped so that Enter on the keypad counts as a plain Return.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        insertNewline();
        return true;
    }
    // Where Tab moves on (an editor in a sheet), the text view lets it.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && view.tabChangesFocus())
        return false;
    if (event->key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
        insertTab(true);
        return true;
    }
    // No modifier test here: Qt reports Shift+Tab as Key_Backtab, usually with Shift still set.
    if (event->key() == Qt::Key_Backtab) {
        if (!moveFocusToBinder(view))
            insertTab(false);
        return true;
    }
    // Shift is let through, since many brackets and quotes are typed with it.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && typePair(text.front());
}

void StructureKeys::insertNewline()
{
    CitationTextView &view = *m_editor.textView();
    // The flag is set, and cleared again if Return only ended a block, before the edit is applied,
    // so it has its final value while apply runs.
    m_editor.coordinator().justInsertedNewline = true;
    const ReturnAndTab::ReturnEdit result = ReturnAndTab::onReturn(view.editorText(), view.selectedRange());
    if (result.endedBlock)
        m_editor.coordinator().justInsertedNewline = false;
    m_commands.apply(result.edit);
    // The text and caret are read again, because the first edit has changed both. Renumbering is
    // an edit of its own, made only when some number is off.
    if (result.ordered) {
        if (const auto renumbered = ReturnAndTab::renumberedList(view.editorText(), view.selectedRange().location))
            m_commands.apply(*renumbered);
    }
}

void StructureKeys::insertTab(bool indent)
{
    CitationTextView &view = *m_editor.textView();
    m_commands.apply(ReturnAndTab::onTab(view.editorText(), view.selectedRange(), indent));
}

bool StructureKeys::moveFocusToBinder(CitationTextView &view)
{
    // Only from an empty selection on a line that does not begin with a
    // blank: there Shift-Tab has nothing to outdent.
    const TextRange selection = view.selectedRange();
    if (selection.length > 0)
        return false;
    const QString &text = view.editorText();
    qint64 lineStart = std::min<qint64>(selection.location, text.size());
    while (lineStart > 0 && text.at(lineStart - 1) != u'\n')
        --lineStart;
    if (lineStart < text.size() && (text.at(lineStart) == u' ' || text.at(lineStart) == u'\t'))
        return false;
    // Whether the request worked is read from the window's focus widget before and after the
    // signal. If focus has not changed by the time emit returns, the answer is false and the
    // caller outdents instead.
    QWidget *window = view.window();
    QWidget *before = window->focusWidget();
    emit view.focusBinderRequested();
    return window->focusWidget() != before;
}

bool StructureKeys::typePair(QChar typed)
{
    CitationTextView &view = *m_editor.textView();
    const TextRange selection = view.selectedRange();
    // Tracked typing over a selection strikes it first; no wrapping then.
    if (selection.length > 0 && m_editor.tracked().isTracking())
        return false;
    const auto outcome = TypedPairs::onTyped(view.editorText(), selection, typed);
    if (!outcome)
        return false;
    // An outcome with no text and an empty range changes nothing in the buffer, so only the
    // selection is set and no edit is applied.
    if (outcome->text.isEmpty() && outcome->range.length == 0) {
        view.setSelectedRange(outcome->selection);
        return true;
    }
    m_commands.apply({outcome->range, outcome->text, outcome->selection});
    return true;
}

} // namespace velto
