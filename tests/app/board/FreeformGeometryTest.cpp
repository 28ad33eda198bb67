// The freeform board's geometry as plain functions: connector curves, their
// sides, hit test and frames; snapping a dragged card with its guides, the
// move that is stored, and a frame resized from a corner.

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/BoardViewport.h"
#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/rules/FreeformDrag.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using Side = BoardItem::AnchorSide;
using FreeformDrag::SnapLine;

BoardItem object(const QUuid &id, const QRectF &rect, BoardItem::Kind kind = BoardItem::Kind::Rect)
{
    BoardItem item;
    item.id = id;
    item.kind = kind;
    item.x = rect.x();
    item.y = rect.y();
    item.width = rect.width();
    item.height = rect.height();
    return item;
}

BoardItem connector(const QUuid &from, const QUuid &to)
{
    BoardItem item;
    item.id = QUuid::createUuid();
    item.kind = BoardItem::Kind::Connector;
    item.fromID = from;
    item.toID = to;
    return item;
}

TEST(ConnectorGeometryTest, SidesFaceEachOtherAndTheCurveLeavesAtRightAngles)
{
    // Side by side with equal centres: right to left, never top or bottom.
    const QRectF a(0, 0, 100, 60);
    const QRectF b(300, 0, 100, 60);
    ConnectorGeometry::Curve c = ConnectorGeometry::curve(a, b, std::nullopt, std::nullopt);
    EXPECT_EQ(c.start, QPointF(100, 30));
    EXPECT_EQ(c.end, QPointF(300, 30));
    EXPECT_EQ(c.control1, QPointF(100 + 90, 30)); // 0.45 × 200
    EXPECT_EQ(c.control2, QPointF(300 - 90, 30));
    // |dx| equal to |dy| goes to the horizontal sides.
    EXPECT_EQ(ConnectorGeometry::facingSide(QPointF(0, 0), QPointF(50, 50)), Side::Right);
    EXPECT_EQ(ConnectorGeometry::facingSide(QPointF(0, 0), QPointF(0, 0)), Side::Right);
    // An end directly below the start point: its top when the start is above its centre.
    c = ConnectorGeometry::curve(QRectF(0, 0, 100, 40), QRectF(0, 200, 100, 40), std::nullopt, std::nullopt);
    EXPECT_EQ(c.start, QPointF(50, 40));
    EXPECT_EQ(c.end, QPointF(50, 200));
    // Frames 10 apart: the controls still stand 36 out.
    c = ConnectorGeometry::curve(QRectF(0, 0, 100, 60), QRectF(110, 0, 100, 60), std::nullopt, std::nullopt);
    EXPECT_EQ(c.control1, QPointF(136, 30));
    EXPECT_EQ(c.control2, QPointF(74, 30));
    // Stored sides are kept; a zero-size end rectangle works (a connector being drawn).
    c = ConnectorGeometry::curve(a, QRectF(QPointF(500, 500), QSizeF()), Side::Top, std::nullopt);
    EXPECT_EQ(c.start, QPointF(50, 0));
    EXPECT_EQ(c.midpoint(), c.at(0.5));
    EXPECT_EQ(c.at(0), c.start);
    EXPECT_EQ(c.at(1), c.end);
    // Between top and left of a square: top, the earlier side.
    EXPECT_EQ(ConnectorGeometry::nearestSide(QRectF(0, 0, 100, 100), QPointF(25, 25)), Side::Top);
    EXPECT_EQ(ConnectorGeometry::nearestSide(QRectF(0, 0, 100, 100), QPointF(100, 60)), Side::Right);
}

TEST(ConnectorGeometryTest, FramesHitsAndMovesFollowTheObjectsAndCards)
{
    const QUuid left = QUuid::createUuid();
    const QUuid right = QUuid::createUuid();
    const QUuid card = QUuid::createUuid();
    // A line drawn leftwards counts by its positive frame.
    QList<BoardItem> items{object(left, QRectF(100, 0, -100, 60)), object(right, QRectF(300, 0, 100, 60))};
    const BoardItem first = connector(left, right);
    const BoardItem second = connector(left, right);
    const BoardItem toCard = connector(left, card);
    items << first << second << toCard;
    IdTable<QRectF> frames = ConnectorGeometry::frames(items, {});
    EXPECT_EQ(frames.value(left), QRectF(0, 0, 100, 60));
    EXPECT_FALSE(frames.contains(first.id));
    // The card is off the board: its connector is unseen and never hit.
    EXPECT_FALSE(ConnectorGeometry::curveOf(toCard, frames));
    // Two connectors equally near: the first of the board's order.
    EXPECT_EQ(ConnectorGeometry::connectorAt(items, frames, QPointF(200, 35), 1), first.id);
    EXPECT_FALSE(ConnectorGeometry::connectorAt(items, frames, QPointF(200, 60), 2)); // 6 board points at zoom 2
    EXPECT_EQ(ConnectorGeometry::connectorAt(items, frames, QPointF(200, 70), 0.1), first.id); // 48 at most
    // The card comes back, and a live move shifts only the moving frame.
    frames = ConnectorGeometry::frames(items, {{card, QRectF(0, 300, 220, 150)}}, card, QSizeF(10, 20));
    EXPECT_EQ(frames.value(card), QRectF(10, 320, 220, 150));
    EXPECT_TRUE(ConnectorGeometry::curveOf(toCard, frames));
    EXPECT_TRUE(ConnectorGeometry::touches(items, card));
    EXPECT_FALSE(ConnectorGeometry::touches(items, QUuid::createUuid()));
    // The arrowhead closes at the end point.
    const QPainterPath head = ConnectorGeometry::arrowhead(*ConnectorGeometry::curveOf(first, frames));
    EXPECT_EQ(QPointF(head.elementAt(0)), QPointF(300, 30));
    EXPECT_EQ(head.elementCount(), 4);
}

TEST(FreeformDragTest, SnappingWithinSixScreenPointsAndTheStoredMove)
{
    EXPECT_DOUBLE_EQ(FreeformDrag::usableZoom(0), 0.01);
    const QSizeF card(220, 150);
    // At zoom 2 the tolerance is 3 canvas units: 4 screen points off snaps, 8 do not.
    const QRectF other(500, 0, 220, 150);
    FreeformDrag::Snapped s = FreeformDrag::snap(QPointF(0, 300), card, QSizeF(2 * 498, 0), 2, {other});
    EXPECT_DOUBLE_EQ(s.translation.width(), 500);
    EXPECT_EQ(s.guides, (QList<SnapLine>{{SnapLine::Axis::vertical, 500}}));
    s = FreeformDrag::snap(QPointF(0, 300), card, QSizeF(2 * 492, 0), 2, {other});
    EXPECT_DOUBLE_EQ(s.translation.width(), 492);
    EXPECT_TRUE(s.guides.isEmpty());
    // Equally near on one axis: the earlier target wins; both axes give two guides, vertical first.
    const QRectF leftEdge(224, 1000, 50, 50); // its left edge 4 from the card's right edge
    const QRectF centred(89, 1000, 50, 50);   // its centre 4 from the card's centre
    s = FreeformDrag::snap(QPointF(0, 0), card, QSizeF(0, 0), 1, {leftEdge, centred, QRectF(900, 153, 10, 10)});
    EXPECT_DOUBLE_EQ(s.translation.width(), 4);
    ASSERT_EQ(s.guides.size(), 2);
    EXPECT_EQ(s.guides.at(0), (SnapLine{SnapLine::Axis::vertical, 224}));
    EXPECT_EQ(s.guides.at(1), (SnapLine{SnapLine::Axis::horizontal, 153}));
    // Nothing to snap to: free, and the guides are not touched.
    s = FreeformDrag::snap(QPointF(0, 0), QSizeF(0, 0), QSizeF(30, 40), 1, {other});
    EXPECT_FALSE(s.snapping);
    EXPECT_EQ(s.translation, QSizeF(30, 40));
    // Two units on both axes store nothing, 2.01 on one does; never left of
    // the origin; unscaled by the card scale.
    EXPECT_FALSE(FreeformDrag::committedPosition(QPointF(100, 100), QSizeF(2, -2), 1));
    EXPECT_EQ(FreeformDrag::committedPosition(QPointF(100, 100), QSizeF(2.01, 0), 1), QPointF(102.01, 100));
    EXPECT_EQ(FreeformDrag::committedPosition(QPointF(10, 10), QSizeF(-50, 290), 2), QPointF(0, 150));
}

TEST(FreeformDragTest, CornersResizeDownToNinetyBySeventy)
{
    const QRectF rect(0, 0, 200, 100);
    EXPECT_EQ(FreeformDrag::resizeRect(rect, QPointF(0, 0), QSizeF(150, 0)), QRectF(110, 0, 90, 100));
    EXPECT_EQ(FreeformDrag::resizeRect(rect, QPointF(1, 1), QSizeF(0, -80)), QRectF(0, 0, 200, 70));
    EXPECT_EQ(FreeformDrag::resizeRect(rect, QPointF(1, 0), QSizeF(25, -10)), QRectF(0, -10, 225, 110));
    EXPECT_EQ(FreeformDrag::resizeRect(rect, QPointF(0, 1), QSizeF(-5, 400)), QRectF(-5, 0, 205, 500));
    // Any other corner is bottom-trailing.
    EXPECT_EQ(FreeformDrag::resizeRect(rect, QPointF(0.5, 0.5), QSizeF(25, 0)), QRectF(0, 0, 225, 100));
}

TEST(BoardViewportTest, ZoomStepsKeepThePointUnderThePointer)
{
    EXPECT_EQ(BoardViewport::zoomPresets(), (QList<double>{0.5, 0.75, 1.0, 1.5, 2.0}));
    // Zoom 0.8 → 1.0 with the pointer at (400, 240) of the document and the
    // visible area's origin at (160, 80): the anchor (500, 300) shows at
    // (240, 160) again.
    const QPointF anchor = QPointF(400, 240) / 0.8;
    const QPointF offset = QPointF(400, 240) - QPointF(160, 80);
    EXPECT_EQ(BoardViewport::anchoredOrigin(anchor, 1.0, offset, QSizeF(4000, 3000), QSizeF(800, 600)),
              QPointF(260, 140));
    // Near the corner zooming out, and a canvas narrower than the view: 0.
    EXPECT_EQ(BoardViewport::anchoredOrigin(QPointF(10, 10), 0.5, QPointF(100, 100), QSizeF(500, 3000),
                                            QSizeF(800, 600)),
              QPointF(0, 0));
    EXPECT_EQ(BoardViewport::clampedOrigin(QPointF(5000, 5000), QSizeF(4000, 3000), QSizeF(800, 600)),
              QPointF(3200, 2400));
}

TEST(BoardViewportTest, TheMinimapScalesTheBoardIntoItsWidth)
{
    BoardViewport::Minimap m = BoardViewport::Minimap::of(QSizeF(3000, 1500));
    EXPECT_DOUBLE_EQ(m.scale, 0.05);
    EXPECT_EQ(m.size, QSizeF(150, 75));
    EXPECT_EQ(m.drawn(QRectF(1000, 500, 220, 150)), QRectF(50, 25, 11, 7.5));
    EXPECT_EQ(m.boardPoint(QPointF(75, 30)), QPointF(1500, 600));
    // A text box drawn leftwards; a 1-point viewport drawn 2 × 2; one past the right edge not at all.
    EXPECT_EQ(m.drawn(QRectF(400, 0, -120, 40)), QRectF(280 * 0.05, 0, 6, 2));
    EXPECT_EQ(m.drawn(QRectF(0, 0, 1, 1)).size(), QSizeF(2, 2));
    EXPECT_TRUE(m.viewport(QRectF(3100, 0, 500, 500)).isEmpty());
    EXPECT_EQ(BoardViewport::Minimap::of(QSizeF(3000, 300)).size.height(), 60);
    EXPECT_EQ(BoardViewport::Minimap::of(QSizeF(600, 2000)).size.height(), 220);
    EXPECT_DOUBLE_EQ(BoardViewport::Minimap::of(QSizeF(0.5, 1)).scale, 150);
    // Shown when the board is well beyond the view on one axis.
    EXPECT_TRUE(BoardViewport::showsMinimap(QSizeF(1500, 600), QRectF(0, 0, 1000, 600)));
    EXPECT_FALSE(BoardViewport::showsMinimap(QSizeF(1400, 840), QRectF(0, 0, 1000, 600)));
    EXPECT_FALSE(BoardViewport::showsMinimap(QSizeF(5000, 5000), QRectF()));
}

} // namespace
} // namespace velto
