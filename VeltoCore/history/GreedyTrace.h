#pragma once

#include <QtGlobal>

#include <vector>

// The forward greedy search of Myers' difference algorithm over two
// sequences of line numbers, keeping its rows for a second walk that goes
// from the last row back to the first (a backtrack, or a walk that needs
// "how far is this point from the end"). Row d holds, for every diagonal
// k = x − y of the parity of d, the furthest x on that diagonal that d edits
// reach from (0, 0) without leaving the grid.
//
// The whole trace grows with the square of the edit distance; past a memory
// budget only evenly spaced rows are kept, and the rows between two of them
// are computed again when the walk comes to them. Memory stays within the
// budget plus one row per checkpoint, and the work at most triples.
namespace velto {

class GreedyTrace {
public:
    static constexpr qint32 unreachable = -1;

    GreedyTrace(const int *a, qsizetype n, const int *b, qsizetype m);

    // Runs the search. False when it would take more than `workLimit` steps
    // (diagonal visits plus matched lines) or when even the checkpoints
    // would pass the budget, so the caller can take another route.
    bool search(qint64 workLimit, qsizetype memoryBudget);

    // The number of edits of a shortest script.
    qsizetype distance() const { return m_distance; }

    // Row d: `d + 1` values, the one of diagonal k at index (k + d) / 2, each
    // the furthest x or `unreachable`. Rows must be asked for in decreasing
    // order of d; a returned row stays valid until the next call.
    const qint32 *row(qsizetype d);

    // The furthest x on diagonal k within `d` edits, or `unreachable` (also
    // for a diagonal of the other parity or outside the row).
    static qint32 at(const qint32 *row, qsizetype d, qsizetype k)
    {
        if (k < -d || k > d || ((k + d) & 1) != 0)
            return unreachable;
        return row[(k + d) / 2];
    }

private:
    // Computes row d into `out` from row d − 1; true when (n, m) is reached.
    bool step(const qint32 *previous, qsizetype d, qint32 *out, qint64 &work) const;
    qsizetype slide(qsizetype x, qsizetype k) const;

    const int *m_a;
    const int *m_b;
    qsizetype m_n;
    qsizetype m_m;
    qsizetype m_distance = -1;

    // Every row d at m_offsets[d] while the trace fits the budget; otherwise
    // the checkpoints (multiples of m_spacing) and one block of rows after
    // the checkpoint that precedes the rows being walked.
    bool m_complete = false;
    std::vector<qint32> m_rows;
    std::vector<size_t> m_offsets;
    qsizetype m_spacing = 0;
    std::vector<std::vector<qint32>> m_checkpoints;
    qsizetype m_blockStart = -1;
    std::vector<qint32> m_block;
    std::vector<size_t> m_blockOffsets;
};

} // namespace velto
