#include "app/shell/menus/DesktopKeys.h"

namespace velto::DesktopKeys {
namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F12;
}

} // namespace

bool isReserved(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return false;
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers all = combination.keyboardModifiers();
    if (all & Qt::MetaModifier)
        return true;
    const bool keypad = all.testFlag(Qt::KeypadModifier);
    const Qt::KeyboardModifiers modifiers = all & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const int key = combination.key();
    if (key == Qt::Key_Print || key == Qt::Key_SysReq)
        return true;
    const auto is = [modifiers](Qt::KeyboardModifiers wanted) { return modifiers == wanted; };
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;

    // Alt: switching windows, the window menu, the run dialog, closing,
    // moving, resizing and maximising windows, adding and removing
    // workspaces (Xfce).
    if (is(Qt::AltModifier)) {
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_QuoteLeft || key == Qt::Key_Escape
            || key == Qt::Key_Space || key == Qt::Key_Insert || key == Qt::Key_Delete || isFunctionKey(key);
    }
    // Alt+Shift: switching windows backwards, sending windows to other
    // workspaces (Openbox and others), raising and lowering them (Xfce),
    // turning compositing off (KDE Plasma).
    if (is(Qt::AltModifier | Qt::ShiftModifier)) {
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_AsciiTilde || isArrow(key)
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_F12;
    }
    // Ctrl with a function key switches workspaces (Xfce, KDE Plasma);
    // Ctrl+Escape opens a menu or the system monitor.
    if (is(Qt::ControlModifier))
        return key == Qt::Key_Escape || isFunctionKey(key);
    if (is(Qt::ControlModifier | Qt::ShiftModifier))
        return key == Qt::Key_Escape; // the task manager (Xfce)
    // Ctrl+Alt: workspaces, log out, locking, the terminal, the file
    // manager and the desktop (Xfce), killing a window, switching the
    // system's panels (GNOME), virtual terminals, killing the X server.
    if (is(ctrlAlt)) {
        if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
            return true; // moving windows to workspaces (Xfce)
        return isArrow(key) || isFunctionKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab
            || key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Escape || key == Qt::Key_Home
            || key == Qt::Key_End || key == Qt::Key_L || key == Qt::Key_T || key == Qt::Key_D || key == Qt::Key_F;
    }
    // Ctrl+Alt+Shift: moving windows across workspaces, logging out or
    // shutting down at once (KDE Plasma), recording the screen (GNOME).
    if (is(ctrlAlt | Qt::ShiftModifier)) {
        return isArrow(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_R;
    }
    return false;
}

const std::vector<Instead> &instead()
{
    static const std::vector<Instead> list = {
        {"Alt+Shift+Up, Alt+Shift+Down", QT_TRANSLATE_NOOP("DesktopKeys", "window managers send windows to another workspace"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Previous Change and Next Change are Alt+PgUp and Alt+PgDown; in outline mode Alt+Up and Alt+Down move "
         "an item")},
        {"Alt+Shift+Left, Alt+Shift+Right", QT_TRANSLATE_NOOP("DesktopKeys", "window managers send windows to another workspace"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Collapse All and Expand All are Alt+Left and Alt+Right")},
        {"Alt+click, Alt+drag", QT_TRANSLATE_NOOP("DesktopKeys", "window managers move the window"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Shift-click the Composition Mode button for a writing room in a window; middle-click a binder document "
         "to show it in the split editor; drag the board with the middle button or with Space held")},
        {"Ctrl+Alt+F", QT_TRANSLATE_NOOP("DesktopKeys", "Xfce opens the file manager"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Shift+F11 switches the writing room between full screen and a window")},
        {"Ctrl+Alt+Shift+R", QT_TRANSLATE_NOOP("DesktopKeys", "GNOME records the screen"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Show Research Folder in File Manager is Ctrl+Alt+Shift+F")},
        {"Alt+E, Alt+R, Alt+H", QT_TRANSLATE_NOOP("DesktopKeys", "they open the Edit, Review and Help menus"),
         QT_TRANSLATE_NOOP("DesktopKeys", "Edit Equation is Ctrl+Shift+M, Run Research Script is F5, Project Health is Ctrl+Alt+H")},
    };
    return list;
}

} // namespace velto::DesktopKeys
