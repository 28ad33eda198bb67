#include "app/board/view/FreeformCanvas.h"

#include "app/binder/BinderSymbols.h"
#include "app/board/rules/BoardViewport.h"
#include "app/board/rules/CardMetrics.h"
#include "app/board/rules/ConnectorGeometry.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/DottedGrid.h"
#include "app/board/view/BoardObjectFaces.h"
#include "app/board/view/CardFigures.h"
#include "app/board/view/CardMenus.h"
#include "app/board/view/CorkboardView.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

namespace Keys = CorkboardRules::Keys;

constexpr double minimumZoom = 0.4;
constexpr double maximumZoom = 2.0;

QRectF positiveFrame(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

// Stacking of the layers: frames under connectors under the other objects
// under the cards; a dragged card above everything.
constexpr double frameLayer = -2;
constexpr double connectorLayer = -1;
constexpr double objectLayer = 0;
constexpr double cardLayer = 1;
constexpr double draggedLayer = 5;

// The field over an object being edited: it ends the edit when it loses the
// keyboard (not to a menu or another window) and on Escape.
class ObjectTextField final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void()> onFinished;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            finish();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
            finish();
    }

private:
    void finish()
    {
        if (onFinished)
            QTimer::singleShot(0, this, [this] {
                if (onFinished)
                    onFinished();
            });
    }
};

// Kinds whose text is edited in place.
bool editsText(BoardItem::Kind kind)
{
    using Kind = BoardItem::Kind;
    return kind != Kind::Line && kind != Kind::Arrow && kind != Kind::Connector && kind != Kind::Image
           && kind != Kind::File && kind != Kind::Link;
}

} // namespace

// One card: its picture from the board's cache, drawn at its place.
class FreeformCanvas::CardItem final : public QGraphicsItem {
public:
    CardItem(FreeformCanvas &canvas, BinderItem item, IndexCardFace face, const QSizeF &size)
        : m_canvas(canvas), m_item(std::move(item)), m_face(std::move(face)), m_size(size)
    {
        setZValue(cardLayer);
        setAcceptedMouseButtons(Qt::NoButton); // the view handles the pointer
    }
    const BinderItem &item() const { return m_item; }
    QRectF rect() const { return QRectF(pos(), m_size); }
    QRectF boundingRect() const override
    {
        const int margin = IndexCardPainter::margin;
        return QRectF(QPointF(-margin, -margin), m_size + QSizeF(2 * margin, 2 * margin));
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Drawn for the zoom it is seen at when magnified, so its text
        // stays sharp (smaller, the picture is scaled down smoothly).
        const qreal ratio = m_canvas.devicePixelRatioF() * std::max(1.0, m_canvas.zoom());
        const QPixmap &picture = m_canvas.m_pictures.picture(m_face, m_size, m_canvas.style(), ratio);
        const int margin = IndexCardPainter::margin;
        painter->drawPixmap(QPointF(-margin, -margin), picture);
    }

private:
    FreeformCanvas &m_canvas;
    BinderItem m_item;
    IndexCardFace m_face;
    QSizeF m_size;
};

// One board object, drawn in its frame; a line is drawn from its stored
// start to its end.
class FreeformCanvas::ObjectItem final : public QGraphicsItem {
public:
    ObjectItem(FreeformCanvas &canvas, BoardItem item) : m_canvas(canvas), m_item(std::move(item))
    {
        setZValue(m_item.kind == BoardItem::Kind::Frame ? frameLayer : objectLayer);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    const BoardItem &item() const { return m_item; }
    QRectF boundingRect() const override { return positiveFrame(m_item).adjusted(-8, -8, 8, 8); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // While its text is edited, the field over it shows the text.
        BoardItem shown = m_item;
        if (m_canvas.m_editingID == m_item.id)
            shown.text.clear();
        BoardObjectFaces::paint(*painter, shown, m_canvas.style(), m_canvas.m_selectedObjects.contains(m_item.id),
                                m_canvas.pictureOf(m_item));
    }

private:
    FreeformCanvas &m_canvas;
    BoardItem m_item;
};

// Every connector of the board in one layer that takes no clicks; it alone
// follows a live move.
class FreeformCanvas::ConnectorLayer final : public QGraphicsItem {
public:
    explicit ConnectorLayer(FreeformCanvas &canvas) : m_canvas(canvas)
    {
        setZValue(connectorLayer);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void setExtent(const QSizeF &extent)
    {
        prepareGeometryChange();
        m_extent = extent;
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_extent); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const FreeformCanvas &canvas = m_canvas;
        const QHash<QUuid, QRectF> frames = canvas.connectorFrames();
        const CardStyle style = canvas.style();
        painter->setRenderHint(QPainter::Antialiasing);
        for (const BoardItem &item : canvas.m_items) {
            if (!item.isConnector())
                continue;
            const std::optional<ConnectorGeometry::Curve> curve = ConnectorGeometry::curveOf(item, frames);
            if (!curve)
                continue;
            const bool selected = canvas.m_selectedObjects.contains(item.id);
            QColor colour = selected ? style.accent() : BoardObjectFaces::colourOf(item, style);
            if (!selected && !item.color)
                colour = style.secondary();
            colour.setAlphaF(0.9f);
            painter->setPen(QPen(colour, selected ? 3.5 : 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(curve->path());
            if (item.directed.value_or(true)) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(colour);
                painter->drawPath(ConnectorGeometry::arrowhead(*curve));
            }
            if (!item.text.isEmpty()) {
                QFont font = style.caption2Font();
                const QFontMetricsF metrics(font);
                const QRectF box = metrics.boundingRect(QRectF(0, 0, 240, 60), Qt::AlignCenter | Qt::TextWordWrap,
                                                        item.text);
                const QPointF m = curve->midpoint();
                const QRectF pill(m.x() - box.width() / 2 - 6, m.y() - box.height() / 2 - 2, box.width() + 12,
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
        // The connector being drawn, dashed, and the anchor dots of its
        // source and of what lies under the pointer.
        if (const std::optional<Connecting> &connecting = canvas.m_connecting) {
            const QColor accent = style.accent();
            if (const auto from = frames.constFind(connecting->from); from != frames.cend()) {
                const ConnectorGeometry::Curve curve = ConnectorGeometry::curve(
                    *from, QRectF(connecting->point, QSizeF(0, 0)), connecting->fromSide, std::nullopt);
                QPen dashed(accent, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
                dashed.setDashPattern({2.5, 2});
                painter->setPen(dashed);
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(curve.path());
            }
            QList<QUuid> dotted{connecting->from};
            if (connecting->hover)
                dotted.append(*connecting->hover);
            painter->setPen(QPen(accent, 1.5));
            painter->setBrush(Qt::white);
            for (const QUuid &id : dotted) {
                const auto frame = frames.constFind(id);
                if (frame == frames.cend())
                    continue;
                for (const BoardItem::AnchorSide side : BoardItem::allSides())
                    painter->drawEllipse(ConnectorGeometry::anchorPoint(*frame, side), 3.5, 3.5);
            }
        }
    }

private:
    FreeformCanvas &m_canvas;
    QSizeF m_extent;
};

// The minimap: every object as a mark (frames as outlines), the cards in
// the accent colour, and the part in view.
class FreeformCanvas::Minimap final : public QWidget {
public:
    explicit Minimap(FreeformCanvas &canvas) : QWidget(&canvas), m_canvas(canvas)
    {
        setObjectName(QStringLiteral("boardMinimap"));
        setToolTip(FreeformCanvas::tr("The whole board \u2014 click or drag to scroll there"));
        setCursor(Qt::PointingHandCursor);
    }
    BoardViewport::Minimap geometry() const { return BoardViewport::Minimap::of(m_canvas.m_extent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const BoardViewport::Minimap map = geometry();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(QPointF(0, 0), map.size);
        QColor ground = palette().color(QPalette::Window);
        ground.setAlphaF(0.92f);
        p.setPen(QPen(PanelStyle::separator(palette()), 1));
        p.setBrush(ground);
        p.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setClipRect(bounds);
        QColor secondary = PanelStyle::secondary(palette());
        for (const BoardItem &item : m_canvas.m_items) {
            if (item.isConnector())
                continue;
            const QRectF mark = map.drawn(positiveFrame(item));
            if (item.kind == BoardItem::Kind::Frame) {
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
        for (const QUuid &id : m_canvas.m_cardOrder)
            p.drawRect(map.drawn(m_canvas.m_cards.value(id)->rect()));
        const QRectF view = map.viewport(m_canvas.visibleBoardRect());
        if (!view.isEmpty()) {
            p.setPen(QPen(PanelStyle::accent(palette()), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(view);
        }
    }
    void mousePressEvent(QMouseEvent *event) override { jump(event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            jump(event->position());
    }

private:
    void jump(const QPointF &at) { m_canvas.centreOn(geometry().boardPoint(at)); }
    FreeformCanvas &m_canvas;
};

FreeformCanvas::FreeformCanvas(CorkboardView &board, QWidget *parent)
    : QGraphicsView(parent), m_board(board), m_scene(new QGraphicsScene(this))
{
    setObjectName(QStringLiteral("freeformCanvas"));
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Only the items that change are drawn again.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setCacheMode(QGraphicsView::CacheNone);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    m_figures = new CardFigures(board.model(), this);
    connect(m_figures, &CardFigures::ready, this, [this] { viewport()->update(); });
    m_connectors = new ConnectorLayer(*this);
    m_scene->addItem(m_connectors);
    connect(&m_connectorDrag, &BoardConnectorDrag::changed, this, [this] { m_connectors->update(); });

    // The hint of an empty board, centred over it.
    m_hint = new QWidget(viewport());
    m_hint->setObjectName(QStringLiteral("emptyBoardHint"));
    auto *column = new QVBoxLayout(m_hint);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(10);
    auto *title = new QLabel(tr("An empty board"), m_hint);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    PanelStyle::setForeground(title, PanelStyle::secondary(palette()));
    m_hintText = new QLabel(
        tr("Add documents with the ⊞ button, double-click for a sticky note, or drag files straight in."), m_hint);
    m_hintText->setWordWrap(true);
    m_hintText->setAlignment(Qt::AlignCenter);
    m_hintText->setMaximumWidth(340);
    PanelStyle::setForeground(m_hintText, PanelStyle::tertiary(palette()));
    m_addAll = new QPushButton(tr("Add All Documents"), m_hint);
    m_addAll->setObjectName(QStringLiteral("addAllDocuments"));
    column->addWidget(title);
    column->addWidget(m_hintText);
    column->addWidget(m_addAll, 0, Qt::AlignHCenter);
    connect(m_addAll, &QPushButton::clicked, this, [this] {
        const BinderItem container = m_board.containerItem();
        const QList<QUuid> ids = CorkboardRules::placeAllIDs(container, m_board.isRootContainer());
        if (ids.isEmpty() || m_board.model().projectURL().isEmpty())
            return;
        ProjectBoardSession::of(m_board.model()).editing().setOnBoard(QSet<QUuid>(ids.cbegin(), ids.cend()),
                                                                     container.id);
    });
    m_hint->hide();
    m_minimap = new Minimap(*this);
    m_minimap->hide();
}

FreeformCanvas::~FreeformCanvas()
{
    // The items point back at the canvas: they go first.
    m_scene->clear();
}

CardStyle FreeformCanvas::style() const
{
    Preferences &prefs = m_board.prefs();
    CardStyle style = CardStyle::from(
        palette(), font(), prefs.stringValue(QLatin1String(Keys::panelTextSize), QStringLiteral("medium")),
        prefs.stringValue(QLatin1String(Keys::editableTextSize), QStringLiteral("medium")));
    style.locale = locale();
    return style;
}

QUuid FreeformCanvas::boardID() const
{
    return m_board.containerItem().id;
}

double FreeformCanvas::zoom() const
{
    const double stored = m_board.prefs().doubleValue(QLatin1String(Keys::boardZoom), 1.0);
    return std::isfinite(stored) && stored > 0 ? stored : 1.0;
}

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
    m_extent = CardMetrics::canvasExtent(cards, m_items, scale, visible.width(), visible.height(), z);

    const CardStyle cardStyle = style();
    m_pictures.setStyle(cardStyle);
    for (CardItem *card : std::as_const(m_cards))
        delete card;
    for (ObjectItem *object : std::as_const(m_objects))
        delete object;
    m_cards.clear();
    m_objects.clear();
    m_cardOrder.clear();
    m_frameRects.clear();

    const IndexCardContext &context = m_board.contextCache().context(model);
    const QSet<QUuid> selected = m_board.selectedIDs();
    const QSizeF cardSize(CardMetrics::cardWidth(scale), CardMetrics::cardHeight(scale));
    QSet<QUuid> shown;
    for (int i = 0; i < cards.size(); ++i) {
        const BinderItem &child = cards.at(i);
        const IndexCardPresentation presentation =
            IndexCardPresentations::make(child, model, context, std::nullopt, std::nullopt);
        auto *card = new CardItem(*this, child,
                                  IndexCardFace::of(child, presentation, selected.contains(child.id), cardSize.height()),
                                  cardSize);
        card->setPos(CardMetrics::boardPosition(i, child, scale, visible.width()));
        m_scene->addItem(card);
        m_cards.insert(child.id, card);
        m_cardOrder.append(child.id);
        shown.insert(child.id);
    }
    m_pictures.keepOnly(shown);
    QSet<QUuid> objects;
    for (const BoardItem &item : std::as_const(m_items)) {
        if (item.isConnector())
            continue;
        objects.insert(item.id);
        if (item.kind == BoardItem::Kind::Frame)
            m_frameRects.append(positiveFrame(item));
        auto *object = new ObjectItem(*this, item);
        m_scene->addItem(object);
        m_objects.insert(item.id, object);
    }
    // A selection of objects no longer on this board goes.
    QSet<QUuid> kept;
    for (const QUuid &id : std::as_const(m_selectedObjects)) {
        if (objects.contains(id) || std::any_of(m_items.cbegin(), m_items.cend(),
                                                 [&id](const BoardItem &item) { return item.id == id; }))
            kept.insert(id);
    }
    m_selectedObjects = kept;

    m_connectors->setExtent(m_extent);
    m_scene->setSceneRect(QRectF(QPointF(0, 0), m_extent));
    setTransform(QTransform::fromScale(z, z));
    m_connectors->update();
    placeEmptyHint();
    placeEditor();
    placeMinimap();
    if (m_editAfterRebuild && m_objects.contains(*m_editAfterRebuild))
        beginEditing(*std::exchange(m_editAfterRebuild, std::nullopt));
    viewport()->update();
}

void FreeformCanvas::placeEmptyHint()
{
    const bool empty = m_cards.isEmpty() && m_items.isEmpty();
    m_hint->setVisible(empty);
    if (!empty)
        return;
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
    const QSize size = m_minimap->geometry().size.toSize();
    const QRect area = viewport()->geometry();
    m_minimap->setGeometry(area.right() - size.width() - 10, area.top() + 10, size.width(), size.height());
    m_minimap->raise();
    m_minimap->update();
}

void FreeformCanvas::centreOn(const QPointF &boardPoint)
{
    const double z = zoom();
    const QSizeF visible(viewport()->size());
    const QPointF origin = BoardViewport::clampedOrigin(boardPoint * z - QPointF(visible.width() / 2, visible.height() / 2),
                                                        m_extent * z, visible);
    horizontalScrollBar()->setValue(int(std::round(origin.x())));
    verticalScrollBar()->setValue(int(std::round(origin.y())));
}

std::optional<QRectF> FreeformCanvas::cardRect(const QUuid &id) const
{
    const CardItem *card = m_cards.value(id);
    return card ? std::optional<QRectF>(card->rect()) : std::nullopt;
}

std::optional<QRectF> FreeformCanvas::objectRect(const QUuid &id) const
{
    const ObjectItem *object = m_objects.value(id);
    return object ? std::optional<QRectF>(positiveFrame(object->item())) : std::nullopt;
}

std::optional<QUuid> FreeformCanvas::hitTest(const QPointF &boardPoint) const
{
    for (auto it = m_items.crbegin(); it != m_items.crend(); ++it) {
        if (it->isConnector())
            continue;
        const QRectF frame = positiveFrame(*it).adjusted(-4, -4, 4, 4);
        if (!frame.contains(boardPoint))
            continue;
        // A frame takes clicks on its edges and title band only, so what
        // lies inside it stays reachable.
        if (it->kind == BoardItem::Kind::Frame) {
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

void FreeformCanvas::setSelectedObjects(const QSet<QUuid> &ids)
{
    if (ids == m_selectedObjects)
        return;
    const QSet<QUuid> before = std::exchange(m_selectedObjects, ids);
    for (const QUuid &id : before + ids) {
        if (ObjectItem *object = m_objects.value(id))
            object->update();
    }
    m_connectors->update();
}

QRectF FreeformCanvas::visibleBoardRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

QList<QRectF> FreeformCanvas::cardSnapTargets(const QUuid &card) const
{
    QList<QRectF> targets = m_frameRects;
    for (const QUuid &id : m_cardOrder) {
        if (id != card)
            targets.append(m_cards.value(id)->rect());
    }
    return targets;
}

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

QHash<QUuid, QRectF> FreeformCanvas::connectorFrames() const
{
    QHash<QUuid, QRectF> cards;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        cards.insert(it.key(), (*it)->rect());
    return ConnectorGeometry::frames(m_items, cards, m_connectorDrag.id(), m_connectorDrag.offset());
}

void FreeformCanvas::setQuickConnect(bool on)
{
    if (m_quickConnect == on)
        return;
    m_quickConnect = on;
    if (!on)
        m_connecting.reset();
    viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    m_connectors->update();
}

void FreeformCanvas::finishConnecting(const QPointF &at)
{
    const std::optional<Connecting> connecting = std::exchange(m_connecting, std::nullopt);
    m_connectors->update();
    if (!connecting || m_board.model().projectURL().isEmpty())
        return;
    const std::optional<QUuid> target = hitTest(at);
    // Dropped on nothing, or back on its source: nothing is made.
    if (!target || *target == connecting->from)
        return;
    const auto joined = [&](const BoardItem &item) {
        return item.isConnector() && ((item.fromID == connecting->from && item.toID == target)
                                      || (item.fromID == target && item.toID == connecting->from));
    };
    if (std::any_of(m_items.cbegin(), m_items.cend(), joined))
        return;
    const QHash<QUuid, QRectF> frames = connectorFrames();
    BoardItem link;
    link.id = QUuid::createUuid();
    link.kind = BoardItem::Kind::Connector;
    link.fromID = connecting->from;
    link.toID = *target;
    // A stored value that is not a yes or no counts as yes.
    link.directed = m_board.prefs().boolValue(QStringLiteral("freeformDirectedConnectors"), true);
    if (connecting->fromSide)
        link.fromSide = BoardItem::sideName(*connecting->fromSide);
    if (const auto frame = frames.constFind(*target); frame != frames.cend())
        link.toSide = BoardItem::sideName(ConnectorGeometry::nearestSide(*frame, at));
    ProjectBoards &boards = ProjectBoardSession::of(m_board.model()).boards();
    QList<BoardItem> items = boards.boardItemsForBoard(boardID());
    items.append(link);
    boards.setBoardList(boardID(), items);
    boards.saveBoard();
}

void FreeformCanvas::updateLiveMove(const QUuid &id, const QSizeF &offset)
{
    // Connectors follow a moving card or object only when one touches it.
    if (!offset.isNull()) {
        if (m_connectorDrag.id() == id || ConnectorGeometry::touches(m_items, id))
            m_connectorDrag.setMove(id, offset);
    } else if (m_connectorDrag.id()) {
        m_connectorDrag.clear();
    }
}

void FreeformCanvas::selectObjectClicked(const QUuid &id, Qt::KeyboardModifiers modifiers)
{
    QSet<QUuid> ids = m_selectedObjects;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (!ids.remove(id))
            ids.insert(id);
    } else if (!ids.contains(id)) {
        ids = {id};
    }
    setSelectedObjects(ids);
    // A press on an object ends the card selection.
    if (!m_board.selectedIDs().isEmpty())
        m_board.clearGridSelection();
}

void FreeformCanvas::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The dotted backdrop: the text background with a dot every 24 points.
    painter->fillRect(rect, palette().color(QPalette::Base));
    if (!m_board.prefs().boolValue(QStringLiteral("freeformShowGrid"), true))
        return;
    QColor dots = PanelStyle::secondary(palette());
    dots.setAlphaF(0.3f);
    const QRectF area = rect.intersected(QRectF(QPointF(0, 0), m_extent));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(dots);
    const double pitch = DottedGrid::pitch;
    const double half = DottedGrid::diameter / 2;
    for (double y = DottedGrid::first + std::floor(std::max(0.0, area.top() - DottedGrid::first) / pitch) * pitch;
         y < area.bottom() + half; y += pitch) {
        for (double x = DottedGrid::first + std::floor(std::max(0.0, area.left() - DottedGrid::first) / pitch) * pitch;
             x < area.right() + half; x += pitch)
            painter->drawEllipse(QPointF(x, y), half, half);
    }
    painter->restore();
}

std::optional<QUuid> FreeformCanvas::resizableFrame() const
{
    if (m_selectedObjects.size() != 1)
        return std::nullopt;
    const QUuid id = *m_selectedObjects.cbegin();
    const ObjectItem *object = m_objects.value(id);
    if (!object || object->item().kind != BoardItem::Kind::Frame)
        return std::nullopt;
    return id;
}

void FreeformCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    // The frame's outline and corner handles, at screen size.
    if (const std::optional<QUuid> frame = resizableFrame()) {
        const QRectF shown = m_resize ? m_resize->rect : *objectRect(*frame);
        const double z = FreeformDrag::usableZoom(zoom());
        const QColor accent = PanelStyle::accent(palette());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(accent, 1.5 / z));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(shown, 10, 10);
        painter->setBrush(Qt::white);
        for (const QPointF &corner : {shown.topLeft(), shown.topRight(), shown.bottomLeft(), shown.bottomRight()})
            painter->drawEllipse(corner, 6 / z, 6 / z);
        painter->restore();
    }
    if (m_marquee) {
        const QColor accent = PanelStyle::accent(palette());
        QColor fill = accent;
        fill.setAlphaF(0.1f);
        QColor edge = accent;
        edge.setAlphaF(0.7f);
        const QRectF shown(m_marquee->topLeft(), QSizeF(std::max(m_marquee->width(), 1.0),
                                                        std::max(m_marquee->height(), 1.0)));
        painter->save();
        painter->setPen(QPen(edge, 1 / zoom()));
        painter->setBrush(fill);
        painter->drawRect(shown);
        painter->restore();
    }
    if (m_snapLines.isEmpty())
        return;
    painter->save();
    QPen pen(PanelStyle::accent(palette()), 1 / zoom(), Qt::DashLine);
    painter->setPen(pen);
    for (const FreeformDrag::SnapLine &line : m_snapLines) {
        if (line.axis == FreeformDrag::SnapLine::Axis::vertical)
            painter->drawLine(QPointF(line.position, rect.top()), QPointF(line.position, rect.bottom()));
        else
            painter->drawLine(QPointF(rect.left(), line.position), QPointF(rect.right(), line.position));
    }
    painter->restore();
}

void FreeformCanvas::mousePressEvent(QMouseEvent *event)
{
    // The middle button, or the left one with Alt, pans: Alt alone is often
    // the window manager's.
    const bool pan = event->button() == Qt::MiddleButton
                     || (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::AltModifier));
    if (pan) {
        m_panFrom = event->position().toPoint();
        m_panOrigin = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF point = mapToScene(event->position().toPoint());
    if (m_quickConnect) {
        if (const std::optional<QUuid> from = hitTest(point)) {
            const QHash<QUuid, QRectF> frames = connectorFrames();
            Connecting connecting{*from, std::nullopt, point, from};
            if (const auto frame = frames.constFind(*from); frame != frames.cend())
                connecting.fromSide = ConnectorGeometry::nearestSide(*frame, point);
            m_connecting = connecting;
            m_connectors->update();
        }
        event->accept();
        return;
    }
    // A corner handle of the frame selected alone: 32 screen points across.
    if (const std::optional<QUuid> frame = resizableFrame()) {
        const QRectF rect = *objectRect(*frame);
        const double reach = 16 / zoom();
        for (const QPointF &corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}) {
            const QPointF at(rect.left() + corner.x() * rect.width(), rect.top() + corner.y() * rect.height());
            if (std::abs(point.x() - at.x()) <= reach && std::abs(point.y() - at.y()) <= reach) {
                m_resize = Resize{*frame, rect, corner, rect, event->position().toPoint()};
                event->accept();
                return;
            }
        }
    }
    const std::optional<QUuid> hit = hitTest(point);
    m_drag.reset();
    if (!hit) {
        // A connector near the point takes the click; else the empty canvas
        // ends both selections and may start a marquee.
        QHash<QUuid, QRectF> cards;
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            cards.insert(it.key(), (*it)->rect());
        const std::optional<QUuid> connector =
            ConnectorGeometry::connectorAt(m_items, ConnectorGeometry::frames(m_items, cards), point, zoom());
        if (connector) {
            QSet<QUuid> ids = m_selectedObjects;
            if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && !ids.isEmpty()) {
                if (!ids.remove(*connector))
                    ids.insert(*connector);
            } else {
                ids = {*connector};
            }
            setSelectedObjects(ids);
            if (!m_board.selectedIDs().isEmpty())
                m_board.clearGridSelection();
            event->accept();
            return;
        }
        const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
        m_marqueeBaseCards = extend ? m_board.selectedIDs() : QSet<QUuid>();
        m_marqueeBaseObjects = extend ? m_selectedObjects : QSet<QUuid>();
        if (!extend) {
            setSelectedObjects({});
            m_board.clearGridSelection();
        }
        m_marqueeStart = point;
        event->accept();
        return;
    }
    Drag drag;
    drag.id = *hit;
    drag.pressed = event->position().toPoint();
    if (CardItem *card = m_cards.value(*hit)) {
        drag.card = true;
        drag.base = card->pos();
        drag.size = card->rect().size();
        drag.others = cardSnapTargets(*hit);
        const Qt::KeyboardModifiers held = event->modifiers();
        if (!m_board.selectedIDs().contains(*hit) || held & (Qt::ShiftModifier | Qt::ControlModifier))
            m_board.selectCard(*hit, held.testFlag(Qt::ControlModifier) ? CardSelection::ClickKind::toggle
                                     : held.testFlag(Qt::ShiftModifier) ? CardSelection::ClickKind::range
                                                                        : CardSelection::ClickKind::plain);
        // A press on a card ends a selection of one object.
        if (m_selectedObjects.size() == 1)
            setSelectedObjects({});
    } else if (ObjectItem *object = m_objects.value(*hit)) {
        const QRectF frame = positiveFrame(object->item());
        drag.base = frame.topLeft();
        drag.size = frame.size();
        drag.others = objectSnapTargets(*hit);
        selectObjectClicked(*hit, event->modifiers());
        if (object->item().locked.value_or(false)) {
            event->accept();
            return;
        }
    }
    m_drag = drag;
    event->accept();
}

void FreeformCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_connecting && (event->buttons() & Qt::LeftButton)) {
        const QPointF at = mapToScene(event->position().toPoint());
        m_connecting->point = at;
        m_connecting->hover = hitTest(at);
        m_connectors->update();
        event->accept();
        return;
    }
    if (m_resize && (event->buttons() & Qt::LeftButton)) {
        const QPoint travel = event->position().toPoint() - m_resize->pressed;
        const double z = FreeformDrag::usableZoom(zoom());
        const QRectF before = m_resize->rect;
        // From the same base with the whole travel, so the frame never drifts.
        m_resize->rect = FreeformDrag::resizeRect(m_resize->base, m_resize->corner, QSizeF(travel.x() / z, travel.y() / z));
        m_scene->update(before.united(m_resize->rect).adjusted(-20 / z, -20 / z, 20 / z, 20 / z));
        event->accept();
        return;
    }
    if (m_panFrom) {
        const QPoint travel = event->position().toPoint() - *m_panFrom;
        horizontalScrollBar()->setValue(m_panOrigin.x() - travel.x());
        verticalScrollBar()->setValue(m_panOrigin.y() - travel.y());
        event->accept();
        return;
    }
    if (m_marqueeStart && (event->buttons() & Qt::LeftButton)) {
        const QPointF at = mapToScene(event->position().toPoint());
        const QRectF before = m_marquee.value_or(QRectF());
        m_marquee = QRectF(*m_marqueeStart, at).normalized();
        applyMarquee(*m_marquee);
        // The marquee's old and new rectangles are drawn again.
        m_scene->update(before.united(*m_marquee).adjusted(-2, -2, 2, 2));
        event->accept();
        return;
    }
    if (!m_drag || !(event->buttons() & Qt::LeftButton)) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    Drag &drag = *m_drag;
    const QPoint travel = event->position().toPoint() - drag.pressed;
    drag.snapped = FreeformDrag::snap(drag.base, drag.size, QSizeF(travel.x(), travel.y()), zoom(), drag.others);
    drag.moved = true;
    const QPointF at = drag.base + QPointF(drag.snapped.translation.width(), drag.snapped.translation.height());
    if (CardItem *card = m_cards.value(drag.id)) {
        card->setZValue(draggedLayer);
        card->setPos(at);
    } else if (ObjectItem *object = m_objects.value(drag.id)) {
        object->setPos(at - drag.base);
    }
    if (drag.snapped.snapping) {
        m_snapLines = drag.snapped.guides;
        viewport()->update();
    }
    updateLiveMove(drag.id, drag.snapped.translation);
    event->accept();
}

void FreeformCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_connecting && event->button() == Qt::LeftButton) {
        finishConnecting(mapToScene(event->position().toPoint()));
        event->accept();
        return;
    }
    if (m_resize && event->button() == Qt::LeftButton) {
        const Resize resize = *std::exchange(m_resize, std::nullopt);
        const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                        [&resize](const BoardItem &item) { return item.id == resize.id; });
        if (found != m_items.cend() && resize.rect != resize.base && !m_board.model().projectURL().isEmpty()) {
            BoardItem changed = *found;
            changed.x = std::max(resize.rect.left(), 0.0);
            changed.y = std::max(resize.rect.top(), 0.0);
            changed.width = resize.rect.width();
            changed.height = resize.rect.height();
            ProjectBoardSession::of(m_board.model()).editing().updateBoardItem(changed, boardID());
        }
        viewport()->update();
        event->accept();
        return;
    }
    if (m_panFrom && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        m_panFrom.reset();
        viewport()->unsetCursor();
        event->accept();
        return;
    }
    if (m_marqueeStart && event->button() == Qt::LeftButton) {
        const QRectF shown = m_marquee.value_or(QRectF());
        m_marqueeStart.reset();
        m_marquee.reset();
        m_marqueeBaseCards.clear();
        m_marqueeBaseObjects.clear();
        m_scene->update(shown.adjusted(-2, -2, 2, 2));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || !m_drag) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    endDrag(true);
    event->accept();
}

void FreeformCanvas::endDrag(bool commit)
{
    if (!m_drag)
        return;
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    m_snapLines.clear();
    updateLiveMove(drag.id, QSizeF(0, 0));
    viewport()->update();
    if (CardItem *card = m_cards.value(drag.id)) {
        card->setZValue(cardLayer);
        card->setPos(drag.base);
    } else if (ObjectItem *object = m_objects.value(drag.id)) {
        object->setPos(QPointF(0, 0));
    }
    if (!commit || !drag.moved)
        return;
    const QSizeF t = drag.snapped.translation;
    if (drag.card) {
        if (const std::optional<QPointF> stored = FreeformDrag::committedPosition(drag.base, t, m_board.cardScale()))
            m_board.commitCardPosition(drag.id, *stored);
        return;
    }
    if (std::abs(t.width()) <= 2 && std::abs(t.height()) <= 2)
        return;
    if (m_board.model().projectURL().isEmpty())
        return;
    BoardEditing &editing = ProjectBoardSession::of(m_board.model()).editing();
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&drag](const BoardItem &item) { return item.id == drag.id; });
    if (found == m_items.cend())
        return;
    // A frame takes what lies in it along.
    if (found->kind == BoardItem::Kind::Frame)
        editing.moveFrameContents(*found, boardID(), t.width(), t.height());
    else
        editing.moveBoardItems({drag.id}, boardID(), t.width(), t.height());
}

void FreeformCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    endDrag(false);
    m_marqueeStart.reset();
    const QPointF point = mapToScene(event->position().toPoint());
    const std::optional<QUuid> hit = hitTest(point);
    if (const CardItem *card = hit ? m_cards.value(*hit) : nullptr)
        m_board.openCard(card->item());
    else if (hit)
        openObject(*hit);
    else if (const std::optional<QUuid> note = addNoteAt(point))
        m_editAfterRebuild = note;
    event->accept();
}

void FreeformCanvas::openObject(const QUuid &id)
{
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [&id](const BoardItem &item) { return item.id == id; });
    if (found == m_items.cend() || m_board.model().projectURL().isEmpty())
        return;
    ProjectModel &model = m_board.model();
    BoardEditing &editing = ProjectBoardSession::of(model).editing();
    switch (found->kind) {
    case BoardItem::Kind::Link:
        editing.openBoardLink(id, boardID());
        return;
    case BoardItem::Kind::Image:
    case BoardItem::Kind::File: {
        const std::optional<QString> path = editing.boardAssetPath(*found);
        if (!path || !QFileInfo::exists(*path))
            return;
        // A program or a launcher on a board is shown, never run.
        const QFileInfo file(*path);
        const bool runnable = file.isExecutable() || file.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0;
        if (runnable) {
            if (model.services().revealPath)
                model.services().revealPath(*path);
        } else if (model.services().openAddress) {
            model.services().openAddress(QUrl::fromLocalFile(*path).toString());
        }
        return;
    }
    default:
        if (editsText(found->kind))
            beginEditing(id);
        return;
    }
}

QPixmap FreeformCanvas::pictureOf(const BoardItem &item) const
{
    if (item.kind != BoardItem::Kind::Image || !item.fileName)
        return {};
    // Read off the main thread at a reduced size (only inside the project);
    // the object is drawn again when it arrives.
    return m_figures->picture(BoardAssets::projectRelativePath(*item.fileName));
}

QPlainTextEdit *FreeformCanvas::editor() const
{
    return m_editor.data();
}

void FreeformCanvas::beginEditing(const QUuid &id)
{
    if (m_editingID == id)
        return;
    commitEdit();
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [&id](const BoardItem &item) { return item.id == id; });
    if (found == m_items.cend() || !editsText(found->kind))
        return;
    m_editingID = id;
    auto *field = new ObjectTextField(viewport());
    field->setObjectName(QStringLiteral("boardObjectEditor"));
    field->setFrameShape(QFrame::NoFrame);
    // The object's own face shows through.
    field->viewport()->setAutoFillBackground(false);
    field->setAttribute(Qt::WA_TranslucentBackground);
    field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    if (found->kind == BoardItem::Kind::Text) {
        QPalette ink = field->palette();
        ink.setColor(QPalette::Text, QColor(0x22, 0x22, 0x22));
        field->setPalette(ink);
    }
    field->setPlainText(found->text);
    field->moveCursor(QTextCursor::End);
    field->onFinished = [this] { commitEdit(); };
    m_editor = field;
    if (ObjectItem *object = m_objects.value(id))
        object->update();
    placeEditor();
    field->show();
    field->setFocus(Qt::OtherFocusReason);
}

void FreeformCanvas::placeEditor()
{
    if (!m_editor || !m_editingID)
        return;
    const std::optional<QRectF> frame = objectRect(*m_editingID);
    if (!frame) {
        m_editor->hide();
        return;
    }
    const QRect shown = mapFromScene(frame->adjusted(6, 6, -6, -6)).boundingRect();
    m_editor->setGeometry(shown);
    QFont font = m_editor->font();
    font.setPointSizeF(12 * zoom());
    m_editor->setFont(font);
}

void FreeformCanvas::commitEdit()
{
    if (!m_editingID)
        return;
    const QUuid id = *std::exchange(m_editingID, std::nullopt);
    QPointer<QPlainTextEdit> field = std::exchange(m_editor, nullptr);
    if (!field)
        return;
    const QString draft = field->toPlainText();
    field->hide();
    field->deleteLater();
    setFocus(Qt::OtherFocusReason);
    const auto found =
        std::find_if(m_items.cbegin(), m_items.cend(), [&id](const BoardItem &item) { return item.id == id; });
    if (found == m_items.cend() || found->text == draft || m_board.model().projectURL().isEmpty())
        return;
    BoardItem changed = *found;
    changed.text = draft;
    if (changed.kind == BoardItem::Kind::TextBox && changed.autoWidth.value_or(false)) {
        const QSizeF size = BoardObjectFaces::autoTextBoxSize(draft);
        changed.width = size.width();
        changed.height = size.height();
    }
    ProjectBoardSession::of(m_board.model()).editing().updateBoardItem(changed, boardID());
}

std::optional<QUuid> FreeformCanvas::addNoteAt(const QPointF &boardPoint)
{
    ProjectModel &model = m_board.model();
    if (model.projectURL().isEmpty())
        return std::nullopt;
    BoardItem note;
    note.id = QUuid::createUuid();
    note.kind = BoardItem::Kind::Text;
    note.x = boardPoint.x();
    note.y = boardPoint.y();
    note.width = 180;
    note.height = 120;
    const QString colour = m_board.prefs().stringValue(QStringLiteral("freeformNoteColor"), QStringLiteral("Yellow"));
    if (colour != u"Yellow")
        note.color = colour;
    ProjectBoards &boards = ProjectBoardSession::of(model).boards();
    QList<BoardItem> items = boards.boardItemsForBoard(boardID());
    items.append(note);
    m_selectedObjects = {note.id};
    boards.setBoardList(boardID(), items);
    boards.saveBoard();
    return note.id;
}

void FreeformCanvas::applyMarquee(const QRectF &rect)
{
    QSet<QUuid> cards;
    for (const QUuid &id : m_cardOrder) {
        if (m_cards.value(id)->rect().intersects(rect))
            cards.insert(id);
    }
    QSet<QUuid> objects;
    for (const BoardItem &item : m_items) {
        if (!item.isConnector() && positiveFrame(item).intersects(rect))
            objects.insert(item.id);
    }
    // Cards take precedence over objects.
    if (!cards.isEmpty() || !m_marqueeBaseCards.isEmpty()) {
        const QSet<QUuid> chosen = m_marqueeBaseCards + cards;
        if (chosen != m_board.selectedIDs())
            m_board.selectCards(chosen);
        setSelectedObjects({});
    } else if (!objects.isEmpty() || !m_marqueeBaseObjects.isEmpty()) {
        setSelectedObjects(m_marqueeBaseObjects + objects);
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
    } else {
        setSelectedObjects({});
        if (!m_board.selectedIDs().isEmpty())
            m_board.clearGridSelection();
    }
}

void FreeformCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    const std::optional<QUuid> hit = hitTest(mapToScene(event->pos()));
    const CardItem *card = hit ? m_cards.value(*hit) : nullptr;
    if (!card)
        return;
    m_board.selectCard(card->item().id, CardSelection::ClickKind::context);
    QMenu menu(this);
    CardMenus::fillCardMenu(menu, m_board, card->item());
    menu.exec(event->globalPos());
}

void FreeformCanvas::zoomAbout(double factor, const QPointF &viewPoint)
{
    const double before = zoom();
    const double after = std::clamp(before * factor, minimumZoom, maximumZoom);
    if (std::abs(after - before) <= 0.0005)
        return;
    // The board point under the pointer stays under it.
    const QPointF anchor = mapToScene(viewPoint.toPoint());
    m_board.prefs().setDouble(QLatin1String(Keys::boardZoom), after);
    rebuild();
    const QPointF origin = BoardViewport::anchoredOrigin(
        anchor, after, viewPoint, m_extent * after, QSizeF(viewport()->size()));
    horizontalScrollBar()->setValue(int(std::round(origin.x())));
    verticalScrollBar()->setValue(int(std::round(origin.y())));
}

void FreeformCanvas::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAbout(std::pow(1.1, notches), event->position());
    event->accept();
}

void FreeformCanvas::keyPressEvent(QKeyEvent *event)
{
    // C held on the board itself (a field open takes its own keys).
    if (event->key() == Qt::Key_C && event->modifiers() == Qt::NoModifier && !m_editingID
        && !m_board.isEditingText()) {
        // Each press, a repeated one too, keeps it held (see the release).
        ++m_quickConnectPresses;
        setQuickConnect(true);
        event->accept();
        return;
    }
    if (m_board.handleKey(event->key(), event->modifiers())) {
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
    QGraphicsView::keyReleaseEvent(event);
}

void FreeformCanvas::focusOutEvent(QFocusEvent *event)
{
    // A key released in another window never reaches the board.
    setQuickConnect(false);
    QGraphicsView::focusOutEvent(event);
}

void FreeformCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    placeEmptyHint();
    placeEditor();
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
    placeEditor();
    placeMinimap();
}

void FreeformCanvas::changeEvent(QEvent *event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_pictures.clear();
        viewport()->update();
    }
}

} // namespace velto
