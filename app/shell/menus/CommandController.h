#pragma once

#include "app/shell/menus/CommandId.h"
#include "app/shell/menus/CommandState.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QWidget;

namespace velto {

class CompositionState;
class Preferences;
class ProjectModel;

// The commands of one document window and the menu bar that offers them.
// It owns one QAction per command; menus and keyboard shortcuts use the
// same ones. A command may be chosen only when its rule allows it in the
// window's current state and a feature has registered a handler for it:
// an item whose feature is missing stays disabled, so neither the item nor
// its shortcut ever silently does nothing.
//
// States follow the model's and the preferences' change signals, coalesced
// into one refresh per turn of the event loop; a menu that opens and a
// command that is chosen read the state afresh first.
//
// A key is never both a command and a character: the key of a command that
// is off (or hidden) does nothing in the window, unless the widget with the
// keyboard acts on that key itself (it says so by accepting the key's
// ShortcutOverride, as text fields do for their editing keys; see
// CommandKeys for which ones they may). So Alt+S with no snapshot to take
// types no "s". The binder's commands take their keys only while the
// binder's list has the keyboard, also through the menu bar.
class CommandController final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // Quits the application the way every other path to quitting does.
        std::function<void()> quit;
    };

    // One entry of a submenu built each time it opens (recent projects,
    // saved searches, the binder's top level).
    struct DynamicItem {
        QString title;
        std::function<void()> run;
        bool enabled = true;
        // A choice among the entries (the provider menu): shown with a mark.
        std::optional<bool> checked = std::nullopt;
    };

    // `model` is the window's (none: a window without a project model).
    CommandController(QMainWindow &window, ProjectModel *model, Preferences &preferences, Handlers handlers);
    ~CommandController() override;

    // Installs what a command does, and optionally when the feature can
    // do it (on top of the command's own rule). Replaces an earlier one.
    void registerHandler(CommandId id, std::function<void()> run, std::function<bool()> enabled = {});
    // A check item whose state the feature keeps: `checked` is read at each
    // refresh; choosing the item calls `set` with the opposite state.
    void registerToggle(CommandId id, std::function<void(bool)> set, std::function<bool()> checked,
                        std::function<bool()> enabled = {});
    void unregisterHandler(CommandId id);
    // A title the feature names at each refresh ("Undo Replace in
    // Project"); an empty one leaves the command's own.
    void registerTitle(CommandId id, std::function<QString()> title);
    bool hasHandler(CommandId id) const;
    // Fills a submenu each time it opens; its entries come before the
    // submenu's fixed items.
    void setDynamicItems(CommandId submenu, std::function<QList<DynamicItem>()> items);

    // The composition state of the window, once the window has one.
    void setCompositionState(CompositionState *composition);
    // The widget whose focus the binder's commands need for their keys (see
    // CommandTable::actsOnBinder); none: their keys do nothing.
    void setBinderScope(QWidget *binder);

    QAction *action(CommandId id) const;
    QMenu *submenu(CommandId id) const;
    QList<QMenu *> menus() const { return m_topMenus; }
    QAction *closeWindowAction() const { return action(CommandId::CloseWindow); }
    QAction *quitAction() const { return action(CommandId::Quit); }

    ProjectModel *model() const;
    Preferences &preferences() const { return m_preferences; }
    CompositionState *composition() const;
    const CommandState &state() const { return m_state; }

    // Brings every action's enabled state, check mark, title and presence
    // up to date now.
    void refresh();
    // Asks for one refresh on the next turn of the event loop; features
    // whose `enabled` or `checked` depends on their own state call it when
    // that state changes.
    void scheduleRefresh();

    // Runs a command as choosing it does (nothing when it is disabled).
    // Returns whether it ran.
    bool trigger(CommandId id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Handler {
        std::function<void()> run;
        std::function<bool()> enabled;
        std::function<void(bool)> set;
        std::function<bool()> checked;
    };

    void buildMenuBar(QMainWindow &window);
    // Whether a key press that reached `receiver` is a command's key that
    // must do nothing there.
    bool swallowsKey(QWidget &receiver, const QKeyEvent &press);
    // Whether the binder's list has the window's keyboard (the widget that
    // had it, while the menu bar holds it).
    bool binderHasKeyboard() const;
    // Whether the action's key acts with the keyboard at `focus`.
    static bool isInScope(const QAction &action, const QWidget *focus);
    void fillDynamic(CommandId submenu);
    void connectSignals();
    void followSelection(QWidget *focus);

    QPointer<QMainWindow> m_window;
    QPointer<QWidget> m_binderScope;
    QPointer<ProjectModel> m_model;
    Preferences &m_preferences;
    QPointer<CompositionState> m_composition;
    std::array<QAction *, commandCount> m_actions{};
    std::array<QMenu *, commandCount> m_submenus{};
    std::array<Handler, commandCount> m_handlers{};
    std::array<std::function<QString()>, commandCount> m_titles{};
    std::array<std::function<QList<DynamicItem>()>, commandCount> m_dynamic{};
    std::array<QList<QAction *>, commandCount> m_dynamicActions{};
    QList<QMenu *> m_topMenus;
    QHash<QKeySequence, QList<CommandId>> m_byShortcut;
    CommandState m_state;
    bool m_refreshPending = false;
    // The editor last given the keyboard, whose changes the items follow.
    QPointer<QWidget> m_followedEditor;
    QList<QMetaObject::Connection> m_editorConnections;
    QMetaObject::Connection m_selectionWatch;
};

} // namespace velto
