/*
 * Keeps a CRDT document's items: one list per client, sorted by clock, with the items themselves
 * in a chunked pool. Lookups turn a client and clock into an item and can split it so that a
 * wanted unit starts or ends one. Splits, deletions and merges must keep the client's list, the
 * left/right links, the parent's map and the parent's position index in step. Deletion flags items
 * and records them in the running transaction; gcDeleteSet then strips content, and mergeDeleteSet
 * joins neighbours that have become alike.
 */
#include "VeltoCore/live/crdt/DocCore.h"

#include <algorithm>

namespace velto::crdt {

// Chunks before the last are full, so just the last needs a count. Released slots are visited too,
// but release() left their extra null.
ItemPool::~ItemPool()
{
    for (std::size_t c = 0; c < m_chunks.size(); ++c) {
        const std::size_t used = c + 1 == m_chunks.size() ? m_usedInLast : chunkItems;
        for (std::size_t i = 0; i < used; ++i)
            delete m_chunks[c][i].extra;
    }
}

Item *ItemPool::allocate()
{
    if (m_free) {
        Item *item = m_free;
        // While a slot is free, its left link names the next free slot, so it must be read before
        // the reset.
        m_free = item->left;
        *item = Item{};
        return item;
    }
    if (m_usedInLast == chunkItems) {
        m_chunks.push_back(std::make_unique<Item[]>(chunkItems));
        m_usedInLast = 0;
    }
    return &m_chunks.back()[m_usedInLast++];
}

// The caller must have unhooked the item from links and index first: the next allocate() can hand
// out the same slot as a different item.
void ItemPool::release(Item *item)
{
    delete item->extra;
    *item = Item{};
    item->left = m_free;
    m_free = item;
}

DocCore::DocCore(std::uint64_t id) : clientID(id) {}

DocCore::~DocCore()
{
    // Types own their blocks; the items are freed with the pool.
    roots.clear();
}

// An unknown client gets the next index and an empty store. Item ids carry this index, so stores
// must keep their places once added.
ClientIndex DocCore::clientIndex(std::uint64_t id)
{
    auto it = clientIds.constFind(id);
    if (it != clientIds.constEnd())
        return it.value();
    const auto index = ClientIndex(clients.size());
    clients.push_back(ClientStore{id, {}, {}});
    clientIds.insert(id, index);
    return index;
}

std::optional<ClientIndex> DocCore::findClient(std::uint64_t id) const
{
    auto it = clientIds.constFind(id);
    if (it == clientIds.constEnd())
        return std::nullopt;
    return it.value();
}

std::uint64_t DocCore::stateOf(std::uint64_t id) const
{
    const auto index = findClient(id);
    return index ? clients[*index].state() : 0;
}

// Finds the item whose span [clock, clock + length) holds the clock, in a list sorted by clock.
// For items at 0, 5 and 8 with lengths 5, 3 and 2, clock 6 guesses 6 / 9 * 2 = 1 and hits the
// second item at once. Failure is size_t(-1), which callers catch with their index >= size() test.
std::size_t DocCore::findIndex(const std::vector<Item *> &structs, Clock clock)
{
    if (structs.empty())
        return std::size_t(-1);
    std::size_t left = 0;
    std::size_t right = structs.size() - 1;
    const Item *last = structs[right];
    // Handling the last item first also protects the division: past this point its clock is above
    // zero, so the divisor is too, and the guess cannot exceed right.
    if (last->id.clock <= clock)
        return clock < last->id.clock + last->length ? right : std::size_t(-1);
    // Guess from the clock's share of the whole, then halve.
    std::size_t mid = std::size_t(double(clock) / double(last->id.clock + last->length - 1) * double(right));
    while (left <= right) {
        const Item *candidate = structs[mid];
        if (candidate->id.clock <= clock) {
            if (clock < candidate->id.clock + candidate->length)
                return mid;
            left = mid + 1;
        } else {
            // right is unsigned, so going below zero would wrap to a huge index.
            if (mid == 0)
                break;
            right = mid - 1;
        }
        mid = (left + right) / 2;
    }
    return std::size_t(-1);
}

Item *DocCore::getItem(Id id)
{
    const auto &structs = clients[id.client].structs;
    const std::size_t index = findIndex(structs, id.clock);
    return index < structs.size() ? structs[index] : nullptr;
}

// Makes an item begin exactly at clock and returns its index. With an item at 10 of length 5,
// clock 12 leaves 10-11 and adds 12-14 at index + 1. structs must be that client's own list, since
// splitItem inserts there. A GC item stays whole, so it may begin before clock.
std::size_t DocCore::findIndexCleanStart(std::vector<Item *> &structs, Clock clock)
{
    const std::size_t index = findIndex(structs, clock);
    if (index >= structs.size())
        return index;
    Item *found = structs[index];
    if (found->id.clock < clock && !found->isGC()) {
        splitItem(found, clock - found->id.clock);
        return index + 1;
    }
    return index;
}

Item *DocCore::getItemCleanStart(Id id)
{
    auto &structs = clients[id.client].structs;
    const std::size_t index = findIndexCleanStart(structs, id.clock);
    return index < clients[id.client].structs.size() ? clients[id.client].structs[index] : nullptr;
}

// The returned item ends with id.clock. For an item at 10 of length 5 and clock 12 the split is at
// 12 - 10 + 1 = 3, so found keeps 10-12 under the same pointer.
Item *DocCore::getItemCleanEnd(Id id)
{
    auto &structs = clients[id.client].structs;
    const std::size_t index = findIndex(structs, id.clock);
    if (index >= structs.size())
        return nullptr;
    Item *found = structs[index];
    if (id.clock != found->id.clock + found->length - 1 && !found->isGC())
        splitItem(found, id.clock - found->id.clock + 1);
    return found;
}

// Cuts an item after diff units; diff must lie strictly between 0 and its length. The left part
// keeps its pointer, id and origin, while the right part looks as if it had been typed straight
// after it: cutting 10-14 at 2 gives a right part 12-14 with origin 11. mergeItems tests for this
// shape, so a split can be undone.
Item *DocCore::splitItem(Item *left, Clock diff)
{
    Item *right = pool.allocate();
    right->id = {left->id.client, left->id.clock + diff};
    right->left = left;
    right->origin = {left->id.client, left->id.clock + diff - 1};
    right->flags = Item::HasOrigin | (left->flags & (Item::HasRightOrigin | Item::Deleted | Item::Keep));
    right->rightOrigin = left->rightOrigin;
    right->right = left->right;
    right->parent = left->parent;
    right->kind = left->kind;
    right->length = left->length - diff;
    if (left->extra && left->extra->parentSub) {
        right->extra = new Extra;
        right->extra->parentSub = left->extra->parentSub;
    }
    switch (left->kind) {
    case Kind::String: {
        // Both halves share the client's text buffer; just the offset moves.
        right->textOffset = left->textOffset + diff;
        // A split never leaves half a surrogate pair on either side: like
        // Yjs, both halves get U+FFFD.
        auto &text = clients[left->id.client].text;
        const std::size_t cut = std::size_t(left->textOffset) + diff;
        if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) {
            text[cut - 1] = 0xFFFD;
            text[cut] = 0xFFFD;
            if (current)
                current->textRewritten = true;
        }
        break;
    }
    case Kind::JSON:
    case Kind::Any: {
        if (!right->extra)
            right->extra = new Extra;
        auto &parts = left->extra->parts;
        right->extra->parts.assign(std::make_move_iterator(parts.begin() + diff), std::make_move_iterator(parts.end()));
        parts.resize(diff);
        break;
    }
    default: break;
    }
    // Read before length changes below: the difference is what the left part loses in the index.
    const std::uint64_t visibleBefore = left->visibleLength();
    left->right = right;
    if (right->right)
        right->right->left = right;
    if (current)
        current->mergeStructs.push_back(right->id);
    // The map points at the last item of a key's chain, so if the split item was that one, its
    // right part takes over.
    if (right->hasParentSub() && !right->right && right->parent)
        right->parent->map.insert(*right->extra->parentSub, right);
    left->length = diff;
    if (left->block && right->parent) {
        right->parent->index.adjust(left, -std::int64_t(visibleBefore - left->visibleLength()), 0);
        right->parent->index.insertAfter(left, right);
    }
    auto &structs = clients[left->id.client].structs;
    const std::size_t at = findIndex(structs, left->id.clock);
    structs.insert(structs.begin() + std::ptrdiff_t(at + 1), right);
    return right;
}

void DocCore::addStruct(Item *item)
{
    clients[item->id.client].structs.push_back(item);
}

QStringView DocCore::textOf(const Item *item) const
{
    const auto &text = clients[item->id.client].text;
    return QStringView(text.data() + item->textOffset, qsizetype(item->length));
}

Type *DocCore::rootType(const QString &name)
{
    auto it = roots.find(name);
    if (it != roots.end())
        return it->second.get();
    auto type = std::make_unique<Type>();
    type->rootName = name;
    Type *raw = type.get();
    roots.emplace(name, std::move(type));
    return raw;
}

Type *DocCore::typeOfItem(Item *item) const
{
    if (!item || item->isGC() || item->kind != Kind::Type || !item->extra)
        return nullptr;
    return item->extra->type.get();
}

std::size_t DocCore::structCount() const
{
    std::size_t count = 0;
    for (const ClientStore &client : clients)
        count += client.structs.size();
    return count;
}

// Map entries stay out of the index, which covers the sequence. formatKeys counts live marks per
// key; markDeleted lowers the count again, and attributesBefore chooses its method by the number
// of keys.
void DocCore::linkIntoIndex(Item *item)
{
    Type *parent = item->parent;
    if (item->hasParentSub())
        return;
    parent->index.insertAfter(item->left, item);
    if (item->visibleFormat())
        ++parent->formatKeys[item->extra->key];
}

void DocCore::markDeleted(Item *item)
{
    if (item->deleted())
        return;
    const std::uint64_t visible = item->visibleLength();
    const bool format = item->visibleFormat();
    item->flags |= Item::Deleted;
    if (item->block && item->parent) {
        item->parent->index.adjust(item, -std::int64_t(visible), format ? -1 : 0);
        if (format) {
            auto it = item->parent->formatKeys.find(item->extra->key);
            // A key is removed with its last live mark, so formatKeys.size() tells how many keys
            // are in use.
            if (it != item->parent->formatKeys.end() && --it.value() <= 0)
                item->parent->formatKeys.erase(it);
        }
    }
}

// Notes root types, and nested types that existed before the transaction and are still live. A
// type made or deleted during the transaction is left out.
void DocCore::addChangedType(Type *type)
{
    if (!type || !current)
        return;
    Item *item = type->item;
    if (item && !(item->id.clock < current->before(item->id.client) && !item->deleted()))
        return;
    // A transaction changes few types: a list is the quickest set.
    if (std::find(current->changed.begin(), current->changed.end(), type) == current->changed.end())
        current->changed.push_back(type);
}

// Deletes an item and what is nested in it, with a stack of its own instead of recursion. Needs a
// running transaction, as current takes the records.
void DocCore::deleteItem(Item *first)
{
    std::vector<Item *> work{first};
    while (!work.empty()) {
        Item *item = work.back();
        work.pop_back();
        if (item->deleted() || item->isGC())
            continue;
        markDeleted(item);
        current->deleteSet.add(clients[item->id.client].id, item->id.clock, item->length);
        addChangedType(item->parent);
        if (item->kind != Kind::Type || !item->extra || !item->extra->type)
            continue;
        Type *type = item->extra->type.get();
        auto visit = [&](Item *child) {
            if (!child->deleted())
                work.push_back(child);
            else if (child->id.clock < current->before(child->id.client))
                current->mergeStructs.push_back(child->id);
        };
        // Children are deleted first to last, as they were before.
        std::vector<Item *> children;
        for (Item *child = type->start; child; child = child->right)
            children.push_back(child);
        for (Item *child : type->map)
            children.push_back(child);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            visit(*it);
        // The type is deleted now, so its own changes no longer count. Children popped later
        // cannot put it back, because addChangedType refuses a type whose item is deleted.
        current->changed.erase(std::remove(current->changed.begin(), current->changed.end(), type),
                               current->changed.end());
    }
}

// Cuts the type off from its items but keeps the object in deadTypes, so raw pointers to it do not
// dangle once its item lets go.
void DocCore::releaseType(std::unique_ptr<Type> type)
{
    if (!type)
        return;
    type->start = nullptr;
    type->map.clear();
    deadTypes.push_back(std::move(type));
}

// Strips items in place and leaves the structs lists alone, so indexes hold during the walk. A
// collected item becomes Kind::Deleted and keeps its links; items inside a collected type become
// Kind::GC, without parent, content or block. Keep protects an item reached through the set, but
// not one reached through its parent.
void DocCore::gcDeleteSet(const DeleteSet &ds)
{
    // What one item's garbage collection reaches: a nested type's children
    // go with it, however deep, without recursion.
    struct Work {
        Item *item;
        bool parentCollected;
    };
    std::vector<Work> work;
    auto collect = [&](Item *first) {
        work.push_back({first, false});
        while (!work.empty()) {
            const Work next = work.back();
            work.pop_back();
            Item *item = next.item;
            if (item->isGC())
                continue;
            if (item->kind == Kind::Type && item->extra && item->extra->type) {
                Type *type = item->extra->type.get();
                for (Item *child = type->start; child; child = child->right)
                    work.push_back({child, true});
                for (Item *child : type->map)
                    for (Item *older = child; older; older = older->left)
                        work.push_back({older, true});
                // Has to follow the pushes above, since releaseType clears start and map, and
                // precede the deletion of extra, which owns the type.
                releaseType(std::move(item->extra->type));
            }
            if (next.parentCollected) {
                item->kind = Kind::GC;
                item->parent = nullptr;
                item->block = nullptr;
                item->flags = Item::Deleted;
                delete item->extra;
                item->extra = nullptr;
            } else {
                item->kind = Kind::Deleted;
                if (item->extra) {
                    item->extra->parts.clear();
                    item->extra->key.clear();
                    item->extra->value = QJsonValue();
                    if (!item->extra->parentSub) {
                        delete item->extra;
                        item->extra = nullptr;
                    }
                }
            }
        }
    };
    for (const auto &[clientID, ranges] : ds.clients()) {
        const auto client = findClient(clientID);
        if (!client)
            continue;
        auto &structs = clients[*client].structs;
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            const std::uint64_t end = range->clock + range->length;
            std::size_t si = findIndex(structs, Clock(range->clock));
            // For a range the list does not hold, findIndex gives size_t(-1) and the loop ends at
            // once.
            for (; si < structs.size() && structs[si]->id.clock < end; ++si) {
                Item *item = structs[si];
                if (!item->isGC() && item->deleted() && !(item->flags & Item::Keep))
                    collect(item);
            }
        }
    }
}

// Joins right onto left if they look like one item that was split, then releases right; on true
// the caller must drop its pointer and its list slot. Items at 10 and 13, each 3 long, can join
// when right's origin is 12, giving one item at 10 of length 6. Format, Type and Embed items stay
// apart.
bool DocCore::mergeItems(Item *left, Item *right)
{
    if (left->isGC() || right->isGC()) {
        if (!left->isGC() || !right->isGC())
            return false;
        left->length += right->length;
        pool.release(right);
        return true;
    }
    if (left->kind != right->kind || !right->hasOrigin() || !(right->origin == left->lastId()) || left->right != right
        || left->hasRightOrigin() != right->hasRightOrigin()
        || (left->hasRightOrigin() && !(left->rightOrigin == right->rightOrigin)) || left->id.client != right->id.client
        || left->id.clock + left->length != right->id.clock || left->deleted() != right->deleted())
        return false;
    switch (left->kind) {
    case Kind::String:
        if (left->textOffset + left->length != right->textOffset)
            return false;
        break;
    case Kind::Deleted: break;
    case Kind::JSON:
    case Kind::Any: {
        auto &parts = left->extra->parts;
        auto &more = right->extra->parts;
        parts.insert(parts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        break;
    }
    default: return false;
    }
    if (right->flags & Item::Keep)
        left->flags |= Item::Keep;
    left->right = right->right;
    if (left->right)
        left->right->left = left;
    Type *parent = right->parent;
    // Taken before right goes. The index loses right and left then grows by the same amount, so
    // the total is unchanged.
    const std::uint64_t visible = right->visibleLength();
    if (right->block && parent)
        parent->index.remove(right);
    left->length += right->length;
    if (left->block && parent)
        parent->index.adjust(left, std::int64_t(visible), 0);
    if (right->hasParentSub() && parent) {
        auto it = parent->map.find(*right->extra->parentSub);
        if (it != parent->map.end() && it.value() == right)
            it.value() = left;
    }
    pool.release(right);
    return true;
}

// Merges the item at pos leftwards as far as possible and returns how many slots went. The list is
// changed once, at the end: from pos 5 with two merges, i stops at 3, slots 4 and 5 are erased and
// the survivor sits at 3.
std::size_t DocCore::tryToMergeWithLefts(std::vector<Item *> &structs, std::size_t pos)
{
    if (pos == 0 || pos >= structs.size())
        return 0;
    std::size_t i = pos;
    Item *right = structs[pos];
    Item *left = structs[pos - 1];
    while (i > 0) {
        if (left->deleted() == right->deleted() && left->isGC() == right->isGC() && mergeItems(left, right)) {
            right = left;
            --i;
            if (i == 0)
                break;
            left = structs[i - 1];
            continue;
        }
        break;
    }
    const std::size_t merged = pos - i;
    if (merged)
        structs.erase(structs.begin() + std::ptrdiff_t(pos + 1 - merged), structs.begin() + std::ptrdiff_t(pos + 1));
    return merged;
}

void DocCore::mergeDeleteSet(const DeleteSet &ds)
{
    for (const auto &[clientID, ranges] : ds.clients()) {
        const auto client = findClient(clientID);
        if (!client)
            continue;
        auto &structs = clients[*client].structs;
        // Back to front, so that erasing slots shifts just the indexes already dealt with.
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            const std::size_t last = findIndex(structs, Clock(range->clock + range->length - 1));
            if (last >= structs.size())
                continue;
            // Begins one item past the range, as that item may now join the last one inside it.
            // Each step passes the merged slots plus one, so merging down to slot 0 gives -1,
            // hence the signed index.
            std::ptrdiff_t si = std::ptrdiff_t(std::min(structs.size() - 1, 1 + last));
            while (si > 0 && structs[std::size_t(si)]->id.clock >= range->clock)
                si -= 1 + std::ptrdiff_t(tryToMergeWithLefts(structs, std::size_t(si)));
        }
    }
}

} // namespace velto::crdt
