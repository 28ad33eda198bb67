#include "app/model/composition/CompositionWindow.h"

#include "app/model/composition/CompositionSettings.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/core/ScreenFit.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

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

QRect CompositionWindow::onScreen(const QRect &frame) const
{
    const QRect area = m_host.screenArea();
    return area.isValid() ? ScreenFit::fitted(frame, area, m_host.decorations()) : frame;
}

void CompositionWindow::prepare()
{
    if (m_host.exists() && !m_state.frameBeforeComposition() && !m_host.isFullScreen()) {
        m_state.setFrameBeforeComposition(m_host.frame());
        m_wasMaximized = m_host.isMaximized();
    }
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
    // A maximised window cannot be narrowed: it becomes a plain one first.
    // Out of full screen the window may not say it is maximised again yet.
    const bool maximized = m_host.isMaximized() || m_wasMaximized;
    if (maximized)
        m_host.setMaximized(false);
    const QRect frame = m_host.frame();
    const QRect fitted = onScreen(fittedFrame(frame, width).value_or(frame));
    if (fitted == frame && !maximized)
        return;
    m_host.setFrame(fitted);
    // The frame the window took: no narrower than its minimum allows.
    const QRect taken = m_host.frame();
    m_narrowed = taken.isValid() ? taken : fitted;
}

void CompositionWindow::restoreWindowFrame()
{
    // Only a window the room narrowed goes back; the frame before the room
    // stays known until then (full screen and back keeps it).
    if (!m_host.exists() || !m_state.frameBeforeComposition() || !m_narrowed || m_host.isFullScreen())
        return;
    const QRect saved = *m_state.frameBeforeComposition();
    const QRect narrowed = *std::exchange(m_narrowed, std::nullopt);
    m_state.setFrameBeforeComposition(std::nullopt);
    // A window the writer resized in the room keeps its size. One that only
    // grew to the window's usual minimum as the room went was not resized.
    const int width = m_host.frame().width();
    const bool heldByMinimum = width > narrowed.width() && width <= std::max(narrowed.width(), m_host.minimumWidth()) + 1;
    if (std::abs(width - narrowed.width()) >= 2 && !heldByMinimum)
        return;
    m_host.setFrame(onScreen(saved));
    if (m_wasMaximized)
        m_host.setMaximized(true);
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
