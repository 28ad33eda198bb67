#include "VeltoCore/live/crdt/DocCore.h"

#include <QRandomGenerator>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace velto::crdt {

void DocCore::transact(const std::function<void()> &body, bool local)
{
    if (current) {
        body();
        return;
    }
    auto transaction = std::make_unique<Transaction>();
    transaction->local = local;
    transaction->beforeState.reserve(clients.size());
    for (const ClientStore &client : clients)
        transaction->beforeState.push_back(client.state());
    Transaction *started = transaction.get();
    cleanups.push_back(std::move(transaction));
    current = started;
    body();
    current = nullptr;
    if (textObserver) {
        TextEdits edits = textEdits(*started);
        if (!edits || !edits->empty())
            observedEdits.push_back({std::move(edits), local});
    }
    // Cleanups may open transactions of their own (formatting cleanups):
    // they run one after another, never nested.
    if (cleanups.front().get() != started)
        return;
    while (!cleanups.empty()) {
        cleanupTransaction(*cleanups.front());
        cleanups.pop_front();
    }
    deadTypes.clear();
    if (!observedEdits.empty()) {
        const std::vector<ObservedEdits> observed = std::exchange(observedEdits, {});
        for (const ObservedEdits &each : observed)
            if (textObserver)
                textObserver(each.edits, each.local);
    }
}

TextEdits DocCore::textEdits(const Transaction &transaction) const
{
    // Beyond this many changed items the whole text is read again: each
    // position costs a walk over the index's blocks.
    constexpr std::size_t maximumItems = 512;
    Type *type = observedText;
    struct Change {
        std::uint64_t at;
        const Item *item;
        bool inserted;
        bool besideUnseen = false;
    };
    std::vector<Change> changes;
    bool readable = !transaction.textRewritten;
    auto inText = [&](const Item *item) {
        return !item->isGC() && item->parent == type && !item->hasParentSub() && item->block
               && isCountable(item->kind);
    };
    // Put in by this transaction and taken out by it too.
    auto unseen = [&](const Item *item) { return item->id.clock >= transaction.before(item->id.client); };
    // Such text among the deleted items between `item` and the characters
    // still there on either side of it (a few of them looked at).
    auto besideUnseen = [&](const Item *item) {
        const auto reaches = [&](Item *Item::*next) {
            constexpr int reach = 64;
            int steps = 0;
            for (const Item *each = item->*next; each && each->deleted() && steps < reach; each = each->*next, ++steps)
                if (!each->isGC() && unseen(each))
                    return true;
            return false;
        };
        return reaches(&Item::left) || reaches(&Item::right);
    };
    auto note = [&](const Item *item, bool inserted) {
        if (item->kind != Kind::String || changes.size() >= maximumItems)
            readable = false;
        else
            changes.push_back({type->index.positionOf(item), item, inserted, inserted && besideUnseen(item)});
    };
    // What was inserted: every client's clocks from where it stood before.
    for (ClientIndex client = 0; client < clients.size() && readable; ++client) {
        const Clock before = transaction.before(client);
        const auto &structs = clients[client].structs;
        if (before >= state(client))
            continue;
        for (std::size_t i = findIndex(structs, before); i < structs.size() && readable; ++i)
            if (inText(structs[i]) && !structs[i]->deleted())
                note(structs[i], true);
    }
    // What was deleted of what stood before (whole items: a deletion never
    // takes part of one).
    for (const auto &[clientID, ranges] : transaction.deleteSet.clients()) {
        const std::optional<ClientIndex> client = findClient(clientID);
        if (!client || !readable)
            continue;
        const Clock before = transaction.before(*client);
        const auto &structs = clients[*client].structs;
        for (const DeleteSet::Range &range : ranges) {
            for (std::size_t i = findIndex(structs, Clock(range.clock));
                 i < structs.size() && structs[i]->id.clock < range.clock + range.length && readable; ++i) {
                const Item *item = structs[i];
                if (item->id.clock >= before || !inText(item))
                    continue;
                if (item->id.clock < range.clock || item->id.clock + item->length > range.clock + range.length)
                    readable = false;
                else
                    note(item, false);
            }
        }
    }
    if (!readable)
        return std::nullopt;
    // In document order, positions as the text stands now: applied from the
    // front, everything before a change is already as it is now. At one
    // position a deleted item lies before an inserted one.
    std::stable_sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) {
        return a.at != b.at ? a.at < b.at : (!a.inserted && b.inserted);
    });
    // Deleted items at one position lie in the list's order, so that what
    // they held reads as it stood. They share one stretch of tombstones
    // between two characters still there: one walk over that stretch puts
    // them in order, however many there are.
    for (std::size_t first = 0; first < changes.size();) {
        std::size_t end = first;
        while (end < changes.size() && !changes[end].inserted && changes[end].at == changes[first].at)
            ++end;
        if (end - first > 1) {
            std::unordered_set<const Item *> members;
            for (std::size_t i = first; i < end; ++i)
                members.insert(changes[i].item);
            const Item *start = changes[first].item;
            while (start->left && (start->left->deleted() || !start->left->countable()))
                start = start->left;
            std::vector<Change> ordered;
            ordered.reserve(end - first);
            for (const Item *item = start; item && ordered.size() < end - first; item = item->right) {
                if (members.count(item))
                    ordered.push_back(Change{changes[first].at, item, false, false});
                else if (!item->deleted() && item->countable())
                    break;
            }
            if (ordered.size() == end - first)
                std::copy(ordered.cbegin(), ordered.cend(), changes.begin() + std::ptrdiff_t(first));
        }
        first = std::max(end, first + 1);
    }
    std::vector<TextEdit> edits;
    for (const Change &change : changes) {
        if (edits.empty() || change.at != edits.back().position + std::uint64_t(edits.back().inserted.size()))
            edits.push_back(TextEdit{change.at, 0, {}, {}, false});
        if (change.inserted) {
            edits.back().inserted += textOf(change.item);
            edits.back().besideUnseenText = edits.back().besideUnseenText || change.besideUnseen;
        } else {
            edits.back().removed += change.item->length;
            edits.back().removedText += textOf(change.item);
        }
    }
    return edits;
}

void DocCore::cleanupTransaction(Transaction &transaction)
{
    transaction.deleteSet.sortAndMerge();
    // A remote change to a formatted text may leave formatting marks that
    // say nothing: remove them, as every replica does.
    if (!transaction.local) {
        bool needsCleanup = false;
        for (Type *type : transaction.changed) {
            if ((!type->item || !type->item->deleted()) && type->isText && type->hasFormatting) {
                needsCleanup = true;
                break;
            }
        }
        if (needsCleanup)
            cleanupTextAfterTransaction(transaction);
    }
    // Deleted content is dropped; what can be joined again is joined.
    current = &transaction;
    gcDeleteSet(transaction.deleteSet);
    mergeDeleteSet(transaction.deleteSet);
    for (ClientIndex client = 0; client < clients.size(); ++client) {
        const Clock before = transaction.before(client);
        if (before == state(client))
            continue;
        auto &structs = clients[client].structs;
        const std::size_t firstChange = before == 0 ? 0 : findIndex(structs, before);
        const std::ptrdiff_t first = std::ptrdiff_t(std::max<std::size_t>(firstChange, 1));
        for (std::ptrdiff_t i = std::ptrdiff_t(structs.size()) - 1; i >= first;)
            i -= 1 + std::ptrdiff_t(tryToMergeWithLefts(structs, std::size_t(i)));
    }
    for (auto it = transaction.mergeStructs.rbegin(); it != transaction.mergeStructs.rend(); ++it) {
        auto &structs = clients[it->client].structs;
        const std::size_t pos = findIndex(structs, it->clock);
        if (pos >= structs.size())
            continue;
        if (pos + 1 < structs.size() && tryToMergeWithLefts(structs, pos + 1) > 1)
            continue;
        if (pos > 0)
            tryToMergeWithLefts(structs, pos);
    }
    current = nullptr;
    if (!transaction.local) {
        const auto own = findClient(clientID);
        if (own && state(*own) != transaction.before(*own)) {
            // Another client is using this id: take a new one.
            clientID = QRandomGenerator::system()->generate();
        }
    }
    emitUpdate(transaction);
}

void DocCore::emitUpdate(const Transaction &transaction)
{
    if (!updateObserver)
        return;
    bool changed = !transaction.deleteSet.empty();
    for (ClientIndex client = 0; client < clients.size() && !changed; ++client)
        changed = transaction.before(client) != state(client);
    if (changed)
        updateObserver(encodeTransactionUpdate(transaction));
}

} // namespace velto::crdt
