/*
 * Builds nested menus of possible destinations from a snapshot of the binder tree. entries()
 * decides what one level offers, using qualifies() for each item, and addEntries() turns that into
 * actions and submenus, calling itself for a deeper level when its submenu first opens. A skipped
 * item is not descended into, which keeps the moving item's own contents out.
 */
#include "app/binder/MoveToMenu.h"

#include "app/model/project/ShownNames.h"

#include <QMenu>
#include <algorithm>
#include <memory>
#include <utility>

namespace velto::MoveToMenu {

namespace {

void addEntries(QMenu &menu, const QList<BinderItem> &items, const QList<BinderItem> &topLevel, const QUuid &movingID,
                const std::function<void(const QUuid &container)> &move)
{
    for (const Entry &entry : entries(items, movingID, topLevel)) {
        // The handlers run after this loop has ended, so they capture the id by value.
        const QUuid id = entry.id;
        // A title's "&" is text, not a mnemonic.
        QString label = entry.label;
        label.replace(u'&', QStringLiteral("&&"));
        if (!entry.submenu) {
            QObject::connect(menu.addAction(label), &QAction::triggered, &menu, [move, id] { move(id); });
            continue;
        }
        QMenu *sub = menu.addMenu(label);
        // Clicking an entry that has a submenu just opens it, so the container itself needs an
        // action of its own inside.
        QObject::connect(sub->addAction(QObject::tr("Move Here")), &QAction::triggered, sub,
                         [move, id] { move(id); });
        sub->addSeparator();
        // An Entry carries no children, so they are looked up by id in this level. The copy is
        // held by the handler below, which may run when the caller's list is gone.
        QList<BinderItem> children;
        for (const BinderItem &item : items) {
            if (item.id == id) {
                children = item.children;
                break;
            }
        }
        // aboutToShow fires on every opening; without this shared flag a second opening would add
        // the same entries again.
        auto filled = std::make_shared<bool>(false);
        QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, children, topLevel, movingID, move, filled] {
            if (std::exchange(*filled, true))
                return;
            addEntries(*sub, children, topLevel, movingID, move);
        });
    }
}

} // namespace

bool qualifies(const BinderItem &item, const QUuid &movingID)
{
    if (item.id == movingID || item.isResource)
        return false;
    // The two titles are compared exactly, and at any depth, not just at the top level.
    if (item.isFolder)
        return item.title != u"Trash" && item.title != u"Bibliography";
    return !item.children.isEmpty();
}

QList<Entry> entries(const QList<BinderItem> &items, const QUuid &movingID)
{
    return entries(items, movingID, items);
}

QList<Entry> entries(const QList<BinderItem> &items, const QUuid &movingID, const QList<BinderItem> &topLevel)
{
    BinderItem root;
    root.children = topLevel;
    QList<Entry> result;
    for (const BinderItem &item : items) {
        if (!qualifies(item, movingID))
            continue;
        Entry entry;
        entry.id = item.id;
        entry.label = item.title.isEmpty() ? QObject::tr("Untitled") : ShownNames::binderTitle(item, root);
        // A document whose only child is the moving item still qualifies as a container, but no
        // child does, so it becomes a plain choice.
        entry.submenu = std::any_of(item.children.cbegin(), item.children.cend(),
                                    [&movingID](const BinderItem &child) { return qualifies(child, movingID); });
        result.append(entry);
    }
    return result;
}

void fill(QMenu &menu, const QList<BinderItem> &items, const QUuid &movingID,
          const std::function<void(const QUuid &container)> &move)
{
    // At the first level the items shown and the top level are the same list; deeper calls change
    // only the former.
    addEntries(menu, items, items, movingID, move);
}

} // namespace velto::MoveToMenu
