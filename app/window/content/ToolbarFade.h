#pragma once

#include "app/editor/bars/TypingFade.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QGraphicsOpacityEffect;
class QWidget;

namespace velto {

class Clock;
class Preferences;
class ProjectModel;

// The window's toolbar recedes while the writer types quietly and
// "fadeBarsWhileTyping" is on, and comes back with the other bars. A Linux
// window's title bar belongs to the window manager and cannot fade, so
// the toolbar under it stands in. Only changes move it, never the value
// found at start; `restore` brings it back when the editor goes away.
class ToolbarFade final : public QObject {
    Q_OBJECT
public:
    ToolbarFade(QWidget &toolbar, ProjectModel &model, Preferences &prefs, const Clock &clock);

    double opacity() const;
    bool isFaded() const { return m_fade.isFaded(); }
    // Sets the toolbar's opacity for the clock's time (the animation's step).
    void step();
    // Back to fully shown (animated), whatever the flag says.
    void restore();

private:
    bool faded() const;
    void follow();
    void moveTo(bool faded);

    QPointer<QWidget> m_toolbar;
    QGraphicsOpacityEffect *m_effect;
    ProjectModel &m_model;
    Preferences &m_prefs;
    const Clock &m_clock;
    TypingFade m_fade;
    QTimer m_frames;
};

} // namespace velto
