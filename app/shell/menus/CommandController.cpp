#include "app/shell/menus/CommandController.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace velto {

CommandController::CommandController(QMainWindow &window, Handlers handlers) : QObject(&window)
{
    m_closeWindow = new QAction(QStringLiteral("Close Window"), this);
    m_closeWindow->setShortcut(QKeySequence::Close);
    connect(m_closeWindow, &QAction::triggered, &window, &QWidget::close);

    m_quit = new QAction(QStringLiteral("Quit"), this);
    m_quit->setShortcut(QKeySequence::Quit);
    m_quit->setMenuRole(QAction::QuitRole);
    connect(m_quit, &QAction::triggered, this, [quit = std::move(handlers.quit)] {
        if (quit)
            quit();
    });

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(m_closeWindow);
    file->addSeparator();
    file->addAction(m_quit);
}

} // namespace velto
