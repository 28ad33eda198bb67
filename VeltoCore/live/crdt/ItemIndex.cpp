#include "VeltoCore/live/crdt/Structs.h"

#include <algorithm>

namespace velto::crdt {

namespace {

// Blocks are split in halves when they pass this many items.
constexpr std::size_t maximumBlockItems = 128;

} // namespace

ItemIndex::~ItemIndex()
{
    for (Block *block : m_blocks)
        delete block;
}

qsizetype ItemIndex::slotOf(const Block *block, const Item *item)
{
    const auto &items = block->items;
    // Edits cluster at the end of what was just typed: look from both ends.
    const qsizetype size = qsizetype(items.size());
    for (qsizetype front = 0, back = size - 1; front <= back; ++front, --back) {
        if (items[std::size_t(back)] == item)
            return back;
        if (items[std::size_t(front)] == item)
            return front;
    }
    return -1;
}

void ItemIndex::renumberFrom(std::size_t ordinal)
{
    for (std::size_t i = ordinal; i < m_blocks.size(); ++i)
        m_blocks[i]->ordinal = std::uint32_t(i);
}

void ItemIndex::splitBlock(std::size_t ordinal)
{
    Block *full = m_blocks[ordinal];
    auto *half = new Block;
    const std::size_t keep = full->items.size() / 2;
    half->items.assign(full->items.begin() + std::ptrdiff_t(keep), full->items.end());
    full->items.resize(keep);
    for (Item *item : half->items) {
        item->block = half;
        half->visible += item->visibleLength();
        half->formats += item->visibleFormat() ? 1 : 0;
    }
    full->visible -= half->visible;
    full->formats -= half->formats;
    m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(ordinal + 1), half);
    renumberFrom(ordinal + 1);
}

void ItemIndex::insertAfter(Item *left, Item *item)
{
    Block *block;
    std::size_t slot;
    if (!left || !left->block) {
        if (m_blocks.empty()) {
            m_blocks.push_back(new Block);
            m_blocks.front()->ordinal = 0;
        }
        block = m_blocks.front();
        slot = 0;
    } else {
        block = left->block;
        slot = std::size_t(slotOf(block, left) + 1);
    }
    block->items.insert(block->items.begin() + std::ptrdiff_t(slot), item);
    item->block = block;
    const std::uint64_t visible = item->visibleLength();
    block->visible += visible;
    block->formats += item->visibleFormat() ? 1 : 0;
    m_visible += visible;
    if (block->items.size() > maximumBlockItems)
        splitBlock(block->ordinal);
}

void ItemIndex::remove(Item *item)
{
    Block *block = item->block;
    if (!block)
        return;
    const qsizetype slot = slotOf(block, item);
    if (slot >= 0)
        block->items.erase(block->items.begin() + slot);
    const std::uint64_t visible = item->visibleLength();
    block->visible -= visible;
    block->formats -= item->visibleFormat() ? 1 : 0;
    m_visible -= visible;
    item->block = nullptr;
    if (block->items.empty()) {
        const std::size_t ordinal = block->ordinal;
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(ordinal));
        delete block;
        renumberFrom(ordinal);
    }
}

void ItemIndex::adjust(Item *item, std::int64_t visibleDelta, int formatDelta)
{
    Block *block = item->block;
    if (!block)
        return;
    block->visible = std::uint64_t(std::int64_t(block->visible) + visibleDelta);
    block->formats = std::uint32_t(int(block->formats) + formatDelta);
    m_visible = std::uint64_t(std::int64_t(m_visible) + visibleDelta);
}

ItemIndex::Hit ItemIndex::locate(std::uint64_t index) const
{
    std::uint64_t before = 0;
    for (const Block *block : m_blocks) {
        if (before + block->visible < index) {
            before += block->visible;
            continue;
        }
        for (Item *item : block->items) {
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
