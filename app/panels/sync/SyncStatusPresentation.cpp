#include "app/panels/sync/SyncStatusPresentation.h"

namespace velto {

bool SyncStatusPresentation::isShared(const ServerSyncActivity &activity)
{
    return activity.connected || activity.lastSynced.has_value() || activity.uploading > 0
        || activity.downloading > 0;
}

SyncStatusPresentation SyncStatusPresentation::of(const SyncPhase &phase, const QLocale &locale, bool shared)
{
    SyncStatusPresentation presentation;
    presentation.toolTip = shared ? QStringLiteral("Edits save automatically and sync to your other devices — click to "
                                                   "sync now")
                                  : QStringLiteral("Edits save automatically — click to save now");
    switch (phase.kind) {
    case SyncPhase::Kind::synced:
        presentation.symbol = shared ? QStringLiteral("checkmark.icloud") : QStringLiteral("checkmark.circle");
        presentation.label = shared ? QStringLiteral("Synced") : QStringLiteral("Saved");
        if (phase.since && phase.since->isValid())
            presentation.toolTip = (shared ? QStringLiteral("Last synced ") : QStringLiteral("Last saved "))
                                 + locale.toString(phase.since->toLocalTime().time(), QLocale::ShortFormat)
                                 + (shared ? QStringLiteral(" — click to sync now") : QStringLiteral(" — click to save now"));
        break;
    case SyncPhase::Kind::saving:
        presentation.symbol = QStringLiteral("ellipsis.circle");
        presentation.label = QStringLiteral("Saving…");
        break;
    case SyncPhase::Kind::syncing:
        presentation.symbol = QStringLiteral("arrow.triangle.2.circlepath");
        presentation.label = shared ? QStringLiteral("Syncing…") : QStringLiteral("Updating…");
        presentation.pulses = true;
        break;
    }
    return presentation;
}

} // namespace velto
