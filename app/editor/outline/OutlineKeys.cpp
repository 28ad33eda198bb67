/*
 * Decides what a key press means to outline mode and offers it there in a fixed order: a live
 * block selection first, then Ctrl+A, Escape and Return, and last the key table. The table depends
 * only on key and modifiers, so the press handler and the check that claims keys from the menus
 * cannot disagree about it. False means the mode did not use the press.
 */
#include "app/editor/outline/OutlineKeys.h"

#include "app/editor/outline/OutlineMode.h"
#include "app/editor/view/CitationTextView.h"

#include <QKeyEvent>

namespace velto {

OutlineKey outlineKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The tests below compare for equality, so a leftover keypad flag would make Ctrl with the
    // keypad's Enter match nothing. Ctrl+Shift+Up equals none of the tested sets and yields no
    // action.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool none = held == Qt::NoModifier;
    const bool control = held == Qt::ControlModifier;
    // Alt+Shift with an arrow is a window manager's key on many desktops:
    // Alt alone moves the same way.
    const bool shiftAlt = held == (Qt::ShiftModifier | Qt::AltModifier) || held == Qt::AltModifier;
    switch (key) {
    case Qt::Key_Up:
        return shiftAlt ? OutlineKey::moveUp : control ? OutlineKey::fold : OutlineKey::none;
    case Qt::Key_Down:
        return shiftAlt ? OutlineKey::moveDown : control ? OutlineKey::unfold : OutlineKey::none;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? OutlineKey::toggleTask : OutlineKey::none;
    case Qt::Key_Tab:
        return none ? OutlineKey::indent : held == Qt::ShiftModifier ? OutlineKey::outdent : OutlineKey::none;
    case Qt::Key_Backtab:
        return held == Qt::ShiftModifier || none ? OutlineKey::outdent : OutlineKey::none;
    case Qt::Key_Backspace:
        return none ? OutlineKey::joinPrevious : OutlineKey::none;
    case Qt::Key_Delete:
        return none ? OutlineKey::joinNext : OutlineKey::none;
    default:
        return OutlineKey::none;
    }
}

bool OutlineKeys::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    if (!m_mode.isOn() || view.hasMarkedText())
        return false;
    // A block that declines the key may already have ended itself; the checks below then see the
    // plain selection.
    if (m_mode.blockSelection() && m_mode.handleBlockKey(event->key(), event->modifiers()))
        return true;
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_A && held == Qt::ControlModifier)
        return m_mode.selectAllStep();
    if (event->key() == Qt::Key_Escape && held == Qt::NoModifier)
        return m_mode.escape();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (held == Qt::NoModifier || held == Qt::ShiftModifier) && !view.isReadOnly())
        return m_mode.insertNewline(held == Qt::ShiftModifier);
    const OutlineKey key = outlineKeyFor(event->key(), event->modifiers());
    return key != OutlineKey::none && m_mode.perform(key);
}

bool OutlineKeys::claimsKey(const CitationTextView &view, const QKeyEvent &event) const
{
    // Ctrl+A, Escape and plain Return are handled above but not claimed here, since the table
    // gives none for them.
    return m_mode.isOn() && !view.hasMarkedText() && outlineKeyFor(event.key(), event.modifiers()) != OutlineKey::none;
}

} // namespace velto
