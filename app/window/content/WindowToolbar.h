#pragma once

#include "app/model/project/ProjectTypes.h"
#include "app/window/state/GroupViewMode.h"

#include <QMap>
#include <QList>
#include <QToolBar>

class QAction;
class QActionGroup;

namespace velto {

class ProjectModel;
class WindowPin;

// The window's toolbar: Back and Forward, the binder toggle, the "View"
// picker (an exclusive group offering only the modes whose view exists),
// and the toggles of the right-hand panels this build has. Each item
// follows the model's flags whoever changes them.
class WindowToolbar final : public QToolBar {
    Q_OBJECT
public:
    WindowToolbar(ProjectModel &model, const QList<GroupViewMode> &modes, const QList<RightPanel> &panels,
                  QWidget *parent = nullptr);

    QAction *backAction() const { return m_back; }
    QAction *forwardAction() const { return m_forward; }
    QAction *binderAction() const { return m_binder; }
    QAction *modeAction(GroupViewMode mode) const { return m_modes.value(mode); }
    QAction *panelAction(RightPanel panel) const { return m_panels.value(panel); }
    // Keeps the window on top (X11 only; hidden under Wayland).
    WindowPin *pin() const { return m_pin; }

    // Follows the model (histories, flags) and the window's mode.
    void update(GroupViewMode currentMode);

signals:
    void modeChosen(velto::GroupViewMode mode);
    void binderToggled(bool shown);
    // The composition button: with Alt held, the room opens windowed.
    void compositionRequested(bool windowed);

private:
    ProjectModel &m_model;
    QAction *m_back = nullptr;
    QAction *m_forward = nullptr;
    QAction *m_binder = nullptr;
    QActionGroup *m_modeGroup = nullptr;
    QMap<GroupViewMode, QAction *> m_modes;
    QMap<RightPanel, QAction *> m_panels;
    WindowPin *m_pin = nullptr;
};

} // namespace velto
