#include "app/model/composition/CompositionWindow.h"

#include "app/model/composition/CompositionSettings.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"

#include <QPointer>
#include <cmath>

namespace velto {

CompositionWindow::CompositionWindow(CompositionWindowHost &host, CompositionState &state, Preferences &prefs,
                                     QObject *parent)
    : QObject(parent), m_host(host), m_state(state), m_prefs(prefs)
{
    prefs.observe(CompositionSettings::key(CompositionSettings::Keys::fullScreen), this,
                  [this] { fullScreenChanged(CompositionSettings::fullScreen(m_prefs)); });
}

int CompositionWindow::roomWidth() const
{
    const double column = m_host.columnWidth();
    if (!std::isfinite(column))
        return -1;
    return int(std::lround(column)) + margin;
}

std::optional<QRect> CompositionWindow::fittedFrame(const QRect &frame, double width)
{
    if (!std::isfinite(width) || frame.width() <= width)
        return std::nullopt;
    const int w = int(std::lround(width));
    return QRect(frame.x() + (frame.width() - w) / 2, frame.y(), w, frame.height());
}

void CompositionWindow::prepare()
{
    if (m_host.exists() && !m_state.frameBeforeComposition() && !m_host.isFullScreen())
        m_state.setFrameBeforeComposition(m_host.frame());
    if (m_state.takeEntersWindowed()) {
        m_enteredFullScreen = false;
        if (CompositionSettings::fullScreen(m_prefs))
            CompositionSettings::setFullScreen(m_prefs, false); // the change fits the window
        else
            fitWindowToColumn();
        return;
    }
    if (!CompositionSettings::fullScreen(m_prefs))
        CompositionSettings::setFullScreen(m_prefs, true);
    if (m_host.exists() && !m_host.isFullScreen()) {
        restoreWindowFrame();
        m_enteredFullScreen = true;
        m_host.setFullScreen(true);
    }
}

void CompositionWindow::leave()
{
    if (m_enteredFullScreen) {
        m_leaving = true;
        if (m_host.exists() && m_host.isFullScreen()) {
            m_enteredFullScreen = false;
            m_host.setFullScreen(false);
        }
        m_leaving = false;
        // The window comes back to the frame it had before full screen.
        m_state.setFrameBeforeComposition(std::nullopt);
        return;
    }
    restoreWindowFrame();
}

void CompositionWindow::fullScreenChanged(bool on)
{
    if (m_host.exists() && m_host.isFullScreen() != on) {
        if (on)
            restoreWindowFrame();
        m_enteredFullScreen = on;
        m_host.setFullScreen(on);
    }
    if (!on)
        scheduleFitWindowToColumn();
}

void CompositionWindow::windowDidExitFullScreen()
{
    m_enteredFullScreen = false;
    if (CompositionSettings::fullScreen(m_prefs))
        CompositionSettings::setFullScreen(m_prefs, false);
    scheduleFitWindowToColumn();
}

void CompositionWindow::fitWindowToColumn()
{
    if (!m_host.exists() || m_host.isFullScreen())
        return;
    const int width = roomWidth();
    if (width <= 0)
        return;
    if (const std::optional<QRect> fitted = fittedFrame(m_host.frame(), width))
        m_host.setFrame(*fitted);
}

void CompositionWindow::restoreWindowFrame()
{
    if (!m_host.exists() || !m_state.frameBeforeComposition())
        return;
    const QRect saved = *m_state.frameBeforeComposition();
    m_state.setFrameBeforeComposition(std::nullopt);
    // A window the writer resized in the room keeps its size.
    const int width = roomWidth();
    if (!m_host.isFullScreen() && width > 0 && std::abs(m_host.frame().width() - width) < 2)
        m_host.setFrame(saved);
}

void CompositionWindow::scheduleFitWindowToColumn()
{
    if (!m_state.isComposition() || m_leaving)
        return;
    QPointer<CompositionWindow> self(this);
    m_host.post([self] {
        if (self && self->m_state.isComposition() && !self->m_leaving)
            self->fitWindowToColumn();
    });
}

} // namespace velto
