/*
 * Shows a container's freeform board as a graphics scene. rebuild() is the centre: it reads cards,
 * objects, zoom and backdrop afresh, then reuses, makes or deletes scene items to match and places
 * the overlays. Scene coordinates are board points before zoom; zoom is only the view's transform,
 * so lengths are multiplied by it just where they meet the scroll bars. Gestures do not wait for a
 * rebuild: live state is kept beside the stored items and only what it touches is redrawn.
 * Connectors get no item of their own but share one layer, and handles, marquee and snap guides
 * are painted in the foreground.
 */
#include "app/board/view/FreeformCanvas.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/BoardBackdrops.h"
#include "app/board/rules/BoardViewport.h"
#include "app/board/rules/CardMetrics.h"
#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/view/BoardFloatingBars.h"
#include "app/board/view/BoardGlyphs.h"
#include "app/board/view/BoardObjectFaces.h"
#include "app/board/view/CardFigures.h"
#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvasItems.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardLayouts.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

namespace Keys = CorkboardRules::Keys;

// zoomAbout() clamps to these two; they match the bar's slider, which runs from 40 to 200 on this
// board.
constexpr double minimumZoom = 0.4;
constexpr double maximumZoom = 2.0;

// Taken from the stored item alone, so a move or resize still in progress does not show in it.
QRectF positiveFrame(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

// The hint's symbol, drawn large and light.
class HintSymbol final : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        BoardGlyphs::paint(p, QRectF(rect()), BoardGlyphs::Glyph::emptyBoard, PanelStyle::tertiary(palette()));
    }
};

} // namespace

FreeformCanvas::FreeformCanvas(CorkboardView &board, QWidget *parent)
    : QGraphicsView(parent), m_board(board), m_scene(new QGraphicsScene(this))
{
    setObjectName(QStringLiteral("freeformCanvas"));
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    // A board smaller than the view starts at its top left corner, where Qt would centre it. The
    // scroll bar values are then the board origin times the zoom, which requestScroll() and
    // zoomAbout() count on.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt's own anchoring would scroll by itself when the transform changes; zoomAbout() and
    // zoomToFit() work out the scroll position themselves.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Only what changes is drawn again, over a backdrop kept as a picture.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // The backdrop is painted once and reused, so whatever changes its look must call
    // resetCachedContent(), or the old picture stays.
    setCacheMode(QGraphicsView::CacheBackground);
    // With this flag Qt does not restore the painter after the drawing hooks, so code that changes
    // its state has to put it back, as drawForeground() does.
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(false);
    m_figures = new CardFigures(board.model(), this, 1280);
    connect(m_figures, &CardFigures::ready, this, &FreeformCanvas::thumbnailArrived);
    connect(&m_backdrop, &BoardBackdropPainter::ready, this, [this] {
        // What was painted before the backdrop became ready is already in the cache; an update
        // alone would show it again.
        resetCachedContent();
        viewport()->update();
    });
    // The two layers are made once and kept out of m_cards and m_objects, so rebuild() never
    // deletes them.
    m_connectors = new ConnectorLayer(*this);
    m_scene->addItem(m_connectors);
    m_ghosts = new GhostLayer(*this);
    m_scene->addItem(m_ghosts);
    connect(&m_connectorDrag, &BoardConnectorDrag::changed, this, [this] { updateLayers(); });
    connect(&m_groupDrag, &BoardGroupDragState::changed, this, [this] { m_ghosts->update(); });

    // The hint of an empty board, centred over it.
    m_hint = new QWidget(viewport());
    m_hint->setObjectName(QStringLiteral("emptyBoardHint"));
    auto *column = new QVBoxLayout(m_hint);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(10);
    auto *symbol = new HintSymbol(m_hint);
    auto *title = new QLabel(tr("An empty board"), m_hint);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    PanelStyle::setForeground(title, PanelStyle::secondary(palette()));
    m_hintText = new QLabel(
        tr("Add documents with the \u229E button, double-click for a sticky note, or drag files straight in."), m_hint);
    m_hintText->setWordWrap(true);
    m_hintText->setAlignment(Qt::AlignCenter);
    m_hintText->setMaximumWidth(340);
    PanelStyle::setForeground(m_hintText, PanelStyle::tertiary(palette()));
    m_addAll = new QPushButton(tr("Add All Documents"), m_hint);
    m_addAll->setObjectName(QStringLiteral("addAllDocuments"));
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    column->addWidget(title);
    column->addWidget(m_hintText);
    column->addWidget(m_addAll, 0, Qt::AlignHCenter);
    connect(m_addAll, &QPushButton::clicked, this, [this] {
        // Read at the click, not when the hint was placed, so the container and its documents are
        // the present ones.
        const BinderItem container = m_board.containerItem();
        const QList<QUuid> ids = CorkboardRules::placeAllIDs(container, m_board.isRootContainer());
        if (BoardEditing *boardEditing = editing(); boardEditing && !ids.isEmpty())
            boardEditing->setOnBoard(IdSet(ids.cbegin(), ids.cend()), container.id);
    });
    m_hint->hide();
    m_minimap = new Minimap(*this);
    m_minimap->hide();
}

// The scene is a child object, so left alone it would be deleted by the base class, after this
// class's own members are gone.
FreeformCanvas::~FreeformCanvas()
{
    // The items point back at the canvas: they go first.
    m_scene->clear();
}

// Made anew from the palette, the font and two preferences on each call, so a change to any of
// them is in the next result.
CardStyle FreeformCanvas::style() const
{
    Preferences &prefs = m_board.prefs();
    CardStyle style = CardStyle::from(
        palette(), font(), prefs.stringValue(QLatin1String(Keys::panelTextSize), QStringLiteral("medium")),
        prefs.stringValue(QLatin1String(Keys::editableTextSize), QStringLiteral("medium")));
    style.locale = locale();
    return style;
}

// Objects are filed under the container's id, which therefore serves as the board's id.
QUuid FreeformCanvas::boardID() const
{
    return m_board.containerItem().id;
}

// Null while the model has no project URL, so callers test the result before using it.
BoardEditing *FreeformCanvas::editing() const
{
    ProjectModel &model = m_board.model();
    return model.projectURL().isEmpty() ? nullptr : &ProjectBoardSession::of(model).editing();
}

double FreeformCanvas::zoom() const
{
    // Zero, a negative number, infinity or NaN in the preferences counts as 1. A scale of 0 could
    // not be inverted, and mapping from the view to the board needs the inverse.
    const double stored = m_board.prefs().doubleValue(QLatin1String(Keys::boardZoom), 1.0);
    return std::isfinite(stored) && stored > 0 ? stored : 1.0;
}

// Gathers what decides the backdrop's look into one value, so rebuild() can compare it with the
// one shown and drop the cached picture only on a difference.
BoardBackdropPainter::Choice FreeformCanvas::backdrop() const
{
    ProjectModel &model = m_board.model();
    Preferences &prefs = m_board.prefs();
    const ProjectManifest manifest = model.currentManifest();
    BoardBackdropPainter::Choice choice;
    // The container's own choice, the project's and the application's are passed in that order;
    // dots stand in when the preference is unset.
    choice.backdrop = BoardBackdrops::chosen(m_board.containerItem().boardBackdrop, manifest.boardBackdrop,
                                             prefs.stringValue(QLatin1String(Keys::backdrop), QStringLiteral("dots")));
    choice.custom = BoardBackdrops::customColour(
        manifest.boardCustomColor, qint64(prefs.doubleValue(QStringLiteral("freeformCustomColor"), 15986401)));
    // The project's picture is read only from inside the project; the
    // application's is the writer's own choice.
    std::optional<QString> projectPicture;
    // Without a project, or when the manifest names no picture, this stays empty and imagePath()
    // has only the application's picture to go by.
    if (BoardEditing *boardEditing = editing(); boardEditing && manifest.boardBackgroundImage)
        projectPicture = boardEditing->canvasBackgroundPath();
    choice.imagePath =
        BoardBackdrops::imagePath(projectPicture, prefs.stringValue(QStringLiteral("freeformBackgroundImage"), QString()));
    choice.showGrid = prefs.boolValue(QStringLiteral("freeformShowGrid"), true);
    choice.dark = style().dark;
    return choice;
}

// Existing items are updated in place, not remade, so a rebuild can come in the middle of a
// gesture without destroying the item under the pointer. The order matters: items first, then
// selection and crop, which are checked against them, then the transform, and last the overlays,
// which are placed by both.
void FreeformCanvas::rebuild()
{
    ProjectModel &model = m_board.model();
    const BinderItem container = m_board.containerItem();
    const bool root = m_board.isRootContainer();
    const double scale = m_board.cardScale();
    const double z = zoom();
    const QList<BinderItem> cards = CorkboardRules::placedCards(container, root);
    m_items = model.projectURL().isEmpty() ? QList<BoardItem>()
                                           : ProjectBoardSession::of(model).boards().boardItemsForBoard(container.id);
    const QSize visible = viewport()->size();
    const QSizeF extent = CardMetrics::canvasExtent(cards, m_items, scale, visible.width(), visible.height(), z);
    const BoardBackdropPainter::Choice choice = backdrop();
    // Compared before the new values are stored. m_shownZoom keeps its old value until the
    // transform is set further down, where the same difference is needed again.
    if (extent != m_extent || choice != m_shownBackdrop || z != m_shownZoom)
        resetCachedContent();
    m_extent = extent;
    m_shownBackdrop = choice;

    const CardStyle cardStyle = style();
    m_pictures.setStyle(cardStyle);

    // Cards: kept, changed or made, one by one.
    const IndexCardContext &context = m_board.contextCache().context(model, container);
    const IdSet selected = m_board.selectedIDs();
    const QSizeF cardSize(CardMetrics::cardWidth(scale), CardMetrics::cardHeight(scale));
    IdSet shown;
    m_cardOrder.clear();
    // Worked out for all cards together, and index i here belongs to cards.at(i), so the two lists
    // must not be filtered separately.
    const QList<QPointF> positions = CardMetrics::boardPositions(cards, scale, visible.width());
    for (int i = 0; i < cards.size(); ++i) {
        const BinderItem &child = cards.at(i);
        const IndexCardPresentation presentation =
            IndexCardPresentations::make(child, model, context, std::nullopt, std::nullopt);
        const IndexCardFace face = IndexCardFace::of(child, presentation, selected.contains(child.id), cardSize.height());
        CardItem *card = m_cards.value(child.id);
        if (!card) {
            card = new CardItem(*this, child, face, cardSize);
            m_scene->addItem(card);
            m_cards.insert(child.id, card);
        } else {
            card->setCard(child, face, cardSize);
        }
        // The card in the writer's hand keeps its live place; setting the stored one would make it
        // jump back whenever a rebuild came in during the drag.
        const bool dragged = m_drag && m_drag->card && m_drag->id == child.id;
        if (!dragged)
            card->setPos(positions.at(i));
        card->setZValue(FreeformLayers::cardZ(dragged, i, cards.size()));
        m_cardOrder.append(child.id);
        shown.insert(child.id);
    }
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        // Deleting a graphics item also takes it out of its scene. erase() returns the next entry,
        // so the loop does not step from a removed one.
        delete *it;
        it = m_cards.erase(it);
    }
    m_pictures.keepOnly(shown);

    // Objects, likewise.
    IdSet objects;
    m_frameRects.clear();
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const BoardItem &item = m_items.at(index);
        // Skipped before its id is noted, so a connector never gets an ObjectItem. Code that must
        // find connectors too searches m_items, not m_objects.
        if (item.isConnector())
            continue;
        objects.insert(item.id);
        // The frames are kept apart for cardSnapTargets(), which offers them to a dragged card.
        if (item.kind == BoardItem::Kind::Frame)
            m_frameRects.append(positiveFrame(item));
        ObjectItem *object = m_objects.value(item.id);
        if (!object) {
            object = new ObjectItem(*this, item);
            m_scene->addItem(object);
            m_objects.insert(item.id, object);
        } else {
            object->setItem(item);
        }
        // The stacking depends on the selection too, so setSelectedObjects() repeats this formula;
        // a change here belongs there as well.
        object->setZValue(FreeformLayers::objectZ(
            BoardObjectGeometry::zIndex(item, m_selectedObjects.contains(item.id)), index, m_items.size()));
    }
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        if (objects.contains(it.key())) {
            ++it;
            continue;
        }
        delete *it;
        it = m_objects.erase(it);
    }
    // A selection of objects no longer on this board goes.
    IdSet kept;
    for (const QUuid &id : std::as_const(m_selectedObjects)) {
        // Looked up in m_items because a connector can be selected and has no entry in m_objects.
        if (std::any_of(m_items.cbegin(), m_items.cend(), [&id](const BoardItem &item) { return item.id == id; }))
            kept.insert(id);
    }
    m_selectedObjects = kept;
    // The object being cropped may have been deleted just above; the crop cannot outlive it.
    if (m_crop && !m_objects.contains(m_crop->id))
        cancelCrop();

    m_connectors->setExtent(m_extent);
    m_ghosts->setExtent(m_extent);
    m_scene->setSceneRect(QRectF(QPointF(0, 0), m_extent));
    if (z != m_shownZoom) {
        m_shownZoom = z;
        setTransform(QTransform::fromScale(z, z));
    }
    m_connectors->update();
    placeEmptyHint();
    placeOverlays();
    placeMinimap();
    // A request waits until its object is on the board. It is emptied before editing begins, so a
    // rebuild set off by the editing does not start it again.
    if (m_editAfterRebuild && m_objects.contains(*m_editAfterRebuild))
        beginEditing(*std::exchange(m_editAfterRebuild, std::nullopt));
}

void FreeformCanvas::updateObjectItem(const QUuid &id)
{
    if (ObjectItem *object = m_objects.value(id))
        object->refresh();
}

// Runs whenever the connector drag changes, and its end counts as a change. m_connectorReach
// remembers the areas last drawn from one call to the next.
void FreeformCanvas::updateLayers()
{
    // A live move redraws the connectors of the moving thing only, where
    // they were and where they are now.
    const std::optional<QUuid> moving = m_connectorDrag.id();
    if (moving) {
        const QList<QRectF> reach = connectorBounds(*moving);
        for (const QRectF &rect : std::as_const(m_connectorReach))
            m_connectors->update(rect);
        for (const QRectF &rect : reach)
            m_connectors->update(rect);
        m_connectorReach = reach;
    } else {
        // After a drag, one more repaint of the last areas shows the connectors at rest. With no
        // areas remembered there is nothing narrower to go by, so the whole layer is redrawn.
        if (m_connectorReach.isEmpty())
            m_connectors->update();
        for (const QRectF &rect : std::as_const(m_connectorReach))
            m_connectors->update(rect);
        m_connectorReach.clear();
    }
}

// Returns the board areas to repaint for the connectors that have `touching` at either end,
// measured with the live move included. Connectors without a curve add nothing.
QList<QRectF> FreeformCanvas::connectorBounds(const QUuid &touching) const
{
    // Strips along each curve rather than one box around them all: a card
    // joined to far corners of the board dirties the lines, not the board.
    constexpr int strips = 16;
    const IdTable<QRectF> frames = connectorFrames();
    QList<QRectF> reach;
    for (const BoardItem &item : m_items) {
        if (!item.isConnector() || (item.fromID != touching && item.toID != touching))
            continue;
        const std::optional<ConnectorGeometry::Curve> curve = ConnectorGeometry::curveOf(item, frames);
        if (!curve)
            continue;
        const QPainterPath path = curve->path();
        QPointF last = path.pointAtPercent(0);
        // Strip 1 runs from 0 to 6.25 percent of the path, with its middle at 3.125 percent; each
        // later strip starts where the last one ended.
        for (int i = 1; i <= strips; ++i) {
            // The strip's middle too, so the bend between its ends is in.
            const QPointF middle = path.pointAtPercent((i - 0.5) / strips);
            const QPointF next = path.pointAtPercent(double(i) / strips);
            // united() ignores a rectangle with neither width nor height, so the middle point is
            // given 0.01 each way to count.
            const QRectF strip = QRectF(last, next).normalized().united(QRectF(middle, QSizeF(0.01, 0.01)));
            // The strip follows the curve's centre line; the margin of 14 on every side takes in
            // what is drawn beside it.
            reach.append(strip.adjusted(-14, -14, 14, 14));
            last = next;
        }
        // A connector with text also dirties a box of 264 by 68 centred on its midpoint, half of
        // each being the 132 and 34 taken off.
        if (!item.text.isEmpty())
            reach.append(QRectF(curve->midpoint() - QPointF(132, 34), QSizeF(264, 68)));
    }
    return reach;
}

// Goes by m_cards and m_items, so within rebuild() it has to come after both are brought up to
// date.
void FreeformCanvas::placeEmptyHint()
{
    const bool empty = m_cards.isEmpty() && m_items.isEmpty();
    m_hint->setVisible(empty);
    if (!empty)
        return;
    // Set before the size is measured, since the hint is shorter without the button. The button
    // goes when there is nothing it could add.
    m_addAll->setVisible(!CorkboardRules::placeAllIDs(m_board.containerItem(), m_board.isRootContainer()).isEmpty());
    m_hint->adjustSize();
    const QSize size = m_hint->sizeHint();
    m_hint->setGeometry((viewport()->width() - size.width()) / 2, (viewport()->height() - size.height()) / 2,
                        size.width(), size.height());
}

QWidget *FreeformCanvas::emptyHint() const
{
    return m_hint;
}

QWidget *FreeformCanvas::minimap() const
{
    return m_minimap;
}

void FreeformCanvas::placeMinimap()
{
    const bool shows = BoardViewport::showsMinimap(m_extent, visibleBoardRect());
    m_minimap->setVisible(shows);
    if (!shows)
        return;
    const QSize size = BoardViewport::Minimap::of(m_extent).size.toSize();
    // In the canvas's coordinates, not the viewport's own, so the scroll bars are left out. With a
    // viewport from 0 to 799 and a map 160 wide, the map starts at 799 - 160 - 10 = 629.
    const QRect area = viewport()->geometry();
    m_minimap->setGeometry(area.right() - size.width() - 10, area.top() + 10, size.width(), size.height());
    m_minimap->raise();
    m_minimap->update();
}

// Called after anything that shifts the board or an object under the overlays: a rebuild, a
// scroll, a resize of the view or a live change.
void FreeformCanvas::placeOverlays()
{
    placeEditor();
    placeCropBar();
    placeConnectorControls();
}

void FreeformCanvas::centreOn(const QPointF &boardPoint)
{
    requestScroll(QRectF(boardPoint, QSizeF(1, 1)), true);
}

// Takes board points and works in view pixels. At zoom 0.5 a rectangle from 1000 to 1200 becomes
// 500 to 600; a view 400 wide at origin 0 then scrolls to 200, just enough to show its right edge.
void FreeformCanvas::requestScroll(const QRectF &boardRect, bool centre)
{
    const double z = zoom();
    const QSizeF visible(viewport()->size());
    const QRectF target(boardRect.topLeft() * z, boardRect.size() * z);
    QPointF origin(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (centre) {
        origin = target.center() - QPointF(visible.width() / 2, visible.height() / 2);
    } else {
        // Only as far as needed to bring it in.
        if (target.left() < origin.x())
            origin.setX(target.left());
        else if (target.right() > origin.x() + visible.width())
            origin.setX(target.right() - visible.width());
        if (target.top() < origin.y())
            origin.setY(target.top());
        else if (target.bottom() > origin.y() + visible.height())
            origin.setY(target.bottom() - visible.height());
    }
    // The extent is scaled as well, so all three values are in view pixels.
    origin = BoardViewport::clampedOrigin(origin, m_extent * z, visible);
    horizontalScrollBar()->setValue(int(std::round(origin.x())));
    verticalScrollBar()->setValue(int(std::round(origin.y())));
}

void FreeformCanvas::zoomAbout(double factor, const QPointF &viewPoint)
{
    const double before = zoom();
    const double after = std::clamp(before * factor, minimumZoom, maximumZoom);
    // At either limit, or for a tiny step, nothing is stored and no rebuild is run.
    if (std::abs(after - before) <= 0.0005)
        return;
    // The board point under the pointer stays under it.
    const QPointF anchor = mapToScene(viewPoint.toPoint());
    m_board.prefs().setDouble(QLatin1String(Keys::boardZoom), after);
    rebuild();
    // Worked out after rebuild(), because the extent depends on the zoom and the scroll bars need
    // their new range. For example, with the board unscrolled at zoom 1 and the pointer at 200,
    // doubling the zoom puts that point at 400, so the view must scroll by 200.
    const QPointF origin = BoardViewport::anchoredOrigin(
        anchor, after, viewPoint, m_extent * after, QSizeF(viewport()->size()));
    horizontalScrollBar()->setValue(int(std::round(origin.x())));
    verticalScrollBar()->setValue(int(std::round(origin.y())));
}

// Stores the value as given and holds no point still, unlike zoomAbout().
void FreeformCanvas::setZoom(double value)
{
    m_board.prefs().setDouble(QLatin1String(Keys::boardZoom), value);
    rebuild();
}

void FreeformCanvas::zoomToFit()
{
    QList<QRectF> cards;
    for (const QUuid &id : std::as_const(m_cardOrder))
        cards.append(m_cards.value(id)->rect());
    const std::optional<double> fitted = BoardLayouts::zoomToFit(cards, m_items, QSizeF(viewport()->size()));
    // No value means there is nothing to fit; zoom and scroll position stay as they are.
    if (!fitted)
        return;
    setZoom(*fitted);
    QPointer<FreeformCanvas> self(this);
    // Put off to the event loop, so it comes after any scrolling done during setZoom() or by the
    // caller. The pointer check covers a canvas deleted in the meantime.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->horizontalScrollBar()->setValue(0);
        self->verticalScrollBar()->setValue(0);
    });
}

// Nothing selected gives no value instead of an empty rectangle, which would pass for a place at
// the board's corner. A connector has no frame, so one selected alone gives none either.
std::optional<QRectF> FreeformCanvas::selectionBoardRect() const
{
    std::optional<QRectF> united;
    const auto add = [&united](const QRectF &rect) { united = united ? united->united(rect) : rect; };
    for (const BoardItem &item : m_items)
        if (m_selectedObjects.contains(item.id) && !item.isConnector())
            add(positiveFrame(item));
    const IdSet cards = m_board.selectedIDs();
    for (const QUuid &id : m_cardOrder)
        if (cards.contains(id))
            add(m_cards.value(id)->rect());
    return united;
}

void FreeformCanvas::centreOnSelection()
{
    if (const std::optional<QRectF> rect = selectionBoardRect())
        requestScroll(*rect, true);
}

// Returns a copy, which stays usable after the next rebuild() replaces m_items. Finds connectors
// too.
std::optional<BoardItem> FreeformCanvas::object(const QUuid &id) const
{
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [&id](const BoardItem &item) { return item.id == id; });
    return found == m_items.cend() ? std::nullopt : std::optional(*found);
}

std::optional<QRectF> FreeformCanvas::cardRect(const QUuid &id) const
{
    const CardItem *card = m_cards.value(id);
    return card ? std::optional<QRectF>(card->rect()) : std::nullopt;
}

// The stored frame, where displayFrame() asks the scene item for its own. Both are empty for a
// connector, which has no item.
std::optional<QRectF> FreeformCanvas::objectRect(const QUuid &id) const
{
    const ObjectItem *object = m_objects.value(id);
    return object ? std::optional<QRectF>(positiveFrame(object->item())) : std::nullopt;
}

std::optional<QRectF> FreeformCanvas::displayFrame(const QUuid &id) const
{
    const ObjectItem *object = m_objects.value(id);
    return object ? std::optional<QRectF>(object->frame()) : std::nullopt;
}

// Goes by stored geometry and list order, not by the scene's stacking: objects from the last back
// to the first, then cards. itemAt() is the one that follows what lies on top in the scene.
std::optional<QUuid> FreeformCanvas::hitTest(const QPointF &boardPoint) const
{
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->isConnector())
            continue;
        // A slack of 4 on every side makes small objects and thin edges easier to hit.
        const QRectF frame = positiveFrame(*it).adjusted(-4, -4, 4, 4);
        if (!frame.contains(boardPoint))
            continue;
        // A frame takes clicks on its edges and title band only, so what
        // lies inside it stays reachable.
        if (it->kind == BoardItem::Kind::Frame) {
            // In a frame of 200 by 150 the open part runs from (20, 36) to (180, 130): a point at
            // (100, 80) passes through, one at (100, 20) in the title band hits. A frame no wider
            // than 40 or no taller than 56 has no valid inner part and is hit anywhere.
            const QRectF inner = positiveFrame(*it).adjusted(20, 36, -20, -20);
            if (inner.isValid() && inner.contains(boardPoint))
                continue;
        }
        return it->id;
    }
    for (const QUuid &id : m_cardOrder) {
        if (const CardItem *card = m_cards.value(id); card && card->rect().contains(boardPoint))
            return id;
    }
    return std::nullopt;
}

std::optional<QUuid> FreeformCanvas::itemAt(const QPointF &boardPoint) const
{
    // Topmost first, so the first card or object met is the one seen at that point. The two layers
    // are passed over because they are set to the extent of the whole board.
    for (QGraphicsItem *shown : m_scene->items(boardPoint, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (shown == m_connectors || shown == m_ghosts)
            continue;
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            if (*it == shown)
                return it.key();
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
            if (*it == shown)
                return it.key();
    }
    return std::nullopt;
}

void FreeformCanvas::setSelectedObjects(const IdSet &ids)
{
    if (ids == m_selectedObjects)
        return;
    // The old set is kept so that the objects losing the selection are restacked and redrawn along
    // with those gaining it.
    const IdSet before = std::exchange(m_selectedObjects, ids);
    // Walks m_items because the stacking value needs each object's index in it.
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        const BoardItem &item = m_items.at(index);
        if (!before.contains(item.id) && !ids.contains(item.id))
            continue;
        if (ObjectItem *object = m_objects.value(item.id)) {
            object->setZValue(FreeformLayers::objectZ(BoardObjectGeometry::zIndex(item, ids.contains(item.id)), index,
                                                      m_items.size()));
            object->update();
        }
    }
    m_connectors->update();
    placeConnectorControls();
    // The handles of a frame or connector are painted in the foreground and belong to no item, so
    // item updates alone would leave old ones behind.
    viewport()->update();
}

QRectF FreeformCanvas::visibleBoardRect() const
{
    // In board points: at zoom 0.5 a view of 800 by 600 covers 1600 by 1200 of the board.
    return mapToScene(viewport()->rect()).boundingRect();
}

// A card lines up with frames and with other cards, not with the remaining objects. It is left out
// itself, or it would snap to its own place.
QList<QRectF> FreeformCanvas::cardSnapTargets(const QUuid &card) const
{
    QList<QRectF> targets = m_frameRects;
    for (const QUuid &id : m_cardOrder) {
        if (id != card)
            targets.append(m_cards.value(id)->rect());
    }
    return targets;
}

// An object, in contrast, lines up with every card and with every other object that is not a
// connector.
QList<QRectF> FreeformCanvas::objectSnapTargets(const QUuid &object) const
{
    QList<QRectF> targets;
    for (const QUuid &id : m_cardOrder)
        targets.append(m_cards.value(id)->rect());
    for (const BoardItem &item : m_items) {
        if (!item.isConnector() && item.id != object)
            targets.append(positiveFrame(item));
    }
    return targets;
}

IdTable<QRectF> FreeformCanvas::connectorFrames() const
{
    IdTable<QRectF> cards;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        cards.insert(it.key(), (*it)->rect());
    // A card being dragged is drawn at its live place, not its stored one.
    if (m_drag && m_drag->card && cards.contains(m_drag->id))
        cards[m_drag->id] = QRectF(m_drag->base, m_drag->size);
    return ConnectorGeometry::frames(m_items, cards, m_connectorDrag.id(), m_connectorDrag.offset());
}

void FreeformCanvas::updateLiveMove(const QUuid &id, const QSizeF &offset)
{
    // Connectors follow a moving card or object only when one touches it.
    if (!offset.isNull()) {
        // The first test spares the search through the items on later steps of the same move.
        if (m_connectorDrag.id() == id || ConnectorGeometry::touches(m_items, id))
            m_connectorDrag.setMove(id, offset);
    } else if (m_connectorDrag.id()) {
        m_connectorDrag.clear();
    }
}

// Only one object is live at a time. When another takes over, the former one is cleared first, so
// it is refreshed without the live state.
void FreeformCanvas::setLive(const QUuid &id, const BoardObjectGeometry::Live &live)
{
    if (m_liveID && *m_liveID != id)
        clearLive();
    m_liveID = id;
    m_live = live;
    updateObjectItem(id);
    placeOverlays();
}

void FreeformCanvas::clearLive()
{
    if (!m_liveID)
        return;
    // Emptied before the item is refreshed, so the refresh finds no live state left.
    const QUuid id = *std::exchange(m_liveID, std::nullopt);
    m_live = {};
    updateObjectItem(id);
}

// Runs again for each size of the marquee and always adds to the base sets, not to the present
// selection. With A in the base, drawing over B gives A and B; drawing back gives A alone again.
// Connectors are not caught.
void FreeformCanvas::applyMarquee(const QRectF &rect)
{
    IdSet cards;
    for (const QUuid &id : m_cardOrder) {
        if (m_cards.value(id)->rect().intersects(rect))
            cards.insert(id);
    }
    IdSet objects;
    for (const BoardItem &item : m_items) {
        if (!item.isConnector() && positiveFrame(item).intersects(rect))
            objects.insert(item.id);
    }
    // Cards take precedence over objects.
    if (!cards.isEmpty() || !m_marqueeBaseCards.isEmpty()) {
        const IdSet chosen = m_marqueeBaseCards + cards;
        // Selecting is skipped when the set is the same, as it is for most small moves of the
        // pointer.
        if (chosen != m_board.selectedIDs())
            m_board.selectCards(chosen);
        setSelectedObjects({});
    } else if (!objects.isEmpty() || !m_marqueeBaseObjects.isEmpty()) {
        // Cards and objects are not selected together here: whichever kind is chosen, the other is
        // cleared.
        setSelectedObjects(m_marqueeBaseObjects + objects);
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
    } else {
        setSelectedObjects({});
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
    }
}

void FreeformCanvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Paints the choice rebuild() stored, so drawing reads no preferences and agrees with the
    // extent stored beside it.
    m_backdrop.paint(*painter, rect, m_extent, m_shownBackdrop, palette());
}

std::optional<QUuid> FreeformCanvas::resizableFrame() const
{
    // Handles are for a frame selected alone. With a single connector selected the lookup below
    // finds no item, which also gives none.
    if (m_selectedObjects.size() != 1)
        return std::nullopt;
    const QUuid id = *m_selectedObjects.cbegin();
    const ObjectItem *object = m_objects.value(id);
    if (!object || object->item().kind != BoardItem::Kind::Frame)
        return std::nullopt;
    return id;
}

// Draws in board points over the items, so handles and outlines grow and shrink with the zoom.
void FreeformCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    const QColor accent = PanelStyle::accent(palette());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The frame's outline and corner handles.
    if (const std::optional<QUuid> frame = resizableFrame(); frame && !m_crop) {
        // The stored rectangle can be read without a test because resizableFrame() has just found
        // the object's item. During a resize the live one is drawn instead.
        const QRectF shown = m_resize ? m_resize->rect : *objectRect(*frame);
        painter->setPen(QPen(accent, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(shown.adjusted(0.75, 0.75, -0.75, -0.75), 9.25, 9.25);
        painter->setBrush(Qt::white);
        for (const QPointF &corner : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()})
            painter->drawEllipse(corner, 5.25, 5.25);
    }
    // A selected connector's end handles, at its ends or where one is dragged.
    if (const std::optional<QUuid> link = editableConnector()) {
        if (const std::optional<BoardItem> connector = object(*link)) {
            if (const std::optional<ConnectorGeometry::Curve> curve =
                    ConnectorGeometry::curveOf(*connector, connectorFrames())) {
                painter->setPen(QPen(Qt::white, 1.5));
                painter->setBrush(accent);
                for (const bool from : {true, false}) {
                    QPointF at = from ? curve->start : curve->end;
                    // The end under the pointer is drawn where it is held; the other stays on the
                    // curve.
                    if (m_endDrag && m_endDrag->link == *link && m_endDrag->from == from)
                        at = m_endDrag->point;
                    painter->drawEllipse(at, 4.75, 4.75);
                }
            }
        }
    }
    // The ring round what a connector being drawn would join.
    if (m_connecting && m_connecting->hover) {
        const IdTable<QRectF> frames = connectorFrames();
        // The hovered thing may have left the board since it was noted; then no ring is drawn.
        if (const auto hovered = frames.constFind(*m_connecting->hover); hovered != frames.cend()) {
            painter->setPen(QPen(accent, 2.5));
            painter->setBrush(Qt::NoBrush);
            // The ring runs just inside a card's edge, but 3 outside an object's.
            const QRectF ring = m_cards.contains(*m_connecting->hover) ? hovered->adjusted(1.25, 1.25, -1.25, -1.25)
                                                                     : hovered->adjusted(-3, -3, 3, 3);
            painter->drawRoundedRect(ring, 6, 6);
        }
    }
    // The crop editor: the picture outside the window dimmed, the window
    // outlined and its four corners.
    if (m_crop) {
        if (const std::optional<QRectF> frame = displayFrame(m_crop->id)) {
            // The draft is in fractions of the frame. A draft from 0.25 with width 0.5, on a frame
            // 400 wide at 100, gives a window from 200 to 400.
            const QRectF window(frame->left() + m_crop->draft.left() * frame->width(),
                                frame->top() + m_crop->draft.top() * frame->height(),
                                m_crop->draft.width() * frame->width(), m_crop->draft.height() * frame->height());
            QPainterPath mask;
            // With this rule a point inside both rectangles counts as outside, which leaves the
            // window clear and dims only the picture round it.
            mask.setFillRule(Qt::OddEvenFill);
            mask.addRect(*frame);
            mask.addRect(window);
            painter->fillPath(mask, QColor(0, 0, 0, int(255 * 0.45)));
            painter->setPen(QPen(Qt::white, 1.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(window);
            painter->setPen(QPen(accent, 1.5));
            painter->setBrush(Qt::white);
            for (const QPointF &corner : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()})
                painter->drawEllipse(corner, 4.75, 4.75);
        }
    }
    if (m_marquee) {
        QColor fill = accent;
        fill.setAlphaF(0.1f);
        QColor edge = accent;
        edge.setAlphaF(0.7f);
        // A marquee drawn straight across or down has no height or width; it is shown at least 1
        // thick about the same centre.
        const QRectF shown(m_marquee->center() - QPointF(std::max(m_marquee->width(), 1.0) / 2,
                                                         std::max(m_marquee->height(), 1.0) / 2),
                           QSizeF(std::max(m_marquee->width(), 1.0), std::max(m_marquee->height(), 1.0)));
        painter->setPen(QPen(edge, 1));
        painter->setBrush(fill);
        painter->drawRect(shown);
    }
    // The snap guides, across the board.
    QColor guide = accent;
    guide.setAlphaF(0.85f);
    for (const FreeformDrag::SnapLine &line : std::as_const(m_snapLines)) {
        if (line.axis == FreeformDrag::SnapLine::Axis::vertical)
            painter->fillRect(QRectF(line.position - 0.5, rect.top(), 1, rect.height()), guide);
        else
            painter->fillRect(QRectF(rect.left(), line.position - 0.5, rect.width(), 1), guide);
    }
    painter->restore();
}

// Moves only what is placed by the view's size. The extent and the cards' automatic places depend
// on that size too, but they are worked out in rebuild().
void FreeformCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    placeEmptyHint();
    placeOverlays();
    placeMinimap();
}

void FreeformCanvas::hideEvent(QHideEvent *event)
{
    // A window closing, or the board put away, keeps what was typed.
    commitEdit();
    endDrag(false);
    QGraphicsView::hideEvent(event);
}

void FreeformCanvas::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The base class has moved the contents by now, so the overlays are placed by the new scroll
    // position and the map shows the new visible part.
    placeOverlays();
    placeMinimap();
}

void FreeformCanvas::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The kept pictures were drawn in the old colours. The backdrop choice is read again
        // because it records whether the style is dark, and it is stored before the cache is
        // dropped so that the next paint uses it.
        m_pictures.clear();
        m_shownBackdrop = backdrop();
        resetCachedContent();
        for (ObjectItem *object : std::as_const(m_objects))
            object->update();
        viewport()->update();
    }
}

} // namespace velto
