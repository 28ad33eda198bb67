#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>

class QMenu;

namespace velto {

// The containers an item can be moved into, nested as in the binder: the
// content of the "Move To" menus of binder rows and cards, after their own
// "Top Level" entry. Folders are offered except the Trash, the
// Bibliography and resource folders; documents only when they hold other
// items. The moving item and everything inside it are never offered.
namespace MoveToMenu {

bool qualifies(const BinderItem &item, const QUuid &movingID);

// One entry of a level: a plain choice, or a submenu ("Move Here", then
// the entries of the item's children) when some child qualifies too.
struct Entry {
    QUuid id;
    QString label; // the title as the binder shows it; "Untitled" when empty
    bool submenu = false;
    friend bool operator==(const Entry &, const Entry &) = default;
};

// The entries of one level, in binder order: `items` are the binder's
// top-level items, or a level inside the binder whose top level is
// `topLevel`.
QList<Entry> entries(const QList<BinderItem> &items, const QUuid &movingID);
QList<Entry> entries(const QList<BinderItem> &items, const QUuid &movingID, const QList<BinderItem> &topLevel);

// Adds the entries of the top-level `items` to `menu`; choosing one calls `move` with its item.
// Submenus fill as they open, so a deep binder costs nothing up front.
void fill(QMenu &menu, const QList<BinderItem> &items, const QUuid &movingID,
          const std::function<void(const QUuid &container)> &move);

} // namespace MoveToMenu
} // namespace velto
