#include "app/editor/keys/CommandKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velto::CommandKeys {
namespace {

std::function<Owner(QKeyCombination)> &table()
{
    static std::function<Owner(QKeyCombination)> installed;
    return installed;
}

// Sees every key before the field it is meant for.
class TextFieldGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !isTextField(watched))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        switch (ownerOf(*key)) {
        case Owner::none:
            return false;
        case Owner::text:
            // The field keeps it, ahead of the command's shortcut.
            if (type == QEvent::ShortcutOverride)
                key->accept();
            return type == QEvent::ShortcutOverride;
        case Owner::command:
            // Unclaimed, the window's shortcut takes the key; a press that
            // still arrives had no command that may run, and does nothing.
            if (type == QEvent::ShortcutOverride)
                key->ignore();
            else
                key->accept();
            return true;
        }
        return false;
    }
};

} // namespace

void install(std::function<Owner(QKeyCombination)> keys)
{
    table() = std::move(keys);
}

Owner ownerOf(QKeyCombination key)
{
    return table() ? table()(key) : Owner::none;
}

Owner ownerOf(const QKeyEvent &event)
{
    // A key of the keypad counts as the same key elsewhere; a bare modifier
    // is nobody's.
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr)
        return Owner::none;
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    const Owner owner = ownerOf(QKeyCombination(held, Qt::Key(key)));
    // A symbol typed with Shift ("Ctrl+:" is Ctrl+Shift+; on many layouts)
    // is named without it, as the shortcuts match it.
    const bool symbol = key < Qt::Key_Escape && !(key >= Qt::Key_A && key <= Qt::Key_Z);
    if (owner == Owner::none && symbol && held.testFlag(Qt::ShiftModifier))
        return ownerOf(QKeyCombination(held & ~Qt::ShiftModifier, Qt::Key(key)));
    return owner;
}

bool isTextField(const QObject *object)
{
    if (!object || !object->isWidgetType())
        return false;
    if (const auto *combo = qobject_cast<const QComboBox *>(object))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object)
           || qobject_cast<const QPlainTextEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

void guardTextFields()
{
    static bool guarding = false;
    if (guarding || !qApp)
        return;
    guarding = true;
    qApp->installEventFilter(new TextFieldGuard(qApp));
}

} // namespace velto::CommandKeys
