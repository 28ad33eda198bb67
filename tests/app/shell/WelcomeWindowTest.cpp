// The welcome content of an empty window: its recents column, "Clear",
// "Remove from Recents" and the template picker asked for by "New Project…".

#include "support/ShellTestSupport.h"

#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectSheets.h"
#include "app/model/projects/RecentProjects.h"
#include "app/shell/FilePanels.h"
#include "app/shell/WelcomeContent.h"

#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

namespace velto::testing {
namespace {

// The fixture supplies the manager, the preferences and the project folders. Each test builds its
// own panels and model first, because the welcome content is constructed from both, and then
// checks the content's accessors or the model's sheets.
class WelcomeWindowTest : public ManagerFixture {};

TEST_F(WelcomeWindowTest, TheRecentsColumnFollowsTheRememberedProjects)
{
    FilePanels panels(*manager, prefs);
    ProjectModel model;
    WelcomeContent welcome(panels, model);
    EXPECT_TRUE(welcome.recents().isEmpty());
    EXPECT_TRUE(welcome.recentsColumn()->isHidden());

    const QString first = project(QStringLiteral("Essays.velto"));
    const QString second = project(QStringLiteral("Letters.velto"));
    RecentProjects::rememberRecentProject(prefs, first);
    RecentProjects::rememberRecentProject(prefs, second);
    // The two projects went straight into the preferences, so the content is told to read them
    // again. The one remembered last comes first, so Letters stands before Essays.
    welcome.refresh();
    EXPECT_EQ(welcome.recents(), (QStringList{second, first}));
    EXPECT_FALSE(welcome.recentsColumn()->isHidden());

    // Forgetting one project and clearing them all show in the list at once, with no refresh()
    // from the test.
    welcome.forgetRecent(second);
    EXPECT_EQ(welcome.recents(), QStringList{first});

    welcome.clearRecents();
    EXPECT_TRUE(welcome.recents().isEmpty());
    EXPECT_TRUE(welcome.recentsColumn()->isHidden());
    // Clearing removes the preference key itself; an empty list left under it would fail here.
    EXPECT_FALSE(prefs.contains(QStringLiteral("recentProjectPaths")));
}

TEST_F(WelcomeWindowTest, NewProjectAsksForTheTemplatePicker)
{
    FilePanels panels(*manager, prefs);
    ProjectModel model;
    WelcomeContent welcome(panels, model);
    // Without this check, a picker that was already up would let the test pass whatever the click
    // did.
    ASSERT_FALSE(model.sheets().isPresented(ProjectSheet::TemplatePicker));
    welcome.newProjectButton()->click();
    EXPECT_TRUE(model.sheets().isPresented(ProjectSheet::TemplatePicker));
    // Its menu makes a single file instead.
    ASSERT_NE(welcome.newProjectButton()->menu(), nullptr);
    EXPECT_EQ(welcome.newProjectButton()->menu()->actions().value(0)->text(), QStringLiteral("New File"));
}

} // namespace
} // namespace velto::testing
