/*
 * Turns the struct store into bytes another document can apply: a state vector telling how far
 * each client's clock has come, and updates carrying the structs beyond such a state, followed by
 * a delete set. encodeStateAsUpdate answers a state vector with stored and waiting content alike,
 * while encodeTransactionUpdate covers what one transaction added and deleted. Both rely on
 * writeItem to cut the first struct where the receiver's knowledge ends. Client sections go out
 * with the highest id first, and nothing here changes the document.
 */
#include "VeltoCore/live/crdt/DocCore.h"

#include "VeltoCore/live/Lib0.h"

#include <algorithm>
#include <map>

namespace velto::crdt {

// Clients that have an index but no structs are left out. Sorting by id makes the bytes
// independent of the order in which this document met the clients, and a document without structs
// gives a lone count of zero.
QByteArray DocCore::encodeStateVector() const
{
    std::map<std::uint64_t, std::uint64_t, std::greater<>> states;
    for (const ClientStore &client : clients)
        if (!client.structs.empty())
            states.emplace(client.id, client.state());
    Lib0::Writer out(qsizetype(states.size() * 8 + 1));
    out.writeVarUint(states.size());
    for (const auto &[client, clock] : states) {
        out.writeVarUint(client);
        out.writeVarUint(clock);
    }
    return out.take();
}

// Writes the item from its unit `offset` on, so the offset must be below its length. The item's
// own clock is not written: readers count up from the section's first clock, so callers must write
// structs in clock order without gaps.
void DocCore::writeItem(Lib0::Writer &out, const Item *item, Clock offset) const
{
    if (item->isGC()) {
        writeGC(out, item->length - offset);
        return;
    }
    ItemLayout layout;
    layout.kind = item->kind;
    // A tail follows the unit before it, which becomes its origin: an item at clock 10 cut at
    // offset 2 starts at 12 and gets origin clock 11. The stored origin applies to the first unit
    // alone.
    if (offset > 0)
        layout.origin = RawId{clients[item->id.client].id, std::uint64_t(item->id.clock) + offset - 1};
    else if (item->hasOrigin())
        layout.origin = rawId(item->origin);
    if (item->hasRightOrigin())
        layout.rightOrigin = rawId(item->rightOrigin);
    if (item->parent && item->parent->item) {
        layout.parentForm = StructRef::Parent::ItemId;
        layout.parentId = rawId(item->parent->item->id);
    } else {
        layout.parentForm = StructRef::Parent::RootKey;
        if (item->parent)
            layout.parentKey = item->parent->rootName;
    }
    layout.parentSub = item->hasParentSub() ? &item->extra->parentSub : nullptr;
    writeItemHeader(out, layout);
    static const std::vector<QByteArray> noParts;
    const std::vector<QByteArray> &parts = item->extra ? item->extra->parts : noParts;
    // A nested type sends its node name in the key's place, which is where integrate() took it
    // from.
    const Type *nested = item->kind == Kind::Type && item->extra ? item->extra->type.get() : nullptr;
    const QStringView key = nested ? QStringView(nested->nodeName)
                                   : item->extra ? QStringView(item->extra->key) : QStringView();
    writeContent(out, item->kind, item->kind == Kind::String ? textOf(item).mid(offset) : QStringView(), parts, offset,
                 key, nested ? nested->ref : TypeRef::Array, item->length - offset);
}

// The counterpart of writeItem for a struct that still waits and so has no Item yet. Skips do not
// get here, because integrateStructs drops them before it sets structs aside.
void DocCore::writeRef(Lib0::Writer &out, const StructRef &ref, std::uint64_t offset) const
{
    if (ref.form == StructRef::Form::GC) {
        writeGC(out, ref.length - offset);
        return;
    }
    ItemLayout layout;
    layout.kind = ref.kind;
    if (offset > 0)
        layout.origin = RawId{ref.client, ref.clock + offset - 1};
    else
        layout.origin = ref.origin;
    layout.rightOrigin = ref.rightOrigin;
    layout.parentForm = ref.parentForm;
    layout.parentKey = ref.parentKey;
    layout.parentId = ref.parentId;
    layout.parentSub = &ref.parentSub;
    writeItemHeader(out, layout);
    writeContent(out, ref.kind, QStringView(ref.text).mid(qsizetype(offset)), ref.parts, offset, ref.key, ref.typeRef,
                 ref.length - offset);
}

void DocCore::writeStoreDeleteSet(Lib0::Writer &out, bool withPending) const
{
    DeleteSet ds;
    for (const ClientStore &client : clients) {
        const auto &structs = client.structs;
        for (std::size_t i = 0; i < structs.size(); ++i) {
            if (!structs[i]->deleted())
                continue;
            const std::uint64_t clock = structs[i]->id.clock;
            std::uint64_t length = structs[i]->length;
            // Deleted neighbours form one range: clocks 0 to 2 and 3 to 4, followed by a live
            // struct at 5, give clock 0 with length 5. Adding lengths works because a client's
            // structs have no gaps.
            while (i + 1 < structs.size() && structs[i + 1]->deleted())
                length += structs[++i]->length;
            ds.add(client.id, clock, length);
        }
    }
    if (withPending && !pendingDeletes.empty())
        ds.merge(pendingDeletes);
    ds.write(out);
}

// An empty state vector asks for everything, and an undecodable one gives nullopt before anything
// is written.
std::optional<QByteArray> DocCore::encodeStateAsUpdate(QByteArrayView stateVector) const
{
    std::map<std::uint64_t, std::uint64_t> target;
    if (!stateVector.isEmpty()) {
        const auto decoded = decodeStateVector(stateVector);
        if (!decoded)
            return std::nullopt;
        for (const auto &[client, clock] : *decoded)
            target[client] = clock;
    }
    auto startOf = [&](std::uint64_t client) {
        auto it = target.find(client);
        return it == target.end() ? std::uint64_t(0) : it->second;
    };
    // Clients with something the target lacks, stored or waiting.
    std::map<std::uint64_t, std::uint64_t, std::greater<>> sections;
    for (const ClientStore &client : clients)
        if (!client.structs.empty() && client.state() > startOf(client.id))
            sections.emplace(client.id, startOf(client.id));
    // Looking at the last waiting struct is enough: addPending sorts them and drops covered ones,
    // so the last one reaches furthest.
    for (const auto &[client, refs] : pending.refs)
        if (!refs.empty() && refs.back().end() > startOf(client))
            sections.emplace(client, startOf(client));

    Lib0::Writer out;
    out.writeVarUint(sections.size());
    for (const auto &[clientID, start] : sections) {
        // The struct count precedes the structs but is known only after them, hence the separate
        // buffer.
        Lib0::Writer body;
        std::uint64_t count = 0;
        std::optional<std::uint64_t> firstClock;
        // The first clock this section has not covered yet; it moves on with each part written.
        std::uint64_t cursor = start;
        const auto client = findClient(clientID);
        if (client && clients[*client].state() > start) {
            const auto &structs = clients[*client].structs;
            const std::uint64_t from = std::max<std::uint64_t>(start, structs.front()->id.clock);
            std::size_t index = findIndex(structs, Clock(from));
            firstClock = from;
            writeItem(body, structs[index], Clock(from - structs[index]->id.clock));
            ++count;
            for (++index; index < structs.size(); ++index, ++count)
                writeItem(body, structs[index], 0);
            cursor = clients[*client].state();
        }
        auto waiting = pending.refs.find(clientID);
        if (waiting != pending.refs.end()) {
            for (const StructRef &ref : waiting->second) {
                if (ref.end() <= cursor)
                    continue;
                std::uint64_t from = std::max(ref.clock, cursor);
                // A section without stored structs just starts at its first waiting one. Any later
                // gap needs a Skip, which counts as a struct: with the store ending at 10 and a
                // struct waiting at 15, its length is 5.
                if (!firstClock) {
                    firstClock = from;
                } else if (from > cursor) {
                    writeSkip(body, from - cursor);
                    ++count;
                }
                writeRef(body, ref, from - ref.clock);
                ++count;
                cursor = ref.end();
            }
        }
        out.writeVarUint(count);
        out.writeVarUint(clientID);
        out.writeVarUint(firstClock.value_or(start));
        out.writeRaw(body.data());
    }
    writeStoreDeleteSet(out, true);
    return out.take();
}

QByteArray DocCore::encodeTransactionUpdate(const Transaction &transaction) const
{
    std::map<std::uint64_t, ClientIndex, std::greater<>> changed;
    for (ClientIndex client = 0; client < clients.size(); ++client)
        if (state(client) > transaction.before(client))
            changed.emplace(clients[client].id, client);
    Lib0::Writer out;
    out.writeVarUint(changed.size());
    for (const auto &[clientID, client] : changed) {
        const auto &structs = clients[client].structs;
        const Clock from = transaction.before(client);
        // The first struct may begin before the transaction, for instance once merged with older
        // text. With 10 as the state before and an item covering 6 to 13, the offset is 4 and
        // clocks 10 to 13 are written.
        std::size_t index = findIndex(structs, from);
        out.writeVarUint(structs.size() - index);
        out.writeVarUint(clientID);
        out.writeVarUint(from);
        writeItem(out, structs[index], from - structs[index]->id.clock);
        for (++index; index < structs.size(); ++index)
            writeItem(out, structs[index], 0);
    }
    transaction.deleteSet.write(out);
    return out.take();
}

} // namespace velto::crdt
