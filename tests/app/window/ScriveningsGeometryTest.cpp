// Where the sections of a stack lie: tops, the sections a stretch of the
// column meets, and the place looked at that stays put when a guessed
// height above it turns out wrong.

#include "app/window/state/ScriveningsGeometry.h"

#include <gtest/gtest.h>

namespace velto::testing {
namespace {

TEST(ScriveningsGeometryTest, TopsAndTheSectionsAStretchMeets)
{
    ScriveningsGeometry geometry;
    geometry.reset({100, 50, 0, 200});
    // A height of nothing still takes a pixel: every section can be reached.
    EXPECT_EQ(geometry.height(2), 1);
    EXPECT_EQ(geometry.top(3), 151);
    EXPECT_EQ(geometry.total(), 351);

    const struct {
        int from, to, first, last;
    } stretches[] = {
        {0, 100, 0, 0},     {0, 101, 0, 1},   {99, 151, 0, 2},  {150, 152, 2, 3},
        {-40, 10, 0, 0},    {340, 900, 3, 3}, {351, 400, 0, -1}, {10, 10, 0, -1},
    };
    for (const auto &s : stretches) {
        const auto [first, last] = geometry.sectionsMeeting(s.from, s.to);
        EXPECT_EQ(first, s.first) << s.from << ".." << s.to;
        EXPECT_EQ(last, s.last) << s.from << ".." << s.to;
    }
    EXPECT_EQ(geometry.indexAt(-5), 0);
    EXPECT_EQ(geometry.indexAt(5000), 3);
    EXPECT_EQ(ScriveningsGeometry().indexAt(0), -1);
}

TEST(ScriveningsGeometryTest, ThePlaceLookedAtStaysWhenAGuessAboveItWasWrong)
{
    ScriveningsGeometry geometry;
    geometry.reset(QList<int>(10, 100));
    geometry.anchorAt(530); // 30 pixels into the sixth section
    EXPECT_EQ(geometry.anchorIndex(), 5);
    EXPECT_EQ(geometry.anchorOffset(), 30);

    // The third section, built, is twice its guess: the view moves with it.
    EXPECT_TRUE(geometry.setMeasured(2, 200));
    EXPECT_EQ(geometry.anchoredPosition(300), 630);
    // A measured height is not overwritten by a later guess, until the
    // section is no longer built.
    EXPECT_FALSE(geometry.setEstimate(2, 80));
    geometry.forgetMeasure(2);
    EXPECT_TRUE(geometry.setEstimate(2, 80));
    EXPECT_EQ(geometry.anchoredPosition(300), 510);

    // Held inside the scroll range.
    geometry.anchorAt(990);
    EXPECT_EQ(geometry.anchoredPosition(300), geometry.total() - 300);
    geometry.reset({40});
    EXPECT_EQ(geometry.anchoredPosition(300), 0);
}

} // namespace
} // namespace velto::testing
