#pragma once

class QWidget;

namespace velto {

// The keyboard's way out of a window and its way around in it.
namespace WindowKeys {

// Escape that no control of the window takes for itself (an open list
// closes first), and Ctrl+W, close the window, as they close a dialog. A
// window over a document window (its parent) takes Ctrl+W from that
// window's Close Window, which closes whichever of them is active.
void closeWithKeyboard(QWidget &window);

// A page that is read and scrolled by the keyboard, with no control in it
// (a log, a list of licences): while it has the keyboard its edge is drawn
// in the highlight colour, its focus mark.
void markFocusOfPage(QWidget &page);

// From now on every window and sheet of the application opens with its
// focused control marked, as after Tab: the writer sees where the keys go
// before pressing one (once; later calls do nothing).
void markFocusOnOpening();

} // namespace WindowKeys

} // namespace velto
