// The menu items the binder sidebar carries out, in a project window's
// content on the offscreen platform.

#include "support/ShellTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/binder/BinderListView.h"
#include "app/binder/BinderSidebar.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/DeletionConfirmation.h"
#include "app/shell/menus/BinderCommands.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/ProjectContentView.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

namespace velto::testing {
namespace {

// Answers no to whatever is asked, so nothing that needs a confirmation goes ahead and no dialog
// waits for an answer.
class DecliningPrompt final : public ConfirmationPrompt {
public:
    bool confirm(const ConfirmationAlert &) override { return false; }
};

// Builds a project with one chapter in a Draft folder and a Trash, shows it in a real window and
// registers the binder's commands on it. The parts refer to one another by reference or plain
// pointer, so SetUp builds them from the model outwards and TearDown takes them down the other
// way.
class BinderCommandsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/one.md"), "Text.\n");
        BinderItem draft = folder(QStringLiteral("Draft"), {document(QStringLiteral("One"), QStringLiteral("one.md"))});
        // The ID is kept here so that the tests can select the chapter later.
        oneID = draft.children.first().id;
        trashItem = folder(QStringLiteral("Trash"));
        open({draft, trashItem});
        // With the folder expanded the chapter has a visible row, which renaming in place needs.
        model->setExpandedFolders({draft.id});
        operations = std::make_unique<BinderOperations>(*model, nullptr, &prompt);

        ProjectContentOptions options;
        options.prefs = &prefs;
        options.binder = [this](ProjectModel &m, QWidget *parent) {
            auto *sidebar = new BinderSidebar(m, parent);
            // The sidebar gets a plain pointer; the fixture keeps ownership of the operations.
            sidebar->setOperations(operations.get());
            return sidebar;
        };
        window = std::make_unique<QMainWindow>();
        content = new ProjectContentView(*model, std::move(options));
        window->setCentralWidget(content);
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        commands = new CommandController(*window, model.get(), prefs, {});
        BinderCommands::registerAll(*commands, *content);
    }

    void TearDown() override
    {
        // The controller was given the window and the content, so it goes first. The window then
        // deletes the content with its sidebar, and only after that can the operations go,
        // followed by the model they refer to.
        delete commands;
        window.reset();
        operations.reset();
        ProjectFixture::TearDown();
    }

    // Looked up on each call, and null if the content holds no sidebar.
    BinderSidebar *sidebar() const { return content->findChild<BinderSidebar *>(); }

    std::unique_ptr<QMainWindow> window;
    DecliningPrompt prompt;
    std::unique_ptr<BinderOperations> operations;
    // Owned by the window once it is the central widget, so it is not deleted separately.
    ProjectContentView *content = nullptr;
    CommandController *commands = nullptr;
    QUuid oneID;
    BinderItem trashItem;
};

// Selects first the Trash and then the chapter, with a refresh after each selection because the
// item's state is worked out there.
TEST_F(BinderCommandsTest, RenameOpensTheSelectedRowsTitleInPlace)
{
    model->setEditorSelection({trashItem.id});
    commands->refresh();
    EXPECT_FALSE(commands->action(CommandId::Rename)->isEnabled()); // the Trash keeps its title

    model->setEditorSelection({oneID});
    commands->refresh();
    ASSERT_TRUE(commands->action(CommandId::Rename)->isEnabled());
    ASSERT_NE(sidebar(), nullptr);
    EXPECT_FALSE(sidebar()->isRenaming());
    EXPECT_TRUE(commands->trigger(CommandId::Rename));
    EXPECT_TRUE(sidebar()->isRenaming());
}

TEST_F(BinderCommandsTest, ShiftTabAtALineStartHandsTheKeyboardToTheBinder)
{
    model->selectItem(oneID);
    QApplication::setActiveWindow(window.get());
    // A widget gets the keyboard focus only in an active window, so this has to come before
    // setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget *text = content->panes().editor()->textView();
    text->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }));

    // Qt reports Shift+Tab as the key Backtab with Shift held, so the test sends that pair and not
    // Key_Tab.
    QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sidebar()->listView()->hasFocus(); }));
}

} // namespace
} // namespace velto::testing
