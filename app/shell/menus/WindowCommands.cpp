/*
 * Registers commands of the project window's layout, each as an action paired with the condition
 * that enables it. Both halves hold the content through a QPointer, so once it is destroyed the
 * actions do nothing and the conditions are false.
 */
#include "app/shell/menus/WindowCommands.h"

#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/RightPanelColumn.h"

#include <QPointer>

namespace velto::WindowCommands {

void registerAll(CommandController &commands, ProjectContentView &content)
{
    using C = CommandId;
    QPointer<ProjectContentView> view(&content);
    const auto present = [view] { return !view.isNull(); };

    // An open third document keeps the command enabled even when the editor can't be split, so the
    // pane can still be toggled away.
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
    // The journal panel, once the window's right column has a view for it.
    commands.registerHandler(
        C::JournalPanel, [view] {
            if (!view)
                return;
            ProjectModel &model = view->model();
            // The flag is flipped first and then read back, so the other right panels close only
            // when the journal has just been shown; hiding it leaves them alone.
            model.setShowJournal(!model.showJournal());
            if (model.showJournal())
                model.closeOtherRightPanels(RightPanel::journal);
        },
        [view] { return view && view->rightColumn().available().contains(RightPanel::journal); });
}

} // namespace velto::WindowCommands
