// The menu items the project window's layout serves: each stays off until
// the window's content registers it, then is on and does its job.

#include "support/ShellTestSupport.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/ContentCommands.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>

namespace velto::testing {
namespace {

using C = CommandId;

// A real content view and a command controller share one window and one open project here. The
// controller is made without the content's commands, so a test can look at the items before and
// after ContentCommands::registerAll joins the two.
class WindowCommandsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/one.md"), "First chapter text.\n");
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        open({one});
        window = std::make_unique<QMainWindow>();
        ProjectContentOptions options;
        options.prefs = &prefs;
        // A bare widget takes the binder's place, as no test here looks at the binder.
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        content = new ProjectContentView(*model, std::move(options));
        // The window owns the content from here on, which is why the fixture keeps only a plain
        // pointer to it.
        window->setCentralWidget(content);
        window->resize(1400, 800);
        window->show();
        commands = new CommandController(*window, model.get(), prefs, {});
        model->selectItem(one.id);
    }

    void TearDown() override
    {
        // The content was built on the model, so the window and its content go before the base
        // fixture takes the project down.
        window.reset();
        ProjectFixture::TearDown();
    }

    // Refreshes first, so that the answer reflects the present state and not that of the last
    // refresh.
    bool enabled(C id)
    {
        commands->refresh();
        return commands->action(id)->isEnabled();
    }

    BinderItem one;
    std::unique_ptr<QMainWindow> window;
    ProjectContentView *content = nullptr;
    CommandController *commands = nullptr;
};

TEST_F(WindowCommandsTest, EachItemIsOffUntilRegisteredThenActs)
{
    // Each row pairs a command with the state it must bring about. The third pane is asked for
    // while only One is selected, and both the split and the third pane must then show it.
    const struct {
        C id;
        std::function<bool()> done;
    } items[] = {
        {C::ThirdPane, [&] { return model->thirdDocID() == one.id && model->splitDocID() == one.id; }},
        {C::ShowReferences, [&] { return content->referencesWindow() && content->referencesWindow()->isVisible(); }},
        {C::FindInProject,
         [&] { return content->isSearching() && content->searchHeader()->isVisible(); }},
    };
    for (const auto &item : items)
        EXPECT_FALSE(enabled(item.id)) << int(item.id);

    ContentCommands::registerAll(*commands, *content);
    for (const auto &item : items) {
        SCOPED_TRACE(int(item.id));
        ASSERT_TRUE(enabled(item.id));
        EXPECT_TRUE(commands->trigger(item.id));
        EXPECT_TRUE(item.done());
    }
    // The item is a toggle, and its title is brought up to date by the refresh. Closing the third
    // pane must leave the split open.
    commands->refresh();
    EXPECT_EQ(commands->action(C::ThirdPane)->text(), QStringLiteral("Close Third Pane"));
    EXPECT_TRUE(commands->trigger(C::ThirdPane));
    EXPECT_FALSE(model->thirdDocID());
    EXPECT_EQ(model->splitDocID(), one.id);

    // Once the content is gone the items turn off instead of acting on nothing.
    window->takeCentralWidget();
    // Taking the central widget hands it back to the caller, so it is deleted here while the
    // window and the controller live on. The loop below reads only the ids, because the done()
    // checks would go through the deleted content.
    delete content;
    for (const auto &item : items)
        EXPECT_FALSE(enabled(item.id)) << int(item.id);
}

} // namespace
} // namespace velto::testing
