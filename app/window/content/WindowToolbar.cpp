/*
 * Builds the toolbar's actions once, from the offered modes and panels and from whether the model
 * holds a single file, and afterwards only changes their state. A click either calls the model
 * (history, panels) or emits a signal for the window (binder, mode, composition). In the other
 * direction, update copies the model's flags and the window's mode into the buttons, so it has to
 * be called after those change.
 */
#include "app/window/content/WindowToolbar.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/pin/WindowPin.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

namespace velto {

namespace {

QIcon themed(const char *name)
{
    return QIcon::fromTheme(QString::fromLatin1(name));
}

// The paired mode has no icon of its own and gives a null one.
QIcon modeIcon(GroupViewMode mode)
{
    switch (mode) {
    case GroupViewMode::editor:
        return themed("document-edit");
    case GroupViewMode::corkboard:
        return themed("view-list-icons");
    case GroupViewMode::outline:
        return themed("view-list-tree");
    case GroupViewMode::freeform:
        return themed("draw-freehand");
    case GroupViewMode::corkboardEditor:
        break;
    }
    return {};
}

struct PanelItem {
    RightPanel panel;
    const char *title;
    const char *icon;
    const char *help;
};

// The order of this table is the order of the buttons, whatever the order of the caller's list.
// The texts are only marked for translation here and go through tr when an action is made. The
// journal has no entry, so it gets no button even if the caller lists it.
const PanelItem panelItems[] = {
    {RightPanel::review, QT_TRANSLATE_NOOP("velto::WindowToolbar", "Comments & Suggestions"), "document-edit-sign",
     QT_TRANSLATE_NOOP("velto::WindowToolbar", "Show the comments and suggested changes on this document")},
    {RightPanel::bibliography, QT_TRANSLATE_NOOP("velto::WindowToolbar", "Bibliography"), "bookmarks",
     QT_TRANSLATE_NOOP("velto::WindowToolbar", "Show the project's bibliography — search, cite, add references")},
    {RightPanel::inspector, QT_TRANSLATE_NOOP("velto::WindowToolbar", "Inspector"), "documentinfo",
     QT_TRANSLATE_NOOP("velto::WindowToolbar", "Show the inspector — synopsis, notes, metadata (Alt+Ctrl+I)")},
    {RightPanel::assistant, QT_TRANSLATE_NOOP("velto::WindowToolbar", "Assistant"), "tools-wizard",
     QT_TRANSLATE_NOOP("velto::WindowToolbar", "Show the writing assistant — chat, rewrite, review")},
};

void setPanelShown(ProjectModel &model, RightPanel panel, bool shown)
{
    switch (panel) {
    case RightPanel::inspector:
        model.setShowInspector(shown);
        break;
    case RightPanel::assistant:
        model.setShowAssistant(shown);
        break;
    case RightPanel::journal:
        model.setShowJournal(shown);
        break;
    case RightPanel::review:
        model.setShowReview(shown);
        break;
    case RightPanel::bibliography:
        model.setShowBibliography(shown);
        break;
    }
}

// Reads the flag that setPanelShown writes. The two switches have to agree for each panel, or a
// button would show another state than the one it sets.
bool panelShown(const ProjectModel &model, RightPanel panel)
{
    switch (panel) {
    case RightPanel::inspector:
        return model.showInspector();
    case RightPanel::assistant:
        return model.showAssistant();
    case RightPanel::journal:
        return model.showJournal();
    case RightPanel::review:
        return model.showReview();
    case RightPanel::bibliography:
        return model.showBibliography();
    }
    return false;
}

} // namespace

WindowToolbar::WindowToolbar(ProjectModel &model, const QList<GroupViewMode> &modes, const QList<RightPanel> &panels,
                             QWidget *parent)
    : QToolBar(tr("Window"), parent), m_model(model)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(18, 18));
    const bool project = !model.isSingleFile();

    m_binder = addAction(themed("sidebar-show-symbolic"), tr("Binder"));
    m_binder->setCheckable(true);
    m_binder->setToolTip(tr("Show or hide the binder"));
    // Connected to triggered and not to toggled: setChecked does not emit triggered, so update can
    // follow the model without sending the change back as if the writer had clicked.
    connect(m_binder, &QAction::triggered, this, &WindowToolbar::binderToggled);

    // With a single file there is no history to walk, and m_back and m_forward stay null; update
    // and the users of their accessors have to allow for that.
    if (project) {
        m_back = addAction(themed("go-previous"), tr("Back"));
        m_back->setToolTip(tr("Back to the previously viewed document (Ctrl+[)"));
        connect(m_back, &QAction::triggered, this, [this] { m_model.navigateBack(); });
        m_forward = addAction(themed("go-next"), tr("Forward"));
        m_forward->setToolTip(tr("Forward (Ctrl+])"));
        connect(m_forward, &QAction::triggered, this, [this] { m_model.navigateForward(); });
    }

    // This spacer and the trailing one both expand and share the free width, which holds the
    // picker between them and pushes the later buttons to the far end.
    auto *leading = new QWidget(this);
    leading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(leading);

    // One mode alone is no choice: the picker appears once a second view exists.
    const QList<GroupViewMode> picker = GroupViewModes::pickerModes(modes);
    if (project && picker.size() > 1) {
        m_modeGroup = new QActionGroup(this);
        // At most one mode is checked, and none may be, which the paired mode needs. The handler
        // below ignores the checked state, so a click on the mode already checked reports that
        // mode too.
        m_modeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const GroupViewMode mode : picker) {
            QAction *action = addAction(modeIcon(mode), GroupViewModes::pickerTooltip(mode));
            action->setCheckable(true);
            m_modeGroup->addAction(action);
            m_modes.insert(mode, action);
            connect(action, &QAction::triggered, this, [this, mode] { emit modeChosen(mode); });
        }
    }

    auto *trailing = new QWidget(this);
    trailing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(trailing);

    QAction *composition = addAction(themed("view-fullscreen"), tr("Composition Mode"));
    composition->setToolTip(
        tr("Write in the distraction-free room (F11) — Shift-click for a window instead of full screen"));
    // Shift, since window managers take Alt with a click for moving windows
    // (Alt still works where the desktop passes it on).
    connect(composition, &QAction::triggered, this, [this] {
        // Asks the window system for the keys held at this moment, since triggered itself carries
        // no modifiers.
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        emit compositionRequested(held.testFlag(Qt::ShiftModifier) || held.testFlag(Qt::AltModifier));
    });

    for (const PanelItem &item : panelItems) {
        // These two belong to a project: for a single file they are left out even when the caller
        // lists them.
        const bool projectOnly = item.panel == RightPanel::bibliography || item.panel == RightPanel::inspector;
        if (!panels.contains(item.panel) || (projectOnly && !project))
            continue;
        QAction *action = addAction(themed(item.icon), tr(item.title));
        action->setCheckable(true);
        action->setToolTip(tr(item.help));
        const RightPanel panel = item.panel;
        connect(action, &QAction::triggered, this, [this, panel](bool on) { setPanelShown(m_model, panel, on); });
        m_panels.insert(panel, action);
        // The assistant's toggle is there only while the assistant is on.
        if (panel == RightPanel::assistant) {
            Preferences &prefs = m_model.preferences();
            const auto follow = [action, &prefs] { action->setVisible(prefs.get(Prefs::aiEnabled)); };
            // Run once by hand for the value at start; the observer below takes care of later
            // changes.
            follow();
            prefs.observe(Prefs::aiEnabled.key(), action, follow);
        }
    }

    // The title bar is drawn by the window manager, so the pin sits here.
    m_pin = new WindowPin(this, this);
    addAction(m_pin->action());
}

void WindowToolbar::update(GroupViewMode currentMode)
{
    m_binder->setChecked(m_model.showBinder());
    if (m_back)
        m_back->setEnabled(!m_model.navBackStack().isEmpty());
    if (m_forward)
        m_forward->setEnabled(!m_model.navForwardStack().isEmpty());
    if (m_modeGroup) {
        // The paired mode has no segment: nothing is checked while it shows.
        QAction *current = m_modes.value(currentMode);
        // A mode without a button looks up as null. Going from editor to corkboardEditor, for
        // instance, finds editor still checked and clears it.
        if (current)
            current->setChecked(true);
        else if (QAction *checked = m_modeGroup->checkedAction())
            checked->setChecked(false);
    }
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it)
        it.value()->setChecked(panelShown(m_model, it.key()));
}

} // namespace velto
