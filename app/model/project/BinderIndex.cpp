#include "app/model/project/BinderIndex.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <QSet>

#include <vector>

namespace velto::BinderIndex {

// Qt's qHash(QUuid) folds the identifier's words together with XOR and XORs
// its seed in last, so identifiers a manifest chose to fold alike share one
// bucket of a QHash under every seed, and each lookup walks all of them.
// The index keeps each identifier XORed, in all 128 bits, with a keyed hash
// of itself under the process's secret: the folds spread, and two
// identifiers meet only if they agree in all 128 bits after it.
QUuid key(const QUuid &id)
{
    const size_t high = qHash(IdKey(id), 0x51ED);
    const size_t low = qHash(IdKey(id), 0xC0FFEE);
    QUuid spread = id;
    spread.data1 ^= uint(high);
    spread.data2 ^= ushort(high >> 32);
    spread.data3 ^= ushort(high >> 48);
    for (int i = 0; i < 8; ++i)
        spread.data4[i] ^= uchar(low >> (8 * i));
    return spread;
}

namespace {

// Pre-order over the tree below `root` with an explicit stack, so a deep
// binder cannot exhaust the call stack. `visit(item, parentID, index)`
// returns false to stop.
template <typename Visit>
void walk(const BinderItem &root, Visit &&visit)
{
    struct Frame {
        const BinderItem *parent;
        qsizetype next;
    };
    std::vector<Frame> stack{{&root, 0}};
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.parent->children.size()) {
            stack.pop_back();
            continue;
        }
        const qsizetype index = top.next++;
        const BinderItem *parent = top.parent;
        const BinderItem &item = parent->children.at(index);
        if (!visit(item, parent->id, index))
            return;
        if (!item.children.isEmpty())
            stack.push_back(Frame{&item, 0});
    }
}

} // namespace

Locations build(const BinderItem &root, qsizetype expected)
{
    Locations locations;
    locations.reserve(expected);
    walk(root, [&](const BinderItem &item, const QUuid &parentID, qsizetype index) {
        locations.insert(key(item.id), ItemLocation{parentID, index});
        return true;
    });
    return locations;
}

bool holdsEveryItemOnce(const BinderItem &root, const Locations &locations)
{
    qsizetype items = 0;
    walk(root, [&](const BinderItem &, const QUuid &, qsizetype) { return ++items <= locations.size(); });
    return items == locations.size();
}

bool reindexChildren(Locations &locations, const BinderItem &before, const BinderItem &after,
                     const QList<QUuid> &parents)
{
    if (before.id != after.id)
        return false;
    // The lists as they were, found while the index is still the old tree's
    // (a parent new to the binder had none).
    std::vector<const BinderItem *> old;
    for (const QUuid &parent : parents)
        old.push_back(parent == before.id ? &before : reach(before, locations, parent));
    const IdSet changed(parents.cbegin(), parents.cend());
    IdSet placed;
    // Items that left a changed list: gone unless another changed list
    // takes them in.
    std::vector<const BinderItem *> left;
    for (qsizetype p = 0; p < parents.size(); ++p) {
        const QUuid &parent = parents.at(p);
        const BinderItem *now = parent == after.id ? &after : reach(after, locations, parent);
        if (!now)
            return false;
        IdSet staying;
        staying.reserve(now->children.size());
        for (qsizetype i = 0; i < now->children.size(); ++i) {
            const BinderItem &child = now->children.at(i);
            staying.insert(child.id);
            if (placed.contains(child.id))
                return false; // listed twice
            placed.insert(child.id);
            const QUuid childKey = key(child.id);
            const auto known = locations.find(childKey);
            if (known == locations.end()) {
                // New to the binder, with everything below it: items there
                // are new too, or come from a changed list (a new Trash
                // takes in what is moved there), or sit below one that came.
                locations.insert(childKey, ItemLocation{parent, i});
                bool fits = true;
                walk(child, [&](const BinderItem &item, const QUuid &parentID, qsizetype index) {
                    const ItemLocation here{parentID, index};
                    const auto met = locations.find(key(item.id));
                    if (met == locations.end())
                        locations.insert(key(item.id), here);
                    else if (*met != here && changed.contains(met->parentID) && !placed.contains(item.id))
                        *met = here;
                    else
                        fits = *met == here;
                    placed.insert(item.id);
                    return fits;
                });
                if (!fits)
                    return false;
                continue;
            }
            // An item met before comes only from a changed list (else it is
            // a copy); what is below it keeps its places.
            if (known->parentID != parent && !changed.contains(known->parentID))
                return false;
            *known = ItemLocation{parent, i};
        }
        if (const BinderItem *was = old[size_t(p)]) {
            for (const BinderItem &child : was->children)
                if (!staying.contains(child.id))
                    left.push_back(&child);
        }
    }
    for (const BinderItem *item : left) {
        if (reach(after, locations, item->id))
            continue; // taken in by another changed list
        locations.remove(key(item->id));
        walk(*item, [&](const BinderItem &below, const QUuid &, qsizetype) {
            if (!reach(after, locations, below.id))
                locations.remove(key(below.id));
            return true;
        });
    }
    return true;
}

bool holdsMoreThan(const BinderItem &root, qsizetype count)
{
    qsizetype seen = 0;
    walk(root, [&](const BinderItem &, const QUuid &, qsizetype) { return ++seen <= count; });
    return seen > count;
}

const BinderItem *reach(const BinderItem &root, const Locations &locations, const QUuid &id, bool *stale)
{
    if (stale)
        *stale = false;
    if (id == root.id)
        return &root;
    // Up to the root through the parents, then down by position, checking
    // each step's identifier on the way.
    QList<ItemLocation> path;
    for (QUuid at = id; at != root.id;) {
        const auto found = locations.constFind(key(at));
        if (found == locations.constEnd()) {
            // Only the item itself may be unknown: a parent the index
            // names and does not hold is a changed binder.
            if (stale)
                *stale = !path.isEmpty();
            return nullptr;
        }
        if (path.size() > locations.size()) {
            if (stale)
                *stale = true;
            return nullptr;
        }
        path.append(*found);
        at = found->parentID;
    }
    const BinderItem *node = &root;
    for (auto step = path.crbegin(); step != path.crend(); ++step) {
        if (step->parentID != node->id || step->index < 0 || step->index >= node->children.size()) {
            if (stale)
                *stale = true;
            return nullptr;
        }
        node = &node->children.at(step->index);
    }
    if (node->id != id) {
        if (stale)
            *stale = true;
        return nullptr;
    }
    return node;
}

const BinderItem *findByWalking(const BinderItem &root, const QUuid &id)
{
    if (id == root.id)
        return &root;
    const BinderItem *found = nullptr;
    walk(root, [&](const BinderItem &item, const QUuid &, qsizetype) {
        if (item.id == id)
            found = &item;
        return true;
    });
    return found;
}

std::optional<ItemLocation> locateByWalking(const BinderItem &root, const QUuid &id)
{
    std::optional<ItemLocation> found;
    walk(root, [&](const BinderItem &item, const QUuid &parentID, qsizetype index) {
        if (item.id == id)
            found = ItemLocation{parentID, index};
        return true;
    });
    return found;
}

} // namespace velto::BinderIndex
