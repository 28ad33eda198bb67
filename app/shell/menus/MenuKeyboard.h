#pragma once

#include <QChar>
#include <QList>
#include <QObject>
#include <QSet>

class QAction;
class QKeyEvent;
class QWidget;

namespace velto {

// The keyboard conventions of menus on a Linux desktop, for every window of
// the application:
// - each menu, when it opens, gives every item without an accelerator
//   letter a free one of its title (see MenuAccelerators), so menus built
//   anywhere, now or later, can be used by keyboard;
// - Alt with a character never types into a text field (the editor, the
//   inspector's fields, a sheet's fields): such a key is a menu's or a
//   command's, and where none takes it, it does nothing;
// - a control of a window's panels (a check box, a button, a field's label)
//   never keeps a mnemonic letter of one of the window's menus: as it shows
//   it gets another letter of its title, or none, so Alt with a menu's
//   letter always opens that menu;
// - the writer turning to the menus (a menu opening, the menu bar taking
//   the keyboard) ends quiet typing in that window: the Alt that opens a
//   menu is a key press in the editor, and the toolbar and the bars around
//   the editor, faded by it, would stay blank while the menu is in use.
// Installed once on the application.
class MenuKeyboard final : public QObject {
    Q_OBJECT
public:
    explicit MenuKeyboard(QObject *parent = nullptr);

    // The property an action carries for the letter it should have when
    // that one is free (a QChar).
    static constexpr const char *preferredLetterProperty = "veltoAccelerator";

    // Gives the actions (the items of one menu, or the menus of a menu bar)
    // unique accelerators: a letter an item's text marks already stays;
    // the others get one, none of `taken`. Separators and hidden items are
    // left alone.
    static void assignAccelerators(const QList<QAction *> &actions, const QSet<QChar> &taken = {});

    // Whether a key press, delivered to `receiver`, would put an
    // Alt-modified character into a text field.
    static bool isAltTyping(const QWidget &receiver, const QKeyEvent &press);

    // Moves `control`'s mnemonic off a letter of its window's menu bar.
    static void keepMenuBarLetters(QWidget &control);

    // Brings back the faded bars of the project window a menu or the menu
    // bar `menus` belongs to.
    static void endQuietTyping(const QWidget &menus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velto
