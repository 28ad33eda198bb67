#pragma once

#include "VeltoCore/model/BoardItem.h"
#include "app/board/view/IndexCardPainter.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace velto {

// How the freeform board draws its own objects, each in its frame made
// positive: sticky notes on their colour, text boxes as text, the shape
// kinds as outlines filled lightly in their colour, lines and arrows as
// strokes, files and links as a symbol with their name, images as their
// picture (a symbol until it is read) and frames as a titled outline.
namespace BoardObjectFaces {

// The object's colour: its named note colour, else yellow for notes and
// the secondary colour for the others.
QColor colourOf(const BoardItem &item, const CardStyle &style);
// The outline a shape kind fills and strokes in `rect`; empty for the
// kinds that are not shapes.
QPainterPath shapeOf(const BoardItem &item, const QRectF &rect);
bool isShape(BoardItem::Kind kind);
bool isLine(BoardItem::Kind kind);
// Text boxes sized by their text: the text in the 16-point medium system
// font, rounded up, plus 28 × 16, at least 80 × 34 ("Text" when empty).
QSizeF autoTextBoxSize(const QString &text);

// Draws the object; `picture` is an image object's picture when read.
void paint(QPainter &painter, const BoardItem &item, const CardStyle &style, bool selected,
           const QPixmap &picture = {});

} // namespace BoardObjectFaces
} // namespace velto
