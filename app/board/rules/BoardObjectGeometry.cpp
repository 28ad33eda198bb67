/*
 * Turns a stored board item and the offsets of a running gesture into the rectangle to draw, and a
 * finished gesture into a changed copy of the item. The kind predicates pick the branch: lines
 * work from two end points, auto-width text boxes from measured text, pictures keep their
 * proportions. Nothing here holds state or alters the item passed in, so the caller has to store
 * the copy that resized, lineStartMoved or lineEndMoved returns. Text measuring is passed in as a
 * function, which lets the size rules run without a real font.
 */
#include "app/board/rules/BoardObjectGeometry.h"

#include "app/board/rules/CardMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace velto::BoardObjectGeometry {

namespace {

using Kind = BoardItem::Kind;

// The minimum is applied before rounding; 36 and 26 are whole numbers, so rounding cannot take the
// size below them.
QSizeF grown(const QSizeF &size)
{
    return {CardMetrics::rounded(std::max(size.width(), minimumWidth)),
            CardMetrics::rounded(std::max(size.height(), minimumHeight))};
}

} // namespace

bool isLine(Kind kind)
{
    return kind == Kind::Line || kind == Kind::Arrow;
}

// A kind not listed here counts as having no text, so a new shape has to be added for both its
// text editing and its menu entries.
bool isTextKind(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::TextBox:
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Triangle:
    case Kind::Diamond:
    case Kind::Square:
    case Kind::RightTriangle:
    case Kind::BlockArrow:
    case Kind::DoubleArrow:
    case Kind::Bubble:
    case Kind::Callout:
    case Kind::Pentagon:
    case Kind::Star:
        return true;
    default:
        return false;
    }
}

bool editsText(Kind kind)
{
    return isTextKind(kind) || kind == Kind::Frame;
}

bool editsNote(Kind kind)
{
    return kind == Kind::Image || kind == Kind::File;
}

// The move shifts both ends of a line, while the start offset reaches only this one and the end
// offset only the other.
QPointF liveStart(const BoardItem &item, const Live &live)
{
    return {item.x + live.move.width() + live.start.width(), item.y + live.move.height() + live.start.height()};
}

QPointF liveEnd(const BoardItem &item, const Live &live)
{
    return {item.x + item.width + live.move.width() + live.end.width(),
            item.y + item.height + live.move.height() + live.end.height()};
}

// No layout flags are passed, so line breaks in the text count and the size covers all of its
// lines.
QSizeF measureTextBoxText(const QString &text)
{
    // Board points are pixels at zoom 1, as the text box draws its text.
    QFont font;
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    return QFontMetricsF(font).size(0, text);
}

// Rounding up comes before the padding, so the text never gets less room than it measured. Text of
// 51.2 × 19.5 becomes 52 + 28 by 20 + 16, that is 80 × 36.
QSizeF autoTextBoxSize(const QString &text, const TextMeasure &measure)
{
    const QSizeF measured = measure(text.isEmpty() ? QStringLiteral("Text") : text);
    return {std::max(std::ceil(measured.width()) + 28, 80.0), std::max(std::ceil(measured.height()) + 16, 34.0)};
}

QRectF displayFrame(const BoardItem &item, const Live &live, const QString &autoWidthText, const TextMeasure &measure)
{
    if (isLine(item.kind)) {
        const QPointF s = liveStart(item, live);
        const QPointF e = liveEnd(item, live);
        // A line may run in any direction, so the smaller coordinates give the corner and the
        // absolute differences the size. From (10, 20) to (110, 20) the box is (2, 12) with size
        // 116 × 16: a level line still gets some height.
        return QRectF(std::min(s.x(), e.x()) - 8, std::min(s.y(), e.y()) - 8, std::abs(e.x() - s.x()) + 16,
                      std::abs(e.y() - s.y()) + 16);
    }
    const QPointF origin(item.x + live.move.width() + live.start.width(),
                         item.y + live.move.height() + live.start.height());
    if (item.kind == Kind::TextBox && item.autoWidth.value_or(false))
        return QRectF(origin, grown(autoTextBoxSize(autoWidthText, measure) + live.end));
    // The start offset is added to the origin and taken off the size, so the far edge stays where
    // it was until the minimum size or the rounding steps in.
    return QRectF(origin, grown(QSizeF(item.width + live.end.width() - live.start.width(),
                                       item.height + live.end.height() - live.start.height())));
}

QSizeF constrainedResize(const BoardItem &item, const QSizeF &delta)
{
    const double w = item.width;
    const double h = item.height;
    // Written as negated comparisons so that a NaN size also leaves here, before the divisions by
    // w and h.
    if (!editsNote(item.kind) || !(w > 1) || !(h > 1))
        return delta;
    // One factor serves both axes. A 200 × 100 picture dragged by (50, 10) gives 1.25 and 1.1, so
    // 1.25 wins and the result is (50, 25). Dragged by (-190, -90), the floor 26 / 100 = 0.26 wins
    // and the picture ends at 52 × 26.
    const double s = std::max({(delta.width() + w) / w, (delta.height() + h) / h, minimumWidth / w, minimumHeight / h});
    return {w * (s - 1), h * (s - 1)};
}

BoardItem resized(const BoardItem &item, const QSizeF &delta, const TextMeasure &measure)
{
    const QSizeF d = constrainedResize(item, delta);
    BoardItem changed = item;
    QSizeF base(item.width, item.height);
    // The stored width and height of an auto-width box need not match what is drawn, so the drag
    // is added to the measured size instead. Clearing the flag is what makes the new size last;
    // otherwise displayFrame would go on measuring the text.
    if (item.kind == Kind::TextBox) {
        if (item.autoWidth.value_or(false))
            base = autoTextBoxSize(item.text, measure);
        changed.autoWidth = false;
    }
    changed.width = std::max(base.width() + d.width(), minimumWidth);
    changed.height = std::max(base.height() + d.height(), minimumHeight);
    return changed;
}

// Position and size change by opposite amounts, which keeps x + width fixed: x 10 and width 100
// moved by 20 give 30 and 80, still ending at 110. The size may turn negative and is not clamped,
// as its sign holds the line's direction.
BoardItem lineStartMoved(const BoardItem &item, const QSizeF &delta)
{
    BoardItem changed = item;
    changed.x += delta.width();
    changed.y += delta.height();
    changed.width -= delta.width();
    changed.height -= delta.height();
    return changed;
}

BoardItem lineEndMoved(const BoardItem &item, const QSizeF &delta)
{
    BoardItem changed = item;
    changed.width += delta.width();
    changed.height += delta.height();
    return changed;
}

QSizeF defaultSize(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return {180, 120};
    case Kind::TextBox:
        return {220, 44};
    case Kind::Rect:
    case Kind::Ellipse:
    case Kind::Triangle:
    case Kind::Diamond:
    case Kind::RightTriangle:
    case Kind::Bubble:
    case Kind::Callout:
        return {200, 130};
    case Kind::Square:
    case Kind::Pentagon:
    case Kind::Star:
        return {150, 150};
    case Kind::BlockArrow:
        return {200, 90};
    case Kind::DoubleArrow:
        return {220, 90};
    case Kind::Line:
    case Kind::Arrow:
        return {160, 0};
    case Kind::Image:
        return {240, 180};
    case Kind::File:
    case Kind::Link:
        return {190, 34};
    case Kind::Frame:
        return {360, 260};
    case Kind::Connector:
        return {0, 0};
    }
    return {0, 0};
}

// The halves are half of what defaultSize gives for a note, a text box and the 200 × 130 shapes,
// so the two must change together. A note at (50, 200) gets the origin (0, 140).
QPointF linkedObjectOrigin(Kind kind, const QPointF &point)
{
    QPointF half(100, 65);
    if (kind == Kind::Text)
        half = QPointF(90, 60);
    else if (kind == Kind::TextBox)
        half = QPointF(110, 22);
    return {std::max(0.0, point.x() - half.x()), std::max(0.0, point.y() - half.y())};
}

QString captionText(const BoardItem &item)
{
    if (item.note && !item.note->isEmpty())
        return *item.note;
    if (item.kind == Kind::File)
        return item.text;
    return {};
}

// This decides separately from captionText: a file with no note and no preview has its name as
// caption text, yet shows no caption unless it is being edited.
bool showsCaption(const BoardItem &item, bool previewLoaded, bool editing)
{
    if (item.kind == Kind::Image)
        return true;
    if (item.kind == Kind::File)
        return previewLoaded || editing || (item.note && !item.note->isEmpty());
    return false;
}

QRectF captionRect(const QRectF &frame, double height)
{
    const double width = std::max(140.0, frame.width());
    return QRectF(frame.center().x() - width / 2, frame.bottom() + 6, width, height);
}

double zIndex(const BoardItem &item, bool selected)
{
    // A selected frame rises above other frames but stays below 0, so it cannot cover the
    // unselected objects lying on it.
    if (item.kind == Kind::Frame)
        return selected ? -0.5 : -1;
    return selected ? 1 : 0;
}

} // namespace velto::BoardObjectGeometry
