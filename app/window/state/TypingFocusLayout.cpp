/*
 * Clears a window's panels, shrinks its frame and later puts both back from a snapshot taken when
 * focus starts. Panels change at once, while an animated frame change waits for the deferred step,
 * whose callbacks carry the snapshot's id and check the state again when they run. `m_snapshot`
 * and `m_restoring` together make up the phase.
 */
#include "app/window/state/TypingFocusLayout.h"

namespace velto {

TypingFocusLayout::TypingFocusLayout(TypingFocusHost &host, std::unique_ptr<DeferredStep> step)
    : m_host(host), m_step(std::move(step))
{
}

TypingFocusLayout::Phase TypingFocusLayout::phase() const
{
    if (!m_snapshot)
        return Phase::normal;
    return m_restoring ? Phase::restoring : Phase::focused;
}

void TypingFocusLayout::begin()
{
    if (!m_host.settingOn() || !m_host.typingQuietly() || m_host.canvasComposition() || !m_host.hasWindow()
        || m_host.isFullScreen())
        return;
    if (m_snapshot) {
        if (!m_restoring)
            return;
        // The waiting restore is dropped but the first snapshot kept: the frame may still be the
        // shrunken one, and a new snapshot would take it for the original.
        m_step->cancel();
        m_restoring = false;
        m_host.setPointerAnchor(m_host.pointer());
        m_host.setLayoutActive(true);
        hidePanels();
        scheduleResize();
        return;
    }
    const PanelFlags panels = m_host.panels();
    const LayoutWidths widths = m_host.widths();
    if (!panels.binder && !WindowGeometry::hasVisibleRightPanel(panels, widths.isSingleFile))
        return;
    const QRectF frame = m_host.windowFrame();
    m_snapshot = Snapshot{QUuid::createUuid(), panels, frame,
                          WindowGeometry::typingFocusFrame(frame, m_host.visibleArea(), panels, widths)};
    m_host.setPointerAnchor(m_host.pointer());
    // Set before any panel hides, so the stored layout keeps the panels.
    m_host.setLayoutActive(true);
    hidePanels();
    scheduleResize();
}

void TypingFocusLayout::end(bool animate)
{
    if (!m_snapshot) {
        m_host.setPointerAnchor(std::nullopt);
        m_host.setLayoutActive(false);
        return;
    }
    // A second animated end leaves the scheduled restore alone; one without animation goes on,
    // cancels it and restores now.
    if (m_restoring && animate)
        return;
    m_step->cancel();
    m_restoring = true;
    m_host.setPanels(m_snapshot->panels);
    const QUuid id = m_snapshot->id;
    if (animate)
        m_step->schedule([this, id] { finishRestore(id, true); });
    else
        finishRestore(id, false);
}

void TypingFocusLayout::hidePanels()
{
    m_host.setPanels(PanelFlags{});
}

void TypingFocusLayout::scheduleResize()
{
    const QUuid id = m_snapshot->id;
    m_step->schedule([this, id] { applyFrame(id); });
}

void TypingFocusLayout::applyFrame(const QUuid &id)
{
    if (!m_snapshot || m_snapshot->id != id || m_restoring || !m_host.typingQuietly() || !m_host.settingOn()
        || !m_host.hasWindow() || !m_host.canPlaceWindow())
        return;
    m_host.setWindowFrame(m_snapshot->targetFrame, true);
}

void TypingFocusLayout::finishRestore(const QUuid &id, bool animate)
{
    // A callback scheduled for an earlier snapshot carries another id and must not touch the
    // present one.
    if (!m_restoring || !m_snapshot || m_snapshot->id != id)
        return;
    // If typing has resumed, the frame is left and the snapshot stays, so `begin` can return to
    // focus. Without animation nothing holds the restore back.
    if (animate && m_host.typingQuietly() && m_host.settingOn())
        return;
    if (m_host.hasWindow() && m_host.canPlaceWindow())
        m_host.setWindowFrame(m_snapshot->originalFrame, animate);
    m_restoring = false;
    m_snapshot.reset();
    m_host.setPointerAnchor(std::nullopt);
    m_host.setLayoutActive(false);
}

} // namespace velto
