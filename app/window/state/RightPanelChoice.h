#pragma once

#include "app/model/project/ProjectTypes.h"
#include "app/window/state/WindowGeometry.h"

#include <QList>
#include <optional>

namespace velto {

// The one panel of the right-hand column. The model keeps the flags
// exclusive when the writer turns one on; when several are set anyway the
// order inspector, assistant, journal, review, bibliography decides. The
// inspector and the journal are not offered in a single-file window, and a
// panel whose view this build lacks is passed over: in both cases the next
// flag is tried.
namespace RightPanelChoice {

std::optional<RightPanel> shownPanel(const PanelFlags &flags, bool isSingleFile,
                                     const QList<RightPanel> &available);
// The panel's width, held within 260 to 640.
double clampedWidth(double width);

} // namespace RightPanelChoice

} // namespace velto
