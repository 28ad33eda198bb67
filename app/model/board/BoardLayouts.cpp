/*
 * Computes positions and sizes for a freeform board from the binder's cards and the board's
 * objects, returning new values without storing anything itself. The mind map splits the cards
 * into two sides, prepares the centre node, clears outdated nodes and connectors, then lays each
 * side with laySide, which adds or reuses child nodes. Card positions are stored unscaled, while
 * all the arithmetic works in scaled board points, so they are multiplied by the scale when read
 * and divided by it when written. The arrange functions take the references gathered by
 * selectedObjects and return moved copies; the zoom functions work on far edges and tenths.
 */
#include "app/model/board/BoardLayouts.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/BoardEditing.h"

#include <algorithm>
#include <cmath>

namespace velto::BoardLayouts {

namespace {

using Kind = BoardItem::Kind;

// std::round takes halves away from zero, as card sizes are rounded.
double cardWidthAt(double scale)
{
    return std::round(220 * scale);
}

// At scale 0.75 the height of 112.5 becomes 113.
double cardHeightAt(double scale)
{
    return std::round(150 * scale);
}

// Three nodes take 3 × 40 + 2 × 10 = 140. Without the test, no nodes would give a height of −10.
double stackHeight(int nodes)
{
    return nodes > 0 ? nodes * nodeHeight + (nodes - 1) * nodeGap : 0;
}

QRectF positive(const BoardItem &item)
{
    const BoardRect r = item.rect();
    return QRectF(r.x, r.y, r.width, r.height);
}

// A position that is negative or not a number counts as 0.
double atLeastZero(double value)
{
    return value > 0 ? value : 0;
}

// The line leaves the first item on the side facing outward and enters the second on the side
// facing inward, so on the right it runs from a right edge to a left edge.
BoardItem mindMapConnector(const QUuid &id, const QUuid &from, const QUuid &to, bool right)
{
    BoardItem link;
    link.id = id;
    link.kind = Kind::Connector;
    link.fromID = from;
    link.toID = to;
    link.directed = false;
    link.fromSide = right ? QStringLiteral("right") : QStringLiteral("left");
    link.toSide = right ? QStringLiteral("left") : QStringLiteral("right");
    return link;
}

// Position and representsID are left unset; the callers fill them in and replace this starting
// size.
BoardItem newTextBox(const QUuid &id, const QString &title)
{
    BoardItem node;
    node.id = id;
    node.kind = Kind::TextBox;
    node.text = title;
    node.width = 220;
    node.height = 44;
    node.autoWidth = true;
    return node;
}

bool joined(const QList<BoardItem> &items, const QUuid &a, const QUuid &b)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const BoardItem &item) { return boardConnectorJoins(item, a, b); });
}

// Connectors ending at the item go with it, so none is left pointing at a missing object.
void dropWithConnectors(QList<BoardItem> &items, const QUuid &id)
{
    items.removeIf([&id](const BoardItem &item) {
        return item.id == id || (item.isConnector() && (item.fromID == id || item.toID == id));
    });
}

// The node of the board standing for `represents`, made (at the end) when
// there is none; its index.
qsizetype nodeFor(QList<BoardItem> &items, const QUuid &represents, const QString &title,
                  const std::function<QUuid()> &newID)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].representsID == represents)
            return i;
    // The new box does not yet carry `represents`, so a second lookup would miss it and add
    // another. The caller has to run reshapeNode on it first. An index is returned because later
    // appends may move the list's storage.
    items.append(newTextBox(newID(), title));
    return items.size() - 1;
}

void reshapeNode(BoardItem &node, const QUuid &represents, const QString &title, const QRectF &frame)
{
    node.kind = Kind::TextBox;
    node.representsID = represents;
    node.text = title;
    node.autoWidth = false;
    node.x = frame.x();
    node.y = frame.y();
    node.width = frame.width();
    node.height = frame.height();
}

struct Side {
    QList<BinderItem> cards;
    bool right = true;
    // Left edge of the side's cards, in scaled board points.
    double column = 0;
};

void laySide(MindMap &map, const Side &side, const QUuid &centre, double total, double scale,
             const std::function<QUuid()> &newID)
{
    if (side.cards.isEmpty())
        return;
    const double cardHeight = cardHeightAt(scale);
    // The shorter side is centred against the taller one. At scale 1, two childless cards need 150
    // + 36 + 150 = 336 and one needs 150, so the single card starts at 96 + 93 = 189.
    double y = mindMapTop + std::max(0.0, (total - mindMapExtent(side.cards, scale)) / 2);
    const double x = side.column;
    for (const BinderItem &card : side.cards) {
        // Card and nodes are both centred in the band. With four children at scale 1 the band is
        // 190: the nodes fill it and the card sits 20 lower than its top.
        const double band = subtreeExtent(card, scale);
        map.positions.insert(card.id, QPointF(x / scale, (y + (band - cardHeight) / 2) / scale));
        if (centre != card.id && !joined(map.items, centre, card.id))
            map.items.append(mindMapConnector(newID(), centre, card.id, side.right));
        const QList<BinderItem> children = cardChildren(card);
        if (!children.isEmpty()) {
            // Nodes stand on the far side of the card from the centre. On the left, a column at
            // 280 puts them at 280 − 90 − 150 = 40.
            const double nodeX = side.right ? x + cardWidthAt(scale) + nodeDistance : x - nodeDistance - nodeWidth;
            double nodeY = y + (band - stackHeight(int(children.size()))) / 2;
            for (const BinderItem &child : children) {
                const qsizetype at = nodeFor(map.items, child.id, child.title, newID);
                reshapeNode(map.items[at], child.id, child.title, QRectF(nodeX, nodeY, nodeWidth, nodeHeight));
                // The id is copied before the append below, which may reallocate the list.
                const QUuid node = map.items[at].id;
                if (card.id != node && !joined(map.items, card.id, node))
                    map.items.append(mindMapConnector(newID(), card.id, node, side.right));
                nodeY += nodeHeight + nodeGap;
            }
        }
        y += band + cardGap;
    }
}

} // namespace

bool isSpecialRootFolder(const BinderItem &child)
{
    return child.isFolder && (child.title == u"Templates" || child.title == u"Trash" || child.title == u"Bibliography");
}

QList<BinderItem> boardChildren(const BinderItem &container, bool isRoot)
{
    QList<BinderItem> children;
    for (const BinderItem &child : container.children)
        if (!(isRoot && isSpecialRootFolder(child)))
            children.append(child);
    return children;
}

QList<BinderItem> cardChildren(const BinderItem &card)
{
    QList<BinderItem> children;
    for (const BinderItem &child : card.children)
        if (!child.isResource)
            children.append(child);
    return children;
}

// At scale 1 a card of 150 is taller than three nodes (140) but not four (190), so the fourth
// child is the first to widen the band.
double subtreeExtent(const BinderItem &card, double scale)
{
    return std::max(cardHeightAt(scale), stackHeight(int(cardChildren(card).size())));
}

double mindMapExtent(const QList<BinderItem> &cards, double scale)
{
    // Without this an empty side would have a height of −36, one gap too few.
    if (cards.isEmpty())
        return 0;
    double height = cardGap * double(cards.size() - 1);
    for (const BinderItem &card : cards)
        height += subtreeExtent(card, scale);
    return height;
}

MindMap mindMap(const BinderItem &container, bool isRoot, double scale, const QList<BoardItem> &items,
                const std::function<QUuid()> &newID)
{
    MindMap map;
    map.items = items;
    map.cards = boardChildren(container, isRoot);
    const qsizetype n = map.cards.size();
    // A container without cards leaves the board's objects untouched and gets no centre node.
    if (n == 0)
        return map;

    // The centre: the node standing for the container, else a note titled
    // like it, else a new one.
    qsizetype centreAt = -1;
    for (qsizetype i = 0; i < map.items.size() && centreAt < 0; ++i)
        if (map.items[i].representsID == container.id)
            centreAt = i;
    for (qsizetype i = 0; i < map.items.size() && centreAt < 0; ++i)
        if (map.items[i].kind == Kind::Text && map.items[i].text == container.title)
            centreAt = i;
    if (centreAt < 0) {
        map.items.append(newTextBox(newID(), container.title));
        centreAt = map.items.size() - 1;
    }
    // Work goes on in a copy, because the removals below shift indexes. It is written back by id
    // once its frame is known.
    BoardItem centre = map.items[centreAt];
    centre.kind = Kind::TextBox;
    centre.representsID = container.id;
    centre.text = container.title;
    centre.autoWidth = false;

    // With an odd number the extra card goes right: five cards split into three and two.
    Side right{map.cards.mid(0, (n + 1) / 2), true, 0};
    Side left{map.cards.mid((n + 1) / 2), false, 0};

    // Nodes standing for what is no longer a card's child go, with their
    // connectors; then every connector of a node, to be laid anew.
    IdSet grandchildren;
    for (const BinderItem &card : std::as_const(map.cards))
        for (const BinderItem &child : cardChildren(card))
            grandchildren.insert(child.id);
    // The ids are collected first, since dropping a node alters the list being walked.
    QList<QUuid> stale;
    for (const BoardItem &item : std::as_const(map.items))
        if (item.representsID && *item.representsID != container.id && !grandchildren.contains(*item.representsID))
            stale.append(item.id);
    for (const QUuid &id : std::as_const(stale))
        dropWithConnectors(map.items, id);
    // The centre is named outright because its entry in the list may be a note that does not carry
    // representsID yet.
    IdSet members{centre.id};
    for (const BoardItem &item : std::as_const(map.items))
        if (item.representsID)
            members.insert(item.id);
    // A connector goes when either end is a node, whoever drew it. Those running between two cards
    // stay, as card ids are not among the members.
    map.items.removeIf([&members](const BoardItem &item) {
        return item.isConnector() && ((item.fromID && members.contains(*item.fromID))
                                      || (item.toID && members.contains(*item.toID)));
    });

    const double total = std::max(mindMapExtent(right.cards, scale), mindMapExtent(left.cards, scale));
    // Room is kept left of the left cards only when one of them has child nodes. At scale 1 that
    // gives a margin of 280 and a centre at 220 + 280 + 150 = 650; without nodes the centre is at
    // 410, and without left cards at 40.
    double margin = 40;
    double centreX = 40;
    if (!left.cards.isEmpty()) {
        const bool nodesOnLeft = std::any_of(left.cards.cbegin(), left.cards.cend(),
                                             [](const BinderItem &card) { return !cardChildren(card).isEmpty(); });
        margin = nodesOnLeft ? 40 + nodeWidth + nodeDistance : 40;
        centreX = cardWidthAt(scale) + margin + centreDistance;
    }
    centre.x = centreX;
    // 35 is half the centre's height, so its middle falls on the middle of the taller side. A very
    // small total would push it above mindMapTop, hence the lower bound.
    centre.y = mindMapTop + std::max(0.0, total / 2 - 35);
    centre.width = 190;
    centre.height = 70;
    for (BoardItem &item : map.items)
        if (item.id == centre.id)
            item = centre;

    // 190 is the centre's width; a centre at 650 puts the right column at 990.
    right.column = centreX + 190 + centreDistance;
    left.column = margin;
    laySide(map, right, centre.id, total, scale, newID);
    laySide(map, left, centre.id, total, scale, newID);
    return map;
}

QList<BoardObjRef> selectedObjects(const QList<BoardItem> &items, const IdSet &selectedObjects,
                                   const QList<BinderItem> &cards, const IdSet &selectedCards, double scale)
{
    QList<BoardObjRef> refs;
    if (!selectedObjects.isEmpty()) {
        for (const BoardItem &item : items) {
            if (!selectedObjects.contains(item.id) || item.kind == Kind::Frame || item.isConnector()
                || item.locked.value_or(false))
                continue;
            refs.append({item.id, false, positive(item)});
        }
        // Cards are not considered once any object is selected, even if every selected object was
        // skipped and the result is empty.
        return refs;
    }
    for (const BinderItem &card : cards) {
        if (!selectedCards.contains(card.id) || !card.boardX || !card.boardY)
            continue;
        refs.append({card.id, true,
                     QRectF(*card.boardX * scale, *card.boardY * scale, cardWidthAt(scale), cardHeightAt(scale))});
    }
    return refs;
}

// Fewer than two references give an empty list, not the unchanged input. Sizes and order stay as
// they were; only one coordinate of each frame moves.
QList<BoardObjRef> aligned(const QList<BoardObjRef> &refs, Alignment alignment)
{
    if (refs.size() < 2)
        return {};
    double reference = 0;
    switch (alignment) {
    case Alignment::left:
        reference = std::min_element(refs.cbegin(), refs.cend(), [](const BoardObjRef &a, const BoardObjRef &b) {
                        return a.rect.left() < b.rect.left();
                    })->rect.left();
        break;
    case Alignment::right:
        reference = std::max_element(refs.cbegin(), refs.cend(), [](const BoardObjRef &a, const BoardObjRef &b) {
                        return a.rect.right() < b.rect.right();
                    })->rect.right();
        break;
    case Alignment::top:
        reference = std::min_element(refs.cbegin(), refs.cend(), [](const BoardObjRef &a, const BoardObjRef &b) {
                        return a.rect.top() < b.rect.top();
                    })->rect.top();
        break;
    case Alignment::bottom:
        reference = std::max_element(refs.cbegin(), refs.cend(), [](const BoardObjRef &a, const BoardObjRef &b) {
                        return a.rect.bottom() < b.rect.bottom();
                    })->rect.bottom();
        break;
    case Alignment::verticalAxis:
    case Alignment::horizontalAxis: {
        const bool vertical = alignment == Alignment::verticalAxis;
        // The shared axis is the plain mean of the centres, whatever the sizes: centres at 100 and
        // 300 meet at 200.
        for (const BoardObjRef &ref : refs)
            reference += vertical ? ref.rect.center().x() : ref.rect.center().y();
        reference /= double(refs.size());
        break;
    }
    }
    QList<BoardObjRef> moved = refs;
    for (BoardObjRef &ref : moved) {
        QRectF &r = ref.rect;
        switch (alignment) {
        case Alignment::left:
            r.moveLeft(reference);
            break;
        case Alignment::right:
            r.moveLeft(reference - r.width());
            break;
        case Alignment::top:
            r.moveTop(reference);
            break;
        case Alignment::bottom:
            r.moveTop(reference - r.height());
            break;
        case Alignment::verticalAxis:
            r.moveLeft(reference - r.width() / 2);
            break;
        case Alignment::horizontalAxis:
            r.moveTop(reference - r.height() / 2);
            break;
        }
    }
    return moved;
}

// The result comes back sorted along the axis, so match it to the input by id, not by index.
QList<BoardObjRef> distributed(QList<BoardObjRef> refs, bool horizontal)
{
    const qsizetype n = refs.size();
    if (n < 3)
        return {};
    const auto start = [horizontal](const BoardObjRef &ref) { return horizontal ? ref.rect.left() : ref.rect.top(); };
    const auto length = [horizontal](const BoardObjRef &ref) {
        return horizontal ? ref.rect.width() : ref.rect.height();
    };
    // The stable sort keeps objects with equal starts in their incoming order.
    std::stable_sort(refs.begin(), refs.end(),
                     [&start](const BoardObjRef &a, const BoardObjRef &b) { return start(a) < start(b); });
    const double span = start(refs.last()) + length(refs.last()) - start(refs.first());
    double total = 0;
    for (const BoardObjRef &ref : std::as_const(refs))
        total += length(ref);
    // Widths of 20 at 0, 30 and 100 span 120 and fill 60, so the gap is 30 and they land at 0, 50
    // and 100. When the objects are longer than the span the gap is negative and they overlap
    // evenly.
    const double gap = (span - total) / double(n - 1);
    double cursor = start(refs.first());
    for (BoardObjRef &ref : refs) {
        if (horizontal)
            ref.rect.moveLeft(cursor);
        else
            ref.rect.moveTop(cursor);
        cursor += length(ref) + gap;
    }
    return refs;
}

std::optional<QRectF> wrappingFrame(const QList<BoardObjRef> &refs)
{
    if (refs.isEmpty())
        return std::nullopt;
    QRectF united = refs.first().rect;
    for (const BoardObjRef &ref : refs)
        united = united.united(ref.rect);
    // 48 is 24 on both sides, 68 is 44 above plus 24 below. The size does not shrink when the
    // origin stops the frame: a selection at 10 with width 100 gets a frame from 0 to 148.
    return QRectF(atLeastZero(united.left() - 24), atLeastZero(united.top() - 44), united.width() + 48,
                  united.height() + 68);
}

std::optional<double> zoomToFit(const QList<QRectF> &cardRects, const QList<BoardItem> &items, const QSizeF &visible)
{
    // Starting from 0 measures from the board's origin, so empty space before the first object
    // counts as content.
    double width = 0;
    double height = 0;
    for (const QRectF &card : cardRects) {
        width = std::max(width, card.right());
        height = std::max(height, card.bottom());
    }
    for (const BoardItem &item : items) {
        const QRectF r = positive(item);
        width = std::max(width, r.right());
        height = std::max(height, r.bottom());
    }
    if (width <= 40 || height <= 40)
        return std::nullopt;
    // The tighter direction decides. Content of 940 by 540 in a view of 500 by 600 gives 0.5 and
    // 1, so the zoom is 0.5.
    const double z = std::min(visible.width() / (width + 60), visible.height() / (height + 60));
    return std::min(std::max(z, 0.4), 2.0);
}

double zoomStep(double zoom, bool in)
{
    // Halves go up: 1.25 − 0.1 is a hair below 1.15 in binary, and still
    // lands on 1.2.
    const auto tenths = [](double value) { return std::floor(value * 10 + 0.5 + 1e-9) / 10; };
    // A zoom between tenths is stepped first and rounded after: 1.23 goes up to 1.3 and down to
    // 1.1.
    if (in)
        return std::min(tenths(zoom + 0.1), 2.0);
    return std::max(tenths(zoom - 0.1), 0.4);
}

} // namespace velto::BoardLayouts
