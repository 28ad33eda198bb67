/*
 * Connects the corkboard and canvas menu commands to the content's view modes. Two small factories
 * build the callbacks: one makes an availability test for a mode, the other an action that shows
 * the corkboard in a given arrangement. The grid, label and status commands share one view mode
 * and differ only in the text they store in the preferences.
 */
#include "app/shell/menus/CorkboardCommands.h"

#include "app/board/rules/CorkboardRules.h"
#include "app/model/core/Preferences.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::CorkboardCommands {

void registerAll(CommandController &commands, ProjectContentView &content)
{
    QPointer<ProjectContentView> view(&content);
    // Returns a new test for each mode. It reads as unavailable once the content is gone.
    const auto offered = [view](GroupViewMode mode) { return [view, mode] { return view && view->offersMode(mode); }; };
    // The mode first, then the arrangement every corkboard reads.
    const auto arrange = [view](const QString &arrangement) {
        // Copies the text into the action, since the argument is a temporary that ends with the
        // registration call.
        return [view, arrangement] {
            if (!view)
                return;
            view->switchViewMode(GroupViewMode::corkboard);
            view->preferences().setString(QLatin1String(CorkboardRules::Keys::arrange), arrangement);
        };
    };
    commands.registerHandler(CommandId::ViewCorkboard, arrange(QStringLiteral("grid")),
                             offered(GroupViewMode::corkboard));
    commands.registerHandler(CommandId::ArrangeByLabel, arrange(QStringLiteral("label")),
                             offered(GroupViewMode::corkboard));
    commands.registerHandler(CommandId::ArrangeByStatus, arrange(QStringLiteral("status")),
                             offered(GroupViewMode::corkboard));
    // Switches the mode only; the stored arrangement is left as it was last chosen.
    commands.registerHandler(
        CommandId::ViewCorkboardEditor,
        [view] {
            if (view)
                view->switchViewMode(GroupViewMode::corkboardEditor);
        },
        offered(GroupViewMode::corkboardEditor));
    // The freeform board of the selection's folder.
    commands.registerHandler(
        CommandId::ViewCanvas,
        [view] {
            if (view)
                view->switchViewMode(GroupViewMode::freeform);
        },
        offered(GroupViewMode::freeform));
}

} // namespace velto::CorkboardCommands
