// Folder expansion and outline collapse state, the standard top-level
// folders and the compile role of items.
#include "app/model/project/ProjectModel.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"

#include <algorithm>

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

BinderItem makeStandardFolder(const QUuid &id, const QString &title)
{
    return BinderItem(id, title, true, std::nullopt, false, false, false, QString(), QString(), QString(),
                      QString(), QString(), false, 0, false, false, QString(), QString(), false, false, {});
}

} // namespace

void ProjectModel::setExpandedFolders(const QSet<QUuid> &ids)
{
    m_expandedFolders = ids;
    publish("expandedFolders");
}

void ProjectModel::setOutlineCollapsed(const QSet<QUuid> &ids)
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

void ProjectModel::saveIDSetDefault(const std::optional<QString> &key, const QSet<QUuid> &ids)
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

QSet<QUuid> ProjectModel::restoreExpandedFolders(const QSet<QUuid> &defaults)
{
    const auto key = expandedFoldersKey();
    if (!key)
        return defaults;
    const auto stored = preferences().stringList(*key);
    if (!stored)
        return defaults;
    QSet<QUuid> kept;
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

QSet<QUuid> ProjectModel::restoreCollapsedOutline()
{
    const auto key = collapsedOutlineKey();
    if (!key)
        return {};
    const auto stored = preferences().stringList(*key);
    if (!stored)
        return {};
    QSet<QUuid> kept;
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
        for (const auto &entry : top.flattened(1)) {
            if (isExpandable(entry.first))
                ids.append(entry.first.id);
        }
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
    QSet<QUuid> expanded = m_expandedFolders;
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
    QSet<QUuid> collapsed;
    for (const auto &entry : m_root.flattened(0)) {
        if (isExpandable(entry.first))
            collapsed.insert(entry.first.id);
    }
    setOutlineCollapsed(collapsed);
    saveCollapsedOutline();
}

QSet<QUuid> ProjectModel::defaultExpandedFolders() const
{
    QSet<QUuid> ids;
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
    const auto indexOfFolder = [this](const QString &title) -> qsizetype {
        for (qsizetype i = 0; i < m_root.children.size(); ++i) {
            const BinderItem &item = m_root.children.at(i);
            if (item.isFolder && item.title == title)
                return i;
        }
        return -1;
    };
    const std::pair<QString, QUuid> created[] = {
        {QStringLiteral("Research"), BinderItem::canonicalResearchFolderID()},
        {QStringLiteral("Bibliography"), BinderItem::canonicalBibliographyFolderID()},
        {QStringLiteral("Templates"), BinderItem::canonicalTemplatesFolderID()},
    };
    for (const auto &[title, fixedID] : created) {
        if (indexOfFolder(title) >= 0)
            continue;
        // Identifiers stay unique: an item already carrying the fixed
        // identifier (under another title) makes the new folder take a
        // fresh one.
        const bool taken = m_root.find(fixedID).has_value();
        m_root.children.append(makeStandardFolder(taken ? QUuid::createUuid() : fixedID, title));
        publish("root");
        invalidateTreeIndex();
    }
    const QStringList order{QStringLiteral("Research"), QStringLiteral("Bibliography"), QStringLiteral("Templates"),
                            QStringLiteral("Trash")};
    // Already in place when the standard folders that exist are the last
    // top-level items in this order: moving them again would change nothing
    // but the structure number.
    QList<qsizetype> positions;
    for (const QString &title : order) {
        const qsizetype index = indexOfFolder(title);
        if (index >= 0)
            positions.append(index);
    }
    bool inPlace = true;
    for (qsizetype i = 0; i < positions.size(); ++i)
        inPlace = inPlace && positions.at(i) == m_root.children.size() - positions.size() + i;
    for (const QString &title : inPlace ? QStringList() : order) {
        const qsizetype index = indexOfFolder(title);
        if (index < 0 || index == m_root.children.size() - 1)
            continue;
        m_root.children.append(m_root.children.takeAt(index));
        publish("root");
        invalidateTreeIndex();
    }
    for (qsizetype i = 0; i < m_root.children.size(); ++i) {
        BinderItem &top = m_root.children[i];
        if (!top.isFolder || top.isPeripheryFolder())
            continue;
        fillHeadingSectionTypes(top.children);
        publish("root");
        invalidateTreeIndex();
    }
}

void ProjectModel::fillHeadingSectionTypes(QList<BinderItem> &children)
{
    for (BinderItem &child : children) {
        if (child.isFolder && child.includeInCompile && child.sectionType.isEmpty())
            child.sectionType = QStringLiteral("Heading");
        fillHeadingSectionTypes(child.children);
    }
}

bool ProjectModel::computeCompileRole(const QUuid &id)
{
    const auto item = itemWithID(id);
    if (!item || item->isResource || item->isBib())
        return false;
    for (const BinderItem &top : m_root.children) {
        if (!top.isFolder)
            continue;
        const bool special = top.title == QLatin1String("Research") || top.title == QLatin1String("Bibliography")
            || top.title == QLatin1String("Templates")
            || (top.title == QLatin1String("Journal") && !top.includeInCompile);
        if (special && top.find(id))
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
