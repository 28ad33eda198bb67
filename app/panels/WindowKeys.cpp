#include "app/panels/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace velto::WindowKeys {
namespace {

// Closes its window on an Escape that reached the window unanswered: a
// control that acts on Escape (an open list, a field that ends an edit)
// takes it first.
class EscapeCloses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QWidget *>(watched)->close();
        return true;
    }
};

class FocusMarker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Styles draw a control's focus frame only once the keyboard moved
        // the focus in its window; a window that just opened counts so.
        if (widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            widget->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void closeWithKeyboard(QWidget &window)
{
    static const char *const installed = "veltoClosesWithKeyboard";
    if (window.property(installed).toBool())
        return;
    window.setProperty(installed, true);
    window.installEventFilter(new EscapeCloses(&window));
    // A window that belongs to a document window (a tool window over it)
    // closes by that window's own Close Window, which closes the active
    // window: a second Ctrl+W would leave the key to neither.
    if (window.parentWidget())
        return;
    auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, &window, [target = QPointer<QWidget>(&window)] {
        if (target)
            target->close();
    });
}

void markFocusOnOpening()
{
    static bool marking = false;
    if (marking || !qApp)
        return;
    marking = true;
    qApp->installEventFilter(new FocusMarker(qApp));
}

} // namespace velto::WindowKeys
