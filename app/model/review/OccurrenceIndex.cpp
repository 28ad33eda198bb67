#include "app/model/review/OccurrenceIndex.h"
#include "app/model/review/PieceHash.h"

#include "VeltoCore/foundation/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <bit>

namespace velto::PassageLocating {

namespace {

constexpr qsizetype occurrenceBlockLength = 4096;
// Eight bits for each piece of a block, two probes: about one "maybe" in
// fifty where the piece is absent.
constexpr qsizetype filterBits = occurrenceBlockLength * 8;
constexpr quint64 occurrenceBitMask = quint64(filterBits - 1);
// A block's filter also holds the pieces that start this little after its
// end, so that every piece of a passage up to this far into it is in the
// filter of the block the passage starts in: a search asks for them all.
constexpr qsizetype reach = 4 * OccurrenceIndex::pieceLength;
// Threads that make a long text's index.
constexpr qsizetype indexThreads = 3;

} // namespace

OccurrenceIndex::OccurrenceIndex(const QString &text)
{
    for (qint64 start = 0; start < text.size() || m_blocks.isEmpty(); start += occurrenceBlockLength) {
        m_blocks.append({start, std::min<qint64>(start + occurrenceBlockLength, text.size()), m_blocks.size()});
        if (text.isEmpty())
            break;
    }
    m_columns = m_blocks.size();
    m_words = m_columns / 64 + 1;
    m_rows.assign(size_t(filterBits * m_words), 0);
    indexColumns();
    // Sixty-four blocks at a time, each block's filter made on its own and
    // then laid into the rows a word at a time: made bit by bit straight
    // into the rows, every piece would be a miss of the cache. Each group of
    // sixty-four writes its own word of every row, so the groups are made
    // side by side.
    const qsizetype groups = (m_blocks.size() + 63) / 64;
    const auto makeGroup = [&](qsizetype group, std::vector<quint64> &filters) {
        std::fill(filters.begin(), filters.end(), 0);
        const qsizetype count = std::min<qsizetype>(64, m_blocks.size() - group * 64);
        for (qsizetype b = 0; b < count; ++b) {
            quint64 *filter = filters.data() + b * (filterBits / 64);
            const Block &block = m_blocks.at(group * 64 + b);
            const qint64 last = std::min<qint64>(block.end + reach, text.size() - pieceLength + 1);
            for (qint64 at = block.start; at < last; ++at) {
                const quint64 h = pieceHash(QStringView(text).mid(at, pieceLength));
                for (const quint64 probe : {h & occurrenceBitMask, (h >> 32) & occurrenceBitMask})
                    filter[probe >> 6] |= quint64(1) << (probe & 63);
            }
        }
        for (qsizetype w = 0; w < filterBits / 64; ++w) {
            for (qsizetype b = 0; b < count; ++b) {
                for (quint64 bits = filters[size_t(b * (filterBits / 64) + w)]; bits; bits &= bits - 1) {
                    const qsizetype row = w * 64 + std::countr_zero(bits);
                    m_rows[size_t(row * m_words + group)] |= quint64(1) << b;
                }
            }
        }
    };
    // A thread takes groups in turn, with a filter buffer of its own.
    const int threads = int(std::min<qsizetype>(groups, indexThreads));
    std::atomic<qsizetype> nextGroup{0};
    ParallelFor::forEachIndex(threads, threads, [&](qsizetype) {
        std::vector<quint64> filters(size_t(64 * filterBits / 64));
        for (qsizetype group = nextGroup++; group < groups; group = nextGroup++)
            makeGroup(group, filters);
    });
}

void OccurrenceIndex::addToColumn(qsizetype column, quint64 h)
{
    const qsizetype word = column / 64;
    const quint64 bit = quint64(1) << (column % 64);
    for (const quint64 probe : {h & occurrenceBitMask, (h >> 32) & occurrenceBitMask})
        m_rows[size_t(qsizetype(probe) * m_words + word)] |= bit;
}

void OccurrenceIndex::addPiece(const QString &text, qint64 at)
{
    const quint64 h = pieceHash(QStringView(text).mid(at, pieceLength));
    const qsizetype block = blockAt(at);
    addToColumn(m_blocks.at(block).column, h);
    for (qsizetype k = block - 1; k >= 0 && m_blocks.at(k).end > at - reach; --k)
        addToColumn(m_blocks.at(k).column, h);
}

qsizetype OccurrenceIndex::newColumn()
{
    if (!m_freeColumns.empty()) {
        const qsizetype column = m_freeColumns.back();
        m_freeColumns.pop_back();
        return column;
    }
    if (m_columns == m_words * 64)
        growColumns();
    return m_columns++;
}

void OccurrenceIndex::growColumns()
{
    const qsizetype words = m_words * 2;
    std::vector<quint64> rows(size_t(filterBits * words), 0);
    for (qsizetype r = 0; r < filterBits; ++r)
        std::copy_n(m_rows.begin() + r * m_words, m_words, rows.begin() + r * words);
    m_rows = std::move(rows);
    m_words = words;
}

void OccurrenceIndex::clearColumn(qsizetype column)
{
    const qsizetype word = column / 64;
    const quint64 keep = ~(quint64(1) << (column % 64));
    for (qsizetype r = 0; r < filterBits; ++r)
        m_rows[size_t(r * m_words + word)] &= keep;
}

void OccurrenceIndex::orColumnInto(qsizetype target, qsizetype source)
{
    const qsizetype from = source / 64;
    const qsizetype to = target / 64;
    const int fromBit = int(source % 64);
    const int toBit = int(target % 64);
    for (qsizetype r = 0; r < filterBits; ++r) {
        const size_t row = size_t(r * m_words);
        m_rows[row + to] |= ((m_rows[row + from] >> fromBit) & 1) << toBit;
    }
}

void OccurrenceIndex::indexColumns()
{
    m_blockOfColumn.assign(size_t(m_columns), -1);
    for (qsizetype k = 0; k < m_blocks.size(); ++k)
        m_blockOfColumn[size_t(m_blocks.at(k).column)] = k;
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
    // The rows of the needle's pieces up to `reach` into it: a block where
    // it starts has every one of them in its filter.
    const quint64 *rows[2 * (reach / pieceLength + 1)];
    int rowCount = 0;
    for (qsizetype offset = 0; offset <= reach && offset + pieceLength <= needle.size(); offset += pieceLength) {
        const quint64 h = pieceHash(needle.sliced(offset, pieceLength));
        for (const quint64 probe : {h & occurrenceBitMask, (h >> 32) & occurrenceBitMask})
            rows[rowCount++] = m_rows.data() + qsizetype(probe) * m_words;
    }
    QList<qsizetype> candidates;
    for (qsizetype w = 0; w < m_words; ++w) {
        quint64 bits = rows[0][w];
        for (int r = 1; r < rowCount && bits; ++r)
            bits &= rows[r][w];
        for (; bits; bits &= bits - 1) {
            const qsizetype column = w * 64 + std::countr_zero(bits);
            const qsizetype block = column < m_columns ? m_blockOfColumn[size_t(column)] : -1;
            if (block >= 0)
                candidates.append(block);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    for (const qsizetype k : std::as_const(candidates)) {
        const Block &block = m_blocks.at(k);
        if (block.end <= block.start)
            continue;
        const qsizetype span = std::min<qsizetype>(block.end - block.start + needle.size() - 1, text.size() - block.start);
        const qsizetype found = QStringView(text).mid(block.start, span).indexOf(needle);
        if (found >= 0 && block.start + found < block.end)
            return block.start + found;
    }
    return -1;
}

void OccurrenceIndex::insertFreshBlocks(qsizetype position, qint64 from, qint64 to, const QString &text)
{
    qsizetype k = position;
    for (qint64 start = from; start < to; start += occurrenceBlockLength, ++k)
        m_blocks.insert(k, Block{start, std::min<qint64>(start + occurrenceBlockLength, to), newColumn()});
    for (qsizetype j = position; j < k; ++j) {
        const Block &block = m_blocks.at(j);
        const qint64 last = std::min<qint64>(block.end + reach, text.size() - pieceLength + 1);
        for (qint64 at = block.start; at < last; ++at)
            addToColumn(block.column, pieceHash(QStringView(text).mid(at, pieceLength)));
    }
}

void OccurrenceIndex::replaced(TextRange window, qsizetype newLength, const QString &text)
{
    const qint64 delta = newLength - window.length;
    // The blocks the window touches become one, holding all their pieces.
    const qsizetype first = blockAt(window.location);
    const qsizetype last = blockAt(std::max<qint64>(window.location, window.end() - 1));
    Block &merged = m_blocks[first];
    for (qsizetype k = first + 1; k <= last; ++k) {
        const qsizetype column = m_blocks.at(k).column;
        orColumnInto(merged.column, column);
        clearColumn(column);
        m_freeColumns.push_back(column);
        merged.end = m_blocks.at(k).end;
    }
    if (last > first)
        m_blocks.remove(first + 1, last - first);
    m_blocks[first].end += delta;
    for (qsizetype k = first + 1; k < m_blocks.size(); ++k) {
        m_blocks[k].start += delta;
        m_blocks[k].end += delta;
    }
    // A block grown past twice its length is read again as blocks of its
    // own, so that no filter fills up.
    const Block grown = m_blocks.at(first);
    if (grown.end - grown.start > 2 * occurrenceBlockLength) {
        clearColumn(grown.column);
        m_freeColumns.push_back(grown.column);
        m_blocks.remove(first);
        insertFreshBlocks(first, grown.start, grown.end, text);
    }
    indexColumns();
    // Every piece that starts in the new text or runs into it, and those
    // that now start within reach of an earlier block's end.
    const qint64 from = std::max<qint64>(0, window.location - pieceLength + 1);
    const qint64 to = std::min<qint64>(window.location + newLength + reach, text.size() - pieceLength + 1);
    for (qint64 at = from; at < to; ++at)
        addPiece(text, at);
}

} // namespace velto::PassageLocating
