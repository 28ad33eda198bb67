#include "app/panels/sync/SyncStatusPresentation.h"

namespace velto {

SyncStatusPresentation SyncStatusPresentation::of(const SyncPhase &phase, const QLocale &locale)
{
    SyncStatusPresentation presentation;
    presentation.toolTip = QStringLiteral("Edits save automatically and sync to your other devices — click to sync now");
    switch (phase.kind) {
    case SyncPhase::Kind::synced:
        presentation.symbol = QStringLiteral("checkmark.icloud");
        presentation.label = QStringLiteral("Synced");
        if (phase.since && phase.since->isValid())
            presentation.toolTip = QStringLiteral("Last synced ")
                                 + locale.toString(phase.since->toLocalTime().time(), QLocale::ShortFormat)
                                 + QStringLiteral(" — click to sync now");
        break;
    case SyncPhase::Kind::saving:
        presentation.symbol = QStringLiteral("ellipsis.circle");
        presentation.label = QStringLiteral("Saving…");
        break;
    case SyncPhase::Kind::syncing:
        presentation.symbol = QStringLiteral("arrow.triangle.2.circlepath");
        presentation.label = QStringLiteral("Syncing…");
        presentation.pulses = true;
        break;
    }
    return presentation;
}

} // namespace velto
