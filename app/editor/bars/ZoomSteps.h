#pragma once

#include <array>

namespace velto::ZoomSteps {

// The view zoom's fixed steps, from half to double size.
inline constexpr std::array<double, 11> steps{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

// A stored zoom as the editor applies it: a positive finite value clamped to
// 0.5-2, anything else 1.
double effective(double stored);
// The zoom as a whole percentage, halves away from zero.
int percent(double stored);
// The next step down or up from the effective zoom (a zoom within 0.001 of
// a step counts as that step), rounded to two decimals.
double zoomOut(double stored);
double zoomIn(double stored);
// The slider's position (base-2 logarithm of the zoom, -1 to 1) and the
// zoom a position stores.
double sliderPosition(double stored);
double zoomForSlider(double position);

} // namespace velto::ZoomSteps
