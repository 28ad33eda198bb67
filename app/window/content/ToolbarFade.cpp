/*
 * Turns changes of the quiet-typing flag or of the fade preference into an opacity animation on
 * the toolbar. Both lead through follow to moveTo, which gives the fade its new target and the
 * clock's time. step then applies the opacity and keeps the frame timer running only while the
 * fade still moves.
 */
#include "app/window/content/ToolbarFade.h"

#include "VeltoCore/foundation/Clock.h"
#include "app/editor/bars/FadesWhileTyping.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace velto {

ToolbarFade::ToolbarFade(QWidget &toolbar, ProjectModel &model, Preferences &prefs, const Clock &clock)
    : QObject(&toolbar), m_toolbar(&toolbar), m_effect(new QGraphicsOpacityEffect(&toolbar)), m_model(model),
      m_prefs(prefs), m_clock(clock)
{
    m_effect->setOpacity(1);
    // Fully shown, the toolbar is drawn as it is, without the effect's cost.
    m_effect->setEnabled(false);
    toolbar.setGraphicsEffect(m_effect);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &ToolbarFade::step);
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"isTypingQuietly")
            follow();
    });
    m_prefs.observe(FadesWhileTyping::enabledKey, this, [this] { follow(); });
}

bool ToolbarFade::faded() const
{
    return m_prefs.boolValue(FadesWhileTyping::enabledKey, true) && m_model.isTypingQuietly();
}

double ToolbarFade::opacity() const
{
    // A disabled effect leaves the toolbar drawn in full, so this answers 1.0 whatever opacity the
    // effect holds.
    return m_effect->isEnabled() ? m_effect->opacity() : 1.0;
}

void ToolbarFade::follow()
{
    moveTo(faded());
}

void ToolbarFade::restore()
{
    moveTo(false);
}

void ToolbarFade::moveTo(bool faded)
{
    // The same target again starts nothing.
    if (faded == m_fade.isFaded())
        return;
    m_fade.setFaded(faded, m_clock.now());
    // The first step applies the opening value and starts the timer; without it no frame would
    // follow.
    step();
}

void ToolbarFade::step()
{
    const QDateTime now = m_clock.now();
    const double opacity = m_fade.opacityAt(now);
    m_effect->setOpacity(opacity);
    m_effect->setEnabled(opacity < 1);
    if (m_fade.isMoving(now))
        m_frames.start();
    else
        m_frames.stop();
}

} // namespace velto
