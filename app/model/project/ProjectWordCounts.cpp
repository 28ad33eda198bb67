// Word counts of documents and folders, and the binder queries behind the
// selection commands.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/CompileFolders.h"

#include "app/model/project/FileDocuments.h"
#include "app/model/project/WordCounting.h"

#include <algorithm>

namespace velto {

namespace {
constexpr double missWarmDelaySeconds = 0.12;

// A document is whatever is neither folder nor resource; it may have children too, since
// indentItems puts an item under whatever sits before it.
bool isDocument(const BinderItem &item)
{
    return !item.isFolder && !item.isResource;
}
} // namespace

int ProjectModel::countWords(const QString &text) const
{
    return WordCounting::documentWords(text);
}

// Looks in the open documents first and in the file second, so unsaved typing counts. An unknown
// ID, a folder, a resource, an item without a path and an unreadable file all give an empty
// string, like an empty document.
QString ProjectModel::loadDocumentText(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || !isDocument(*item))
        return QString();
    if (const auto open = m_documents->text(id))
        return *open;
    const QString path = fileURL(*item);
    if (path.isEmpty())
        return QString();
    // Read for counting only: no document is opened, so nothing is watched.
    return readTextFile(path).value_or(QString());
}

// Drops what was derived from one item's text. The manuscript total goes too, because its
// freshness test compares the number of cached counts and not their values.
void ProjectModel::forgetItemCaches(const QUuid &id)
{
    m_wordCountCache.remove(id);
    m_manuscriptCount.reset();
    m_docInlineTagCache.remove(id);
    m_docCrossrefCache.remove(id);
}

// Stores a count the caller already has. The one-argument form has to run first: run last, it
// would remove the new entry again.
void ProjectModel::forgetItemCaches(const QUuid &id, int words)
{
    forgetItemCaches(id);
    // Counted from the file: an open text, when the document opens, counts.
    m_wordCountCache.insert(id, words);
    m_countsFromFiles.insert(id);
    // Folder sums still hold the old count, and the tick and structure number they are checked
    // against may not have moved.
    m_subtreeWordCountCache.clear();
}

// Answers from memory alone: a cached count, else a count of the open text, else nothing. A count
// marked as read from the file serves an open document only when there is no open text to count.
std::optional<int> ProjectModel::openTextWordCount(const QUuid &id)
{
    const auto it = m_wordCountCache.constFind(id);
    // A count read from the file before the document opened may be older
    // than the text the writer now sees.
    if (it != m_wordCountCache.constEnd() && !(m_documents->isOpen(id) && m_countsFromFiles.contains(id)))
        return *it;
    const auto open = m_documents->text(id);
    if (!open)
        return it != m_wordCountCache.constEnd() ? std::optional<int>(*it) : std::nullopt;
    const int count = countWords(*open);
    m_countsFromFiles.remove(id);
    // Totals are dropped only when the number is new or changed: 500 words recounted as 500 leave
    // them standing.
    if (it == m_wordCountCache.constEnd() || *it != count) {
        m_wordCountCache.insert(id, count);
        m_subtreeWordCountCache.clear();
        m_manuscriptCount.reset();
    }
    return count;
}

std::optional<int> ProjectModel::wordCount(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || !isDocument(*item))
        return std::nullopt;
    if (const auto counted = openTextWordCount(id))
        return counted;
    const int count = countWords(loadDocumentText(id));
    m_wordCountCache.insert(id, count);
    return count;
}

std::optional<int> ProjectModel::cachedWordCount(const QUuid &id)
{
    const BinderItem *item = indexedItem(id);
    return item ? cachedWordCount(*item) : std::nullopt;
}

// Reads no file itself: a miss gives nothing and asks for a warm pass over the uncounted
// documents, unless one is already scheduled.
std::optional<int> ProjectModel::cachedWordCount(const BinderItem &item)
{
    if (!isDocument(item))
        return std::nullopt;
    if (const auto counted = openTextWordCount(item.id))
        return counted;
    if (!m_wordCountWarmScheduled)
        scheduleWordCountWarm({}, missWarmDelaySeconds, WarmScope::uncountedOnly);
    return std::nullopt;
}

// Adds up folders recursively and caches each item's sum with the edit tick and structure number
// it was made for; a change in either makes it stale. Documents of 300 and 200 words beside a
// resource give 300 + 200 + 0 = 500.
int ProjectModel::subtreeCount(const BinderItem &item, quint64 tick, quint64 structure)
{
    const auto it = m_subtreeWordCountCache.constFind(item.id);
    if (it != m_subtreeWordCountCache.constEnd() && it->editTick == tick && it->structureVersion == structure)
        return it->count;
    int count = 0;
    if (item.isResource) {
        count = 0;
    } else if (item.isFolder) {
        for (const BinderItem &child : item.children)
            count += subtreeCount(child, tick, structure);
    } else {
        count = cachedWordCount(item.id).value_or(0);
    }
    m_subtreeWordCountCache.insert(item.id, SubtreeCount{tick, structure, count});
    return count;
}

std::optional<int> ProjectModel::subtreeWordCount(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item)
        return std::nullopt;
    return subtreeCount(*item, m_editTicker->tick(), m_structureVersion);
}

// Unlike subtreeCount, this reads files for missing counts, so it can take long on a cold cache.
// The stored total is reused only while the edit tick, the structure number, the number of cached
// counts and the address of the root's child list all match.
int ProjectModel::manuscriptWordCount()
{
    const quint64 tick = m_editTicker->tick();
    if (m_manuscriptCount && m_manuscriptCount->editTick == tick && m_manuscriptCount->structureVersion == m_structureVersion
        && m_manuscriptCount->counted == m_wordCountCache.size() && m_manuscriptCount->binder == m_root.children.constData())
        return m_manuscriptCount->total;
    int total = 0;
    // The binder is read where it stands: counting a document reads no item
    // of it and changes none. One walk: whether a document belongs to the
    // manuscript follows from the top-level folder it sits in, so no
    // document is looked up again (a binder of a hundred thousand took the
    // window a second that way).
    const BinderItem root = m_root;
    const std::optional<BinderItem> trash = trashFolder();
    const auto count = [&](const BinderItem &item) {
        if (!isDocument(item) || !item.includeInCompile || item.isBib())
            return;
        // A document not counted yet is counted now (and cached), so the
        // manuscript's count never leaves one out.
        const auto it = m_wordCountCache.constFind(item.id);
        total += it != m_wordCountCache.constEnd() ? *it : wordCount(item.id).value_or(0);
    };
    for (const BinderItem &top : root.children) {
        if ((trash && top.id == trash->id) || isOutsideCompileFolder(top))
            continue;
        // The walk below starts at the children, so the top-level item itself has to be counted
        // here.
        count(top);
        BinderItem::forEachInPreorder(top.children, count);
    }
    // The cache size is read again after the walk, which may have added counts: 40 before and 3
    // counted here store 43, the size the next call compares.
    m_manuscriptCount = ManuscriptCount{tick, m_structureVersion, m_wordCountCache.size(), m_root.children.constData(), total};
    return total;
}

// Gives an unordered set the binder's order, top to bottom. IDs that are not in the tree drop out,
// except that a lone ID is returned without looking at the tree.
QList<QUuid> ProjectModel::itemsInTreeOrder(const IdSet &ids) const
{
    if (ids.isEmpty())
        return {};
    if (ids.size() == 1)
        return {*ids.constBegin()};
    QList<QUuid> ordered;
    for (const auto &entry : m_root.flattened(0)) {
        if (ids.contains(entry.first.id))
            ordered.append(entry.first.id);
    }
    return ordered;
}

// Depth-first search for the items from the top level down to the target, target included. The
// root is left out, so asking for the root gives an empty list, while nullopt means not found.
std::optional<QList<BinderItem>> ProjectModel::pathToItem(const BinderItem &node, const QList<BinderItem> &path,
                                                          const QUuid &target) const
{
    QList<BinderItem> extended = path;
    if (node.id != m_root.id)
        extended.append(node);
    if (node.id == target)
        return extended;
    for (const BinderItem &child : node.children) {
        if (auto found = pathToItem(child, extended, target))
            return found;
    }
    return std::nullopt;
}

bool ProjectModel::hasDocumentSelected()
{
    const auto primary = primarySelectionID();
    if (!primary)
        return false;
    const auto item = itemWithID(*primary);
    return item && isDocument(*item);
}

BinderItem ProjectModel::currentFolder()
{
    const auto primary = primarySelectionID();
    if (!primary)
        return m_root;
    const auto item = itemWithID(*primary);
    if (!item)
        return m_root;
    if (item->isFolder || !item->children.isEmpty())
        return *item;
    const auto location = locateItem(*primary);
    if (!location || location->parentID == m_root.id)
        return m_root;
    return itemWithID(location->parentID).value_or(m_root);
}

// Leaves out folders only, so resources are included. Two or more selected items need the walk of
// the tree to come out in binder order.
QList<BinderItem> ProjectModel::selectedDocuments() const
{
    if (m_editorSelection.size() < 2) {
        if (m_editorSelection.isEmpty())
            return {};
        const auto item = m_root.find(*m_editorSelection.constBegin());
        if (!item || item->isFolder)
            return {};
        return {*item};
    }
    QList<BinderItem> items;
    for (const auto &entry : m_root.flattened(0)) {
        if (m_editorSelection.contains(entry.first.id) && !entry.first.isFolder)
            items.append(entry.first);
    }
    return items;
}

QList<BinderItem> ProjectModel::selectedDocumentsForPreview() const
{
    QList<BinderItem> items = selectedDocuments();
    items.removeIf([](const BinderItem &item) { return item.isResource; });
    return items;
}

// The editor selection while the binder has the focus, otherwise the active selection, or the
// editor selection again when that is empty. An unset focus hook counts as no focus.
QList<QUuid> ProjectModel::structureCommandTargets()
{
    const QList<QUuid> editorTargets = itemsInTreeOrder(existingItemIDs(m_editorSelection));
    if (binderOwnsFocus && binderOwnsFocus())
        return editorTargets;
    const QList<QUuid> active = itemsInTreeOrder(activeSelectionIDs());
    return active.isEmpty() ? editorTargets : active;
}

// Top to bottom, so a block moves as one: with B and C of A B C selected, the steps give B A C,
// then B C A. Bottom first, the two would swap back to A B C.
void ProjectModel::moveSelectionUp()
{
    for (const QUuid &id : structureCommandTargets())
        moveUpOrDown(id, -1);
}

// Bottom to top for the same reason: A and B of A B C give A C B, then C A B.
void ProjectModel::moveSelectionDown()
{
    const QList<QUuid> targets = structureCommandTargets();
    for (auto it = targets.crbegin(); it != targets.crend(); ++it)
        moveUpOrDown(*it, +1);
}

// Top to bottom keeps the items siblings: B goes under A, then C finds A before it and follows.
// Bottom first, C would end up under B.
void ProjectModel::indentSelection()
{
    for (const QUuid &id : structureCommandTargets())
        indentItems(id);
}

// Each item lands right after its former parent, so the last goes first: X and Y under P give P Y,
// then P X Y.
void ProjectModel::outdentSelection()
{
    const QList<QUuid> targets = structureCommandTargets();
    for (auto it = targets.crbegin(); it != targets.crend(); ++it)
        outdentItems(*it);
}

// The binder edits behind those commands, in their plain form; a window's
// binder operations install their own through the services.

void ProjectModel::moveUpOrDown(const QUuid &id, int offset)
{
    if (m_services.moveUpOrDown) {
        m_services.moveUpOrDown(id, offset);
        return;
    }
    const auto location = locateItem(id);
    if (!location)
        return;
    const qsizetype target = location->index + offset;
    bool moved = false;
    m_root.update(location->parentID, [&](BinderItem &parent) {
        if (target < 0 || target >= parent.children.size())
            return;
        parent.children.move(location->index, target);
        moved = true;
    });
    if (!moved)
        return;
    // The index is dropped before the change is announced, so lookups made in answer to it see the
    // new order.
    invalidateTreeIndex();
    publish("root");
    if (m_services.writeManifest)
        m_services.writeManifest();
}

void ProjectModel::indentItems(const QUuid &id)
{
    if (m_services.indentItem) {
        m_services.indentItem(id);
        return;
    }
    const auto location = locateItem(id);
    if (!location || location->index == 0)
        return;
    bool moved = false;
    m_root.update(location->parentID, [&](BinderItem &parent) {
        BinderItem item = parent.children.takeAt(location->index);
        // Taking the item out shifts only those behind it, so index - 1 is still the sibling
        // before it.
        parent.children[location->index - 1].children.append(item);
        moved = true;
    });
    if (!moved)
        return;
    invalidateTreeIndex();
    publish("root");
    if (m_services.writeManifest)
        m_services.writeManifest();
}

void ProjectModel::outdentItems(const QUuid &id)
{
    if (m_services.outdentItem) {
        m_services.outdentItem(id);
        return;
    }
    const auto location = locateItem(id);
    if (!location || location->parentID == m_root.id)
        return;
    // Found before the item is taken out; the removal changes the parent's children, not the
    // parent's own place, so this index stays good.
    const auto parentLocation = locateItem(location->parentID);
    if (!parentLocation)
        return;
    std::optional<BinderItem> item;
    m_root.update(location->parentID, [&](BinderItem &parent) { item = parent.children.takeAt(location->index); });
    if (!item)
        return;
    m_root.update(parentLocation->parentID, [&](BinderItem &grandparent) {
        grandparent.children.insert(parentLocation->index + 1, *item);
    });
    invalidateTreeIndex();
    publish("root");
    if (m_services.writeManifest)
        m_services.writeManifest();
}

} // namespace velto
