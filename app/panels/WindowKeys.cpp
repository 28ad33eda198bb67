#include "app/panels/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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

bool holdsControls(const QWidget *content)
{
    if (!content)
        return false;
    const QList<QWidget *> children = content->findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QWidget *child) { return child->focusPolicy() & Qt::TabFocus; });
}

class FocusMarker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            return false;
        // Styles draw a control's focus frame only once the keyboard moved
        // the focus in its window; a window that just opened counts so.
        widget->setAttribute(Qt::WA_KeyboardFocusChange);
        // A scroll area around controls is no stop of its own: it draws no
        // mark, and it scrolls to each control the keyboard reaches in it.
        for (QScrollArea *area : widget->findChildren<QScrollArea *>()) {
            if (area->metaObject() == &QScrollArea::staticMetaObject && (area->focusPolicy() & Qt::TabFocus)
                && holdsControls(area->widget()))
                area->setFocusPolicy(Qt::NoFocus);
        }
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

void markFocusOfPage(QWidget &page)
{
    page.setProperty("keyboardPage", true);
    // The same edge without the keyboard, so nothing moves when it comes.
    page.setStyleSheet(QStringLiteral("[keyboardPage=\"true\"] { border: 2px solid transparent; }"
                                      "[keyboardPage=\"true\"]:focus { border: 2px solid palette(highlight); }"));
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
