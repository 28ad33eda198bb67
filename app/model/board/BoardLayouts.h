#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BoardItem.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// One thing of a freeform board as the arrange commands see it: a card
// (the binder item's id) or a board object, with its frame in board points.
struct BoardObjRef {
    QUuid id;
    bool isCard = false;
    QRectF rect;
    friend bool operator==(const BoardObjRef &, const BoardObjRef &) = default;
};

// How the freeform board's arrange commands lay a board out, as plain
// functions over the binder and the board's objects: the mind map, the
// alignment and distribution of a selection, the frame around it and the
// zoom that fits the board. Board points, a card being R(220 × s) by
// R(150 × s) for the card scale s.
namespace BoardLayouts {

// Templates, Trash and Bibliography folders (whole, case-sensitive titles)
// never stand on the root's board.
bool isSpecialRootFolder(const BinderItem &child);
// The container's children that can stand on its board.
QList<BinderItem> boardChildren(const BinderItem &container, bool isRoot);
// A card's children that get nodes in a mind map: every child that is no
// research file, folders included.
QList<BinderItem> cardChildren(const BinderItem &card);

// ---- Mind map ---------------------------------------------------------------

inline constexpr double mindMapTop = 96;
inline constexpr double nodeWidth = 150;
inline constexpr double nodeHeight = 40;
inline constexpr double nodeGap = 10;
inline constexpr double cardGap = 36;
inline constexpr double nodeDistance = 90;
inline constexpr double centreDistance = 150;

// The height of a card's band: its card or its stack of child nodes,
// whichever is taller.
double subtreeExtent(const BinderItem &card, double scale);
// The height of one side: its bands and the gaps between them.
double mindMapExtent(const QList<BinderItem> &cards, double scale);

struct MindMap {
    QList<BinderItem> cards;          // the container's cards, put on the board
    IdTable<QPointF> positions;  // each card's stored (unscaled) position
    QList<BoardItem> items;           // the board's objects afterwards
};
// The container as a mind map: its node in the middle, the first half of
// its cards in a column to the right and the rest to the left, each card's
// children as nodes beside it, joined by plain connectors. Nodes are found
// again by what they stand for, so laying out twice gives the same board
// (only the connectors are new). `newID` makes the ids of new items.
MindMap mindMap(const BinderItem &container, bool isRoot, double scale, const QList<BoardItem> &items,
                const std::function<QUuid()> &newID);

// ---- Selection --------------------------------------------------------------

// What align and distribute act on: the selected board objects that are not
// frames, connectors or locked, when any object is selected at all; else
// the selected cards that have a stored position.
QList<BoardObjRef> selectedObjects(const QList<BoardItem> &items, const IdSet &selectedObjects,
                                   const QList<BinderItem> &cards, const IdSet &selectedCards, double scale);

enum class Alignment { left, right, top, bottom, verticalAxis, horizontalAxis };
// The selection with one edge or centre line in common (two or more).
QList<BoardObjRef> aligned(const QList<BoardObjRef> &refs, Alignment alignment);
// The selection spaced evenly along an axis (three or more): the first keeps
// its place, the last its far edge.
QList<BoardObjRef> distributed(QList<BoardObjRef> refs, bool horizontal);
// The frame around the selection: 24 points beyond it at the sides and the
// bottom, 44 above it for the title, never left of or above the origin.
std::optional<QRectF> wrappingFrame(const QList<BoardObjRef> &refs);

// ---- Zoom -------------------------------------------------------------------

// The zoom that shows the board from its origin to the far edges of its
// cards and objects (with 60 points to spare) in `visible` view points,
// within 0.4 … 2.0; none while the content ends within 40 points.
std::optional<double> zoomToFit(const QList<QRectF> &cardRects, const QList<BoardItem> &items, const QSizeF &visible);
// A step of the zoom commands, landing on tenths within 0.4 … 2.0.
double zoomStep(double zoom, bool in);

} // namespace BoardLayouts
} // namespace velto
