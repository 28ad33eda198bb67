/*
 * Turns pointer positions and outline text into plain answers: click or drag, where a drop lands
 * and what line marks it, and the labels of the zoom path. The functions work from their arguments
 * and keep no state. dropAt looks at geometry alone, so whether the target may take the dragged
 * item is a separate question for canDropOn.
 */
#include "app/editor/outline/OutlinePointer.h"

#include <QCoreApplication>
#include <cmath>

namespace velto::OutlinePointer {

namespace OT = OutlineText;

bool isDrag(QPointF press, QPointF now)
{
    return std::hypot(now.x() - press.x(), now.y() - press.y()) >= dragDistance;
}

Drop dropAt(QPointF point, const DropGeometry &geometry)
{
    // With a marker 10 wide at x = 100 the step is 30: in the lower half of a folded or childless
    // item the pointer must pass 138 to make a child, whose indicator starts at 130.
    const double step = std::max(16.0, 3 * geometry.marker.width());
    Drop drop;
    if (geometry.isZoomed)
        drop.place = OT::DropPlace::Child;
    else if (geometry.text.center().y() > point.y())
        drop.place = OT::DropPlace::Before;
    else if (geometry.hasChildren && !geometry.folded)
        drop.place = OT::DropPlace::Child;
    else
        drop.place = point.x() > geometry.marker.left() + step + 8 ? OT::DropPlace::Child : OT::DropPlace::After;
    const double x = geometry.marker.left() + (drop.place == OT::DropPlace::Child ? step : 0);
    const double y = drop.place == OT::DropPlace::Before ? geometry.text.top() : geometry.text.bottom();
    drop.indicator = QRectF(x, y - 1, std::max(40.0, geometry.rightEdge - x), 2);
    return drop;
}

bool canDropOn(qsizetype dragged, qsizetype target, const QList<OT::Line> &lines)
{
    if (dragged < 0 || dragged >= lines.size() || target < 0 || target >= lines.size())
        return false;
    if (!lines.at(target).hasMarker())
        return false;
    // The subtree range includes the dragged line itself, so an item cannot land on itself.
    return !(target >= dragged && target <= OT::subtreeEnd(dragged, lines));
}

QString crumbLabel(const OT::Line &line, const QString &text)
{
    QString label = OT::key(line, text);
    if (!line.hasMarker() && OT::headingLevel(label)) {
        qsizetype hashes = 0;
        while (hashes < label.size() && label.at(hashes) == u'#')
            ++hashes;
        label = label.mid(hashes).trimmed();
    }
    if (label.isEmpty())
        return QStringLiteral("…");
    if (label.size() > 28)
        return label.left(27) + QStringLiteral("…");
    return label;
}

QList<Crumb> breadcrumb(const QString &text, qint64 zoomStart)
{
    const QList<OT::Line> lines = OT::outline(text);
    const qsizetype zoomed = OT::lineIndex(zoomStart, lines);
    // The line found must start exactly at zoomStart; an outdated offset gives an empty breadcrumb
    // rather than a wrong one.
    if (zoomed < 0 || zoomed >= lines.size() || lines.at(zoomed).start != zoomStart)
        return {};
    QList<Crumb> crumbs{{QCoreApplication::translate("OutlineMode", "Document"), std::nullopt}};
    for (const qsizetype ancestor : OT::ancestors(zoomed, lines))
        crumbs.append({crumbLabel(lines.at(ancestor), text), lines.at(ancestor).start});
    crumbs.append({crumbLabel(lines.at(zoomed), text), zoomStart});
    return crumbs;
}

} // namespace velto::OutlinePointer
