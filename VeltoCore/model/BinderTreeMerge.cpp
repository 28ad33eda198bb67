// The binder layer of the manifest merge: the remote binder is merged into
// the local tree in four steps (tombstones, field records, additions,
// placements). Every walk is iterative, and an item taken out to be moved is
// always put back somewhere, so no item is lost.
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/ManifestMerge.h"

#include "VeltoCore/foundation/Uuid.h"

#include <algorithm>
#include <map>
#include <vector>

namespace velto::ManifestMerge {

namespace {

using ParentID = std::optional<QUuid>;

QList<QUuid> idsOf(const QList<BinderItem> &items)
{
    QList<QUuid> ids;
    ids.reserve(items.size());
    for (const BinderItem &item : items)
        ids.append(item.id);
    return ids;
}

// Sibling lists keyed by parent, the top level under an absent parent.
struct ChildLists {
    QList<QUuid> topLevel;
    IdTable<QList<QUuid>> byParent;

    const QList<QUuid> &of(const ParentID &parent) const
    {
        static const QList<QUuid> none;
        if (!parent)
            return topLevel;
        auto it = byParent.constFind(*parent);
        return it == byParent.constEnd() ? none : *it;
    }
};

QString idText(const QUuid &id)
{
    return UuidText::format(id);
}

class TreeMerge {
public:
    TreeMerge(const QList<BinderItem> &remote, BinderItem &root, const FieldRecordMap &baseRecords,
              const IdSet &tombstones, const FieldHistory &history, const PlacementMap &basePlacements)
        : m_remote(remote), m_root(root), m_baseRecords(baseRecords), m_tombstones(tombstones),
          m_history(history), m_basePlacements(basePlacements)
    {
    }

    bool run()
    {
        removeTombstoned();
        mergeRecords();
        addRemoteItems();
        if (!m_basePlacements.isEmpty())
            applyPlacements();
        return m_changed;
    }

private:
    const QList<BinderItem> &m_remote;
    BinderItem &m_root;
    const FieldRecordMap &m_baseRecords;
    const IdSet &m_tombstones;
    const FieldHistory &m_history;
    const PlacementMap &m_basePlacements;
    bool m_changed = false;
    IdSet m_localIDs;
    // Remote items by identifier: the later duplicate (index) and the first
    // one met in pre-order (child lists).
    IdTable<const BinderItem *> m_remoteIndex;
    IdTable<const BinderItem *> m_remoteFirst;

    // Step 1.
    void removeTombstoned()
    {
        if (m_tombstones.isEmpty())
            return;
        QList<QUuid> doomed;
        BinderItem::forEachInPreorder(m_root.children, [&](const BinderItem &item) {
            if (m_tombstones.contains(item.id))
                doomed.append(item.id);
        });
        for (const QUuid &id : std::as_const(doomed))
            if (m_root.remove(id))
                m_changed = true;
    }

    // Step 2.
    void mergeRecords()
    {
        BinderItem::forEachInPreorder(m_remote, [&](const BinderItem &item) {
            m_remoteIndex.insert(item.id, &item);
            if (!m_remoteFirst.contains(item.id))
                m_remoteFirst.insert(item.id, &item);
        });
        // Local items by identifier, the later duplicate winning; read only
        // until the updates below, which go through update().
        IdTable<BinderItem> localIndex;
        IdTable<const BinderItem *> localItems; // read before any change below
        BinderItem::forEachInPreorder(m_root.children, [&](const BinderItem &item) {
            m_localIDs.insert(item.id);
            localItems.insert(item.id, &item);
        });
        QList<std::pair<QUuid, const BinderItem *>> replacements;
        for (auto it = m_remoteIndex.cbegin(); it != m_remoteIndex.cend(); ++it) {
            const QUuid &id = it.key();
            const BinderItem *localItem = localItems.value(id);
            // Equal fields on both sides can never take the remote record;
            // this spares encoding the records of unchanged items.
            if (!localItem || localItem->ownFieldsEqual(**it))
                continue;
            const auto base = m_baseRecords.constFind(id);
            if (base == m_baseRecords.constEnd())
                continue;
            const auto remoteRecord = strippedFieldData(**it);
            if (!remoteRecord || *remoteRecord == *base)
                continue; // the remote side did not change the fields
            replacements.append({id, *it});
        }
        if (replacements.isEmpty())
            return;
        IdSet wanted;
        for (const auto &r : std::as_const(replacements))
            wanted.insert(r.first);
        BinderItem::forEachInPreorder(m_root.children, [&](const BinderItem &item) {
            if (wanted.contains(item.id))
                localIndex.insert(item.id, item); // a later duplicate replaces
        });
        for (const auto &[id, remoteItem] : std::as_const(replacements)) {
            const auto localRecord = strippedFieldData(localIndex.value(id));
            if (!localRecord || *localRecord != m_baseRecords.value(id))
                continue; // the local side changed too (or cannot be compared): local stands
            const auto remoteRecord = strippedFieldData(*remoteItem);
            const auto seen = m_history.constFind(id);
            if (seen != m_history.constEnd() && seen->contains(*remoteRecord))
                continue;
            m_root.update(id, [remoteItem](BinderItem &local) {
                QList<BinderItem> children = local.children;
                local = *remoteItem;
                local.children = std::move(children);
            });
            m_changed = true;
        }
    }

    // While placements are decided the tree does not change, so local items
    // are looked up through this index (first in pre-order, as find() would).
    IdTable<const BinderItem *> m_localFirst;
    bool m_frozen = false;

    const BinderItem *localItem(const QUuid &id) const
    {
        if (m_frozen)
            return m_localFirst.value(id);
        return nullptr;
    }

    QList<QUuid> localChildIDs(const ParentID &parent) const
    {
        if (!parent)
            return idsOf(m_root.children);
        if (m_root.id == *parent)
            return idsOf(m_root.children);
        if (m_frozen) {
            const BinderItem *item = m_localFirst.value(*parent);
            return item ? idsOf(item->children) : QList<QUuid>();
        }
        if (auto found = m_root.find(*parent))
            return idsOf(found->children);
        return {};
    }

    QList<QUuid> remoteChildIDs(const ParentID &parent) const
    {
        if (!parent)
            return idsOf(m_remote);
        if (const BinderItem *item = m_remoteFirst.value(*parent))
            return idsOf(item->children);
        return {};
    }

    // Where x goes among the local children q of its remote parent, given
    // its remote siblings.
    qsizetype insertionIndex(const QUuid &x, const QList<QUuid> &siblings, const QList<QUuid> &q) const
    {
        const qsizetype c = siblings.indexOf(x);
        if (c < 0)
            return q.size();
        for (qsizetype k = c - 1; k >= 0; --k)
            if (const qsizetype j = q.indexOf(siblings.at(k)); j >= 0)
                return j + 1;
        for (qsizetype k = c + 1; k < siblings.size(); ++k)
            if (const qsizetype j = q.indexOf(siblings.at(k)); j >= 0)
                return j;
        // New siblings without an anchor stay in ascending identifier order.
        const QString xText = idText(x);
        for (qsizetype j = 0; j < q.size(); ++j)
            if (!m_basePlacements.contains(q.at(j)) && idText(q.at(j)) > xText)
                return j;
        for (qsizetype j = q.size() - 1; j >= 0; --j)
            if (!m_basePlacements.contains(q.at(j)))
                return j + 1;
        return q.size();
    }

    // The local item whose children a remote parent's new children join
    // (the root for the top level); none when that parent is not here.
    BinderItem *localParent(const ParentID &parent)
    {
        if (!parent || m_root.id == *parent)
            return &m_root;
        if (!m_localIDs.contains(*parent))
            return nullptr;
        BinderItem *found = nullptr;
        m_root.update(*parent, [&found](BinderItem &item) { found = &item; });
        return found;
    }

    // Step 3. Each remote sibling list finds its local parent once: a walk
    // of the tree for every item added made a binder of 40,000 new items
    // cost the window's thread seconds. A parent found stays where it is
    // while children go into it; an insertion at the top level may move
    // every item, so the parents found are looked up again after one.
    void addRemoteItems()
    {
        struct Frame {
            const QList<BinderItem> *list;
            ParentID parent;
            QList<QUuid> siblings;
            qsizetype next;
            BinderItem *local = nullptr;
            quint64 foundAt = 0; // topInsertions + 1 when `local` was found
        };
        quint64 topInsertions = 0;
        std::vector<Frame> stack;
        stack.push_back({&m_remote, std::nullopt, idsOf(m_remote), 0});
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.next == top.list->size()) {
                stack.pop_back();
                continue;
            }
            const BinderItem &item = top.list->at(top.next++);
            const bool isNew = !m_baseRecords.contains(item.id) && !m_localIDs.contains(item.id)
                && !m_tombstones.contains(item.id);
            if (isNew) {
                BinderItem copy = item;
                copy.children.clear();
                if (top.foundAt != topInsertions + 1) {
                    top.local = localParent(top.parent);
                    top.foundAt = topInsertions + 1;
                }
                const qsizetype position =
                    insertionIndex(item.id, top.siblings, top.local ? idsOf(top.local->children) : QList<QUuid>());
                // A parent that is not here puts its new children at the top.
                BinderItem *into = top.local ? top.local : &m_root;
                into->children.insert(std::min(position, into->children.size()), std::move(copy));
                if (into == &m_root)
                    ++topInsertions;
                m_localIDs.insert(item.id);
                m_changed = true;
            }
            if (!item.children.isEmpty())
                stack.push_back({&item.children, item.id, idsOf(item.children), 0});
        }
    }

    // Step 4.
    ChildLists m_baseChildren;
    PlacementMap m_localPlacements;
    PlacementMap m_remotePlacements;
    std::map<ParentID, bool> m_orderUnchangedCache;
    std::map<ParentID, bool> m_sameParentVerdict;

    void buildBaseChildren()
    {
        IdTable<QList<std::pair<qint64, QUuid>>> grouped;
        QList<std::pair<qint64, QUuid>> top;
        for (auto it = m_basePlacements.cbegin(); it != m_basePlacements.cend(); ++it) {
            if (it->parent)
                grouped[*it->parent].append({it->index, it.key()});
            else
                top.append({it->index, it.key()});
        }
        auto sorted = [](QList<std::pair<qint64, QUuid>> list) {
            std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
                if (a.first != b.first)
                    return a.first < b.first;
                return idText(a.second) < idText(b.second); // equal indexes: a fixed order
            });
            QList<QUuid> ids;
            for (const auto &entry : list)
                ids.append(entry.second);
            return ids;
        };
        m_baseChildren.topLevel = sorted(top);
        for (auto it = grouped.cbegin(); it != grouped.cend(); ++it)
            m_baseChildren.byParent.insert(it.key(), sorted(it.value()));
    }

    bool hasBaseParent(const QUuid &id, const ParentID &parent) const
    {
        auto it = m_basePlacements.constFind(id);
        return it != m_basePlacements.constEnd() && it->parent == parent;
    }

    bool localOrderUnchanged(const ParentID &parent)
    {
        if (auto cached = m_orderUnchangedCache.find(parent); cached != m_orderUnchangedCache.end())
            return cached->second;
        QList<QUuid> base;
        for (const QUuid &id : m_baseChildren.of(parent))
            if (!m_tombstones.contains(id))
                base.append(id);
        QList<QUuid> local;
        for (const QUuid &id : localChildIDs(parent))
            if (m_basePlacements.contains(id) && !m_tombstones.contains(id))
                local.append(id);
        const bool same = base == local;
        m_orderUnchangedCache.emplace(parent, same);
        return same;
    }

    QList<QUuid> commonSiblings(const ParentID &parent, const QList<QUuid> &ids, const PlacementMap &other) const
    {
        QList<QUuid> result;
        for (const QUuid &id : ids) {
            if (m_tombstones.contains(id) || !hasBaseParent(id, parent))
                continue;
            auto it = other.constFind(id);
            if (it != other.constEnd() && it->parent == parent)
                result.append(id);
        }
        return result;
    }

    // Whether the remote order of P's children is taken: the same for every
    // child of P whose parent the remote side kept.
    bool sameParentMoves(const ParentID &parent)
    {
        if (auto cached = m_sameParentVerdict.find(parent); cached != m_sameParentVerdict.end())
            return cached->second;
        const bool verdict = decideSameParent(parent);
        m_sameParentVerdict.emplace(parent, verdict);
        return verdict;
    }

    bool decideSameParent(const ParentID &parent)
    {
        const QList<QUuid> remoteIDs = remoteChildIDs(parent);
        const QList<QUuid> localIDs = localChildIDs(parent);
        QList<QUuid> a, c;
        for (const QUuid &id : remoteIDs)
            if (!m_tombstones.contains(id) && hasBaseParent(id, parent) && m_localPlacements.contains(id))
                a.append(id);
        for (const QUuid &id : localIDs)
            if (!m_tombstones.contains(id) && hasBaseParent(id, parent))
                c.append(id);
        if (a == c)
            return false;
        if (localOrderUnchanged(parent))
            return true;
        const QList<QUuid> lc = commonSiblings(parent, localIDs, m_remotePlacements);
        const QList<QUuid> rc = commonSiblings(parent, remoteIDs, m_localPlacements);
        if (lc == rc || lc.size() != rc.size())
            return false;
        if (IdSet(lc.begin(), lc.end()) != IdSet(rc.begin(), rc.end()))
            return false;
        const IdSet inLc(lc.begin(), lc.end());
        QList<QUuid> bc;
        for (const QUuid &id : m_baseChildren.of(parent))
            if (inLc.contains(id))
                bc.append(id);
        if (lc == bc || rc == bc)
            return false;
        // Both sides reordered: the smaller sequence of identifier texts wins.
        for (qsizetype i = 0; i < lc.size(); ++i) {
            if (lc.at(i) == rc.at(i))
                continue;
            return idText(rc.at(i)) < idText(lc.at(i));
        }
        return false;
    }

    qint64 remoteDepth(const QUuid &id) const
    {
        qint64 depth = 0;
        IdSet visited{id};
        auto it = m_remotePlacements.constFind(id);
        while (it != m_remotePlacements.constEnd() && it->parent) {
            ++depth;
            if (visited.contains(*it->parent))
                break; // placements from a tree with duplicates can loop
            visited.insert(*it->parent);
            it = m_remotePlacements.constFind(*it->parent);
        }
        return depth;
    }

    bool movesTo(const QUuid &id, const ParentID &target) const
    {
        if (!target)
            return true;
        if (*target == id)
            return false;
        const BinderItem *self = localItem(id);
        if (!self || !localItem(*target))
            return false;
        return !self->find(*target); // never into its own subtree
    }

    // Position among P's current local children after the nearest earlier
    // remote sibling already there; 0 when there is none.
    qsizetype reinsertionIndex(const QUuid &id, const ParentID &parent) const
    {
        const QList<QUuid> remoteIDs = remoteChildIDs(parent);
        const QList<QUuid> localIDs = currentChildIDs(parent);
        const qsizetype k = remoteIDs.indexOf(id);
        for (qsizetype j = k - 1; j >= 0; --j)
            if (const qsizetype at = localIDs.indexOf(remoteIDs.at(j)); at >= 0)
                return at + 1;
        return 0;
    }

    void applyPlacements()
    {
        buildBaseChildren();
        m_localPlacements = structureSnapshot(m_root.children);
        m_remotePlacements = structureSnapshot(m_remote);
        BinderItem::forEachInPreorder(std::as_const(m_root).children, [&](const BinderItem &item) {
            if (!m_localFirst.contains(item.id))
                m_localFirst.insert(item.id, &item);
        });
        m_frozen = true;

        QList<QUuid> moving;
        IdSet gathered;
        BinderItem::forEachInPreorder(m_remote, [&](const BinderItem &remoteItem) {
            const QUuid &id = remoteItem.id;
            if (gathered.contains(id))
                return;
            const StructureRef r = m_remotePlacements.value(id);
            auto base = m_basePlacements.constFind(id);
            auto local = m_localPlacements.constFind(id);
            if (base == m_basePlacements.constEnd() || local == m_localPlacements.constEnd()
                || m_tombstones.contains(id))
                return;
            if (local->parent != base->parent)
                return; // the local side moved it: the local placement stands
            bool moves = false;
            if (r.parent != base->parent)
                moves = localOrderUnchanged(base->parent) && localOrderUnchanged(r.parent);
            else
                moves = sameParentMoves(r.parent);
            if (moves && movesTo(id, r.parent)) {
                moving.append(id);
                gathered.insert(id);
            }
        });
        m_frozen = false;
        m_localFirst.clear();
        if (moving.isEmpty())
            return;

        QList<QUuid> kept;
        IdTable<BinderItem> removed;
        for (const QUuid &id : std::as_const(moving)) {
            if (auto item = m_root.remove(id)) {
                kept.append(id);
                removed.insert(id, std::move(*item));
            }
        }
        IdTable<qint64> depths;
        for (const QUuid &id : std::as_const(kept))
            depths.insert(id, remoteDepth(id));
        std::stable_sort(kept.begin(), kept.end(), [&](const QUuid &a, const QUuid &b) {
            const qint64 da = depths.value(a), db = depths.value(b);
            if (da != db)
                return da < db;
            return m_remotePlacements.value(a).index < m_remotePlacements.value(b).index;
        });
        buildParentIndex(removed);
        // An item whose remote parent is still out (inside another kept item
        // not yet back) waits for it; what never finds its parent goes to
        // the end of the top level rather than being lost.
        QList<QUuid> pending = kept;
        while (!pending.isEmpty()) {
            QList<QUuid> waiting;
            for (const QUuid &id : std::as_const(pending)) {
                const ParentID parent = m_remotePlacements.value(id).parent;
                if (!parentPresentNow(parent)) {
                    waiting.append(id);
                    continue;
                }
                const qsizetype position = reinsertionIndex(id, parent);
                reinsert(parent, position, removed.take(id));
            }
            if (waiting.size() == pending.size()) {
                for (const QUuid &id : std::as_const(waiting))
                    reinsert(std::nullopt, m_root.children.size(), removed.take(id));
                m_changed = true;
                break;
            }
            pending = waiting;
        }
    }

    // While items are put back, each present item's parent is indexed so a
    // parent is reached by its path instead of a search of the whole tree.
    // Only used when identifiers are unique, where both find the same item.
    bool m_indexed = false;
    IdTable<ParentID> m_parentOf;

    void indexSubtree(const BinderItem &item, const ParentID &parent)
    {
        m_parentOf.insert(item.id, parent);
        std::vector<const BinderItem *> stack{&item};
        while (!stack.empty()) {
            const BinderItem *node = stack.back();
            stack.pop_back();
            for (const BinderItem &child : node->children) {
                m_parentOf.insert(child.id, node->id);
                stack.push_back(&child);
            }
        }
    }

    void buildParentIndex(const IdTable<BinderItem> &removed)
    {
        qsizetype count = 0;
        IdSet seen;
        auto note = [&](const BinderItem &item) {
            ++count;
            seen.insert(item.id);
        };
        BinderItem::forEachInPreorder(std::as_const(m_root).children, note);
        for (const BinderItem &item : removed)
            BinderItem::forEachInPreorder(QList<BinderItem>{item}, note);
        m_indexed = count == seen.size() && !seen.contains(m_root.id);
        if (!m_indexed)
            return;
        for (const BinderItem &item : std::as_const(m_root).children)
            indexSubtree(item, std::nullopt);
    }

    // The chain of child indexes from the root to a present item.
    std::optional<QList<qsizetype>> pathTo(const QUuid &id) const
    {
        QList<QUuid> chain{id};
        for (auto it = m_parentOf.constFind(id); it != m_parentOf.constEnd() && it.value();
             it = m_parentOf.constFind(*it.value()))
            chain.prepend(*it.value());
        QList<qsizetype> path;
        const BinderItem *node = &m_root;
        for (const QUuid &step : std::as_const(chain)) {
            qsizetype index = -1;
            for (qsizetype i = 0; i < node->children.size(); ++i) {
                if (node->children.at(i).id == step) {
                    index = i;
                    break;
                }
            }
            if (index < 0)
                return std::nullopt;
            path.append(index);
            node = &node->children.at(index);
        }
        return path;
    }

    bool parentPresentNow(const ParentID &parent) const
    {
        if (!parent)
            return true;
        if (m_indexed)
            return m_parentOf.contains(*parent);
        return m_root.find(*parent).has_value();
    }

    QList<QUuid> currentChildIDs(const ParentID &parent) const
    {
        if (!parent || !m_indexed)
            return localChildIDs(parent);
        const auto path = pathTo(*parent);
        if (!path)
            return {};
        const BinderItem *node = &m_root;
        for (qsizetype index : *path)
            node = &node->children.at(index);
        return idsOf(node->children);
    }

    void reinsert(const ParentID &parent, qsizetype position, BinderItem item)
    {
        m_changed = true;
        if (m_indexed)
            indexSubtree(item, parent);
        if (!parent) {
            m_root.children.insert(std::min(position, m_root.children.size()), std::move(item));
            return;
        }
        if (m_indexed) {
            if (const auto path = pathTo(*parent)) {
                BinderItem *node = &m_root;
                for (qsizetype index : *path)
                    node = &node->children[index];
                node->children.insert(std::min(position, node->children.size()), std::move(item));
                return;
            }
        }
        m_root.update(*parent, [&](BinderItem &p) {
            p.children.insert(std::min(position, p.children.size()), item);
        });
    }
};

} // namespace

bool mergeFields(const QList<BinderItem> &remoteItems, BinderItem &root, const FieldRecordMap &baseRecords,
                 const IdSet &tombstones, const FieldHistory &fieldHistory,
                 const PlacementMap &basePlacements)
{
    IdSet seeded;
    seeded.reserve(tombstones.size());
    for (const QUuid &id : tombstones)
        seeded.insert(id);
    return TreeMerge(remoteItems, root, baseRecords, seeded, fieldHistory, basePlacements).run();
}

} // namespace velto::ManifestMerge
