#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Windows that fit the screen they open on: a frame (a window's geometry
// without its title bar and borders, in screen coordinates) shrunk and
// moved so that it, with those decorations, lies inside a screen's
// available area. Plain arithmetic, tested without a window.
namespace velto::ScreenFit {

// What a window manager adds around a window before it is shown and the
// real decorations are known: a title bar and thin borders.
inline constexpr QMargins assumedDecorations{4, 32, 4, 4};

// Decorations no smaller than the assumed ones on any side.
QMargins atLeastAssumed(const QMargins &known);

// The largest size of a window's contents on a screen of `area`.
QSize roomOn(const QRect &area, const QMargins &decorations = assumedDecorations);

// Whether a window of `size` (its minimum, say) can be shown whole.
bool fits(const QSize &size, const QRect &area, const QMargins &decorations = assumedDecorations);

// `frame` no larger than the area holds (but never below `minimum`), and
// moved the least distance that brings it inside the area; a frame that
// fits already is returned as it is.
QRect fitted(const QRect &frame, const QRect &area, const QMargins &decorations = assumedDecorations,
             const QSize &minimum = {});

// The frame of a window whose contents now want `height` (a pane of
// another length): that tall, but no taller than the area holds with the
// decorations and never below `minimumHeight`, and moved the least that
// keeps it whole on the area. The width is the frame's.
QRect withHeight(const QRect &frame, int height, const QRect &area, const QMargins &decorations = assumedDecorations,
                 int minimumHeight = 0);

} // namespace velto::ScreenFit
