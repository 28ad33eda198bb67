#pragma once

#include "app/model/watch/FolderWatcher.h"
#include "app/model/watch/ItemFileTable.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QTimer;

namespace velto {

class BinderItem;
class ProjectModel;

// What the watchers hand on to the rest of the application. Each is
// optional; an unset hook does nothing (a window without that feature).
struct ProjectWatcherHooks {
    // The manifest's outside-change check (a "velto.json" changed).
    std::function<void()> checkManifestForOutsideChange;
    // Brings the binder's Research tree in line with the Research folder.
    std::function<void()> reconcileResearch;
    // A bibliography file (".bib", CSL ".json") changed somewhere in the
    // project.
    std::function<void()> scheduleBibliographyReload;
    // The project's board file changed (written by us or another program).
    std::function<void()> boardFileChanged;
    // Cloud service: whether the project is linked, and a resource upload.
    std::function<bool()> isServerLinked;
    std::function<void(const QUuid &item)> queueServerResourcePush;
    // Documents' files another program changed (none: anything may have
    // changed), for the cloud service to compare with its texts.
    std::function<void(const std::optional<QList<QUuid>> &items)> documentFilesChanged;
    // Cloud drive: placeholders not yet downloaded.
    std::function<bool(const QString &path)> needsDownload;
    std::function<void(const QString &path)> startDownloading;
};

// Keeps an open project honest about its folder: a recursive watcher on
// the project folder whose batches reach the manifest check, the
// bibliography reload, the Research reconciliation (debounced) and the
// word-count caches. Every callback is guarded by the opening it was set
// up for: after the window opened another project (the model's opening
// generation or folder changed) a late batch or reconciliation does
// nothing. Main thread.
class ProjectWatchers final : public QObject {
    Q_OBJECT
public:
    static constexpr int eventLatencyMs = 500;
    static constexpr int researchReconcileDelayMs = 900;
    static inline const QString stagingFolderName = QStringLiteral(".velto-staging");

    ProjectWatchers(ProjectModel &model, ProjectWatcherHooks hooks, QObject *parent = nullptr);
    ~ProjectWatchers() override;

    // Stops what runs, then (with a project folder) empties the staging
    // folder left by an interrupted move and starts the folder watcher for
    // the model's current opening.
    void start();
    void stop();

    // The watcher of the current opening, or null (no folder, or inotify
    // refused).
    FolderWatcher *folderWatcher() const { return m_watcher; }
    // One batch, as the folder watcher delivers it; does nothing when the
    // guard of the opening it was set up for fails.
    void handleEvents(const QList<FolderEvent> &events);
    void debounceResearchReconcile();
    bool researchReconcilePending() const;

    // Tests shorten the waits; the defaults are the product's.
    void setLatencies(int eventLatencyMs, int reconcileDelayMs);

    // Removes what an interrupted staged move left in the project's
    // staging folder (not following links). Returns the entries removed.
    static int cleanStagingFolder(const QString &projectFolder);

private:
    struct Guard {
        quint64 generation = 0;
        QString projectFolder;
    };
    Guard captureGuard() const;
    bool guardHolds(const Guard &guard) const;
    void handleBatch(const QList<FolderEvent> &events);
    QSet<QString> missingResearchNames() const;
    // The item whose file is `path`; `table` holds the binder's items by
    // their file names, made once for a batch of events.
    // `batchPaths`: every path of the batch, which the table is made for.
    std::optional<BinderItem> itemForFilePath(const QString &path, std::optional<ItemFileTable> &table,
                                              const QStringList &batchPaths);
    std::optional<BinderItem> resourceItemForPath(const QString &path) const;

    QPointer<ProjectModel> m_model;
    ProjectWatcherHooks m_hooks;
    FolderWatcher *m_watcher = nullptr;
    QTimer *m_reconcileTimer = nullptr;
    Guard m_guard;
    Guard m_reconcileGuard;
    int m_eventLatencyMs = eventLatencyMs;
};

} // namespace velto
