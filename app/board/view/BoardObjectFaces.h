#pragma once

#include "VeltoCore/model/BoardItem.h"
#include "app/board/rules/BoardObjectGeometry.h"
#include "app/board/view/IndexCardPainter.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace velto {

// How the freeform board draws its own objects in their display frames:
// sticky notes on white under their colour, text boxes as text (a dashed
// hint while empty), the shape kinds filled in their colour under a label,
// lines and arrows as strokes, images as a card with their picture (cropped
// or filling the frame) and a badge of their file type, files as a chip or
// a thumbnail card, links as a chip, frames as a tinted, dashed, titled
// region. Notes and captions show inline Markdown. The selection ring, the
// lock badge or resize handle and a line's end handles go on top.
namespace BoardObjectFaces {

// What one object is drawn from.
struct Face {
    BoardItem item;
    QRectF frame;                    // the display frame
    BoardObjectGeometry::Live live;  // for a line's live end points
    bool selected = false;
    bool editing = false;            // its words are in a field over it
    bool cropping = false;
    QPixmap picture;                 // an image's, once read
    QPixmap thumbnail;               // a file's preview, once made
};

// The object's colour: its named colour, else the accent colour.
QColor objectColour(const BoardItem &item, const CardStyle &style);
// A sticky note's colour: its named colour, else yellow.
QColor noteColour(const BoardItem &item, const CardStyle &style);
// A named colour of the palette (none for an unknown name).
std::optional<QColor> namedColour(const std::optional<QString> &name, const CardStyle &style);
// The outline a shape kind fills in `rect`; empty for other kinds.
QPainterPath shapeOf(const BoardItem &item, const QRectF &rect);
bool isShape(BoardItem::Kind kind);

// Where a shape's label goes inside its frame: 10 points in, and kept off
// the narrow parts of the shape.
QRectF labelRect(const BoardItem &item, const QRectF &frame);
// Where a note's, text box's or frame title's text goes.
QRectF textRect(const BoardItem &item, const QRectF &frame);
// The fonts of the parts.
QFont noteFont(const CardStyle &style);
QFont textBoxFont(const CardStyle &style);
QFont labelFont(const CardStyle &style);
QFont frameTitleFont(const CardStyle &style);
// The colour a shape's label is written in: black on yellow, else white.
QColor labelColour(const BoardItem &item);
// The text colour of sticky notes.
QColor noteTextColour();

// How high the caption of `text` is at `width`.
double captionHeight(const QString &text, double width, const CardStyle &style);

// Where a selected object's handles are, in board points: the resize
// handle at its frame's bottom-right corner; a line's two end points.
QPointF resizeHandle(const QRectF &frame);

// Draws the object, its caption and its selection.
void paint(QPainter &painter, const Face &face, const CardStyle &style);
// Draws rich text (inline Markdown when `markdown`) in a rectangle.
void drawText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, const QColor &colour,
              Qt::Alignment alignment, bool markdown, bool wrap = true);

} // namespace BoardObjectFaces
} // namespace velto
