// How fast a view scrolls while a drag rests near one of its edges.

#include "app/binder/EdgeAutoScroll.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(EdgeAutoScrollTest, FasterTowardsAndPastAnEdge)
{
    const QSize view(400, 300);
    const int m = EdgeAutoScroll::margin;
    const struct {
        QPoint at;
        QPoint step;
    } cases[] = {
        {{200, 150}, {0, 0}},
        {{200, m}, {0, 0}},                                     // just inside the quiet middle
        {{200, m - 1}, {0, -1}},                                // the slowest step
        {{200, 0}, {0, -EdgeAutoScroll::fastestStep}},          // at the edge: the fastest
        {{200, -50}, {0, -EdgeAutoScroll::fastestStep}},        // past it: no faster
        {{200, 299}, {0, EdgeAutoScroll::fastestStep}},
        {{399, 0}, {EdgeAutoScroll::fastestStep, -EdgeAutoScroll::fastestStep}}, // a corner: both ways
    };
    for (const auto &c : cases)
        EXPECT_EQ(EdgeAutoScroll::stepFor(c.at, view), c.step) << c.at.x() << "," << c.at.y();
    // Too short for two margins: only past its ends.
    EXPECT_EQ(EdgeAutoScroll::stepFor({10, 30}, {400, 60}), QPoint(-21, 0)); // 30 of 40 points in: 3/4 speed
    EXPECT_EQ(EdgeAutoScroll::stepFor({200, -3}, {400, 60}).y(), -2);
    EXPECT_EQ(EdgeAutoScroll::stepFor({200, 59}, {400, 60}).y(), 0);
    EXPECT_TRUE(EdgeAutoScroll::stepFor({5, 5}, {}).isNull());
}

} // namespace
} // namespace velto
