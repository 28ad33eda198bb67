#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// Which cards a corkboard shows and how: the arrangement chosen by the
// application-wide preference "corkboardArrange", the cards of the shown
// container in each arrangement, and the parent of new items.
namespace CorkboardRules {

namespace Keys {
inline constexpr auto cardScale = "corkboardCardScale";
inline constexpr auto boardZoom = "freeformBoardZoom";
inline constexpr auto arrange = "corkboardArrange";
inline constexpr auto tracksVertical = "corkboardTracksVertical";
inline constexpr auto backdrop = "freeformBackdrop";
inline constexpr auto panelTextSize = "panelTextSize";
inline constexpr auto editableTextSize = "editableTextSize";
} // namespace Keys

inline constexpr double cardScaleMin = 0.7;
inline constexpr double cardScaleMax = 1.6;

// Exact texts only: any other value of the preference is the grid.
bool isFreeform(bool forceFreeform, bool besideEditor, const QString &arrangeRaw);
bool isTracks(bool besideEditor, const QString &arrangeRaw);
bool isStatusTracks(const QString &arrangeRaw);
// What the arrangement switch stores: "label" and "status" as given,
// anything else "grid".
QString storedArrangement(const QString &requested);

// Templates, Trash and Bibliography folders never stand on the root's
// freeform board (whole, case-sensitive titles).
bool isSpecialRootFolder(const BinderItem &child);
// The container's children placed on its freeform board, in binder order.
QList<BinderItem> placedCards(const BinderItem &container, bool isRoot);
// The cards of the current arrangement, in order: the placed cards on the
// freeform board, every child otherwise.
QList<QUuid> shownCardIDs(const BinderItem &container, bool isRoot, bool freeform);
// What "Add All Documents" of an empty freeform board places.
QList<QUuid> placeAllIDs(const BinderItem &container, bool isRoot);
// None at the binder's root (new items go to the top level).
std::optional<QUuid> newItemParentID(const QUuid &containerID, const QUuid &rootID);
// The window subtitle for the shown container of the binder under `root`.
QString subtitle(const BinderItem &container, const BinderItem &root, bool isRoot, bool freeform);

} // namespace CorkboardRules
} // namespace velto
