#include "app/shell/menus/WindowCommands.h"

#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::WindowCommands {

void registerAll(CommandController &commands, ProjectContentView &content)
{
    using C = CommandId;
    QPointer<ProjectContentView> view(&content);
    const auto present = [view] { return !view.isNull(); };

    commands.registerHandler(
        C::ThirdPane, [view] {
            if (view)
                view->toggleThirdPane();
        },
        [view] { return view && (view->model().thirdDocID() || view->canSplitEditor()); });
    commands.registerHandler(
        C::ShowReferences, [view] {
            if (view)
                view->toggleReferencesWindow();
        },
        present);
    commands.registerHandler(
        C::FindInProject, [view] {
            if (view)
                view->beginSearch();
        },
        [view] { return view && view->searchField(); });
}

} // namespace velto::WindowCommands
