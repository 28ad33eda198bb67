#pragma once

#include "VeltoCore/model/BoardItem.h"

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace velto {

// Cropping an image object in place: the crop is a window in unit
// coordinates of the picture (0 … 1 on both axes), edited on the whole
// picture stretched over the object. Every drag starts again from the
// window as it was when the drag began, so the edit follows the pointer
// exactly; the window never leaves the picture and no side falls below
// 5 % of the object's side.
namespace BoardCrop {

enum class Corner { topLeft, topRight, bottomLeft, bottomRight };

inline constexpr double smallestSide = 0.05;

// What the editor starts from: the stored crop, else the whole picture.
QRectF startingDraft(const BoardItem &item);
// A pointer travel in screen points turned into unit coordinates of an
// object drawn `objectSize` board points large at `zoom`.
QSizeF unitTravel(const QSizeF &screenTravel, double zoom, const QSizeF &objectSize);
// The window moved by `unit` from `base`.
QRectF moved(const QRectF &base, const QSizeF &unit);
// The window with `corner` dragged by `unit` from `base`; the opposite
// edges stay.
QRectF cornerDragged(const QRectF &base, Corner corner, const QSizeF &unit);
// The object after Done: the crop stored (removed for the whole picture)
// and, once the picture's size in points is known and the crop is a real
// part of it, the height fitted to the cropped part at the same width.
BoardItem applied(const BoardItem &item, const QRectF &draft, const std::optional<QSizeF> &pictureSize);
// The object with its crop removed ("Reset Crop").
BoardItem reset(const BoardItem &item);

} // namespace BoardCrop
} // namespace velto
