/*
 * Checks which binder items a go-to menu lists and what choosing one opens. A small tree is built
 * by hand, the menu is filled from it and then flattened to a string, so that order, nesting and
 * separators are compared in one go. Entries are also triggered to see which id reaches the
 * callback.
 */
#include "VeltoCore/model/BinderItem.h"
#include "app/editor/display/GoToMenu.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// Each call makes a fresh id, so two items with the same title can still be told apart by what
// they open.
BinderItem item(const QString &title, bool folder = false, QList<BinderItem> children = {}, bool resource = false)
{
    BinderItem made;
    made.id = QUuid::createUuid();
    made.title = title;
    made.isFolder = folder;
    made.isResource = resource;
    made.children = std::move(children);
    return made;
}

// The menu as text: entries by title, submenus as "title[ ... ]", separators as "|".
QString shape(const QMenu &menu)
{
    QStringList parts;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            parts << QStringLiteral("|");
        else if (action->menu())
            parts << action->text() + u'[' + shape(*action->menu()) + u']';
        else
            parts << action->text();
    }
    return parts.join(u',');
}

} // namespace

TEST(GoToMenuTest, ListsTheBinderByItsRules)
{
    // Kept in a variable because its copy in the tree carries the same id, which the last check
    // compares.
    const BinderItem parent = item(QStringLiteral("Part"), false, {item(QStringLiteral("Child"))});
    // Left out are the folders titled exactly "Templates" or "Trash", the latter at depth too, and
    // a resource without children. A document named "Trash", a folder named "trash" and a resource
    // with children stay.
    const QList<BinderItem> tree{
        item(QStringLiteral("Templates"), true, {item(QStringLiteral("T"))}),
        item(QStringLiteral("Trash"), true),
        item(QStringLiteral("Trash")),
        item(QStringLiteral("trash"), true),
        item(QStringLiteral("Draft"), true,
             {item(QStringLiteral("Trash"), true, {item(QStringLiteral("gone"))}), item(QString()), parent}),
        item(QStringLiteral("Photo"), false, {}, true),
        item(QStringLiteral("Sheet"), false, {item(QStringLiteral("Note"))}, true),
        item(QStringLiteral("Empty"), true),
    };
    QUuid opened;
    QMenu menu;
    GoToMenu::fill(menu, tree, [&](const QUuid &id) { opened = id; });
    // The invisible characters around a title isolate its writing direction, so a right-to-left
    // title cannot reorder the quotes.
    EXPECT_EQ(shape(menu), QStringLiteral("Trash,trash[],Draft[Untitled,Part[Open “\u2068Part\u2069”,|,Child]],"
                                          "Sheet[Open “\u2068Sheet\u2069”,|,Note],Empty[]"));
    // Choosing the untitled document opens it.
    QMenu *draft = menu.actions().at(2)->menu();
    draft->actions().at(0)->trigger();
    // The menu's first entry is the folder's second child, as the nested "Trash" before it is not
    // listed.
    EXPECT_EQ(opened, tree.at(4).children.at(1).id);
    // An entry with a submenu cannot be chosen itself, so a document with children gets an "Open"
    // entry at its top.
    draft->actions().at(1)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(opened, parent.id);
}

TEST(GoToMenuTest, APopUpReadsTheTreeEachTime)
{
    int reads = 0;
    GoToPopUpButton button(QStringLiteral("Chapter"), [&] {
        ++reads;
        return QList<BinderItem>();
    }, [](const QUuid &) {});
    QMenu menu;
    button.fillMenu(menu);
    button.fillMenu(menu);
    // One read per fill shows that no tree is kept between openings.
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Go to another document"));
}
