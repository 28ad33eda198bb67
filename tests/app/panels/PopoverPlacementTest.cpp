// Where a popover goes beside its control: above it when it fits there,
// below when only there, else on the roomier side as tall as that side and
// scrolling; always inside the screen's free area.

#include "app/panels/targets/PopoverPlacement.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(PopoverPlacementTest, GoesWhereItFitsWholeElseTakesTheRoomierSide)
{
    // A 1366x768 laptop with a 30-pixel panel at the bottom.
    const QRect laptop(0, 0, 1366, 738);
    const struct {
        const char *what;
        QSize content;
        QRect anchor;
        QRect room;
        QRect placed;
    } cases[] = {
        {"fits above, centred on the control", {300, 400}, {600, 700, 100, 20}, laptop, {500, 296, 300, 400}},
        {"just fits above", {300, 696}, {600, 700, 100, 20}, laptop, {500, 0, 300, 696}},
        {"taller than the room above, below has less: as tall as above", {300, 900}, {600, 700, 100, 20}, laptop,
         {500, 0, 300, 696}},
        {"near the top: below, whole", {300, 400}, {600, 40, 100, 20}, laptop, {500, 64, 300, 400}},
        {"taller than either side, more room below", {300, 900}, {600, 200, 100, 20}, laptop,
         {500, 224, 300, 514}},
        {"at the right edge it moves left", {300, 400}, {1320, 700, 40, 20}, laptop, {1066, 296, 300, 400}},
        {"at the left edge it moves right", {300, 400}, {0, 700, 40, 20}, laptop, {0, 296, 300, 400}},
        {"a free area that does not start at 0", {300, 400}, {600, 700, 100, 20}, QRect(100, 28, 1266, 710),
         {500, 296, 300, 400}},
        {"a control under the panel: still on the free area", {300, 400}, {600, 750, 100, 18}, laptop,
         {500, 338, 300, 400}},
        {"wider than the screen", {1500, 300}, {600, 700, 100, 20}, laptop, {0, 396, 1366, 300}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PopoverPlacement::nextTo(c.content, c.anchor, c.room, 4);
        EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                    << placed.height();
        EXPECT_TRUE(c.room.contains(placed));
        // Never over the control, unless the control lies off the free area.
        if (c.room.contains(c.anchor)) {
            EXPECT_FALSE(placed.intersects(c.anchor));
        }
    }
}

} // namespace
