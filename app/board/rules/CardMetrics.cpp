/*
 * Turns a card scale and a board width into the positions and sizes of cards. For the grid,
 * gridColumnLayout takes its count from gridColumns, and its result feeds gridCellFrame and
 * gridContentHeight, which need the same columns and scale to agree with each other. For the
 * freeform board, boardPositions resolves the cards through the slots of boardPosition, and
 * canvasExtent measures what they reach. All of it is computed from the arguments, with no state
 * kept.
 */
#include "app/board/rules/CardMetrics.h"

#include "VeltoCore/model/BoardItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::CardMetrics {

double rounded(double value)
{
    // std::round rounds halves away from zero.
    return std::round(value);
}

double usableScale(double scale)
{
    // NaN and infinity would spread through every size derived from the scale, so they are caught
    // here.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

double cardWidth(double scale)
{
    return rounded(220 * usableScale(scale));
}

double cardHeight(double scale)
{
    // At scale 0.75 the height is 112.5, which rounds to 113.
    return rounded(150 * usableScale(scale));
}

int gridColumns(double boardWidth, double scale, bool besideEditor)
{
    if (besideEditor)
        return 1;
    // Computed in this order so that the count matches the grid's own.
    const double quotient = ((boardWidth - 2 * gridInset) + gridSpacing) / (cardWidth(scale) + gridSpacing);
    // n cards need n widths and n - 1 gaps, so one extra gap on both sides of the division gives
    // n. A board 800 wide at scale 1 gives (752 + 18) / 238 = 3.2, so 3 columns. Narrow and
    // negative widths end in the single column.
    if (!std::isfinite(quotient) || quotient < 2)
        return 1;
    // The cap keeps the conversion to int in range and leaves room for sums with the count.
    return int(std::min<double>(quotient, std::numeric_limits<int>::max() / 2));
}

double editorColumnCardWidth(double boardWidth, double scale)
{
    const double low = cardWidth(scale);
    const double high = rounded(300 * usableScale(scale));
    const double inner = std::isfinite(boardWidth) ? boardWidth - 2 * gridInset : low;
    // The outer max lets the card width win: a board 200 wide at scale 1 has 152 inside the
    // insets, yet the result is 220.
    return std::max(low, std::min(inner, high));
}

GridColumns gridColumnLayout(double boardWidth, double scale, bool besideEditor)
{
    GridColumns columns;
    if (besideEditor) {
        columns.count = 1;
        columns.width = editorColumnCardWidth(boardWidth, scale);
        const double inner = std::isfinite(boardWidth) ? boardWidth - 2 * gridInset : columns.width;
        // When the column is wider than the inset width, it stays at the left inset instead of
        // moving to a negative offset.
        columns.left = gridInset + std::max(0.0, (inner - columns.width) / 2);
        return columns;
    }
    const double low = cardWidth(scale);
    const double high = rounded(300 * usableScale(scale));
    const int count = gridColumns(boardWidth, scale, false);
    const double inner = std::isfinite(boardWidth) ? boardWidth - 2 * gridInset : low;
    const double shared = (inner - gridSpacing * (count - 1)) / count;
    columns.count = count;
    // The columns share the width left after the gaps. A board 500 wide at scale 1 has one column
    // with a share of 452, cut to 300; the spare 152 is then halved, so left becomes 24 + 76 =
    // 100.
    columns.width = std::clamp(shared, low, high);
    const double block = count * columns.width + gridSpacing * (count - 1);
    columns.left = gridInset + std::max(0.0, (inner - block) / 2);
    return columns;
}

QRectF gridCellFrame(int index, const GridColumns &columns, double scale)
{
    // Guards the remainder and the division below against a count of 0. The index is expected to
    // be 0 or more.
    const int count = std::max(1, columns.count);
    const int column = index % count;
    const int row = index / count;
    const double height = cardHeight(scale);
    return {columns.left + column * (columns.width + gridSpacing), gridInset + row * (height + gridSpacing),
            columns.width, height};
}

double gridContentHeight(int cells, const GridColumns &columns, double scale, bool besideEditor)
{
    const int count = std::max(1, columns.count);
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. An empty grid still has the
    // height of one row.
    const int rows = std::max(1, (cells + count - 1) / count);
    const double height = cardHeight(scale);
    return 2 * gridInset + rows * height + (rows - 1) * gridSpacing + (besideEditor ? editorColumnFooter : 0);
}

QPointF boardPosition(int index, const BinderItem &item, double scale, double boardWidth)
{
    const double s = usableScale(scale);
    // Both coordinates are needed; a card with only one is treated as unplaced.
    if (item.boardX && item.boardY)
        return {*item.boardX * s, *item.boardY * s};
    const double width = cardWidth(s);
    // Slots are laid out for a width of at least 600, so narrowing the board below that no longer
    // reflows them.
    const double across = std::isfinite(boardWidth) ? std::max(boardWidth, 600.0) : 600.0;
    const int columns = std::max(1, int((across - 2 * gridInset + 26) / (width + 26)));
    const int column = index % columns;
    const int row = index / columns;
    // At scale 1 and width 600 there are 2 columns, so index 3 is column 1, row 1 and stands at
    // (246 + 24, 194 + 96) = (270, 290).
    return {(width + 26) * column + gridInset, (cardHeight(s) + 44) * row + 96};
}

QList<QPointF> boardPositions(const QList<BinderItem> &cards, double scale, double boardWidth)
{
    const double s = usableScale(scale);
    const QSizeF size(cardWidth(s), cardHeight(s));
    // All placed cards are collected before any slot is given out, so an unplaced card also avoids
    // placed ones that come later in the list.
    QList<QRectF> placed;
    for (const BinderItem &card : cards) {
        if (card.boardX && card.boardY)
            placed.append(QRectF(QPointF(*card.boardX * s, *card.boardY * s), size));
    }
    // Having no stored coordinates, this item makes boardPosition return the bare slot for an
    // index.
    const BinderItem unplaced;
    const auto covered = [&](const QPointF &at) {
        const QRectF slot(at, size);
        // Frames that merely share an edge do not intersect, so a slot may touch a placed card.
        return std::any_of(placed.cbegin(), placed.cend(), [&](const QRectF &card) { return card.intersects(slot); });
    };
    QList<QPointF> positions;
    positions.reserve(cards.size());
    int nextSlot = 0;
    for (int i = 0; i < cards.size(); ++i) {
        const BinderItem &card = cards.at(i);
        if (card.boardX && card.boardY) {
            positions.append(QPointF(*card.boardX * s, *card.boardY * s));
            continue;
        }
        // Its own slot when free; slots are taken in order, never twice.
        int slot = std::max(i, nextSlot);
        // A placed card, the size of a slot, covers at most four slots.
        const qsizetype limit = slot + 4 * placed.size();
        // The search is bounded: once every slot before the limit has been found covered, the one
        // at the limit must be free and needs no test. If card 0 is unplaced and card 1 is placed
        // exactly over slot 0, card 0 moves to slot 1 and nextSlot becomes 2.
        while (slot < limit && covered(boardPosition(slot, unplaced, s, boardWidth)))
            ++slot;
        positions.append(boardPosition(slot, unplaced, s, boardWidth));
        nextSlot = slot + 1;
    }
    return positions;
}

QSizeF canvasExtent(const QList<BinderItem> &placedCards, const QList<BoardItem> &objects, double scale,
                    double boardWidth, double boardHeight, double zoom)
{
    double px = 0;
    double py = 0;
    const QList<QPointF> positions = boardPositions(placedCards, scale, boardWidth);
    for (int i = 0; i < placedCards.size(); ++i) {
        const QPointF at = positions.at(i);
        // The first card sets the value outright, so cards that all stand at negative coordinates
        // are not measured as if one stood at 0.
        px = i == 0 ? at.x() : std::max(px, at.x());
        py = i == 0 ? at.y() : std::max(py, at.y());
    }
    double ox = 0;
    double oy = 0;
    for (const BoardItem &object : objects) {
        // Taking the larger of both edges also covers an object whose width or height is negative.
        ox = std::max(ox, std::max(object.x, object.x + object.width));
        oy = std::max(oy, std::max(object.y, object.y + object.height));
    }
    // With no cards px and py are 0, so the canvas still allows for one card at the origin.
    const double ex = std::max(cardWidth(scale) + px, ox);
    const double ey = std::max(cardHeight(scale) + py, oy);
    const double visibleWidth = boardWidth;
    const double visibleHeight = boardHeight > 0 ? boardHeight : 0.6 * boardWidth;
    // The floor keeps the divisions below finite at a zoom of 0. At zoom 0.5 a view 1000 wide
    // shows 2000 points of canvas.
    const double z = std::max(zoom, 0.01);
    return {std::max(visibleWidth / z, 1.25 * ex), std::max(visibleHeight / z, 1.25 * ey)};
}

} // namespace velto::CardMetrics
