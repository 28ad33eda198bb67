#pragma once

#include "VeltoCore/sync/SyncPhase.h"

#include <QLocale>
#include <QString>

namespace velto {

// What the sync status bar shows for a phase.
struct SyncStatusPresentation {
    QString symbol; // "checkmark.icloud", "ellipsis.circle" or "arrow.triangle.2.circlepath"
    QString label;  // "Synced", "Saving…" or "Syncing…"
    bool pulses = false;
    QString toolTip;

    // The time of a sync shows in the locale's short time format.
    static SyncStatusPresentation of(const SyncPhase &phase, const QLocale &locale = QLocale());
    friend bool operator==(const SyncStatusPresentation &, const SyncStatusPresentation &) = default;
};

} // namespace velto
