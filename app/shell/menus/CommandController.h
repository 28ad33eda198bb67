#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMainWindow;

namespace velto {

// The commands of one document window and the menu bar that offers them.
// It owns the window's actions; menus and shortcuts use the same ones.
class CommandController final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // Quits the application the way every other path to quitting does.
        std::function<void()> quit;
    };

    CommandController(QMainWindow &window, Handlers handlers);

    QAction *closeWindowAction() const { return m_closeWindow; }
    QAction *quitAction() const { return m_quit; }

private:
    QAction *m_closeWindow;
    QAction *m_quit;
};

} // namespace velto
