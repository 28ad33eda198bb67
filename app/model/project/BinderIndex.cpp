#include "app/model/project/BinderIndex.h"

#include "VeltoCore/foundation/SeededHash.h"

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
