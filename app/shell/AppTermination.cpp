#include "app/shell/AppTermination.h"

#include "app/model/backup/ProjectBackup.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/ShellLog.h"
#include "app/shell/WindowManager.h"

#include <QPointer>

namespace velto::AppTermination {

void flushForTermination(WindowManager &windows, int backupWaitMs)
{
    windows.markTerminating();
    QList<QPointer<ProjectModel>> models;
    for (ProjectModel *model : windows.models())
        models << model;
    for (const QPointer<ProjectModel> &model : models) {
        if (!model)
            continue;
        model->saveAll();
        windows.backupOnClose(*model, true);
    }
    if (!ProjectBackup::Group::wait(backupWaitMs))
        qCWarning(shelllog::shell(), "Quitting before every background backup finished");
}

void commitData(WindowManager &windows)
{
    QList<QPointer<ProjectModel>> models;
    for (ProjectModel *model : windows.models())
        models << model;
    for (const QPointer<ProjectModel> &model : models) {
        if (model)
            model->saveAll();
    }
}

} // namespace velto::AppTermination
