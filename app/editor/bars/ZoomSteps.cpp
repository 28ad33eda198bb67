/*
 * Pure conversions between a stored zoom, the fixed steps and the slider's logarithmic scale.
 * Functions that take a stored zoom pass it through effective first, so a zero, negative or
 * non-finite value acts as 1.
 */
#include "app/editor/bars/ZoomSteps.h"

#include <algorithm>
#include <cmath>

namespace velto::ZoomSteps {

namespace {

constexpr double lowest = 0.5;
constexpr double highest = 2.0;
constexpr double margin = 0.001;

double stored(double step)
{
    return std::round(std::clamp(step, lowest, highest) * 100) / 100;
}

} // namespace

double effective(double value)
{
    if (!std::isfinite(value) || value <= 0)
        return 1.0;
    return std::clamp(value, lowest, highest);
}

int percent(double value)
{
    return int(std::round(effective(value) * 100));
}

double zoomOut(double value)
{
    // The margin stops a zoom just above a step from landing on that same step: 1.1004 looks below
    // 1.0994 and goes to 1.0, not 1.1.
    const double current = effective(value) - margin;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (*step < current)
            return stored(*step);
    }
    return stored(lowest);
}

double zoomIn(double value)
{
    const double current = effective(value) + margin;
    for (const double step : steps) {
        if (step > current)
            return stored(step);
    }
    return stored(highest);
}

double sliderPosition(double value)
{
    return std::log2(effective(value));
}

double zoomForSlider(double position)
{
    const double zoom = std::exp2(position);
    // A huge position overflows to infinity and a hugely negative one reaches zero; both give
    // actual size.
    if (!std::isfinite(zoom) || zoom <= 0)
        return 1.0;
    return std::clamp(zoom, lowest, highest);
}

} // namespace velto::ZoomSteps
