#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The records of the CRDT document: items (one run of content inserted by
// one client, with the neighbours it was inserted between), the shared
// types that hold them, and the ordered index that finds a position in a
// type's list without walking it.
//
// The model and its update encoding are those of Yjs (version 1 updates):
// every client numbers what it inserts with a clock that counts units of
// content (UTF-16 code units for text); an item is identified by (client,
// clock) and remembers its origin (the item to its left when it was
// inserted) and right origin; concurrent inserts between the same two
// neighbours are ordered by the rule of the YATA algorithm, so every
// replica that has seen the same items holds them in the same order.
namespace velto::crdt {

using ClientIndex = std::uint32_t; // index into the document's table of client ids
using Clock = std::uint32_t;

// Clocks and lengths beyond this are refused in updates.
inline constexpr std::uint64_t maximumClock = 0xFFFFFFF0u;
// Client ids beyond this are refused in updates and state vectors: lib0
// reads no integer above 2^53 - 1, so a document holding one could never
// be handed to a Yjs peer again.
inline constexpr std::uint64_t maximumClientId = (std::uint64_t(1) << 53) - 1;

struct Id {
    ClientIndex client = 0;
    Clock clock = 0;
    friend bool operator==(const Id &, const Id &) = default;
};

// The content kinds, numbered as they are written in updates.
enum class Kind : std::uint8_t {
    GC = 0,      // garbage-collected range (not linked into any list)
    Deleted = 1, // deleted content whose data was dropped
    JSON = 2,
    Binary = 3,
    String = 4,
    Embed = 5,
    Format = 6, // a formatting mark: key and value, takes a clock but no position
    Type = 7,   // a nested shared type
    Any = 8,
    Doc = 9, // a sub-document reference
};

// Whether content of a kind takes positions in its list.
constexpr bool isCountable(Kind kind)
{
    return kind != Kind::Deleted && kind != Kind::Format && kind != Kind::GC;
}

// Type references of nested types, as written in updates.
enum class TypeRef : std::uint8_t {
    Array = 0,
    Map = 1,
    Text = 2,
    XmlElement = 3,
    XmlFragment = 4,
    XmlHook = 5,
    XmlText = 6,
    Unknown = 255, // a root type no one asked for by its class
};

struct Type;
struct Block;

// Content that a text item does not need: map keys and the payloads of the
// other kinds. Strings live in their client's text buffer instead.
struct Extra {
    std::optional<QString> parentSub;
    // JSON: one JSON text (UTF-8) per element, "undefined" for undefined;
    // Any: one encoded value per element; Binary: the bytes; Embed: its JSON
    // text; Format: the value's JSON text; Doc: the guid (UTF-8) and the
    // encoded options.
    std::vector<QByteArray> parts;
    QString key;      // Format key; XmlElement or XmlHook name
    QJsonValue value; // Format value, parsed
    std::unique_ptr<Type> type;
};

struct Item {
    enum Flag : std::uint8_t { HasOrigin = 1, HasRightOrigin = 2, Deleted = 4, Keep = 8 };

    Item *left = nullptr;
    Item *right = nullptr;
    Type *parent = nullptr; // none for GC ranges
    Extra *extra = nullptr; // owned
    Block *block = nullptr; // the index block, for list items
    Id id;
    Id origin;
    Id rightOrigin;
    Clock length = 0;
    std::uint32_t textOffset = 0; // String: where its code units start in the client's buffer
    Kind kind = Kind::GC;
    std::uint8_t flags = 0;

    bool deleted() const { return flags & Deleted; }
    bool hasOrigin() const { return flags & HasOrigin; }
    bool hasRightOrigin() const { return flags & HasRightOrigin; }
    bool countable() const { return isCountable(kind); }
    bool isGC() const { return kind == Kind::GC; }
    Id lastId() const { return {id.client, id.clock + length - 1}; }
    const std::optional<QString> *parentSub() const { return extra ? &extra->parentSub : nullptr; }
    bool hasParentSub() const { return extra && extra->parentSub.has_value(); }
    // Positions the item takes in its list now.
    std::uint64_t visibleLength() const { return countable() && !deleted() ? length : 0; }
    bool visibleFormat() const { return kind == Kind::Format && !deleted(); }
};

// The list of a type in document order, cut into blocks of neighbouring
// items that know how many visible positions and live formatting marks they
// hold, so a position is found by skipping whole blocks and the formats
// before a position by skipping blocks without any. A block is a run of the
// linked list itself (its first item and how many follow), so the index
// costs a few words per block, not per item.
struct Block {
    Item *first = nullptr;
    std::uint32_t count = 0;
    std::uint32_t formats = 0;
    std::uint64_t visible = 0;
    std::uint32_t ordinal = 0;
};

class ItemIndex {
public:
    ItemIndex() = default;
    ItemIndex(const ItemIndex &) = delete;
    ItemIndex &operator=(const ItemIndex &) = delete;
    ~ItemIndex();

    // Adds the item, already linked right after `left` (at the front without
    // one), to the index.
    void insertAfter(Item *left, Item *item);
    // Takes the item out of the index; call it before unlinking the item.
    void remove(Item *item);
    // The item's visible length or live-format state changed by these amounts.
    void adjust(Item *item, std::int64_t visibleDelta, int formatDelta);

    std::uint64_t visibleLength() const { return m_visible; }

    // The visible item holding position `index` (1 to visibleLength()):
    // the item and how many of its units lie at or before the position.
    struct Hit {
        Item *item = nullptr;
        Clock offset = 0;
    };
    Hit locate(std::uint64_t index);
    // The visible positions before `item` (which is in the index).
    std::uint64_t positionOf(const Item *item) const;

    // The live formatting marks before `item` (which is in the index), the
    // nearest first, until `visit` returns false.
    template <typename Visit>
    void formatsBefore(Item *item, Visit visit) const;

private:
    void splitBlock(Block *block);
    void renumberFrom(std::size_t ordinal);
    // A change in `block` moves the positions of every block after it.
    void changed(const Block *block)
    {
        if (block->ordinal < m_cachedOrdinal)
            m_cachedOrdinal = 0, m_cachedBefore = 0;
    }

    std::vector<Block *> m_blocks;
    std::uint64_t m_visible = 0;
    // Where the last position was found: a block and the visible positions
    // before it. Typing stays near it, so the next search starts there.
    std::size_t m_cachedOrdinal = 0;
    std::uint64_t m_cachedBefore = 0;
};

template <typename Visit>
void ItemIndex::formatsBefore(Item *item, Visit visit) const
{
    const Block *block = item->block;
    // Within the item's own block, then block by block to the front,
    // reading only blocks that hold a live mark.
    for (Item *candidate = item->left; candidate && candidate->block == block; candidate = candidate->left)
        if (candidate->visibleFormat() && !visit(candidate))
            return;
    for (std::size_t ordinal = block->ordinal; ordinal > 0;) {
        const Block *before = m_blocks[--ordinal];
        if (before->formats == 0)
            continue;
        Item *candidate = m_blocks[ordinal + 1]->first->left;
        for (std::uint32_t n = 0; n < before->count; ++n, candidate = candidate->left)
            if (candidate->visibleFormat() && !visit(candidate))
                return;
    }
}

// A shared type: a list (items without a key) and a map (the newest item
// of each key, the older ones linked to its left).
struct Type {
    Item *start = nullptr;
    QHash<QString, Item *> map;
    Item *item = nullptr; // the item that holds a nested type; none for a root
    QString rootName;
    QString nodeName; // XmlElement and XmlHook
    TypeRef ref = TypeRef::Unknown;
    bool isText = false;        // behaves as a text (formatting cleanups)
    bool hasFormatting = false; // a formatting mark was ever integrated
    ItemIndex index;
    // Live formatting marks of the list by key.
    QHash<QString, int> formatKeys;
};

} // namespace velto::crdt
