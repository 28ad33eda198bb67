/*
 * Turns the binder's tree into the flat list of rows an outline shows and keeps that list current.
 * The cache's refresh compares its inputs with those of the last call, then does nothing, patches
 * rows in place or flattens again. Counting, flattening, comparing and patching all go through
 * walkRows, so a position means the same row in each of them. The cached rows and their index by
 * id rely on this and must change together.
 */
#include "app/outliner/OutlineRows.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectModel.h"

namespace velto {

namespace {

// Walks the rows of a container in order without copying anything; the
// visit answers false to stop. An explicit stack: binders nest deep.
template <typename Visit>
void walkRows(const BinderItem &container, const IdSet &collapsed, Visit visit)
{
    struct Frame {
        const QList<BinderItem> *children;
        qsizetype next;
        int depth;
    };
    // Frames point into the container's own lists, so the tree must not change during a walk.
    QList<Frame> stack{{&container.children, 0, 1}};
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next >= frame.children->size()) {
            stack.removeLast();
            continue;
        }
        // The position moves on and the depth is copied before the append below, which may move
        // the frames in memory and leave `frame` dangling.
        const BinderItem &child = frame.children->at(frame.next++);
        const int depth = frame.depth;
        if (!visit(child, depth))
            return;
        const bool opens = child.isFolder || !child.children.isEmpty();
        // The children go on top of the stack, so they are visited before the item's next sibling.
        // A document that holds items opens like a folder.
        if (opens && !child.children.isEmpty() && !collapsed.contains(child.id))
            stack.append({&child.children, 0, depth + 1});
    }
}

} // namespace

BinderItem OutlineRows::container(ProjectModel &model, const std::optional<QUuid> &pinned)
{
    const BinderItem &root = model.root();
    // A pinned id that is no longer found falls through to the selection.
    if (pinned) {
        if (*pinned == root.id)
            return root;
        if (std::optional<BinderItem> item = root.find(*pinned))
            return *item;
    }
    const std::optional<QUuid> primary = model.primarySelectionID();
    if (!primary)
        return root;
    const std::optional<BinderItem> item = root.find(*primary);
    if (!item)
        return root;
    if (item->isFolder || !item->children.isEmpty())
        return *item;
    const auto location = root.locate(*primary);
    if (!location || location->first == root.id)
        return root;
    return root.find(location->first).value_or(root);
}

QList<OutlineEntry> OutlineRows::flatten(const BinderItem &container, const IdSet &collapsed)
{
    // Counted first: growing a list of 10,000 entries moves every item
    // copied so far each time it grows.
    qsizetype count = 0;
    walkRows(container, collapsed, [&count](const BinderItem &, int) {
        ++count;
        return true;
    });
    QList<OutlineEntry> rows;
    rows.reserve(count);
    walkRows(container, collapsed, [&rows](const BinderItem &item, int depth) {
        rows.emplaceBack(OutlineEntry{item, depth});
        return true;
    });
    return rows;
}

const OutlineEntry *OutlineRowsCache::entry(const QUuid &id) const
{
    const qsizetype at = indexOf(id);
    // Points into the cached rows, so it must not be kept across a refresh.
    return at < 0 ? nullptr : &m_rows.at(at);
}

bool OutlineRowsCache::sameShape(const BinderItem &container) const
{
    qsizetype at = 0;
    bool same = true;
    walkRows(container, m_collapsed, [&](const BinderItem &item, int depth) {
        // The bound is tested first because the tree may now have more rows than the cache. Depth
        // counts too: an item can move a level while the order of ids stays the same.
        if (at >= m_rows.size() || m_rows.at(at).item.id != item.id || m_rows.at(at).depth != depth) {
            same = false;
            return false;
        }
        ++at;
        return true;
    });
    // Catches rows lost at the end, where every visited row matched but the walk stopped short.
    return same && at == m_rows.size();
}

OutlineRowsCache::Refresh OutlineRowsCache::refresh(quint64 structureVersion, const BinderItem &container,
                                                    const IdSet &collapsed)
{
    Refresh result;
    // No container is held before the first call, so that call cannot return here.
    if (m_structureVersion == structureVersion && m_containerID == container.id && m_collapsed == collapsed)
        return result;
    const bool sameInputs = m_containerID == container.id && m_collapsed == collapsed;
    m_structureVersion = structureVersion;
    if (sameInputs && sameShape(container)) {
        qsizetype at = 0;
        // Counted afresh, since a synopsis may have been added or cleared. The index stays valid
        // because ids and positions are unchanged.
        m_withSynopsis = 0;
        walkRows(container, m_collapsed, [&](const BinderItem &item, int) {
            OutlineEntry &entry = m_rows[at];
            // A first child added under a collapsed folder adds no row, yet the folder's own row
            // must be announced as changed.
            if (!entry.item.ownFieldsEqual(item) || entry.item.children.isEmpty() != item.children.isEmpty()) {
                entry.item = item;
                result.updated.append(at);
            } else {
                // Same fields: share the new children without announcing.
                entry.item.children = item.children;
            }
            if (!item.synopsis.isEmpty())
                ++m_withSynopsis;
            ++at;
            return true;
        });
        return result;
    }
    m_containerID = container.id;
    m_collapsed = collapsed;
    m_rows = OutlineRows::flatten(container, collapsed);
    m_index.clear();
    m_index.reserve(m_rows.size());
    m_withSynopsis = 0;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i).item.synopsis.isEmpty())
            ++m_withSynopsis;
        m_index.insert(m_rows.at(i).item.id, i);
    }
    ++m_flattenCount;
    result.rebuilt = true;
    return result;
}

} // namespace velto
