#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace velto {

// The pure structure of a tree (which node holds which children, in which
// order), detached from every other field: taken before and after a
// structural binder edit for undo, and applied back to rebuild a tree
// without adding or losing a node. Generic over any node type with a QUuid
// `id` and a QList of the same type named `children` (BinderItem is one).
// Every walk is iterative.
struct BinderShape {
    // For each node with at least one child: its children's identifiers.
    QHash<QUuid, QList<QUuid>> order;
    QUuid rootID;

    friend bool operator==(const BinderShape &, const BinderShape &) = default;

    template <typename Node>
    static BinderShape of(const Node &root);

    // Every listed child → the node it is listed under.
    QHash<QUuid, QUuid> parentOf() const;

    // Nodes that both shapes list, each under a different parent.
    static QSet<QUuid> movedBetween(const BinderShape &a, const BinderShape &b);

    // The root with its subtree rebuilt in the shape's structure. Nodes in
    // `keep`, and nodes the shape does not list, go back to their old parent
    // and position (clamped). Nothing is added or lost; cycles and repeated
    // listings in the shape are ignored.
    template <typename Node>
    static Node applied(const BinderShape &shape, const Node &root, const QSet<QUuid> &keep);

private:
    template <typename Node>
    QList<Node> built(const QUuid &parent, QHash<QUuid, Node> &table, QSet<QUuid> &placed,
                      const QSet<QUuid> &keep) const;
};

template <typename Node>
BinderShape BinderShape::of(const Node &root)
{
    BinderShape shape;
    shape.rootID = root.id;
    std::vector<const Node *> stack{&root};
    while (!stack.empty()) {
        const Node *node = stack.back();
        stack.pop_back();
        if (node->children.isEmpty())
            continue;
        QList<QUuid> ids;
        ids.reserve(node->children.size());
        for (const Node &child : node->children)
            ids.append(child.id);
        shape.order.insert(node->id, ids);
        for (qsizetype i = node->children.size() - 1; i >= 0; --i)
            stack.push_back(&node->children.at(i));
    }
    return shape;
}

inline QHash<QUuid, QUuid> BinderShape::parentOf() const
{
    QHash<QUuid, QUuid> parents;
    for (auto it = order.cbegin(); it != order.cend(); ++it)
        for (const QUuid &child : it.value())
            parents.insert(child, it.key());
    return parents;
}

inline QSet<QUuid> BinderShape::movedBetween(const BinderShape &a, const BinderShape &b)
{
    const QHash<QUuid, QUuid> pa = a.parentOf();
    const QHash<QUuid, QUuid> pb = b.parentOf();
    QSet<QUuid> moved;
    for (auto it = pb.cbegin(); it != pb.cend(); ++it) {
        auto other = pa.constFind(it.key());
        if (other != pa.cend() && *other != it.value())
            moved.insert(it.key());
    }
    return moved;
}

template <typename Node>
QList<Node> BinderShape::built(const QUuid &parent, QHash<QUuid, Node> &table, QSet<QUuid> &placed,
                               const QSet<QUuid> &keep) const
{
    struct Frame {
        QList<QUuid> ids;
        qsizetype next = 0;
        std::optional<Node> node; // absent for the list being built for `parent`
        QList<Node> out;
    };
    std::vector<Frame> stack;
    stack.push_back({order.value(parent), 0, std::nullopt, {}});
    for (;;) {
        Frame &top = stack.back();
        if (top.next < top.ids.size()) {
            const QUuid u = top.ids.at(top.next++);
            auto found = table.find(u);
            if (found == table.end() || placed.contains(u) || keep.contains(u))
                continue;
            placed.insert(u);
            stack.push_back({order.value(u), 0, *found, {}});
            continue;
        }
        if (!top.node)
            return std::move(top.out);
        Node done = std::move(*top.node);
        done.children = std::move(top.out);
        stack.pop_back();
        stack.back().out.append(std::move(done));
    }
}

template <typename Node>
Node BinderShape::applied(const BinderShape &shape, const Node &root, const QSet<QUuid> &keep)
{
    struct Leftover {
        QUuid id;
        QUuid parent;
        qsizetype index;
    };
    // Inventory in pre-order, below the root.
    QHash<QUuid, Node> table;
    QList<Leftover> leftovers;
    {
        struct Frame {
            const Node *node;
            qsizetype next;
        };
        std::vector<Frame> stack{{&root, 0}};
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.next == top.node->children.size()) {
                stack.pop_back();
                continue;
            }
            const qsizetype index = top.next++;
            const Node &child = top.node->children.at(index);
            Node copy = child;
            copy.children.clear();
            table.insert(child.id, std::move(copy));
            leftovers.append({child.id, top.node->id, index});
            stack.push_back({&child, 0});
        }
    }

    Node result = root;
    QSet<QUuid> placed;
    result.children = shape.built(shape.rootID, table, placed, keep);

    for (const Leftover &left : std::as_const(leftovers)) {
        if (placed.contains(left.id))
            continue;
        auto found = table.find(left.id);
        if (found == table.end())
            continue;
        placed.insert(left.id);
        Node node = *found;
        node.children = shape.built(left.id, table, placed, keep);
        // The first node of the result, in pre-order, with the old parent's id.
        std::vector<qsizetype> path;
        bool located = result.id == left.parent;
        if (!located) {
            struct Frame {
                const Node *node;
                qsizetype next;
            };
            std::vector<Frame> stack{{&result, 0}};
            while (!stack.empty() && !located) {
                Frame &top = stack.back();
                if (top.next == top.node->children.size()) {
                    stack.pop_back();
                    continue;
                }
                const qsizetype index = top.next++;
                const Node &child = top.node->children.at(index);
                if (child.id == left.parent) {
                    for (const Frame &frame : stack)
                        path.push_back(frame.next - 1);
                    located = true;
                    break;
                }
                stack.push_back({&child, 0});
            }
        }
        if (!located) {
            result.children.append(std::move(node));
            continue;
        }
        Node *target = &result;
        for (qsizetype index : path)
            target = &target->children[index];
        target->children.insert(std::min(left.index, target->children.size()), std::move(node));
    }
    return result;
}

} // namespace velto
