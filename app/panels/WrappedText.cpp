/*
 * Breaks a text into a limited number of lines with QTextLayout, either to count them or to paint
 * them. height() and layoutLines() run the same loop with the same wrapping and line spacing, so a
 * measured height equals what draw() returns for a rectangle of that width; change both together.
 */
#include "app/panels/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace velto::WrappedText {

namespace {

struct Line {
    // What is painted, already trimmed or elided; y is the line's top, not its baseline.
    QString text;
    qreal y;
};

QTextOption wrapping()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QList<Line> layoutLines(const QString &text, const QFont &font, qreal width, int maximumLines)
{
    QList<Line> lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    const QFontMetricsF metrics(font);
    layout.beginLayout();
    qreal y = 0;
    while (lines.size() < maximumLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Fixes where the line ends, so it must precede reading textLength() or creating the next
        // line.
        line.setLineWidth(width);
        const bool last = lines.size() + 1 == maximumLines;
        const qsizetype end = line.textStart() + line.textLength();
        QString part = text.mid(line.textStart(), line.textLength());
        // Elides all the remaining text, not just this line's part, which would fit and show no
        // "…". With two lines breaking at 20 and 38 of 50 characters, the second is elided from
        // character 20 to the end.
        if (last && end < text.size())
            part = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        lines.append({part.trimmed(), y});
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return lines;
}

} // namespace

qreal height(const QString &text, const QFont &font, qreal width, int maximumLines)
{
    // Only the lines are counted: a list of a thousand rows asks this of
    // each, and the drawn lines' texts (the last one elided, which lays the
    // rest of the text out again) are not needed for that.
    if (text.isEmpty() || width <= 0)
        return 0;
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    int lines = 0;
    while (lines < maximumLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Without a width the next line would not start where the drawn one does.
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines * QFontMetricsF(font).lineSpacing();
}

qreal draw(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, int maximumLines)
{
    const QList<Line> lines = layoutLines(text, font, rect.width(), maximumLines);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    // drawText() takes the baseline: top 100, y 18 and ascent 14 give 132. The rectangle's height
    // is not consulted, so lines may run below it.
    for (const Line &line : lines)
        painter.drawText(QPointF(rect.left(), rect.top() + line.y + metrics.ascent()), line.text);
    painter.restore();
    return lines.size() * metrics.lineSpacing();
}

} // namespace velto::WrappedText
