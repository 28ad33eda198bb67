/*
 * Lays out, paints and runs the pointer for a board of cards, shown as a grid that ends in a tile
 * for a new card or as lanes by status or label. relayout() turns the board's model into frames
 * for cards, lanes and tile; painting, hit testing, drags and the in-place fields read those
 * frames, so it has to run after the model or the view size changes. A press is only recorded, and
 * becomes a click on release or a drag on movement. During a drag the proposed place is held in
 * m_guide for the grid and in m_dropLane for lanes, and dropEvent() works the target out again
 * before changing anything.
 */
#include "app/board/view/CardCanvas.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/board/rules/CardMetrics.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/rules/IndexCardText.h"
#include "app/board/view/CardFigures.h"
#include "app/board/view/CardMenus.h"
#include "app/board/view/CorkboardView.h"
#include "app/binder/BinderDragDrop.h"
#include "app/binder/CardDrops.h"
#include "app/binder/DragGuideStore.h"
#include "app/binder/EdgeAutoScroll.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/colours/NamedColours.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/widgets/DropTaking.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/details/LabelSwatch.h"
#include "app/panels/rename/RenameField.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegion>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {

namespace {

namespace Keys = CorkboardRules::Keys;

// The corkboard's textured backdrop: a warm ground with faint speckles,
// one tile drawn once per appearance and repeated.
QPixmap backdropTile(bool dark)
{
    // The tiles outlast the canvas and are shared by all canvases. A null pixmap means not drawn
    // yet, and the reference below writes the finished tile back into the array.
    static QPixmap tiles[2];
    QPixmap &tile = tiles[dark ? 1 : 0];
    if (!tile.isNull())
        return tile;
    tile = QPixmap(96, 96);
    tile.fill(dark ? QColor(0x1F, 0x1F, 0x21) : QColor(0xE6, 0xE1, 0xD7));
    QPainter p(&tile);
    // A fixed seed for each appearance puts the speckles in the same places on every run. A
    // speckle two pixels wide that starts at x 95 is clipped at the tile's edge.
    QRandomGenerator speckles(dark ? 7 : 11);
    for (int i = 0; i < 260; ++i) {
        const int x = int(speckles.bounded(96));
        const int y = int(speckles.bounded(96));
        const int shade = int(speckles.bounded(2));
        QColor ink = shade ? QColor(255, 255, 255) : QColor(0, 0, 0);
        ink.setAlphaF(dark ? 0.035f : 0.05f);
        p.fillRect(x, y, 1 + int(speckles.bounded(2)), 1, ink);
    }
    return tile;
}

// Tiles the backdrop over `exposed`, aligned to the canvas. Each tile goes
// on as opaque blits of half a tile: the raster engine copies those rows
// directly, where drawTiledPixmap() blends the whole area span by span and
// hands batches of taller fills to worker threads, waiting for each.
void paintBackdrop(QPainter &p, const QRect &exposed, const QPixmap &tile)
{
    const int w = tile.width();
    const int h = tile.height();
    const int band = h / 2;
    // The remainder is taken twice because % keeps the sign of a negative number. With a tile 96
    // wide, an exposed left of 100 starts at 96, and one of -10 starts at -96, so tiles keep to
    // one grid whichever part is repainted.
    const int left = exposed.left() - ((exposed.left() % w) + w) % w;
    const int top = exposed.top() - ((exposed.top() % h) + h) % h;
    for (int y = top; y <= exposed.bottom(); y += band) {
        // The rows start on a multiple of the tile height and step by half of it, so for a
        // 96-pixel tile this alternates between 0 and 48: the upper half, then the lower.
        const int sourceY = ((y % h) + h) % h;
        for (int x = left; x <= exposed.right(); x += w)
            p.drawPixmap(QPoint(x, y), tile, QRect(0, sourceY, w, band));
    }
}

// Gives an invalid colour for the lane without a value and for a value with no known colour.
// relayout() tests for that and falls back to the secondary text colour.
QColor laneColour(const TrackLanes::Value &value, bool byStatus, bool dark)
{
    if (value) {
        if (byStatus) {
            if (const std::optional<NamedColours::Colour> colour = NamedColours::statusColour(*value)) {
                // The colour comes packed with red in the high byte: 0x3366CC is taken apart into
                // 51, 102 and 204.
                const quint32 rgb = colour->rgb(dark);
                return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
            }
        } else if (const std::optional<QColor> colour = LabelSwatch::color(*value)) {
            return *colour;
        }
    }
    return QColor();
}

// Multiplies the colour's own alpha instead of replacing it, so a colour already at 0.5 drawn at
// 0.2 ends at 0.1.
QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// The drag image of a grid card: its title on one line in a small tag.
QPixmap titleTag(const QString &title, const QPalette &palette, qreal ratio)
{
    QFont font;
    font.setPixelSize(13);
    const QString text = title.isEmpty() ? QObject::tr("Untitled") : title;
    const QFontMetricsF metrics(font);
    // The text counts for at most 320 points, and 8 are left on either side. A longer title is
    // elided to the same width when it is drawn below.
    const QSizeF size(std::min(metrics.horizontalAdvance(text), 320.0) + 16, metrics.height() + 8);
    // The pixmap is made in device pixels and then told its ratio, so the painter works in points:
    // a tag of 100 by 24 points at ratio 2 has 200 by 48 pixels.
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette.color(QPalette::Window);
    fill.setAlphaF(0.92f);
    p.setPen(QPen(PanelStyle::separator(palette), 1));
    p.setBrush(fill);
    // Half a point in from the edge keeps the whole one-point border inside the pixmap.
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), 5, 5);
    p.setFont(font);
    p.setPen(palette.color(QPalette::WindowText));
    p.drawText(QRectF(QPointF(8, 4), size - QSizeF(16, 8)), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(text, Qt::ElideRight, size.width() - 16));
    return pixmap;
}

// The synopsis field ends when it loses the keyboard.
class SynopsisField final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Called once the field has really lost the keyboard; beginSynopsisEdit() sets it to end the
    // edit.
    std::function<void()> onFinished;

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        // The field's own context menu or a switch to another window takes the focus for a while
        // only, so the edit stays open.
        if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
            return;
        // Waits for the next turn of the event loop and looks again, as the focus may have come
        // back by then. The timer belongs to the field, so it does not fire once the field is
        // deleted.
        if (onFinished)
            QTimer::singleShot(0, this, [this] {
                if (onFinished && !hasFocus())
                    onFinished();
            });
    }
};

} // namespace

// The guide and the figure reader are children of the canvas and are deleted with it. Their
// signals only ask for a repaint; none of them changes the layout.
CardCanvas::CardCanvas(CorkboardView &board, QWidget *parent)
    : QWidget(parent), m_board(board), m_guide(new DragGuideStore(this))
{
    setObjectName(QStringLiteral("corkboardCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Without tracking, move events arrive only while a button is held, which is all that starting
    // a drag needs.
    setMouseTracking(false);
    // Qt no longer clears the background before a paint, so paintEvent() must cover every exposed
    // pixel. The backdrop does that before anything else is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto *figures = new CardFigures(board.model(), this);
    // figureFor() finds the reader again by this name, so the two strings must stay the same.
    figures->setObjectName(QStringLiteral("cardFigures"));
    connect(figures, &CardFigures::ready, this, [this] { update(); });
    connect(m_guide, &DragGuideStore::guideChanged, this, qOverload<>(&QWidget::update));
    connect(m_guide, &DragGuideStore::dropCompletedChanged, this, qOverload<>(&QWidget::update));
    if (QScrollArea *area = board.scrollArea()) {
        // Made only when the board has a scroll area, which is why the drag handlers test the
        // pointer first and may then use the scroll area without another test.
        m_autoScroll = new EdgeAutoScroll(*area);
        // The board moved under a resting pointer: the mark follows it.
        connect(m_autoScroll, &EdgeAutoScroll::scrolled, this, [this] { hoverDrag(mapFromGlobal(QCursor::pos())); });
    }
}

CardCanvas::~CardCanvas() = default;

// Built afresh on each call from the palette, the font and the two text size preferences, so a
// changed preference shows at the next layout or paint without anything to reset here.
CardStyle CardCanvas::style() const
{
    Preferences &prefs = m_board.prefs();
    CardStyle style =
        CardStyle::from(palette(), font(), prefs.stringValue(QLatin1String(Keys::panelTextSize), QStringLiteral("medium")),
                        prefs.stringValue(QLatin1String(Keys::editableTextSize), QStringLiteral("medium")));
    style.locale = locale();
    return style;
}

// ---- Layout ----------------------------------------------------------------

void CardCanvas::relayout(double viewportWidth, double viewportHeight)
{
    // Works in four steps: build the cards, give them frames, let go of pictures and edits of
    // cards that have left, then repaint what differs from the layout before. Pointers into
    // m_cards from before this call are invalid after it.
    ProjectModel &model = m_board.model();
    const BinderItem container = m_board.containerItem();
    const double scale = m_board.cardScale();
    const double ch = CardMetrics::cardHeight(scale);
    const double cw = CardMetrics::cardWidth(scale);
    const CardStyle cardStyle = style();
    // Read before the style is set: if the new style alters the look, the number differs at the
    // end and the whole canvas is repainted.
    const quint64 lookBefore = m_pictures.look();
    m_pictures.setStyle(cardStyle);
    const IndexCardContext &context = m_board.contextCache().context(model, container);
    const IdSet selected = m_board.selectedIDs();

    // The old cards, index and tile are moved aside for the comparison at the end, which leaves
    // the members empty to be filled again.
    const QList<Card> cardsBefore = std::exchange(m_cards, {});
    const IdTable<int> indexBefore = std::exchange(m_index, {});
    const bool hadLanes = !m_lanes.isEmpty();
    const std::optional<QRectF> tileBefore = std::exchange(m_tile, std::nullopt);
    m_lanes.clear();
    m_cards.reserve(container.children.size());
    for (const BinderItem &child : container.children) {
        Card card;
        card.item = child;
        const IndexCardPresentation presentation =
            IndexCardPresentations::make(child, model, context, std::nullopt, std::nullopt);
        // The selected state is part of the face, so when only the selection changes on a grid,
        // just the cards whose state flipped compare as different below.
        card.face = IndexCardFace::of(child, presentation, selected.contains(child.id), ch);
        // Taken before the append, so the current size is the position the card is about to get.
        m_index.insert(child.id, int(m_cards.size()));
        m_cards.append(std::move(card));
    }

    QSizeF content;
    if (m_board.isTracks()) {
        const bool byStatus = m_board.isStatusTracks();
        QList<TrackLanes::Card> values;
        // One entry for each card in board order, because the lane and slot lists that come back
        // are read by the same index as m_cards.
        values.reserve(m_cards.size());
        for (const Card &card : m_cards)
            values.append({card.item.id, byStatus ? card.item.status : card.item.label});
        const TrackLanes::Lanes lanes =
            TrackLanes::build(values, byStatus ? model.statusOptions() : BinderItem::labelOptions());
        const bool vertical = m_board.tracksVertical();
        // Vertical tracks grow wider with the number of lanes and taller with what is in them;
        // horizontal ones grow wider with the number of cards on the board and taller with the
        // lanes.
        const double width = vertical ? TrackLanes::Pipeline::contentWidth(lanes, cw, viewportWidth)
                                      : TrackLanes::Horizontal::contentWidth(int(m_cards.size()), cw, viewportWidth);
        const double height = vertical ? TrackLanes::Pipeline::contentHeight(lanes, ch)
                                       : TrackLanes::Horizontal::contentHeight(lanes, ch);
        // The lane geometry starts at zero, so each title, background, band, drop area and card
        // frame is moved down by the same padding. One left out would sit apart from the rest.
        const QPointF top(0, TrackLanes::topPadding);
        for (int i = 0; i < lanes.laneCount(); ++i) {
            Lane lane;
            lane.value = lanes.values.at(i);
            const QColor colour = laneColour(lane.value, byStatus, cardStyle.dark);
            lane.hasColour = colour.isValid();
            // The lane gets a usable colour in any case; hasColour remembers whether it is the
            // value's own, which decides how the title is written.
            lane.colour = lane.hasColour ? colour : cardStyle.secondary();
            if (vertical) {
                lane.title = TrackLanes::Pipeline::titleBox(i, cw).translated(top);
                // Only vertical lanes get a background and only horizontal ones with a value get a
                // band. paintLanes() tells the cases apart by whether the rectangle is empty.
                lane.background = TrackLanes::Pipeline::laneBackground(i, cw, height).translated(top);
                lane.dropArea = lane.background;
            } else {
                lane.title = TrackLanes::Horizontal::titleBox(i, ch).translated(top);
                if (lane.value)
                    lane.band = TrackLanes::Horizontal::band(i, ch, width).translated(top);
                lane.dropArea = TrackLanes::Horizontal::rowArea(i, ch, width).translated(top);
            }
            m_lanes.append(lane);
        }
        for (int i = 0; i < m_cards.size(); ++i) {
            Card &card = m_cards[i];
            card.lane = lanes.laneOfCard.at(i);
            card.slot = lanes.slotOfCard.at(i);
            // Vertical tracks place a card by its slot within the lane, horizontal ones by its
            // index on the whole board, which is why the width above is worked out from the card
            // count.
            card.frame = (vertical ? TrackLanes::Pipeline::cardFrame(card.lane, card.slot, cw, ch)
                                   : TrackLanes::Horizontal::cardFrame(card.lane, i, cw, ch))
                             .translated(top);
        }
        m_cardWidth = cw;
        // The padding counts twice, once for the shift at the top and once for the same space
        // below.
        content = QSizeF(width, height + 2 * TrackLanes::topPadding);
    } else {
        const bool beside = m_board.options().besideEditor;
        const CardMetrics::GridColumns columns = CardMetrics::gridColumnLayout(viewportWidth, scale, beside);
        for (int i = 0; i < m_cards.size(); ++i)
            m_cards[i].frame = CardMetrics::gridCellFrame(i, columns, scale);
        // The tile takes the cell after the last card, so on an empty board it is in the first
        // cell.
        m_tile = CardMetrics::gridCellFrame(int(m_cards.size()), columns, scale);
        m_cardWidth = columns.width;
        // At least as wide as the view, else as the columns need: three columns take the left
        // offset, three widths, two gaps and the inset at the right.
        const double width = std::max(viewportWidth, columns.left + columns.count * columns.width
                                                         + (columns.count - 1) * CardMetrics::gridSpacing
                                                         + CardMetrics::gridInset);
        // One more than the cards, so that a tile starting a new row still gets its height.
        content = QSizeF(width, CardMetrics::gridContentHeight(int(m_cards.size()) + 1, columns, scale, beside));
    }
    // The cork reaches the bottom of the board however few cards there are.
    const QSize size(int(std::ceil(content.width())), int(std::ceil(std::max(content.height(), viewportHeight))));
    // The local variable hides the method of the same name, hence the explicit this. An unchanged
    // size is not set again.
    if (this->size() != size)
        resize(size);

    IdSet shown;
    for (const Card &card : m_cards)
        shown.insert(card.item.id);
    m_pictures.keepOnly(shown);
    // Ends the edit without renaming: the card has left the board, so the words typed so far are
    // dropped.
    if (m_editingTitle && !shown.contains(*m_editingTitle))
        finishTitleEdit(QString(), false);
    if (m_editingSynopsis && !shown.contains(*m_editingSynopsis))
        finishSynopsisEdit();
    // Comes after the edits above are ended, so only a field whose card is still here is moved to
    // the card's new place.
    placeEditors();

    // Only what changed is drawn again: a card whose face and place stayed
    // (its notes, keywords or board place changed) costs no paint at all.
    if (hadLanes || !m_lanes.isEmpty() || lookBefore != m_pictures.look()) {
        // Lane titles, bands and backgrounds are not compared one by one, so a board that has
        // lanes, or had them before, is repainted whole. So is one whose look changed, since that
        // touches every card.
        update();
        return;
    }
    // Many changed cards (another folder, a card inserted at the top) make
    // one whole repaint rather than a region of hundreds of rectangles.
    constexpr int regionLimit = 64;
    QRegion dirty;
    int marked = 0;
    // A card's picture reaches this far beyond its frame, so the repainted area has to as well or
    // bits of the old shadow would stay.
    const int margin = IndexCardPainter::margin;
    const auto mark = [&dirty, &marked, margin](const QRectF &frame) {
        // Counting goes on past the limit although the region stops growing, as the count decides
        // at the end. A moved card marks two places, so 33 moved cards make 66 and pass the limit
        // of 64.
        if (++marked <= regionLimit)
            dirty += frame.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    };
    for (const Card &card : std::as_const(m_cards)) {
        // A card that was not on the board before has no old place to clear.
        const int old = indexBefore.value(card.item.id, -1);
        if (old < 0) {
            mark(card.frame);
            continue;
        }
        const Card &previous = cardsBefore.at(old);
        if (previous.frame != card.frame || !(previous.face == card.face)) {
            // A moved card needs its old place cleared and its new one drawn. When only the face
            // changed, both are the same rectangle.
            mark(previous.frame);
            mark(card.frame);
        }
    }
    for (const Card &previous : cardsBefore) {
        // m_index already holds the new layout, so a card missing from it has left and its place
        // must be cleared.
        if (!m_index.contains(previous.item.id))
            mark(previous.frame);
    }
    // Compares the optionals themselves, so a tile that appeared, went or moved all count as a
    // change.
    if (tileBefore != m_tile) {
        if (tileBefore)
            mark(*tileBefore);
        if (m_tile)
            mark(*m_tile);
    }
    if (marked > regionLimit)
        update();
    else if (!dirty.isEmpty())
        update(dirty);
}

// The frame is in canvas coordinates, and there is none for an item that has no card here.
std::optional<QRectF> CardCanvas::frameOf(const QUuid &id) const
{
    if (const Card *card = cardWithID(id))
        return card->frame;
    return std::nullopt;
}

// The pointer leads into m_cards and holds only until the next relayout(). Code that may cause one
// in between copies what it needs or asks again by id.
const CardCanvas::Card *CardCanvas::cardWithID(const QUuid &id) const
{
    const auto found = m_index.constFind(id);
    return found == m_index.cend() ? nullptr : &m_cards.at(*found);
}

// Goes through the cards in board order and returns the first hit. A point in the gap between
// cards, or on the tile, gives null.
const CardCanvas::Card *CardCanvas::cardAt(const QPointF &point) const
{
    for (const Card &card : m_cards) {
        if (card.frame.contains(point))
            return &card;
    }
    return nullptr;
}

// Tests the drop area, which in vertical tracks is the lane's background and in horizontal ones
// the row, so a point need not be on the title or a card.
std::optional<int> CardCanvas::laneAt(const QPointF &point) const
{
    for (int i = 0; i < m_lanes.size(); ++i) {
        if (m_lanes.at(i).dropArea.contains(point))
            return i;
    }
    return std::nullopt;
}

std::optional<IndexCardRegions> CardCanvas::regionsOfCard(const QUuid &id) const
{
    const Card *card = cardWithID(id);
    return card ? std::optional(regionsOf(*card)) : std::nullopt;
}

// The regions are relative to the card's top left corner. Callers subtract that corner from a
// canvas point before testing it, or add it to place something on the canvas.
IndexCardRegions CardCanvas::regionsOf(const Card &card) const
{
    return IndexCardPainter::layout(card.face, card.frame.size(), style());
}

// ---- Painting --------------------------------------------------------------

void CardCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // This is the bounding rectangle of what needs painting, so cards between two marked ones may
    // be drawn again too.
    const QRect exposed = event->rect();
    const CardStyle cardStyle = style();
    paintBackdrop(p, exposed, backdropTile(cardStyle.dark));
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_lanes.isEmpty())
        paintLanes(p, exposed);

    const qreal ratio = devicePixelRatioF();
    const int margin = IndexCardPainter::margin;
    // Widened by the margin, so a card whose frame lies just outside but whose shadow reaches in
    // is still drawn.
    const QRectF area = QRectF(exposed).adjusted(-margin, -margin, margin, margin);
    for (const Card &card : m_cards) {
        if (!card.frame.intersects(area))
            continue;
        IndexCardPainter::EditState editing;
        // An empty optional equals no id, so both flags are false on every card while nothing is
        // being edited.
        editing.title = m_editingTitle == card.item.id;
        editing.synopsis = m_editingSynopsis == card.item.id;
        const QPixmap &picture =
            m_pictures.picture(card.face, card.frame.size(), cardStyle, ratio, editing, figureFor(card));
        const bool dragged = m_draggedID == card.item.id;
        if (dragged)
            p.setOpacity(0.45);
        // The picture includes the margin around the card, so it starts that far up and left of
        // the frame.
        p.drawPixmap(card.frame.topLeft() - QPointF(margin, margin), picture);
        // The opacity is the painter's state and would fade the cards that follow if it were left.
        if (dragged)
            p.setOpacity(1);
        // The last test matters for paintGuide(), which reads the proposed drop without checking
        // that there is one.
        if (m_guide->dragPending() && m_guide->targetID() == card.item.id && m_guide->cardDrop())
            paintGuide(p, card);
    }
    if (m_tile && m_tile->intersects(area))
        paintTile(p);
}

// Runs before the cards are painted, so they lie on top. Within a lane the fill goes first, then
// the band, the title and, in a targeted column, the badge.
void CardCanvas::paintLanes(QPainter &p, const QRect &exposed)
{
    const bool byStatus = m_board.isStatusTracks();
    const CardStyle cardStyle = style();
    QFont titleFont = font();
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    for (int i = 0; i < m_lanes.size(); ++i) {
        const Lane &lane = m_lanes.at(i);
        const bool targeted = m_dropLane.isTargeted(i);
        if (!lane.background.isEmpty() && lane.background.intersects(exposed)) {
            p.setPen(Qt::NoPen);
            // The column under a drag is the same colour made stronger, 0.2 instead of 0.08. Rows
            // have no background and get their own mark below.
            p.setBrush(withOpacity(lane.colour, targeted ? 0.2 : 0.08));
            p.drawRoundedRect(lane.background, 10, 10);
        }
        if (targeted && !m_board.tracksVertical() && lane.dropArea.intersects(exposed)) {
            // The row a drop lands in, as the pipeline marks its column.
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(lane.colour, 0.14));
            p.drawRoundedRect(lane.dropArea.adjusted(28, 4, -4, -4), 10, 10);
        }
        if (!lane.band.isEmpty()) {
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(lane.colour, 0.35));
            p.drawRoundedRect(lane.band, 4, 4);
        }
        const QString labelName =
            lane.value ? m_board.model().labelName(*lane.value) : QString();
        const QString title = TrackLanes::laneTitle(lane.value, byStatus, labelName);
        p.setFont(titleFont);
        // Three cases: a value with its own colour, a value without one in the secondary colour,
        // and the lane without a value fainter still.
        p.setPen(lane.value ? (lane.hasColour ? lane.colour : cardStyle.secondary()) : cardStyle.tertiary());
        if (m_board.tracksVertical()) {
            p.drawText(lane.title, Qt::AlignCenter,
                       QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, lane.title.width()));
        } else {
            // Reads from bottom to top beside its row.
            p.save();
            p.translate(lane.title.center());
            p.rotate(-90);
            // The origin is now the centre of the title box and the axes are turned, so width and
            // height change places. A box 20 wide and 150 high becomes a rectangle from (-75,
            // -10), 150 wide and 20 high.
            const QRectF turned(-lane.title.height() / 2, -lane.title.width() / 2, lane.title.height(),
                                lane.title.width());
            p.drawText(turned, Qt::AlignCenter,
                       QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, turned.width()));
            p.restore();
        }
        if (targeted && m_board.tracksVertical()) {
            QFont badgeFont = font();
            badgeFont.setPixelSize(11);
            badgeFont.setWeight(QFont::DemiBold);
            const QString text = TrackLanes::dropBadgeText(byStatus);
            const QFontMetricsF metrics(badgeFont);
            // Asked for afresh instead of being kept in the lane, so it needs the same shift by
            // the top padding that relayout() gives the other parts.
            const QRectF box = TrackLanes::Pipeline::badgeBox(i, CardMetrics::cardWidth(m_board.cardScale()))
                                   .translated(0, TrackLanes::topPadding);
            const QSizeF badge(metrics.horizontalAdvance(text) + 16, metrics.height() + 6);
            // Centred in its box and sized to the text. The corner radius of half the height makes
            // the ends round: a badge 20 high gets a radius of 10.
            const QRectF capsule(box.center().x() - badge.width() / 2, box.center().y() - badge.height() / 2,
                                 badge.width(), badge.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 60));
            // A translucent dark copy one point lower is the badge's shadow, so it has to be drawn
            // before the badge.
            p.drawRoundedRect(capsule.translated(0, 1), capsule.height() / 2, capsule.height() / 2);
            p.setBrush(lane.colour);
            p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
            p.setFont(badgeFont);
            p.setPen(Qt::white);
            p.drawText(capsule, Qt::AlignCenter, text);
        }
    }
}

// Needs m_tile to be set; paintEvent() checks that before it calls.
void CardCanvas::paintTile(QPainter &p)
{
    const QRectF tile = *m_tile;
    const CardStyle cardStyle = style();
    QPen dashed(cardStyle.tertiary(), 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dashes in pen widths, so dividing by the width of 1.5 gives dashes of 6 points
    // with gaps of 4.
    dashed.setDashPattern({6 / 1.5, 4 / 1.5});
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    // Moved in by half the pen width, which keeps the stroke inside the tile's frame and so inside
    // the area relayout() marks.
    p.drawRoundedRect(tile.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    p.setPen(QPen(cardStyle.secondary(), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The plus sits 8 points above the middle to leave room for the caption. Its arms are 8 long
    // and the caption starts 12 below its centre, 4 clear of the lower arm.
    const QPointF centre = tile.center() - QPointF(0, 8);
    p.drawLine(centre - QPointF(8, 0), centre + QPointF(8, 0));
    p.drawLine(centre - QPointF(0, 8), centre + QPointF(0, 8));
    QFont caption = font();
    caption.setPixelSize(12);
    p.setFont(caption);
    p.drawText(QRectF(tile.left(), centre.y() + 12, tile.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
               tr("New Card"));
}

// Needs a proposed drop in the guide. Nesting tints and outlines the whole card, while before and
// after put a bar beside it.
void CardCanvas::paintGuide(QPainter &p, const Card &card)
{
    const QColor accent = PanelStyle::accent(palette());
    switch (*m_guide->cardDrop()) {
    case DragGuideStore::CardDrop::nest: {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(accent, 0.18));
        p.drawRoundedRect(card.frame, 6, 6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(accent, 3));
        // The pen is 3 wide, so moving in by 1.5 keeps the outline within the card.
        p.drawRoundedRect(card.frame.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        // The badge in the top trailing corner: a filled square with an
        // arrow going in.
        const QRectF badge(card.frame.right() - 6 - 20, card.frame.top() + 6, 20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(badge, 4, 4);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // In the badge's own 20 by 20 square the shaft runs from (6, 6) to (14, 14), and the two
        // strokes of the head go from there to (8, 14) and (14, 8).
        p.drawLine(badge.topLeft() + QPointF(6, 6), badge.bottomRight() - QPointF(6, 6));
        p.drawLine(badge.bottomRight() - QPointF(6, 6), badge.bottomRight() - QPointF(12, 6));
        p.drawLine(badge.bottomRight() - QPointF(6, 6), badge.bottomRight() - QPointF(6, 12));
        break;
    }
    case DragGuideStore::CardDrop::before:
    case DragGuideStore::CardDrop::after: {
        const bool before = *m_guide->cardDrop() == DragGuideStore::CardDrop::before;
        // The bar is 4 wide and stands 7 clear of the card on either side: before it from 11 to 7
        // left of the frame, after it from 7 to 11 right of it.
        const double x = before ? card.frame.left() - 11 : card.frame.right() + 7;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(x, card.frame.top() - 4, 4, card.frame.height() + 8), 2, 2);
        break;
    }
    }
}

// Gives an empty pixmap for a card without a figure or a file name. The ready signal connected in
// the constructor repaints the canvas, and the picture is then asked for again.
QPixmap CardCanvas::figureFor(const Card &card)
{
    if (!card.face.presentation.figureImagePath || !card.item.fileName)
        return {};
    auto *figures = findChild<CardFigures *>(QStringLiteral("cardFigures"), Qt::FindDirectChildrenOnly);
    return figures ? figures->picture(*card.item.fileName) : QPixmap();
}

// ---- Pointer ---------------------------------------------------------------

namespace {

// Control is tested first, so with Control and Shift both held the click toggles. Qt reports the
// Command key as Control on macOS.
CardSelection::ClickKind clickKind(Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier))
        return CardSelection::ClickKind::toggle;
    if (modifiers.testFlag(Qt::ShiftModifier))
        return CardSelection::ClickKind::range;
    return CardSelection::ClickKind::plain;
}

} // namespace

// Only notes what was pressed; a card is selected on release. A press on one of several selected
// cards can therefore become a drag of them all without first reducing the selection to one. A
// press on the bare cork clears the selection at once.
void CardCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF point = event->position();
    m_pressPoint = point;
    // Cleared on each press, so nothing from an earlier press that never saw its release is acted
    // on.
    m_pressedCard.reset();
    m_pressOnTile = false;
    if (const Card *card = cardAt(point)) {
        m_pressedCard = card->item.id;
        m_board.takeKeyboardFocus();
    } else if (m_tile && m_tile->contains(point)) {
        m_pressOnTile = true;
    } else {
        m_board.clearGridSelection();
    }
    event->accept();
}

void CardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // A press on the tile or on the bare cork has no card and does not start a drag.
    if (!m_pressPoint || !m_pressedCard || !(event->buttons() & Qt::LeftButton))
        return;
    // Adds the distances across and down: with a start distance of 10, a move of 6 and 5 makes 11
    // and starts the drag.
    if ((event->position() - *m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    const QUuid id = *m_pressedCard;
    // Cleared before the drag, which runs its own event loop until it ends. A release that arrives
    // after it then finds no press point and does not count as a click.
    m_pressPoint.reset();
    m_pressedCard.reset();
    if (const Card *card = cardWithID(id))
        startDrag(*card);
}

// Completes the click noted by mousePressEvent(). The card's parts are tested at the press point,
// so a small slip of the pointer before the release does not change what was clicked.
void CardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // The press point is also missing after a drag or a double click has used up the press.
    if (event->button() != Qt::LeftButton || !m_pressPoint) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF point = *m_pressPoint;
    m_pressPoint.reset();
    if (m_pressOnTile) {
        m_pressOnTile = false;
        // The release must be on the tile as well, so moving off it before letting go cancels the
        // new card.
        if (m_tile && m_tile->contains(event->position()))
            m_board.newCard(false);
        return;
    }
    if (!m_pressedCard)
        return;
    const QUuid id = *m_pressedCard;
    m_pressedCard.reset();
    if (const Card *card = cardWithID(id)) {
        // A footer menu leaves the selection as it is: its choice acts on
        // every selected card when this one is among them.
        const IndexCardRegions regions = regionsOf(*card);
        const QPointF local = point - card->frame.topLeft();
        // The menu runs an event loop in which the board may be laid out again. The copy stays
        // valid then, where a pointer into m_cards would not.
        const Card shown = *card;
        if (regions.labelMenu.contains(local)) {
            popupFooterMenu(shown, regions.labelMenu, 0);
            return;
        }
        if (regions.statusMenu.contains(local)) {
            popupFooterMenu(shown, regions.statusMenu, 1);
            return;
        }
        if (regions.sectionMenu.contains(local)) {
            popupFooterMenu(shown, regions.sectionMenu, 2);
            return;
        }
    }
    m_board.selectCard(id, clickKind(event->modifiers()));
    // Looked up again, since selecting may have laid the board out anew. The regions are worked
    // out afresh for the same reason.
    const Card *card = cardWithID(id);
    if (!card)
        return;
    const IndexCardRegions regions = regionsOf(*card);
    const QPointF local = point - card->frame.topLeft();
    // Copied because opening a card or entering a container may replace the cards while the item
    // is still in use.
    const BinderItem item = card->item;
    // The icon takes clicks up to 2 points outside its edge, which makes a small target easier to
    // hit.
    if (regions.icon.adjusted(-2, -2, 2, 2).contains(local))
        m_board.openCard(item);
    else if (regions.chevron.contains(local))
        m_board.enterContainer(item);
}

void CardCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a double click acts here, not on release.
    m_pressPoint.reset();
    // With the press forgotten, the release that ends the double click does nothing in
    // mouseReleaseEvent().
    m_pressedCard.reset();
    const Card *card = cardAt(event->position());
    if (!card)
        return;
    const IndexCardRegions regions = regionsOf(*card);
    const QPointF local = event->position() - card->frame.topLeft();
    const BinderItem item = card->item;
    // The first click has already entered the container or opened the menu, so a second one on
    // these parts must not open the card as well.
    if (regions.chevron.contains(local) || regions.labelMenu.contains(local) || regions.statusMenu.contains(local)
        || regions.sectionMenu.contains(local))
        return;
    // A title that cannot be renamed falls through the tests below, and a double click on it opens
    // the card.
    if (regions.title.contains(local) && card->face.presentation.canRename) {
        beginTitleEdit(item.id);
        return;
    }
    // The word badge can lie over the synopsis; a double click on it opens the card instead of the
    // field.
    if (regions.synopsis.contains(local) && !card->face.presentation.figureImagePath
        && !regions.wordBadge.contains(local)) {
        beginSynopsisEdit(item.id);
        return;
    }
    if (card->face.presentation.figureImagePath && regions.synopsis.contains(local)) {
        m_board.openInDefaultApp(item);
        return;
    }
    m_board.openCard(item);
}

// Tries the cards first and then the tile; elsewhere on the cork no menu opens.
void CardCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    const QPointF point = event->pos();
    if (const Card *card = cardAt(point)) {
        showCardMenu(card->item.id, event->globalPos());
        return;
    }
    if (m_tile && m_tile->contains(point))
        showTileMenu(event->globalPos());
}

void CardCanvas::showCardMenu(const QUuid &id, const QPoint &globalPosition)
{
    // Selects first, so that the menu is filled for the selection it will act on. The card is
    // looked up afterwards because selecting may lay the board out again.
    m_board.selectCard(id, CardSelection::ClickKind::context);
    const Card *card = cardWithID(id);
    if (!card)
        return;
    QMenu menu(this);
    CardMenus::fillCardMenu(menu, m_board, card->item);
    menu.exec(globalPosition);
}

void CardCanvas::showTileMenu(const QPoint &globalPosition)
{
    QMenu menu(this);
    CardMenus::fillTileMenu(menu, m_board);
    menu.exec(globalPosition);
}

// The number picks the menu: 0 for the label, 1 for the status and any other value for the section
// type. The region is in the card's own coordinates.
void CardCanvas::popupFooterMenu(const Card &card, const QRectF &region, int which)
{
    QMenu menu(this);
    const BinderItem item = card.item;
    if (which == 0)
        CardMenus::fillLabelMenu(menu, m_board, item);
    else if (which == 1)
        CardMenus::fillStatusMenu(menu, m_board, item);
    else
        CardMenus::fillSectionTypeMenu(menu, m_board, item);
    // Adding the card's corner to the region's lower left gives a canvas point, so the menu opens
    // right under the part that was clicked.
    const QPointF below = card.frame.topLeft() + region.bottomLeft();
    menu.exec(mapToGlobal(below.toPoint()));
}

void CardCanvas::keyPressEvent(QKeyEvent *event)
{
    // The board gets the key first; one it does not handle goes on to the parent widget.
    if (m_board.handleKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Catches tooltips and shortcut overrides here because both depend on the state of the board;
// other events take the usual way.
bool CardCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QPointF point = help->pos();
        QString text;
        if (const Card *card = cardAt(point)) {
            const IndexCardRegions regions = regionsOf(*card);
            const QPointF local = point - card->frame.topLeft();
            if (regions.icon.contains(local))
                text = IndexCardText::iconToolTip(card->face);
            else if (regions.chevron.contains(local))
                text = IndexCardText::chevronToolTip(card->face).value_or(QString());
            else if (regions.compileBadge.contains(local))
                text = IndexCardText::compileBadge(card->face).value_or(QString());
            else if (regions.wordBadge.contains(local))
                text = IndexCardText::wordBadge(card->face, locale()).toolTip;
            else if (card->face.presentation.figureImagePath && regions.synopsis.contains(local))
                text = tr("Double-click to open in the default app");
        } else if (m_tile && m_tile->contains(point)) {
            text = tr("New document here (right-click for a folder)");
        }
        // Hides the tip when the pointer is over a part without one, else the text of the last
        // part would stay up.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The board's own keys win over window shortcuts while it has the
        // keyboard.
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        // Accepting the override makes Qt deliver the key as a normal press to keyPressEvent()
        // instead of firing a shortcut. This holds for unmodified keys only, and not during an
        // edit, when they belong to the field.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || k == Qt::Key_Delete
             || k == Qt::Key_Backspace)
            && key->modifiers() == Qt::NoModifier && !isEditingText()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// ---- Dragging --------------------------------------------------------------

void CardCanvas::armDrag(const QUuid &id)
{
    // Dragging a card outside the selection selects it alone; one inside leaves the selection as
    // it is, and dropBoard() passes that selection on to the drop.
    if (!m_board.selectedIDs().contains(id))
        m_board.selectCard(id, CardSelection::ClickKind::plain);
    m_draggedID = id;
    m_guide->begin(id);
    update();
}

// Does not return until the drag is over, since exec() waits for the drop or the cancel. The
// cleanup in dragEnded() therefore runs however it ended.
void CardCanvas::startDrag(const Card &card)
{
    const QUuid id = card.item.id;
    armDrag(id);

    // The card travels as the program's own row, and as its identifier in
    // text for a lane or another window that reads only that.
    auto *data = new QMimeData;
    const QString text = id.toString(QUuid::WithoutBraces).toUpper();
    data->setData(BinderDragDrop::rowsMimeType(), text.toUtf8());
    data->setText(text);
    QDrag drag(this);
    // The drag takes ownership of the data, so it is not deleted here.
    drag.setMimeData(data);
    const qreal ratio = devicePixelRatioF();
    if (m_board.isTracks()) {
        const Card *shown = cardWithID(id);
        IndexCardFace face = shown ? shown->face : card.face;
        // The image under the pointer is drawn without the selected look, from a cache of its own,
        // so this one-off picture does not go into m_pictures.
        face.isSelected = false;
        CardImageCache once;
        const QPixmap picture = once.picture(face, card.frame.size(), style(), ratio);
        // The card alone, without the margin its shadow is drawn in: a
        // desktop without a compositor shows that margin opaque.
        const int margin = IndexCardPainter::margin;
        QPixmap faded(card.frame.size().toSize() * ratio);
        faded.setDevicePixelRatio(ratio);
        faded.fill(Qt::transparent);
        QPainter p(&faded);
        p.setOpacity(0.85);
        // Starting at minus the margin lets the pixmap's edges cut the margin away on all four
        // sides.
        p.drawPixmap(QPointF(-margin, -margin), picture);
        p.end();
        drag.setPixmap(faded);
        drag.setHotSpot(QPoint(20, 12));
    } else {
        drag.setPixmap(titleTag(card.face.shownTitle(), palette(), ratio));
        drag.setHotSpot(QPoint(12, 12));
    }
    // Both actions are offered because a drop on a lane is taken as a copy, while the grid accepts
    // the proposed move.
    drag.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    dragEnded();
}

void CardCanvas::dragEnded()
{
    // The drop, when there was one on this board, has already been taken.
    if (!m_guide->dropCompleted())
        m_guide->noteSourceEnded();
    m_draggedID.reset();
    // Leaves lanes until none is marked, instead of counting on a single leave to clear the mark.
    while (m_dropLane.lane())
        m_dropLane.exited(*m_dropLane.lane());
    update();
}

// Unlike dragEnded(), this resets the guide altogether. A drop on a lane uses it, as that drop
// does not depend on the place proposed in the guide.
void CardCanvas::resetDrag()
{
    m_draggedID.reset();
    m_guide->reset();
    while (m_dropLane.lane())
        m_dropLane.exited(*m_dropLane.lane());
    update();
}

// Judges only the kind of data, by its row type or the presence of text. Whether the place under
// the pointer takes it is decided on each move.
void CardCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasText() && !BinderDragDrop::carriesRows(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

// Copies the card order, the container and the selection as they are now, so a drop works from
// these values even while it changes the binder.
CardDrops::Board CardCanvas::dropBoard() const
{
    CardDrops::Board board;
    board.order.reserve(m_cards.size());
    for (const Card &card : m_cards)
        board.order.append(card.item.id);
    board.containerID = m_board.containerItem().id;
    board.selection = m_board.selectedIDs();
    return board;
}

// Over a card, the distance from its left edge and its width are what the rules get to choose the
// drop from. Between cards, the frames of all cards are searched and the result is validated.
// Hovering and dropping both come through here, so a drop lands by the same rules as the mark
// shown.
std::optional<CardDrops::Target> CardCanvas::gridTargetAt(const QPointF &point, const QUuid &dragged) const
{
    ProjectModel &model = m_board.model();
    const CardDrops::Board board = dropBoard();
    if (const Card *card = cardAt(point))
        return CardDrops::cardTarget(model, board, dragged, card->item.id, point.x() - card->frame.left(),
                                     card->frame.width());
    IdTable<QRectF> frames;
    for (const Card &card : m_cards)
        frames.insert(card.item.id, card.frame);
    return CardDrops::validated(model, board, dragged,
                                CardDrops::gridTarget(board.order, frames, point, CardMetrics::gridSpacing));
}

void CardCanvas::updateGridGuide(const QPointF &point, const QUuid &dragged)
{
    const std::optional<CardDrops::Target> target = gridTargetAt(point, dragged);
    // The card and the kind of drop are set together and cleared together, so the guide does not
    // keep one without the other.
    m_guide->setCardGuide(target ? std::optional(target->cardID) : std::nullopt,
                          target ? std::optional(target->drop) : std::nullopt);
}

// Moves the mark to the point and tells whether a drop there would be taken. It runs on drag moves
// and also when the board scrolls under a resting pointer.
bool CardCanvas::hoverDrag(const QPointF &point)
{
    if (m_board.isTracks()) {
        const Card *card = cardAt(point);
        const std::optional<int> lane = laneAt(point);
        // Remembered before the change, so the canvas is repainted only when another lane becomes
        // the target.
        const std::optional<int> marked = m_dropLane.lane();
        if (lane)
            m_dropLane.entered(*lane);
        else if (marked)
            m_dropLane.exited(*marked);
        if (m_dropLane.lane() != marked)
            update();
        return card || lane;
    }
    // A drag from elsewhere (plain text that is no card of this board)
    // proposes nothing.
    const std::optional<QUuid> dragged = m_draggedID ? m_draggedID : m_guide->sourceID();
    // Clears the guide, so a mark from an earlier position does not stay while nothing can be
    // dropped.
    if (!m_guide->dragPending() || !dragged) {
        m_guide->clearGuide();
        return false;
    }
    updateGridGuide(point, *dragged);
    return m_guide->targetID().has_value();
}

void CardCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    const QPointF point = event->position();
    // Near an edge the board scrolls, so cards and lanes out of sight can
    // be reached.
    if (m_autoScroll)
        m_autoScroll->track(mapTo(m_board.scrollArea()->viewport(), point.toPoint()));
    if (hoverDrag(point))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Takes the marks away but keeps m_draggedID, since the drag may still come back to this board.
void CardCanvas::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (m_autoScroll)
        m_autoScroll->stop();
    m_guide->clearGuide();
    if (const std::optional<int> lane = m_dropLane.lane()) {
        m_dropLane.exited(*lane);
        update();
    }
    QWidget::dragLeaveEvent(event);
}

// On tracks a drop gives the cards the value of the lane or card under it; on the grid it moves
// them. Both ways end the drag's state before the model is changed.
void CardCanvas::dropEvent(QDropEvent *event)
{
    if (m_autoScroll)
        m_autoScroll->stop();
    ProjectModel &model = m_board.model();
    const QPointF point = event->position();
    if (m_board.isTracks()) {
        // Status or label, as the tracks show when the drop arrives.
        const bool byStatus = m_board.isStatusTracks();
        std::optional<QString> value;
        if (const Card *card = cardAt(point)) {
            // A card with an empty value stands in the lane without one, so the dropped cards lose
            // theirs, just as when they land on that lane itself.
            const QString own = byStatus ? card->item.status : card->item.label;
            if (!own.isEmpty())
                value = own;
        } else if (const std::optional<int> lane = laneAt(point)) {
            value = m_lanes.at(*lane).value;
        } else {
            event->ignore();
            return;
        }
        const QMimeData &data = *event->mimeData();
        const QList<QUuid> ids =
            BinderDragDrop::carriesRows(data) ? BinderDragDrop::rowsIn(data) : LaneDrops::cardIDs(data.text());
        // The value and the ids have been copied out by now, so nothing below depends on the
        // drag's state or on cards that a changed model may replace.
        resetDrag();
        // A copy: text dragged here from an editor stays there, and a drop
        // that changes no card of this board is refused.
        DropTaking::takeIf(*event, !ids.isEmpty() && LaneDrops::assign(model, byStatus, value, ids) > 0);
        return;
    }
    const std::optional<QUuid> dragged = m_draggedID ? m_draggedID : m_guide->sourceID();
    if (!m_guide->dragPending() || !dragged) {
        m_draggedID.reset();
        m_guide->reset();
        event->ignore();
        return;
    }
    // Where the drop lands is worked out again at the drop point.
    const std::optional<CardDrops::Target> target = gridTargetAt(point, *dragged);
    const CardDrops::Board board = dropBoard();
    // For a drag within this board this happens before exec() returns in startDrag(), so
    // dragEnded() sees a completed drop and does not report the source as ended.
    m_guide->noteDropCompleted();
    m_draggedID.reset();
    event->acceptProposedAction();
    update();
    // One undo step for the whole drop; the manifest is written at once and
    // the selection emptied.
    if (BinderOperations *operations = m_board.options().operations)
        m_board.holdingFolder([&] { CardDrops::perform(model, *operations, board, *dragged, target); });
}

// ---- In-place editing ------------------------------------------------------

RenameField *CardCanvas::renameField() const
{
    return m_renameField.data();
}

QPlainTextEdit *CardCanvas::synopsisField() const
{
    return m_synopsisField.data();
}

// Goes by the ids of the edits and not by the fields, as the ids are what begins and ends an edit.
bool CardCanvas::isEditingText() const
{
    return m_editingTitle.has_value() || m_editingSynopsis.has_value();
}

void CardCanvas::beginTitleEdit(const QUuid &id)
{
    const Card *card = cardWithID(id);
    if (!card)
        return;
    if (m_editingTitle == id)
        return; // already editing: the typed text stays
    // The title open until now is saved as if it had been committed, so starting another edit does
    // not lose the typed words.
    if (m_editingTitle)
        finishTitleEdit(m_renameField ? m_renameField->text() : QString(), m_renameField != nullptr);
    if (m_editingSynopsis)
        finishSynopsisEdit();
    m_editingTitle = id;
    auto *field = new RenameField(card->face.shownTitle(), this);
    field->setObjectName(QStringLiteral("cardRenameField"));
    QFont titleFont = font();
    titleFont.setPixelSize(13);
    titleFont.setWeight(QFont::DemiBold);
    field->setFont(titleFont);
    field->setFrame(false);
    m_renameField = field;
    connect(field, &RenameField::committed, this, &CardCanvas::finishTitleEdit);
    if (RenameRequests *requests = m_board.options().renameRequests) {
        // Lets the rest of the window know that a title is being typed; finishTitleEdit() takes it
        // back.
        requests->isInlineRenaming = true;
        emit requests->changed();
    }
    // Placed before it is shown, so it does not appear at the canvas corner first.
    placeEditors();
    field->show();
    update();
    m_board.scrollToCard(id);
}

// Ends the edit whether the field committed, another edit begins or the card left. The name is
// saved only when changed is true and the text is not blank.
void CardCanvas::finishTitleEdit(const QString &text, bool changed)
{
    if (!m_editingTitle)
        return;
    const QUuid id = *m_editingTitle;
    // Cleared before the field is hidden: hiding takes the focus away, and should the field commit
    // because of it, the second call stops at the check above.
    m_editingTitle.reset();
    if (m_renameField) {
        m_renameField->hide();
        // The call may come from the field's own signal, so the field must not be deleted until
        // control is back in the event loop.
        m_renameField->deleteLater();
        m_renameField = nullptr;
    }
    if (RenameRequests *requests = m_board.options().renameRequests; requests && requests->isInlineRenaming) {
        requests->isInlineRenaming = false;
        emit requests->changed();
    }
    // A blank title (spaces of any kind) keeps the old one.
    if (changed && !text.trimmed().isEmpty()) {
        if (BinderOperations *operations = m_board.options().operations)
            operations->renameItem(id, text);
    }
    // Leaves the edited card as the only one selected, and does not set a selection that is
    // already so.
    if (m_board.model().groupSelection().ids() != IdSet{id})
        m_board.model().groupSelection().setIds({id});
    // Brings the keyboard back to the canvas, so the board's keys work again straight after a
    // rename.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    update();
}

void CardCanvas::beginSynopsisEdit(const QUuid &id)
{
    const Card *card = cardWithID(id);
    // A card that shows a figure has the picture in place of the synopsis, so there is nothing to
    // edit.
    if (!card || card->face.presentation.figureImagePath)
        return;
    if (m_editingSynopsis == id)
        return;
    if (m_editingTitle)
        finishTitleEdit(m_renameField ? m_renameField->text() : QString(), m_renameField != nullptr);
    if (m_editingSynopsis)
        finishSynopsisEdit();
    m_editingSynopsis = id;
    auto *field = new SynopsisField(this);
    field->setObjectName(QStringLiteral("cardSynopsisField"));
    field->setPlaceholderText(tr("Synopsis…"));
    field->setFrameShape(QFrame::NoFrame);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without the document's own margin, the text begins exactly where placeEditors() puts the
    // field.
    field->document()->setDocumentMargin(0);
    const CardStyle cardStyle = style();
    field->setFont(cardStyle.synopsisFont());
    QPalette fieldPalette = field->palette();
    fieldPalette.setColor(QPalette::Base, cardStyle.surface());
    fieldPalette.setColor(QPalette::Text, cardStyle.primary());
    field->setPalette(fieldPalette);
    // Filled before textChanged is connected, so opening the field does not write the synopsis
    // back to the item.
    field->setPlainText(card->item.synopsis);
    field->moveCursor(QTextCursor::End);
    connect(field, &QPlainTextEdit::textChanged, this, [this, field, id] {
        // Every change goes to the item at once; the save follows the burst.
        if (BinderOperations *operations = m_board.options().operations)
            operations->setSynopsis(id, field->toPlainText());
    });
    field->onFinished = [this] { finishSynopsisEdit(); };
    m_synopsisField = field;
    placeEditors();
    field->show();
    update();
    // The focus is given on the next turn of the event loop, after the double click has been dealt
    // with. The edit may have ended by then, so the pointer is tested.
    QPointer<SynopsisField> focusable(field);
    QTimer::singleShot(0, this, [focusable] {
        if (focusable)
            focusable->setFocus(Qt::OtherFocusReason);
    });
    m_board.scrollToCard(id);
}

// Has nothing to save, as each change went to the item while it was typed. Calling it with no edit
// open does nothing.
void CardCanvas::finishSynopsisEdit()
{
    if (!m_editingSynopsis)
        return;
    // Cleared first, so when hiding the field takes its focus away, a later call from onFinished
    // finds no edit to end.
    m_editingSynopsis.reset();
    if (m_synopsisField) {
        m_synopsisField->hide();
        m_synopsisField->deleteLater();
        m_synopsisField = nullptr;
    }
    update();
}

// Puts the open field over its card again after a layout or at the start of an edit. If the card
// is not found, the field stays where it was.
void CardCanvas::placeEditors()
{
    if (m_editingTitle && m_renameField) {
        if (const Card *card = cardWithID(*m_editingTitle)) {
            const QRectF title = regionsOf(*card).title.translated(card->frame.topLeft());
            // The field is 20 high around the middle of the title and 2 wider on each side: a
            // title centred at y 30 gets a field from 20 to 40.
            m_renameField->setGeometry(QRectF(title.left() - 2, title.center().y() - 10, title.width() + 4, 20)
                                           .toAlignedRect());
        }
    }
    if (m_editingSynopsis && m_synopsisField) {
        if (const Card *card = cardWithID(*m_editingSynopsis)) {
            // Smaller than the synopsis region by 10 at the sides and top and 6 below, so the
            // field does not cover the region's edges.
            const QRectF area = regionsOf(*card).synopsis.translated(card->frame.topLeft()).adjusted(10, 10, -10, -6);
            m_synopsisField->setGeometry(area.toAlignedRect());
        }
    }
}

} // namespace velto
