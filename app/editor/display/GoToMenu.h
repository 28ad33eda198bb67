#pragma once

#include <QList>
#include <QPushButton>
#include <QUuid>
#include <functional>

class QMenu;

namespace velto {

struct BinderItem;

namespace GoToMenu {

using Open = std::function<void(const QUuid &)>;

// Lists a binder tree into `menu` for jumping to a document: folders and
// documents with children as submenus (a document's own "Open “title”"
// entry and a separator first), other documents as entries, resources
// without children and the folders "Templates" and "Trash" left out, in
// the binder's order. `items` are a binder's top-level items; the program's
// own folders are named in the writer's language.
void fill(QMenu &menu, const QList<BinderItem> &items, const Open &open);

} // namespace GoToMenu

// A small borderless button with a title and a chevron that pops up the
// binder tree, read afresh on every click, under itself.
class GoToPopUpButton final : public QPushButton {
    Q_OBJECT
public:
    using Items = std::function<QList<BinderItem>()>;
    GoToPopUpButton(const QString &title, Items items, GoToMenu::Open open, QWidget *parent = nullptr);

    // The menu the next click would show (tests).
    void fillMenu(QMenu &menu) const;

private:
    void showMenu();

    Items m_items;
    GoToMenu::Open m_open;
};

} // namespace velto
