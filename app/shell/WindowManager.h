#pragma once

#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class DocumentWindows;
class Preferences;
class ProjectModel;
class StorageRuntime;

// The registry of open document windows: one project model per window, a
// project folder, a single file or nothing yet (an empty window). Every
// request to show a folder or file goes through openProject(), which brings
// an open window to the front, opens a new one, or queues the request until
// windows can be opened. It also keeps the remembered list of open projects
// that the next launch reopens. Main thread.
class WindowManager final : public QObject {
    Q_OBJECT
public:
    // Opens a new document window for a folder or file, or an empty one.
    using OpenWindowAction = std::function<void(const std::optional<QString> &path)>;
    // The closing backup of a window's project: in the background, or at
    // once with a short budget when the application quits.
    using BackupOnClose = std::function<void(bool atQuit)>;

    static constexpr int emptyWindowCleanupTries = 30;
    static constexpr int emptyWindowCleanupIntervalMs = 100;

    WindowManager(Preferences &preferences, DocumentWindows &windows, StorageRuntime &runtime,
                  QObject *parent = nullptr);
    ~WindowManager() override;

    // ---- Application-wide window state --------------------------------
    bool isTerminating() const { return m_terminating; }
    // From now on closing windows leaves the remembered list alone.
    void markTerminating() { m_terminating = true; }
    bool launchReopenPending() const { return m_launchReopenPending; }
    void beginLaunchReopen() { m_launchReopenPending = true; }
    // Ends the reopening of the previous run's projects: empty windows go
    // when a project or file shows, and an empty window opens when nothing
    // does and no window is open. A second call does nothing.
    void finishLaunchReopen();
    void setOpenWindowAction(OpenWindowAction action);
    bool canOpenWindows() const { return bool(m_openWindow); }
    // Called with a sentence for the writer when a path cannot be opened.
    void setRefusalHandler(std::function<void(const QString &sentence)> handler);

    // ---- The registry ---------------------------------------------------
    // A window came on screen (again): its model is recorded, and requests
    // that waited for a window are replayed.
    void registerModel(ProjectModel &model, BackupOnClose backupOnClose = {});
    // The window closed: the closing backup starts, and its project leaves
    // the remembered list unless another window shows it or the application
    // is quitting.
    void unregisterModel(ProjectModel &model);
    bool isRegistered(const ProjectModel &model) const;
    // Every registered model, in the order they were first registered.
    QList<ProjectModel *> models() const;
    // The closing backup of a registered model (used at quit).
    void backupOnClose(ProjectModel &model, bool atQuit);

    // ---- Questions about open windows ----------------------------------
    // The model that shows this folder or file (any form of its path).
    ProjectModel *modelForProject(const QString &path) const;
    bool isProjectOpen(const QString &path) const { return modelForProject(path) != nullptr; }
    bool focusProjectIfOpen(const QString &path);
    // One model per open project folder, by project name, then path.
    QList<ProjectModel *> openProjectModels() const;
    // The project the writer most likely works in.
    ProjectModel *frontmostModel() const;
    QList<ProjectModel *> projectFolderModels() const;
    // The open single files, by file name.
    QList<ProjectModel *> singleFileModels() const;
    QStringList pending() const { return m_pending; }

    // ---- Opening ---------------------------------------------------------
    // Shows a project folder (or its "velto.json") or a single file in a
    // window; anything else is refused with a sentence.
    void openProject(const QString &path);
    // Shows a project folder with one of its items selected once the
    // window has read its binder (a result of the desktop's search).
    void openProjectItem(const QString &folder, const std::optional<QUuid> &item);
    // Shows a cloud project from its share link: the window already
    // syncing it (by any of its links) comes to the front; else an empty
    // window joins it (asks
    // for its passcode, downloads it with Cancel, opens and syncs it); else
    // a new window opens and joins it once it registers.
    void openServerLink(const ServerProjectLink &link);
    QList<ServerProjectLink> pendingServerLinks() const { return m_pendingServerLinks; }
    // Brings an empty window to the front, or opens one.
    void focusEmptyWindow();
    // A window has opened a project folder: it goes to the front of the
    // remembered list; the window's previous project leaves it unless
    // another window still shows it.
    void rememberOpenedProject(const QString &folder, const QString &previousFolder = QString());

signals:
    // Sent just before the registry changes.
    void aboutToChange();

private:
    struct Entry {
        QPointer<ProjectModel> model;
        BackupOnClose backupOnClose;
    };

    QList<ProjectModel *> modelsWhere(const std::function<bool(const ProjectModel &)> &test) const;
    QList<ProjectModel *> emptyModels() const;
    QObject *windowOf(const ProjectModel *model) const;
    void scheduleEmptyWindowCleanup(QList<QPointer<ProjectModel>> empties, const QString &path, int triesLeft);
    // Selects the item `find` names in the project's window once it is open.
    using ItemFinder = std::function<std::optional<QUuid>(ProjectModel &)>;
    void selectWhenOpen(const QString &project, const ItemFinder &find, int attempt);
    void prune();

    Preferences &m_preferences;
    DocumentWindows &m_windows;
    StorageRuntime &m_runtime;
    bool m_terminating = false;
    bool m_launchReopenPending = false;
    OpenWindowAction m_openWindow;
    std::function<void(const QString &)> m_refuse;
    QList<Entry> m_entries;
    QStringList m_pending;
    QList<ServerProjectLink> m_pendingServerLinks;
};

} // namespace velto
