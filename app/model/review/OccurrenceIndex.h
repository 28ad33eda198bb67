#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// Where a passage first occurs in a long text that a review import keeps
// writing into: the text in blocks, each with a small filter of the
// eight-unit pieces that start in it or just after its end, so a search
// reads only the blocks that may hold the passage's first few pieces. The
// filters are kept bit by bit across the blocks (one row of blocks for each
// bit), so a search asks a few rows instead of every block. An edit widens
// the filters of the blocks it touches (a filter may answer "maybe"
// wrongly, never "no") and moves the blocks after it.
namespace velto::PassageLocating {

class OccurrenceIndex {
public:
    static constexpr qsizetype pieceLength = 8;

    explicit OccurrenceIndex(const QString &text);

    // text.indexOf(needle), the text being the one the index follows.
    qsizetype firstOccurrence(const QString &text, QStringView needle) const;
    // `window` of the old text was replaced; `text` is the new text.
    void replaced(TextRange window, qsizetype newLength, const QString &text);

private:
    struct Block {
        qint64 start = 0;
        qint64 end = 0;
        // Its column in the rows: blocks come and go, columns stay put.
        qsizetype column = 0;
    };
    // The piece starting at `at`, in the filter of its block and of the
    // blocks before it that end less than `reach` before it.
    void addPiece(const QString &text, qint64 at);
    void addToColumn(qsizetype column, quint64 pieceHash);
    // Blocks made afresh over [from, to) of the text, at `position`.
    void insertFreshBlocks(qsizetype position, qint64 from, qint64 to, const QString &text);
    qsizetype newColumn();
    void clearColumn(qsizetype column);
    void orColumnInto(qsizetype target, qsizetype source);
    void growColumns();
    void indexColumns();
    qsizetype blockAt(qint64 position) const;

    QList<Block> m_blocks;
    // Row r holds, for each column, whether bit r of its block's filter is set.
    std::vector<quint64> m_rows;
    qsizetype m_words = 0; // per row
    std::vector<qsizetype> m_freeColumns;
    std::vector<qsizetype> m_blockOfColumn; // -1 for a free column
    qsizetype m_columns = 0;
};

} // namespace velto::PassageLocating
