#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"
#include "app/board/rules/BoardDragStates.h"
#include "app/board/rules/FreeformDrag.h"
#include "app/board/view/CardImageCache.h"

#include <QGraphicsView>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <optional>

class QGraphicsScene;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velto {

class CardFigures;
class CorkboardView;

// The freeform board of one folder: its documents placed on the board as
// index cards at free positions, the board's own objects at their frames,
// the connectors between them in one layer that takes no clicks, over the
// dotted backdrop. Laid out in board points and shown magnified by the board
// zoom. Cards and objects are selected by clicks (Shift or Ctrl adds),
// dragged with snapping to frames and other cards (guides show the
// alignment, connectors follow live), and stored once the drag ends. Ctrl
// with the wheel zooms about the pointer. Main thread.
class FreeformCanvas final : public QGraphicsView {
    Q_OBJECT
public:
    explicit FreeformCanvas(CorkboardView &board, QWidget *parent = nullptr);
    ~FreeformCanvas() override;

    // Everything again from the model (a binder or board change, the zoom,
    // the card scale, the size).
    void rebuild();

    double zoom() const;
    QSizeF extent() const { return m_extent; }
    std::optional<QRectF> cardRect(const QUuid &id) const;
    std::optional<QRectF> objectRect(const QUuid &id) const;
    // What lies under a board point: the topmost object (4 points of slack,
    // connectors never), else the first card.
    std::optional<QUuid> hitTest(const QPointF &boardPoint) const;
    const QSet<QUuid> &selectedObjects() const { return m_selectedObjects; }
    void setSelectedObjects(const QSet<QUuid> &ids);
    const QList<FreeformDrag::SnapLine> &snapLines() const { return m_snapLines; }
    BoardConnectorDrag &connectorDrag() { return m_connectorDrag; }
    // The part of the board in view, in board points.
    QRectF visibleBoardRect() const;
    QWidget *emptyHint() const;
    // The whole board in the top trailing corner, while the board reaches
    // well beyond the part in view; a click or drag there scrolls to it.
    QWidget *minimap() const;
    // Scrolls so that the board point is in the middle of the view.
    void centreOn(const QPointF &boardPoint);
    QPushButton *addAllButton() const { return m_addAll; }
    // Zooms by `factor` about a point of the view (0.4 … 2.0).
    void zoomAbout(double factor, const QPointF &viewPoint);
    // A sticky note at a board point, selected (a double click on the empty
    // board); its colour from "freeformNoteColor", yellow by default.
    std::optional<QUuid> addNoteAt(const QPointF &boardPoint);
    // A double click on an object: a link opens in the browser, an image or
    // file in its application (a program or launcher is shown in the file
    // manager instead), a line does nothing, every other kind is edited in
    // place.
    void openObject(const QUuid &id);
    // The text of a note, text box, shape or frame edited over the object;
    // stored when the field loses the keyboard or on Escape.
    void beginEditing(const QUuid &id);
    void commitEdit();
    std::optional<QUuid> editingID() const { return m_editingID; }
    QPlainTextEdit *editor() const;
    // A frame selected alone shows a handle at each corner; dragging one
    // resizes the frame from it (never below 90 × 70), stored at the end.
    std::optional<QUuid> resizableFrame() const;
    std::optional<QRectF> frameResizeRect() const { return m_resize ? std::optional(m_resize->rect) : std::nullopt; }
    // Holding C on the focused board (no field open) draws connectors: a
    // drag from one object or card to another joins them from the side
    // nearest to where it began to the side nearest to where it ended,
    // unless the two are joined already.
    bool quickConnect() const { return m_quickConnect; }
    void setQuickConnect(bool on);
    // The frames connectors are drawn between, the live move applied.
    QHash<QUuid, QRectF> connectorFrames() const;
    // The marquee while it is drawn, in board points.
    std::optional<QRectF> marquee() const { return m_marquee; }
    // Selects what the rectangle touches: the cards when any (with those
    // selected when it began), else the objects.
    void applyMarquee(const QRectF &rect);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class CardItem;
    class ObjectItem;
    class ConnectorLayer;
    class Minimap;
    using Snapped = FreeformDrag::Snapped;
    struct Drag {
        QUuid id;
        bool card = false;
        QPointF base;       // the top-left corner before the drag
        QSizeF size;
        QList<QRectF> others;
        QPoint pressed;     // in the viewport
        Snapped snapped;
        bool moved = false;
    };

    CardStyle style() const;
    QUuid boardID() const;
    void placeEmptyHint();
    void selectObjectClicked(const QUuid &id, Qt::KeyboardModifiers modifiers);
    QList<QRectF> cardSnapTargets(const QUuid &card) const;
    QList<QRectF> objectSnapTargets(const QUuid &object) const;
    void updateLiveMove(const QUuid &id, const QSizeF &offset);
    void endDrag(bool commit);
    void placeEditor();
    QPixmap pictureOf(const BoardItem &item) const;

    CorkboardView &m_board;
    QGraphicsScene *m_scene;
    ConnectorLayer *m_connectors = nullptr;
    QHash<QUuid, CardItem *> m_cards;
    QHash<QUuid, ObjectItem *> m_objects;
    QList<BoardItem> m_items;        // the board's objects, in stored order
    QList<QUuid> m_cardOrder;        // the placed cards, in binder order
    QList<QRectF> m_frameRects;      // the frame objects, made positive
    QSizeF m_extent;
    CardImageCache m_pictures;
    CardFigures *m_figures = nullptr;
    QSet<QUuid> m_selectedObjects;
    QList<FreeformDrag::SnapLine> m_snapLines;
    BoardConnectorDrag m_connectorDrag;
    std::optional<Drag> m_drag;
    // A drag on the empty board: a marquee, or a pan (middle button, or
    // Alt held) of the scroll position.
    std::optional<QPointF> m_marqueeStart;
    std::optional<QRectF> m_marquee;
    QSet<QUuid> m_marqueeBaseCards;
    QSet<QUuid> m_marqueeBaseObjects;
    struct Resize {
        QUuid id;
        QRectF base;
        QPointF corner; // a unit point
        QRectF rect;
        QPoint pressed;
    };
    std::optional<Resize> m_resize;
    struct Connecting {
        QUuid from;
        std::optional<BoardItem::AnchorSide> fromSide;
        QPointF point;
        std::optional<QUuid> hover;
    };
    bool m_quickConnect = false;
    quint64 m_quickConnectPresses = 0;
    std::optional<Connecting> m_connecting;
    void finishConnecting(const QPointF &at);
    std::optional<QUuid> m_editingID;
    QPointer<QPlainTextEdit> m_editor;
    std::optional<QUuid> m_editAfterRebuild;
    std::optional<QPoint> m_panFrom;
    QPoint m_panOrigin;
    Minimap *m_minimap = nullptr;
    void placeMinimap();
    QWidget *m_hint = nullptr;
    QLabel *m_hintText = nullptr;
    QPushButton *m_addAll = nullptr;
};

} // namespace velto
