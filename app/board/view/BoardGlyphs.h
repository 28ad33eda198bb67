#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace velto {

// The small line drawings of the freeform board's controls (palette,
// connector toolbar, linked-object picker, object faces), drawn as vector
// paths in one colour so they look the same with or without an icon theme
// and follow light and dark.
namespace BoardGlyphs {

enum class Glyph {
    note,           // a sticky note with lines
    textFormat,     // a large and a small "A"
    rectangle,
    oval,
    triangle,
    diamond,
    arrowRight,     // a line with an arrowhead
    lineDiagonal,   // a plain slanted line
    palette,        // a painter's palette
    trash,
    lock,
    photo,
    paperclip,
    link,
    document,
    newCard,        // two stacked cards with a plus
    shapes,         // a square over a circle
    frameDashed,    // a dashed rectangle
    archive,
    connect,        // two dots joined by a curve
    arrange,        // a grid of squares, one filled
    zoom,           // a magnifier with arrows
    emptyBoard,     // two dashed squares
    camera,
};

void paint(QPainter &painter, const QRectF &box, Glyph glyph, const QColor &colour);
// The glyph as an icon `size` points large.
QIcon icon(Glyph glyph, const QColor &colour, int size = 16);

} // namespace BoardGlyphs
} // namespace velto
