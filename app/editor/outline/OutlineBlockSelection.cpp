/*
 * Decides what a key does to a block of outline items and where an arrow takes that block.
 * actionFor() turns key and modifiers into an action; moved() answers the four plain and extending
 * arrow actions with a new block and leaves this one unchanged. For other actions, and at the
 * first or last visible item, moved() gives nothing.
 */
#include "app/editor/outline/OutlineBlockSelection.h"

namespace velto {

OutlineBlockSelection::Action OutlineBlockSelection::actionFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Drops the keypad flag, among others, so that Enter on the keypad still compares equal to "no
    // modifier" below.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Modifier keys pressed on their own leave the block as it is.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr)
        return Action::keep;
    const bool none = held == Qt::NoModifier;
    const bool shift = held == Qt::ShiftModifier;
    const bool control = held == Qt::ControlModifier;
    // Alt+Shift with an arrow is a window manager's key on many desktops:
    // Alt alone moves the same way.
    const bool shiftAlt = held == (Qt::ShiftModifier | Qt::AltModifier) || held == Qt::AltModifier;
    // A key whose modifiers do not fit leaves the switch for the rules after it: Ctrl+Shift+C is
    // not a copy and ends as release.
    switch (key) {
    case Qt::Key_Up:
        if (none || shift)
            return shift ? Action::extendUp : Action::previous;
        if (shiftAlt)
            return Action::moveUp;
        break;
    case Qt::Key_Down:
        if (none || shift)
            return shift ? Action::extendDown : Action::next;
        if (shiftAlt)
            return Action::moveDown;
        break;
    case Qt::Key_C:
        if (control)
            return Action::copy;
        break;
    case Qt::Key_X:
        if (control)
            return Action::cut;
        break;
    case Qt::Key_A:
        if (control)
            return Action::selectAll;
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (none)
            return Action::remove;
        break;
    case Qt::Key_Tab:
        if (none || shift)
            return shift ? Action::outdent : Action::indent;
        break;
    // Qt reports Shift+Tab as this key, so it means outdent whether or not Shift is still in the
    // modifiers.
    case Qt::Key_Backtab:
        if (none || shift)
            return Action::outdent;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (none)
            return Action::finish;
        break;
    case Qt::Key_Escape:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Returned before the Control rule below, so Ctrl+Home keeps the block too.
        return Action::keep;
    default:
        break;
    }
    // Comes before the final swallow, so that shortcuts still reach the editor, while Shift+A or
    // Alt+Return does nothing to the block.
    if (held & (Qt::ControlModifier | Qt::MetaModifier))
        return Action::release;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        return Action::release;
    return Action::swallow;
}

std::optional<OutlineBlockSelection> OutlineBlockSelection::moved(Action action,
                                                                  const QList<qsizetype> &visibleItems) const
{
    const bool up = action == Action::previous || action == Action::extendUp;
    const bool extend = action == Action::extendUp || action == Action::extendDown;
    if (!up && action != Action::next && action != Action::extendDown)
        return std::nullopt;
    std::optional<qsizetype> found;
    if (up) {
        // A plain arrow leaves from the block's edge, an extending one from the head. With anchor
        // 8, head 3 and visible items 1, 3, 5, 8, 12, previous gives {1, 1} and extendUp {8, 1}.
        const qsizetype from = extend ? head : low();
        for (auto it = visibleItems.crbegin(); it != visibleItems.crend(); ++it) {
            if (*it < from) {
                found = *it;
                break;
            }
        }
    } else {
        // In the same example next starts from 8 and gives {12, 12}, while extendDown starts from
        // 3 and gives {8, 5}, which shrinks the block.
        const qsizetype from = extend ? head : high();
        // The first match is the nearest because the list ascends. Comparing values, not looking
        // up a position, also works when the starting item is not visible itself.
        for (const qsizetype item : visibleItems) {
            if (item > from) {
                found = item;
                break;
            }
        }
    }
    if (!found)
        return std::nullopt;
    return extend ? OutlineBlockSelection{anchor, *found} : OutlineBlockSelection{*found, *found};
}

} // namespace velto
