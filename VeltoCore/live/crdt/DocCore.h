#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/live/crdt/DeleteSet.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/live/crdt/Structs.h"
#include "VeltoCore/live/crdt/UpdateFormat.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velto::Lib0 {
class Writer;
}

// The inside of a document: the struct store, transactions and their
// cleanup (garbage collection, merging, formatting cleanups), integration
// of remote structs, and the text operations. Doc and Text are its face.
namespace velto::crdt {

// Items come from chunks and go back to a free list when merged away.
class ItemPool {
public:
    ItemPool() = default;
    ItemPool(const ItemPool &) = delete;
    ItemPool &operator=(const ItemPool &) = delete;
    ~ItemPool();

    Item *allocate();
    void release(Item *item);

private:
    static constexpr std::size_t chunkItems = 1024;
    std::vector<std::unique_ptr<Item[]>> m_chunks;
    std::size_t m_usedInLast = chunkItems;
    Item *m_free = nullptr;
};

struct Transaction {
    std::vector<Clock> beforeState; // by client index; clients added later count as 0
    DeleteSet deleteSet;            // by client id
    std::vector<Id> mergeStructs;   // split-off items to merge back
    std::vector<Type *> changed;
    bool local = true;
    bool textRewritten = false; // a split put U+FFFD into text already there

    Clock before(ClientIndex client) const { return client < beforeState.size() ? beforeState[client] : 0; }
};

// Structs that wait for others, with the lowest clock each client lacks.
struct PendingStructs {
    std::map<std::uint64_t, std::vector<StructRef>> refs;
    std::map<std::uint64_t, std::uint64_t> missing;
    std::size_t count = 0;
    bool empty() const { return refs.empty(); }
};

// The position between two neighbours in a text's list, with the
// attributes in force there.
struct TextPosition {
    Item *left = nullptr;
    Item *right = nullptr;
    Attributes attributes;
};

class DocCore {
public:
    struct ClientStore {
        std::uint64_t id = 0;
        std::vector<Item *> structs;  // by clock, from 0, without gaps
        std::vector<char16_t> text;   // the code units of this client's strings
        Clock state() const { return structs.empty() ? 0 : structs.back()->id.clock + structs.back()->length; }
    };

    // Waiting structs are refused beyond this many.
    static constexpr std::size_t maximumPendingStructs = 1000000;

    explicit DocCore(std::uint64_t clientID);
    ~DocCore();

    // --- store ---
    ClientIndex clientIndex(std::uint64_t clientID);
    std::optional<ClientIndex> findClient(std::uint64_t clientID) const;
    Clock state(ClientIndex client) const { return clients[client].state(); }
    std::uint64_t stateOf(std::uint64_t clientID) const;
    static std::size_t findIndex(const std::vector<Item *> &structs, Clock clock);
    Item *getItem(Id id);
    Item *getItemCleanStart(Id id);
    Item *getItemCleanEnd(Id id);
    std::size_t findIndexCleanStart(std::vector<Item *> &structs, Clock clock);
    Item *splitItem(Item *left, Clock diff);
    void addStruct(Item *item);
    QStringView textOf(const Item *item) const;
    RawId rawId(Id id) const { return {clients[id.client].id, id.clock}; }
    Type *rootType(const QString &name);
    Type *typeOfItem(Item *item) const;
    std::size_t structCount() const;

    // --- list and deletion ---
    void linkIntoIndex(Item *item);
    void deleteItem(Item *item);
    void markDeleted(Item *item);
    void addChangedType(Type *type);
    void gcDeleteSet(const DeleteSet &ds);
    void mergeDeleteSet(const DeleteSet &ds);
    std::size_t tryToMergeWithLefts(std::vector<Item *> &structs, std::size_t pos);
    bool mergeItems(Item *left, Item *right);
    void releaseType(std::unique_ptr<Type> type);

    // --- transactions ---
    void transact(const std::function<void()> &body, bool local = true);
    void cleanupTransaction(Transaction &transaction);
    void emitUpdate(const Transaction &transaction);
    // The observed text's edits in the transaction, read before its
    // cleanup merges items away.
    TextEdits textEdits(const Transaction &transaction) const;

    // --- integration ---
    Status applyUpdate(QByteArrayView update);
    void applyDecoded(DecodedUpdate &&decoded);
    std::optional<std::uint64_t> getMissing(StructRef &ref);
    void integrate(StructRef &ref, std::uint64_t offset);
    // Links an item whose neighbours, parent and content are set.
    void integrateItem(Item *item);
    PendingStructs integrateStructs(std::vector<std::pair<std::uint64_t, std::vector<StructRef>>> &&clients);
    DeleteSet applyDeleteSet(const DeleteSet &ds);
    void addPending(PendingStructs &&rest);

    // --- encoding ---
    QByteArray encodeStateVector() const;
    std::optional<QByteArray> encodeStateAsUpdate(QByteArrayView stateVector) const;
    void writeItem(Lib0::Writer &out, const Item *item, Clock offset) const;
    void writeRef(Lib0::Writer &out, const StructRef &ref, std::uint64_t offset) const;
    void writeStoreDeleteSet(Lib0::Writer &out, bool withPending) const;
    QByteArray encodeTransactionUpdate(const Transaction &transaction) const;

    // --- text ---
    bool textInsert(Type *type, std::uint64_t index, QStringView chunk, const std::optional<Attributes> &attributes,
                    Placement placement);
    bool textRemove(Type *type, std::uint64_t index, std::uint64_t length);
    bool textFollowsAnothersLatest(Type *type, std::uint64_t index);
    bool textFollowsOwnLatest(Type *type, std::uint64_t index);
    bool textContinuesAnothersRun(Type *type, std::uint64_t index);
    std::optional<std::uint64_t> textClientAt(Type *type, std::uint64_t index);
    std::uint64_t textOwnPutInAtOnceBefore(Type *type, std::uint64_t index);
    QString textString(const Type *type) const;
    std::vector<DeltaOp> textDelta(const Type *type) const;
    std::optional<TextPosition> findPosition(Type *type, std::uint64_t index);
    Attributes attributesBefore(Type *type, Item *item) const;
    void forward(TextPosition &position) const;
    Item *newLocalItem(Type *type, const TextPosition &position, Kind kind);
    void insertText(Type *type, TextPosition &position, QStringView text, Attributes attributes, Placement placement);
    Attributes insertAttributes(Type *type, TextPosition &position, const Attributes &attributes);
    void insertNegatedAttributes(Type *type, TextPosition &position, Attributes negated);
    // A formatting mark at the position, which then moves past it.
    void insertFormat(Type *type, TextPosition &position, const QString &key, const QJsonValue &value);
    void deleteText(TextPosition &position, std::uint64_t length);
    int cleanupFormattingGap(Item *start, Item *current, const Attributes &startAttributes, Attributes &currentAttributes);
    void cleanupContextlessFormattingGap(Item *item);
    int cleanupTextFormatting(Type *type);
    void cleanupTextAfterTransaction(Transaction &transaction);

    std::vector<ClientStore> clients;
    QHash<std::uint64_t, ClientIndex> clientIds;
    std::uint64_t clientID;
    // Ids from here up are taken for text that goes after what any writer
    // puts in at its place at once (Doc::transactAboveOthers), never for a
    // writer's keys: those keep below them however often writers take an
    // id above the others'.
    static constexpr std::uint64_t aboveEveryWritersID = std::uint64_t(1) << 52;
    // This document's id for such text: its own raised past every writer's,
    // so that two documents' such texts at one place stand in the order of
    // their own ids, as the rest of what they put in there at once does.
    // None when its own is already that high.
    std::optional<std::uint64_t> aboveOthersID() const
    {
        return clientID < aboveEveryWritersID ? std::optional<std::uint64_t>(aboveEveryWritersID + clientID)
                                              : std::nullopt;
    }
    // Whether an id is this document's: its own, or its own raised so.
    bool isOwn(std::uint64_t id) const { return id == clientID || id == aboveOthersID(); }
    std::map<QString, std::unique_ptr<Type>> roots;
    ItemPool pool;
    Transaction *current = nullptr;
    std::deque<std::unique_ptr<Transaction>> cleanups;
    PendingStructs pending;
    DeleteSet pendingDeletes;
    std::function<void(const QByteArray &)> updateObserver;
    Type *observedText = nullptr;
    std::function<void(const TextEdits &, bool)> textObserver;
    // Edits of transactions whose cleanups are still running.
    struct ObservedEdits {
        TextEdits edits;
        bool local = true;
    };
    std::vector<ObservedEdits> observedEdits;
    // Types garbage-collected during a transaction, freed once its cleanups end.
    std::vector<std::unique_ptr<Type>> deadTypes;
};

// Attribute maps keep JavaScript Map order: a key set again keeps its
// place, a key removed and set again goes to the end.
const QJsonValue *findAttribute(const Attributes &attributes, QStringView key);
void setAttribute(Attributes &attributes, const QString &key, const QJsonValue &value);
void removeAttribute(Attributes &attributes, QStringView key);
// A null value removes the key.
void updateAttributes(Attributes &attributes, const QString &key, const QJsonValue &value);
// Yjs' equality of attribute values: scalars by value; objects and arrays
// member by member, whose members compare only as scalars.
bool equalAttributeValues(const QJsonValue &a, const QJsonValue &b);
// JavaScript identity (===) on parsed values: objects are never identical.
bool identicalValues(const QJsonValue &a, const QJsonValue &b);

} // namespace velto::crdt
