/*
 * Turns the binder tree into the flat list of rows that are visible, and answers questions about
 * which items are open. The walks keep their own stack of child lists instead of recursing.
 * FlatRowCache stands in front of flatten(), so that a request with the same version and open
 * folders gets the stored list back.
 */
#include "app/binder/BinderRows.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <utility>

namespace velto {

namespace {

bool isHidden(const BinderItem &item, const std::optional<QUuid> &journalFolderID)
{
    // This finds a journal by its title even when no journal folder id is given; the id test below
    // works whatever the item is titled.
    if (item.isFolder && !item.includeInCompile && item.title == u"Journal")
        return true;
    return journalFolderID && *journalFolderID == item.id;
}

} // namespace

bool BinderRows::canOpen(const BinderItem &item)
{
    return item.isFolder || !item.children.isEmpty();
}

QList<FlatRow> BinderRows::flatten(const BinderItem &root, const IdSet &expanded,
                                   const std::optional<QUuid> &journalFolderID)
{
    // Pre-order with an explicit stack of (children, next index), so that a
    // binder nested thousands of levels deep cannot exhaust the call stack.
    struct Level {
        const QList<BinderItem> *items;
        qsizetype next;
    };
    // Counting and filling share this walk, so the number reserved is exactly the number of rows
    // appended.
    const auto walk = [&](const auto &visit) {
        QList<Level> stack{{&root.children, 0}};
        while (!stack.isEmpty()) {
            Level &level = stack.last();
            if (level.next >= level.items->size()) {
                stack.removeLast();
                continue;
            }
            // The index moves on before children are pushed, so the walk resumes at the next
            // sibling. `level` points into the stack and must not be used after the append below,
            // which may move it; `item` lives in the tree and stays valid.
            const BinderItem &item = level.items->at(level.next++);
            if (isHidden(item, journalFolderID))
                continue;
            // The root's children are visited with one level on the stack, which makes their depth
            // 0.
            visit(item, int(stack.size()) - 1);
            if (canOpen(item) && !item.children.isEmpty() && expanded.contains(item.id))
                stack.append(Level{&item.children, 0});
        }
    };
    // Counted first: growing a list of a hundred thousand rows copied its
    // items over and over.
    qsizetype count = 0;
    walk([&](const BinderItem &, int) { ++count; });
    QList<FlatRow> rows;
    rows.reserve(count);
    walk([&](const BinderItem &item, int depth) { rows.append(FlatRow{item, depth}); });
    return rows;
}

bool BinderRows::findInOrder(const BinderItem &root, const std::function<bool(const BinderItem &)> &visit)
{
    QList<std::pair<const QList<BinderItem> *, qsizetype>> stack{{&root.children, 0}};
    while (!stack.isEmpty()) {
        auto &level = stack.last();
        if (level.second >= level.first->size()) {
            stack.removeLast();
            continue;
        }
        const BinderItem &item = level.first->at(level.second++);
        if (visit(item))
            return true;
        if (!item.children.isEmpty())
            stack.append({&item.children, 0});
    }
    return false;
}

bool BinderRows::allOpen(const BinderItem &root, const IdSet &expanded)
{
    // With nothing open the answer is false either way: some item that can open is closed, or
    // there is none.
    if (expanded.isEmpty())
        return false;
    bool any = false;
    for (const BinderItem &top : root.children) {
        if (top.isPeripheryFolder())
            continue;
        if (canOpen(top)) {
            if (!expanded.contains(top.id))
                return false;
            any = true;
        }
        // findInOrder() starts below `top`, which is why `top` itself is tested above.
        const bool closedFound = findInOrder(top, [&](const BinderItem &item) {
            if (!canOpen(item))
                return false;
            any = true;
            return !expanded.contains(item.id);
        });
        if (closedFound)
            return false;
    }
    return any;
}

const QList<FlatRow> &FlatRowCache::rows(quint64 structureVersion, const IdSet &expanded,
                                         const BinderItem &root, const std::optional<QUuid> &journalFolderID)
{
    if (m_version == structureVersion && m_expanded == expanded)
        return m_rows;
    // Storing the list lets BinderRowModel::refresh() recognise an unchanged answer by its shared
    // data pointer.
    m_rows = BinderRows::flatten(root, expanded, journalFolderID);
    m_version = structureVersion;
    m_expanded = expanded;
    ++m_flattenCount;
    return m_rows;
}

} // namespace velto
