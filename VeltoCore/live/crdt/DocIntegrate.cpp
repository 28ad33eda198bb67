/*
 * Brings the structs and deletes of a decoded update into the document, in whatever order updates
 * arrive. applyUpdate decodes and opens a transaction; applyDecoded then runs integrateStructs,
 * where getMissing resolves a struct's references, integrate builds the item and integrateItem
 * gives it its place in the list. Deletes follow once the structs are in. What refers to content
 * not yet here waits in pending and pendingDeletes, and later updates try it again. Each client's
 * structs must enter in clock order without gaps.
 */
#include "VeltoCore/live/crdt/DocCore.h"

#include <algorithm>
#include <unordered_set>

namespace velto::crdt {

namespace {

// The flags are compared first because an origin id means something only when its flag is set. Two
// items without an origin count as having the same one.
bool sameOrigin(const Item *a, const Item *b)
{
    if (a->hasOrigin() != b->hasOrigin())
        return false;
    return !a->hasOrigin() || a->origin == b->origin;
}

bool sameRightOrigin(const Item *a, const Item *b)
{
    if (a->hasRightOrigin() != b->hasRightOrigin())
        return false;
    return !a->hasRightOrigin() || a->rightOrigin == b->rightOrigin;
}

// Structs of one client in an update, and how many were taken.
struct ClientRefs {
    // Index of the first struct not yet taken. A taken struct is not necessarily integrated: it
    // may still be on the stack of integrateStructs.
    std::size_t next = 0;
    std::vector<StructRef> refs;
    bool done() const { return next >= refs.size(); }
};

} // namespace

// Returns the client whose structs must come first, or nothing once the ref is ready, with its
// neighbours and parent filled in for integrate(). The caller must have checked the ref's own
// clock against the store before, since references to the same client are taken as present.
std::optional<std::uint64_t> DocCore::getMissing(StructRef &ref)
{
    // A client's state is the next clock it will use, so with state 7 the id at clock 7 is still
    // lacking and the one at clock 6 is here.
    auto lacking = [&](const RawId &id) { return id.client != ref.client && id.clock >= stateOf(id.client); };
    if (ref.origin && lacking(*ref.origin))
        return ref.origin->client;
    if (ref.rightOrigin && lacking(*ref.rightOrigin))
        return ref.rightOrigin->client;
    if (ref.parentForm == StructRef::Parent::ItemId && !ref.parentResolved && lacking(ref.parentId))
        return ref.parentId.client;

    // Everything it refers to is here: find the neighbours, splitting items
    // so that the new one sits exactly after its origin and before its
    // right origin.
    if (ref.origin) {
        ref.left = getItemCleanEnd({clientIndex(ref.origin->client), Clock(ref.origin->clock)});
        if (ref.left)
            ref.origin = rawId(ref.left->lastId());
    }
    if (ref.rightOrigin) {
        ref.right = getItemCleanStart({clientIndex(ref.rightOrigin->client), Clock(ref.rightOrigin->clock)});
        if (ref.right)
            ref.rightOrigin = rawId(ref.right->id);
    }
    // A collected neighbour no longer tells which list it was in. The null parent makes
    // integrate() store just the clock range.
    if ((ref.left && ref.left->isGC()) || (ref.right && ref.right->isGC())) {
        ref.parent = nullptr;
        ref.parentResolved = true;
    } else if (ref.parentForm == StructRef::Parent::None) {
        // The update named no parent, so the new item belongs where its neighbour does, under the
        // same key if there is one. The left neighbour is asked first.
        if (!ref.parent) {
            if (ref.left) {
                ref.parent = ref.left->parent;
                ref.parentSub = ref.left->hasParentSub() ? ref.left->extra->parentSub : std::nullopt;
            } else if (ref.right) {
                ref.parent = ref.right->parent;
                ref.parentSub = ref.right->hasParentSub() ? ref.right->extra->parentSub : std::nullopt;
            }
        }
        ref.parentResolved = true;
    } else if (!ref.parentResolved) {
        if (ref.parentForm == StructRef::Parent::RootKey)
            ref.parent = rootType(ref.parentKey);
        else
            ref.parent = typeOfItem(getItem({clientIndex(ref.parentId.client), Clock(ref.parentId.clock)}));
        ref.parentResolved = true;
    }
    return std::nullopt;
}

// `offset` counts the leading units already stored. With the client's state at 12, a ref covering
// 10 to 14 comes with offset 2 and becomes an item at clock 12 of length 3. Clock plus offset must
// equal the client's state, or its struct list would get a gap or an overlap. Items other than GC
// need getMissing() to have succeeded first.
void DocCore::integrate(StructRef &ref, std::uint64_t offset)
{
    const ClientIndex client = clientIndex(ref.client);
    Item *item = pool.allocate();
    item->id = {client, Clock(ref.clock + offset)};
    item->length = Clock(ref.length - offset);
    if (ref.form == StructRef::Form::GC) {
        item->kind = Kind::GC;
        item->flags = Item::Deleted;
        addStruct(item);
        return;
    }
    Item *left = ref.left;
    // The tail goes right after the part already here, wherever that stands now, instead of after
    // the ref's original left neighbour.
    if (offset > 0) {
        left = getItemCleanEnd({client, item->id.clock - 1});
        item->origin = left->lastId();
        item->flags |= Item::HasOrigin;
    } else if (ref.origin) {
        item->origin = {clientIndex(ref.origin->client), Clock(ref.origin->clock)};
        item->flags |= Item::HasOrigin;
    }
    if (ref.rightOrigin) {
        item->rightOrigin = {clientIndex(ref.rightOrigin->client), Clock(ref.rightOrigin->clock)};
        item->flags |= Item::HasRightOrigin;
    }
    item->left = left;
    item->right = ref.right;
    item->parent = ref.parent;
    if (!item->parent) {
        // Its type is gone (or never was): keep only the clock range.
        item->kind = Kind::GC;
        // The assignment also clears the origin flags set above, and the item is linked into no
        // list.
        item->flags = Item::Deleted;
        item->left = item->right = nullptr;
        addStruct(item);
        return;
    }
    item->kind = ref.kind;
    // Plain text and deleted content without a key do without an Extra. The cases below that use
    // it unchecked are of kinds that get one here.
    if (ref.parentSub || (ref.kind != Kind::String && ref.kind != Kind::Deleted)) {
        item->extra = new Extra;
        item->extra->parentSub = ref.parentSub;
    }
    switch (ref.kind) {
    case Kind::String: {
        QStringView text = QStringView(ref.text).mid(qsizetype(offset));
        auto &buffer = clients[client].text;
        // The item keeps an offset into the client's shared buffer and not a pointer, because the
        // buffer moves when it grows.
        item->textOffset = std::uint32_t(buffer.size());
        buffer.insert(buffer.end(), text.utf16(), text.utf16() + text.size());
        // The first units of a string were already here: a cut inside a
        // surrogate pair leaves U+FFFD, as a split does.
        if (offset > 0 && ref.text[qsizetype(offset - 1)].isHighSurrogate())
            buffer[item->textOffset] = 0xFFFD;
        break;
    }
    case Kind::JSON:
    case Kind::Any:
        // Each part takes one clock, so the offset is also the number of parts to leave out. The
        // parts are moved, and the ref is used up.
        item->extra->parts.assign(std::make_move_iterator(ref.parts.begin() + std::ptrdiff_t(offset)),
                                  std::make_move_iterator(ref.parts.end()));
        break;
    case Kind::Format:
        item->extra->key = ref.key;
        item->extra->value = ref.value;
        item->extra->parts = ref.parts;
        break;
    // The item's Extra owns the new type, and the type points back to the item. That back pointer
    // is how writeItem and integrateItem tell a nested type from a root.
    case Kind::Type: {
        auto type = std::make_unique<Type>();
        type->ref = ref.typeRef;
        type->nodeName = ref.key;
        type->item = item;
        type->isText = ref.typeRef == TypeRef::Text || ref.typeRef == TypeRef::XmlText;
        item->extra->type = std::move(type);
        break;
    }
    default:
        if (item->extra)
            item->extra->parts = ref.parts;
        break;
    }
    integrateItem(item);
}

// Every document must end up with the same order, whatever order the items arrive in, so the place
// depends only on origins and client ids. Needs a running transaction, because deletions are
// recorded in it.
void DocCore::integrateItem(Item *item)
{
    Type *parent = item->parent;
    const std::optional<QString> *sub = item->hasParentSub() ? &item->extra->parentSub : nullptr;
    Item *left = item->left;
    Item *right = item->right;
    if ((!left && (!right || right->left)) || (left && left->right != right)) {
        // Other items were inserted between the same neighbours: order them.
        Item *o;
        if (left)
            o = left->right;
        else if (sub) {
            // The map holds the newest item of a key, which is the rightmost, so the scan first
            // walks back to the chain's beginning.
            o = parent->map.value(**sub, nullptr);
            while (o && o->left)
                o = o->left;
        } else {
            o = parent->start;
        }
        // `beforeOrigin` collects every item scanned so far, `conflicting` just those since `left`
        // last moved, that is, those the new item has not been placed behind.
        std::unordered_set<Item *> conflicting;
        std::unordered_set<Item *> beforeOrigin;
        // Ids are compared, not client indices: an index reflects the order in which this document
        // met the clients and differs elsewhere.
        const std::uint64_t ownClient = clients[item->id.client].id;
        while (o && o != right) {
            beforeOrigin.insert(o);
            conflicting.insert(o);
            if (sameOrigin(item, o)) {
                // At the same origin the lower id stands on the left. If clients 3 and 7 insert at
                // one place, 7 arriving second moves behind 3's item, and 3 arriving second stops
                // before 7's, so both ways give 3 then 7.
                if (clients[o->id.client].id < ownClient) {
                    left = o;
                    conflicting.clear();
                } else if (sameRightOrigin(item, o)) {
                    break;
                }
            } else if (Item *originItem = o->hasOrigin() ? getItem(o->origin) : nullptr;
                       originItem && beforeOrigin.count(originItem)) {
                // This item was put in behind one already scanned. If the new item has passed that
                // one, it passes this one too, which keeps runs together: with 3's "a" and then
                // "b" typed after it, an item of 7 lands behind "b", not between them.
                if (!conflicting.count(originItem)) {
                    left = o;
                    conflicting.clear();
                }
            } else {
                // Its origin lies before the scanned stretch, so neither it nor what follows
                // competes for this place.
                break;
            }
            o = o->right;
        }
        item->left = left;
    }
    // The right neighbour is read again from the list, as the scan may have moved `left` away from
    // the one the ref named.
    if (item->left) {
        item->right = item->left->right;
        item->left->right = item;
    } else {
        Item *r;
        // Items under a key form a chain of their own, reached through the map, and leave the
        // parent's `start` alone.
        if (sub) {
            r = parent->map.value(**sub, nullptr);
            while (r && r->left)
                r = r->left;
        } else {
            r = parent->start;
            parent->start = item;
        }
        item->right = r;
    }
    if (item->right) {
        item->right->left = item;
    } else if (sub) {
        // The newest value of its key; the one before is overwritten.
        parent->map.insert(**sub, item);
        if (item->left)
            deleteItem(item->left);
    }
    linkIntoIndex(item);
    addStruct(item);
    switch (item->kind) {
    case Kind::Format: parent->hasFormatting = true; break;
    case Kind::Deleted:
        // This content arrived already deleted, so it is entered in the transaction's delete set
        // here and then marked.
        current->deleteSet.add(clients[item->id.client].id, item->id.clock, item->length);
        markDeleted(item);
        break;
    default: break;
    }
    addChangedType(parent);
    // Nothing may live on inside a deleted type, and of a key's values only the rightmost stays.
    // If 3 and 7 set the same key at once, 3's value is deleted whichever arrives first.
    if ((parent->item && parent->item->deleted()) || (sub && item->right))
        deleteItem(item);
}

// Walks the structs depth first with a stack of its own: a struct that needs another client's
// content is set aside while that client's structs are taken. Returns what could not be applied,
// with the clocks that hold it up.
PendingStructs DocCore::integrateStructs(std::vector<std::pair<std::uint64_t, std::vector<StructRef>>> &&updateClients)
{
    PendingStructs rest;
    std::map<std::uint64_t, ClientRefs> byClient;
    for (auto &[client, refs] : updateClients) {
        auto &entry = byClient[client];
        for (StructRef &ref : refs)
            entry.refs.push_back(std::move(ref));
    }
    // Higher client ids first: in a conflict the lower id is then likely
    // not to conflict with what the higher one inserted.
    std::vector<std::uint64_t> order;
    // The map yields ascending ids and nextTarget takes from the back, which gives the descending
    // order.
    for (auto &[client, entry] : byClient)
        if (!entry.refs.empty())
            order.push_back(client);
    std::uint64_t targetClient = 0;
    auto nextTarget = [&]() -> ClientRefs * {
        while (!order.empty()) {
            ClientRefs &candidate = byClient[order.back()];
            if (!candidate.done()) {
                targetClient = order.back();
                return &candidate;
            }
            order.pop_back();
        }
        return nullptr;
    };
    ClientRefs *target = nextTarget();
    if (!target)
        return rest;

    struct Place {
        std::uint64_t client;
        std::size_t index;
    };
    // Each struct here waits for the one pushed after it, and the last one for the current head.
    std::vector<Place> stack;
    auto missingAt = [&](std::uint64_t client, std::uint64_t clock) {
        auto it = rest.missing.find(client);
        if (it == rest.missing.end() || it->second > clock)
            rest.missing[client] = clock;
    };
    // A dead end: everything on the stack, and what its clients still
    // hold, waits for later updates.
    auto stackToRest = [&]() {
        // A client can be on the stack more than once. Everything from its earliest place on has
        // to wait, since its later structs cannot go in before that one.
        std::map<std::uint64_t, std::size_t> firstIndex;
        for (const Place &place : stack) {
            auto it = firstIndex.find(place.client);
            if (it == firstIndex.end() || it->second > place.index)
                firstIndex[place.client] = place.index;
        }
        for (const auto &[client, first] : firstIndex) {
            ClientRefs &entry = byClient[client];
            auto &out = rest.refs[client];
            for (std::size_t i = first; i < entry.refs.size(); ++i)
                if (entry.refs[i].form != StructRef::Form::Skip)
                    out.push_back(std::move(entry.refs[i]));
            // Marks the client as used up, so that neither the current target nor a later lookup
            // takes its moved-out structs.
            entry.next = entry.refs.size();
            order.erase(std::remove(order.begin(), order.end(), client), order.end());
        }
        stack.clear();
    };
    // Spares a lookup per struct, but must be updated after every integrate() below.
    std::map<std::uint64_t, std::uint64_t> stateCache;
    auto cachedState = [&](std::uint64_t client) {
        auto it = stateCache.find(client);
        if (it == stateCache.end())
            it = stateCache.emplace(client, stateOf(client)).first;
        return it->second;
    };

    std::uint64_t headClient = targetClient;
    std::size_t headIndex = target->next++;
    for (;;) {
        StructRef &head = byClient[headClient].refs[headIndex];
        // A Skip matches neither branch. The struct behind it then waits, unless the store already
        // reaches that far.
        if (head.form == StructRef::Form::GC) {
            const std::uint64_t local = cachedState(head.client);
            if (local < head.clock) {
                stack.push_back({headClient, headIndex});
                // applyDecoded retries once the state exceeds the recorded clock. For a struct at
                // 20 the entry is 19, so the retry comes when the state reaches 20.
                missingAt(head.client, head.clock - 1);
                stackToRest();
            } else if (local - head.clock < head.length) {
                integrate(head, local - head.clock);
                stateCache[head.client] = head.end();
            }
        } else if (head.form == StructRef::Form::Item) {
            const std::uint64_t local = cachedState(head.client);
            if (local < head.clock) {
                // An earlier struct of the same client is missing.
                stack.push_back({headClient, headIndex});
                missingAt(head.client, head.clock - 1);
                stackToRest();
            } else if (const auto missing = getMissing(head)) {
                stack.push_back({headClient, headIndex});
                // A client absent from the update gets an empty entry here, which counts as done.
                // Adding it leaves `target` valid, as map nodes do not move.
                ClientRefs &source = byClient[*missing];
                if (source.done()) {
                    // Records the present state, so any further struct of that client triggers a
                    // retry.
                    missingAt(*missing, stateOf(*missing));
                    stackToRest();
                } else {
                    // Takes that client's next struct, not directly the one needed, because its
                    // clocks must go in order. The head is checked again afterwards and may then
                    // lack something else.
                    headClient = *missing;
                    headIndex = source.next++;
                    continue;
                }
            } else {
                // A struct that lies wholly below the local state is already stored and is passed
                // over.
                const std::uint64_t offset = local - head.clock;
                if (offset == 0 || offset < head.length) {
                    integrate(head, offset);
                    stateCache[head.client] = head.end();
                }
            }
        }
        if (!stack.empty()) {
            headClient = stack.back().client;
            headIndex = stack.back().index;
            stack.pop_back();
        } else if (target && !target->done()) {
            headClient = targetClient;
            headIndex = target->next++;
        } else {
            target = nextTarget();
            if (!target)
                break;
            headClient = targetClient;
            headIndex = target->next++;
        }
    }
    for (auto &[client, refs] : rest.refs)
        rest.count += refs.size();
    return rest;
}

// Deletes what is here and returns the ranges beyond each client's state. With state 10, a range
// over 6 to 13 deletes 6 to 9 and hands back 10 to 13. For an unknown client the state is 0 and
// everything comes back.
DeleteSet DocCore::applyDeleteSet(const DeleteSet &ds)
{
    DeleteSet unapplied;
    for (const std::uint64_t clientID : ds.order()) {
        const auto &ranges = ds.clients().at(clientID);
        const auto client = findClient(clientID);
        const std::uint64_t state = client ? clients[*client].state() : 0;
        for (const DeleteSet::Range &range : ranges) {
            const std::uint64_t clock = range.clock;
            const std::uint64_t end = range.clock + range.length;
            if (clock >= state) {
                unapplied.add(clientID, clock, end - clock);
                continue;
            }
            if (state < end)
                unapplied.add(clientID, state, end - state);
            std::size_t index = findIndex(clients[*client].structs, Clock(clock));
            Item *first = clients[*client].structs[index];
            // Both ends are cut so that only the range goes. For an item covering 4 to 11 and a
            // range over 6 to 8, the first split is at 2, the index steps past the piece 4 to 5,
            // and the loop splits the rest at 3 before deleting.
            if (!first->deleted() && first->id.clock < clock) {
                splitItem(first, Clock(clock - first->id.clock));
                ++index;
            }
            // The list is looked up anew on each turn because splitting adds a struct to it.
            while (index < clients[*client].structs.size()) {
                Item *item = clients[*client].structs[index++];
                if (item->id.clock >= end)
                    break;
                if (!item->deleted()) {
                    if (end < std::uint64_t(item->id.clock) + item->length)
                        splitItem(item, Clock(end - item->id.clock));
                    deleteItem(item);
                }
            }
        }
    }
    return unapplied;
}

void DocCore::addPending(PendingStructs &&rest)
{
    for (auto &[client, clock] : rest.missing) {
        auto it = pending.missing.find(client);
        if (it == pending.missing.end() || it->second > clock)
            pending.missing[client] = clock;
    }
    for (auto &[client, refs] : rest.refs) {
        auto &mine = pending.refs[client];
        for (StructRef &ref : refs)
            mine.push_back(std::move(ref));
        std::stable_sort(mine.begin(), mine.end(),
                         [](const StructRef &a, const StructRef &b) { return a.clock < b.clock; });
        // The same structs delivered twice wait once.
        std::vector<StructRef> kept;
        std::uint64_t covered = 0;
        // After sorting, a struct ending within what came before is a repeat, while an overlapping
        // one stays: behind 5 to 9, 7 to 8 is dropped and 7 to 12 kept. The last struct thus
        // always ends furthest, which encodeStateAsUpdate relies on.
        for (StructRef &ref : mine) {
            if (!kept.empty() && ref.end() <= covered)
                continue;
            covered = std::max(covered, ref.end());
            kept.push_back(std::move(ref));
        }
        mine = std::move(kept);
    }
    pending.count = 0;
    for (auto &[client, refs] : pending.refs)
        pending.count += refs.size();
}

void DocCore::applyDecoded(DecodedUpdate &&decoded)
{
    // A large update (a document loaded whole) gets its room at once rather
    // than by doubling, which would leave up to half of it unused.
    for (const auto &[clientID, refs] : decoded.clients) {
        std::size_t units = 0;
        for (const StructRef &ref : refs)
            if (ref.form == StructRef::Form::Item && ref.kind == Kind::String)
                units += std::size_t(ref.length);
        ClientStore &store = clients[clientIndex(clientID)];
        // Small updates are left to the vector's own growth, since reserving the exact size each
        // time would copy the whole buffer again and again. With 1000 units stored, 400 more
        // reserve nothing, and 600 do if the capacity falls short.
        if (units > store.text.size() / 2 && store.text.size() + units > store.text.capacity())
            store.text.reserve(store.text.size() + units);
        if (refs.size() > store.structs.size() / 2 && store.structs.size() + refs.size() > store.structs.capacity())
            store.structs.reserve(store.structs.size() + refs.size());
    }
    PendingStructs rest = integrateStructs(std::move(decoded.clients));
    bool retry = false;
    if (!pending.empty()) {
        // Checked before the new leftovers are added: those have just been tried, and only older
        // ones can have gained from this update.
        for (const auto &[client, clock] : pending.missing) {
            if (clock < stateOf(client)) {
                retry = true;
                break;
            }
        }
        if (!rest.empty())
            addPending(std::move(rest));
    } else {
        pending = PendingStructs{};
        addPending(std::move(rest));
    }
    // Deletes come after the structs because they may cover content of the same update.
    DeleteSet left = applyDeleteSet(decoded.deleteSet);
    if (!pendingDeletes.empty()) {
        DeleteSet waiting = std::move(pendingDeletes);
        pendingDeletes = DeleteSet{};
        DeleteSet stillWaiting = applyDeleteSet(waiting);
        left.merge(stillWaiting);
    }
    left.sortAndMerge();
    pendingDeletes = std::move(left);
    // All waiting structs go through once more as an update of their own. Since pending is emptied
    // first, the inner call finds nothing waiting and does not retry again. It also tries the
    // waiting deletes on whatever it brings in.
    if (retry) {
        DecodedUpdate again;
        for (auto &[client, refs] : pending.refs)
            again.clients.emplace_back(client, std::move(refs));
        pending = PendingStructs{};
        applyDecoded(std::move(again));
    }
}

Status DocCore::applyUpdate(QByteArrayView update)
{
    // Decoding comes before the transaction, so malformed input returns its failure with the
    // document unchanged.
    auto decoded = decodeUpdate(update);
    if (!decoded)
        return decoded.failure();
    DecodedUpdate taken = std::move(decoded).value();
    transact([&] { applyDecoded(std::move(taken)); }, false);
    if (pending.count > maximumPendingStructs) {
        // What cannot be applied is dropped rather than kept without bound;
        // the next sync exchange brings it again.
        pending = PendingStructs{};
    }
    return Status::success();
}

} // namespace velto::crdt
