#include "VeltoCore/live/crdt/DocCore.h"

#include <QRandomGenerator>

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
    // Cleanups may open transactions of their own (formatting cleanups):
    // they run one after another, never nested.
    if (cleanups.front().get() != started)
        return;
    while (!cleanups.empty()) {
        cleanupTransaction(*cleanups.front());
        cleanups.pop_front();
    }
    deadTypes.clear();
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
