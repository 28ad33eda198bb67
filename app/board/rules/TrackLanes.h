#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

// The tracks of a corkboard: one lane per label (or status) that some card
// carries, in the option list's order, after one lane for the cards that
// carry none. Built afresh from the cards on every layout; nothing stored.
namespace TrackLanes {

// A lane's value; none is the lane of cards without a value.
using Value = std::optional<QString>;

struct Card {
    QUuid id;
    QString value; // empty: no value
};

struct Lanes {
    QList<Value> values;
    // Per card, in the cards' order: its lane and, for the vertical
    // pipeline, its row inside the lane.
    QList<int> laneOfCard;
    QList<int> slotOfCard;
    // Rows of the vertical pipeline: at least 1.
    int rows = 1;
    int laneCount() const { return int(values.size()); }
    // Lanes drawn: at least one, so cards whose value has no lane of its
    // own still have lane 0 to stand in.
    int drawnLanes() const { return std::max(1, laneCount()); }
};

// `options`: the project's statuses, or the seven label keys. A card whose
// value names no option is drawn in lane 0.
Lanes build(const QList<Card> &cards, const QStringList &options);

// Geometry, in the tracks content's coordinates before its 16-point top
// padding; `cw` and `ch` are the card's width and height.
namespace Pipeline {
double laneLeft(int lane, double cw);
double contentWidth(const Lanes &lanes, double cw, double boardWidth);
double contentHeight(const Lanes &lanes, double ch);
QRectF titleBox(int lane, double cw);
QRectF laneBackground(int lane, double cw, double contentHeight);
QRectF badgeBox(int lane, double cw);
QRectF cardFrame(int lane, int slot, double cw, double ch);
} // namespace Pipeline

namespace Horizontal {
double rowTop(int lane, double ch);
double contentWidth(int cards, double cw, double boardWidth);
double contentHeight(const Lanes &lanes, double ch);
QRectF titleBox(int lane, double ch);
QRectF band(int lane, double ch, double contentWidth);
// Where a drop takes the row's value: the whole row across the content,
// with half of the gap above and below it.
QRectF rowArea(int lane, double ch, double contentWidth);
// `slot` is the card's position among the container's children.
QRectF cardFrame(int lane, int slot, double cw, double ch);
} // namespace Horizontal

// The padding above the tracks content.
inline constexpr double topPadding = 16;

// "No Status" / "No Label" for the none lane, else the status itself or
// the label's display name.
QString laneTitle(const Value &value, bool byStatus, const QString &labelDisplayName);
// "+ status" / "+ label".
QString dropBadgeText(bool byStatus);

} // namespace TrackLanes
} // namespace velto
