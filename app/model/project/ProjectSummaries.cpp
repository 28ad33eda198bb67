// The document summary cache of the open project and its background pass.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/project/DocumentSummaryCache.h"
#include "app/model/project/ProjectPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>

Q_LOGGING_CATEGORY(lcSummaries, "app.velto.writer.store", QtInfoMsg)

namespace velto {

namespace {

constexpr qsizetype batchSize = 32;

// Cache writes run here, so closing (and tests) can wait for them.
QThreadPool &writePool()
{
    static QThreadPool pool;
    return pool;
}

// The handle of one scheduled pass: deleting it cancels the pass.
class WarmTask final : public QObject {
public:
    using QObject::QObject;
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    ~WarmTask() override { cancelled->store(true); }
    QElapsedTimer elapsed;
    // Whether the pass changed the cache: when it did not, the file on disk
    // already says what it would write, and is left alone.
    bool cacheChanged = false;
};

// Visits every item below `items` in binder order (an item, then its
// children), in place: a list of copies of thousands of items cost more
// than the pass over them.
template <typename Visit>
void forEachItem(const QList<BinderItem> &items, const Visit &visit)
{
    for (const BinderItem &item : items) {
        visit(item);
        if (!item.children.isEmpty())
            forEachItem(item.children, visit);
    }
}

} // namespace

QString ProjectModel::makeDocumentSummaryCacheURL(const QString &projectFolder) const
{
    const QString root = m_cachesFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        : m_cachesFolder;
    return DocumentSummaryCache::cacheFilePath(root, projectFolder);
}

void ProjectModel::loadDocumentSummaryCache()
{
    if (m_projectURL.isEmpty())
        return;
    const QString url = makeDocumentSummaryCacheURL(m_projectURL);
    if (url.isEmpty())
        return;
    m_documentSummaryCacheURL = url;
    QElapsedTimer timer;
    timer.start();
    m_documentSummaryCache = DocumentSummaryCache::read(url);
    for (auto it = m_documentSummaryCache.constBegin(); it != m_documentSummaryCache.constEnd(); ++it) {
        m_wordCountCache.insert(it.key(), it->wordCount);
        m_countsFromFiles.insert(it.key());
    }
    qCDebug(lcSummaries) << "Document Summary Cache Load" << timer.elapsed() << "ms";
}

void ProjectModel::saveDocumentSummaryCache()
{
    if (m_documentSummaryCacheURL.isEmpty())
        return;
    const auto entries = m_documentSummaryCache;
    const QString url = m_documentSummaryCacheURL;
    writePool().start([entries, url] { DocumentSummaryCache::write(entries, url); });
}

void ProjectModel::waitForBackgroundWrites()
{
    writePool().waitForDone();
}

void ProjectModel::scheduleWordCountWarm(std::function<void()> completion, double delaySeconds, WarmScope scope)
{
    const quint64 generation = m_projectOpenGeneration;
    const QString projectURL = m_projectURL;
    if (m_wordCountWarmScheduled) {
        if (m_wordCountWarmGeneration == generation) {
            if (completion)
                m_wordCountWarmCompletions.append(std::move(completion));
            if (scope == WarmScope::wholeProject)
                m_wordCountWarmWhole = true;
            return;
        }
        cancelWordCountWarm();
    }
    if (completion)
        m_wordCountWarmCompletions.append(std::move(completion));
    m_wordCountWarmScheduled = true;
    m_wordCountWarmWhole = scope == WarmScope::wholeProject;
    m_wordCountWarmGeneration = generation;
    auto *task = new WarmTask(this);
    task->elapsed.start();
    m_wordCountWarmTask = task;
    QTimer::singleShot(std::max(0, int(delaySeconds * 1000)), task,
                       [this, generation, projectURL] { warmDocumentSummaries(generation, projectURL); });
}

void ProjectModel::cancelWordCountWarm()
{
    delete m_wordCountWarmTask.data();
    m_wordCountWarmTask = nullptr;
    m_wordCountWarmScheduled = false;
    m_wordCountWarmWhole = false;
    m_wordCountWarmGeneration.reset();
    m_wordCountWarmCompletions.clear();
}

void ProjectModel::finishWordCountWarm(quint64 generation)
{
    if (!m_wordCountWarmGeneration || *m_wordCountWarmGeneration != generation)
        return;
    if (auto *task = static_cast<WarmTask *>(m_wordCountWarmTask.data())) {
        qCDebug(lcSummaries) << "Document Summary Warm" << task->elapsed.elapsed() << "ms";
        task->deleteLater();
    }
    m_wordCountWarmTask = nullptr;
    m_wordCountWarmScheduled = false;
    m_wordCountWarmWhole = false;
    m_wordCountWarmGeneration.reset();
    const auto completions = std::move(m_wordCountWarmCompletions);
    m_wordCountWarmCompletions.clear();
    for (const auto &completion : completions)
        completion();
}

namespace {

// What the warm pass learns from one walk of the binder: the documents that
// exist, those it reads, the open ones (counted from their text) and those
// naming their file by an absolute path (resolved by the model).
struct WarmWalk {
    IdSet live;
    QList<DocumentSummaryTarget> targets;
    QList<QUuid> open;
    QList<BinderItem> absolute;
    // Left alone because the caches held them, kept when the walk runs on
    // a copy of the caches (which may lose them meanwhile): identifier and
    // file name.
    QList<std::pair<QUuid, QString>> skipped;
};

// Reads only what it is given, so a copy of the binder and of the caches
// can be walked on a worker.
WarmWalk walkForWarm(const QList<BinderItem> &items, bool whole, const IdTable<int> &counts,
                     const IdTable<PersistedDocumentSummary> &summaries, const std::function<bool(const QUuid &)> &isOpen,
                     bool keepSkipped = false)
{
    WarmWalk walk; // identifiers chosen to collide must not make this quadratic
    forEachItem(items, [&](const BinderItem &item) {
        if (item.isFolder || item.isResource)
            return;
        walk.live.insert(item.id);
        // A document counted and summarised already is left alone (its own
        // change notices drop what it changes): confining every path again
        // would cost the window milliseconds per thousand documents.
        if (!whole && counts.contains(item.id) && summaries.contains(item.id)) {
            if (keepSkipped)
                walk.skipped.append({item.id, item.fileName.value_or(QString())});
            return;
        }
        if (isOpen(item.id)) {
            walk.open.append(item.id);
            return;
        }
        // A name inside the project is confined on the worker, as it reads
        // (a hundred thousand names took the window seconds); only an
        // absolute one is resolved by the model. A relative path marks a name.
        if (!item.fileName || item.fileName->isEmpty())
            return;
        if (item.fileName->startsWith(u'/')) {
            walk.absolute.append(item);
            return;
        }
        const auto cached = summaries.constFind(item.id);
        walk.targets.append(DocumentSummaryTarget{item.id, *item.fileName,
                                                  cached != summaries.constEnd() ? std::optional(*cached) : std::nullopt});
    });
    return walk;
}

// From this many items on, the warm pass walks the binder on a worker.
constexpr qsizetype workerWalkFromItems = 10000;

} // namespace

void ProjectModel::warmDocumentSummaries(quint64 generation, const QString &projectURL)
{
    if (m_projectOpenGeneration != generation || m_projectURL != projectURL) {
        finishWordCountWarm(generation);
        return;
    }
    const bool whole = m_wordCountWarmWhole;
    // Takes the walk over the binder as it is now.
    const auto proceed = [this, generation, projectURL](WarmWalk walk) {
        for (const QUuid &id : std::as_const(walk.open)) {
            // An open document counts its text, which the file may not hold
            // yet: the session's first count must include it as it is.
            (void)openTextWordCount(id);
        }
        for (const BinderItem &item : std::as_const(walk.absolute)) {
            const QString path = fileURL(item);
            if (path.isEmpty())
                continue;
            const auto cached = m_documentSummaryCache.constFind(item.id);
            walk.targets.append(DocumentSummaryTarget{
                item.id, path, cached != m_documentSummaryCache.constEnd() ? std::optional(*cached) : std::nullopt});
        }
        const IdSet &live = walk.live;
        auto *task = static_cast<WarmTask *>(m_wordCountWarmTask.data());
        if (m_documentSummaryCache.removeIf([&](const auto &it) { return !live.contains(it.key()); }) > 0 && task)
            task->cacheChanged = true;
        m_wordCountCache.removeIf([&](const auto &it) { return !live.contains(it.key()); });
        m_manuscriptCount.reset();
        m_countsFromFiles.removeIf([&](const IdKey &id) { return !live.contains(id); });
        if (walk.targets.isEmpty()) {
            if (task && task->cacheChanged)
                saveDocumentSummaryCache();
            finishWordCountWarm(generation);
            return;
        }
        runWarmBatches(generation, projectURL, std::move(walk.targets), 0);
    };
    const auto openHere = [this](const QUuid &id) { return m_documents->isOpen(id); };
    if (!BinderIndex::holdsMoreThan(m_root, workerWalkFromItems)) {
        proceed(walkForWarm(m_root.children, whole, m_wordCountCache, m_documentSummaryCache, openHere));
        return;
    }
    // A large binder is walked on a worker, over copies of the binder and
    // the caches as they are now; the walk is taken only while the binder is
    // still that tree (any change copies its lists), and taken again here
    // otherwise.
    const QList<QUuid> openIDs = m_documents->openIDs();
    const IdSet open(openIDs.cbegin(), openIDs.cend());
    const QList<BinderItem> items = m_root.children;
    const QPointer<ProjectModel> self(this);
    const auto cancelled = m_wordCountWarmTask ? static_cast<WarmTask *>(m_wordCountWarmTask.data())->cancelled
                                               : std::make_shared<std::atomic_bool>(false);
    BackgroundWork::start([self, cancelled, proceed, openHere, items, whole, open,
                                          counts = m_wordCountCache, summaries = m_documentSummaryCache,
                                          generation] {
        auto walk = std::make_shared<WarmWalk>(walkForWarm(
            items, whole, counts, summaries, [&open](const QUuid &id) { return open.contains(id); }, true));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, cancelled, proceed, openHere, items, whole, walk, generation, counts, summaries] {
                if (!self || cancelled->load())
                    return;
                if (self->m_projectOpenGeneration != generation) {
                    self->finishWordCountWarm(generation);
                    return;
                }
                if (!self->m_root.children.isSharedWith(items) || self->m_wordCountWarmWhole != whole) {
                    proceed(walkForWarm(self->m_root.children, self->m_wordCountWarmWhole, self->m_wordCountCache,
                                        self->m_documentSummaryCache, openHere));
                    return;
                }
                // A document the caches dropped meanwhile is read as well.
                if (!self->m_wordCountCache.isSharedWith(counts)
                    || !self->m_documentSummaryCache.isSharedWith(summaries)) {
                    for (const auto &[id, name] : std::as_const(walk->skipped)) {
                        if (self->m_wordCountCache.contains(id) && self->m_documentSummaryCache.contains(id))
                            continue;
                        if (!name.isEmpty() && !name.startsWith(u'/'))
                            walk->targets.append(DocumentSummaryTarget{id, name, std::nullopt});
                        else if (const std::optional<BinderItem> item = self->itemWithID(id))
                            walk->absolute.append(*item);
                    }
                }
                walk->skipped.clear();
                // Opened meanwhile: counted from its text.
                walk->targets.removeIf([&](const DocumentSummaryTarget &target) {
                    if (!self->m_documents->isOpen(target.id))
                        return false;
                    walk->open.append(target.id);
                    return true;
                });
                proceed(std::move(*walk));
            },
            Qt::QueuedConnection);
    });
}

// One worker summarises the documents from `start` on, batch after batch,
// and posts each batch's results to the main thread as it goes: it never
// waits for the main thread, which takes each batch in its own event, so
// other main-thread work still runs between two of them.
void ProjectModel::runWarmBatches(quint64 generation, const QString &projectURL, QList<DocumentSummaryTarget> targets,
                                  qsizetype start)
{
    auto *task = static_cast<WarmTask *>(m_wordCountWarmTask.data());
    if (!task) {
        finishWordCountWarm(generation);
        return;
    }
    QPointer<ProjectModel> model(this);
    const auto cancelled = task->cancelled;
    BackgroundWork::start([model, cancelled, generation, projectURL, targets, start] {
        // The documents' names are confined beneath the project folder,
        // opened once for the pass.
        const ProjectPaths::OpenFolderScope folder(projectURL);
        for (qsizetype from = start; from < targets.size() && !cancelled->load(); from += batchSize) {
            const QList<DocumentSummaryTarget> batch = targets.mid(from, batchSize);
            QList<DocumentSummaryTarget> reading;
            reading.reserve(batch.size());
            for (DocumentSummaryTarget target : batch) {
                if (!target.path.startsWith(u'/'))
                    target.path = ProjectPaths::documentFile(projectURL, target.path, false);
                if (!target.path.isEmpty())
                    reading.append(std::move(target));
            }
            const QList<DocumentSummaryResult> results = DocumentSummaryCache::summarizeBatch(reading);
            QList<DocumentSummaryTarget> unread;
            for (const DocumentSummaryTarget &target : batch) {
                if (std::none_of(results.cbegin(), results.cend(),
                                 [&](const DocumentSummaryResult &result) { return result.id == target.id; }))
                    unread.append(target);
            }
            const bool last = from + batchSize >= targets.size();
            // Back to the main thread; the model is checked there.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [model, results, unread, cancelled, generation, projectURL, last, targets] {
                    if (!model || cancelled->load())
                        return;
                    ProjectModel &self = *model;
                    if (self.m_projectOpenGeneration != generation || self.m_projectURL != projectURL) {
                        self.finishWordCountWarm(generation);
                        return;
                    }
                    auto *task = static_cast<WarmTask *>(self.m_wordCountWarmTask.data());
                    bool changed = false;
                    for (const DocumentSummaryResult &result : results) {
                        // Opened while the pass read its file: the open text
                        // counts (and the session's first count needs it).
                        if (self.m_documents->isOpen(result.id)) {
                            (void)self.openTextWordCount(result.id);
                            continue;
                        }
                        const auto held = self.m_documentSummaryCache.constFind(result.id);
                        if (held == self.m_documentSummaryCache.constEnd() || !(*held == result.summary))
                            changed = true;
                        self.m_documentSummaryCache.insert(result.id, result.summary);
                        self.m_wordCountCache.insert(result.id, result.summary.wordCount);
                        self.m_countsFromFiles.insert(result.id);
                    }
                    // A document with no readable file has no words, as
                    // reading it would say; left uncounted, every view asking
                    // again would start another pass over the whole binder.
                    // A file the layout moved meanwhile is read again at its
                    // new place when the pass ends.
                    for (const DocumentSummaryTarget &target : unread) {
                        if (self.m_documents->isOpen(target.id) || self.m_wordCountCache.contains(target.id))
                            continue;
                        const std::optional<BinderItem> item = self.itemWithID(target.id);
                        // A target names its file by the item's name, or
                        // (read again after a move) by its confined path.
                        if (item
                            && (target.path.startsWith(u'/') ? self.fileURL(*item) != target.path
                                                             : item->fileName.value_or(QString()) != target.path))
                            continue;
                        self.m_wordCountCache.insert(target.id, 0);
                    }
                    // A count may have changed without a new summary.
                    self.m_manuscriptCount.reset();
                    if (changed) {
                        self.m_editTicker->bump();
                        if (task)
                            task->cacheChanged = true;
                    }
                    if (last) {
                        // A file the layout moved while the pass read it is
                        // read again at its new place, so the count the pass
                        // ends with (the session's first) misses no document.
                        QList<DocumentSummaryTarget> moved;
                        for (const DocumentSummaryTarget &target : targets) {
                            if (self.m_wordCountCache.contains(target.id) || self.m_documents->isOpen(target.id))
                                continue;
                            const std::optional<BinderItem> item = self.itemWithID(target.id);
                            if (item && !target.path.startsWith(u'/')
                                && item->fileName.value_or(QString()) == target.path)
                                continue; // not moved
                            const QString path = item ? self.fileURL(*item) : QString();
                            if (!path.isEmpty() && path != target.path)
                                moved.append(DocumentSummaryTarget{target.id, path, std::nullopt});
                        }
                        if (!moved.isEmpty()) {
                            self.runWarmBatches(generation, projectURL, std::move(moved), 0);
                            return;
                        }
                        if (task && task->cacheChanged)
                            self.saveDocumentSummaryCache();
                        self.finishWordCountWarm(generation);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

} // namespace velto
