/*
 * Edits and reads rich text stored as a linked list of strings, embeds and format marks, where a
 * mark sets one attribute for what follows until another mark changes it. An edit opens a
 * transaction, turns the visible index into a TextPosition, and moves that position along with
 * forward() so that its attributes match what lies to its left. Insertions put marks around the
 * text and restore the old values after it; removals flag items and then drop marks that no longer
 * matter. Further queries tell whose text is at an index and how it got there.
 */
#include "VeltoCore/live/crdt/DocCore.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace velto::crdt {

const QJsonValue *findAttribute(const Attributes &attributes, QStringView key)
{
    for (const auto &[name, value] : attributes)
        if (name == key)
            return &value;
    return nullptr;
}

// A key already present keeps its place and a new one goes last, so the list stays in the order of
// setting.
void setAttribute(Attributes &attributes, const QString &key, const QJsonValue &value)
{
    for (auto &[name, existing] : attributes) {
        if (name == key) {
            existing = value;
            return;
        }
    }
    attributes.emplace_back(key, value);
}

void removeAttribute(Attributes &attributes, QStringView key)
{
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [&](const auto &attribute) { return attribute.first == key; }),
                     attributes.end());
}

// Null switches an attribute off, so it is removed, not stored. Setting bold on, off and on again
// therefore moves it to the end.
void updateAttributes(Attributes &attributes, const QString &key, const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        removeAttribute(attributes, key);
    else
        setAttribute(attributes, key, value);
}

// Two objects or two arrays count as different even with equal content, as separate ones do under
// JavaScript's ===.
bool identicalValues(const QJsonValue &a, const QJsonValue &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return true;
    case QJsonValue::Bool: return a.toBool() == b.toBool();
    case QJsonValue::Double: return a.toDouble() == b.toDouble();
    case QJsonValue::String: return a.toString() == b.toString();
    default: return false;
    }
}

// Looks one level into objects and arrays and holds their members to identicalValues: {"a":1}
// equals {"a":1}, but {"a":[1]} does not equal {"a":[1]}. As the sizes match, finding x's keys in
// y is enough.
bool equalAttributeValues(const QJsonValue &a, const QJsonValue &b)
{
    if (identicalValues(a, b))
        return true;
    if (a.isObject() && b.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        if (x.size() != y.size())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!y.contains(it.key()) || !identicalValues(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!identicalValues(x.at(i), y.at(i)))
                return false;
        return true;
    }
    return false;
}

namespace {

// Makes an absent attribute equal to a null one, so a mark that closes a key matches a place where
// the key was not set.
QJsonValue attributeOrNull(const Attributes &attributes, QStringView key)
{
    const QJsonValue *value = findAttribute(attributes, key);
    return value ? *value : QJsonValue(QJsonValue::Null);
}

// Lone surrogates become U+FFFD, as they would on their way to any peer.
QString wellFormed(QStringView text)
{
    QString out = text.toString();
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    const qsizetype size = out.size();
    for (qsizetype i = 0; i < size; ++i) {
        // A proper pair is passed as a whole, or its second half would be taken for a lone
        // surrogate. Replacement is unit for unit, so the length stays the same.
        if (p[i] >= 0xD800 && p[i] <= 0xDBFF && i + 1 < size && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            ++i;
            continue;
        }
        if (p[i] >= 0xD800 && p[i] <= 0xDFFF)
            p[i] = 0xFFFD;
    }
    return out;
}

} // namespace

// Turns a visible index into a gap between two items, splitting one if needed. locate gives the
// item holding the index-th unit and how many of its units that takes in: index 2 in a first item
// of length 5 has offset 2 and splits it into 2 and 3. The gap lies right behind that unit, ahead
// of marks or deleted items that follow.
std::optional<TextPosition> DocCore::findPosition(Type *type, std::uint64_t index)
{
    if (index > type->index.visibleLength())
        return std::nullopt;
    TextPosition position;
    if (index == 0) {
        position.right = type->start;
        return position;
    }
    const ItemIndex::Hit hit = type->index.locate(index);
    if (!hit.item)
        return std::nullopt;
    if (hit.offset < hit.item->length)
        getItemCleanStart({hit.item->id.client, hit.item->id.clock + hit.offset});
    position.left = hit.item;
    // Read after the split, which gives hit.item a new right neighbour.
    position.right = hit.item->right;
    position.attributes = attributesBefore(type, hit.item);
    return position;
}

Attributes DocCore::attributesBefore(Type *type, Item *item) const
{
    Attributes attributes;
    if (type->formatKeys.isEmpty())
        return attributes;
    if (type->formatKeys.size() == 1) {
        // One key in use: the nearest live mark of it decides.
        const QString key = type->formatKeys.constBegin().key();
        // The walk goes backwards and stops when the callback returns false. A nearest mark of
        // null leaves the list empty, as it closed the key.
        type->index.formatsBefore(item, [&](Item *format) {
            if (format->extra->key != key)
                return true;
            if (!format->extra->value.isNull())
                attributes.emplace_back(key, format->extra->value);
            return false;
        });
        return attributes;
    }
    // Several keys: their order is the order they were set in, from the start.
    for (Item *walk = type->start; walk && walk != item; walk = walk->right)
        if (walk->visibleFormat())
            updateAttributes(attributes, walk->extra->key, walk->extra->value);
    return attributes;
}

// position.right must not be null. Deleted marks are stepped over without touching the attributes.
void DocCore::forward(TextPosition &position) const
{
    Item *right = position.right;
    if (right->kind == Kind::Format && !right->deleted())
        updateAttributes(position.attributes, right->extra->key, right->extra->value);
    position.left = right;
    position.right = right->right;
}

// Builds an item but leaves the linking to integrateItem. Its clock is the client's next one, so
// it must be integrated before another is made, or two would share an id. Deleted neighbours still
// serve as origins.
Item *DocCore::newLocalItem(Type *type, const TextPosition &position, Kind kind)
{
    const ClientIndex own = clientIndex(clientID);
    Item *item = pool.allocate();
    item->id = {own, state(own)};
    item->kind = kind;
    item->parent = type;
    item->left = position.left;
    item->right = position.right;
    if (position.left) {
        item->origin = position.left->lastId();
        item->flags |= Item::HasOrigin;
    }
    if (position.right) {
        item->rightOrigin = position.right->id;
        item->flags |= Item::HasRightOrigin;
    }
    return item;
}

void DocCore::insertText(Type *type, TextPosition &position, QStringView text, Attributes attributes,
                         Placement placement)
{
    // Attributes that hold here but were not asked for are switched off explicitly. Plain text put
    // inside bold gets bold = null before it and bold = true after it.
    for (const auto &[key, value] : position.attributes)
        if (!findAttribute(attributes, key))
            attributes.emplace_back(key, QJsonValue(QJsonValue::Null));
    // Step over marks that already say what is asked, and over deleted
    // items too unless the text is to stay right after the character
    // before it.
    while (position.right
           && ((position.right->deleted() && placement == Placement::pastDeletedText)
               || (!position.right->deleted() && position.right->kind == Kind::Format
                   && equalAttributeValues(attributeOrNull(attributes, position.right->extra->key),
                                           position.right->extra->value))))
        forward(position);
    Attributes negated = insertAttributes(type, position, attributes);
    Item *item = newLocalItem(type, position, Kind::String);
    const ClientIndex own = item->id.client;
    auto &buffer = clients[own].text;
    // Text goes at the end of the client's buffer, so successive insertions get adjacent offsets,
    // which mergeItems needs to join strings.
    item->textOffset = std::uint32_t(buffer.size());
    buffer.insert(buffer.end(), text.utf16(), text.utf16() + text.size());
    item->length = Clock(text.size());
    integrateItem(item);
    position.right = item;
    forward(position);
    insertNegatedAttributes(type, position, std::move(negated));
}

// Writes a mark just where the value differs from what holds at the position, and returns the
// replaced values for insertNegatedAttributes to restore behind the text.
Attributes DocCore::insertAttributes(Type *type, TextPosition &position, const Attributes &attributes)
{
    Attributes negated;
    for (const auto &[key, value] : attributes) {
        const QJsonValue currentValue = attributeOrNull(position.attributes, key);
        if (equalAttributeValues(currentValue, value))
            continue;
        setAttribute(negated, key, currentValue);
        insertFormat(type, position, key, value);
    }
    return negated;
}

// Steps past deleted items and marks that already restore a wanted value, then writes marks for
// the rest. Text put in front of an existing bold = null mark thus needs no second one.
void DocCore::insertNegatedAttributes(Type *type, TextPosition &position, Attributes negated)
{
    while (position.right) {
        Item *right = position.right;
        if (!right->deleted()) {
            if (right->kind != Kind::Format)
                break;
            const QJsonValue *wanted = findAttribute(negated, right->extra->key);
            if (!wanted || !equalAttributeValues(*wanted, right->extra->value))
                break;
            removeAttribute(negated, right->extra->key);
        }
        forward(position);
    }
    for (const auto &[key, value] : negated)
        insertFormat(type, position, key, value);
}

void DocCore::insertFormat(Type *type, TextPosition &position, const QString &key, const QJsonValue &value)
{
    Item *format = newLocalItem(type, position, Kind::Format);
    format->length = 1;
    format->extra = new Extra;
    format->extra->key = key;
    format->extra->value = value;
    format->extra->parts.push_back(javascriptJson(value));
    integrateItem(format);
    position.right = format;
    forward(position);
}

// length counts units of live strings, embeds and nested types; marks and deleted items do not use
// it up. With 3 left and an item of 5, the split leaves right with 3, so it can be deleted whole.
// Deleted items stay linked, so forward() still works after deleteItem.
void DocCore::deleteText(TextPosition &position, std::uint64_t length)
{
    const Attributes startAttributes = position.attributes;
    Item *start = position.right;
    while (length > 0 && position.right) {
        Item *right = position.right;
        if (!right->deleted() && (right->kind == Kind::Type || right->kind == Kind::Embed || right->kind == Kind::String)) {
            if (length < right->length)
                getItemCleanStart({right->id.client, right->id.clock + Clock(length)});
            length -= std::min<std::uint64_t>(length, right->length);
            deleteItem(right);
        }
        forward(position);
    }
    if (start)
        cleanupFormattingGap(start, position.right, startAttributes, position.attributes);
}

// Drops marks without effect between start and the next live countable item. A mark goes if a
// later one in the gap sets its key, or if it repeats what held at start: with bold unset before,
// the pair bold = true, bold = null goes completely. currentAttributes describes the place just
// before the item current and is corrected until the walk gets there. That parameter hides the
// transaction member of the same name, which deleteItem still uses.
int DocCore::cleanupFormattingGap(Item *start, Item *current, const Attributes &startAttributes,
                                  Attributes &currentAttributes)
{
    Item *end = start;
    QHash<QString, Item *> endFormats;
    while (end && (!end->countable() || end->deleted())) {
        if (end->visibleFormat())
            endFormats.insert(end->extra->key, end);
        end = end->right;
    }
    int cleanups = 0;
    bool reachedCurrent = false;
    while (start && start != end) {
        if (start == current)
            reachedCurrent = true;
        if (start->visibleFormat()) {
            const QString key = start->extra->key;
            const QJsonValue value = start->extra->value;
            const QJsonValue startValue = attributeOrNull(startAttributes, key);
            if (endFormats.value(key) != start || identicalValues(startValue, value)) {
                // Overwritten by a later mark, or setting what already held.
                deleteItem(start);
                ++cleanups;
                if (!reachedCurrent && identicalValues(attributeOrNull(currentAttributes, key), value)
                    && !identicalValues(startValue, value)) {
                    if (startValue.isNull())
                        removeAttribute(currentAttributes, key);
                    else
                        setAttribute(currentAttributes, key, startValue);
                }
            }
            if (!reachedCurrent && !start->deleted())
                updateAttributes(currentAttributes, key, value);
        }
        start = start->right;
    }
    return cleanups;
}

// Tidies a gap without knowing which attributes held before it, so a mark is dropped for a later
// one of its key but not for repeating an old value. The first loop finds the gap's right end;
// walking back from there, the first mark met for a key is the one that takes effect.
void DocCore::cleanupContextlessFormattingGap(Item *item)
{
    while (item && item->right && (item->right->deleted() || !item->right->countable()))
        item = item->right;
    QSet<QString> seen;
    while (item && (item->deleted() || !item->countable())) {
        if (item->visibleFormat()) {
            if (seen.contains(item->extra->key))
                deleteItem(item);
            else
                seen.insert(item->extra->key);
        }
        item = item->left;
    }
}

int DocCore::cleanupTextFormatting(Type *type)
{
    int cleaned = 0;
    transact([&] {
        Item *start = type->start;
        Item *end = type->start;
        Attributes startAttributes;
        Attributes currentAttributes;
        while (end) {
            if (!end->deleted()) {
                if (end->kind == Kind::Format) {
                    updateAttributes(currentAttributes, end->extra->key, end->extra->value);
                } else {
                    cleaned += cleanupFormattingGap(start, end, startAttributes, currentAttributes);
                    startAttributes = currentAttributes;
                    start = end;
                }
            }
            end = end->right;
        }
    });
    return cleaned;
}

// A type that gained or lost a mark gets a full cleanup, once; a formatted type that lost other
// content has the gaps around the deleted items tidied. The transaction passed must not be the
// current one, because its delete set is read here while deleteItem adds to current's.
void DocCore::cleanupTextAfterTransaction(Transaction &transaction)
{
    std::vector<Type *> fullCleanup;
    QSet<Type *> needsFull;
    auto needFull = [&](Type *type) {
        if (type && !needsFull.contains(type)) {
            needsFull.insert(type);
            fullCleanup.push_back(type);
        }
    };
    for (ClientIndex client = 0; client < clients.size(); ++client) {
        const Clock before = transaction.before(client);
        if (before == state(client))
            continue;
        const auto &structs = clients[client].structs;
        for (std::size_t i = before == 0 ? 0 : findIndex(structs, before); i < structs.size(); ++i)
            if (!structs[i]->deleted() && structs[i]->kind == Kind::Format)
                needFull(structs[i]->parent);
    }
    transact([&] {
        for (const std::uint64_t clientID : transaction.deleteSet.order()) {
            const auto client = findClient(clientID);
            if (!client)
                continue;
            for (const DeleteSet::Range &range : transaction.deleteSet.clients().at(clientID)) {
                const std::uint64_t end = range.clock + range.length;
                for (std::size_t i = findIndex(clients[*client].structs, Clock(range.clock));
                     i < clients[*client].structs.size() && clients[*client].structs[i]->id.clock < end; ++i) {
                    Item *item = clients[*client].structs[i];
                    if (item->isGC() || !item->parent || !item->parent->hasFormatting
                        || needsFull.contains(item->parent))
                        continue;
                    if (item->kind == Kind::Format)
                        needFull(item->parent);
                    else
                        cleanupContextlessFormattingGap(item);
                }
            }
        }
        for (Type *type : fullCleanup)
            cleanupTextFormatting(type);
    });
}

// Missing and empty attributes differ: without a list the text takes on what holds at the
// position, while an empty list makes it plain. An index past the end gives false; an empty chunk
// gives true and opens no transaction.
bool DocCore::textInsert(Type *type, std::uint64_t index, QStringView chunk, const std::optional<Attributes> &attributes,
                         Placement placement)
{
    if (index > type->index.visibleLength())
        return false;
    if (chunk.isEmpty())
        return true;
    const QString text = wellFormed(chunk);
    transact([&] {
        auto position = findPosition(type, index);
        if (!position)
            return;
        Attributes given = attributes ? *attributes : position->attributes;
        insertText(type, *position, text, std::move(given), placement);
    });
    return true;
}

bool DocCore::textRemove(Type *type, std::uint64_t index, std::uint64_t length)
{
    // The subtraction avoids an overflow of index + length, and the first test keeps it from going
    // below zero. With 10 visible units, index 8 and length 3 give 3 > 2 and are refused.
    if (index > type->index.visibleLength() || length > type->index.visibleLength() - index)
        return false;
    if (length == 0)
        return true;
    transact([&] {
        auto position = findPosition(type, index);
        if (position)
            deleteText(*position, length);
    });
    return true;
}

namespace {

// Whether the text right before `index` of the type is the latest its
// client put in, past the marks that close its attributes (made after it,
// in the same transaction); `own` tells whose it is to be.
bool followsLatest(DocCore &core, Type *type, std::uint64_t index, bool own)
{
    if (index == 0 || index > type->index.visibleLength())
        return false;
    const ItemIndex::Hit hit = type->index.locate(index);
    if (!hit.item || hit.offset != hit.item->length || core.isOwn(core.clients[hit.item->id.client].id) != own)
        return false;
    const std::vector<Item *> &structs = core.clients[hit.item->id.client].structs;
    // The list is in clock order, so this meets the client's newest items first. Deleted content
    // counts too: a newer string that has since been deleted still makes the answer false.
    for (auto item = structs.crbegin(); item != structs.crend(); ++item) {
        if ((*item)->kind != Kind::Format)
            return *item == hit.item;
    }
    return false;
}

} // namespace

bool DocCore::textFollowsAnothersLatest(Type *type, std::uint64_t index)
{
    return followsLatest(*this, type, index, false);
}

bool DocCore::textFollowsOwnLatest(Type *type, std::uint64_t index)
{
    return followsLatest(*this, type, index, true);
}

// Looks at the unit right after index, hence locate(index + 1). If that unit begins an item, the
// run goes on when the item's origin is the unit before index, from the same client: behind an
// item at 20 of length 3, that is origin 22.
bool DocCore::textContinuesAnothersRun(Type *type, std::uint64_t index)
{
    if (index == 0 || index >= type->index.visibleLength())
        return false;
    const ItemIndex::Hit at = type->index.locate(index + 1);
    if (!at.item || isOwn(clients[at.item->id.client].id))
        return false;
    if (at.offset > 1)
        return true; // inside one of their items, after its first unit
    const ItemIndex::Hit before = type->index.locate(index);
    return before.item && at.item->hasOrigin() && before.item->id.client == at.item->id.client
           && at.item->origin == Id{before.item->id.client, before.item->id.clock + before.offset - 1};
}

std::optional<std::uint64_t> DocCore::textClientAt(Type *type, std::uint64_t index)
{
    if (index >= type->index.visibleLength())
        return std::nullopt;
    const ItemIndex::Hit at = type->index.locate(index + 1);
    if (!at.item)
        return std::nullopt;
    return clients[at.item->id.client].id;
}

// Counts own visible units between another client's text starting at index and the place where
// that text was put in, provided the own text went in at the same place without knowing theirs.
// With x, own abc and their de in a row, both put in after x, index 4 gives 3. Another client's
// item in between gives 0.
std::uint64_t DocCore::textOwnPutInAtOnceBefore(Type *type, std::uint64_t index)
{
    if (index == 0 || index >= type->index.visibleLength())
        return 0;
    const ItemIndex::Hit at = type->index.locate(index + 1);
    if (!at.item || at.offset != 1 || isOwn(clients[at.item->id.client].id))
        return 0;
    // Their text's first item: the marks of its attributes go in before it
    // in the same insertion.
    Item *theirs = at.item;
    while (theirs->left && theirs->left->kind == Kind::Format && theirs->left->id.client == theirs->id.client
           && theirs->left->id.clock + theirs->left->length == theirs->id.clock)
        theirs = theirs->left;
    if (!theirs->hasOrigin())
        return 0;
    const Id place = theirs->origin;
    // A right origin among their marks or text shows that theirs was already there when the own
    // item was made.
    const auto knowsTheirs = [&](const Item *item) {
        return item->hasRightOrigin() && item->rightOrigin.client == theirs->id.client
               && theirs->id.clock <= item->rightOrigin.clock && item->rightOrigin.clock <= at.item->id.clock;
    };
    std::uint64_t own = 0;
    const Item *first = nullptr;
    for (const Item *item = theirs->left; item; item = item->left) {
        // Now first is the leftmost item behind the place. Unless its origin is the place itself,
        // the own text was put in somewhere else; with nothing in between, first is null and the
        // result is 0.
        if (item->lastId() == place)
            return first && first->hasOrigin() && first->origin == place ? own : 0;
        if (!isOwn(clients[item->id.client].id) || knowsTheirs(item))
            return 0;
        own += item->visibleLength();
        first = item;
    }
    return 0;
}

// Embeds and nested types add no characters here although deleteText counts them, so an offset
// into this string can be smaller than the text index.
QString DocCore::textString(const Type *type) const
{
    QString out;
    out.reserve(qsizetype(type->index.visibleLength()));
    for (const Item *item = type->start; item; item = item->right)
        if (!item->deleted() && item->kind == Kind::String)
            out.append(textOf(item));
    return out;
}

// Strings gather in run until a live mark, embed or nested type ends it. pack() must come before
// the attributes change, as it stamps the run with those that held so far: ab, bold = true, cd,
// bold = null, e becomes plain ab, bold cd and plain e.
std::vector<DeltaOp> DocCore::textDelta(const Type *type) const
{
    std::vector<DeltaOp> ops;
    Attributes attributes;
    QString run;
    auto pack = [&] {
        if (run.isEmpty())
            return;
        ops.push_back(DeltaOp{run, std::nullopt, attributes});
        run.clear();
    };
    for (const Item *item = type->start; item; item = item->right) {
        if (item->deleted())
            continue;
        switch (item->kind) {
        case Kind::String: run.append(textOf(item)); break;
        case Kind::Embed:
        case Kind::Type:
            pack();
            ops.push_back(DeltaOp{QString(), item->kind == Kind::Embed ? item->extra->parts.front() : QByteArray("{}"),
                                  attributes});
            break;
        case Kind::Format:
            pack();
            updateAttributes(attributes, item->extra->key, item->extra->value);
            break;
        default: break;
        }
    }
    pack();
    return ops;
}

} // namespace velto::crdt
