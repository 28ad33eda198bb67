// Searches and edits of a binder tree by identifier. Walks keep their own
// stack of (list, next index) frames; the frames' indices double as the path
// from the starting item to the current one.
#include "VeltoCore/model/BinderItem.h"

#include <vector>

namespace velto {

namespace {

struct Frame {
    const QList<BinderItem> *list;
    qsizetype next;
};

QList<qsizetype> pathOf(const std::vector<Frame> &stack)
{
    QList<qsizetype> path;
    path.reserve(qsizetype(stack.size()));
    for (const Frame &frame : stack)
        path.append(frame.next - 1);
    return path;
}

// Path to the first item with the identifier in pre-order (the start
// excluded), as child indices from the start.
std::optional<QList<qsizetype>> preorderPath(const BinderItem &start, const QUuid &identifier)
{
    std::vector<Frame> stack;
    if (!start.children.isEmpty())
        stack.push_back({&start.children, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = top.list->at(top.next++);
        if (item.id == identifier)
            return pathOf(stack);
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
    return std::nullopt;
}

qsizetype directChildIndex(const BinderItem &parent, const QUuid &identifier)
{
    for (qsizetype i = 0; i < parent.children.size(); ++i)
        if (parent.children.at(i).id == identifier)
            return i;
    return -1;
}

// The first parent, visiting parents in pre-order, that holds the identifier
// among its direct children: (path to that parent, index of the child).
std::optional<std::pair<QList<qsizetype>, qsizetype>> parentPath(const BinderItem &start,
                                                                  const QUuid &identifier)
{
    if (const qsizetype i = directChildIndex(start, identifier); i >= 0)
        return std::make_pair(QList<qsizetype>(), i);
    std::vector<Frame> stack;
    if (!start.children.isEmpty())
        stack.push_back({&start.children, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = top.list->at(top.next++);
        if (const qsizetype i = directChildIndex(item, identifier); i >= 0)
            return std::make_pair(pathOf(stack), i);
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
    return std::nullopt;
}

const BinderItem &itemAt(const BinderItem &start, const QList<qsizetype> &path)
{
    const BinderItem *node = &start;
    for (qsizetype index : path)
        node = &node->children.at(index);
    return *node;
}

// Detaches only the lists along the path.
BinderItem &mutableItemAt(BinderItem &start, const QList<qsizetype> &path)
{
    BinderItem *node = &start;
    for (qsizetype index : path)
        node = &node->children[index];
    return *node;
}

} // namespace

std::optional<BinderItem> BinderItem::find(const QUuid &identifier) const
{
    if (id == identifier)
        return *this;
    if (auto path = preorderPath(*this, identifier))
        return itemAt(*this, *path);
    return std::nullopt;
}

bool BinderItem::update(const QUuid &identifier, const std::function<void(BinderItem &)> &change)
{
    if (id == identifier) {
        change(*this);
        return true;
    }
    auto path = preorderPath(*this, identifier);
    if (!path)
        return false;
    change(mutableItemAt(*this, *path));
    return true;
}

std::optional<BinderItem> BinderItem::remove(const QUuid &identifier)
{
    auto found = parentPath(*this, identifier);
    if (!found)
        return std::nullopt;
    BinderItem &parent = mutableItemAt(*this, found->first);
    return parent.children.takeAt(found->second);
}

std::optional<std::pair<QUuid, qsizetype>> BinderItem::locate(const QUuid &identifier) const
{
    auto found = parentPath(*this, identifier);
    if (!found)
        return std::nullopt;
    return std::make_pair(itemAt(*this, found->first).id, found->second);
}

QList<std::pair<BinderItem, int>> BinderItem::flattened(int startDepth) const
{
    // Counted first: a binder of thousands of items is listed without the
    // list growing (and copying its items) again and again.
    qsizetype count = 1;
    forEachDescendant([&](const BinderItem &) { ++count; });
    QList<std::pair<BinderItem, int>> result;
    result.reserve(count);
    if (startDepth > 0)
        result.append({*this, startDepth});
    forEachDescendant([&](const BinderItem &item, int depth) {
        if (startDepth + depth > 0)
            result.append({item, startDepth + depth});
    });
    return result;
}

std::optional<QList<BinderItem>> BinderItem::childrenOrNil() const
{
    if (isFolder || !children.isEmpty())
        return children;
    return std::nullopt;
}

} // namespace velto
