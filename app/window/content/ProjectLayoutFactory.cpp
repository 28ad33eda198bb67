#include "app/window/content/ProjectLayoutFactory.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/window/RootWindow.h"

#include <QPointer>

namespace velto {

QWidget *ProjectLayoutFactory::createProjectContent(ProjectModel &model, QWidget *parent)
{
    ProjectContentOptions options;
    options.binder = m_binder;
    if (auto *root = qobject_cast<RootWindow *>(parent ? parent->window() : nullptr)) {
        ProjectWindowServices &services = root->storage().windowServices();
        options.locks = &services.editingLocks();
        options.syncStatus = &services.syncStatus();
        QPointer<ProjectWindowServices> weakServices(&services);
        options.syncNow = [weakServices] {
            if (weakServices)
                weakServices->syncNow();
        };
        // Titles change through the window's binder edits (undo, links).
        QPointer<BinderOperations> operations(root->storage().findChild<BinderOperations *>());
        options.rename = [operations](const QUuid &id, const QString &title) {
            if (operations)
                operations->renameItem(id, title);
        };
        options.operations = operations.data();
    }
    // The corkboard, alone and beside the editor, for project windows.
    if (!model.isSingleFile())
        options.availableModes.append({GroupViewMode::corkboard, GroupViewMode::corkboardEditor});
    return new ProjectContentView(model, std::move(options), parent);
}

QWidget *ProjectLayoutFactory::createWelcomeContent(ProjectModel &, QWidget *)
{
    return nullptr;
}

} // namespace velto
