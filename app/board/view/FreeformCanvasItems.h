#pragma once

// The scene items of the freeform canvas, for its own source files only.

#include "app/board/view/FreeformCanvas.h"
#include "app/board/rules/IndexCardModel.h"

#include <QGraphicsItem>
#include <QWidget>

namespace velto {

// Stacking: z-index × 10 plus the layer's place in the stack, so that a
// selected object (z 1) rises above the cards (z 0) and frames (z −1) stay
// below the connectors. Within a layer, later items of the board are above.
namespace FreeformLayers {
inline constexpr double connectors = 1;
inline constexpr double objects = 2;
inline constexpr double cards = 3;
inline constexpr double ghosts = 24;
double objectZ(double zIndex, qsizetype index, qsizetype count);
double cardZ(bool dragged, qsizetype index, qsizetype count);
} // namespace FreeformLayers

// One card: its picture from the board's cache, drawn at its place.
class FreeformCanvas::CardItem final : public QGraphicsItem {
public:
    CardItem(FreeformCanvas &canvas, BinderItem item, IndexCardFace face, const QSizeF &size);
    const BinderItem &item() const { return m_item; }
    // Takes the card's new state; false when nothing it draws changed.
    bool setCard(const BinderItem &item, const IndexCardFace &face, const QSizeF &size);
    QRectF rect() const { return QRectF(pos(), m_size); }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    FreeformCanvas &m_canvas;
    BinderItem m_item;
    IndexCardFace m_face;
    QSizeF m_size;
};

// One board object drawn in its display frame, with its caption and, while
// selected, its ring and handles. Its shape is where a press takes it.
class FreeformCanvas::ObjectItem final : public QGraphicsItem {
public:
    ObjectItem(FreeformCanvas &canvas, BoardItem item);
    const BoardItem &item() const { return m_item; }
    void setItem(const BoardItem &item);
    // Its geometry changed (a live change, the draft of an auto-width box).
    void refresh();
    QRectF frame() const { return m_frame; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QRectF computeFrame() const;
    FreeformCanvas &m_canvas;
    BoardItem m_item;
    QRectF m_frame;
    QRectF m_bounds;
};

// Every connector of the board in one layer that takes no clicks; it alone
// follows a live move, and only the part the moving connectors cover is
// drawn again.
class FreeformCanvas::ConnectorLayer final : public QGraphicsItem {
public:
    explicit ConnectorLayer(FreeformCanvas &canvas);
    void setExtent(const QSizeF &extent);
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_extent); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override;
    // How many connectors the last paint drew: what a frame costs.
    int drawn() const { return m_drawn; }

private:
    FreeformCanvas &m_canvas;
    QSizeF m_extent;
    int m_drawn = 0;
};

// Where the members of a group drag will land, as dashed outlines.
class FreeformCanvas::GhostLayer final : public QGraphicsItem {
public:
    explicit GhostLayer(FreeformCanvas &canvas);
    void setExtent(const QSizeF &extent);
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_extent); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    QList<QRectF> ghosts() const;

private:
    FreeformCanvas &m_canvas;
    QSizeF m_extent;
};

// The minimap: every object as a mark (frames as outlines), the cards in
// the accent colour, and the part in view.
class FreeformCanvas::Minimap final : public QWidget {
public:
    explicit Minimap(FreeformCanvas &canvas);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void jump(const QPointF &at);
    FreeformCanvas &m_canvas;
};

} // namespace velto
