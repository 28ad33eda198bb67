/*
 * Draws what a FreeformCanvas shows: cards and board objects as one scene item each, connectors
 * and drag ghosts as one layer each, and a minimap widget over them. Each type holds a reference
 * to the canvas and reads its state (live move, selection, editor, crop, drags) when it measures
 * or paints, so a change there shows only once the item concerned is refreshed or updated. Cards
 * and objects are handed new data through setCard and setItem, while the layers and the minimap
 * walk the canvas's own lists at each paint. The scene indexes items by bounding rectangle, so
 * prepareGeometryChange comes before a stored size or frame changes. Presses pass through to the
 * view, except on the minimap, which handles its own.
 */
#include "app/board/view/FreeformCanvasItems.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/BoardShapes.h"
#include "app/board/rules/BoardViewport.h"
#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/view/BoardObjectFaces.h"
#include "app/panels/PanelStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace velto {

namespace {

// Takes the rectangle over as item.rect() gives it, with no live move applied, so an object's
// minimap mark stays at its stored place during such a move.
QRectF positiveRect(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

// Within one layer, the later items of the board lie above.
double withinLayer(qsizetype index, qsizetype count)
{
    // An index below count gives less than 0.9, so an item never climbs into the next layer, which
    // is 1 higher. The last of four items gets 0.9 × 3 / 4 = 0.675.
    return count <= 0 ? 0 : 0.9 * double(index) / double(count);
}

} // namespace

namespace FreeformLayers {

double objectZ(double zIndex, qsizetype index, qsizetype count)
{
    // With z-index 0 an object lies between 2 and 2.9, with 1 between 12 and 12.9, above the
    // resting cards at 3. With −1 it starts at −8, below the connectors at 1.
    return zIndex * 10 + objects + withinLayer(index, count);
}

double cardZ(bool dragged, qsizetype index, qsizetype count)
{
    // A dragged card starts at 13, above a selected object of z-index 1 (below 12.9) and still
    // below the ghosts at 24.
    return (dragged ? 10 : 0) + cards + withinLayer(index, count);
}

} // namespace FreeformLayers

// ---- Cards -------------------------------------------------------------------

FreeformCanvas::CardItem::CardItem(FreeformCanvas &canvas, BinderItem item, IndexCardFace face, const QSizeF &size)
    : m_canvas(canvas), m_item(std::move(item)), m_face(std::move(face)), m_size(size)
{
    setAcceptedMouseButtons(Qt::NoButton); // the view handles the pointer
}

bool FreeformCanvas::CardItem::setCard(const BinderItem &item, const IndexCardFace &face, const QSizeF &size)
{
    // Stored before the comparison, so item() is current even when false is returned because the
    // change touches nothing that is drawn.
    m_item = item;
    if (face == m_face && size == m_size)
        return false;
    // Must come before m_size changes, because the scene still needs the old boundingRect() to
    // clear the old area.
    prepareGeometryChange();
    m_face = face;
    m_size = size;
    update();
    return true;
}

QRectF FreeformCanvas::CardItem::boundingRect() const
{
    // The margin leaves room for what the painter draws outside the card. paint() shifts the
    // picture by the same amount, so the card itself starts at the item's origin.
    const int margin = IndexCardPainter::margin;
    return QRectF(QPointF(-margin, -margin), m_size + QSizeF(2 * margin, 2 * margin));
}

QPainterPath FreeformCanvas::CardItem::shape() const
{
    // Leaves the margin out, so hit tests count only the card itself.
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

void FreeformCanvas::CardItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Into a PDF the card is drawn itself, as shapes and text, never as its
    // cached picture.
    if (m_canvas.m_drawingVectors) {
        IndexCardPainter::paint(*painter, QRectF(QPointF(0, 0), m_size), m_face, m_canvas.style());
        return;
    }
    // Drawn for the zoom it is seen at when magnified, so its text stays
    // sharp (smaller, the picture is scaled down smoothly).
    const qreal ratio = m_canvas.devicePixelRatioF() * std::max(1.0, m_canvas.zoom());
    const QPixmap &picture = m_canvas.m_pictures.picture(m_face, m_size, m_canvas.style(), ratio);
    const int margin = IndexCardPainter::margin;
    painter->drawPixmap(QPointF(-margin, -margin), picture);
}

// ---- Objects -----------------------------------------------------------------

FreeformCanvas::ObjectItem::ObjectItem(FreeformCanvas &canvas, BoardItem item) : m_canvas(canvas), m_item(std::move(item))
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Qt keeps the rendered object and reuses it when the item merely moves. A change that paint()
    // reads from the canvas, such as the selection, therefore needs an update() to be seen.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    refresh();
}

void FreeformCanvas::ObjectItem::setItem(const BoardItem &item)
{
    // An equal item costs no redraw. Live changes and the editor's draft are not part of the item,
    // so they have to go through refresh() directly.
    if (item == m_item)
        return;
    m_item = item;
    refresh();
}

QRectF FreeformCanvas::ObjectItem::computeFrame() const
{
    // The canvas has one live change at a time, for the object named by m_liveID; any other object
    // is measured with an empty one.
    const BoardObjectGeometry::Live live =
        m_canvas.m_liveID == m_item.id ? m_canvas.m_live : BoardObjectGeometry::Live{};
    QString shownText = m_item.text;
    // While a text object is edited, its frame is measured from the editor's draft, since
    // m_item.text still holds the text from before.
    if (m_canvas.m_editingID == m_item.id && m_canvas.m_editor && BoardObjectGeometry::isTextKind(m_item.kind))
        shownText = m_canvas.m_editor->toPlainText();
    return BoardObjectGeometry::displayFrame(m_item, live, shownText);
}

void FreeformCanvas::ObjectItem::refresh()
{
    // The order matters: the scene is told first, then the frame is measured, then the bounds are
    // built from it. boundingRect() returns the stored bounds, so they hold until the next
    // refresh().
    prepareGeometryChange();
    m_frame = computeFrame();
    QRectF bounds = m_frame.adjusted(-16, -16, 16, 16);
    // A file needs more room above its frame: 24 instead of the 16 on the other sides.
    if (m_item.kind == BoardItem::Kind::File)
        bounds.setTop(m_frame.top() - 24);
    if (BoardObjectGeometry::editsNote(m_item.kind)) {
        const QString caption = BoardObjectGeometry::captionText(m_item);
        // The caption is measured at no less than 140, so under an object 90 wide it may be wider
        // than the object. Uniting the rectangles keeps such a caption from being cut off.
        const double width = std::max(140.0, m_frame.width());
        const double height = caption.isEmpty() ? 0 : BoardObjectFaces::captionHeight(caption, width, m_canvas.style());
        bounds = bounds.united(BoardObjectGeometry::captionRect(m_frame, height).adjusted(-2, -2, 2, 2));
    }
    m_bounds = bounds;
    update();
}

QRectF FreeformCanvas::ObjectItem::boundingRect() const
{
    return m_bounds;
}

QPainterPath FreeformCanvas::ObjectItem::shape() const
{
    QPainterPath path;
    // A line is hit along its arrow rather than in its whole frame, with the ends where a live
    // change has put them.
    if (BoardObjectGeometry::isLine(m_item.kind)) {
        const BoardObjectGeometry::Live live =
            m_canvas.m_liveID == m_item.id ? m_canvas.m_live : BoardObjectGeometry::Live{};
        return BoardShapes::arrowHitArea(BoardObjectGeometry::liveStart(m_item, live),
                                         BoardObjectGeometry::liveEnd(m_item, live));
    }
    if (m_item.kind == BoardItem::Kind::Frame) {
        // Only the band along the sides and the bottom and the title band
        // take clicks, so what lies in the frame stays reachable.
        path.setFillRule(Qt::OddEvenFill);
        // Under the odd-even rule the inner rectangle cuts a hole. A 200 × 150 frame gets a hole
        // of 160 × 94, leaving 20 at the sides and bottom and 36 at the top. In a frame under 40
        // wide or 56 high the hole is empty, so the whole frame takes clicks.
        path.addRoundedRect(m_frame, 10, 10);
        path.addRect(QRectF(m_frame.left() + 20, m_frame.top() + 36, std::max(0.0, m_frame.width() - 40),
                            std::max(0.0, m_frame.height() - 56)));
        return path;
    }
    path.addRect(m_frame);
    return path;
}

void FreeformCanvas::ObjectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The frame is the one refresh() stored, but the live change is read now. Both agree only if
    // refresh() ran after the live change was set.
    BoardObjectFaces::Face face;
    face.item = m_item;
    face.frame = m_frame;
    if (m_canvas.m_liveID == m_item.id)
        face.live = m_canvas.m_live;
    face.selected = m_canvas.m_selectedObjects.contains(m_item.id);
    face.editing = m_canvas.m_editingID == m_item.id;
    face.cropping = m_canvas.m_crop && m_canvas.m_crop->id == m_item.id;
    face.picture = m_canvas.pictureOf(m_item);
    face.thumbnail = m_canvas.thumbnailOf(m_item);
    BoardObjectFaces::paint(*painter, face, m_canvas.style());
}

// ---- Connectors --------------------------------------------------------------

FreeformCanvas::ConnectorLayer::ConnectorLayer(FreeformCanvas &canvas) : m_canvas(canvas)
{
    setZValue(FreeformLayers::connectors);
    setAcceptedMouseButtons(Qt::NoButton);
    // Without this flag Qt passes the whole bounding rectangle as exposedRect, and paint() could
    // not skip connectors outside the part being redrawn.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
}

void FreeformCanvas::ConnectorLayer::setExtent(const QSizeF &extent)
{
    if (extent == m_extent)
        return;
    prepareGeometryChange();
    m_extent = extent;
}

void FreeformCanvas::ConnectorLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const FreeformCanvas &canvas = m_canvas;
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    // Looked up once for the whole paint and shared by the curves, the dragged end and the anchor
    // dots, so they all agree on where the objects are.
    const IdTable<QRectF> frames = canvas.connectorFrames();
    const CardStyle style = canvas.style();
    painter->setRenderHint(QPainter::Antialiasing);
    m_drawn = 0;
    for (const BoardItem &item : canvas.m_items) {
        if (!item.isConnector())
            continue;
        std::optional<ConnectorGeometry::Curve> curve = ConnectorGeometry::curveOf(item, frames);
        if (!curve)
            continue;
        // The end being dragged slides round its own object.
        if (const std::optional<EndDrag> &end = canvas.m_endDrag; end && end->link == item.id) {
            // The dragged end takes the side of its own object nearest to the pointer, replacing
            // the stored anchor for this paint only. The other end keeps its anchor.
            const QUuid owner = end->from ? *item.fromID : *item.toID;
            const QRectF ownFrame = frames.value(owner);
            const ConnectorGeometry::Side side = ConnectorGeometry::nearestSide(ownFrame, end->point);
            curve = ConnectorGeometry::curve(frames.value(*item.fromID), frames.value(*item.toID),
                                             end->from ? std::optional(side) : item.fromAnchor(),
                                             end->from ? item.toAnchor() : std::optional(side));
        }
        const QPointF middle = curve->midpoint();
        // A curve never leaves the rectangle of its control points, so this cheap test is enough;
        // 14 more allows for the stroke and arrowhead. The second rectangle is for the label: text
        // within 240 × 60 makes a pill of at most 252 × 64, which fits in 264 × 68 round the
        // midpoint.
        const QRectF reach = curve->path().controlPointRect().adjusted(-14, -14, 14, 14).united(
            QRectF(middle - QPointF(132, 34), QSizeF(264, 68)));
        if (!reach.intersects(exposed))
            continue;
        // Counted after the test above, so a partial repaint reports only the connectors it
        // touched.
        ++m_drawn;
        const bool selected = canvas.m_selectedObjects.contains(item.id);
        // The selection colour wins over the connector's own, and a colour that has no match falls
        // back to the secondary one.
        QColor colour = selected ? style.accent()
                                 : BoardObjectFaces::namedColour(item.color, style).value_or(style.secondary());
        colour.setAlphaF(0.9f);
        painter->setPen(QPen(colour, selected ? 3.5 : 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(curve->path());
        // A connector that does not say whether it is directed gets an arrowhead.
        if (item.directed.value_or(true)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawPath(ConnectorGeometry::arrowhead(*curve));
        }
        if (!item.text.isEmpty()) {
            const QFont font = style.caption2Font();
            const QFontMetricsF metrics(font);
            const QRectF box =
                metrics.boundingRect(QRectF(0, 0, 240, 60), Qt::AlignCenter | Qt::TextWordWrap, item.text);
            // Only the size of the measured box is used; the pill is centred on the midpoint. A
            // text of 80 × 16 gives a pill of 92 × 20 with ends of radius 10. It is drawn after
            // the line, so the label stays readable on top of it.
            const QRectF pill(middle.x() - box.width() / 2 - 6, middle.y() - box.height() / 2 - 2, box.width() + 12,
                              box.height() + 4);
            QColor ground = style.palette.color(QPalette::Window);
            ground.setAlphaF(0.92f);
            painter->setPen(Qt::NoPen);
            painter->setBrush(ground);
            painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            painter->setFont(font);
            painter->setPen(colour);
            painter->drawText(pill, Qt::AlignCenter | Qt::TextWordWrap, item.text);
        }
    }
    // The connector being drawn, dashed, and the anchor dots of its source,
    // of what lies under the pointer and of an end being dragged.
    QList<QUuid> dotted;
    const QColor accent = style.accent();
    if (const std::optional<Connecting> &connecting = canvas.m_connecting) {
        if (const auto from = frames.constFind(connecting->from); from != frames.cend()) {
            // The loose end is a rectangle of no size at the pointer, so the same curve code
            // serves before there is a target. No side is given for that end.
            const ConnectorGeometry::Curve curve = ConnectorGeometry::curve(
                *from, QRectF(connecting->point, QSizeF(0, 0)), connecting->fromSide, std::nullopt);
            QPen dashed(accent, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
            // Dash lengths count in pen widths: at width 2 this is 5 drawn and 4 left out, before
            // the round caps lengthen the dashes.
            dashed.setDashPattern({2.5, 2});
            painter->setPen(dashed);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(curve.path());
        }
        dotted.append(connecting->from);
        if (connecting->hover)
            dotted.append(*connecting->hover);
    }
    if (const std::optional<EndDrag> &end = canvas.m_endDrag) {
        // The drag names only the connector, so the object at its dragged end is looked up here.
        // An end without an object adds no dots.
        for (const BoardItem &item : canvas.m_items)
            if (item.id == end->link && (end->from ? item.fromID : item.toID))
                dotted.append(end->from ? *item.fromID : *item.toID);
    }
    painter->setPen(QPen(accent, 1.5));
    painter->setBrush(Qt::white);
    // Runs after the connectors, so the dots lie on top of them. An id may be listed twice, which
    // draws the same dots again, and one without a frame is skipped.
    for (const QUuid &id : std::as_const(dotted)) {
        const auto frame = frames.constFind(id);
        if (frame == frames.cend())
            continue;
        for (const BoardItem::AnchorSide side : BoardItem::allSides())
            painter->drawEllipse(ConnectorGeometry::anchorPoint(*frame, side), 3.5, 3.5);
    }
}

// ---- Group drag ghosts -------------------------------------------------------

FreeformCanvas::GhostLayer::GhostLayer(FreeformCanvas &canvas) : m_canvas(canvas)
{
    setZValue(FreeformLayers::ghosts);
    setAcceptedMouseButtons(Qt::NoButton);
}

void FreeformCanvas::GhostLayer::setExtent(const QSizeF &extent)
{
    if (extent == m_extent)
        return;
    prepareGeometryChange();
    m_extent = extent;
}

QList<QRectF> FreeformCanvas::GhostLayer::ghosts() const
{
    // Card places are read from the scene items, as a card's position is kept there and not in the
    // board's items. The ghosts are worked out anew at each call, so nothing here can go stale
    // during a drag.
    IdTable<QRectF> cards;
    for (auto it = m_canvas.m_cards.cbegin(); it != m_canvas.m_cards.cend(); ++it)
        cards.insert(it.key(), (*it)->rect());
    return GroupDragGhosts::ghostRects(m_canvas.m_groupDrag, m_canvas.m_items, cards);
}

void FreeformCanvas::GhostLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QList<QRectF> rects = ghosts();
    if (rects.isEmpty())
        return;
    const QColor accent = m_canvas.style().accent();
    QColor fill = accent;
    fill.setAlphaF(0.08f);
    QColor edge = accent;
    edge.setAlphaF(0.8f);
    QPen pen(edge, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({3, 2});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(fill);
    for (const QRectF &rect : rects)
        painter->drawRoundedRect(rect, 6, 6);
}

// ---- Minimap -----------------------------------------------------------------

FreeformCanvas::Minimap::Minimap(FreeformCanvas &canvas) : QWidget(&canvas), m_canvas(canvas)
{
    setObjectName(QStringLiteral("boardMinimap"));
    setToolTip(FreeformCanvas::tr("The whole board \u2014 click or drag to scroll there"));
    setCursor(Qt::PointingHandCursor);
}

void FreeformCanvas::Minimap::paintEvent(QPaintEvent *)
{
    // Built from the same extent as in jump(), so a click lands on the spot of the board that is
    // drawn under it.
    const BoardViewport::Minimap map = BoardViewport::Minimap::of(m_canvas.m_extent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(QPointF(0, 0), map.size);
    QColor ground = palette().color(QPalette::Window);
    ground.setAlphaF(0.92f);
    p.setPen(QPen(PanelStyle::separator(palette()), 1));
    p.setBrush(ground);
    // The half-unit inset centres the 1-wide outline within its row of units, so it is neither
    // blurred nor cut at the widget's edge.
    p.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setClipRect(bounds);
    QColor secondary = PanelStyle::secondary(palette());
    for (const BoardItem &item : m_canvas.m_items) {
        if (item.isConnector())
            continue;
        const QRectF mark = map.drawn(positiveRect(item));
        if (item.kind == BoardItem::Kind::Frame) {
            // The colour is shared by all passes of the loop, so both branches set their own
            // opacity before using it.
            secondary.setAlphaF(0.55f);
            p.setPen(QPen(secondary, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(mark, 2, 2);
        } else {
            secondary.setAlphaF(0.4f);
            p.setPen(Qt::NoPen);
            p.setBrush(secondary);
            p.drawRect(mark);
        }
    }
    QColor accent = PanelStyle::accent(palette());
    accent.setAlphaF(0.55f);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // Drawn after the objects, so the cards show on top. Every id in m_cardOrder must have its
    // item in m_cards, as the result of the lookup is used directly.
    for (const QUuid &id : m_canvas.m_cardOrder)
        p.drawRect(map.drawn(m_canvas.m_cards.value(id)->rect()));
    const QRectF view = map.viewport(m_canvas.visibleBoardRect());
    if (!view.isEmpty()) {
        p.setPen(QPen(PanelStyle::accent(palette()), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(view);
    }
}

void FreeformCanvas::Minimap::mousePressEvent(QMouseEvent *event)
{
    jump(event->position());
}

void FreeformCanvas::Minimap::mouseMoveEvent(QMouseEvent *event)
{
    // A drag with another button sends move events too, so the left one is checked for here, while
    // a press jumps with any button.
    if (event->buttons() & Qt::LeftButton)
        jump(event->position());
}

void FreeformCanvas::Minimap::jump(const QPointF &at)
{
    // Turns a point of the widget back into a board point and centres the canvas on it; the
    // pointer marks the middle of the new view, not its corner.
    m_canvas.centreOn(BoardViewport::Minimap::of(m_canvas.m_extent).boardPoint(at));
}

} // namespace velto
