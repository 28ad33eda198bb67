#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

#include <algorithm>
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
    IdTable<QList<QUuid>> order;
    QUuid rootID;

    friend bool operator==(const BinderShape &, const BinderShape &) = default;

    template <typename Node>
    static BinderShape of(const Node &root);

    // Every listed child → the node it is listed under.
    IdTable<QUuid> parentOf() const;

    // Nodes that both shapes list, each under a different parent.
    static IdSet movedBetween(const BinderShape &a, const BinderShape &b);

    // The root with its subtree rebuilt in the shape's structure. Nodes in
    // `keep`, and nodes the shape does not list, go back to their old parent
    // and position (clamped). Nothing is added or lost; cycles and repeated
    // listings in the shape are ignored.
    template <typename Node>
    static Node applied(const BinderShape &shape, const Node &root, const IdSet &keep);

    // What applied() with nothing kept gives, made by changing only the
    // children lists in which the shape differs from `current` (the root's
    // own shape, whose parentOf() is `parentsNow`). Only the paths down to
    // those lists are copied, so undoing a move in a large binder does not
    // copy every item. Items those lists hold that the shape lists nowhere
    // (a Trash made by the step) go back to their places, as in applied().
    // The lists changed go to `changedLists`, each after its ancestors.
    // Absent when an item the shape puts in those lists is not in them now
    // (added, removed or moved elsewhere meanwhile): applied() then
    // rebuilds the whole tree.
    template <typename Node>
    static std::optional<Node> rearranged(const BinderShape &shape, const BinderShape &current,
                                          const IdTable<QUuid> &parentsNow, const Node &root,
                                          QList<QUuid> &changedLists);

private:
    template <typename Node>
    QList<Node> built(const QUuid &parent, IdTable<Node> &table, IdSet &placed,
                      const IdSet &keep) const;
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

inline IdTable<QUuid> BinderShape::parentOf() const
{
    IdTable<QUuid> parents;
    for (auto it = order.cbegin(); it != order.cend(); ++it)
        for (const QUuid &child : it.value())
            parents.insert(child, it.key());
    return parents;
}

inline IdSet BinderShape::movedBetween(const BinderShape &a, const BinderShape &b)
{
    const IdTable<QUuid> pa = a.parentOf();
    const IdTable<QUuid> pb = b.parentOf();
    IdSet moved;
    for (auto it = pb.cbegin(); it != pb.cend(); ++it) {
        auto other = pa.constFind(it.key());
        if (other != pa.cend() && *other != it.value())
            moved.insert(it.key());
    }
    return moved;
}

template <typename Node>
QList<Node> BinderShape::built(const QUuid &parent, IdTable<Node> &table, IdSet &placed,
                               const IdSet &keep) const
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
Node BinderShape::applied(const BinderShape &shape, const Node &root, const IdSet &keep)
{
    struct Leftover {
        QUuid id;
        QUuid parent;
        qsizetype index;
    };
    // Inventory in pre-order, below the root.
    IdTable<Node> table;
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
    IdSet placed;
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

template <typename Node>
std::optional<Node> BinderShape::rearranged(const BinderShape &shape, const BinderShape &current,
                                            const IdTable<QUuid> &parentsNow, const Node &root,
                                            QList<QUuid> &changedLists)
{
    changedLists.clear();
    if (shape.rootID != root.id || current.rootID != root.id)
        return std::nullopt;
    // The lists that differ, and the items they hold now and in the shape.
    IdSet differing;
    for (auto it = current.order.cbegin(); it != current.order.cend(); ++it)
        if (shape.order.value(it.key()) != it.value())
            differing.insert(it.key());
    for (auto it = shape.order.cbegin(); it != shape.order.cend(); ++it)
        if (!current.order.contains(it.key()))
            differing.insert(it.key());
    if (differing.isEmpty())
        return root;
    qsizetype listedNow = 0;
    qsizetype listedThen = 0;
    IdSet heldNow;
    IdSet heldThen;
    for (const QUuid &list : std::as_const(differing)) {
        if (list != root.id && !parentsNow.contains(list))
            return std::nullopt; // a list whose item is no longer in the binder
        for (const QUuid &id : current.order.value(list))
            heldNow.insert(id), ++listedNow;
        for (const QUuid &id : shape.order.value(list))
            heldThen.insert(id), ++listedThen;
    }
    if (heldNow.size() != listedNow || heldThen.size() != listedThen || !heldNow.contains(heldThen))
        return std::nullopt;
    // Items held now that the shape does not put in those lists: the shape
    // must list them nowhere, and they keep their places.
    const IdSet unlisted = heldNow - heldThen;
    if (!unlisted.isEmpty()) {
        for (auto it = shape.order.cbegin(); it != shape.order.cend(); ++it)
            for (const QUuid &id : it.value())
                if (unlisted.contains(id))
                    return std::nullopt;
    }
    struct Place {
        QUuid id;
        qsizetype index;
    };
    IdTable<QList<Place>> unlistedPlaces; // by the list holding them now

    // The changed lists and everything above them: the only items walked.
    IdSet onPath = differing;
    for (const QUuid &list : std::as_const(differing)) {
        QUuid at = list;
        for (qsizetype steps = 0; at != root.id; ++steps) {
            const auto up = parentsNow.constFind(at);
            if (up == parentsNow.cend() || steps > parentsNow.size())
                return std::nullopt;
            at = *up;
            if (onPath.contains(at))
                break;
            onPath.insert(at);
        }
    }

    // Take the changed lists' items out, each with what is below it; lists
    // lower down are emptied first, so an item taken out carries no
    // changed list that still holds anything.
    Node result = root;
    IdTable<Node> taken;
    {
        struct Frame {
            Node *node;
            qsizetype next;
        };
        std::vector<Frame> stack{{&result, 0}};
        while (!stack.empty()) {
            Node *node = stack.back().node;
            const qsizetype index = stack.back().next;
            if (index < node->children.size()) {
                ++stack.back().next;
                Node *child = &node->children[index];
                if (onPath.contains(child->id))
                    stack.push_back({child, 0});
                continue;
            }
            stack.pop_back();
            if (!differing.contains(node->id))
                continue;
            for (qsizetype i = 0; i < node->children.size(); ++i) {
                const QUuid id = node->children.at(i).id;
                if (taken.contains(id))
                    return std::nullopt; // an identifier held twice
                if (unlisted.contains(id))
                    unlistedPlaces[node->id].append({id, i});
                taken.insert(id, std::move(node->children[i]));
            }
            node->children.clear();
        }
    }

    // Put them back in the shape's lists, from the top down, so that a list
    // moved with its item is filled where the item now stands.
    std::vector<Node *> stack{&result};
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        if (differing.contains(node->id)) {
            const QList<QUuid> ids = shape.order.value(node->id);
            node->children.reserve(ids.size());
            for (const QUuid &id : ids) {
                auto found = taken.find(id);
                if (found == taken.end())
                    return std::nullopt; // placed already: the shape would make a cycle
                node->children.append(std::move(found.value()));
                taken.erase(found);
            }
            for (const Place &place : unlistedPlaces.value(node->id)) {
                auto found = taken.find(place.id);
                node->children.insert(std::min(place.index, node->children.size()), std::move(found.value()));
                taken.erase(found);
            }
            changedLists.append(node->id);
        }
        for (qsizetype i = node->children.size() - 1; i >= 0; --i)
            if (onPath.contains(node->children.at(i).id))
                stack.push_back(&node->children[i]);
    }
    // An item left over would be lost: it was to go under an item of its own.
    if (!taken.isEmpty() || changedLists.size() != differing.size()) {
        changedLists.clear();
        return std::nullopt;
    }
    return result;
}

} // namespace velto
