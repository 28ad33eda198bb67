#include "app/shell/menus/MenuKeyboard.h"

#include "app/shell/menus/MenuAccelerators.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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

} // namespace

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
        if (auto *menu = qobject_cast<QMenu *>(watched))
            assignAccelerators(menu->actions());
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
