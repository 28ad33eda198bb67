/*
 * Connects Rename and the binder's key scope to the sidebar found inside a window's content. The
 * Rename handler and its enabled test look up the sidebar and the target on each call through a
 * weak pointer, whereas the key scope is set once, from the sidebar present at registration.
 */
#include "app/shell/menus/BinderCommands.h"

#include "app/binder/BinderDropRules.h"
#include "app/binder/BinderSidebar.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::BinderCommands {

namespace {

BinderSidebar *sidebarOf(const QPointer<ProjectContentView> &content)
{
    return content ? content->findChild<BinderSidebar *>() : nullptr;
}

// The item Rename acts on: the first selected one in binder order, when
// its title may change.
std::optional<QUuid> renameTarget(ProjectModel &model)
{
    const std::optional<QUuid> anchor = BinderDropRules::anchorOf(model.root(), model.editorSelection());
    // When the anchor's title may not change there is no target at all: the other selected items
    // are not tried in its place.
    if (!anchor || !DocumentCommands::canRenameOrMove(model, *anchor))
        return std::nullopt;
    return anchor;
}

} // namespace

void registerAll(CommandController &commands, ProjectContentView &content)
{
    QPointer<ProjectContentView> view(&content);
    // Moving, duplicating and trashing items by key needs the binder's focus.
    commands.setBinderScope(sidebarOf(view));
    commands.registerHandler(
        CommandId::Rename,
        [view] {
            BinderSidebar *sidebar = sidebarOf(view);
            if (!sidebar)
                return;
            const std::optional<QUuid> target = renameTarget(view->model());
            const std::optional<BinderItem> item = target ? view->model().itemWithID(*target) : std::nullopt;
            if (!item)
                return;
            // The title is edited in place, so a hidden binder has to be shown before the editing
            // starts.
            view->setBinderVisible(true);
            sidebar->startRename(item->id, item->title);
        },
        [view] { return sidebarOf(view) && renameTarget(view->model()); });
}

} // namespace velto::BinderCommands
