// Folder expansion and outline collapse state, the standard top-level
// folders and the compile role of items.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/project/CompileFolders.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/project/StandardFolders.h"

#include <algorithm>
#include <vector>

namespace velto {

namespace {

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

bool isExpandable(const BinderItem &item)
{
    return item.isFolder || !item.children.isEmpty();
}

} // namespace

void ProjectModel::setExpandedFolders(const IdSet &ids)
{
    m_expandedFolders = ids;
    publish("expandedFolders");
}

void ProjectModel::setOutlineCollapsed(const IdSet &ids)
{
    m_outlineCollapsed = ids;
    publish("outlineCollapsed");
}

std::optional<QString> ProjectModel::expandedFoldersKey() const
{
    if (m_projectURL.isEmpty())
        return std::nullopt;
    return QStringLiteral("expandedBinderFolders.") + ProjectPaths::standardized(m_projectURL);
}

std::optional<QString> ProjectModel::collapsedOutlineKey() const
{
    if (m_projectURL.isEmpty())
        return std::nullopt;
    return QStringLiteral("collapsedOutlineItems.") + ProjectPaths::standardized(m_projectURL);
}

void ProjectModel::saveIDSetDefault(const std::optional<QString> &key, const IdSet &ids)
{
    if (!key)
        return;
    QStringList texts;
    for (const QUuid &id : ids)
        texts.append(idText(id));
    std::sort(texts.begin(), texts.end());
    preferences().setStringList(*key, texts);
}

void ProjectModel::saveExpandedFolders()
{
    saveIDSetDefault(expandedFoldersKey(), m_expandedFolders);
}

void ProjectModel::saveCollapsedOutline()
{
    saveIDSetDefault(collapsedOutlineKey(), m_outlineCollapsed);
}

IdSet ProjectModel::restoreExpandedFolders(const IdSet &defaults)
{
    const auto key = expandedFoldersKey();
    if (!key)
        return defaults;
    const auto stored = preferences().stringList(*key);
    if (!stored)
        return defaults;
    IdSet kept;
    for (const QString &text : *stored) {
        const QUuid id(text);
        if (id.isNull())
            continue;
        const auto item = itemWithID(id);
        if (item && item->isFolder && !isInTrash(id))
            kept.insert(id);
    }
    return kept;
}

IdSet ProjectModel::restoreCollapsedOutline()
{
    const auto key = collapsedOutlineKey();
    if (!key)
        return {};
    const auto stored = preferences().stringList(*key);
    if (!stored)
        return {};
    IdSet kept;
    for (const QString &text : *stored) {
        const QUuid id(text);
        if (id.isNull())
            continue;
        const auto item = itemWithID(id);
        if (item && !item->children.isEmpty() && !isInTrash(id))
            kept.insert(id);
    }
    return kept;
}

QList<QUuid> ProjectModel::expandableItemIDs() const
{
    QList<QUuid> ids;
    for (const BinderItem &top : m_root.children) {
        if (top.isPeripheryFolder())
            continue;
        const auto note = [&](const BinderItem &item) {
            if (isExpandable(item))
                ids.append(item.id);
        };
        note(top);
        top.forEachDescendant(note);
    }
    return ids;
}

bool ProjectModel::allFoldersExpanded() const
{
    const QList<QUuid> expandable = expandableItemIDs();
    if (expandable.isEmpty() || m_expandedFolders.isEmpty())
        return false;
    return std::all_of(expandable.begin(), expandable.end(),
                       [&](const QUuid &id) { return m_expandedFolders.contains(id); });
}

void ProjectModel::expandAllFolders()
{
    IdSet expanded = m_expandedFolders;
    for (const QUuid &id : expandableItemIDs())
        expanded.insert(id);
    setExpandedFolders(expanded);
    saveExpandedFolders();
    setOutlineCollapsed({});
    saveCollapsedOutline();
}

void ProjectModel::collapseAllFolders()
{
    setExpandedFolders({});
    saveExpandedFolders();
    IdSet collapsed;
    m_root.forEachDescendant([&](const BinderItem &item) {
        if (isExpandable(item))
            collapsed.insert(item.id);
    });
    setOutlineCollapsed(collapsed);
    saveCollapsedOutline();
}

IdSet ProjectModel::defaultExpandedFolders() const
{
    IdSet ids;
    for (const BinderItem &top : m_root.children) {
        if (top.isFolder && top.title != QLatin1String("Research") && top.title != QLatin1String("Templates")
            && top.title != QLatin1String("Trash"))
            ids.insert(top.id);
    }
    return ids;
}

// ---- Standard folders -----------------------------------------------------------

void ProjectModel::ensureStandardFolders()
{
    m_compileRoleCache.clear();
    // The binder found in order last time, unchanged since (a shared list
    // is the same list): every manifest write asks, and reading a hundred
    // thousand items for section types each time is what it spares.
    if (!m_root.children.isEmpty() && m_root.children.isSharedWith(m_standardFoldersInOrder))
        return;
    // The folders below are placed in the index as they move: a large
    // binder is not indexed again for them.
    takeOfferedTreeIndex();
    StandardFolders::Hooks hooks;
    hooks.taken = [this](const QUuid &id) {
        return m_locateIndex ? m_locateIndex->contains(BinderIndex::key(id)) : m_root.find(id).has_value();
    };
    hooks.placed = [this](qsizetype from) {
        placeTopLevelItems(from);
        publish("root");
    };
    hooks.typed = [this] {
        // Fields only: every item stays where the index has it.
        m_serverRelativePathIndex.reset();
        ++m_structureVersion;
        publish("root");
    };
    StandardFolders::arrange(m_root.children, hooks);
    m_standardFoldersInOrder = m_root.children;
}

bool ProjectModel::placeStandardFolders(BinderItem &root)
{
    // The steps of ensureStandardFolders(), on a tree of its own.
    bool changed = false;
    StandardFolders::Hooks hooks;
    hooks.taken = [&root](const QUuid &id) { return root.id == id || root.find(id).has_value(); };
    hooks.placed = [&changed](qsizetype) { changed = true; };
    hooks.typed = [&changed] { changed = true; };
    StandardFolders::arrange(root.children, hooks);
    return changed;
}

namespace {

bool wantsHeadingSectionType(const BinderItem &item)
{
    return item.isFolder && item.includeInCompile && item.sectionType.isEmpty();
}

} // namespace

bool ProjectModel::needsHeadingSectionTypes(const QList<BinderItem> &children)
{
    bool needed = false;
    BinderItem::forEachInPreorder(children, [&](const BinderItem &item) { needed = needed || wantsHeadingSectionType(item); });
    return needed;
}

void ProjectModel::fillHeadingSectionTypes(QList<BinderItem> &children)
{
    // Writing through a shared list copies it: only the lists on the way to
    // a folder that takes the type are written to, so the thousands of
    // documents beside those folders stay shared with every other copy of
    // the binder. A first walk reads, in pre-order, which subtrees hold such
    // a folder and how large each is; the second writes and skips the rest.
    // Both keep a stack of their own: a binder may nest thousands of levels
    // deep.
    struct Reading {
        const QList<BinderItem> *list;
        qsizetype next;
        qsizetype owner;
    };
    std::vector<qsizetype> parents;
    std::vector<qsizetype> sizes;
    std::vector<char> wanted;
    std::vector<Reading> reading{{&std::as_const(children), 0, -1}};
    while (!reading.empty()) {
        Reading &level = reading.back();
        if (level.next == level.list->size()) {
            reading.pop_back();
            continue;
        }
        const BinderItem &item = level.list->at(level.next++);
        const qsizetype number = qsizetype(parents.size());
        parents.push_back(level.owner);
        sizes.push_back(1);
        wanted.push_back(wantsHeadingSectionType(item) ? 1 : 0);
        if (!item.children.isEmpty())
            reading.push_back({&item.children, 0, number}); // `level` is gone from here on
    }
    for (qsizetype i = qsizetype(parents.size()) - 1; i >= 0; --i) {
        const qsizetype parent = parents[size_t(i)];
        if (parent < 0)
            continue;
        sizes[size_t(parent)] += sizes[size_t(i)];
        wanted[size_t(parent)] = char(wanted[size_t(parent)] | wanted[size_t(i)]);
    }

    struct Writing {
        QList<BinderItem> *list;
        qsizetype next;
    };
    std::vector<Writing> writing{{&children, 0}};
    size_t number = 0;
    while (!writing.empty()) {
        Writing &level = writing.back();
        if (level.next == level.list->size()) {
            writing.pop_back();
            continue;
        }
        const qsizetype at = level.next++;
        if (!wanted[number]) {
            number += size_t(sizes[number]);
            continue;
        }
        ++number;
        BinderItem &item = (*level.list)[at];
        if (wantsHeadingSectionType(item))
            item.sectionType = QStringLiteral("Heading");
        if (!item.children.isEmpty())
            writing.push_back({&item.children, 0}); // `level` is gone from here on
    }
}

bool ProjectModel::computeCompileRole(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || item->isResource || item->isBib())
        return false;
    for (const BinderItem &top : m_root.children) {
        if (isOutsideCompileFolder(top) && top.find(id))
            return false;
    }
    return true;
}

bool ProjectModel::cachedCompileRole(const QUuid &id)
{
    const auto it = m_compileRoleCache.constFind(id);
    if (it != m_compileRoleCache.constEnd())
        return *it;
    const bool role = computeCompileRole(id);
    m_compileRoleCache.insert(id, role);
    return role;
}

} // namespace velto
