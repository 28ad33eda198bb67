#pragma once

#include <QIcon>
#include <QPalette>
#include <optional>

namespace velto::TargetGlyph {

// The face of the status bar's targets button: a ring closed as far as
// `fraction` (0 to 1; green once complete, the accent colour before) over a
// faint track, or, without a target, a target symbol in the secondary
// colour. `size` in device-independent pixels.
QIcon icon(std::optional<double> fraction, const QPalette &palette, int size = 15);

} // namespace velto::TargetGlyph
