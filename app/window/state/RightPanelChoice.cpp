/*
 * Picks the panel for the right-hand column from the flags and holds the column's width within its
 * limits.
 */
#include "app/window/state/RightPanelChoice.h"

#include "app/window/state/EditorPaneSet.h"

#include <algorithm>
#include <cmath>

namespace velto::RightPanelChoice {

std::optional<RightPanel> shownPanel(const PanelFlags &flags, bool isSingleFile, const QList<RightPanel> &available)
{
    const std::pair<bool, RightPanel> order[] = {
        {flags.inspector && !isSingleFile, RightPanel::inspector},
        {flags.assistant, RightPanel::assistant},
        {flags.journal && !isSingleFile, RightPanel::journal},
        {flags.review, RightPanel::review},
        {flags.bibliography, RightPanel::bibliography},
    };
    // With inspector and review set in a single-file window, the inspector's entry is false and
    // review is returned if it is available.
    for (const auto &[wanted, panel] : order) {
        if (wanted && available.contains(panel))
            return panel;
    }
    return std::nullopt;
}

double clampedWidth(double width)
{
    // Needed before std::clamp, which would hand NaN back unchanged; infinity also ends at the
    // minimum here, not the maximum.
    if (!std::isfinite(width))
        return PaneWidths::rightPanelMin;
    return std::clamp(width, PaneWidths::rightPanelMin, PaneWidths::rightPanelMax);
}

} // namespace velto::RightPanelChoice
