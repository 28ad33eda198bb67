#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"
#include "app/board/rules/BoardCrop.h"
#include "app/board/rules/BoardDragStates.h"
#include "app/board/rules/BoardExportRules.h"
#include "app/board/rules/BoardObjectGeometry.h"
#include "app/board/rules/FreeformDrag.h"
#include "app/board/view/BoardBackdropPainter.h"
#include "app/board/view/CardImageCache.h"
#include "app/model/board/BoardHistory.h"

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

class BoardEditing;
class CardFigures;
class ConnectorLabelField;
class ConnectorToolbar;
class CorkboardView;
class CropBar;
class LinkedObjectPicker;

// The freeform board of one folder: its documents placed on the board as
// index cards at free positions, the board's own objects at their frames,
// the connectors between them in one layer that takes no clicks, over the
// board's backdrop. Laid out in board points and shown magnified by the
// board zoom. Cards and objects are selected by clicks (Shift or Ctrl
// toggles an object), dragged with snapping (guides show the alignment,
// connectors follow live, a selection of objects moves together), resized,
// cropped, edited in place and acted on from their context menu; connectors
// are drawn with C held or the link tool and edited when selected alone.
// Only the end of a gesture stores anything. The items follow the model
// one by one: a change redraws what changed. Main thread.
class FreeformCanvas final : public QGraphicsView {
    Q_OBJECT
public:
    explicit FreeformCanvas(CorkboardView &board, QWidget *parent = nullptr);
    ~FreeformCanvas() override;

    // Everything again from the model (a binder or board change, the zoom,
    // the card scale, the size); unchanged items stay as they are.
    void rebuild();

    // ---- What it shows -----------------------------------------------------
    double zoom() const;
    QSizeF extent() const { return m_extent; }
    const QList<BoardItem> &objects() const { return m_items; }
    std::optional<BoardItem> object(const QUuid &id) const;
    std::optional<QRectF> cardRect(const QUuid &id) const;
    // An object's stored frame made positive.
    std::optional<QRectF> objectRect(const QUuid &id) const;
    // Where an object is drawn now (its live changes applied).
    std::optional<QRectF> displayFrame(const QUuid &id) const;
    // What lies under a board point for connecting and the board's own
    // tests: the topmost object (4 points of slack, connectors never), else
    // the first card.
    std::optional<QUuid> hitTest(const QPointF &boardPoint) const;
    // What a press at a board point takes, as drawn: a selected object above
    // the cards, the cards above the other objects, a frame only at its
    // edges and title, a line along its stroke.
    std::optional<QUuid> itemAt(const QPointF &boardPoint) const;
    const IdSet &selectedObjects() const { return m_selectedObjects; }
    void setSelectedObjects(const IdSet &ids);
    const QList<FreeformDrag::SnapLine> &snapLines() const { return m_snapLines; }
    BoardConnectorDrag &connectorDrag() { return m_connectorDrag; }
    BoardGroupDragState &groupDrag() { return m_groupDrag; }
    // The frames connectors are drawn between, the live move applied.
    IdTable<QRectF> connectorFrames() const;
    BoardBackdropPainter::Choice backdrop() const;
    BoardBackdropPainter &backdropPainter() { return m_backdrop; }

    // ---- The view ----------------------------------------------------------
    // The part of the board in view, in board points.
    QRectF visibleBoardRect() const;
    QWidget *emptyHint() const;
    QPushButton *addAllButton() const { return m_addAll; }
    // The whole board in the top trailing corner, while the board reaches
    // well beyond the part in view; a click or drag there scrolls to it.
    QWidget *minimap() const;
    // Scrolls so that the board point is in the middle of the view.
    void centreOn(const QPointF &boardPoint);
    // Brings a board rectangle into view, in the middle with `centre`.
    void requestScroll(const QRectF &boardRect, bool centre);
    // Zooms by `factor` about a point of the view (0.4 … 2.0).
    void zoomAbout(double factor, const QPointF &viewPoint);
    // Sets the zoom as it is (a preset), the scroll position kept.
    void setZoom(double zoom);
    // The board from its origin to its far edges fills the view; nothing
    // for a board whose content ends near the origin.
    void zoomToFit();
    // Scrolls the selected cards and objects into the middle of the view.
    void centreOnSelection();
    std::optional<QRectF> selectionBoardRect() const;

    // ---- Objects -----------------------------------------------------------
    // A sticky note at a board point, selected and open for typing (a
    // double click on the empty board); its colour from
    // "freeformNoteColor", yellow by default.
    std::optional<QUuid> addNoteAt(const QPointF &boardPoint);
    // A new object of a kind at a board point, selected; notes and text
    // boxes open for typing when `edit`.
    std::optional<QUuid> addObject(BoardItem::Kind kind, const QPointF &origin, bool edit);
    // A double click on an object: a link opens in the browser, an image or
    // file in its application (a program or launcher is shown in the file
    // manager instead), a line does nothing, every other kind is edited in
    // place (one standing for a binder item only when that item can be
    // renamed); nothing while it is being cropped.
    void openObject(const QUuid &id);
    // The words of an object edited over it: a note's text, a text box's,
    // a shape's label, a frame's title, an image's or file's note. Stored
    // when the field loses the keyboard, on Return (Escape and the board
    // going away keep what was typed too).
    void beginEditing(const QUuid &id);
    void commitEdit();
    std::optional<QUuid> editingID() const { return m_editingID; }
    QPlainTextEdit *editor() const;
    // The object's file opened in its application, or shown in the file
    // manager (never run: programs and launchers are only shown).
    void openAsset(const QUuid &id);
    void revealAsset(const QUuid &id);
    // The object's context menu at a global point.
    void showObjectMenu(const QUuid &id, const QPoint &globalPos);

    // ---- Cropping ----------------------------------------------------------
    // The crop editor over an image: a window over the whole picture with
    // its corners, "Cancel" and "Done" under it.
    void startCrop(const QUuid &id);
    std::optional<QUuid> croppingID() const;
    QRectF cropDraft() const;
    void applyCrop();
    void cancelCrop();
    CropBar *cropBar() const;

    // ---- Frames ------------------------------------------------------------
    // A frame selected alone shows a handle at each corner; dragging one
    // resizes the frame from it (never below 90 × 70), stored at the end.
    std::optional<QUuid> resizableFrame() const;
    std::optional<QRectF> frameResizeRect() const { return m_resize ? std::optional(m_resize->rect) : std::nullopt; }

    // ---- Connectors --------------------------------------------------------
    // Holding C on the focused board (no field open), or the link tool,
    // draws connectors: a drag from one object or card to another joins them
    // from the side nearest to where it began to the side nearest to where
    // it ended, unless the two are joined already; dropped on the empty
    // board it offers a new object joined to it.
    bool quickConnect() const { return m_quickConnect; }
    void setQuickConnect(bool on);
    bool connectMode() const { return m_connectMode; }
    void setConnectMode(bool on);
    // The New Linked Object picker, while a drop waits for its object.
    LinkedObjectPicker *linkedObjectPicker() const;
    // Makes the picked kind at the waiting drop point, joined from where
    // the connector began.
    void addLinkedObject(BoardItem::Kind kind);
    // A connector selected alone: its toolbar and end handles.
    std::optional<QUuid> editableConnector() const;
    ConnectorToolbar *connectorToolbar() const;
    void toggleConnectorDirection(const QUuid &id);
    void setConnectorColour(const QUuid &id, const std::optional<QString> &colour);
    void deleteConnector(const QUuid &id);
    // The label of a connector edited in place at its middle.
    void beginConnectorLabel(const QUuid &id);
    ConnectorLabelField *connectorLabelField() const;

    // ---- Marquee -----------------------------------------------------------
    std::optional<QRectF> marquee() const { return m_marquee; }
    // Selects what the rectangle touches: the cards when any (with those
    // selected when it began), else the objects.
    void applyMarquee(const QRectF &rect);
    // The last click on the empty board, where the next new object goes.
    std::optional<QPointF> lastBoardClick() const { return m_lastBoardClick; }
    void setLastBoardClick(const std::optional<QPointF> &point) { m_lastBoardClick = point; }

    // ---- Export --------------------------------------------------------------
    // The whole board drawn into a picture (a PNG, kept within the pixel
    // budget) or a PDF page (when the name ends in ".pdf"), as it shows at
    // the current zoom, without selection, handles or fields.
    BoardExportRules::Outcome exportTo(const QString &path);
    // Asks for every picture the board draws (image objects and file
    // previews are read on workers, otherwise only once painted) and answers
    // whether some is still being read, so that `pictureArrived` is to come.
    bool picturesAreReading() const;

signals:
    // A picture the board draws was read, or found unreadable.
    void pictureArrived();

public slots:
    // Edit > Undo and Redo while the board has the keyboard: the writer's
    // last edit of the board's objects (a note added or deleted, a shape
    // moved), never the binder's rearrangements.
    void undo();
    void redo();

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
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    class CardItem;
    class ObjectItem;
    class ConnectorLayer;
    class GhostLayer;
    class Minimap;
    friend class FreeformObjectMenu;

    // A press on a card or object that may become a move.
    struct Drag {
        QUuid id;
        bool card = false;
        QPointF base;       // the top-left corner before the drag
        QSizeF size;
        QList<QRectF> others;
        QPoint pressed;     // in the viewport
        FreeformDrag::Snapped snapped;
        bool moved = false;
        bool modifierClick = false;
        bool locked = false;
        bool duplicate = false;
        bool peeled = false;
        bool snaps = false;
        bool group = false;
    };
    // A handle of an object being dragged: the resize corner or a line end.
    struct HandleDrag {
        QUuid id;
        enum class Kind { resize, lineStart, lineEnd } kind = Kind::resize;
        QPoint pressed;
    };
    struct Resize {
        QUuid id;
        QRectF base;
        QPointF corner; // a unit point
        QRectF rect;
        QPoint pressed;
    };
    struct Connecting {
        QUuid from;
        std::optional<BoardItem::AnchorSide> fromSide;
        QPointF point;
        std::optional<QUuid> hover;
    };
    struct EndDrag {
        QUuid link;
        bool from = true;   // the end at `fromID`, else at `toID`
        QPointF anchor;     // where the handle stood on the stored curve
        QPointF point;
        QPoint pressed;
        IdTable<QRectF> frames;
    };
    struct PendingLink {
        QUuid id;
        QUuid from;
        QPointF point;
    };
    struct Crop {
        QUuid id;
        QRectF draft{0, 0, 1, 1};
        std::optional<QRectF> base;
        std::optional<BoardCrop::Corner> corner; // none: the window moves
        QPoint pressed;
        bool dragging = false;
    };

    CardStyle style() const;
    QUuid boardID() const;
    BoardEditing *editing() const;
    // One undoable step of the board's objects, recorded when it ends.
    BoardHistory::Step historyStep(const QString &action) const;
    void placeEmptyHint();
    void placeMinimap();
    void placeOverlays();
    void placeEditor();
    void placeCropBar();
    void updateCropDone();
    void placeConnectorControls();
    void updateObjectItem(const QUuid &id);
    void updateLayers();
    QList<QRectF> cardSnapTargets(const QUuid &card) const;
    QList<QRectF> objectSnapTargets(const QUuid &object) const;
    void updateLiveMove(const QUuid &id, const QSizeF &offset);
    void setLive(const QUuid &id, const BoardObjectGeometry::Live &live);
    void clearLive();

    // Gestures.
    bool pressHandles(QMouseEvent *event, const QPointF &point);
    void pressObject(const QUuid &id, QMouseEvent *event);
    void pressCard(const QUuid &id, QMouseEvent *event);
    void setSnapLines(const QList<FreeformDrag::SnapLine> &lines);
    void moveDrag(const QPoint &at);
    void endDrag(bool commit);
    void endHandleDrag(const QPoint &at);
    bool pressCrop(const QPointF &point, const QPoint &at);
    void pressEmpty(const QPointF &point, QMouseEvent *event);
    void startPan(const QPoint &at);
    void selectObjectClicked(const QUuid &id, Qt::KeyboardModifiers modifiers);
    bool handleBoardKey(QKeyEvent *event);
    bool nudgeSelection(int dx, int dy, bool shift);

    // Connectors.
    void finishConnecting(const QPointF &at);
    void showLinkedObjectPicker(const QUuid &from, const QPointF &at);
    void commitConnectorLabel(const QUuid &id, const QString &label);
    std::optional<QUuid> connectorNear(const QPointF &point) const;
    QList<QRectF> connectorBounds(const QUuid &touching) const;

    // Objects.
    void commitObject(const BoardItem &item);
    QPixmap pictureOf(const BoardItem &item) const;
    // Whether the image object's picture is still being read (its reading
    // is started when it was not asked for yet).
    bool pictureIsReading(const BoardItem &item) const;
    QPixmap thumbnailOf(const BoardItem &item) const;
    void thumbnailArrived();

    CorkboardView &m_board;
    QGraphicsScene *m_scene;
    ConnectorLayer *m_connectors = nullptr;
    GhostLayer *m_ghosts = nullptr;
    IdTable<CardItem *> m_cards;
    IdTable<ObjectItem *> m_objects;
    QList<BoardItem> m_items;        // the board's objects, in stored order
    QList<QUuid> m_cardOrder;        // the placed cards, in binder order
    QList<QRectF> m_frameRects;      // the frame objects, made positive
    QSizeF m_extent;
    // A PDF export is drawing: cards paint themselves instead of their pictures.
    bool m_drawingVectors = false;
    CardImageCache m_pictures;
    CardFigures *m_figures = nullptr;
    BoardBackdropPainter m_backdrop;
    BoardBackdropPainter::Choice m_shownBackdrop;
    double m_shownZoom = 0;
    IdSet m_selectedObjects;
    QList<FreeformDrag::SnapLine> m_snapLines;
    BoardConnectorDrag m_connectorDrag;
    // Where the moving connectors were last drawn.
    QList<QRectF> m_connectorReach;
    BoardGroupDragState m_groupDrag;
    std::optional<Drag> m_drag;
    std::optional<HandleDrag> m_handleDrag;
    // The one object changing live and how.
    std::optional<QUuid> m_liveID;
    BoardObjectGeometry::Live m_live;
    // A drag on the empty board: a marquee, or a pan (middle button, Alt,
    // Space held, the right button, or in connect mode).
    std::optional<QPointF> m_marqueeStart;
    std::optional<QRectF> m_marquee;
    IdSet m_marqueeBaseCards;
    IdSet m_marqueeBaseObjects;
    std::optional<QPointF> m_lastBoardClick;
    std::optional<Resize> m_resize;
    bool m_quickConnect = false;
    bool m_connectMode = false;
    quint64 m_quickConnectPresses = 0;
    std::optional<Connecting> m_connecting;
    std::optional<EndDrag> m_endDrag;
    std::optional<PendingLink> m_pendingLink;
    QPointer<LinkedObjectPicker> m_picker;
    QPointer<ConnectorToolbar> m_toolbar;
    QPointer<ConnectorLabelField> m_labelField;
    std::optional<QUuid> m_labelConnector;
    std::optional<Crop> m_crop;
    QPointer<CropBar> m_cropBar;
    std::optional<QUuid> m_editingID;
    QPointer<QPlainTextEdit> m_editor;
    std::optional<QUuid> m_editAfterRebuild;
    std::optional<QPoint> m_panFrom;
    QPoint m_panOrigin;
    bool m_spacePanning = false;
    bool m_rightPanning = false;
    bool m_rightPanMoved = false;
    Minimap *m_minimap = nullptr;
    QWidget *m_hint = nullptr;
    QLabel *m_hintText = nullptr;
    QPushButton *m_addAll = nullptr;
};

} // namespace velto
