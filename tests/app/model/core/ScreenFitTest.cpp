// Windows that fit a laptop screen: a frame shrunk and moved onto the
// screen's free area, title bar and borders included.

#include "app/model/core/ScreenFit.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(ScreenFitTest, AFrameIsShrunkAndMovedTheLeastOntoTheScreen)
{
    const QRect laptop(0, 0, 1366, 768);
    const QMargins bar(2, 30, 2, 2);
    struct Case {
        const char *name;
        QRect frame;
        QSize minimum;
        QRect fitted;
    };
    const Case cases[] = {
        {"fits already", QRect(100, 100, 600, 400), {}, QRect(100, 100, 600, 400)},
        {"too tall: shorter, top under the bar", QRect(300, 40, 600, 1006), {}, QRect(300, 30, 600, 736)},
        {"off the right edge", QRect(1000, 100, 660, 540), {}, QRect(704, 100, 660, 540)},
        {"off the left and top", QRect(-50, -20, 300, 200), {}, QRect(2, 30, 300, 200)},
        {"wider and taller than the screen", QRect(0, 0, 1600, 1000), {}, QRect(2, 30, 1362, 736)},
        {"never below its minimum", QRect(0, 0, 600, 1000), QSize(600, 900), QRect(2, 30, 600, 900)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScreenFit::fitted(c.frame, laptop, bar, c.minimum), c.fitted) << c.name;
    // A second screen to the right keeps its own coordinates.
    EXPECT_EQ(ScreenFit::fitted(QRect(3000, 100, 600, 400), QRect(1366, 0, 1920, 1080), bar),
              QRect(2684, 100, 600, 400));
    EXPECT_TRUE(ScreenFit::fits(QSize(1024, 700), laptop, bar));
    EXPECT_FALSE(ScreenFit::fits(QSize(600, 922), laptop, bar));
    EXPECT_EQ(ScreenFit::roomOn(laptop, bar), QSize(1362, 736));
}

// Preferences on a 1000 px screen: a pane that wants more height than the
// screen holds, or grows the window near the bottom, leaves it whole on the
// screen, title bar and borders included.
TEST(ScreenFitTest, AWindowGrownToAPaneStaysWholeOnTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    const QMargins bar(4, 32, 4, 4);
    struct Case {
        const char *name;
        QRect frame;
        int height;
        QRect placed;
    };
    const Case cases[] = {
        {"grown near the bottom: moved up", QRect(10, 274, 891, 721), 880, QRect(10, 116, 891, 880)},
        {"taller than the screen holds", QRect(10, 274, 891, 721), 1015, QRect(10, 32, 891, 964)},
        {"shrunk: stays where it is", QRect(10, 116, 891, 880), 600, QRect(10, 116, 891, 600)},
        {"never below the minimum", QRect(10, 116, 891, 880), 100, QRect(10, 116, 891, 320)},
    };
    for (const Case &c : cases) {
        const QRect placed = ScreenFit::withHeight(c.frame, c.height, screen, bar, 320);
        EXPECT_EQ(placed, c.placed) << c.name;
        EXPECT_LE(placed.bottom() + 1 + bar.bottom(), screen.bottom() + 1) << c.name;
        EXPECT_GE(placed.top() - bar.top(), screen.top()) << c.name;
    }
}

} // namespace
} // namespace velto
