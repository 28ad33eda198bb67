#include "app/model/review/OccurrenceIndex.h"
#include "app/model/review/PieceHash.h"

#include <algorithm>

namespace velto::PassageLocating {

namespace {

constexpr qsizetype occurrenceBlockLength = 4096;
// Eight bits for each piece of a block, two probes: about one "maybe" in
// fifty where the piece is absent.
constexpr qsizetype occurrenceBlockWords = occurrenceBlockLength * 8 / 64;
constexpr quint64 occurrenceBitMask = quint64(occurrenceBlockWords * 64 - 1);

} // namespace

OccurrenceIndex::OccurrenceIndex(const QString &text)
{
    for (qint64 start = 0; start < text.size() || m_blocks.isEmpty(); start += occurrenceBlockLength) {
        Block block{start, std::min<qint64>(start + occurrenceBlockLength, text.size()), QList<quint64>(occurrenceBlockWords, 0)};
        for (qint64 at = block.start; at < block.end && at + pieceLength <= text.size(); ++at)
            add(block, QStringView(text).mid(at, pieceLength));
        m_blocks.append(std::move(block));
        if (text.isEmpty())
            break;
    }
}

void OccurrenceIndex::add(Block &block, QStringView piece)
{
    const quint64 h = pieceHash(piece);
    for (const quint64 probe : {h & occurrenceBitMask, (h >> 32) & occurrenceBitMask})
        block.bits[qsizetype(probe >> 6)] |= quint64(1) << (probe & 63);
}

bool OccurrenceIndex::mayHold(const Block &block, QStringView piece) const
{
    return mayHoldHash(block, pieceHash(piece));
}

bool OccurrenceIndex::mayHoldHash(const Block &block, quint64 h) const
{
    for (const quint64 probe : {h & occurrenceBitMask, (h >> 32) & occurrenceBitMask})
        if (!(block.bits.at(qsizetype(probe >> 6)) & (quint64(1) << (probe & 63))))
            return false;
    return true;
}

qsizetype OccurrenceIndex::blockAt(qint64 position) const
{
    // The last block that starts at or before the position.
    const auto after = std::upper_bound(m_blocks.cbegin(), m_blocks.cend(), position,
                                        [](qint64 p, const Block &b) { return p < b.start; });
    return std::max<qsizetype>(0, (after - m_blocks.cbegin()) - 1);
}

qsizetype OccurrenceIndex::firstOccurrence(const QString &text, QStringView needle) const
{
    if (needle.size() < pieceLength)
        return text.indexOf(needle);
    const QStringView first = needle.first(pieceLength);
    // The needle's second piece starts in the same block as its first or
    // in one of those right after it: a block whose filter only happens to
    // answer "maybe" for the first is mostly ruled out by the second.
    const QStringView second = needle.size() >= 2 * pieceLength ? needle.sliced(pieceLength, pieceLength) : QStringView();
    const quint64 firstHash = pieceHash(first);
    const quint64 secondHash = second.isEmpty() ? 0 : pieceHash(second);
    for (qsizetype k = 0; k < m_blocks.size(); ++k) {
        const Block &block = m_blocks.at(k);
        if (block.end <= block.start || !mayHoldHash(block, firstHash))
            continue;
        if (!second.isEmpty()) {
            bool may = false;
            for (qsizetype j = k; j < m_blocks.size() && m_blocks.at(j).start < block.end + pieceLength && !may; ++j)
                may = mayHoldHash(m_blocks.at(j), secondHash);
            if (!may)
                continue;
        }
        const qsizetype span = std::min<qsizetype>(block.end - block.start + needle.size() - 1, text.size() - block.start);
        const qsizetype found = QStringView(text).mid(block.start, span).indexOf(needle);
        if (found >= 0 && block.start + found < block.end)
            return block.start + found;
    }
    return -1;
}

void OccurrenceIndex::replaced(TextRange window, qsizetype newLength, const QString &text)
{
    const qint64 delta = newLength - window.length;
    // The blocks the window touches become one, holding all their pieces.
    const qsizetype first = blockAt(window.location);
    qsizetype last = blockAt(std::max<qint64>(window.location, window.end() - 1));
    Block &merged = m_blocks[first];
    for (qsizetype k = first + 1; k <= last; ++k) {
        for (qsizetype w = 0; w < occurrenceBlockWords; ++w)
            merged.bits[w] |= m_blocks.at(k).bits.at(w);
        merged.end = m_blocks.at(k).end;
    }
    if (last > first)
        m_blocks.remove(first + 1, last - first);
    merged.end += delta;
    for (qsizetype k = first + 1; k < m_blocks.size(); ++k) {
        m_blocks[k].start += delta;
        m_blocks[k].end += delta;
    }
    // A block grown past twice its length is read again as blocks of its
    // own, so that no filter fills up.
    if (merged.end - merged.start > 2 * occurrenceBlockLength) {
        QList<Block> fresh;
        for (qint64 start = merged.start; start < merged.end; start += occurrenceBlockLength) {
            Block block{start, std::min<qint64>(start + occurrenceBlockLength, merged.end),
                        QList<quint64>(occurrenceBlockWords, 0)};
            for (qint64 at = block.start; at < block.end && at + pieceLength <= text.size(); ++at)
                add(block, QStringView(text).mid(at, pieceLength));
            fresh.append(std::move(block));
        }
        m_blocks.remove(first);
        for (qsizetype k = 0; k < fresh.size(); ++k)
            m_blocks.insert(first + k, std::move(fresh[k]));
    }
    // Every piece that starts in the new text or runs into it.
    const qint64 from = std::max<qint64>(0, window.location - pieceLength + 1);
    const qint64 to = std::min<qint64>(window.location + newLength, text.size() - pieceLength + 1);
    for (qint64 at = from; at < to; ++at)
        add(m_blocks[blockAt(at)], QStringView(text).mid(at, pieceLength));
}

} // namespace velto::PassageLocating
