#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/live/crdt/DeleteSet.h"
#include "VeltoCore/live/crdt/Structs.h"

#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velto::Lib0 {
class Reader;
class Writer;
} // namespace velto::Lib0

// The version 1 update format, read into records that are not yet part of
// a document (structs from another client may arrive before the structs
// they depend on, and wait), and written back from either form.
//
//   update   := client count, per client (descending): struct count,
//               client, first clock, structs; then the delete set
//   struct   := info byte (content kind in bits 0-4; bit 7 origin, bit 6
//               right origin, bit 5 parent key), origin ids, and when
//               neither origin is given the parent (a root name or the id
//               of the item holding the type) and its key; then the content
namespace velto::crdt {

struct RawId {
    std::uint64_t client = 0;
    std::uint64_t clock = 0;
    friend bool operator==(const RawId &, const RawId &) = default;
};

// One decoded struct. The fields after `content` are filled in while the
// struct is integrated.
struct StructRef {
    enum class Form : std::uint8_t { GC, Skip, Item };
    Form form = Form::Item;
    Kind kind = Kind::GC;
    std::uint64_t client = 0;
    std::uint64_t clock = 0;
    std::uint64_t length = 0;

    std::optional<RawId> origin;
    std::optional<RawId> rightOrigin;
    enum class Parent : std::uint8_t { None, RootKey, ItemId };
    Parent parentForm = Parent::None;
    QString parentKey;
    RawId parentId;
    std::optional<QString> parentSub;

    // Content: the text of a String; the other payloads as in Extra.
    QString text;
    std::vector<QByteArray> parts;
    QString key;
    QJsonValue value;
    TypeRef typeRef = TypeRef::Unknown;

    // Resolved neighbours and parent (set by the integration).
    Item *left = nullptr;
    Item *right = nullptr;
    Type *parent = nullptr;
    bool parentResolved = false;

    std::uint64_t end() const { return clock + length; }
};

struct DecodedUpdate {
    // Per client id, in the order the update gave them; each client's
    // structs in clock order.
    std::vector<std::pair<std::uint64_t, std::vector<StructRef>>> clients;
    DeleteSet deleteSet;
};

// Reads a whole update; any truncated, unknown or out-of-range part
// refuses all of it.
Result<DecodedUpdate> decodeUpdate(QByteArrayView update);

// A state vector: client ids and their next clocks. Repeated clients: the
// last wins.
std::optional<std::vector<std::pair<std::uint64_t, std::uint64_t>>> decodeStateVector(QByteArrayView bytes);

// Nested lib0 "any" values: how deep they may go before an update is refused.
inline constexpr int maximumAnyDepth = 1000;
// Reads past one encoded "any" value (checking it); false when it is bad.
bool skipAny(Lib0::Reader &reader);

// JSON.stringify of a value, as the JavaScript encoder writes it: no
// spaces, "/" not escaped, U+2028/2029 as they are.
QByteArray javascriptJson(const QJsonValue &value);

// Writers of the struct layouts, shared by items of the document and
// waiting records. `offset` leaves out the first units of the struct.
void writeGC(Lib0::Writer &out, std::uint64_t length);
void writeSkip(Lib0::Writer &out, std::uint64_t length);

// The parts of an item's layout that an item and a record share.
struct ItemLayout {
    Kind kind = Kind::GC;
    std::optional<RawId> origin;
    std::optional<RawId> rightOrigin;
    StructRef::Parent parentForm = StructRef::Parent::None;
    QStringView parentKey;
    RawId parentId;
    const std::optional<QString> *parentSub = nullptr;
};
void writeItemHeader(Lib0::Writer &out, const ItemLayout &layout);
// Content payloads; `parts` elements from `offset` on (JSON, Any).
void writeContent(Lib0::Writer &out, Kind kind, QStringView text, const std::vector<QByteArray> &parts,
                  std::uint64_t offset, QStringView key, TypeRef typeRef, std::uint64_t length);

} // namespace velto::crdt
