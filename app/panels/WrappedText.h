#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Text wrapped at word boundaries into at most a number of lines, the last
// one elided when the text runs on: the rows of the panels' lists.
namespace velto::WrappedText {

// The height the text takes at `width`.
qreal height(const QString &text, const QFont &font, qreal width, int maximumLines);
// Draws it from the top left of `rect`; returns the height drawn.
qreal draw(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, int maximumLines);

} // namespace velto::WrappedText
