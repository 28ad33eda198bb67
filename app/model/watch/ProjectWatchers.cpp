/*
 * Turns batches of folder events for the open project into follow-up work: dropping cached
 * document values, calling the hooks that are set, and arranging a Research pass. Starting takes a
 * guard (opening generation plus folder) and gives a copy to the new watcher's callback, so a
 * batch is handled only while the model still shows that same opening. Handling first gathers
 * flags and document ids over the whole batch, then runs the shared follow-ups after the loop.
 * Research passes go through a single-shot timer with a guard of its own, taken anew at each
 * request.
 */
#include "app/model/watch/ProjectWatchers.h"

#include "VeltoCore/model/BoardSidecar.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/watch/ItemFileTable.h"
#include "app/model/watch/OwnFileWrites.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace velto {

namespace {

// Works on the text alone: "/p/a/../b/" becomes "/p/b", and links are not resolved.
QString standardized(const QString &path) { return path.isEmpty() ? QString() : QDir::cleanPath(path); }

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole string.
QString lastComponent(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Visits a parent before its children and siblings in their order; the node passed in is not
// visited itself.
void forEachInTreeOrder(const BinderItem &node, const std::function<void(const BinderItem &)> &visit)
{
    for (const BinderItem &child : node.children) {
        visit(child);
        forEachInTreeOrder(child, visit);
    }
}

} // namespace

ProjectWatchers::ProjectWatchers(ProjectModel &model, ProjectWatcherHooks hooks, QObject *parent)
    : QObject(parent), m_model(&model), m_hooks(std::move(hooks))
{
    m_reconcileTimer = new QTimer(this);
    m_reconcileTimer->setSingleShot(true);
    m_reconcileTimer->setInterval(researchReconcileDelayMs);
    // The guard is tested when the timer fires, not when it is started, so a project switch during
    // the wait drops the pass.
    connect(m_reconcileTimer, &QTimer::timeout, this, [this] {
        if (guardHolds(m_reconcileGuard) && m_hooks.reconcileResearch)
            m_hooks.reconcileResearch();
    });
}

ProjectWatchers::~ProjectWatchers() = default;

// The reconcile delay goes straight to the timer, but the event latency is only read when start()
// makes a watcher: one already running keeps its old value.
void ProjectWatchers::setLatencies(int eventLatency, int reconcileDelay)
{
    m_eventLatencyMs = eventLatency;
    m_reconcileTimer->setInterval(reconcileDelay);
}

ProjectWatchers::Guard ProjectWatchers::captureGuard() const
{
    // The empty guard returned here cannot hold later, because guardHolds() asks for a live model
    // first.
    if (!m_model)
        return {};
    return Guard{m_model->projectOpenGeneration(), standardized(m_model->projectURL())};
}

bool ProjectWatchers::guardHolds(const Guard &guard) const
{
    // Both parts must match; the generation is what tells two openings of the same folder apart.
    return m_model && m_model->projectOpenGeneration() == guard.generation
           && standardized(m_model->projectURL()) == guard.projectFolder;
}

void ProjectWatchers::stop()
{
    // Deleting null does nothing, so stopping twice, or before any start, is fine.
    delete m_watcher;
    m_watcher = nullptr;
    // A reconciliation still waiting belongs to the watching that stops.
    m_reconcileTimer->stop();
}

void ProjectWatchers::start()
{
    stop();
    if (!m_model || m_model->projectURL().isEmpty())
        return;
    const QString folder = m_model->projectURL();
    // Emptied before the watcher exists, so that it is not yet watching while these entries are
    // removed.
    cleanStagingFolder(folder);
    m_guard = captureGuard();
    // The callback holds its own copy: a later start() overwrites m_guard, and a test against that
    // would let a batch of the earlier opening through.
    const Guard guard = m_guard;
    m_watcher = new FolderWatcher(folder, m_eventLatencyMs,
                                  [this, guard](const QList<FolderEvent> &events) {
                                      if (guardHolds(guard))
                                          handleBatch(events);
                                  },
                                  this);
    if (!m_watcher->isWatching())
        stop(); // the project works without folder events
}

void ProjectWatchers::handleEvents(const QList<FolderEvent> &events)
{
    if (guardHolds(m_guard))
        handleBatch(events);
}

int ProjectWatchers::cleanStagingFolder(const QString &projectFolder)
{
    const QString staging = projectFolder + QLatin1Char('/') + stagingFolderName;
    const QFileInfo info(staging);
    // isDir() follows links, so the link test is needed too: a staging folder that is a link would
    // otherwise have its target emptied.
    if (!info.isDir() || info.isSymLink())
        return 0;
    int removed = 0;
    QDir dir(staging);
    // Hidden and System bring in dot files and dead links, which a plain listing leaves out.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is removed as a link; a folder inside is not expected but
        // goes too (removeRecursively does not follow links).
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                              : QFile::remove(entry.filePath());
        // Counts top-level entries: a folder holding ten files adds one, and an entry that could
        // not be removed adds nothing.
        if (gone)
            ++removed;
    }
    return removed;
}

// Collects bare lower-case names, so "Research/Old/Paper.PDF" gives "paper.pdf" and still matches
// when the file turns up in another subfolder. A placeholder waiting for download counts as
// missing.
QSet<QString> ProjectWatchers::missingResearchNames() const
{
    QSet<QString> missing;
    forEachInTreeOrder(m_model->root(), [&](const BinderItem &item) {
        if (!item.isResource || !item.fileName || !item.fileName->startsWith(QLatin1String("Research/")))
            return;
        const QString path = m_model->fileURL(item);
        if (path.isEmpty())
            return;
        if (!QFileInfo::exists(path) || (m_hooks.needsDownload && m_hooks.needsDownload(path)))
            missing.insert(lastComponent(*item.fileName).toLower());
    });
    return missing;
}

std::optional<BinderItem> ProjectWatchers::itemForFilePath(const QString &path, std::optional<ItemFileTable> &table,
                                                           const QStringList &batchPaths)
{
    // Made once for a batch, by the names alone: confining or cleaning
    // every document's path for each batch cost a large binder a tenth of
    // a second whenever the window wrote a file itself. It keeps only the
    // names that may stand for the batch's paths: a table of every name
    // cost as much again.
    if (!table)
        table.emplace(m_model->root(), m_model->projectURL(), batchPaths);
    // Only the items that may name the path are confined; the later one in
    // tree order wins.
    for (const QUuid &id : table->candidatesFor(path)) {
        // The table only proposes ids; the comparison of the full path decides.
        const std::optional<BinderItem> item = m_model->itemWithID(id);
        if (item && m_model->fileURL(*item) == path)
            return item;
    }
    return std::nullopt;
}

// Compares the stored file name as it is, without asking the model for a path. The first match in
// tree order wins, while itemForFilePath() prefers the later one.
std::optional<BinderItem> ProjectWatchers::resourceItemForPath(const QString &path) const
{
    const QString folder = standardized(m_model->projectURL());
    const QString file = standardized(path);
    // The added slash keeps "/p2/x" from passing as a file of "/p".
    if (folder.size() >= file.size() || !file.startsWith(folder + QLatin1Char('/')))
        return std::nullopt;
    // With folder "/p" and file "/p/Research/a.pdf", mid(3) leaves "Research/a.pdf".
    const QString relative = file.mid(folder.size() + 1);
    std::optional<BinderItem> result;
    forEachInTreeOrder(m_model->root(), [&](const BinderItem &item) {
        if (!result && item.isResource && item.fileName && *item.fileName == relative)
            result = item;
    });
    return result;
}

void ProjectWatchers::debounceResearchReconcile()
{
    // Taken anew at each request; with a 900 ms delay, requests at 0 and 500 ms lead to one pass
    // at 1400 ms.
    m_reconcileGuard = captureGuard();
    m_reconcileTimer->start(); // restarting cancels the pending one
}

bool ProjectWatchers::researchReconcilePending() const { return m_reconcileTimer->isActive(); }

void ProjectWatchers::handleBatch(const QList<FolderEvent> &events)
{
    ProjectModel &model = *m_model;
    const QString folder = model.projectURL();
    if (folder.isEmpty())
        return;
    // Something in the folder changed (a file moved away, a folder swapped
    // for a link): the open documents' files are found and judged anew.
    model.forgetFoundFiles();
    // The closing slash shuts out a sibling such as "Research2" and the Research folder itself.
    const QString researchPrefix = standardized(folder + QStringLiteral("/Research")) + QLatin1Char('/');
    constexpr quint32 contentKinds = FolderEvent::Created | FolderEvent::Renamed | FolderEvent::Modified;

    // A dropped queue: anything may have changed, so every follow-up runs
    // and every cached count goes.
    const bool overflowed = std::any_of(events.begin(), events.end(),
                                        [](const FolderEvent &event) { return event.has(FolderEvent::Overflow); });
    if (overflowed) {
        forEachInTreeOrder(model.root(), [&](const BinderItem &item) { model.dropCachedDocumentValues(item.id, false); });
        if (m_hooks.checkManifestForOutsideChange)
            m_hooks.checkManifestForOutsideChange();
        debounceResearchReconcile();
        model.editTicker().bump();
        if (m_hooks.scheduleBibliographyReload)
            m_hooks.scheduleBibliographyReload();
        if (m_hooks.boardFileChanged)
            m_hooks.boardFileChanged();
        if (m_hooks.documentFilesChanged)
            m_hooks.documentFilesChanged(std::nullopt);
        // The per-event work below is skipped, since the paths of such a batch do not tell the
        // whole change.
        return;
    }

    const auto isResearchFileChange = [&](const FolderEvent &event) {
        return event.path.startsWith(researchPrefix) && !event.has(FolderEvent::IsDirectory)
               && (event.kinds & contentKinds) != 0;
    };
    // Filling this asks the disk about the Research resources, so it is done only when the batch
    // has a file created, renamed or modified there.
    QSet<QString> missing;
    if (std::any_of(events.begin(), events.end(), isResearchFileChange))
        missing = missingResearchNames();

    bool manifestChanged = false;
    bool researchMayHaveMoved = false;
    bool contentChanged = false;
    bool bibliographySeen = false;
    bool boardChanged = false;
    const QString boardFile = standardized(folder) + u'/' + BoardSidecar::fileName();
    // Stays empty until the first lookup, so a batch made up of skipped events never builds it.
    std::optional<ItemFileTable> table;
    QStringList batchPaths;
    // Gathered ahead of the main loop because the table is built once, at the first lookup, and
    // must cover the later events too.
    for (const FolderEvent &event : events)
        batchPaths.append(event.path);
    const bool linked = m_hooks.isServerLinked && m_hooks.isServerLinked();
    OwnFileWrites &ownWrites = OwnFileWrites::of(model);
    QList<QUuid> changedDocuments;
    for (const FolderEvent &event : events) {
        const QString name = lastComponent(event.path);
        // Stands before the skips below, so a missing name that reappears counts even when the
        // window wrote the file itself.
        if (event.path.startsWith(researchPrefix) && !event.has(FolderEvent::IsDirectory)
            && missing.contains(name.toLower()))
            researchMayHaveMoved = true;
        if (name == QLatin1String("velto.json")) {
            manifestChanged = true;
            // Leaves contentChanged alone: a batch with nothing but the manifest does not bump the
            // edit ticker.
            continue;
        }
        // The board file is hidden but is the project's own.
        if (event.path == boardFile) {
            boardChanged = true;
            continue;
        }
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // The window's own save, noticed: nothing changed that a view
        // does not have already.
        if (!event.has(FolderEvent::IsDirectory) && !event.has(FolderEvent::Removed)
            && (model.documents().knowsDiskStateOf(event.path) || ownWrites.holds(event.path)))
            continue;
        // The project's own "velto.json" has already left the loop, so it does not cause a reload
        // here.
        if (name.endsWith(QLatin1String(".bib"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            bibliographySeen = true;
        const auto item = itemForFilePath(event.path, table, batchPaths);
        // A file that arrived under Research from outside (copied or moved
        // in by a file manager) and that no entry names yet is listed.
        if (!item && !researchMayHaveMoved && event.path.startsWith(researchPrefix)
            && !event.has(FolderEvent::IsDirectory) && (event.kinds & contentKinds) != 0
            && QFileInfo(event.path).isFile() && !resourceItemForPath(event.path))
            researchMayHaveMoved = true;
        if (item) {
            model.dropCachedDocumentValues(item->id, false);
            if (item->isResource && m_hooks.queueServerResourcePush)
                m_hooks.queueServerResourcePush(item->id);
            // Several events for one document list it once; a removed file only has its cached
            // values dropped.
            if (!item->isResource && !event.has(FolderEvent::Removed) && !changedDocuments.contains(item->id))
                changedDocuments.append(item->id);
        } else if (linked) {
            // A second try by stored name, for a resource the path lookup did not find.
            if (const auto resource = resourceItemForPath(event.path); resource && m_hooks.queueServerResourcePush)
                m_hooks.queueServerResourcePush(resource->id);
        }
        if (event.has(FolderEvent::Created) && m_hooks.needsDownload && m_hooks.needsDownload(event.path)
            && m_hooks.startDownloading)
            m_hooks.startDownloading(event.path);
        contentChanged = true;
    }

    // Called after the loop, when the cached values of every listed document are already dropped.
    if (!changedDocuments.isEmpty() && m_hooks.documentFilesChanged)
        m_hooks.documentFilesChanged(changedDocuments);
    if (manifestChanged && m_hooks.checkManifestForOutsideChange)
        m_hooks.checkManifestForOutsideChange();
    if (boardChanged && m_hooks.boardFileChanged)
        m_hooks.boardFileChanged();
    if (researchMayHaveMoved)
        debounceResearchReconcile();
    // An event that sets bibliographySeen also reaches contentChanged, so nesting the reload here
    // loses none.
    if (contentChanged) {
        model.editTicker().bump();
        if (bibliographySeen && m_hooks.scheduleBibliographyReload)
            m_hooks.scheduleBibliographyReload();
    }
}

} // namespace velto
