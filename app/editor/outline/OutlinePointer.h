#pragma once

#include "VeltoCore/model/OutlineText.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace velto {

// The pointer's rules in outline mode, without a window: when a press on a
// bullet becomes a drag, where a dragged item would land, and the
// breadcrumb shown above a zoomed item.
namespace OutlinePointer {

// A press that moves less than this far (in points) and is released is a
// click on the bullet, which zooms into its item.
inline constexpr double dragDistance = 4.0;
bool isDrag(QPointF press, QPointF now);

// Where the pointer is over the target item, in view coordinates.
struct DropGeometry {
    QRectF marker;      // the marker's first character
    QRectF text;        // the item's own text
    bool hasChildren = false;
    bool folded = false;
    bool isZoomed = false;
    double rightEdge = 0; // the text column's right edge
};
struct Drop {
    OutlineText::DropPlace place = OutlineText::DropPlace::After;
    QRectF indicator;
    friend bool operator==(const Drop &, const Drop &) = default;
};
// The upper half of the item's text puts the dragged item before it; the
// lower half makes it a child of an open item with children, else a child
// when the pointer is right of the marker by a step, else the next sibling.
// The zoomed item always takes a child.
Drop dropAt(QPointF point, const DropGeometry &geometry);

// Whether a dragged line (with its subtree) may land on the target line:
// the target must be an item with a marker outside the dragged subtree.
bool canDropOn(qsizetype dragged, qsizetype target, const QList<OutlineText::Line> &lines);

struct Crumb {
    QString label;              // as drawn
    std::optional<qint64> start; // the line it zooms to; none for "Document"
};
// "Document", the zoomed item's ancestors outermost first, then the zoomed
// item; empty when `zoomStart` starts no line.
QList<Crumb> breadcrumb(const QString &text, qint64 zoomStart);
// The label of a line: its content, a heading without its "#" marks; "…"
// when empty, cut to 27 characters and "…" when longer than 28.
QString crumbLabel(const OutlineText::Line &line, const QString &text);

} // namespace OutlinePointer
} // namespace velto
