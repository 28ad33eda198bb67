#include "app/shell/menus/MenuKeyboard.h"

#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/MenuAccelerators.h"
#include "app/window/RootWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velto {
namespace {

// The menu text this filter gave an action last: a text that still reads
// so is the filter's own, and may be given again differently.
constexpr const char *assignedTextProperty = "veltoAcceleratorText";

bool isTextField(const QWidget &widget)
{
    return qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QTextEdit *>(&widget)
        || qobject_cast<const QPlainTextEdit *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget)
        || widget.testAttribute(Qt::WA_InputMethodEnabled);
}

// The text of a control that can carry a mnemonic: a button's, or a
// label's that hands its letter to a field.
QString mnemonicText(const QWidget &widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(&widget); label && label->buddy()
        && label->textFormat() != Qt::RichText)
        return label->text();
    return {};
}

void setMnemonicText(QWidget &widget, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(&widget))
        label->setText(text);
}

} // namespace

void MenuKeyboard::keepMenuBarLetters(QWidget &control)
{
    const QString text = mnemonicText(control);
    const QChar mark = MenuAccelerators::marked(text);
    if (mark.isNull())
        return;
    auto *window = qobject_cast<QMainWindow *>(control.window());
    QMenuBar *bar = window ? window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!bar || bar->isAncestorOf(&control))
        return;
    QSet<QChar> taken;
    for (const QAction *menu : bar->actions())
        taken.insert(MenuAccelerators::marked(menu->text()));
    if (!taken.contains(mark))
        return;
    // Another letter of its title, none the window's other controls use;
    // without one the control keeps no letter (Tab and the pointer still
    // reach it).
    for (const QWidget *other : window->findChildren<QWidget *>()) {
        if (other != &control && !bar->isAncestorOf(other))
            taken.insert(MenuAccelerators::marked(mnemonicText(*other)));
    }
    const QString title = MenuAccelerators::plainTitle(text);
    QChar letter;
    for (const QChar candidate : MenuAccelerators::candidates(title)) {
        if (!taken.contains(candidate)) {
            letter = candidate;
            break;
        }
    }
    setMnemonicText(control, MenuAccelerators::withMark(title, letter));
}

void MenuKeyboard::endQuietTyping(const QWidget &menus)
{
    // A menu is a window of its own: its parents lead to the project
    // window (the menu bar's menus, an editor's context menu); a menu
    // without one serves the window the writer is in.
    const QWidget *owner = &menus;
    while (owner && !qobject_cast<const RootWindow *>(owner))
        owner = owner->parentWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (const auto *window = qobject_cast<const RootWindow *>(owner))
        window->model().endQuietTyping();
}

MenuKeyboard::MenuKeyboard(QObject *parent) : QObject(parent) {}

void MenuKeyboard::assignAccelerators(const QList<QAction *> &actions, const QSet<QChar> &taken)
{
    QSet<QChar> used = taken;
    QList<QAction *> open;
    QList<MenuAccelerators::Item> items;
    for (QAction *action : actions) {
        // A hidden item takes no letter: the menu passes over it.
        if (!action || action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        const QChar mark = MenuAccelerators::marked(text);
        const bool ours = action->property(assignedTextProperty).toString() == text;
        if (!mark.isNull() && !ours) {
            // A letter the item's author chose.
            used.insert(mark);
            continue;
        }
        QChar preferred = action->property(preferredLetterProperty).toChar();
        if (preferred.isNull())
            preferred = mark; // the letter it had, so letters stay put
        open << action;
        items << MenuAccelerators::Item{MenuAccelerators::plainTitle(text), preferred};
    }
    const QList<QChar> letters = MenuAccelerators::assign(items, used);
    for (qsizetype i = 0; i < open.size(); ++i) {
        QAction *action = open.at(i);
        const QString text = MenuAccelerators::withMark(items.at(i).title, letters.at(i));
        if (action->text() != text)
            action->setText(text);
        action->setProperty(assignedTextProperty, text);
    }
}

bool MenuKeyboard::isAltTyping(const QWidget &receiver, const QKeyEvent &press)
{
    const Qt::KeyboardModifiers modifiers = press.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Ctrl+Alt is how some keyboards write AltGr: those characters type.
    if (modifiers != Qt::AltModifier)
        return false;
    const QString text = press.text();
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())
        return false;
    return isTextField(receiver);
}

bool MenuKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Before the menu is drawn; its items' widths do not change with
        // the mark.
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            assignAccelerators(menu->actions());
            endQuietTyping(*menu);
        }
        // A panel's control whose letter is a menu's would take Alt with
        // that letter from the menu bar.
        else if (qobject_cast<QAbstractButton *>(watched) || qobject_cast<QLabel *>(watched))
            keepMenuBarLetters(*static_cast<QWidget *>(watched));
        return false;
    case QEvent::FocusIn:
        // Alt alone, or F10: the menu bar takes the keyboard before any
        // menu opens.
        if (auto *bar = qobject_cast<QMenuBar *>(watched))
            endQuietTyping(*bar);
        return false;
    case QEvent::KeyPress:
        if (watched->isWidgetType()
            && isAltTyping(*static_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace velto
