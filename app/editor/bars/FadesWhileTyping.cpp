/*
 * Turns the model's quiet-typing flag into an opacity animation on one bar. A keystroke notice
 * sets the flag, while hovering, lost editor focus or switching the preference off ends it. The
 * bar does not fade directly on these: the model publishes the flag, follow() passes it to m_fade
 * with the clock's time, and step() applies the opacity until the movement is over.
 */
#include "app/editor/bars/FadesWhileTyping.h"

#include "VeltoCore/foundation/Clock.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace velto {

// m_wasEnabled is initialised through enabled(), which reads m_preferences, so that member has to
// stay declared before it.
FadesWhileTyping::FadesWhileTyping(QWidget &bar, ProjectModel &model, Preferences &preferences, const Clock &clock)
    : QObject(&bar), m_bar(&bar), m_effect(new QGraphicsOpacityEffect(&bar)), m_model(model),
      m_preferences(preferences), m_clock(clock), m_wasEnabled(enabled())
{
    m_effect->setOpacity(1);
    bar.setGraphicsEffect(m_effect);
    // Without this attribute Qt sends the bar no hover events, and eventFilter() would have
    // nothing to react to.
    bar.setAttribute(Qt::WA_Hover);
    bar.installEventFilter(this);
    // 16 ms between steps gives about 60 a second.
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &FadesWhileTyping::step);

    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"isTypingQuietly")
            follow();
        else if (name == u"isEditorFocused" && !m_model.isEditorFocused())
            m_model.endQuietTyping();
    });
    m_preferences.observe(enabledKey, this, [this] {
        const bool now = enabled();
        // Only the change from on to off ends quiet typing; other notices just bring the fade up
        // to date.
        if (m_wasEnabled && !now)
            m_model.endQuietTyping();
        m_wasEnabled = now;
        follow();
    });
    connect(&NotificationBus::instance(), &NotificationBus::editorTyping, this, [this](const QVariant &typedIn) {
        if (TypingFade::keystrokeFades(enabled(), m_model.isTypingQuietly(), m_model.hostWindow(), typedIn))
            m_model.setTypingQuietly(true);
    });
    follow();
}

bool FadesWhileTyping::enabled() const
{
    return m_preferences.boolValue(enabledKey, true);
}

double FadesWhileTyping::opacity() const
{
    return m_effect->opacity();
}

void FadesWhileTyping::follow()
{
    m_fade.setFaded(enabled() && m_model.isTypingQuietly(), m_clock.now());
    step();
}

// One reading of the clock serves both the opacity and the test for movement, so the timer stops
// only after the final opacity was set.
void FadesWhileTyping::step()
{
    const QDateTime now = m_clock.now();
    m_effect->setOpacity(m_fade.opacityAt(now));
    if (m_fade.isMoving(now))
        m_frames.start();
    else
        m_frames.stop();
}

bool FadesWhileTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar) {
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
            m_model.endQuietTyping();
            break;
        default:
            break;
        }
    }
    // Returning false lets the bar handle its own events as usual.
    return false;
}

} // namespace velto
