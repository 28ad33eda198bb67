/*
 * Turns update and state vector bytes into plain records, and writes struct headers, contents and
 * JSON text back. decodeUpdate walks one Lib0::Reader from front to back: it takes a struct's info
 * byte, ids and parent, hands the payload to readContent, then advances the client's clock by the
 * struct's length. The read order there has to match the write order of writeItemHeader followed
 * by writeContent. A bad part anywhere ends the whole decode with the same failure. Values in the
 * "any" encoding are kept as raw bytes, measured by skipAny, so they can be written back
 * unchanged.
 */
#include "VeltoCore/live/crdt/UpdateFormat.h"

#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/live/Lib0.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace velto::crdt {

namespace {

Failure malformedUpdate()
{
    return Failure{QStringLiteral("The live document update couldn't be read.")};
}

constexpr std::uint8_t bitOrigin = 0x80;
constexpr std::uint8_t bitRightOrigin = 0x40;
constexpr std::uint8_t bitParentSub = 0x20;
constexpr std::uint8_t kindBits = 0x1F;
// Shares the low five bits with the content kinds, so decodeUpdate has to test for it before it
// casts those bits to Kind.
constexpr std::uint8_t skipInfo = 10;

// A JSON text from an update: valid UTF-8 and valid JSON, else none.
std::optional<QByteArray> readJsonText(Lib0::Reader &reader, bool allowUndefined)
{
    const QByteArrayView bytes = reader.readVarUint8ArrayView();
    if (reader.failed() || !Lib0::decodeUtf8(bytes))
        return std::nullopt;
    const QByteArray text = bytes.toByteArray();
    // This word is not valid JSON, so it has to be let through before the parse. readContent
    // allows it in a JSON list but not for Embed or Format.
    if (allowUndefined && text == "undefined")
        return text;
    if (!JsonParse::parse(text))
        return std::nullopt;
    return text;
}

bool readId(Lib0::Reader &reader, RawId &id)
{
    id.client = reader.readVarUint();
    id.clock = reader.readVarUint();
    // One check covers both reads, so a caller must not use the id when this is false.
    return !reader.failed();
}

// The content of a struct of kind `kind`; false when it cannot be read.
bool readContent(Lib0::Reader &reader, StructRef &ref)
{
    switch (ref.kind) {
    case Kind::Deleted:
        ref.length = reader.readVarUint();
        return !reader.failed();
    case Kind::JSON: {
        const std::uint64_t count = reader.readVarUint();
        // Each element takes at least one byte, so a count above the bytes left cannot be met.
        // Refusing it here also keeps reserve() from allocating for a number that a few input
        // bytes can claim.
        if (reader.failed() || count > std::uint64_t(reader.remaining()))
            return false;
        ref.parts.reserve(std::size_t(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            auto json = readJsonText(reader, true);
            if (!json)
                return false;
            ref.parts.push_back(std::move(*json));
        }
        ref.length = count;
        return true;
    }
    case Kind::Binary:
        ref.parts.push_back(reader.readVarUint8Array());
        ref.length = 1;
        return !reader.failed();
    case Kind::String:
        ref.text = reader.readVarString();
        // Counted in UTF-16 units, as QString counts: one letter followed by one character outside
        // the basic plane gives 3. The client's clock advances by this number, so counting bytes
        // or code points would shift the ids of the structs that follow.
        ref.length = std::uint64_t(ref.text.size());
        return !reader.failed();
    case Kind::Embed: {
        auto json = readJsonText(reader, false);
        if (!json)
            return false;
        ref.parts.push_back(std::move(*json));
        ref.length = 1;
        return true;
    }
    case Kind::Format: {
        ref.key = reader.readVarString();
        // A failed read of the key is noticed here too, by the failed() check inside readJsonText.
        auto json = readJsonText(reader, false);
        if (!json)
            return false;
        // Can be dereferenced without a check because readJsonText has already parsed the same
        // text once.
        ref.value = *JsonParse::parse(*json);
        ref.parts.push_back(std::move(*json));
        ref.length = 1;
        return true;
    }
    case Kind::Type: {
        const std::uint64_t typeRef = reader.readVarUint();
        // The range is checked on the wide integer, before the cast could turn a large number into
        // some other enumerator.
        if (reader.failed() || typeRef > std::uint64_t(TypeRef::XmlText))
            return false;
        ref.typeRef = TypeRef(typeRef);
        // Only these two types carry a name; writeContent has to use the same condition, or the
        // bytes after the type number would be misread.
        if (ref.typeRef == TypeRef::XmlElement || ref.typeRef == TypeRef::XmlHook)
            ref.key = reader.readVarString();
        ref.length = 1;
        return !reader.failed();
    }
    case Kind::Any: {
        const std::uint64_t count = reader.readVarUint();
        if (reader.failed() || count > std::uint64_t(reader.remaining()))
            return false;
        ref.parts.reserve(std::size_t(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            const qsizetype start = reader.position();
            // The copy runs ahead to find where the value ends, while the real reader stays at its
            // start. The reader then takes exactly that many bytes, so the part holds the value in
            // its encoded form.
            Lib0::Reader probe = reader;
            if (!skipAny(probe))
                return false;
            ref.parts.push_back(reader.readRaw(probe.position() - start).toByteArray());
        }
        ref.length = count;
        return !reader.failed();
    }
    case Kind::Doc: {
        const QByteArrayView guid = reader.readVarUint8ArrayView();
        if (reader.failed() || !Lib0::decodeUtf8(guid))
            return false;
        ref.parts.push_back(guid.toByteArray());
        const qsizetype start = reader.position();
        Lib0::Reader probe = reader;
        if (!skipAny(probe))
            return false;
        ref.parts.push_back(reader.readRaw(probe.position() - start).toByteArray());
        ref.length = 1;
        return !reader.failed();
    }
    // Has no payload to read here: decodeUpdate handles the GC form itself and does not call this
    // for it. Any kind without a case also ends in false.
    case Kind::GC: break;
    }
    return false;
}

bool validId(const RawId &id)
{
    // The clock limit is exclusive because an id names one unit, while the end of a struct may
    // equal maximumClock: a struct ending there has its last unit at maximumClock - 1.
    return id.client <= maximumClientId && id.clock < maximumClock;
}

} // namespace

// Walks nested values with an explicit stack instead of recursion, so deep input uses heap and not
// call stack. For the bytes 117, 2, 126, 120 it opens an array with two values left, takes null
// and then true, finds none left, closes the array and returns true. On false the reader stands
// somewhere inside the value, which is why callers in this file pass a copy.
bool skipAny(Lib0::Reader &reader)
{
    // Containers still open, with how many values each still holds; object
    // members read a key before each value.
    struct Open {
        std::uint64_t left;
        bool object;
    };
    std::vector<Open> open;
    for (;;) {
        if (!open.empty()) {
            Open &top = open.back();
            // An empty container also ends here, on the pass after it was opened. Closing the
            // outermost one completes the value; otherwise the loop goes back to the parent, whose
            // count already includes the closed child.
            if (top.left == 0) {
                open.pop_back();
                if (open.empty())
                    return !reader.failed();
                continue;
            }
            // Counted before the value is read, so a nested container is already accounted for
            // when its own entry goes on top.
            --top.left;
            if (top.object) {
                reader.readVarString();
                if (reader.failed())
                    return false;
            }
        }
        const std::uint8_t type = reader.readUint8();
        if (reader.failed())
            return false;
        switch (type) {
        case 127: // undefined
        case 126: // null
        case 121: // false
        case 120: // true
            break;
        case 125: reader.readVarInt(); break;
        case 124: reader.readRaw(4); break;
        case 123:
        case 122: reader.readRaw(8); break;
        case 119: reader.readVarString(); break;
        case 116: reader.readVarUint8ArrayView(); break;
        case 118:
        case 117: {
            const std::uint64_t count = reader.readVarUint();
            // A count above the bytes left is impossible, and the depth is tested before the push,
            // so the stack never holds more than maximumAnyDepth entries.
            if (reader.failed() || count > std::uint64_t(reader.remaining())
                || open.size() >= std::size_t(maximumAnyDepth))
                return false;
            open.push_back({count, type == 118});
            continue;
        }
        default: return false;
        }
        if (reader.failed())
            return false;
        // A scalar outside any container is the whole value; inside one, the loop goes on with the
        // next sibling.
        if (open.empty())
            return true;
    }
}

Result<DecodedUpdate> decodeUpdate(QByteArrayView update)
{
    Lib0::Reader reader(update);
    DecodedUpdate decoded;
    const std::uint64_t clientCount = reader.readVarUint();
    if (reader.failed() || clientCount > std::uint64_t(reader.remaining()))
        return malformedUpdate();
    decoded.clients.reserve(std::size_t(clientCount));
    for (std::uint64_t c = 0; c < clientCount; ++c) {
        const std::uint64_t structCount = reader.readVarUint();
        const std::uint64_t client = reader.readVarUint();
        std::uint64_t clock = reader.readVarUint();
        // The first clock is limited here, before struct lengths are added to it below.
        if (reader.failed() || structCount > std::uint64_t(reader.remaining()) || client > maximumClientId
            || clock > maximumClock)
            return malformedUpdate();
        std::vector<StructRef> refs;
        refs.reserve(std::size_t(structCount));
        for (std::uint64_t i = 0; i < structCount; ++i) {
            StructRef ref;
            ref.client = client;
            ref.clock = clock;
            const std::uint8_t info = reader.readUint8();
            const std::uint8_t kind = info & kindBits;
            if (reader.failed())
                return malformedUpdate();
            // These two forms consist of the info byte and a length. They have no origin or
            // parent, but they still advance the clock.
            if (kind == 0 || kind == skipInfo) {
                ref.form = kind == 0 ? StructRef::Form::GC : StructRef::Form::Skip;
                ref.length = reader.readVarUint();
            } else {
                if (kind > std::uint8_t(Kind::Doc))
                    return malformedUpdate(); // an unknown content kind
                ref.form = StructRef::Form::Item;
                ref.kind = Kind(kind);
                // The flags sit above the kind bits: an info byte of 0x84 means an origin id
                // follows and the kind is 4. The origin has to be read before the right origin, as
                // writeItemHeader writes them.
                if (info & bitOrigin) {
                    RawId id;
                    if (!readId(reader, id))
                        return malformedUpdate();
                    ref.origin = id;
                }
                if (info & bitRightOrigin) {
                    RawId id;
                    if (!readId(reader, id))
                        return malformedUpdate();
                    ref.rightOrigin = id;
                }
                // With either origin present the bytes name no parent, so parentForm stays None.
                // The parent key text is absent as well then, even if its bit is set.
                if (!(info & (bitOrigin | bitRightOrigin))) {
                    if (reader.readVarUint() == 1) {
                        ref.parentForm = StructRef::Parent::RootKey;
                        ref.parentKey = reader.readVarString();
                    } else {
                        ref.parentForm = StructRef::Parent::ItemId;
                        // The result can be ignored because reader.failed() is tested before the
                        // content is read.
                        readId(reader, ref.parentId);
                    }
                    if (info & bitParentSub)
                        ref.parentSub = reader.readVarString();
                }
                if (reader.failed() || !readContent(reader, ref))
                    return malformedUpdate();
            }
            // The length is tested alone first, so that a value near 2^64 is refused before it
            // could wrap the sum round to a small number. A zero length is refused because the
            // struct would take up no clock, and the next one would start at the same id.
            if (reader.failed() || ref.length == 0 || ref.length > maximumClock || clock + ref.length > maximumClock)
                return malformedUpdate();
            // Items refer to earlier items of their own client only: anything
            // else could not have existed when the item was made.
            auto refersAhead = [&](const std::optional<RawId> &id) {
                // `clock` is still this struct's own start here. A struct starting at 5 may name
                // unit 4 of its client but not unit 5. Ids of other clients only get the range
                // check, since their structs may arrive later.
                return id && (!validId(*id) || (id->client == client && id->clock >= clock));
            };
            if (refersAhead(ref.origin) || refersAhead(ref.rightOrigin)
                || (ref.parentForm == StructRef::Parent::ItemId
                    && (!validId(ref.parentId) || (ref.parentId.client == client && ref.parentId.clock >= clock))))
                return malformedUpdate();
            // The format gives only the first clock of a client; later ones follow from the
            // lengths. A struct at 5 with length 3 puts the next one at 8.
            clock += ref.length;
            refs.push_back(std::move(ref));
        }
        decoded.clients.emplace_back(client, std::move(refs));
    }
    const std::uint64_t dsClients = reader.readVarUint();
    if (reader.failed() || dsClients > std::uint64_t(reader.remaining()))
        return malformedUpdate();
    for (std::uint64_t c = 0; c < dsClients; ++c) {
        const std::uint64_t client = reader.readVarUint();
        const std::uint64_t count = reader.readVarUint();
        if (reader.failed() || count > std::uint64_t(reader.remaining()) || client > maximumClientId)
            return malformedUpdate();
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t clock = reader.readVarUint();
            const std::uint64_t length = reader.readVarUint();
            // Both numbers are limited before they are added, as for structs. A zero length is not
            // refused here and goes on to the delete set.
            if (reader.failed() || clock > maximumClock || length > maximumClock || clock + length > maximumClock)
                return malformedUpdate();
            decoded.deleteSet.add(client, clock, length);
        }
    }
    if (reader.failed())
        return malformedUpdate();
    return decoded;
}

// An empty vector is a valid result for a count of zero, while nullopt means unreadable bytes.
// Pairs keep their input order and repeats are not merged, so a caller has to apply them in order
// for the last to win.
std::optional<std::vector<std::pair<std::uint64_t, std::uint64_t>>> decodeStateVector(QByteArrayView bytes)
{
    Lib0::Reader reader(bytes);
    const std::uint64_t count = reader.readVarUint();
    if (reader.failed() || count > std::uint64_t(reader.remaining()))
        return std::nullopt;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entries;
    entries.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t client = reader.readVarUint();
        const std::uint64_t clock = reader.readVarUint();
        if (reader.failed() || client > maximumClientId || clock > maximumClientId)
            return std::nullopt;
        entries.emplace_back(client, clock);
    }
    return entries;
}

namespace {

void appendJavascriptString(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const char16_t *p = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        switch (c) {
        case u'"': out.append("\\\""); continue;
        case u'\\': out.append("\\\\"); continue;
        case u'\b': out.append("\\b"); continue;
        case u'\f': out.append("\\f"); continue;
        case u'\n': out.append("\\n"); continue;
        case u'\r': out.append("\\r"); continue;
        case u'\t': out.append("\\t"); continue;
        default: break;
        }
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (c < 0x20 || (high && !(i + 1 < size && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF)) || low) {
            // Control characters and lone surrogates are written as escapes.
            const char code[] = {'\\', 'u', hex[(c >> 12) & 0xF], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF], hex[c & 0xF]};
            out.append(code, 6);
            continue;
        }
        // Both halves are encoded together as one character, and the extra step keeps the loop
        // from meeting the low half again.
        if (high) {
            Lib0::appendUtf8(out, text.mid(i, 2));
            ++i;
            continue;
        }
        Lib0::appendUtf8(out, text.mid(i, 1));
    }
    out.append('"');
}

void appendJavascriptJson(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: out.append("null"); break;
    case QJsonValue::Bool: out.append(value.toBool() ? "true" : "false"); break;
    case QJsonValue::Double:
        // JSON has no infinity or NaN, so they become null. A whole number such as 3.0 prints as
        // 3. For 2.5, toInteger() returns its default of 0, the comparison fails, and the shortest
        // digits that read back as the same number are printed.
        if (!std::isfinite(value.toDouble()))
            out.append("null");
        else if (value.toDouble() == double(value.toInteger()))
            out.append(QByteArray::number(value.toInteger()));
        else
            out.append(QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    case QJsonValue::String: appendJavascriptString(out, value.toString()); break;
    case QJsonValue::Array: {
        out.append('[');
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out.append(',');
            appendJavascriptJson(out, array.at(i));
        }
        out.append(']');
        break;
    }
    case QJsonValue::Object: {
        out.append('{');
        const QJsonObject object = value.toObject();
        bool first = true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!first)
                out.append(',');
            first = false;
            appendJavascriptString(out, it.key());
            out.append(':');
            appendJavascriptJson(out, it.value());
        }
        out.append('}');
        break;
    }
    }
}

} // namespace

QByteArray javascriptJson(const QJsonValue &value)
{
    QByteArray out;
    appendJavascriptJson(out, value);
    return out;
}

void writeGC(Lib0::Writer &out, std::uint64_t length)
{
    out.writeUint8(0);
    out.writeVarUint(length);
}

void writeSkip(Lib0::Writer &out, std::uint64_t length)
{
    out.writeUint8(skipInfo);
    out.writeVarUint(length);
}

void writeItemHeader(Lib0::Writer &out, const ItemLayout &layout)
{
    // `parentSub` is a pointer to an optional, so a null pointer and an empty optional both mean
    // no key.
    const bool hasSub = layout.parentSub && layout.parentSub->has_value();
    const std::uint8_t info = std::uint8_t(std::uint8_t(layout.kind) & kindBits) | (layout.origin ? bitOrigin : 0)
                              | (layout.rightOrigin ? bitRightOrigin : 0) | (hasSub ? bitParentSub : 0);
    out.writeUint8(info);
    if (layout.origin) {
        out.writeVarUint(layout.origin->client);
        out.writeVarUint(layout.origin->clock);
    }
    if (layout.rightOrigin) {
        out.writeVarUint(layout.rightOrigin->client);
        out.writeVarUint(layout.rightOrigin->clock);
    }
    // The bit for the key is set whenever there is a key, but its text goes out only together with
    // the parent. decodeUpdate reads by the same rule, so the two conditions must change together.
    if (!layout.origin && !layout.rightOrigin) {
        if (layout.parentForm == StructRef::Parent::RootKey) {
            out.writeVarUint(1);
            out.writeVarString(layout.parentKey);
        } else {
            out.writeVarUint(0);
            out.writeVarUint(layout.parentId.client);
            out.writeVarUint(layout.parentId.clock);
        }
        if (hasSub)
            out.writeVarString(**layout.parentSub);
    }
}

// `offset` takes effect only for JSON and Any. String writes `text` and Deleted writes `length`
// just as given, so a caller leaving out the first units has to shorten those itself.
void writeContent(Lib0::Writer &out, Kind kind, QStringView text, const std::vector<QByteArray> &parts,
                  std::uint64_t offset, QStringView key, TypeRef typeRef, std::uint64_t length)
{
    switch (kind) {
    case Kind::Deleted: out.writeVarUint(length); break;
    case Kind::JSON:
    case Kind::Any:
        // `offset` must not exceed the number of parts, or the unsigned subtraction wraps. With 5
        // parts and an offset of 2 it writes the count 3 and then parts 2 to 4. JSON texts need a
        // length in front, while "any" values carry their own end.
        out.writeVarUint(parts.size() - std::size_t(offset));
        for (std::size_t i = std::size_t(offset); i < parts.size(); ++i) {
            if (kind == Kind::JSON)
                out.writeVarUint8Array(parts[i]);
            else
                out.writeRaw(parts[i]);
        }
        break;
    case Kind::Binary:
    case Kind::Embed: out.writeVarUint8Array(parts.empty() ? QByteArray() : parts[0]); break;
    case Kind::String: out.writeVarString(text); break;
    case Kind::Format:
        out.writeVarString(key);
        // An empty text would not parse as JSON when read back, so a missing value is written as
        // null.
        out.writeVarUint8Array(parts.empty() ? QByteArray("null") : parts[0]);
        break;
    case Kind::Type:
        out.writeVarUint(std::uint64_t(typeRef));
        if (typeRef == TypeRef::XmlElement || typeRef == TypeRef::XmlHook)
            out.writeVarString(key);
        break;
    case Kind::Doc:
        out.writeVarUint8Array(parts.size() > 0 ? parts[0] : QByteArray());
        // The reader expects an "any" value after the guid, so without one a null is written in
        // its place.
        if (parts.size() > 1)
            out.writeRaw(parts[1]);
        else
            out.writeUint8(126);
        break;
    case Kind::GC: break;
    }
}

} // namespace velto::crdt
