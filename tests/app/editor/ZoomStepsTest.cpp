/*
 * Checks, from tables of plain numbers, how a stored zoom becomes a percentage, its neighbouring
 * steps and a slider position, including values out of range or not finite.
 */
#include "app/editor/bars/ZoomSteps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace velto;

TEST(ZoomStepsTest, StepsFromStoredValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double stored;
        int percent;
        double out;
        // Zero, negative and non-finite values count as 100%; others are clamped to 50–200%, where
        // a further step stays put. 1.17 lies between steps and goes to 1.1 or 1.25, while 1.1004
        // counts as being on 1.1, so zooming out gives 1.0.
        double in;
    } cases[] = {
        {0, 100, 0.9, 1.1},      {-1, 100, 0.9, 1.1},   {inf, 100, 0.9, 1.1},  {nan, 100, 0.9, 1.1},
        {3.0, 200, 1.75, 2.0},   {0.3, 50, 0.5, 0.6},   {1.17, 117, 1.1, 1.25}, {1.1004, 110, 1.0, 1.25},
        {1.125, 113, 1.1, 1.25}, {0.5, 50, 0.5, 0.6},   {2.0, 200, 1.75, 2.0},  {1.0, 100, 0.9, 1.1},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(ZoomSteps::percent(row.stored), row.percent) << row.stored;
        EXPECT_DOUBLE_EQ(ZoomSteps::zoomOut(row.stored), row.out) << row.stored;
        EXPECT_DOUBLE_EQ(ZoomSteps::zoomIn(row.stored), row.in) << row.stored;
    }
}

TEST(ZoomStepsTest, Slider)
{
    EXPECT_DOUBLE_EQ(ZoomSteps::sliderPosition(0.5), -1);
    EXPECT_DOUBLE_EQ(ZoomSteps::sliderPosition(0), 0);
    EXPECT_DOUBLE_EQ(ZoomSteps::sliderPosition(3), 1);
    // The scale is logarithmic, two to the power of the position: -1 is 0.5, 0 is 1.0, 1 is 2.0.
    EXPECT_DOUBLE_EQ(ZoomSteps::zoomForSlider(0.5), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(ZoomSteps::zoomForSlider(5), 2.0);
    EXPECT_DOUBLE_EQ(ZoomSteps::zoomForSlider(std::numeric_limits<double>::quiet_NaN()), 1.0);
}
