#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace velto::Lib0 {
class Writer;
}

namespace velto::crdt {

// Deleted clock ranges by client id: what an update says was deleted, what
// a transaction deleted, and deletions that wait for their items.
class DeleteSet {
public:
    struct Range {
        std::uint64_t clock = 0;
        std::uint64_t length = 0;
    };

    void add(std::uint64_t client, std::uint64_t clock, std::uint64_t length);
    // Sorts each client's ranges and joins the ones that touch or overlap.
    void sortAndMerge();
    void merge(const DeleteSet &other);
    bool empty() const { return m_clients.empty(); }

    const std::map<std::uint64_t, std::vector<Range>> &clients() const { return m_clients; }
    // The clients in the order their first range was added.
    const std::vector<std::uint64_t> &order() const { return m_order; }

    // Clients in descending order, each: client, range count, then clock
    // and length of each range (all varuints).
    void write(Lib0::Writer &out) const;

private:
    std::map<std::uint64_t, std::vector<Range>> m_clients;
    std::vector<std::uint64_t> m_order;
};

} // namespace velto::crdt
