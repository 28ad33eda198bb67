#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace velto::BinderSymbols {

// Draws the symbol an item's icon names (folder, document, picture, trash,
// box, book, …) and the row's marks (chevron, badges) as simple line
// drawings in one colour, so that rows look the same with or without an
// icon theme and follow light and dark.
void paint(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color);

// The draft folder: a folder with a pen stroke across it.
void paintDraftFolder(QPainter &painter, const QRectF &box, const QColor &color);

// A chevron pointing right, or down when open.
void paintChevron(QPainter &painter, const QRectF &box, bool open, const QColor &color);

} // namespace velto::BinderSymbols
