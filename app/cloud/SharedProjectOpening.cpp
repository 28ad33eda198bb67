#include "app/cloud/SharedProjectOpening.h"

#include "app/model/cloud/CloudPrompts.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QPointer>
#include <QProgressDialog>

#include <memory>

namespace velto {

void followShareDownloads(ProjectModel &model, QWidget *window)
{
    ProjectSyncHost *host = &model.syncHost();
    auto dialog = std::make_shared<QPointer<QProgressDialog>>();
    QObject::connect(host, &ProjectSyncHost::shareDownloadChanged, window, [host, window, dialog] {
        if (!host->isDownloadingShare()) {
            if (*dialog)
                (*dialog)->deleteLater();
            *dialog = nullptr;
            return;
        }
        if (*dialog)
            return;
        auto *progress = new QProgressDialog(QStringLiteral("Downloading the shared project\u2026"),
                                             QStringLiteral("Cancel"), 0, 0, window);
        progress->setObjectName(QStringLiteral("sharedProjectProgress"));
        progress->setWindowTitle(QStringLiteral("Velto Cloud"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        // A project already on this computer opens before the dialog shows.
        // Qt restarts the dialog's timer for a new minimum duration only at
        // the minimum value; before any value it keeps four seconds.
        progress->setValue(0);
        progress->setMinimumDuration(400);
        QObject::connect(progress, &QProgressDialog::canceled, host, &ProjectSyncHost::cancelJoin);
        *dialog = progress;
    });
}

std::optional<ServerProjectLink> askForShareLink(CloudPrompts &prompts)
{
    const std::optional<QString> text = prompts.shareLink();
    if (!text)
        return std::nullopt;
    return ServerProjectLink::parseText(text->trimmed());
}

} // namespace velto
