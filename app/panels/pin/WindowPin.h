#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace velto {

// The pin of a window's toolbar, which keeps the window above the others
// or lets it go back among them. The pinned state is the window's own
// stay-on-top flag; the pin keeps none. Only X11 lets a program keep its
// window on top: under Wayland the action is hidden.
class WindowPin : public QObject {
    Q_OBJECT
public:
    explicit WindowPin(QWidget *window, QObject *parent = nullptr);

    // For the toolbar; always starts with the "pin" picture.
    QAction *action() const { return m_action; }
    void toggle();

    static bool isPinned(const QWidget *window);
    static bool platformCanPin(const QString &platformName);

private:
    void showUnpinned();
    void showPinned();

    QPointer<QWidget> m_window;
    QAction *m_action;
};

} // namespace velto
