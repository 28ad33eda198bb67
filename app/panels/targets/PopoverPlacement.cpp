#include "app/panels/targets/PopoverPlacement.h"

#include <algorithm>

namespace velto::PopoverPlacement {

QRect nextTo(const QSize &content, const QRect &anchor, const QRect &room, int gap)
{
    const int width = std::min(content.width(), room.width());
    const int above = std::max(0, anchor.top() - gap - room.top());
    const int below = std::max(0, room.top() + room.height() - (anchor.top() + anchor.height() + gap));
    bool onTop = true;
    int height = content.height();
    if (content.height() > above) {
        if (content.height() <= below) {
            onTop = false;
        } else if (below > above) {
            onTop = false;
            height = below;
        } else {
            height = above;
        }
    }
    // The control's rectangle may lie partly off the free area (a window
    // under a panel): the popover stays inside it all the same.
    height = std::min(height, room.height());
    int y = onTop ? anchor.top() - gap - height : anchor.top() + anchor.height() + gap;
    y = std::clamp(y, room.top(), room.top() + room.height() - height);
    int x = anchor.left() + anchor.width() / 2 - width / 2;
    x = std::clamp(x, room.left(), room.left() + room.width() - width);
    return QRect(x, y, width, height);
}

} // namespace velto::PopoverPlacement
