#pragma once

#include <QColor>
#include <QString>

namespace velto {

// The stable colour of a tag, the same in every letter case and window:
// a hue from a djb2 hash of the lowercased name's Unicode scalars (341
// for an empty name), saturation 0.55, brightness 0.72. The capsules, the
// editor's inline tags and the link graph's tag hubs all use it.
QColor tagColor(const QString &name);

} // namespace velto
