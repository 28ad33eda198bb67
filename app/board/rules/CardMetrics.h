#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace velto {

struct BoardItem;

// The sizes every arrangement of the corkboard shares: a card is 220 × 150
// points at card scale 1, rounded to whole points; the grid has a 24-point
// inset and 18 points between cards. All in points, before any board zoom.
namespace CardMetrics {

inline constexpr double gridInset = 24;
inline constexpr double gridSpacing = 18;
// Below the single column beside the editor, so its last card clears the
// board switcher floating over the pane's bottom edge.
inline constexpr double editorColumnFooter = 52;

// The nearest whole number, halves away from zero (2.5 → 3, −2.5 → −3).
double rounded(double value);
// A scale that is not a finite positive number counts as 1.
double usableScale(double scale);
double cardWidth(double scale);
double cardHeight(double scale);

// How many cards of minimum width fit across the board in the grid; 1
// beside the editor, for a board not measured yet and for any width or
// scale that gives no finite positive count.
int gridColumns(double boardWidth, double scale, bool besideEditor);
// The width of the one column beside the editor: the inset width, between
// the card's width and 300 × scale (the card's width wins when both bind).
double editorColumnCardWidth(double boardWidth, double scale);

// The grid's columns for a board width: how many, how wide each is, and
// where the first starts (the block of columns is centred when the columns
// reach their widest before they fill the width).
struct GridColumns {
    int count = 1;
    double width = 220;
    double left = gridInset;
    friend bool operator==(const GridColumns &, const GridColumns &) = default;
};
GridColumns gridColumnLayout(double boardWidth, double scale, bool besideEditor);
// The frame of the card at `index` (and of the new-document tile after the
// last card), in the grid's own coordinates.
QRectF gridCellFrame(int index, const GridColumns &columns, double scale);
// The height of the grid holding `cells` cells (cards and the tile).
double gridContentHeight(int cells, const GridColumns &columns, double scale, bool besideEditor);

// Where a card stands on the freeform board: its stored position times the
// scale, or an automatic slot by its index among the placed cards.
QPointF boardPosition(int index, const BinderItem &item, double scale, double boardWidth);
// Where every card of a board stands, in the cards' order. A card without a
// stored place takes its automatic slot unless that slot lies over a card
// placed by hand; then it takes the next free slot after it. So a change of
// width (a side panel opening) reflows the unplaced cards but never under
// or over a placed one.
QList<QPointF> boardPositions(const QList<BinderItem> &cards, double scale, double boardWidth);
// The size of the freeform canvas: the visible area at the zoom, and a
// quarter more than the placed cards and objects reach.
QSizeF canvasExtent(const QList<BinderItem> &placedCards, const QList<BoardItem> &objects, double scale,
                    double boardWidth, double boardHeight, double zoom);

} // namespace CardMetrics
} // namespace velto
