#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

class SyncMonitor;

namespace SyncNow {

// The steps of "Sync Now", each done by the collaborator that owns it;
// unset steps are skipped.
struct Steps {
    std::function<void()> autosaveDirtyDocuments;
    std::function<void()> saveBeforeCompile;
    std::function<QString()> projectURL;
    // Asks the cloud drive for fresh copies of the folder / of files.
    std::function<void(const QString &folder)> startDownloadTask;
    std::function<void(const QStringList &paths)> requestDownloads;
    std::function<QStringList()> openFileURLs;
    std::function<void()> checkForExternalChanges;
    std::function<void()> checkManifestForOutsideChange;
    std::function<SyncMonitor *()> syncMonitor;
    std::function<void()> refreshSyncPhase;
};

// Saves everything, asks the cloud drive for fresh copies (with a project
// folder), re-checks the open documents and the manifest, hurries the
// folder monitor and refreshes the phase.
void run(const Steps &steps);

// Applies a server text only when the local text is still the one the
// server's change was computed from: with no local text only when no
// expected text was given either, otherwise only on exact equality.
bool applyRemoteDocumentTextIfCurrent(const QString &serverText, const QString &relativePath,
                                      const std::optional<QString> &expectedLocal,
                                      const std::function<std::optional<QString>(const QString &)> &localText,
                                      const std::function<void(const QString &, const QString &)> &apply);

} // namespace SyncNow
} // namespace velto
