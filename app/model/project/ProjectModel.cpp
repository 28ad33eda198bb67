#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/BackgroundWork.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/review/ProjectReview.h"

#include "app/model/board/ProjectBoardSession.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/WritingStatsStore.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/watch/ProjectWatchSession.h"
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/SeededHash.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velto {

namespace {

BinderItem makeRoot()
{
    return BinderItem(QUuid::createUuid(), QStringLiteral("ROOT"), true, std::nullopt, true, false, false,
                      QString(), QString(), QString(), QString(), QString(), false, 0, false, false, QString(),
                      QString(), false, false, {});
}

} // namespace

ProjectModel::ProjectModel(QObject *parent)
    : QObject(parent),
      m_documents(std::make_shared<FileDocuments>()),
      m_root(makeRoot()),
      m_editTicker(new EditTicker(this)),
      m_remoteTextTicker(new EditTicker(this)),
      m_groupSelection(new GroupSelectionStore(this)),
      m_editorTarget(new EditorTargetStore(this)),
      m_editingLocks(new EditingLocksStore(this)),
      m_sheets(new ProjectSheetsStore(this)),
      m_statsStore(new WritingStatsStore(this))
{
    // The project's boards open, reload and close with it.
    new ProjectBoardSession(*this, this);
    // So is the watching of its folder.
    new ProjectWatchSession(*this, this);
    // And its review side: comments, suggestions, marks, badges.
    new ProjectReview(*this);
    // And its synchronisation with the cloud service when it is linked.
    m_syncHost = new ProjectSyncHost(*this, this);
    for (const auto &[signal, name] :
         {std::pair{&ProjectSyncHost::serverSyncChanged, "serverSync"},
          std::pair{&ProjectSyncHost::serverShareURLChanged, "serverShareURL"},
          std::pair{&ProjectSyncHost::serverPresenceChanged, "serverPresence"},
          std::pair{&ProjectSyncHost::serverEpochChanged, "serverEpoch"}}) {
        const char *published = name;
        connect(m_syncHost, signal, this, [this, published] { publish(published); });
    }
    // And the live co-editing of the document in the editor.
    connect(&LiveCoEditing::of(*this), &LiveCoEditing::sessionChanged, m_syncHost,
            &ProjectSyncHost::liveSessionChanged);
    installObservers();
}

ProjectModel::~ProjectModel()
{
    // Observers and timers are children or use this as their context, so
    // they go with the model; a late delivery finds nothing to call.
}

void ProjectModel::installObservers()
{
    NotificationBus &bus = NotificationBus::instance();
    // Each is for this model's window only: a copy of the project open in
    // another window shares its document ids.
    connect(&bus, &NotificationBus::openWikilink, this, [this](const QVariant &object) {
        if (!NotificationBus::instance().isFor(this, false))
            return;
        QString title;
        std::optional<QUuid> source;
        if (object.typeId() == QMetaType::QString) {
            title = object.toString();
        } else if (object.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = object.toMap();
            const QVariant titleValue = map.value(QStringLiteral("title"));
            if (titleValue.typeId() != QMetaType::QString)
                return;
            title = titleValue.toString();
            const QVariant sourceValue = map.value(QStringLiteral("source"));
            if (sourceValue.typeId() == QMetaType::QString) {
                const QUuid parsed(sourceValue.toString());
                if (!parsed.isNull())
                    source = parsed;
            }
        } else {
            return;
        }
        if (title.isEmpty())
            return;
        QTimer::singleShot(0, this, [this, title, source] {
            if (m_services.openWikilink)
                m_services.openWikilink(title, source);
        });
    });
    connect(&bus, &NotificationBus::pasteImage, this, [this](const QVariant &object) {
        if (NotificationBus::instance().isFor(this, false) && m_services.pasteImage)
            m_services.pasteImage(object);
    });
    connect(&bus, &NotificationBus::pasteRichText, this, [this](const QVariant &object) {
        if (NotificationBus::instance().isFor(this, false) && m_services.pasteRichText)
            m_services.pasteRichText(object);
    });
}

Preferences &ProjectModel::preferences() const
{
    return m_preferences ? *m_preferences : Preferences::shared();
}

QDateTime ProjectModel::now() const
{
    return clock().now();
}

const Clock &ProjectModel::clock() const
{
    return m_clock ? *m_clock : Clock::system();
}

void ProjectModel::setDocuments(std::shared_ptr<ProjectDocuments> documents)
{
    if (documents)
        m_documents = std::move(documents);
    m_resolvedFiles.clear();
}

// ---- Document store events --------------------------------------------------

void ProjectModel::dropCachedDocumentValues(const QUuid &id, bool inlineTags)
{
    m_wordCountCache.remove(id);
    m_manuscriptCount.reset();
    if (inlineTags) {
        m_docInlineTagCache.remove(id);
        m_cachedTagIndex.reset();
        m_docCrossrefCache.remove(id);
    }
}

void ProjectModel::documentEdited(const QUuid &id)
{
    m_wordCountCache.remove(id);
    m_manuscriptCount.reset();
    if (!m_applyingRemoteEdit && m_services.noteLocalEditForLocks)
        m_services.noteLocalEditForLocks(id);
}

void ProjectModel::documentRecovered(const QUuid &id)
{
    // Counts read from the file (the last session's) are not the text's:
    // the views count again, told on the next turn.
    dropCachedDocumentValues(id, true);
    m_countsFromFiles.remove(id);
    scheduleEditTick();
}

void ProjectModel::documentWritten(const QUuid &id, const QString &text)
{
    if (m_services.documentWritten)
        m_services.documentWritten(id, text);
}

void ProjectModel::documentChangedExternally(const QUuid &id)
{
    m_wordCountCache.remove(id);
    m_manuscriptCount.reset();
    m_editTicker->bump();
    // The views take the change in first, so nothing reacting to the
    // notices below meets an editor that still shows the old text.
    DocumentTextEvents::report(*this, id, DocumentTextEvents::Origin::outside);
    if (m_services.externalChange)
        m_services.externalChange(id);
    // What another program wrote into the file is the writer's text now:
    // it goes to the collaborators as a typed change would, not only with
    // the next keystroke in this document.
    if (m_applyingRemoteEdit)
        return;
    if (m_services.sendLiveEdit) {
        if (const std::optional<QString> text = documents().text(id))
            m_services.sendLiveEdit(*text, id, std::nullopt);
    }
    if (m_services.scheduleServerPush)
        m_services.scheduleServerPush(id);
}

void ProjectModel::documentCloudConflictPreserved(const QUuid &id)
{
    if (m_services.cloudConflictPreserved)
        m_services.cloudConflictPreserved(id);
}

void ProjectModel::documentConflictArchived(const QUuid &id, const QString &a, const QString &b)
{
    if (m_services.conflictArchived)
        m_services.conflictArchived(id, a, b);
}

// ---- Identity and binder ------------------------------------------------------

void ProjectModel::setSingleFileURL(const QString &path)
{
    m_singleFileURL = path;
    publish("singleFileURL");
}

void ProjectModel::setLuaFilterPaths(const QStringList &paths)
{
    // The manifest leaves the key out when the list is empty.
    const std::optional<QStringList> entries = paths.isEmpty() ? std::nullopt : std::optional(paths);
    if (entries == m_openedManifest.luaFilters)
        return;
    m_openedManifest.luaFilters = entries;
    publish("luaFilterPaths");
}

void ProjectModel::adoptProject(const QString &projectFolder, const QList<BinderItem> &items)
{
    if (!m_projectURL.isEmpty())
        saveDocumentSummaryCache();
    ++m_projectOpenGeneration;
    // The last project's binder is not held for the check.
    m_standardFoldersInOrder.clear();
    cancelWordCountWarm();
    m_wordCountCache.clear();
    m_manuscriptCount.reset();
    m_countsFromFiles.clear();
    // The new project's session starts with its own first count.
    delete m_statsTimer;
    m_statsTimer = nullptr;
    m_documentSummaryCache.clear();
    m_documentSummaryCacheURL.clear();
    m_compileRoleCache.clear();
    m_docInlineTagCache.clear();
    m_docCrossrefCache.clear();
    m_cachedTagIndex.reset();
    m_crossrefKeysCache.reset();
    m_projectURL = projectFolder;
    BinderItem root = makeRoot();
    root.children = items;
    m_root = root;
    invalidateTreeIndex();
    publish("projectURL");
    publish("root");
}

void ProjectModel::setRoot(const BinderItem &root)
{
    m_root = root;
    // The views told of the new binder look its items up at once: through
    // an index of the earlier binder they would open a document at the
    // file it had before (one a layout pass has just moved away).
    invalidateTreeIndex();
    publish("root");
}

void ProjectModel::setRootWithNeighboursSwapped(const BinderItem &root, const QUuid &parentID, qsizetype first,
                                                qsizetype second)
{
    takeOfferedTreeIndex();
    if (!m_locateIndex || !swapInTreeIndex(root, parentID, first, second)) {
        setRoot(root);
        return;
    }
    takeRootKeepingIndex(root, true);
}

void ProjectModel::takeRootKeepingIndex(const BinderItem &root, bool placesChanged)
{
    m_root = root;
    m_serverRelativePathIndex.reset();
    m_resolvedFiles.clear(); // the items' files are found anew
    ++m_structureVersion;
    if (placesChanged)
        ++m_indexGeneration; // an index under way on a worker is of the tree before
    publish("root");
}

void ProjectModel::setRootWithChildrenChanged(const BinderItem &root, const QList<QUuid> &parents)
{
    takeOfferedTreeIndex();
    if (!m_locateIndex || !indexHoldsEveryItemOnce()
        || !BinderIndex::reindexChildren(*m_locateIndex, m_root, root, parents)) {
        setRoot(root); // drops an index the attempt left half changed
        return;
    }
    m_lastIndexSize = m_locateIndex->size();
    takeRootKeepingIndex(root, true);
}

void ProjectModel::setRootWithSameShape(const BinderItem &root)
{
    takeOfferedTreeIndex();
    if (!m_locateIndex || root.id != m_root.id) {
        setRoot(root);
        return;
    }
    takeRootKeepingIndex(root, false);
}

bool ProjectModel::indexHoldsEveryItemOnce()
{
    // Asked once for each index made: a walk of the binder without copies.
    if (!m_indexCompleteKnown) {
        m_indexComplete = m_locateIndex && BinderIndex::holdsEveryItemOnce(m_root, *m_locateIndex);
        m_indexCompleteKnown = true;
    }
    return m_indexComplete;
}

// Checks, before m_root is replaced, that every item in the two swapped
// subtrees is the one its identifier's entry names: then no identifier
// there has another copy that wins, inside or outside them, and the swap
// of neighbours keeps every other copy's order in the tree. Only the two
// entries of the swapped items change; their descendants keep their parents
// and places.
bool ProjectModel::swapInTreeIndex(const BinderItem &root, const QUuid &parentID, qsizetype first, qsizetype second)
{
    // Beyond this the walk below costs as much as indexing anew on a worker.
    constexpr qsizetype largestCheckedSubtrees = 20000;
    if (std::abs(first - second) != 1 || first < 0 || second < 0)
        return false;
    const BinderItem *before = parentID == m_root.id ? &m_root : BinderIndex::reach(m_root, *m_locateIndex, parentID);
    const BinderItem *after = parentID == root.id ? &root : BinderIndex::reach(root, *m_locateIndex, parentID);
    if (!before || !after || root.id != m_root.id || before->children.size() != after->children.size()
        || std::max(first, second) >= before->children.size()
        || before->children.at(first).id != after->children.at(second).id
        || before->children.at(second).id != after->children.at(first).id)
        return false;
    qsizetype checked = 0;
    const std::function<bool(const BinderItem &, const QUuid &, qsizetype)> holds =
        [&](const BinderItem &item, const QUuid &parent, qsizetype index) {
            if (++checked > largestCheckedSubtrees)
                return false;
            const auto entry = m_locateIndex->constFind(BinderIndex::key(item.id));
            if (entry == m_locateIndex->constEnd() || *entry != ItemLocation{parent, index})
                return false;
            for (qsizetype i = 0; i < item.children.size(); ++i) {
                if (!holds(item.children.at(i), item.id, i))
                    return false;
            }
            return true;
        };
    if (!holds(before->children.at(first), parentID, first) || !holds(before->children.at(second), parentID, second))
        return false;
    m_locateIndex->insert(BinderIndex::key(before->children.at(first).id), ItemLocation{parentID, second});
    m_locateIndex->insert(BinderIndex::key(before->children.at(second).id), ItemLocation{parentID, first});
    return true;
}

bool ProjectModel::mutateItem(const QUuid &id, const std::function<void(BinderItem &)> &change)
{
    if (refusesChanges())
        return false;
    // An edit of an item's own fields (a synopsis typed, a label chosen)
    // keeps the binder's index: the item is reached through it and only its
    // entry and its ancestors' change, so a keystroke does not cost a pass
    // over the whole binder.
    if (m_locateIndex) {
        QList<qsizetype> path;
        QList<QUuid> chain{id};
        bool reached = true;
        for (QUuid at = id; reached && at != m_root.id;) {
            const auto location = m_locateIndex->constFind(BinderIndex::key(at));
            reached = location != m_locateIndex->constEnd() && path.size() <= m_locateIndex->size();
            if (reached) {
                path.prepend(location->index);
                at = location->parentID;
                chain.prepend(at);
            }
        }
        QList<BinderItem *> nodes{&m_root};
        for (qsizetype i = 0; reached && i < path.size(); ++i) {
            QList<BinderItem> &children = nodes.last()->children;
            reached = path.at(i) >= 0 && path.at(i) < children.size() && children.at(path.at(i)).id == chain.at(i + 1);
            if (reached)
                nodes.append(&children[path.at(i)]);
        }
        if (reached) {
            BinderItem &node = *nodes.last();
            const QList<BinderItem> childrenBefore = node.children;
            change(node);
            if (node.id != id || !node.children.isSharedWith(childrenBefore)) {
                // The edit reached the tree's shape: everything is looked up again.
                invalidateTreeIndex();
            } else {
                // Positions are all the index holds: they stand.
                m_serverRelativePathIndex.reset();
                ++m_structureVersion;
            }
            publish("root");
            return true;
        }
    }
    const bool found = m_root.update(id, change);
    if (found) {
        invalidateTreeIndex();
        publish("root");
    }
    return found;
}

void ProjectModel::recordDeletions(const QList<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    const QDateTime stamp = now();
    for (const QUuid &id : ids)
        m_deletedIDs.insert(id.toString(QUuid::WithoutBraces).toUpper(), stamp);
}

IdSet ProjectModel::deletedItemIDs() const
{
    IdSet ids;
    for (auto it = m_deletedIDs.constBegin(); it != m_deletedIDs.constEnd(); ++it) {
        const QUuid id(it.key());
        if (!id.isNull())
            ids.insert(id);
    }
    return ids;
}

IdSet ProjectModel::existingItemIDs(const IdSet &ids)
{
    IdSet existing;
    if (ids.isEmpty())
        return existing;
    prepareTreeIndex();
    if (m_locateIndex) {
        for (const QUuid &id : ids) {
            if (id == m_root.id || m_locateIndex->contains(BinderIndex::key(id)))
                existing.insert(id);
        }
        return existing;
    }
    // One walk answers them all while the index is being built.
    if (ids.contains(m_root.id))
        existing.insert(m_root.id);
    BinderItem::forEachInPreorder(m_root.children, [&](const BinderItem &item) {
        if (ids.contains(item.id))
            existing.insert(item.id);
    });
    return existing;
}

// ---- Binder index -----------------------------------------------------------


void ProjectModel::invalidateTreeIndex()
{
    m_locateIndex.reset();
    m_indexCompleteKnown = false;
    m_serverRelativePathIndex.reset();
    m_resolvedFiles.clear(); // a move, a rename or a deletion finds files anew
    ++m_structureVersion;
    ++m_indexGeneration;
}

void ProjectModel::rebuildTreeIndex()
{
    // Sized as the binder was last time: a binder of thousands is indexed
    // without its table growing step by step.
    m_locateIndex = BinderIndex::build(m_root, m_lastIndexSize);
    m_indexCompleteKnown = false;
    m_lastIndexSize = m_locateIndex->size();
}

void ProjectModel::offerTreeIndex(const BinderItem &root, const IdTable<ItemLocation> &locations)
{
    m_offeredIndex.emplace(root, locations);
}

void ProjectModel::takeOfferedTreeIndex()
{
    if (!m_offeredIndex)
        return;
    const auto offered = std::exchange(m_offeredIndex, std::nullopt);
    // Shared lists are the same tree: any change of it would have copied them.
    if (m_locateIndex || offered->first.id != m_root.id || !offered->first.children.isSharedWith(m_root.children))
        return;
    m_locateIndex = offered->second;
    m_indexCompleteKnown = false;
    m_lastIndexSize = m_locateIndex->size();
}

void ProjectModel::placeTopLevelItems(qsizetype from)
{
    // An index under way on a worker is of the tree before the move.
    if (!m_locateIndex) {
        invalidateTreeIndex();
        return;
    }
    for (qsizetype i = std::max<qsizetype>(from, 0); i < m_root.children.size(); ++i) {
        const QUuid key = BinderIndex::key(m_root.children.at(i).id);
        const auto known = m_locateIndex->constFind(key);
        // An identifier met again deeper down keeps its later place.
        if (known == m_locateIndex->constEnd() || known->parentID == m_root.id)
            m_locateIndex->insert(key, ItemLocation{m_root.id, i});
    }
    m_serverRelativePathIndex.reset();
    ++m_structureVersion;
}

void ProjectModel::prepareTreeIndex()
{
    takeOfferedTreeIndex();
    if (m_locateIndex)
        return;
    if (m_indexBuilding && m_indexBuildGeneration == m_indexGeneration) {
        // A few lookups are answered by walking the tree meanwhile; a pass
        // that asks for many would walk it each time, so it waits for the
        // index instead.
        if (++m_unindexedLookups > maxUnindexedLookups)
            rebuildTreeIndex();
        return;
    }
    if (!BinderIndex::holdsMoreThan(m_root, backgroundIndexFromItems)) {
        rebuildTreeIndex();
        return;
    }
    // A large binder is indexed on a worker, over a copy of the tree as it
    // is now: a change of the tree's shape meanwhile makes that index moot,
    // and it is dropped when it comes.
    m_indexBuilding = true;
    m_indexBuildGeneration = m_indexGeneration;
    m_unindexedLookups = 0;
    const QPointer<ProjectModel> self(this);
    const quint64 generation = m_indexGeneration;
    const qsizetype expected = m_lastIndexSize;
    BackgroundWork::start([self, generation, expected, snapshot = m_root] {
        auto built = std::make_shared<BinderIndex::Locations>(BinderIndex::build(snapshot, expected));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, built] {
                if (self)
                    self->takeBuiltTreeIndex(generation, std::move(*built));
            },
            Qt::QueuedConnection);
    });
}

void ProjectModel::takeBuiltTreeIndex(quint64 generation, BinderIndex::Locations locations)
{
    if (generation == m_indexBuildGeneration)
        m_indexBuilding = false;
    if (generation != m_indexGeneration || m_locateIndex)
        return;
    m_lastIndexSize = locations.size();
    m_locateIndex = std::move(locations);
    m_indexCompleteKnown = false;
}

const BinderItem *ProjectModel::indexedItem(const QUuid &id)
{
    prepareTreeIndex();
    if (m_locateIndex) {
        bool stale = false;
        if (const BinderItem *item = BinderIndex::reach(m_root, *m_locateIndex, id, &stale))
            return item;
        if (!stale)
            return nullptr;
        // The tree changed without the index hearing of it: the next
        // lookup indexes it again, this one walks it.
        m_locateIndex.reset();
        m_indexCompleteKnown = false;
    }
    return BinderIndex::findByWalking(m_root, id);
}

std::optional<BinderItem> ProjectModel::itemWithID(const QUuid &id)
{
    if (const BinderItem *item = indexedItem(id))
        return *item;
    return std::nullopt;
}

std::optional<ItemLocation> ProjectModel::locateItem(const QUuid &id)
{
    prepareTreeIndex();
    if (!m_locateIndex)
        return BinderIndex::locateByWalking(m_root, id);
    const auto it = m_locateIndex->constFind(BinderIndex::key(id));
    if (it == m_locateIndex->constEnd())
        return std::nullopt;
    return *it;
}

QString ProjectModel::projectName() const
{
    if (!m_projectURL.isEmpty()) {
        const QFileInfo info(m_projectURL);
        const QString name = info.fileName();
        if (info.suffix().toLower() == QLatin1String("velto"))
            return name.left(name.size() - info.suffix().size() - 1);
        return name;
    }
    if (!m_singleFileURL.isEmpty())
        return QFileInfo(m_singleFileURL).fileName();
    return QStringLiteral("Untitled");
}

// ---- Group selection ------------------------------------------------------------

bool ProjectModel::isGroupMode(const QString &mode)
{
    return mode == QLatin1String("outline") || mode == QLatin1String("corkboard")
        || mode == QLatin1String("corkboardEditor") || mode == QLatin1String("freeform");
}

void ProjectModel::setGroupViewMode(const QString &mode)
{
    m_groupViewMode = mode;
    publish("groupViewMode");
}

IdSet ProjectModel::activeSelectionIDs()
{
    const IdSet source = isGroupMode(m_groupViewMode) ? m_groupSelection->ids() : m_editorSelection;
    return existingItemIDs(source);
}

void ProjectModel::pruneGroupSelection(const IdSet &keep)
{
    const IdSet pruned = m_groupSelection->ids() & keep;
    if (pruned != m_groupSelection->ids())
        m_groupSelection->setIds(pruned);
}

} // namespace velto
