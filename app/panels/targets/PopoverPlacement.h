#pragma once

#include <QRect>
#include <QSize>

// Where a popover that belongs to a control (a status bar's word count) goes
// on the screen: above the control when it fits there whole, else below it
// when it fits there, else on the side with more room, as tall as that room
// and no taller, its content scrolling. It never leaves the screen's free
// area and is never made shorter than its content needs when there is room.
namespace velto::PopoverPlacement {

// `content` is the size the popover's content asks for, `anchor` the
// control's rectangle and `room` the screen's free area, all in global
// coordinates; `gap` is the space kept between the control and the popover.
QRect nextTo(const QSize &content, const QRect &anchor, const QRect &room, int gap);

} // namespace velto::PopoverPlacement
