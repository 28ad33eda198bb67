#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QUuid>
#include <functional>

class QMenu;

namespace velto {

class CorkboardView;

// The menus of the corkboard's cards: the context menu of a card, the
// Label, Status and Section Type menus (in the context menu and in a card's
// footer), the Move To destinations and the new-document tile's menu.
namespace CardMenus {

void fillCardMenu(QMenu &menu, CorkboardView &board, const BinderItem &card);
// Choices change every card the menu acts on as one change.
void fillLabelMenu(QMenu &menu, CorkboardView &board, const BinderItem &card);
void fillStatusMenu(QMenu &menu, CorkboardView &board, const BinderItem &card);
void fillSectionTypeMenu(QMenu &menu, CorkboardView &board, const BinderItem &card);
// "Top Level", then the folders (and documents holding others) of the
// binder, nested; never the moving card or anything inside it.
void fillMoveToMenu(QMenu &menu, CorkboardView &board, const QList<QUuid> &targets, const QUuid &movingID);
void fillTileMenu(QMenu &menu, CorkboardView &board);
// One entry per template document; choosing it runs `create` after the
// menu closed.
// Opens a card's document in a quick reference window; set by the window
// that has them (the card menu offers the item only then).
void setQuickReferenceOpener(std::function<void(CorkboardView &board, const QUuid &id)> open);

void fillTemplatesMenu(QMenu &menu, CorkboardView &board, const std::function<void(const BinderItem &)> &create);

} // namespace CardMenus
} // namespace velto
