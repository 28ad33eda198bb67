#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/CardDrops.h"
#include "app/board/rules/LaneDrops.h"
#include "app/board/rules/TrackLanes.h"
#include "app/board/view/CardImageCache.h"
#include "app/board/view/IndexCardPainter.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <optional>

class QPlainTextEdit;

namespace velto {

class CorkboardView;
class EdgeAutoScroll;
class RenameField;

// The scrolled content of a corkboard: lays the cards out (grid or
// tracks), draws the visible ones from their cached pictures, and turns
// clicks, double clicks, drags, drops and menus into the board's actions.
// The title and synopsis of a card are edited in fields laid over it.
class CardCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit CardCanvas(CorkboardView &board, QWidget *parent = nullptr);
    ~CardCanvas() override;

    struct Card {
        BinderItem item;
        IndexCardFace face;
        QRectF frame;
        int lane = 0;
        int slot = 0; // the row inside its lane (vertical pipeline)
    };
    struct Lane {
        TrackLanes::Value value;
        QRectF title;
        QRectF background; // vertical pipeline: the lane's ground
        QRectF band;       // horizontal tracks: value rows only
        QRectF dropArea;   // where a drop takes the lane's value: its column, or its row
        QColor colour;
        bool hasColour = false;
    };

    // Rebuilds the cards from the board's container (a binder change, a
    // preference, the width); cards whose face is unchanged are not drawn
    // again.
    void relayout(double viewportWidth, double viewportHeight = 0);
    const QList<Card> &cards() const { return m_cards; }
    const QList<Lane> &lanes() const { return m_lanes; }
    std::optional<QRectF> tileFrame() const { return m_tile; }
    std::optional<QRectF> frameOf(const QUuid &id) const;
    // Where a card's parts are, in the card's own coordinates.
    std::optional<IndexCardRegions> regionsOfCard(const QUuid &id) const;
    // The measured width of a grid card (0 before the first layout).
    double cardWidth() const { return m_cardWidth; }
    CardImageCache &pictures() { return m_pictures; }

    // The drop guide of a card drag in the grid (the store the outline's
    // rows use too), and the lane under a drag in the tracks.
    DragGuideStore &guide() const { return *m_guide; }
    std::optional<int> dropLane() const { return m_dropLane.lane(); }
    std::optional<QUuid> draggedID() const { return m_draggedID; }
    // A drag of the card starts: it is selected (alone unless it belongs to
    // the selection), dimmed and the guide armed. The drag itself follows.
    void armDrag(const QUuid &id);
    // The drag ended: dropped on this board or not.
    void dragEnded();
    // The board goes away: whatever drag it was part of is forgotten.
    void resetDrag();

    // In-place editing of a card's title and synopsis.
    void beginTitleEdit(const QUuid &id);
    void beginSynopsisEdit(const QUuid &id);
    bool isEditingText() const;
    RenameField *renameField() const;
    QPlainTextEdit *synopsisField() const;

    // Tests drive the card menus through these.
    void showCardMenu(const QUuid &id, const QPoint &globalPosition);
    void showTileMenu(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;

private:
    const Card *cardAt(const QPointF &point) const;
    const Card *cardWithID(const QUuid &id) const;
    std::optional<int> laneAt(const QPointF &point) const;
    // Marks where a drag over `point` would land; true when it can land.
    bool hoverDrag(const QPointF &point);
    CardStyle style() const;
    IndexCardRegions regionsOf(const Card &card) const;
    void paintLanes(QPainter &painter, const QRect &exposed);
    void paintTile(QPainter &painter);
    void paintGuide(QPainter &painter, const Card &card);
    void startDrag(const Card &card);
    // The cards as a drop sees them, and where a drop at `point` would land.
    CardDrops::Board dropBoard() const;
    std::optional<CardDrops::Target> gridTargetAt(const QPointF &point, const QUuid &dragged) const;
    void updateGridGuide(const QPointF &point, const QUuid &dragged);
    void finishTitleEdit(const QString &text, bool changed);
    void finishSynopsisEdit();
    void placeEditors();
    void popupFooterMenu(const Card &card, const QRectF &region, int which);
    QPixmap figureFor(const Card &card);

    CorkboardView &m_board;
    QList<Card> m_cards;
    IdTable<int> m_index;
    QList<Lane> m_lanes;
    std::optional<QRectF> m_tile;
    double m_cardWidth = 0;
    CardImageCache m_pictures;
    QHash<QString, QPixmap> m_figures;
    QSet<QString> m_loadingFigures;

    // Pointer state.
    std::optional<QPointF> m_pressPoint;
    std::optional<QUuid> m_pressedCard;
    bool m_pressOnTile = false;
    std::optional<QUuid> m_draggedID;
    DragGuideStore *m_guide;
    LaneDrops::TargetedLane m_dropLane;
    EdgeAutoScroll *m_autoScroll = nullptr;

    // In-place fields.
    QPointer<RenameField> m_renameField;
    QPointer<QPlainTextEdit> m_synopsisField;
    std::optional<QUuid> m_editingTitle;
    std::optional<QUuid> m_editingSynopsis;
};

} // namespace velto
