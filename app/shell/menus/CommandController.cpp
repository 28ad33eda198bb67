#include "app/shell/menus/CommandController.h"

#include "app/editor/keys/CommandKeys.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/project/NestedStores.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/widgets/KeyboardOwner.h"
#include "app/shell/menus/CommandAccelerators.h"
#include "app/shell/menus/CommandStateReader.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"
#include "app/shell/menus/MenuKeyboard.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace velto {

CommandController::CommandController(QMainWindow &window, ProjectModel *model, Preferences &preferences,
                                     Handlers handlers)
    : QObject(&window), m_window(&window), m_model(model), m_preferences(preferences)
{
    buildMenuBar(window);
    // No text field of any window acts on a key the menus give a command.
    CommandKeys::install(&CommandTable::ownerInTextField);
    CommandKeys::guardTextFields();
    KeyboardOwner::follow();
    qApp->installEventFilter(this);
    registerHandler(CommandId::CloseWindow, [target = QPointer<QMainWindow>(&window)] {
        if (!target)
            return;
        // A window over this one (the references, a tool window) is closed
        // when it is the active one: the key is pressed in it.
        QWidget *active = QApplication::activeWindow();
        if (active && active != target && !qobject_cast<QDialog *>(active)) {
            for (QWidget *owner = active->parentWidget(); owner; owner = owner->parentWidget()) {
                if (owner == target) {
                    active->close();
                    return;
                }
            }
        }
        target->close();
    });
    if (handlers.quit)
        registerHandler(CommandId::Quit, std::move(handlers.quit));
    connectSignals();
    refresh();
}

CommandController::~CommandController() = default;

void CommandController::buildMenuBar(QMainWindow &window)
{
    QList<QMenu *> open;
    for (const MenuEntry &entry : CommandTable::entries()) {
        const QString title = CommandTable::menuText(CommandTable::title(entry));
        switch (entry.kind) {
        case EntryKind::Menu: {
            QMenu *menu = window.menuBar()->addMenu(title);
            menu->menuAction()->setProperty(MenuKeyboard::preferredLetterProperty,
                                            CommandAccelerators::forMenu(QString::fromUtf8(entry.title)));
            m_topMenus << menu;
            open << menu;
            // Opening a menu shows the state of this moment.
            connect(menu, &QMenu::aboutToShow, this, &CommandController::refresh);
            break;
        }
        case EntryKind::Submenu: {
            QMenu *menu = open.last()->addMenu(title);
            menu->menuAction()->setProperty(MenuKeyboard::preferredLetterProperty,
                                            CommandAccelerators::forCommand(entry.id));
            m_submenus[std::size_t(entry.id)] = menu;
            m_actions[std::size_t(entry.id)] = menu->menuAction();
            open << menu;
            connect(menu, &QMenu::aboutToShow, this, [this, id = entry.id] { fillDynamic(id); });
            break;
        }
        case EntryKind::End:
            open.removeLast();
            break;
        case EntryKind::Separator:
            open.last()->addSeparator();
            break;
        case EntryKind::Item:
        case EntryKind::Check:
        case EntryKind::Note: {
            auto *action = new QAction(title, this);
            action->setProperty(MenuKeyboard::preferredLetterProperty, CommandAccelerators::forCommand(entry.id));
            const QKeySequence shortcut = CommandTable::shortcut(entry.id);
            action->setShortcut(shortcut);
            if (!shortcut.isEmpty())
                m_byShortcut[shortcut] << entry.id;
            // Out of the binder, a binder command's key does nothing (see
            // setBinderScope); its menu item still works.
            if (CommandTable::actsOnBinder(entry.id))
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            action->setCheckable(entry.kind == EntryKind::Check);
            action->setEnabled(false);
            if (*entry.toolTip) {
                action->setToolTip(CommandTable::toolTip(entry));
                open.last()->setToolTipsVisible(true);
            }
            if (entry.id == CommandId::Quit)
                action->setMenuRole(QAction::QuitRole);
            else if (entry.id == CommandId::Preferences)
                action->setMenuRole(QAction::PreferencesRole);
            else
                action->setMenuRole(QAction::NoRole);
            if (entry.kind != EntryKind::Note)
                connect(action, &QAction::triggered, this, [this, id = entry.id] { trigger(id); });
            m_actions[std::size_t(entry.id)] = action;
            open.last()->addAction(action);
            break;
        }
        }
    }
    // Alt with a menu's letter opens it, so no menu takes the letter of a
    // command's own Alt shortcut. The menus' items get theirs as they open.
    MenuKeyboard::assignAccelerators(window.menuBar()->actions(), CommandAccelerators::altShortcutLetters());
}

void CommandController::followSelection(QWidget *focus)
{
    // Cut and Copy follow what is selected in the text field with the
    // keyboard, also while no menu is open.
    disconnect(m_selectionWatch);
    m_selectionWatch = {};
    if (!focus || !m_window || focus->window() != m_window.data())
        return;
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        m_selectionWatch = connect(line, &QLineEdit::selectionChanged, this, &CommandController::scheduleRefresh);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        m_selectionWatch = connect(text, &QTextEdit::copyAvailable, this, &CommandController::scheduleRefresh);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        m_selectionWatch = connect(plain, &QPlainTextEdit::copyAvailable, this, &CommandController::scheduleRefresh);
}

void CommandController::connectSignals()
{
    connect(&m_preferences, &Preferences::valueChanged, this, &CommandController::scheduleRefresh);
    connect(qApp, &QApplication::focusChanged, this, &CommandController::scheduleRefresh);
    // The editor with the keyboard tells when what its commands act on
    // changes without a keystroke of the writer's: its Undo (another hand's
    // change meeting the last step), its tracked changes (another hand's
    // suggestion coming in).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        auto *editor = qobject_cast<CitationTextView *>(now);
        if (!editor || editor == m_followedEditor)
            return;
        for (const QMetaObject::Connection &connection : std::as_const(m_editorConnections))
            disconnect(connection);
        m_followedEditor = editor;
        m_editorConnections = {
            connect(editor, &CitationTextView::historyChanged, this, &CommandController::scheduleRefresh),
            connect(editor, &CitationTextView::marksPresenceChanged, this, &CommandController::scheduleRefresh)};
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followSelection(now); });
    if (!m_model)
        return;
    connect(m_model, &ProjectModel::published, this, &CommandController::scheduleRefresh);
    connect(&m_model->editorTarget(), &EditorTargetStore::hasClearTargetChanged, this,
            &CommandController::scheduleRefresh);
    // The authorship colours' item follows the live session and its switch.
    LiveCoEditing &live = LiveCoEditing::of(*m_model);
    connect(&live, &LiveCoEditing::sessionChanged, this, &CommandController::scheduleRefresh);
    connect(&live, &LiveCoEditing::authorshipChanged, this, &CommandController::scheduleRefresh);
    // A View link's access, once the server said it, takes every change away.
    connect(&m_model->syncHost(), &ProjectSyncHost::serverRoleChanged, this, &CommandController::scheduleRefresh);
}

void CommandController::setCompositionState(CompositionState *composition)
{
    if (m_composition)
        disconnect(m_composition, nullptr, this, nullptr);
    m_composition = composition;
    if (composition)
        connect(composition, &CompositionState::published, this, &CommandController::scheduleRefresh);
    scheduleRefresh();
}

void CommandController::registerHandler(CommandId id, std::function<void()> run, std::function<bool()> enabled)
{
    m_handlers[std::size_t(id)] = Handler{std::move(run), std::move(enabled), {}, {}};
    scheduleRefresh();
}

void CommandController::registerTitle(CommandId id, std::function<QString()> title)
{
    m_titles[std::size_t(id)] = std::move(title);
    scheduleRefresh();
}

void CommandController::registerToggle(CommandId id, std::function<void(bool)> set, std::function<bool()> checked,
                                       std::function<bool()> enabled)
{
    m_handlers[std::size_t(id)] = Handler{{}, std::move(enabled), std::move(set), std::move(checked)};
    if (QAction *action = m_actions[std::size_t(id)])
        action->setCheckable(true);
    scheduleRefresh();
}

void CommandController::unregisterHandler(CommandId id)
{
    m_handlers[std::size_t(id)] = {};
    scheduleRefresh();
}

bool CommandController::hasHandler(CommandId id) const
{
    const Handler &handler = m_handlers[std::size_t(id)];
    return handler.run || handler.set;
}

void CommandController::setDynamicItems(CommandId submenu, std::function<QList<DynamicItem>()> items)
{
    m_dynamic[std::size_t(submenu)] = std::move(items);
    scheduleRefresh();
}

ProjectModel *CommandController::model() const { return m_model.data(); }

CompositionState *CommandController::composition() const { return m_composition.data(); }

void CommandController::setBinderScope(QWidget *binder)
{
    if (binder == m_binderScope)
        return;
    for (std::size_t index = 0; index < commandCount; ++index) {
        QAction *action = m_actions[index];
        if (!action || !CommandTable::actsOnBinder(CommandId(index)))
            continue;
        if (m_binderScope)
            m_binderScope->removeAction(action);
        if (binder)
            binder->addAction(action);
    }
    m_binderScope = binder;
}

bool CommandController::isInScope(const QAction &action, const QWidget *focus)
{
    if (action.shortcutContext() != Qt::WidgetWithChildrenShortcut)
        return true;
    const QObjectList owners = action.associatedObjects();
    return focus && std::any_of(owners.begin(), owners.end(), [focus](QObject *owner) {
               auto *widget = qobject_cast<QWidget *>(owner);
               return widget && !qobject_cast<QMenu *>(widget) && (widget == focus || widget->isAncestorOf(focus));
           });
}

bool CommandController::binderHasKeyboard() const
{
    // While the menu bar holds the keyboard (Alt and a letter, then Escape),
    // the keys are for the widget that had it before.
    const QWidget *owner = m_window ? KeyboardOwner::of(m_window) : nullptr;
    return owner && m_binderScope && m_binderScope->isVisible()
           && (owner == m_binderScope || m_binderScope->isAncestorOf(owner)) && !CommandKeys::isTextField(owner);
}

bool CommandController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // A binder command's key out of the binder does nothing. Qt counts a
        // menu bar that holds the keyboard as the widget of every action in
        // its menus, so the binder's keys would move items while the writer
        // is in the text.
        auto *item = qobject_cast<QAction *>(watched);
        if (!item || item->parent() != this)
            return false;
        const auto at = std::find(m_actions.cbegin(), m_actions.cend(), item);
        return at != m_actions.cend() && CommandTable::actsOnBinder(CommandId(at - m_actions.cbegin()))
               && !binderHasKeyboard();
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!m_window || widget->window() != m_window.data())
        return false;
    auto *press = static_cast<QKeyEvent *>(event);
    if (!swallowsKey(*widget, *press))
        return false;
    press->accept();
    return true;
}

bool CommandController::swallowsKey(QWidget &receiver, const QKeyEvent &press)
{
    const QKeySequence pressed(QKeyCombination(press.modifiers() & ~Qt::KeypadModifier, Qt::Key(press.key())));
    const auto found = m_byShortcut.constFind(pressed);
    if (found == m_byShortcut.constEnd())
        return false;
    bool held = false;
    for (const CommandId id : *found) {
        const QAction *item = action(id);
        if (!item || !isInScope(*item, &receiver))
            continue;
        // An enabled command with this key would have taken it already.
        if (item->isEnabled() && item->isVisible())
            return false;
        held = true;
    }
    if (!held)
        return false;
    // A key the widget acts on itself stays the widget's.
    QKeyEvent claim(QEvent::ShortcutOverride, press.key(), press.modifiers(), press.nativeScanCode(),
                    press.nativeVirtualKey(), press.nativeModifiers(), press.text(), press.isAutoRepeat(),
                    ushort(press.count()));
    claim.ignore();
    QCoreApplication::sendEvent(&receiver, &claim);
    return !claim.isAccepted();
}

QAction *CommandController::action(CommandId id) const
{
    const auto index = std::size_t(id);
    return index < commandCount ? m_actions[index] : nullptr;
}

QMenu *CommandController::submenu(CommandId id) const
{
    const auto index = std::size_t(id);
    return index < commandCount ? m_submenus[index] : nullptr;
}

void CommandController::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending)
            refresh();
    });
}

void CommandController::refresh()
{
    m_refreshPending = false;
    m_state = readCommandState(m_model.data(), m_preferences, m_composition.data());
    for (std::size_t index = 0; index < commandCount; ++index) {
        QAction *action = m_actions[index];
        if (!action)
            continue;
        const auto id = CommandId(index);
        const Handler &handler = m_handlers[index];
        const bool isSubmenu = m_submenus[index] != nullptr;
        // A submenu opens when its rule allows; its items say for themselves
        // whether they can be chosen.
        const bool ready = isSubmenu || handler.run || handler.set;
        const bool enabled = ready && CommandRules::isEnabled(id, m_state) && (!handler.enabled || handler.enabled());
        action->setEnabled(enabled);
        action->setVisible(CommandRules::isVisible(id, m_state));
        // A title that did not change keeps its accelerator. A command may
        // name itself ("Undo Replace in Project").
        const QString named = m_titles[index] ? m_titles[index]() : QString();
        const QString title = named.isEmpty() ? CommandRules::title(id, m_state) : named;
        if (MenuAccelerators::plainTitle(action->text()) != title)
            action->setText(CommandTable::menuText(title));
        // An item whose feature is missing shows no state either.
        if (handler.checked)
            action->setChecked(handler.checked());
        else if (const std::optional<bool> checked = CommandRules::checked(id, m_state))
            action->setChecked(ready && *checked);
    }
}

bool CommandController::trigger(CommandId id)
{
    // The state may have changed since the last refresh: the rule decides
    // at the moment the command is chosen.
    refresh();
    QAction *item = action(id);
    const Handler handler = m_handlers[std::size_t(id)];
    if (!item || !item->isEnabled() || !item->isVisible())
        return false;
    if (!handler.set && !handler.run)
        return false;
    // A command may close, and so destroy, the window and this controller.
    QPointer<CommandController> self(this);
    if (handler.set)
        handler.set(!(handler.checked && handler.checked()));
    else
        handler.run();
    if (self)
        self->scheduleRefresh();
    return true;
}

void CommandController::fillDynamic(CommandId submenu)
{
    refresh();
    const auto index = std::size_t(submenu);
    QMenu *menu = m_submenus[index];
    if (!menu || !m_dynamic[index])
        return;
    qDeleteAll(m_dynamicActions[index]);
    m_dynamicActions[index].clear();
    const QList<DynamicItem> items = m_dynamic[index]();
    QAction *before = menu->actions().value(0);
    for (const DynamicItem &item : items) {
        auto *action = new QAction(CommandTable::menuText(item.title), menu);
        action->setEnabled(item.enabled);
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(*item.checked);
        }
        connect(action, &QAction::triggered, this, [run = item.run] {
            if (run)
                run();
        });
        menu->insertAction(before, action);
        m_dynamicActions[index] << action;
    }
    // Fixed items that follow the list are set apart from it.
    if (!items.isEmpty() && before) {
        QAction *separator = menu->insertSeparator(before);
        m_dynamicActions[index] << separator;
    }
}

} // namespace velto
