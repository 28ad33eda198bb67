/*
 * Keeps the list of models that have a window, and sends requests to show a folder, file or share
 * link to a window that already has it, to an empty one, or to a new one through the open-window
 * action. Requests that cannot be met at once wait in m_pending and m_pendingServerLinks until
 * registerModel replays them. Opening finishes later than the call, so selecting an item and
 * closing leftover empty windows are retried through StorageRuntime timers that look the model up
 * afresh each time. Models are held by QPointer and can vanish between two calls, which is why
 * lookups go through models().
 */
#include "app/shell/WindowManager.h"

#include "app/model/core/FileManagerOrder.h"
#include "app/model/project/ProjectDocumentFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/shell/DocumentWindows.h"
#include "app/shell/OpenProjectList.h"
#include "app/shell/OpenTarget.h"
#include "app/shell/PathIdentity.h"
#include "app/shell/ShellLog.h"

#include <QFileInfo>
#include <algorithm>

namespace velto {

namespace {

// A project folder takes precedence over a single file; an empty window yields an empty string,
// which callers must not treat as a path.
QString shownLocation(const ProjectModel &model)
{
    return model.projectURL().isEmpty() ? model.singleFileURL() : model.projectURL();
}

bool collatedBefore(const QCollator &collator, const QString &a, const QString &b, const QString &pathA,
                    const QString &pathB)
{
    // Names that collate as equal are ordered by path, so two projects both called "Novel" in
    // different folders keep a fixed order.
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : pathA < pathB;
}

// Links of one cloud project, whatever their role or key: they lead to
// one working copy on this computer, which only one window may hold.
bool sameCloudProject(const ServerProjectLink &a, const ServerProjectLink &b)
{
    return a.baseURL == b.baseURL && a.basePath == b.basePath && a.projectID == b.projectID;
}

} // namespace

WindowManager::WindowManager(Preferences &preferences, DocumentWindows &windows, StorageRuntime &runtime,
                             QObject *parent)
    : QObject(parent), m_preferences(preferences), m_windows(windows), m_runtime(runtime)
{
}

WindowManager::~WindowManager() = default;

void WindowManager::setOpenWindowAction(OpenWindowAction action)
{
    m_openWindow = std::move(action);
}

void WindowManager::setRefusalHandler(std::function<void(const QString &)> handler)
{
    m_refuse = std::move(handler);
}

void WindowManager::prune()
{
    // A model destroyed without unregisterModel leaves a null QPointer behind; its entry goes
    // here.
    m_entries.removeIf([](const Entry &entry) { return entry.model.isNull(); });
}

// ---- Registry -------------------------------------------------------------------

void WindowManager::registerModel(ProjectModel &model, BackupOnClose backupOnClose)
{
    emit aboutToChange();
    prune();
    const auto existing = std::find_if(m_entries.begin(), m_entries.end(),
                                       [&](const Entry &entry) { return entry.model == &model; });
    // Registering again replaces the backup action, even with an empty one, and keeps the entry's
    // place, so the order of models() does not change.
    if (existing != m_entries.end())
        existing->backupOnClose = std::move(backupOnClose);
    else
        m_entries.append({&model, std::move(backupOnClose)});

    // A new empty window takes the next share link that waited for one.
    if (model.isEmpty() && !model.syncHost().isJoining() && !m_pendingServerLinks.isEmpty()) {
        // One window takes one link, in the order the links came.
        model.openServerLink(m_pendingServerLinks.takeFirst().shareURL());
        // With links left over, another empty window is requested; its own registration takes the
        // next one, so three waiting links lead to three windows, one after the other.
        if (!m_pendingServerLinks.isEmpty() && m_openWindow)
            m_openWindow(std::nullopt);
    }
    if (!m_pending.isEmpty()) {
        // The queue is emptied before the replay because openProject appends to m_pending again
        // while no window can be opened; looping over the live list would then change it during
        // the iteration.
        const QStringList waiting = std::exchange(m_pending, {});
        for (const QString &path : waiting)
            openProject(path);
    }
}

void WindowManager::unregisterModel(ProjectModel &model)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.model == &model; });
    // A model that was not registered, or already left, causes no signal, backup or change to the
    // remembered list.
    if (found == m_entries.end())
        return;
    emit aboutToChange();
    // Copied out of the entry, so the call does not depend on the entry staying in place while the
    // backup action runs.
    const BackupOnClose backup = found->backupOnClose;
    if (backup)
        backup(false);
    const QString projectFolder = model.projectURL();
    m_entries.removeIf([&](const Entry &entry) { return entry.model == &model || entry.model.isNull(); });

    // When quitting, the remembered list must survive for the next launch. An empty window or a
    // single file has no project folder to forget.
    if (m_terminating || projectFolder.isEmpty())
        return;
    // Asked after the entry is removed; before that, the closing model would find itself and the
    // folder would never be forgotten.
    if (!modelForProject(projectFolder))
        OpenProjectList::forget(m_preferences, projectFolder);
}

bool WindowManager::isRegistered(const ProjectModel &model) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry &entry) { return entry.model == &model; });
}

QList<ProjectModel *> WindowManager::models() const
{
    QList<ProjectModel *> list;
    for (const Entry &entry : m_entries) {
        // Null entries are skipped rather than removed, since this method is const; prune() does
        // the removing.
        if (entry.model)
            list << entry.model.data();
    }
    return list;
}

void WindowManager::backupOnClose(ProjectModel &model, bool atQuit)
{
    for (const Entry &entry : m_entries) {
        // Without a matching entry or a backup action nothing happens.
        if (entry.model == &model && entry.backupOnClose)
            entry.backupOnClose(atQuit);
    }
}

// ---- Questions ------------------------------------------------------------------

ProjectModel *WindowManager::modelForProject(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const QString identity = PathIdentity::canonical(path);
    for (ProjectModel *model : models()) {
        const QString shown = shownLocation(*model);
        // Both sides are made canonical, so different forms of one path meet. Empty windows are
        // passed over before the comparison.
        if (!shown.isEmpty() && PathIdentity::canonical(shown) == identity)
            return model;
    }
    return nullptr;
}

QObject *WindowManager::windowOf(const ProjectModel *model) const
{
    return model ? model->hostWindow() : nullptr;
}

bool WindowManager::focusProjectIfOpen(const QString &path)
{
    ProjectModel *model = modelForProject(path);
    if (!model)
        return false;
    if (QObject *window = windowOf(model))
        m_windows.bringToFront(window);
    // True means a model shows the path, even when it has no window to bring forward yet.
    return true;
}

QList<ProjectModel *> WindowManager::openProjectModels() const
{
    const QList<QObject *> windows = m_windows.windows();
    QObject *active = m_windows.activeWindow();
    QList<ProjectModel *> chosen;
    // Maps a folder to its position in `chosen`, so a later model can take over the slot of an
    // earlier one.
    QHash<QString, qsizetype> byFolder;
    for (ProjectModel *model : models()) {
        if (model->projectURL().isEmpty())
            continue;
        QObject *window = windowOf(model);
        // A model without a host window still counts; one whose window is no longer among the
        // document windows does not.
        if (window && !windows.contains(window))
            continue;
        const QString folder = PathIdentity::standardized(model->projectURL());
        const auto taken = byFolder.constFind(folder);
        if (taken == byFolder.constEnd()) {
            byFolder.insert(folder, chosen.size());
            chosen << model;
        } else if (window == active) {
            // The active window represents its folder. If windows A and B show the same folder, A
            // takes slot 0 first, and B replaces it there when B is active.
            chosen[*taken] = model;
        }
    }
    const QCollator collator = fileManagerCollator();
    // Sorting has to come last, because byFolder holds positions in the unsorted list.
    std::stable_sort(chosen.begin(), chosen.end(), [&](ProjectModel *a, ProjectModel *b) {
        return collatedBefore(collator, a->projectName(), b->projectName(), a->projectURL(), b->projectURL());
    });
    return chosen;
}

ProjectModel *WindowManager::frontmostModel() const
{
    const QList<ProjectModel *> open = openProjectModels();
    if (!open.isEmpty()) {
        QObject *active = m_windows.activeWindow();
        for (ProjectModel *model : open) {
            if (windowOf(model) == active)
                return model;
        }
        // With no project in the active window, for instance when a single file is in front, the
        // first project by name is chosen.
        return open.first();
    }
    // Reached when openProjectModels() left out every project because its window is not listed;
    // the first registered project then serves.
    for (ProjectModel *model : models()) {
        if (!model->projectURL().isEmpty())
            return model;
    }
    return nullptr;
}

QList<ProjectModel *> WindowManager::modelsWhere(const std::function<bool(const ProjectModel &)> &test) const
{
    QList<ProjectModel *> list;
    for (ProjectModel *model : models()) {
        if (test(*model))
            list << model;
    }
    return list;
}

QList<ProjectModel *> WindowManager::projectFolderModels() const
{
    return modelsWhere([](const ProjectModel &model) { return !model.projectURL().isEmpty(); });
}

QList<ProjectModel *> WindowManager::singleFileModels() const
{
    QList<ProjectModel *> list = modelsWhere([](const ProjectModel &model) { return model.isSingleFile(); });
    const QCollator collator = fileManagerCollator();
    // Files with the same name in different folders keep their registration order, as the sort is
    // stable.
    std::stable_sort(list.begin(), list.end(), [&](ProjectModel *a, ProjectModel *b) {
        return collator.compare(QFileInfo(a->singleFileURL()).fileName(), QFileInfo(b->singleFileURL()).fileName())
               < 0;
    });
    return list;
}

QList<ProjectModel *> WindowManager::emptyModels() const
{
    // A window joining a shared project is taken, though it shows nothing yet.
    return modelsWhere([](const ProjectModel &model) { return model.isEmpty() && !model.syncHost().isJoining(); });
}

// ---- Opening --------------------------------------------------------------------

void WindowManager::openProject(const QString &path)
{
    const OpenTarget::Target target = OpenTarget::classify(path);
    using Kind = OpenTarget::Target::Kind;
    // Three kinds can be shown. A template package gets its own sentence here; other kinds bring
    // theirs from the classification.
    if (target.kind != Kind::Project && target.kind != Kind::SingleFile && target.kind != Kind::ProjectDocument) {
        const QString sentence = target.kind == OpenTarget::Target::Kind::TemplatePackage
                                     ? tr("A template package is imported, not opened as a project.")
                                     : target.refusal;
        qCWarning(shelllog::shell(), "Refused to open %s", qUtf8Printable(shelllog::redacted(path)));
        if (m_refuse)
            m_refuse(sentence);
        return;
    }

    // Collected before opening, so the cleanup considers only windows that were already empty.
    // They are weak pointers because a window may close before the timer fires.
    QList<QPointer<ProjectModel>> empties;
    for (ProjectModel *model : emptyModels())
        empties << model;
    if (target.kind == Kind::ProjectDocument) {
        const QString document = target.document;
        // Started before the window exists: the first attempt runs after a delay, and later ones
        // wait for the project and its item to appear. For a document inside a project,
        // target.path is the project.
        selectWhenOpen(target.path,
                       [document](ProjectModel &model) { return ProjectDocumentFiles::itemForFile(model, document); }, 0);
    }

    if (ProjectModel *open = modelForProject(target.path)) {
        if (QObject *window = windowOf(open))
            m_windows.bringToFront(window);
        scheduleEmptyWindowCleanup(empties, target.path, emptyWindowCleanupTries);
        return;
    }
    if (!m_openWindow) {
        // Kept until the next registerModel call, which sends the path through openProject again.
        m_pending << target.path;
        return;
    }
    m_openWindow(target.path);
    scheduleEmptyWindowCleanup(empties, target.path, emptyWindowCleanupTries);
}

void WindowManager::openProjectItem(const QString &folder, const std::optional<QUuid> &item)
{
    openProject(folder);
    if (!item)
        return;
    const QUuid wanted = *item;
    selectWhenOpen(
        folder,
        [wanted](ProjectModel &model) -> std::optional<QUuid> {
            // Until the binder has been read the item is missing, and returning none makes
            // selectWhenOpen try again.
            if (model.itemWithID(wanted))
                return wanted;
            return std::nullopt;
        },
        0);
}

void WindowManager::selectWhenOpen(const QString &project, const ItemFinder &find, int attempt)
{
    // The window may take a while to open and read its binder: tried after
    // 0.2, 0.8, 2.0, 4.0 and 7.5 seconds, then given up (the project stays open).
    static constexpr int delaysMs[] = {200, 600, 1200, 2000, 3500};
    if (attempt >= int(std::size(delaysMs)))
        return;
    QPointer<WindowManager> self(this);
    // The finder is copied into the timer, so what it captures must be held by value or outlive
    // the attempts.
    m_runtime.schedule(delaysMs[attempt], [self, project, find, attempt] {
        if (!self)
            return;
        ProjectModel *model = self->modelForProject(project);
        const std::optional<QUuid> item = model ? find(*model) : std::nullopt;
        // A project that is not open yet and an item that is not found yet are treated alike: both
        // move on to the next, longer delay.
        if (!item) {
            self->selectWhenOpen(project, find, attempt + 1);
            return;
        }
        model->setEditorSelection({*item});
        if (QObject *window = self->windowOf(model))
            self->m_windows.bringToFront(window);
    });
}

void WindowManager::scheduleEmptyWindowCleanup(QList<QPointer<ProjectModel>> empties, const QString &path,
                                               int triesLeft)
{
    // With 30 tries at 100 ms the wait lasts about 3 seconds. If the path has not appeared by
    // then, the empty windows stay.
    if (empties.isEmpty() || triesLeft <= 0)
        return;
    QPointer<WindowManager> self(this);
    m_runtime.schedule(emptyWindowCleanupIntervalMs, [self, empties, path, triesLeft] {
        if (!self)
            return;
        if (self->modelForProject(path)) {
            for (const QPointer<ProjectModel> &model : empties) {
                // Checked again at this moment, since the project may have opened in one of these
                // windows, which must then stay.
                if (model && model->isEmpty()) {
                    if (QObject *window = self->windowOf(model))
                        self->m_windows.close(window);
                }
            }
            return;
        }
        self->scheduleEmptyWindowCleanup(empties, path, triesLeft - 1);
    });
}

void WindowManager::openServerLink(const ServerProjectLink &link)
{
    prune();
    for (ProjectModel *model : models()) {
        // Looks for a window that already holds the same cloud project before using another, as
        // two windows must not share its working copy.
        const std::optional<ServerProjectLink> held = model->syncHost().serverLink();
        if (held && sameCloudProject(*held, link)) {
            if (QObject *window = windowOf(model))
                m_windows.bringToFront(window);
            return;
        }
    }
    const QList<ProjectModel *> empties = emptyModels();
    if (!empties.isEmpty()) {
        empties.first()->openServerLink(link.shareURL());
        if (QObject *window = windowOf(empties.first()))
            m_windows.bringToFront(window);
        return;
    }
    // The link is queued before a window is requested, so it is already waiting when the new model
    // registers, even if that happens during the call. Without an open action it stays for the
    // next empty window.
    m_pendingServerLinks.append(link);
    if (m_openWindow)
        m_openWindow(std::nullopt);
}

void WindowManager::focusEmptyWindow()
{
    const QList<ProjectModel *> empties = emptyModels();
    if (!empties.isEmpty()) {
        if (QObject *window = windowOf(empties.first()))
            m_windows.bringToFront(window);
        return;
    }
    if (m_openWindow)
        m_openWindow(std::nullopt);
}

void WindowManager::rememberOpenedProject(const QString &folder, const QString &previousFolder)
{
    QString dropPrevious;
    // The previous folder is dropped only if it differs from the new one and no window shows it.
    // The caller's model must already show the new folder, or the lookup would find that same
    // window and keep the old entry.
    if (!previousFolder.isEmpty() && !PathIdentity::sameLocation(previousFolder, folder)
        && !modelForProject(previousFolder))
        dropPrevious = previousFolder;
    OpenProjectList::remember(m_preferences, folder, dropPrevious);
}

void WindowManager::finishLaunchReopen()
{
    if (!m_launchReopenPending)
        return;
    // Cleared before any window is closed or opened, so a nested or second call returns at once.
    m_launchReopenPending = false;
    const QList<ProjectModel *> all = models();
    const bool somethingShows =
        std::any_of(all.begin(), all.end(), [](ProjectModel *model) { return !model->isEmpty(); });
    if (somethingShows) {
        // Windows joining a shared project are not in emptyModels() and stay open.
        for (ProjectModel *model : emptyModels()) {
            if (QObject *window = windowOf(model))
                m_windows.close(window);
        }
        return;
    }
    // Nothing was reopened by now: the writer gets the empty window the
    // launch held back.
    if (m_windows.windows().isEmpty() && m_openWindow)
        m_openWindow(std::nullopt);
}

} // namespace velto
