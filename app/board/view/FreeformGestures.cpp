// The pointer, wheel and keys on the freeform canvas: presses on handles,
// objects, cards and the empty board, the drags they start, panning,
// zooming and the board's keys.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/view/FreeformCanvas.h"

#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/view/CardMenus.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCommands.h"
#include "app/board/view/FreeformCanvasItems.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/project/ProjectModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace velto {

namespace {

using Kind = BoardItem::Kind;

// The handles of an object and of a frame take a press this far from their
// centre, in board points.
constexpr double handleReach = 14;
// The frame, object and crop reaches are handed to near(), which tests each axis on its own, so
// those handles take a press in a square. The connector reach is compared with the straight-line
// length in pressHandles, so a connector's end takes it in a circle.
constexpr double frameHandleReach = 16;
constexpr double connectorHandleReach = 14.5;
constexpr double cropHandleReach = 13.5;

// A square test with its edges included: with a reach of 14, a press 14 to the right and 14 below
// still counts, though it lies almost 20 points away in a straight line.
bool near(const QPointF &a, const QPointF &b, double reach)
{
    return std::abs(a.x() - b.x()) <= reach && std::abs(a.y() - b.y()) <= reach;
}

// Turns a pointer travel in viewport pixels into board points by dividing both axes by the zoom:
// 30 pixels at a divisor of 2 are 15 points. The size is signed, so a drag to the left or upwards
// gives a negative width or height.
QSizeF travelled(const QPoint &travel, double zoom)
{
    const double z = FreeformDrag::usableZoom(zoom);
    return {travel.x() / z, travel.y() / z};
}

} // namespace

// Records where the pan began and both scroll bar values at that moment. A set m_panFrom is what
// marks a pan as running: mouseMoveEvent looks at it before any other gesture and
// mouseReleaseEvent clears it.
void FreeformCanvas::startPan(const QPoint &at)
{
    m_panFrom = at;
    m_panOrigin = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->setCursor(Qt::ClosedHandCursor);
}

// Decides which gesture a press starts and records it in a member that the move and release
// handlers read later. The order is the priority: pan, right button, crop, handles, connecting,
// then whatever lies under the pointer. A new gesture needs a place in this order as well as in
// the chains of mouseMoveEvent and mouseReleaseEvent.
void FreeformCanvas::mousePressEvent(QMouseEvent *event)
{
    // Two forms of one position: the viewport pixels in "at" are the origin for measuring drag
    // travel, while the board position in "point" is for hit tests.
    const QPoint at = event->position().toPoint();
    const QPointF point = mapToScene(at);
    // The middle button pans anywhere, the left one while Space is held.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_spacePanning)) {
        startPan(at);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        // On empty board the right button pans; on a card or an object its
        // menu opens.
        if (!itemAt(point)) {
            m_rightPanning = true;
            // Cleared at the start, so a right click that hardly moves leaves it false and
            // contextMenuEvent goes on as usual; a real pan sets it and the menu event that
            // belongs to it is swallowed.
            m_rightPanMoved = false;
            startPan(at);
            event->accept();
            return;
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The crop comes before the handles because its window lies over the picture being cropped. A
    // press that neither takes falls through to the gestures below.
    if (pressCrop(point, at) || pressHandles(event, point)) {
        event->accept();
        return;
    }
    // While connecting, a press never selects or drags. On empty board it pans in connect mode,
    // but with C held alone it is accepted and does nothing.
    if (m_quickConnect || m_connectMode) {
        if (const std::optional<QUuid> from = hitTest(point)) {
            const IdTable<QRectF> frames = connectorFrames();
            // The source is also the first hover target. The starting side is the one nearest the
            // press and is filled in below just when the source has a frame to measure against.
            Connecting connecting{*from, std::nullopt, point, from};
            if (const auto frame = frames.constFind(*from); frame != frames.cend())
                connecting.fromSide = ConnectorGeometry::nearestSide(*frame, point);
            m_connecting = connecting;
            m_connectors->update();
            viewport()->update();
        } else if (m_connectMode) {
            // In connect mode the empty board pans.
            startPan(at);
        }
        event->accept();
        return;
    }
    // pressEmpty and pressObject can both return without storing a new drag. A drag left from
    // before would then be picked up by the next move, so it is dropped first.
    m_drag.reset();
    const std::optional<QUuid> hit = itemAt(point);
    if (!hit)
        pressEmpty(point, event);
    else if (m_cards.contains(*hit))
        pressCard(*hit, event);
    else
        pressObject(*hit, event);
    event->accept();
}

// Looks for a handle under the press, in the order connector end, frame corner, object handle, and
// records the first one found. Nothing on the board changes yet; true means a gesture has begun
// and the caller must not go on to select or drag what lies below.
bool FreeformCanvas::pressHandles(QMouseEvent *event, const QPointF &point)
{
    const QPoint at = event->position().toPoint();
    // A selected connector's ends.
    if (const std::optional<QUuid> link = editableConnector()) {
        const std::optional<BoardItem> connector = object(*link);
        const IdTable<QRectF> frames = connectorFrames();
        if (const std::optional<ConnectorGeometry::Curve> curve =
                connector ? ConnectorGeometry::curveOf(*connector, frames) : std::nullopt) {
            // The start is tried first, so it wins where a short connector has both ends within
            // reach of the press.
            for (const bool from : {true, false}) {
                const QPointF anchor = from ? curve->start : curve->end;
                if (QLineF(anchor, point).length() <= connectorHandleReach) {
                    // The anchor stays fixed and the point after it follows the pointer. The
                    // frames are kept as they were at the press, so the release measures the
                    // nearest side against the same geometry.
                    m_endDrag = EndDrag{*link, from, anchor, anchor, at, frames};
                    return true;
                }
            }
        }
    }
    // A frame selected alone: its four corners.
    if (const std::optional<QUuid> frame = resizableFrame()) {
        const QRectF rect = *objectRect(*frame);
        // Corners are given as fractions of the frame, the form resizeRect takes later. For a
        // frame at (100, 50) of 200 by 80, the fraction (1, 1) puts the handle at (300, 130).
        for (const QPointF &corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
            const QPointF handle(rect.left() + corner.x() * rect.width(), rect.top() + corner.y() * rect.height());
            if (near(point, handle, frameHandleReach)) {
                // The rectangle is stored twice: the first stays as the base for the whole drag,
                // the second is replaced on each move and compared with the base at the release.
                m_resize = Resize{*frame, rect, corner, rect, at};
                return true;
            }
        }
    }
    // The resize handle of every selected object; a line's two ends.
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        // The loop runs from the end of m_items, so where handles overlap, the item later in the
        // list takes the press. Unselected and locked items, connectors and the picture being
        // cropped are passed over.
        const BoardItem &item = *it;
        if (!m_selectedObjects.contains(item.id) || item.isConnector() || item.locked.value_or(false)
            || (m_crop && m_crop->id == item.id))
            continue;
        const ObjectItem *shown = m_objects.value(item.id);
        if (!shown)
            continue;
        // A line has a handle at each end in place of a resize handle. The empty Live means no
        // drag offset is added, so the ends are tested at their stored places. The continue below
        // keeps a line from reaching the resize test.
        if (BoardObjectGeometry::isLine(item.kind)) {
            if (near(point, BoardObjectGeometry::liveStart(item, {}), handleReach)) {
                m_handleDrag = HandleDrag{item.id, HandleDrag::Kind::lineStart, at};
                return true;
            }
            if (near(point, BoardObjectGeometry::liveEnd(item, {}), handleReach)) {
                m_handleDrag = HandleDrag{item.id, HandleDrag::Kind::lineEnd, at};
                return true;
            }
            continue;
        }
        // Frames are left out here, as their corners are handled above and just for a frame that
        // resizableFrame() returns. Other objects resize from the bottom right corner alone.
        if (item.kind != Kind::Frame && near(point, shown->frame().bottomRight(), handleReach)) {
            m_handleDrag = HandleDrag{item.id, HandleDrag::Kind::resize, at};
            return true;
        }
    }
    return false;
}

// Starts a drag of the crop window or one of its corners. It returns true for a press anywhere on
// the picture, even where no drag starts, so the press can't select or move something; a press off
// the picture and its handles returns false and is treated as usual.
bool FreeformCanvas::pressCrop(const QPointF &point, const QPoint &at)
{
    if (!m_crop)
        return false;
    const std::optional<QRectF> frame = displayFrame(m_crop->id);
    if (!frame)
        return false;
    const QRectF draft = m_crop->draft;
    // The draft is held in fractions of the picture's frame. With a frame at (100, 100) of 400 by
    // 200 and a draft at (0.25, 0.5) of 0.5 by 0.5, the window starts at (200, 200) and measures
    // 200 by 100.
    const QRectF window(frame->left() + draft.left() * frame->width(), frame->top() + draft.top() * frame->height(),
                        draft.width() * frame->width(), draft.height() * frame->height());
    const QList<std::pair<BoardCrop::Corner, QPointF>> corners{{BoardCrop::Corner::topLeft, window.topLeft()},
                                                               {BoardCrop::Corner::topRight, window.topRight()},
                                                               {BoardCrop::Corner::bottomLeft, window.bottomLeft()},
                                                               {BoardCrop::Corner::bottomRight, window.bottomRight()}};
    // Corners go before the inside of the window, because their reach extends into it; the other
    // way round, a press just inside a corner would move the window instead of resizing it.
    for (const auto &[corner, handle] : corners) {
        if (near(point, handle, cropHandleReach)) {
            m_crop->corner = corner;
            m_crop->pressed = at;
            m_crop->dragging = true;
            return true;
        }
    }
    if (window.contains(point)) {
        // No corner means the whole window moves; mouseMoveEvent chooses between moved and
        // cornerDragged by this.
        m_crop->corner.reset();
        m_crop->pressed = at;
        m_crop->dragging = true;
        return true;
    }
    // Over the rest of the picture a press does nothing while cropping.
    return frame->contains(point);
}

// Handles a press that hit no card or object. It ends in one of three ways: a pan, a connector
// selected, or a marquee start recorded for the move and release handlers.
void FreeformCanvas::pressEmpty(const QPointF &point, QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Alt with a drag on the empty board pans, where the desktop leaves it.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        startPan(at);
        return;
    }
    commitEdit();
    // A connector near the point takes the click.
    if (const std::optional<QUuid> connector = connectorNear(point)) {
        m_lastBoardClick = point;
        IdSet ids = m_selectedObjects;
        // With Shift or Ctrl the connector is toggled in the selection: remove() returns false
        // when it wasn't there, and then it is added. With nothing selected, or no modifier, it
        // becomes the whole selection.
        if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && !ids.isEmpty()) {
            if (!ids.remove(*connector))
                ids.insert(*connector);
        } else {
            ids = {*connector};
        }
        setSelectedObjects(ids);
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
        return;
    }
    // The empty board: a click ends both selections; a drag draws the
    // marquee (with Shift, over what was selected).
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    // What was selected before the drag is kept apart from the live selection, so that extending
    // can start from it again while the marquee grows and shrinks.
    m_marqueeBaseCards = extend ? m_board.selectedIDs() : IdSet();
    m_marqueeBaseObjects = extend ? m_selectedObjects : IdSet();
    if (!extend) {
        setSelectedObjects({});
        m_board.clearGridSelection();
    }
    // Just the start is set. m_marquee stays empty until the pointer moves, and the release tells
    // a click from a drawn marquee by that.
    m_marqueeStart = point;
}

// Selects the card and prepares its drag. The position, size and snap targets are taken once, at
// the press; moveDrag works from them with the whole travel, so rounding or snapping in one step
// isn't carried into the next.
void FreeformCanvas::pressCard(const QUuid &id, QMouseEvent *event)
{
    CardItem *card = m_cards.value(id);
    Drag drag;
    drag.id = id;
    drag.card = true;
    drag.pressed = event->position().toPoint();
    drag.base = card->pos();
    drag.size = card->rect().size();
    drag.others = cardSnapTargets(id);
    const Qt::KeyboardModifiers held = event->modifiers();
    // A plain press on a card that is already selected leaves the selection alone, so a group
    // survives the press. With both modifiers held, Ctrl wins and toggles the card.
    if (!m_board.selectedIDs().contains(id) || held & (Qt::ShiftModifier | Qt::ControlModifier))
        m_board.selectCard(id, held.testFlag(Qt::ControlModifier) ? CardSelection::ClickKind::toggle
                               : held.testFlag(Qt::ShiftModifier) ? CardSelection::ClickKind::range
                                                                  : CardSelection::ClickKind::plain);
    // A press on a card ends the selection of objects.
    setSelectedObjects({});
    commitEdit();
    m_drag = drag;
}

// Updates the selection first and then builds the drag from the resulting set of ids, because
// whether it snaps, duplicates or moves a group depends on how many objects are selected after the
// press.
void FreeformCanvas::pressObject(const QUuid &id, QMouseEvent *event)
{
    const std::optional<BoardItem> found = object(id);
    if (!found)
        return;
    const BoardItem &item = *found;
    const Qt::KeyboardModifiers held = event->modifiers();
    // Alt leaves a copy behind (Ctrl+Alt where the desktop takes Alt with a
    // drag); Shift or Ctrl alone toggle the object and never move it.
    const bool alt = held.testFlag(Qt::AltModifier);
    const bool modifierClick = !alt && (held & (Qt::ShiftModifier | Qt::ControlModifier));
    // A press inside the object being edited leaves its edit open; a press on another object
    // commits it first.
    if (m_editingID && *m_editingID != id)
        commitEdit();
    IdSet ids = m_selectedObjects;
    if (modifierClick) {
        // A toggle may take the pressed object out of the selection. Without a modifier, an object
        // already selected keeps the others selected with it, so that the group can be dragged
        // from any member.
        if (!ids.remove(id))
            ids.insert(id);
    } else if (!ids.contains(id)) {
        ids = {id};
    }
    setSelectedObjects(ids);
    if (!m_board.selectedIDs().isEmpty())
        m_board.clearGridSelection();

    Drag drag;
    drag.id = id;
    drag.pressed = event->position().toPoint();
    drag.base = QPointF(item.x, item.y);
    // Width and height can be negative, so their absolute values are used: a width of -80 gives a
    // drag size of 80.
    drag.size = QSizeF(std::abs(item.width), std::abs(item.height));
    drag.modifierClick = modifierClick;
    drag.locked = item.locked.value_or(false);
    const bool frame = item.kind == Kind::Frame;
    // Snapping is for one object dragged alone, and not for frames or lines. The targets are
    // gathered just in that case, and moveDrag skips snapping when there are none.
    drag.snaps = ids.size() <= 1 && !frame && !BoardObjectGeometry::isLine(item.kind);
    if (drag.snaps)
        drag.others = objectSnapTargets(id);
    drag.group = ids.size() >= 2 && ids.contains(id);
    // Alt copies a single unlocked object that isn't a frame. Alt on one of several selected
    // objects moves the group without a copy.
    drag.duplicate = alt && !modifierClick && !frame && !drag.locked && ids.size() < 2;
    // A frame dragged alone carries what lies in it.
    if (frame && !modifierClick && ids.size() <= 1) {
        // The contents are collected at the press, so what lies in the frame is settled before it
        // moves over other objects. moveDrag then needs to set just the offset.
        if (BoardEditing *boardEditing = editing()) {
            const FrameContents contents = boardEditing->frameContents(item, boardID());
            m_groupDrag.setIds(contents.objects);
            m_groupDrag.setCardIDs(contents.cards);
        }
    }
    m_drag = drag;
}

// Carries on the gesture that the press recorded. The first state found set takes the move, so the
// order of the tests matters. Apart from panning and the marquee's selection, a move changes what
// is shown and leaves the commit to the release; the copy made by an Alt drag is the exception.
void FreeformCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_panFrom) {
        const QPoint travel = at - *m_panFrom;
        // Up to two pixels, across and down added together, still count as a click: (1, 1) is a
        // click, (2, 1) is a pan.
        if (travel.manhattanLength() > 2)
            m_rightPanMoved = true;
        // The bars are set from their values at the press minus the whole travel, so the board
        // follows the pointer. From 300, a drag of 40 pixels to the right gives 260.
        horizontalScrollBar()->setValue(m_panOrigin.x() - travel.x());
        verticalScrollBar()->setValue(m_panOrigin.y() - travel.y());
        event->accept();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPointF point = mapToScene(at);
    if (m_connecting) {
        m_connecting->point = point;
        m_connecting->hover = hitTest(point);
        m_connectors->update();
        viewport()->update();
    } else if (m_endDrag) {
        // Travel is added to the anchor instead of using the pointer's position, so the end
        // doesn't jump to the pointer when the press was a little off its centre.
        m_endDrag->point = m_endDrag->anchor + QPointF(travelled(at - m_endDrag->pressed, zoom()).width(),
                                                      travelled(at - m_endDrag->pressed, zoom()).height());
        m_connectors->update();
        viewport()->update();
    } else if (m_crop && m_crop->dragging) {
        const std::optional<QRectF> frame = displayFrame(m_crop->id);
        if (frame) {
            // The draft before the first move becomes the base, and every later step applies the
            // whole travel to it. The release clears the base, so the next drag starts from the
            // draft as it then stands.
            if (!m_crop->base)
                m_crop->base = m_crop->draft;
            const QPoint travel = at - m_crop->pressed;
            const QSizeF unit = BoardCrop::unitTravel(QSizeF(travel.x(), travel.y()), zoom(), frame->size());
            m_crop->draft = m_crop->corner ? BoardCrop::cornerDragged(*m_crop->base, *m_crop->corner, unit)
                                           : BoardCrop::moved(*m_crop->base, unit);
            viewport()->update();
        }
    } else if (m_resize) {
        const QPoint travel = at - m_resize->pressed;
        // From the same base with the whole travel, so the frame never drifts.
        m_resize->rect = FreeformDrag::resizeRect(m_resize->base, m_resize->corner, travelled(travel, zoom()));
        viewport()->update();
    } else if (m_handleDrag) {
        const std::optional<BoardItem> item = object(m_handleDrag->id);
        if (item && at != m_handleDrag->pressed) {
            const QSizeF d = travelled(at - m_handleDrag->pressed, zoom());
            // The offsets are for display: the stored item stays as it was, and endHandleDrag
            // works out the final shape from it again. A resize goes through constrainedResize,
            // while a line's end follows the pointer freely.
            BoardObjectGeometry::Live live;
            switch (m_handleDrag->kind) {
            case HandleDrag::Kind::resize:
                live.end = BoardObjectGeometry::constrainedResize(*item, d);
                break;
            case HandleDrag::Kind::lineStart:
                live.start = d;
                break;
            case HandleDrag::Kind::lineEnd:
                live.end = d;
                break;
            }
            setLive(item->id, live);
        }
    } else if (m_marqueeStart) {
        // Without an earlier marquee this is an empty, invalid rectangle, which is how the first
        // step is recognised. An open edit is committed then, and just the new rectangle is
        // painted.
        const QRectF before = m_marquee.value_or(QRectF());
        m_marquee = QRectF(*m_marqueeStart, point).normalized();
        if (!before.isValid())
            commitEdit();
        applyMarquee(*m_marquee);
        // Where the rectangle was and is, not the whole view.
        const QRectF swept = before.isValid() ? before.united(*m_marquee) : *m_marquee;
        viewport()->update(mapFromScene(swept).boundingRect().adjusted(-2, -2, 2, 2));
    } else if (m_drag) {
        moveDrag(at);
    }
    event->accept();
}

// Replaces the guides shown during a drag; an empty list takes them away. The old strips are
// marked for painting as well as the new ones, or guides that have gone would stay on the screen.
void FreeformCanvas::setSnapLines(const QList<FreeformDrag::SnapLine> &lines)
{
    if (lines == m_snapLines)
        return;
    // Only the strips of the guides that come and go are painted again, so
    // a drag frame stays cheap on a full board.
    const QRect view = viewport()->rect();
    const auto repaintStrips = [this, &view](const QList<FreeformDrag::SnapLine> &list) {
        for (const FreeformDrag::SnapLine &line : list) {
            const bool vertical = line.axis == FreeformDrag::SnapLine::Axis::vertical;
            // One coordinate matters for each guide, the other is a filler. The strip is five
            // pixels wide with the line in its middle: for a vertical guide at pixel 200 it covers
            // 198 to 202.
            const QPoint at = mapFromScene(vertical ? QPointF(line.position, 0) : QPointF(0, line.position));
            viewport()->update(vertical ? QRect(at.x() - 2, view.top(), 5, view.height())
                                        : QRect(view.left(), at.y() - 2, view.width(), 5));
        }
    };
    repaintStrips(m_snapLines);
    repaintStrips(lines);
    m_snapLines = lines;
}

// One step of dragging a card or an object. It always starts from the base stored at the press,
// and leaves the resulting offset in drag.snapped.translation, where endDrag picks it up.
void FreeformCanvas::moveDrag(const QPoint &at)
{
    Drag &drag = *m_drag;
    const QPoint travel = at - drag.pressed;
    const QSizeF t = travelled(travel, zoom());
    if (drag.card) {
        // snap() is given the raw pixel travel together with the zoom, not the board travel in t;
        // passing t would take the zoom out twice.
        drag.snapped = FreeformDrag::snap(drag.base, drag.size, QSizeF(travel.x(), travel.y()), zoom(), drag.others);
        drag.moved = true;
        if (CardItem *card = m_cards.value(drag.id)) {
            // Raises the card while it is dragged; endDrag gives it back the level that belongs to
            // its place in m_cardOrder.
            card->setZValue(FreeformLayers::cardZ(true, 0, 1));
            card->setPos(drag.base + QPointF(drag.snapped.translation.width(), drag.snapped.translation.height()));
        }
        setSnapLines(drag.snapped.snapping ? drag.snapped.guides : QList<FreeformDrag::SnapLine>{});
        updateLiveMove(drag.id, drag.snapped.translation);
        return;
    }
    // A modified press only toggles; a locked object stays where it is.
    if (drag.modifierClick || drag.locked)
        return;
    // Set after the check above, so a toggling press or a locked object never counts as moved and
    // endDrag has nothing to commit.
    drag.moved = true;
    const std::optional<BoardItem> item = object(drag.id);
    if (!item)
        return;
    // The copy is made once the travel passes 3 board points on either axis, so a slight tremble
    // during an Alt click makes none. The flag is set before the attempt, so it is made at most
    // once in a drag.
    if (drag.duplicate && !drag.peeled && (std::abs(t.width()) > 3 || std::abs(t.height()) > 3)) {
        drag.peeled = true;
        if (BoardEditing *boardEditing = editing()) {
            // The copy stays where the object was; the object moves on.
            const BoardHistory::Step step = historyStep(tr("Duplicate"));
            if (std::optional<BoardItem> copy = boardEditing->duplicateBoardItem(drag.id, boardID())) {
                copy->x = item->x;
                copy->y = item->y;
                boardEditing->updateBoardItem(*copy, boardID());
            }
        }
    }
    QSizeF offset = t;
    if (drag.snaps && !drag.others.isEmpty()) {
        drag.snapped = FreeformDrag::snap(drag.base, drag.size, QSizeF(travel.x(), travel.y()), zoom(), drag.others);
        offset = drag.snapped.translation;
        setSnapLines(drag.snapped.guides);
    }
    // Stored for drags without snapping too, so that endDrag reads the same field in both cases.
    drag.snapped.translation = offset;
    BoardObjectGeometry::Live live;
    live.move = offset;
    setLive(drag.id, live);
    if (drag.group) {
        // The other selected objects are listed at the first move. The dragged one is left out
        // because it already has its own live offset and would otherwise be shifted twice.
        if (m_groupDrag.ids().isEmpty())
            m_groupDrag.setIds(m_selectedObjects - IdSet{drag.id});
        m_groupDrag.setOffset(offset);
    } else if (item->kind == Kind::Frame) {
        m_groupDrag.setOffset(offset);
    }
    updateLiveMove(drag.id, offset);
}

// Ends the gesture in progress and commits its result. Its tests follow the order of those in
// mouseMoveEvent, so the state that took the moves also takes the release.
void FreeformCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_panFrom && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton
                      || event->button() == Qt::RightButton)) {
        m_panFrom.reset();
        m_rightPanning = false;
        // A pan may end while another key is held, so the cursor goes back to what that key calls
        // for, Space before C.
        viewport()->setCursor(m_spacePanning ? Qt::OpenHandCursor : (m_quickConnect ? Qt::CrossCursor : Qt::ArrowCursor));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    const QPointF point = mapToScene(at);
    if (m_connecting) {
        finishConnecting(point);
    } else if (m_endDrag) {
        // Taking the state out clears it in the same step, so the drag is already over when the
        // commit below changes the board.
        const EndDrag end = *std::exchange(m_endDrag, std::nullopt);
        const QSizeF d = travelled(at - end.pressed, zoom());
        const QPointF dropped = end.anchor + QPointF(d.width(), d.height());
        if (std::optional<BoardItem> connector = object(end.link)) {
            const std::optional<QUuid> owner = end.from ? connector->fromID : connector->toID;
            // Dragging an end changes the side it attaches to, never the object it belongs to. A
            // press without travel, or an owner without a frame, leaves the connector as it was.
            if (owner && end.frames.contains(*owner) && at != end.pressed) {
                const QString side =
                    BoardItem::sideName(ConnectorGeometry::nearestSide(end.frames.value(*owner), dropped));
                if (end.from)
                    connector->fromSide = side;
                else
                    connector->toSide = side;
                commitObject(*connector);
            }
        }
        m_connectors->update();
        viewport()->update();
    } else if (m_crop && m_crop->dragging) {
        // The release ends the drag but not the crop: the draft stays, ready for another drag.
        m_crop->dragging = false;
        m_crop->base.reset();
    } else if (m_resize) {
        const Resize resize = *std::exchange(m_resize, std::nullopt);
        if (const std::optional<BoardItem> frame = object(resize.id); frame && resize.rect != resize.base) {
            BoardItem changed = *frame;
            // A frame pulled past the top or left edge is put back at 0 with its size unchanged: a
            // left of -20 becomes 0 and the width stays as dragged.
            changed.x = std::max(resize.rect.left(), 0.0);
            changed.y = std::max(resize.rect.top(), 0.0);
            changed.width = resize.rect.width();
            changed.height = resize.rect.height();
            commitObject(changed);
        }
        viewport()->update();
    } else if (m_handleDrag) {
        endHandleDrag(at);
    } else if (m_marqueeStart) {
        const bool drawn = m_marquee.has_value();
        // Worked out before the bases are cleared below. It is true when the marquee began over an
        // existing selection or when Shift is down at the release.
        const bool extend = !m_marqueeBaseCards.isEmpty() || !m_marqueeBaseObjects.isEmpty()
                            || event->modifiers().testFlag(Qt::ShiftModifier);
        m_marqueeStart.reset();
        m_marquee.reset();
        m_marqueeBaseCards.clear();
        m_marqueeBaseObjects.clear();
        if (!drawn) {
            // A click: where the next object goes; Shift still ends both
            // selections.
            m_lastBoardClick = point;
            // Without extending, the press has already cleared both selections, so this is needed
            // just for the other case.
            if (extend) {
                setSelectedObjects({});
                m_board.clearGridSelection();
            }
        }
        viewport()->update();
    } else if (m_drag) {
        endDrag(true);
    }
    event->accept();
}

// The live offsets are cleared first, and the final shape is then computed from the stored item
// and the whole travel, so the preview isn't counted a second time. A press without travel commits
// nothing.
void FreeformCanvas::endHandleDrag(const QPoint &at)
{
    const HandleDrag handle = *std::exchange(m_handleDrag, std::nullopt);
    clearLive();
    const std::optional<BoardItem> item = object(handle.id);
    if (!item || at == handle.pressed)
        return;
    const QSizeF d = travelled(at - handle.pressed, zoom());
    switch (handle.kind) {
    case HandleDrag::Kind::resize:
        commitObject(BoardObjectGeometry::resized(*item, d));
        return;
    case HandleDrag::Kind::lineStart:
        commitObject(BoardObjectGeometry::lineStartMoved(*item, d));
        return;
    case HandleDrag::Kind::lineEnd:
        commitObject(BoardObjectGeometry::lineEndMoved(*item, d));
        return;
    }
}

// Ends a card or object drag; with commit false everything goes back to where it was. All signs of
// the drag are removed before anything is stored, so both ways out share the same clean-up.
void FreeformCanvas::endDrag(bool commit)
{
    if (!m_drag)
        return;
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    setSnapLines({});
    updateLiveMove(drag.id, QSizeF(0, 0));
    m_groupDrag.reset();
    viewport()->update();
    if (drag.card) {
        if (CardItem *card = m_cards.value(drag.id)) {
            // The card returns to its base even when the move will be committed. If
            // committedPosition gives no position, it simply stays there.
            card->setPos(drag.base);
            const qsizetype index = m_cardOrder.indexOf(drag.id);
            card->setZValue(FreeformLayers::cardZ(false, index, m_cardOrder.size()));
        }
        if (commit && drag.moved) {
            if (const std::optional<QPointF> stored = FreeformDrag::committedPosition(
                    drag.base, drag.snapped.translation, m_board.cardScale()))
                m_board.commitCardPosition(drag.id, *stored);
        }
        return;
    }
    const QSizeF d = drag.snapped.translation;
    clearLive();
    if (!commit || !drag.moved || drag.modifierClick || drag.locked)
        return;
    // An object that ends within 2 board points of its start on both axes isn't moved: (2, -2) is
    // dropped, (3, 0) is kept. Cards have returned above and don't pass this test.
    if (std::abs(d.width()) <= 2 && std::abs(d.height()) <= 2)
        return;
    BoardEditing *boardEditing = editing();
    const std::optional<BoardItem> item = object(drag.id);
    if (!boardEditing || !item)
        return;
    // The group is tested before the frame, so a frame dragged as one of several selected objects
    // moves through moveBoardItems, not moveFrame.
    if (drag.group) {
        const BoardHistory::Step step = historyStep(tr("Move"));
        boardEditing->moveBoardItems(m_selectedObjects, boardID(), d.width(), d.height());
        return;
    }
    if (item->kind == Kind::Frame) {
        const BoardHistory::Step step = historyStep(tr("Move"));
        boardEditing->moveFrame(*item, boardID(), d.width(), d.height());
        return;
    }
    BoardItem moved = *item;
    // A single object can't be left beyond the top or left edge: at x 10, a travel of -25 stores
    // 0.
    moved.x = std::max(item->x + d.width(), 0.0);
    moved.y = std::max(item->y + d.height(), 0.0);
    commitObject(moved);
}

void FreeformCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    // The drag and marquee of the clicks before are dropped without a commit, so a small shift
    // between the clicks doesn't move what is being opened.
    endDrag(false);
    m_marqueeStart.reset();
    const QPointF point = mapToScene(event->position().toPoint());
    if (m_crop) {
        event->accept();
        return;
    }
    const std::optional<QUuid> hit = itemAt(point);
    // value() gives null for an id that isn't a card's, so a hit object falls through to the next
    // branch.
    if (const CardItem *card = hit ? m_cards.value(*hit) : nullptr) {
        m_board.openCard(card->item());
    } else if (hit) {
        openObject(*hit);
    } else if (!m_connectMode && !m_quickConnect) {
        if (const std::optional<QUuid> connector = connectorNear(point)) {
            setSelectedObjects({*connector});
            beginConnectorLabel(*connector);
        } else if (const std::optional<QUuid> note = addNoteAt(point)) {
            // The new note's editor isn't opened here; its id is kept for later.
            m_editAfterRebuild = note;
        }
    }
    event->accept();
}

void FreeformCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    // The flag is used up by the one menu event it suppresses, so the next right click opens a
    // menu again.
    if (m_rightPanMoved) {
        m_rightPanMoved = false;
        event->accept();
        return;
    }
    const std::optional<QUuid> hit = itemAt(mapToScene(event->pos()));
    if (!hit)
        return;
    if (const CardItem *card = m_cards.value(*hit)) {
        m_board.selectCard(card->item().id, CardSelection::ClickKind::context);
        QMenu menu(this);
        CardMenus::fillCardMenu(menu, m_board, card->item());
        menu.exec(event->globalPos());
        return;
    }
    showObjectMenu(*hit, event->globalPos());
}

void FreeformCanvas::wheelEvent(QWheelEvent *event)
{
    // A mouse wheel zooms about the pointer, 3 % a line; a touchpad scrolls
    // the board unless Ctrl is held, when it zooms 1 % a point.
    const bool precise = !event->pixelDelta().isNull();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (precise && !ctrl) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // One wheel notch is an angle of 120, so with three lines a notch the factor is 1 + 1 * 3 *
    // 0.03 = 1.09. With Ctrl on a touchpad, 10 pixels give 1.1.
    double factor = 1;
    if (precise)
        factor = 1 + event->pixelDelta().y() * 0.01;
    else
        factor = 1 + event->angleDelta().y() / 120.0 * QApplication::wheelScrollLines() * 0.03;
    // A fast touchpad movement of -100 pixels or beyond would bring the factor to zero or below,
    // which is no usable zoom, so such a step is skipped.
    if (factor > 0 && factor != 1)
        zoomAbout(factor, event->position());
    event->accept();
}

// Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the key
// arrive as an ordinary key press, so keyPressEvent gets it; a board key that a window shortcut
// also uses has to be listed here.
bool FreeformCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The board's own keys win over the window's shortcuts while it has
        // the keyboard and no field is open.
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        // Keys on the number pad carry a modifier of their own, which would make the comparisons
        // with NoModifier fail.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        const bool plainOrCtrl = held == Qt::NoModifier || held == Qt::ControlModifier;
        if (!m_board.isEditingText()
            && (((k == Qt::Key_Delete || k == Qt::Key_Backspace) && plainOrCtrl)
                || ((k == Qt::Key_Escape || k == Qt::Key_Space || k == Qt::Key_C) && held == Qt::NoModifier)
                || (key->matches(QKeySequence::Paste)))) {
            event->accept();
            return true;
        }
    }
    return QGraphicsView::event(event);
}

// Moves the selected objects by 1 board point, or 10 with Shift. It returns true whenever
// something is selected, so the arrow key isn't passed on to move the card selection as well.
bool FreeformCanvas::nudgeSelection(int dx, int dy, bool shift)
{
    if (m_selectedObjects.isEmpty())
        return false;
    const double step = shift ? 10 : 1;
    if (BoardEditing *boardEditing = editing()) {
        const BoardHistory::Step undoStep = historyStep(tr("Move"));
        boardEditing->moveBoardItems(m_selectedObjects, boardID(), dx * step, dy * step);
    }
    return true;
}

// True means the key has been used up. On false, keyPressEvent offers it to the board's own
// handleKey and after that to the base class.
bool FreeformCanvas::handleBoardKey(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = held.testFlag(Qt::ShiftModifier);
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    if (m_board.isEditingText())
        return false;
    switch (key) {
    case Qt::Key_Space:
        if (held != Qt::NoModifier)
            return false;
        // Repeats while Space is held change nothing, but they still return true below so that
        // they aren't passed on as new presses.
        if (!event->isAutoRepeat() && !m_spacePanning) {
            m_spacePanning = true;
            viewport()->setCursor(Qt::OpenHandCursor);
        }
        return true;
    case Qt::Key_Escape:
        if (held != Qt::NoModifier)
            return false;
        // One Escape undoes one thing, the innermost first: the crop, then connect mode, then the
        // object selection with its edit, and last whatever the board itself does with the key.
        if (m_crop) {
            cancelCrop();
            return true;
        }
        if (m_connectMode) {
            setConnectMode(false);
            return true;
        }
        if (!m_selectedObjects.isEmpty() || m_editingID) {
            commitEdit();
            setSelectedObjects({});
            return true;
        }
        return m_board.handleKey(key, held);
    case Qt::Key_Delete:
    case Qt::Key_Backspace: {
        if (held != Qt::NoModifier && held != Qt::ControlModifier)
            return false;
        BoardEditing *boardEditing = editing();
        if (!boardEditing)
            return false;
        // The board's objects go first (with Ctrl a file's Research item
        // to the Trash too); then cards leave the board, or with Ctrl their
        // documents go to the Trash.
        if (!m_selectedObjects.isEmpty()) {
            // The selection is emptied before the removals and the loop runs over its own copy, so
            // changes to m_selectedObjects meanwhile can't disturb it. The open edit is committed
            // ahead of the Delete step.
            const IdSet objects = std::exchange(m_selectedObjects, {});
            commitEdit();
            const BoardHistory::Step step = historyStep(tr("Delete"));
            for (const QUuid &id : objects)
                boardEditing->removeBoardItems(id, boardID(), ctrl);
            placeConnectorControls();
            return true;
        }
        const IdSet cards = m_board.selectedIDs();
        if (cards.isEmpty())
            return false;
        if (ctrl) {
            if (BinderOperations *operations = m_board.options().operations)
                m_board.holdingFolder(
                    [operations, &cards, this] { operations->deleteItems(m_board.model().existingItemIDs(cards)); });
        } else {
            boardEditing->clearOnBoard(cards);
        }
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (ctrl)
            return m_board.handleKey(key, held);
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        // Selected objects take the arrows first; with none selected, the board gets the key. Ctrl
        // with an arrow has gone to the board above.
        if (nudgeSelection(dx, dy, shift))
            return true;
        return m_board.handleKey(key, held);
    }
    case Qt::Key_V:
    case Qt::Key_Insert:
        if (!event->matches(QKeySequence::Paste))
            return false;
        if (FreeformCommands *commands = m_board.freeformCommands(); commands && QGuiApplication::clipboard()->mimeData())
            commands->pasteOnBoard(*QGuiApplication::clipboard()->mimeData());
        // Paste counts as used even when there is nothing to paste or no commands to do it.
        return true;
    case Qt::Key_0:
    // With Shift held, the 0 key can arrive as a closing parenthesis, depending on the keyboard
    // layout, so both key codes lead here.
    case Qt::Key_ParenRight:
        // Ctrl+0 fits the board (the window's command); Ctrl+Shift+0
        // centres the selection.
        if (ctrl && shift) {
            centreOnSelection();
            return true;
        }
        if (ctrl && key == Qt::Key_0) {
            zoomToFit();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void FreeformCanvas::keyPressEvent(QKeyEvent *event)
{
    // C held on the board itself (a field open takes its own keys).
    if (event->key() == Qt::Key_C && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !m_editingID
        && !m_board.isEditingText()) {
        // Each press, a repeated one too, keeps it held (see the release).
        ++m_quickConnectPresses;
        setQuickConnect(true);
        event->accept();
        return;
    }
    if (handleBoardKey(event) || m_board.handleKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void FreeformCanvas::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_C && !event->isAutoRepeat()) {
        // The key's own repeats arrive as a release and a press; when mouse
        // events come between them the release is not told apart from a
        // real one. It counts once no press has followed for a moment.
        const quint64 presses = m_quickConnectPresses;
        QPointer<FreeformCanvas> self(this);
        QTimer::singleShot(120, this, [self, presses] {
            if (self && self->m_quickConnectPresses == presses)
                self->setQuickConnect(false);
        });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spacePanning) {
        m_spacePanning = false;
        // A pan already running goes on after Space is released and keeps its closed hand;
        // mouseReleaseEvent sets the cursor when it ends.
        if (!m_panFrom)
            viewport()->setCursor(m_quickConnect ? Qt::CrossCursor : Qt::ArrowCursor);
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void FreeformCanvas::focusOutEvent(QFocusEvent *event)
{
    // A key released in another window never reaches the board.
    setQuickConnect(false);
    // Space is treated like C here: without this the board would go on panning with the left
    // button after the focus returns.
    if (m_spacePanning) {
        m_spacePanning = false;
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QGraphicsView::focusOutEvent(event);
}

} // namespace velto
