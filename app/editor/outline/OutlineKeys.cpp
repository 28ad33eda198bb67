#include "app/editor/outline/OutlineKeys.h"

#include "app/editor/outline/OutlineMode.h"
#include "app/editor/view/CitationTextView.h"

#include <QKeyEvent>

namespace velto {

OutlineKey outlineKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool none = held == Qt::NoModifier;
    const bool control = held == Qt::ControlModifier;
    const bool shiftAlt = held == (Qt::ShiftModifier | Qt::AltModifier);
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
    const OutlineKey key = outlineKeyFor(event->key(), event->modifiers());
    return key != OutlineKey::none && m_mode.perform(key);
}

} // namespace velto
