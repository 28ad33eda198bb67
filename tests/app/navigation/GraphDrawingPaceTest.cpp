#include "app/navigation/graph/GraphDrawingPace.h"

#include <gtest/gtest.h>

namespace graph_drawing_pace_test {

using namespace velto;

// While the layout moves, a drawing waits until the drawings have taken no
// more than a quarter of the thread: three times the last drawing's cost
// after it ended.
TEST(GraphDrawingPaceTest, ADrawingWaitsForItsShareOfTheThread)
{
    GraphDrawingPace pace;
    EXPECT_EQ(pace.wait(0), 0); // nothing drawn yet
    EXPECT_EQ(pace.wait(5000), 0);

    struct Case {
        qint64 began;
        qint64 ended;
        qint64 now;
        qint64 wait;
    };
    // A big graph's drawing of 12 ms, a small one's of 1 ms, and one drawn
    // within the clock's tick.
    for (const Case &test : {Case{100, 112, 112, 36}, Case{100, 112, 130, 18}, Case{100, 112, 148, 0},
                             Case{100, 112, 400, 0}, Case{500, 501, 501, 3}, Case{500, 501, 504, 0},
                             Case{700, 700, 700, 0}}) {
        pace.drawn(test.began, test.ended);
        EXPECT_EQ(pace.wait(test.now), test.wait) << test.began << "-" << test.ended << " at " << test.now;
    }
}

} // namespace graph_drawing_pace_test
