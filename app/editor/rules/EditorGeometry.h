#pragma once

#include <QtGlobal>

// Small geometry rules of the editor, kept apart from its widgets.
namespace velto::EditorGeometry {

// The insertion point's width in points for a body size and zoom (both as
// the preferences give them): round(size × zoom × 0.11) × 0.5 + 1, halves
// away from zero, clamped to 1.5-2.5.
double caretWidth(double fontSize, double zoom);

// The reading column: a proposed line fragment of `proposedWidth` at
// `proposedX` in a container `containerWidth` wide, centred in a column of
// `columnWidth` and never narrower than 60 points.
struct Fragment {
    double x = 0;
    double width = 0;
};
Fragment columnFragment(double proposedX, double proposedWidth, double containerWidth, double columnWidth);

// The height an editor that grows with its text reports: at least 60.
double fittingHeight(double usedHeight, double verticalInset);

} // namespace velto::EditorGeometry
