/*
 * Takes a key press that types one character and asks the substitution rules whether it should
 * become something else. When they give a replacement, the handler writes it into the text and
 * returns true; otherwise it returns false and changes nothing. Tracked and untracked edits take
 * separate paths to the text.
 */
#include "app/editor/view/SmartSubstitutionHandler.h"

#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/rules/SmartSubstitutions.h"
#include "app/editor/view/CitationTextView.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace velto {

SmartSubstitutionHandler::SmartSubstitutionHandler(MarkdownEditor &editor) : m_editor(editor)
{
    // The editor is given a bare pointer, which the destructor takes back, so the editor must
    // outlive this handler.
    m_editor.addKeyHandler(this);
}

SmartSubstitutionHandler::~SmartSubstitutionHandler()
{
    m_editor.removeKeyHandler(this);
}

void SmartSubstitutionHandler::setEnabled(bool quotes, bool replacements, bool dashes)
{
    m_quotes = quotes;
    m_replacements = replacements;
    m_dashes = dashes;
}

bool SmartSubstitutionHandler::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    // Shortcuts, keys without text and unfinished input method text are left alone.
    if (!(m_quotes || m_replacements || m_dashes) || event->text().size() != 1
        || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || view.hasMarkedText())
        return false;
    const TextRange selection = view.selectedRange();
    if (selection.length > 0)
        return false;
    const qint64 caret = selection.location;
    // Code keeps what is typed.
    const TextRange here(std::max<qint64>(0, caret - 1), 1);
    // The character before the caret decides: caret 5 tests 4 to 5, and caret 0 tests the first
    // character.
    if (ConcealRanges::intersectsAny(m_editor.formatter().marks().literalCode, here))
        return false;
    // Testing caret - 1 as well also protects the position just behind a range.
    for (const TextRange &p : std::as_const(view.state().protectedRanges))
        if (p.contains(caret) || (caret > 0 && p.contains(caret - 1)))
            return false;
    const auto replacement = SmartSubstitutions::forTyping(view.editorText(), caret, event->text().at(0), m_quotes,
                                                           m_dashes, m_replacements);
    if (!replacement)
        return false;
    // Tracking: the substitution is the writer's change like any typing,
    // recorded with what it replaced.
    if (m_editor.tracked().isTracking()) {
        m_editor.tracked().replaceRange(replacement->range, replacement->text);
        return true;
    }
    const std::optional<qint64> end = view.replaceText(replacement->range, replacement->text);
    if (!end)
        return false;
    QTextCursor cursor = view.textCursor();
    // The caret goes to the end position that the replacement reported, since the text may have
    // changed length.
    cursor.setPosition(int(*end));
    view.setTextCursor(cursor);
    return true;
}

} // namespace velto
