/*
 * Builds the references window on the first toggle() and afterwards hides and shows that same
 * window. Both the project window and the references window are held through QPointer, so either
 * may be destroyed elsewhere and then reads as null here.
 */
#include "app/window/content/FloatingReferences.h"

#include "app/panels/WindowKeys.h"

#include "app/window/content/RightPanelColumn.h"
#include "app/window/state/WindowGeometry.h"

#include <QVBoxLayout>
#include <QWidget>

namespace velto {

FloatingReferences::FloatingReferences(ProjectModel &model, QWidget *projectWindow, QObject *parent)
    : QObject(parent), m_model(model), m_projectWindow(projectWindow)
{
}

FloatingReferences::~FloatingReferences()
{
    // The window's parent is the project window, not this object, so it has to be deleted here. If
    // the project window went first, the pointer is already null and the delete does nothing.
    delete m_window;
}

void FloatingReferences::toggle()
{
    if (m_window && m_window->isVisible()) {
        m_window->hide();
        return;
    }
    if (!m_window) {
        // A tool window of the project window: the system keeps it above
        // that window, and closing it only hides it.
        m_window = new QWidget(m_projectWindow, Qt::Tool);
        m_window->setWindowTitle(tr("References"));
        m_window->setMinimumSize(300, 360);
        auto *layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(makeReferencesView(m_model, m_window));
        m_window->resize(startWidth, startHeight);
        WindowKeys::closeWithKeyboard(*m_window);
    }
    if (m_projectWindow) {
        const QPointF origin =
            WindowGeometry::floatingPanelOrigin(m_projectWindow->frameGeometry(), m_window->frameGeometry().size());
        m_window->move(origin.toPoint());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QWidget *FloatingReferences::window() const
{
    return m_window;
}

} // namespace velto
