/*
 * Plain arithmetic on sizes for the caret, the centred column and the editor's height, with no
 * state between calls.
 */
#include "app/editor/rules/EditorGeometry.h"

#include <algorithm>
#include <cmath>

namespace velto::EditorGeometry {

double caretWidth(double fontSize, double zoom)
{
    const double width = std::round(fontSize * zoom * 0.11) * 0.5 + 1.0;
    return std::clamp(width, 1.5, 2.5);
}

Fragment columnFragment(double proposedX, double proposedWidth, double containerWidth, double columnWidth)
{
    // Container 1000 and column 700 leave 150 a side; a container no wider than the column keeps
    // the proposed fragment unchanged.
    const double side = (containerWidth - columnWidth) * 0.5;
    if (side > 0)
        return Fragment{proposedX + side, std::max(proposedWidth - 2 * side, 60.0)};
    return Fragment{proposedX, proposedWidth};
}

double fittingHeight(double usedHeight, double verticalInset)
{
    return std::max(std::ceil(usedHeight + 2 * verticalInset), 60.0);
}

} // namespace velto::EditorGeometry
