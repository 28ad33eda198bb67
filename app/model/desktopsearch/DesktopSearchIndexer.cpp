/*
 * Turns snapshots of the binder into index writes, split over two threads. watch gives a model two
 * single-shot timers: quiet restarts with edits and binder changes and, when it runs out, starts
 * pass, whose timeout calls indexProject. That method copies what it needs from the model on the
 * calling thread and hands the rest to a pool of one thread, which compares fingerprints and
 * writes the store. removeProject and settingChanged queue their store work on the same pool, so
 * it runs after passes handed over earlier. Results come back as passWritten through the
 * application's event queue.
 */
#include "app/model/desktopsearch/DesktopSearchIndexer.h"

#include "VeltoCore/desktopsearch/DesktopSearchStore.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSet>
#include <atomic>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(desktopSearchLog, "app.velto.writer.store", QtInfoMsg)

// A document as the binder gives it, with its open text when it has one
// (the rest is read from its file on the worker).
struct DocumentToIndex {
    DesktopSearch::DocumentSource source;
    // Tells an open document whose text is empty from one whose text still has to be read from its
    // file.
    bool hasText = false;
};

} // namespace

// What only the worker touches, one task after the other.
struct DesktopSearchIndexer::WorkerState {
    explicit WorkerState(const QString &folder) : store(folder) {}
    DesktopSearch::Store store;
    // Item identifier to the fingerprint last seen in this run; a pass compares against it to find
    // changed and vanished documents.
    QHash<QString, qint64> fingerprints;
    // Domains whose leftovers from earlier runs have already been looked for in the store.
    QSet<QString> passedDomains;
    // The exception in this struct: the main thread sets it and the worker reads it, hence the
    // atomic.
    std::atomic<bool> enabled{true};
};

DesktopSearchIndexer &DesktopSearchIndexer::shared()
{
    // Built once, on the first call. The application object must exist by then, as it becomes the
    // parent.
    static DesktopSearchIndexer *indexer = [] {
        Options options;
        options.preferences = &Preferences::shared();
        options.available = QDBusConnection::sessionBus().isConnected();
        return new DesktopSearchIndexer(options, QCoreApplication::instance());
    }();
    return *indexer;
}

DesktopSearchIndexer::DesktopSearchIndexer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_state(std::make_shared<WorkerState>(m_options.folder))
{
    // A single thread keeps the tasks in order and lets them share WorkerState without a lock.
    m_worker.setMaxThreadCount(1);
    m_state->enabled = isEnabled();
    if (m_options.preferences)
        m_options.preferences->observe(Prefs::desktopSearchIndexing.key(), this, [this] { settingChanged(); });
}

DesktopSearchIndexer::~DesktopSearchIndexer()
{
    m_worker.waitForDone();
}

bool DesktopSearchIndexer::isEnabled() const
{
    // Without a preferences object the switch counts as on, so availability alone decides.
    return m_options.available && (!m_options.preferences || m_options.preferences->get(Prefs::desktopSearchIndexing));
}

DesktopSearchIndexer::Watched *DesktopSearchIndexer::watchedFor(ProjectModel &model)
{
    // Entries of deleted models go first. The pointer returned below points into m_watched and
    // holds only until that list changes again.
    m_watched.removeIf([](const Watched &watched) { return !watched.model; });
    for (Watched &watched : m_watched) {
        if (watched.model == &model)
            return &watched;
    }
    return nullptr;
}

void DesktopSearchIndexer::watch(ProjectModel &model)
{
    // Tests availability, not isEnabled: a model opened while the switch is off is still recorded,
    // so settingChanged can index it once the switch goes on.
    if (!m_options.available)
        return;
    if (watchedFor(model)) {
        scheduleIndex(model, m_options.firstPassMs);
        return;
    }
    Watched watched;
    watched.model = &model;
    // Shared pointers let Watched be copied into the list while the timers stay the same objects;
    // they are deleted with the last copy.
    watched.quiet = std::make_shared<QTimer>();
    watched.quiet->setSingleShot(true);
    watched.quiet->setInterval(m_options.quietMs);
    watched.pass = std::make_shared<QTimer>();
    watched.pass->setSingleShot(true);
    QPointer<ProjectModel> weak(&model);
    connect(watched.pass.get(), &QTimer::timeout, this, [this, weak] {
        if (weak)
            indexProject(*weak);
    });
    connect(watched.quiet.get(), &QTimer::timeout, this, [this, weak] {
        // Going through the pass timer replaces a first pass that is still waiting, so the two do
        // not both run.
        if (weak)
            scheduleIndex(*weak, 0);
    });
    // An edit or a binder change waits for a pause of the writer's.
    QTimer *quiet = watched.quiet.get();
    // start() on a running timer begins the wait again: with 6000 ms, edits at 0 s and 5 s lead to
    // one pass at 11 s. The timer is also the connection's context, so the connection ends when
    // the timer is deleted.
    connect(&model.editTicker(), &EditTicker::tickChanged, quiet, [quiet] { quiet->start(); });
    connect(&model, &ProjectModel::published, quiet, [quiet](const QString &name) {
        if (name == QStringLiteral("root"))
            quiet->start();
    });
    m_watched << watched;
    scheduleIndex(model, m_options.firstPassMs);
}

void DesktopSearchIndexer::scheduleIndex(ProjectModel &model, int delayMs)
{
    // A project without a folder has no domain to index under.
    if (model.projectURL().isEmpty())
        return;
    if (Watched *watched = watchedFor(model))
        watched->pass->start(delayMs);
}

void DesktopSearchIndexer::indexProject(ProjectModel &model)
{
    if (!isEnabled() || model.projectURL().isEmpty())
        return;
    const QString folder = model.projectURL();
    // Collected first so that the walk over the whole binder can skip documents lying in the
    // Trash; their identifiers then count as stale in the worker.
    IdSet trashed;
    if (const std::optional<BinderItem> trash = model.trashFolder())
        trash->forEachDescendant([&](const BinderItem &item) { trashed.insert(item.id); });

    QList<DocumentToIndex> documents;
    model.root().forEachDescendant([&](const BinderItem &item) {
        if (item.isFolder || item.isResource || trashed.contains(item.id))
            return;
        DocumentToIndex snapshot;
        snapshot.source.id = item.id;
        snapshot.source.title = item.title;
        snapshot.source.keywords = item.keywords.value_or(QStringList());
        snapshot.source.file = model.fileURL(item);
        // Open text is taken from memory here because the worker must not touch the model.
        if (const std::optional<QString> open = model.documents().text(item.id)) {
            snapshot.source.text = *open;
            snapshot.hasText = true;
        }
        documents << std::move(snapshot);
    });

    // The task holds the state itself and reaches the indexer only through a QPointer, which is
    // tested on the application's thread.
    std::shared_ptr<WorkerState> state = m_state;
    QPointer<DesktopSearchIndexer> self(this);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_worker.start([state, self, folder, documents = std::move(documents), now]() mutable {
        // The switch may have gone off while this task waited in the queue.
        if (!state->enabled)
            return;
        const QString domain = DesktopSearch::domainIdentifier(folder);
        // The bar closes the prefix, so a domain that merely begins with the same characters does
        // not match.
        const QString documentPrefix = domain + u'|';
        // The project's own item is entered from the start, or the sweep of the store below would
        // take it for stale.
        QSet<QString> seen{domain};
        QList<DesktopSearch::Item> written;
        for (DocumentToIndex &document : documents) {
            // A file that cannot be read gives an empty text; the document stays in seen and so
            // keeps its place in the index.
            if (!document.hasText && !document.source.file.isEmpty())
                document.source.text = readTextFile(document.source.file).value_or(QString());
            const QString identifier = DesktopSearch::documentIdentifier(domain, document.source.id);
            seen.insert(identifier);
            const qint64 fingerprint = DesktopSearch::fingerprint(document.source);
            const auto known = state->fingerprints.constFind(identifier);
            // An unchanged document is not written, but it is already in seen and so is not
            // removed either.
            if (known != state->fingerprints.cend() && *known == fingerprint)
                continue;
            state->fingerprints.insert(identifier, fingerprint);
            written << DesktopSearch::documentItem(folder, document.source, now);
        }
        QStringList stale;
        // Documents indexed earlier in this run that have since been deleted or moved to the
        // Trash. erase returns the next iterator, so the loop advances only in the other branch.
        for (auto it = state->fingerprints.begin(); it != state->fingerprints.end();) {
            if (it.key().startsWith(documentPrefix) && !seen.contains(it.key())) {
                stale << it.key();
                it = state->fingerprints.erase(it);
            } else {
                ++it;
            }
        }
        // The first pass of a run also drops what an earlier run left of
        // documents that went while the program was not running.
        if (!state->passedDomains.contains(domain)) {
            state->passedDomains.insert(domain);
            for (const DesktopSearch::Item &item : state->store.items(domain)) {
                if (!seen.contains(item.identifier) && !stale.contains(item.identifier))
                    stale << item.identifier;
            }
        }
        if (written.isEmpty() && stale.isEmpty())
            return;
        // The project item goes along with any change and is included in the count reported: two
        // changed documents give 3.
        written.prepend(DesktopSearch::projectItem(folder));
        // Asked again because reading the files can take a while. If the switch goes off just
        // after this test, the removeAll queued by settingChanged still follows this write.
        if (!state->enabled)
            return;
        const Status status = state->store.apply(domain, written, stale);
        if (!status) {
            qCWarning(desktopSearchLog, "Desktop search indexing failed — %s", qUtf8Printable(status.error()));
            return;
        }
        const int count = int(written.size());
        const int removed = int(stale.size());
        // Emits from the application's thread; self is tested there because the indexer can be
        // deleted before the queued call runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, domain, count, removed] {
                if (self)
                    emit self->passWritten(domain, count, removed);
            },
            Qt::QueuedConnection);
    });
}

void DesktopSearchIndexer::removeProject(const QString &projectFolder)
{
    const QString domain = DesktopSearch::domainIdentifier(projectFolder);
    std::shared_ptr<WorkerState> state = m_state;
    // Queued behind earlier passes, so a pass already waiting for this project cannot put its
    // items back afterwards.
    m_worker.start([state, domain] {
        state->fingerprints.removeIf([&](const QHash<QString, qint64>::iterator &it) {
            return it.key() == domain || it.key().startsWith(domain + u'|');
        });
        state->store.removeDomain(domain);
    });
}

void DesktopSearchIndexer::settingChanged()
{
    const bool enabled = isEnabled();
    // Set at once, before anything is queued, so that passes still waiting in the pool return
    // early.
    m_state->enabled = enabled;
    std::shared_ptr<WorkerState> state = m_state;
    if (!enabled) {
        // Off: nothing of the writer's projects stays searchable, and the
        // next time it is on every document is written again.
        m_worker.start([state] {
            state->fingerprints.clear();
            state->passedDomains.clear();
            state->store.removeAll();
        });
        return;
    }
    // Clears entries of deleted models, since the loop below dereferences the pointer without a
    // test.
    m_watched.removeIf([](const Watched &watched) { return !watched.model; });
    for (const Watched &watched : m_watched)
        scheduleIndex(*watched.model, m_options.firstPassMs);
}

void DesktopSearchIndexer::waitForWorker()
{
    m_worker.waitForDone();
}

} // namespace velto
