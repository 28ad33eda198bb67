/*
 * Rejects a press with Ctrl, Meta or Alt held, then the modifier, lock and menu keys by
 * themselves; Shift is not in the mask, so a shifted letter counts, as do arrows and Escape
 * through the default.
 */
#include "app/editor/keys/TypingKey.h"

namespace velto {

bool keyCountsAsTyping(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Menu:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

} // namespace velto
