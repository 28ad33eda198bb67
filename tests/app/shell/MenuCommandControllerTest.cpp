// A window's command controller on the offscreen platform: every action of
// the table with its shortcut, enabled only with a rule that allows it and a
// handler that carries it out, kept current from the model's signals.

#include "support/ShellTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/KeyedWindows.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"
#include "app/shell/menus/ModelCommands.h"
#include "app/window/RootWindowSheets.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace velto::testing {
namespace {

using C = CommandId;

// The fresh id is what the tests select and look up by. Only a document gets a file name,
// "Chapter" becoming "Chapter.md"; nothing is written to disk.
BinderItem makeItem(const QString &title, bool folder)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = folder;
    if (!folder)
        item.fileName = title + QStringLiteral(".md");
    return item;
}

// Each test gets its own model, preferences and window, and calls openProject() and
// makeController() itself, in the order it wants to examine.
class MenuCommandControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget, so this must stay ahead of the
        // QMainWindow.
        ensureGuiApplication();
        windowHolder = std::make_unique<QMainWindow>();
        model.setPreferences(&prefs);
        chapter = makeItem(QStringLiteral("Chapter"), false);
        folder = makeItem(QStringLiteral("Part"), true);
        // The chapter goes in before openProject() hands the folder to the model, so the adopted
        // tree already holds both.
        folder.children << chapter;
    }

    // Leaves the chapter selected, so commands that act on the current document have one to act
    // on.
    void openProject()
    {
        model.adoptProject(temp.filePath(QStringLiteral("Book.velto")), {folder});
        model.setEditorSelection({chapter.id});
    }

    // The controller starts with no handlers. Tests add their own or call registerModelCommands().
    CommandController &makeController()
    {
        controller = new CommandController(*windowHolder, &model, prefs, {});
        return *controller;
    }

    QAction *action(C id) const { return controller->action(id); }

    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    // Held by pointer because fixture members are constructed before SetUp() runs, when there may
    // be no application yet. Declared after the model and preferences, so it is destroyed before
    // them.
    std::unique_ptr<QMainWindow> windowHolder;
    // Null until makeController() runs; action() dereferences it, so it can't be used earlier.
    CommandController *controller = nullptr;
    BinderItem chapter;
    BinderItem folder;
};

TEST_F(MenuCommandControllerTest, TheMenuBarReadsInItsOrderWithEveryCommand)
{
    makeController();
    QStringList titles;
    for (QMenu *menu : controller->menus())
        titles << MenuAccelerators::plainTitle(menu->title());
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Format", "Project", "Write", "Review", "Compile", "Help"}));
    // Casting the index to an id relies on the command ids running without gaps from 0 to
    // commandCount - 1.
    for (std::size_t id = 0; id < commandCount; ++id)
        EXPECT_NE(action(C(id)), nullptr) << id;
    EXPECT_EQ(action(C::Bold)->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    // HeadingsMenu is an id like the others, but it names a submenu as well as the action that
    // opens it.
    EXPECT_EQ(controller->submenu(C::HeadingsMenu)->actions().size(), 6);
}

// Whatever the window and whatever is registered, one key sequence chooses
// at most one command.
TEST_F(MenuCommandControllerTest, NoTwoEnabledActionsOfAWindowShareAKeySequence)
{
    makeController();
    // With an empty handler and no condition for every command, only the command's own rule
    // decides whether it is enabled.
    for (std::size_t id = 0; id < commandCount; ++id)
        controller->registerHandler(C(id), [] {});
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    prefs.setString(QStringLiteral("posHighlight"), QStringLiteral("nouns"));
    prefs.setBool(QStringLiteral("styleCheck"), true);

    const QString single = temp.filePath(QStringLiteral("Notes.md"));
    ASSERT_TRUE(writeFile(single, "Notes\n"));
    // The steps build on each other and must run in this order: empty window, single file, project
    // with the chapter selected, then the same project with the folder selected.
    const std::function<void()> kinds[] = {
        [] {},
        [&] { model.openSingleFile(single); },
        [&] { openProject(); },
        [&] { model.setEditorSelection({folder.id}); },
    };
    for (const auto &becomeKind : kinds) {
        becomeKind();
        // Both values are tried in each of the four states, which makes eight passes over the
        // table.
        for (bool previewInWindow : {false, true}) {
            prefs.setBool(QStringLiteral("previewInWindow"), previewInWindow);
            // Refreshes at once instead of waiting for the event loop, so the actions match the
            // state just set.
            controller->refresh();
            QHash<QKeySequence, QString> seen;
            int enabled = 0;
            for (std::size_t id = 0; id < commandCount; ++id) {
                QAction *item = action(C(id));
                // A disabled or hidden action can't be chosen by key, so two commands may share a
                // sequence as long as they are never on together.
                if (!item->isEnabled() || !item->isVisible() || item->shortcut().isEmpty())
                    continue;
                ++enabled;
                EXPECT_FALSE(seen.contains(item->shortcut()))
                    << item->shortcut().toString().toStdString() << ": " << item->text().toStdString() << " and "
                    << seen.value(item->shortcut()).toStdString();
                seen.insert(item->shortcut(), item->text());
            }
            // Guards against an empty success: with hardly any actions enabled, no clash could
            // show up.
            EXPECT_GT(enabled, 20);
        }
    }
}

TEST_F(MenuCommandControllerTest, ACommandWithoutHandlerStaysDisabledAndDoesNothing)
{
    openProject();
    makeController();
    EXPECT_FALSE(action(C::Bold)->isEnabled()) << "no editor registered";
    EXPECT_FALSE(controller->trigger(C::Bold));

    int bold = 0;
    bool editorReady = true;
    // Bold needs the keyboard in the editor as well as a handler, so focus is set first to leave
    // the handler as the deciding part.
    model.setEditorFocused(true);
    controller->registerHandler(C::Bold, [&] { ++bold; }, [&] { return editorReady; });
    controller->refresh();
    EXPECT_TRUE(action(C::Bold)->isEnabled());
    action(C::Bold)->trigger();
    EXPECT_EQ(bold, 1);

    // The feature's own condition counts too, at the moment of choosing.
    editorReady = false;
    // No refresh comes between the change and this call, so trigger() has to ask the condition
    // itself and not rely on the action's last enabled state.
    EXPECT_FALSE(controller->trigger(C::Bold));
    EXPECT_EQ(bold, 1);
    editorReady = true;

    // The keyboard leaves the editor: the Format menu is off, its shortcut
    // with it, once the event loop has run; choosing it before then is
    // refused as well.
    model.setEditorFocused(false);
    EXPECT_FALSE(controller->trigger(C::Bold));
    EXPECT_EQ(bold, 1);
    model.setEditorFocused(true);
    // Waits for the action to come on first; otherwise the wait for it to go off could pass
    // without any change having happened.
    QTRY_VERIFY(action(C::Bold)->isEnabled());
    model.setEditorFocused(false);
    QTRY_VERIFY(!action(C::Bold)->isEnabled());
    EXPECT_FALSE(action(C::HeadingsMenu)->isEnabled());

    controller->unregisterHandler(C::Bold);
    // Focus is given back so that the missing handler is the one reason left for Bold to be off.
    model.setEditorFocused(true);
    controller->refresh();
    EXPECT_FALSE(action(C::Bold)->isEnabled());
}

TEST_F(MenuCommandControllerTest, ManyChangesInOneTurnRefreshOnce)
{
    openProject();
    makeController();
    int checks = 0;
    // The condition is asked during a refresh, so counting its calls counts the refreshes.
    controller->registerHandler(C::Bold, [] {}, [&] {
        ++checks;
        return true;
    });
    // Settles the state and then zeroes the count, so what follows measures the selection changes
    // alone.
    controller->refresh();
    checks = 0;
    // Starts with the folder while the chapter is selected and alternates from there, so all 20
    // calls are real changes.
    for (int i = 0; i < 20; ++i)
        model.setEditorSelection({i % 2 ? chapter.id : folder.id});
    EXPECT_EQ(checks, 0);
    QTRY_COMPARE(checks, 1);
    // QTRY_COMPARE stops as soon as the count reaches 1; running the loop once more would reveal a
    // second, late refresh.
    QTest::qWait(1);
    EXPECT_EQ(checks, 1);
}

TEST_F(MenuCommandControllerTest, ModelCommandsActThroughTheModel)
{
    openProject();
    makeController();
    SheetRegistry sheets;
    KeyedWindows keyed;
    // The context holds pointers to the registries, so dialogs and windows added further down are
    // found without registering the commands again.
    ModelCommandContext context;
    context.window = windowHolder.get();
    context.sheets = &sheets;
    context.keyedWindows = &keyed;
    registerModelCommands(*controller, context);
    controller->refresh();

    model.setShowBinder(true);
    ASSERT_TRUE(controller->trigger(C::ShowInspector));
    EXPECT_TRUE(model.showInspector());
    // Both panels are showing at this point, so the toggle hides both; its title then offers to
    // show them, and the second trigger brings them back.
    ASSERT_TRUE(controller->trigger(C::ToggleBinderAndInspector));
    EXPECT_FALSE(model.showBinder());
    EXPECT_FALSE(model.showInspector());
    controller->refresh();
    EXPECT_EQ(action(C::ToggleBinderAndInspector)->iconText(), QStringLiteral("Show Binder & Inspector"));
    ASSERT_TRUE(controller->trigger(C::ToggleBinderAndInspector));
    EXPECT_TRUE(model.showBinder());
    EXPECT_TRUE(model.showInspector());

    ASSERT_TRUE(controller->trigger(C::RevisionPass2));
    EXPECT_EQ(model.activeRevisionPass(), 2);
    // The model's change reaches the action's text through the event loop, hence the wait.
    QTRY_COMPARE(action(C::RevisionPass2)->text(), QStringLiteral("✓ Pass 2 — Blue"));
    EXPECT_EQ(action(C::RevisionPass2)->text(), QStringLiteral("✓ Pass 2 — Blue"));

    ASSERT_TRUE(controller->trigger(C::ZoomIn));
    EXPECT_DOUBLE_EQ(prefs.doubleValue(QStringLiteral("editorZoom")), 1.1);
    ASSERT_TRUE(controller->trigger(C::TypewriterScrolling));
    controller->refresh();
    EXPECT_TRUE(action(C::TypewriterScrolling)->isChecked());

    // A sheet command waits for its dialog to be registered.
    EXPECT_FALSE(controller->trigger(C::CheckManuscript));
    sheets.add(ProjectSheet::Audit, [](ProjectModel &, QWidget *) { return new QDialog; });
    ASSERT_TRUE(controller->trigger(C::CheckManuscript));
    EXPECT_TRUE(model.sheets().isPresented(ProjectSheet::Audit));
    // Compile Project opens the compile window once there is one (without
    // it the window's own runner compiles).
    sheets.add(ProjectSheet::Compile, [](ProjectModel &, QWidget *) { return new QDialog; });
    ASSERT_TRUE(controller->trigger(C::CompileProject));
    EXPECT_TRUE(model.sheets().isPresented(ProjectSheet::Compile));

    // So does a window opened by identifier.
    EXPECT_FALSE(controller->trigger(C::Help));
    keyed.add(QStringLiteral("help"), [] { return new QWidget; });
    ASSERT_TRUE(controller->trigger(C::Help));
    ASSERT_NE(keyed.window(QStringLiteral("help")), nullptr);
    EXPECT_TRUE(keyed.window(QStringLiteral("help"))->isVisible());
    // The window was created without a parent, so the test deletes it.
    delete keyed.window(QStringLiteral("help"));

    // Acts on the selected document, which is the chapter openProject() chose.
    ASSERT_TRUE(controller->trigger(C::BookmarkThisDocument));
    EXPECT_TRUE(model.isBookmarked(chapter.id));
}

// The key of a command that is off, or hidden, types nothing where the
// writer types; the binder's keys act only with the keyboard in the binder.
TEST_F(MenuCommandControllerTest, AKeyIsACommandOrNothingAndBinderKeysNeedTheBinder)
{
    openProject();
    makeController();
    auto *central = new QWidget;
    auto *field = new QLineEdit(central);
    // The binder's list: a widget that takes the keyboard and types nothing.
    auto *binder = new QListWidget(central);
    windowHolder->setCentralWidget(central);
    windowHolder->show();
    QApplication::setActiveWindow(windowHolder.get());
    // Key shortcuts and focus work only in an active window, so the test stops here if the window
    // doesn't become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windowHolder.get()));
    field->setFocus();

    int snapshots = 0;
    bool canSnapshot = false;
    controller->registerHandler(C::TakeSnapshot, [&] { ++snapshots; }, [&] { return canSnapshot; });
    controller->refresh();
    QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier); // hidden while the assistant is off
    QTest::keyClick(field, Qt::Key_D, Qt::AltModifier);                     // no handler at all
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(snapshots, 0);
    canSnapshot = true;
    // canSnapshot is a plain variable that sends no signal, so the action learns of the change
    // only through this refresh.
    controller->refresh();
    QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(snapshots, 1);
    EXPECT_EQ(field->text(), QString());
    QTest::keyClicks(field, QStringLiteral("s"));
    EXPECT_EQ(field->text(), QStringLiteral("s")) << "typing itself is untouched";

    int moves = 0;
    controller->registerHandler(C::MoveItemDown, [&] { ++moves; });
    controller->refresh();
    QTest::keyClick(field, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(moves, 0) << "no binder to move in yet";
    // The same key is sent before and after the scope is set, then with the binder focused. Only
    // the last may move the item, so both the scope and the focus are needed.
    controller->setBinderScope(binder);
    QTest::keyClick(field, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(moves, 0) << "the keyboard is not in the binder";
    binder->setFocus();
    QTest::keyClick(binder, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(controller->trigger(C::MoveItemDown)) << "the menu item works from anywhere";
    EXPECT_EQ(moves, 2);
}

TEST_F(MenuCommandControllerTest, AnEmptyWindowOffersOnlyWhatNeedsNoProject)
{
    makeController();
    // Only the window is supplied; the registries and other pointers stay null, as the checks
    // below look at enabled states and one refused command.
    registerModelCommands(*controller, {windowHolder.get(), nullptr, nullptr, nullptr, nullptr, {}});
    controller->refresh();
    for (C id : {C::NewDocument, C::Save, C::SaveAs, C::MoveItemUp, C::ShowInspector, C::BookmarkThisDocument,
                 C::Print, C::ReplaceInProject})
        EXPECT_FALSE(action(id)->isEnabled()) << action(id)->text().toStdString();
    for (C id : {C::ZoomIn, C::TypewriterScrolling, C::CloseWindow, C::About})
        EXPECT_TRUE(action(id)->isEnabled()) << action(id)->text().toStdString();
    // trigger() keeps to the same rule as the greyed-out action, so calling it directly is no way
    // around a missing project.
    EXPECT_FALSE(controller->trigger(C::Save));
}

} // namespace
} // namespace velto::testing
