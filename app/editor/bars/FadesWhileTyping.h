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

// Makes a bar around the editor (the format bar, a status bar) recede while
// the writer types in its window: the project model's quiet-typing flag
// fades it out, and the pointer over it, the editor losing the focus or
// "fadeBarsWhileTyping" being switched off brings every bar of the window
// back together. Goes with the bar it modifies.
class FadesWhileTyping final : public QObject {
    Q_OBJECT
public:
    static inline const QString enabledKey = QStringLiteral("fadeBarsWhileTyping");

    FadesWhileTyping(QWidget &bar, ProjectModel &model, Preferences &preferences, const Clock &clock);

    double opacity() const;
    // Sets the bar's opacity for the clock's time (the animation's step).
    void step();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool enabled() const;
    void follow();

    QPointer<QWidget> m_bar;
    QGraphicsOpacityEffect *m_effect = nullptr;
    ProjectModel &m_model;
    Preferences &m_preferences;
    const Clock &m_clock;
    TypingFade m_fade;
    QTimer m_frames;
    bool m_wasEnabled = true;
};

} // namespace velto
