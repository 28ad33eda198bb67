#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringView>

// Where a passage first occurs in a long text that a review import keeps
// writing into: the text in blocks, each with a small filter of the
// eight-unit pieces that start in it, so a search reads only the blocks
// that may hold the passage's first piece. An edit widens the filters of the
// blocks it touches (a filter may answer "maybe" wrongly, never "no") and
// moves the blocks after it.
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
        QList<quint64> bits;
    };
    void add(Block &block, QStringView piece);
    bool mayHold(const Block &block, QStringView piece) const;
    bool mayHoldHash(const Block &block, quint64 pieceHash) const;
    qsizetype blockAt(qint64 position) const;

    QList<Block> m_blocks;
};

} // namespace velto::PassageLocating
