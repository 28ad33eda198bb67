/*
 * Keeps a linked list of items searchable by visible position, by laying blocks over it that each
 * sum up a run of neighbours. Inserting, removing and adjusting update the sums of one block and
 * the total, so a search can skip whole blocks and walk items only in the last one. Each block
 * stores its own place in the vector, which has to be renumbered whenever a block is added or
 * dropped. Searches start from a remembered block, and a change ahead of that block resets the
 * memory.
 */
#include "VeltoCore/live/crdt/Structs.h"

#include <algorithm>

namespace velto::crdt {

namespace {

// Blocks are split in halves when they pass this many items.
constexpr std::uint32_t maximumBlockItems = 128;

} // namespace

// Frees the blocks only; the items they point to are left alone.
ItemIndex::~ItemIndex()
{
    for (Block *block : m_blocks)
        delete block;
}

void ItemIndex::renumberFrom(std::size_t ordinal)
{
    for (std::size_t i = ordinal; i < m_blocks.size(); ++i)
        m_blocks[i]->ordinal = std::uint32_t(i);
}

// The first half stays in place and the rest moves to a new block: 129 items become 64 and 65.
// Only the moved items are summed, and the old block keeps the difference, so the total does not
// change.
void ItemIndex::splitBlock(Block *full)
{
    changed(full);
    auto *half = new Block;
    const std::uint32_t keep = full->count / 2;
    Item *item = full->first;
    for (std::uint32_t i = 0; i < keep; ++i)
        item = item->right;
    half->first = item;
    half->count = full->count - keep;
    for (std::uint32_t i = 0; i < half->count; ++i, item = item->right) {
        item->block = half;
        half->visible += item->visibleLength();
        half->formats += item->visibleFormat() ? 1 : 0;
    }
    full->count = keep;
    full->visible -= half->visible;
    full->formats -= half->formats;
    m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(full->ordinal + 1), half);
    renumberFrom(full->ordinal + 1);
}

void ItemIndex::insertAfter(Item *left, Item *item)
{
    Block *block;
    if (!left || !left->block) {
        if (m_blocks.empty()) {
            m_blocks.push_back(new Block);
            m_blocks.front()->ordinal = 0;
        }
        block = m_blocks.front();
        // A new front item has to become the block's first, or walks from there would miss it.
        block->first = item;
    } else {
        block = left->block;
    }
    changed(block);
    ++block->count;
    item->block = block;
    const std::uint64_t visible = item->visibleLength();
    block->visible += visible;
    block->formats += item->visibleFormat() ? 1 : 0;
    m_visible += visible;
    if (block->count > maximumBlockItems)
        splitBlock(block);
}

void ItemIndex::remove(Item *item)
{
    Block *block = item->block;
    if (!block)
        return;
    changed(block);
    const std::uint64_t visible = item->visibleLength();
    block->visible -= visible;
    block->formats -= item->visibleFormat() ? 1 : 0;
    m_visible -= visible;
    item->block = nullptr;
    if (--block->count == 0) {
        const std::size_t ordinal = block->ordinal;
        // The remembered block is the erased one or sits behind it, so its ordinal would no longer
        // fit.
        if (ordinal <= m_cachedOrdinal)
            m_cachedOrdinal = 0, m_cachedBefore = 0;
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(ordinal));
        delete block;
        renumberFrom(ordinal);
    } else if (block->first == item) {
        // Still in this block, since the count is not zero, and reachable because the item is not
        // unlinked yet.
        block->first = item->right;
    }
}

// Items keep no record of what they added to the sums, so the caller must pass the exact
// difference, negative when content is deleted.
void ItemIndex::adjust(Item *item, std::int64_t visibleDelta, int formatDelta)
{
    Block *block = item->block;
    if (!block)
        return;
    changed(block);
    block->visible = std::uint64_t(std::int64_t(block->visible) + visibleDelta);
    block->formats = std::uint32_t(int(block->formats) + formatDelta);
    m_visible = std::uint64_t(std::int64_t(m_visible) + visibleDelta);
}

// A deleted item gets the position of the gap it lies in.
std::uint64_t ItemIndex::positionOf(const Item *item) const
{
    const Block *block = item->block;
    std::uint64_t before = 0;
    for (std::uint32_t ordinal = 0; ordinal < block->ordinal; ++ordinal)
        before += m_blocks[ordinal]->visible;
    for (const Item *left = block->first; left != item; left = left->right)
        before += left->visibleLength();
    return before;
}

ItemIndex::Hit ItemIndex::locate(std::uint64_t index)
{
    if (m_cachedOrdinal >= m_blocks.size())
        m_cachedOrdinal = 0, m_cachedBefore = 0;
    std::size_t ordinal = m_cachedOrdinal;
    std::uint64_t before = m_cachedBefore;
    // Back to the block the position lies in or after, then forward.
    while (ordinal > 0 && before >= index) {
        --ordinal;
        before -= m_blocks[ordinal]->visible;
    }
    for (; ordinal < m_blocks.size(); ++ordinal) {
        const Block *block = m_blocks[ordinal];
        // A position on a boundary belongs to the item that ends there. With blocks of 5 and 7,
        // position 5 is found in the first, and 6 in the second at offset 1.
        if (before + block->visible < index) {
            before += block->visible;
            continue;
        }
        m_cachedOrdinal = ordinal;
        m_cachedBefore = before;
        Item *item = block->first;
        for (std::uint32_t n = 0; n < block->count; ++n, item = item->right) {
            const std::uint64_t visible = item->visibleLength();
            if (visible && before + visible >= index)
                return {item, Clock(index - before)};
            before += visible;
        }
        return {};
    }
    return {};
}

} // namespace velto::crdt
