#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

namespace velto {

// The freeform board's dot grid: a dot of 2.4 points every 24 points, the
// first at (12, 12), none on or past the far edges.
namespace DottedGrid {

inline constexpr double pitch = 24;
inline constexpr double first = 12;
inline constexpr double diameter = 2.4;

QList<QPointF> dotCentres(const QSizeF &size);
// Every dot as one path, to fill at once.
QPainterPath dots(const QSizeF &size);

} // namespace DottedGrid
} // namespace velto
