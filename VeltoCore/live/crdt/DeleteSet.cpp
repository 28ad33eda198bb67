/*
 * Collects deleted clock ranges per client, joins them and writes them out. Adding just appends,
 * so ranges may be unsorted or overlap until sortAndMerge runs; merge runs it itself, while write
 * puts out the ranges as they stand.
 */
#include "VeltoCore/live/crdt/DeleteSet.h"

#include "VeltoCore/live/Lib0.h"

#include <algorithm>

namespace velto::crdt {

void DeleteSet::add(std::uint64_t client, std::uint64_t clock, std::uint64_t length)
{
    if (length == 0)
        return;
    // Zero lengths are turned away first, so they leave no empty client entry behind and the
    // client is listed in m_order once.
    auto &ranges = m_clients[client];
    if (ranges.empty())
        m_order.push_back(client);
    ranges.push_back({clock, length});
}

void DeleteSet::sortAndMerge()
{
    for (auto &[client, ranges] : m_clients) {
        std::sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return a.clock < b.clock; });
        // Joined ranges are packed to the front, j counting those kept: (0,3), (2,4), (8,1) become
        // (0,6), (8,1).
        std::size_t j = 1;
        for (std::size_t i = 1; i < ranges.size(); ++i) {
            Range &left = ranges[j - 1];
            const Range &right = ranges[i];
            if (left.clock + left.length >= right.clock)
                left.length = std::max(left.length, right.clock + right.length - left.clock);
            else
                ranges[j++] = right;
        }
        // An empty list is skipped, since j starts at 1 and resizing would add a range.
        if (!ranges.empty())
            ranges.resize(j);
    }
}

void DeleteSet::merge(const DeleteSet &other)
{
    for (const std::uint64_t client : other.m_order) {
        const auto &ranges = other.m_clients.at(client);
        auto &mine = m_clients[client];
        if (mine.empty())
            m_order.push_back(client);
        mine.insert(mine.end(), ranges.begin(), ranges.end());
    }
    sortAndMerge();
}

void DeleteSet::write(Lib0::Writer &out) const
{
    out.writeVarUint(m_clients.size());
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it) {
        out.writeVarUint(it->first);
        out.writeVarUint(it->second.size());
        for (const Range &range : it->second) {
            out.writeVarUint(range.clock);
            out.writeVarUint(range.length);
        }
    }
}

} // namespace velto::crdt
