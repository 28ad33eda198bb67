// The check of terms spelled several ways ("data set", "data-set",
// "dataset"), linear in the text and spread over a few threads. Every
// document's words are read once and counted by the hash of their
// spelling in the reading thread's own tables, allocating nothing per word.
// Two words in a row are a spelling too ("data set"), but most pairs can
// never be one of two: a pair is counted only when another spelling of its
// key could come twice (a word, the same two words spelled otherwise, or
// two words that cut the key elsewhere), which the counted words tell.
// Only the terms then found written two ways, each more than once, are
// gathered again with their text, which decides what is shown.
#include "app/navigation/audit/ManuscriptAudit.h"
#include "app/navigation/audit/TermWords.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <vector>

namespace velto::ManuscriptAudit {

namespace {
// The helpers share a name of their own: the files of a target may be
// compiled as one.
namespace termscan {

using namespace TermWords;

// A bijective mix of a hash, one multiplication: its low bits serve a
// table and its top bits choose a shard. Never zero, the empty cell's mark.
quint64 spread(quint64 h)
{
    const quint64 mixed = h * 0xff51afd7ed558ccdull;
    const quint64 probe = mixed ^ (mixed >> 29);
    return probe ? probe : 1;
}

// A key, by the hash and length of its units.
quint64 keyProbe(quint64 keyHash, qint32 length)
{
    return spread(keyHash + quint64(length) * 0x9E3779B97F4A7C15ull);
}

// Every spelling of a key falls in the same shard, so that each shard is
// put together by one thread alone and no table is shared while written.
constexpr size_t shardCount = 16;
constexpr int shardShift = 28;
constexpr quint32 placeMask = (1u << shardShift) - 1;

size_t shardOf(quint64 probe)
{
    return size_t(probe >> 60);
}

quint32 slotOf(size_t shard, size_t place)
{
    return quint32(shard << shardShift) | quint32(place);
}

// Below this much text a thread more costs more than it saves; below this
// many spellings, so does a thread more for putting the tables together.
constexpr qsizetype unitsPerThread = 32768;
constexpr size_t spellingsPerThread = 8192;

// An open-addressed table of cells keyed by a non-zero, well-mixed 64-bit
// probe: no allocation per entry.
template <typename Cell>
class FlatTable {
public:
    explicit FlatTable(size_t expected = 8)
    {
        size_t capacity = 16;
        while (capacity < expected * 2)
            capacity *= 2;
        m_cells.resize(capacity);
    }

    // The cell of the probe; `made` tells whether it was empty.
    Cell &claim(quint64 probe, bool &made)
    {
        if ((m_used + 1) * 10 >= m_cells.size() * 7)
            grow();
        Cell &cell = m_cells[place(m_cells, probe)];
        made = cell.probe == 0;
        if (made) {
            cell.probe = probe;
            ++m_used;
        }
        return cell;
    }
    Cell &claim(quint64 probe)
    {
        bool made = false;
        return claim(probe, made);
    }
    const Cell *find(quint64 probe) const
    {
        const Cell &cell = m_cells[place(m_cells, probe)];
        return cell.probe == probe ? &cell : nullptr;
    }
    const std::vector<Cell> &cells() const { return m_cells; }

private:
    static size_t place(const std::vector<Cell> &cells, quint64 probe)
    {
        const size_t mask = cells.size() - 1;
        size_t at = size_t(probe) & mask;
        while (cells[at].probe != 0 && cells[at].probe != probe)
            at = (at + 1) & mask;
        return at;
    }
    void grow()
    {
        std::vector<Cell> bigger(m_cells.size() * 2);
        for (const Cell &cell : m_cells) {
            if (cell.probe != 0)
                bigger[place(bigger, cell.probe)] = cell;
        }
        m_cells = std::move(bigger);
    }

    std::vector<Cell> m_cells;
    size_t m_used = 0;
};

// A table that remembers the order in which its keys first came.
template <typename Value>
class FirstSeenTable {
public:
    Value &operator[](const QString &key)
    {
        const auto found = m_index.constFind(key);
        if (found != m_index.constEnd())
            return m_entries[*found].second;
        m_index.insert(key, m_entries.size());
        m_entries.append({key, Value()});
        return m_entries.last().second;
    }
    const QList<std::pair<QString, Value>> &entries() const { return m_entries; }

private:
    QHash<QString, qsizetype> m_index;
    QList<std::pair<QString, Value>> m_entries;
};

// A word as a document keeps it: a long manuscript holds millions.
struct Word {
    qint32 start = 0;
    qint32 end = 0;
    qint32 keyCharacters = 0;
    quint32 spelling = 0; // its slot among the reading thread's spellings, then among all
};

// One lowercased spelling of a word, in one cache line: what every pair
// of words asks first.
struct alignas(64) Spelling {
    quint64 lowerHash = 0;
    quint64 keyHash = 0;
    qint32 lowerLength = 0;
    qint32 keyLength = 0;
    // Where its key can be cut into the key of a word that comes twice and
    // the rest: at `cutsFrom`, the rests after a head, then the heads
    // before a tail.
    qint32 cutsFrom = 0;
    qint32 headCuts = 0;
    qint32 tailCuts = 0;
    bool respelled = false; // another spelling of its key comes twice or more
    bool leads = false;     // its key begins a longer key of a word that comes twice or more
    qint32 count = 0;       // every time, as a pair's word too
    qint32 uncounted = 0;   // of those, the times with fewer than four characters of key
    // Where it was first read: its key's units are read again from there.
    qint32 document = 0;
    qint32 start = 0;
    qint32 end = 0;
};

// Where a spelling is kept, and, in a reading thread's table, how often it
// came: a word is counted in one small cell.
struct PlaceCell {
    quint64 probe = 0;
    quint32 place = 0;
    qint32 count = 0;
};

// What a pair of words asks of each spelling first, a byte each.
enum Trait : quint8 {
    respelledTrait = 1, // another spelling of its key comes twice or more
    headCutTrait = 2,   // its key holds a repeated word's key, then the beginning of another's
    leadsTrait = 4,     // its key begins a longer key of a repeated word
    keylessTrait = 8,   // it has no key ("----")
};

// A key: how many of its spellings come twice or more as words, and how
// many are counted more than once as terms (words and pairs).
struct KeyCell {
    quint64 probe = 0;
    qint32 repeatedWords = 0;
    qint32 repeatedTerms = 0;
};

struct PrefixCell {
    quint64 probe = 0;
};

// A pair's lowercased spelling and how often it comes.
struct PairCell {
    quint64 probe = 0;
    quint64 keyProbe = 0;
    qint32 count = 0;
};

// A spelling as written, among one document's: where its text and count
// are kept.
struct FormCell {
    quint64 probe = 0;
    quint32 place = 0;
};

// A spelling as written, with how often it came; `document` is the first
// that holds it.
struct WrittenForm {
    QString text;
    int count = 0;
    size_t document = 0;
};

// A stretch of a key beside a cut: its hash and length.
struct Cut {
    quint64 hash = 0;
    qint32 length = 0;
};

struct Shard {
    FlatTable<PlaceCell> places;
    std::vector<Spelling> spellings;
    std::vector<quint8> traits;   // by spelling
    std::vector<char> candidates; // by spelling: its key is written two ways, each more than once
    FlatTable<KeyCell> keys;
    FlatTable<PrefixCell> prefixes; // the beginnings of the keys of words that come twice or more
    std::vector<Cut> cuts;
    FlatTable<PairCell> pairs;
};

// What one reading thread writes: its own tables, put together shard by
// shard.
struct ReaderTables {
    FlatTable<PlaceCell> places; // a spelling's slot among the thread's
    std::array<std::vector<Spelling>, shardCount> spellings;
    std::array<std::vector<quint32>, shardCount> merged; // its spellings' slots among all
    std::array<FlatTable<PairCell>, shardCount> pairs;
};

struct DocumentWords {
    QString prose;
    std::vector<Word> words;
    // The pairs counted: the first word's place and the key.
    std::vector<std::pair<qint32, quint64>> pairs;
    int reader = 0;
};

class Spellings {
public:
    // Once every shard's keys are counted: the keys of repeated words are
    // also kept as bits, so that most keys asked for are told absent by one
    // bit in a small table.
    explicit Spellings(const std::vector<Shard> &shards) : m_shards(shards)
    {
        size_t repeated = 0;
        for (const Shard &shard : shards) {
            for (const KeyCell &key : shard.keys.cells())
                repeated += key.probe != 0 && key.repeatedWords > 0;
        }
        int bits = 12;
        while ((size_t(1) << bits) < repeated * 16 && bits < 40)
            ++bits;
        m_bitShift = 64 - bits;
        m_bits.assign((size_t(1) << bits) / 64, 0);
        for (const Shard &shard : shards) {
            for (const KeyCell &key : shard.keys.cells()) {
                if (key.probe != 0 && key.repeatedWords > 0) {
                    const size_t bit = bitOf(key.probe);
                    m_bits[bit / 64] |= quint64(1) << (bit % 64);
                }
            }
        }
    }

    const Spelling &at(quint32 slot) const { return m_shards[slot >> shardShift].spellings[slot & placeMask]; }
    const Cut *cutsOf(quint32 slot) const
    {
        return m_shards[slot >> shardShift].cuts.data() + at(slot).cutsFrom;
    }
    const KeyCell *key(quint64 probe) const { return m_shards[shardOf(probe)].keys.find(probe); }
    // Whether some word with this key comes twice or more.
    bool isRepeatedKey(quint64 keyHash, qint32 length) const
    {
        const quint64 probe = keyProbe(keyHash, length);
        const size_t bit = bitOf(probe);
        if (!(m_bits[bit / 64] & (quint64(1) << (bit % 64))))
            return false;
        const KeyCell *found = key(probe);
        return found && found->repeatedWords > 0;
    }
    // Whether this key begins a longer key of a word that comes twice or
    // more.
    bool leadsRepeatedKey(quint64 keyHash, qint32 length) const
    {
        const quint64 probe = keyProbe(keyHash, length);
        return m_shards[shardOf(probe)].prefixes.find(probe) != nullptr;
    }

private:
    // Below the shard's bits: those choose the shard, not the bit.
    size_t bitOf(quint64 probe) const { return size_t((probe << 4) >> m_bitShift); }

    const std::vector<Shard> &m_shards;
    std::vector<quint64> m_bits;
    int m_bitShift = 52;
};

// Whether another spelling of the pair's key could come twice or more: a
// word, the same two words spelled otherwise ("data-set point" beside
// "dataset point"), or two words that cut the key elsewhere ("boat swain"
// beside "boats wain").
bool mayBeRespelled(const Spellings &spellings, const std::vector<quint64> &powers, quint32 firstSlot,
                    quint32 secondSlot)
{
    const Spelling &first = spellings.at(firstSlot);
    const Spelling &second = spellings.at(secondSlot);
    if (first.respelled || second.respelled)
        return true;
    const quint64 secondPower = powers[size_t(second.keyLength)];
    const Cut *heads = spellings.cutsOf(firstSlot);
    for (qint32 i = 0; i < first.headCuts; ++i) {
        if (spellings.isRepeatedKey(heads[i].hash * secondPower + second.keyHash, heads[i].length + second.keyLength))
            return true;
    }
    // The key of the pair is the first word's when the second has none
    // ("----"); otherwise the first word's key must begin a longer one.
    if (second.keyLength == 0)
        return spellings.isRepeatedKey(first.keyHash, first.keyLength);
    if (!first.leads)
        return false;
    if (spellings.isRepeatedKey(first.keyHash * secondPower + second.keyHash, first.keyLength + second.keyLength))
        return true;
    const Cut *tails = spellings.cutsOf(secondSlot) + second.headCuts;
    for (qint32 i = 0; i < second.tailCuts; ++i) {
        if (spellings.isRepeatedKey(first.keyHash * powers[size_t(tails[i].length)] + tails[i].hash,
                                    first.keyLength + tails[i].length))
            return true;
    }
    return false;
}

// The hashes of a key's first 0, 1, … n units.
void prefixHashes(const std::vector<char16_t> &units, std::vector<quint64> &hashes)
{
    hashes.assign(units.size() + 1, 0);
    for (size_t i = 0; i < units.size(); ++i)
        hashes[i + 1] = hashes[i] * hashBase + units[i];
}

} // namespace termscan
} // namespace

QList<AuditFinding> checkTerms(const QList<Source> &sources, const CheckProgress &progress)
{
    using namespace termscan;
    using Kind = AuditFinding::Kind;
    constexpr int findingLimit = 40;
    const size_t count = size_t(sources.size());
    qsizetype units = 0;
    for (const Source &source : sources)
        units += source.text.size();
    const int threads =
        int(std::clamp<qsizetype>(units / unitsPerThread, 1, std::min(8, std::max(1, QThread::idealThreadCount()))));
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    std::atomic<bool> stopped = false;
    // Runs `task(index, worker)` for every index on up to `workers` threads;
    // the stop and the progress are asked from this thread only.
    const auto runParallel = [&](size_t tasks, int workers, const std::function<void(size_t, int)> &task, double from,
                                 double to) {
        std::atomic<size_t> nextTask = 0;
        std::atomic<size_t> done = 0;
        const auto told = [&] { return from + (to - from) * double(done) / double(std::max<size_t>(tasks, 1)); };
        const auto work = [&](int worker, bool here) {
            for (size_t at = nextTask++; at < tasks && !stopped; at = nextTask++) {
                task(at, worker);
                ++done;
                if (here && at % 64 == 63) {
                    if (progress.cancelled())
                        stopped = true;
                    progress.advance(told());
                }
            }
        };
        workers = std::clamp(workers, 1, threads);
        if (workers == 1) {
            work(0, true);
        } else {
            for (int worker = 0; worker < workers; ++worker)
                pool.start([&work, worker] { work(worker, false); });
            while (!pool.waitForDone(20)) {
                if (progress.cancelled())
                    stopped = true;
                progress.advance(told());
            }
        }
        if (progress.cancelled())
            stopped = true;
        progress.advance(to);
        return !stopped;
    };

    // Each document's words, counted by spelling in the reading thread's
    // own tables.
    std::vector<DocumentWords> documents(count);
    std::vector<ReaderTables> readers(static_cast<size_t>(threads));
    const bool read = runParallel(count, threads, [&](size_t index, int worker) {
        DocumentWords &document = documents[index];
        document.reader = worker;
        Prose prose = proseOf(sources.at(qsizetype(index)).text);
        document.prose = std::move(prose.text);
        document.words.reserve(size_t(document.prose.size() / 6 + 16));
        ReaderTables &tables = readers[size_t(worker)];
        readWords(document.prose, prose.latinOnly, [&](qsizetype start, qsizetype end, const Shape &shape) {
            const qint32 keyCharacters = shape.characters - shape.separators;
            bool made = false;
            PlaceCell &place = tables.places.claim(spread(shape.lowerHash), made);
            if (made) {
                const size_t shard = shardOf(keyProbe(shape.keyHash, shape.keyLength));
                std::vector<Spelling> &spellings = tables.spellings[shard];
                place.place = slotOf(shard, spellings.size());
                Spelling spelling;
                spelling.lowerHash = shape.lowerHash;
                spelling.keyHash = shape.keyHash;
                spelling.lowerLength = shape.lowerLength;
                spelling.keyLength = shape.keyLength;
                spelling.document = qint32(index);
                spelling.start = qint32(start);
                spelling.end = qint32(end);
                spellings.push_back(spelling);
            }
            ++place.count;
            if (keyCharacters < 4)
                ++tables.spellings[place.place >> shardShift][place.place & placeMask].uncounted;
            document.words.push_back({qint32(start), qint32(end), keyCharacters, place.place});
        });
    }, 0.0, 0.45);
    if (!read)
        return {};
    size_t distinct = 0;
    for (const ReaderTables &reader : readers) {
        for (const std::vector<Spelling> &spellings : reader.spellings)
            distinct += spellings.size();
    }
    const int tableWorkers = int(std::min<size_t>(distinct / spellingsPerThread + 1, shardCount));
    // Each thread's counts into its spellings.
    const bool settled = runParallel(readers.size(), tableWorkers, [&](size_t index, int) {
        ReaderTables &reader = readers[index];
        for (const PlaceCell &cell : reader.places.cells()) {
            if (cell.probe != 0)
                reader.spellings[cell.place >> shardShift][cell.place & placeMask].count = cell.count;
        }
        reader.places = FlatTable<PlaceCell>();
    }, 0.45, 0.46);
    if (!settled)
        return {};

    const auto keyUnitsOfSpelling = [&documents](const Spelling &spelling) {
        return keyUnitsOf(QStringView(documents[size_t(spelling.document)].prose)
                              .sliced(spelling.start, spelling.end - spelling.start));
    };

    // The spellings of every thread together, how often each key's
    // spellings come, and the beginnings of the keys of repeated words,
    // each handed to its own shard.
    std::vector<Shard> shards(shardCount);
    std::array<qint32, shardCount> longest{};
    std::vector<std::array<std::vector<quint64>, shardCount>> beginnings(shardCount);
    const bool merged = runParallel(shardCount, tableWorkers, [&](size_t index, int) {
        Shard &shard = shards[index];
        for (ReaderTables &reader : readers) {
            const std::vector<Spelling> &theirs = reader.spellings[index];
            std::vector<quint32> &slotsOfAll = reader.merged[index];
            slotsOfAll.resize(theirs.size());
            for (size_t i = 0; i < theirs.size(); ++i) {
                bool made = false;
                PlaceCell &place = shard.places.claim(spread(theirs[i].lowerHash), made);
                if (made) {
                    place.place = quint32(shard.spellings.size());
                    shard.spellings.push_back(theirs[i]);
                } else {
                    shard.spellings[place.place].count += theirs[i].count;
                    shard.spellings[place.place].uncounted += theirs[i].uncounted;
                }
                slotsOfAll[i] = slotOf(index, place.place);
            }
            reader.spellings[index] = {};
        }
        std::vector<quint64> hashes;
        for (const Spelling &spelling : shard.spellings) {
            longest[index] = std::max(longest[index], spelling.lowerLength);
            KeyCell &key = shard.keys.claim(keyProbe(spelling.keyHash, spelling.keyLength));
            if (spelling.count - spelling.uncounted > 1)
                ++key.repeatedTerms;
            if (spelling.count < 2)
                continue;
            ++key.repeatedWords;
            prefixHashes(keyUnitsOfSpelling(spelling), hashes);
            for (size_t length = 0; length + 1 < hashes.size(); ++length) {
                const quint64 probe = keyProbe(hashes[length], qint32(length));
                beginnings[index][shardOf(probe)].push_back(probe);
            }
        }
    }, 0.46, 0.5);
    if (!merged)
        return {};
    std::vector<quint64> powers(size_t(*std::max_element(longest.cbegin(), longest.cend())) + 2);
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * hashBase;
    const Spellings spellings(shards);

    // Where each word's key can be cut into the key of a repeated word and
    // a stretch that another word could go on with, and whether its key is
    // spelled otherwise.
    const bool cut = runParallel(shardCount, tableWorkers, [&](size_t index, int) {
        Shard &shard = shards[index];
        for (const auto &handed : beginnings) {
            for (const quint64 probe : handed[index])
                shard.prefixes.claim(probe);
        }
    }, 0.5, 0.52) && runParallel(shardCount, tableWorkers, [&](size_t index, int) {
        Shard &shard = shards[index];
        std::vector<quint64> hashes;
        std::vector<Cut> tails;
        for (Spelling &spelling : shard.spellings) {
            const KeyCell *key = shard.keys.find(keyProbe(spelling.keyHash, spelling.keyLength));
            spelling.respelled = key->repeatedWords - (spelling.count > 1 ? 1 : 0) > 0;
            prefixHashes(keyUnitsOfSpelling(spelling), hashes);
            const size_t length = hashes.size() - 1;
            const auto restAfter = [&](size_t at) { return hashes[length] - hashes[at] * powers[length - at]; };
            spelling.leads = spellings.leadsRepeatedKey(hashes[length], qint32(length));
            spelling.cutsFrom = qint32(shard.cuts.size());
            tails.clear();
            for (size_t at = 0; at <= length; ++at) {
                // A repeated word's key before the cut, and after it the
                // beginning of one that the next word could end:
                // "boats" + "wain" for "boat" "swain".
                if (at < length && spellings.isRepeatedKey(hashes[at], qint32(at))
                    && (spellings.leadsRepeatedKey(restAfter(at), qint32(length - at))
                        || spellings.isRepeatedKey(restAfter(at), qint32(length - at)))) {
                    shard.cuts.push_back({restAfter(at), qint32(length - at)});
                    ++spelling.headCuts;
                }
                // A repeated word's key after the cut, the stretch before
                // it ending the word before's.
                if (at > 0 && spellings.isRepeatedKey(restAfter(at), qint32(length - at)))
                    tails.push_back({hashes[at], qint32(at)});
            }
            spelling.tailCuts = qint32(tails.size());
            shard.cuts.insert(shard.cuts.end(), tails.cbegin(), tails.cend());
            shard.traits.push_back(quint8((spelling.respelled ? respelledTrait : 0)
                                          | (spelling.headCuts > 0 ? headCutTrait : 0)
                                          | (spelling.leads ? leadsTrait : 0)
                                          | (spelling.keyLength == 0 ? keylessTrait : 0)));
        }
    }, 0.52, 0.55);
    beginnings.clear();
    if (!cut)
        return {};

    // The pairs of words whose key may be spelled another way, counted in
    // the reading thread's own tables again.
    const bool paired = runParallel(count, threads, [&](size_t index, int worker) {
        DocumentWords &document = documents[index];
        std::vector<Word> &words = document.words;
        const auto &slotsOfAll = readers[size_t(document.reader)].merged;
        ReaderTables &tables = readers[size_t(worker)];
        for (size_t i = 0; i < words.size(); ++i) {
            Word &second = words[i];
            second.spelling = slotsOfAll[second.spelling >> shardShift][second.spelling & placeMask];
            if (i == 0)
                continue;
            const Word &first = words[i - 1];
            // Most pairs are told apart by a byte of each word.
            const quint8 firstTraits = shards[first.spelling >> shardShift].traits[first.spelling & placeMask];
            const quint8 secondTraits = shards[second.spelling >> shardShift].traits[second.spelling & placeMask];
            if (!(firstTraits & (respelledTrait | headCutTrait | leadsTrait))
                && !(secondTraits & (respelledTrait | keylessTrait)))
                continue;
            if (first.keyCharacters + second.keyCharacters < 4
                || !mayBeRespelled(spellings, powers, first.spelling, second.spelling))
                continue;
            const Spelling &a = spellings.at(first.spelling);
            const Spelling &b = spellings.at(second.spelling);
            const quint64 key = keyProbe(a.keyHash * powers[size_t(b.keyLength)] + b.keyHash, a.keyLength + b.keyLength);
            const quint64 lowerHash = a.lowerHash * powers[size_t(b.lowerLength) + 1]
                                      + quint64(u' ') * powers[size_t(b.lowerLength)] + b.lowerHash;
            document.pairs.push_back({qint32(i - 1), key});
            PairCell &pair = tables.pairs[shardOf(key)].claim(spread(lowerHash));
            pair.keyProbe = key;
            ++pair.count;
        }
    }, 0.55, 0.85);
    if (!paired)
        return {};

    // The keys written two ways, each more than once.
    const bool tallied = runParallel(shardCount, tableWorkers, [&](size_t index, int) {
        Shard &shard = shards[index];
        for (ReaderTables &reader : readers) {
            for (const PairCell &cell : reader.pairs[index].cells()) {
                if (cell.probe == 0)
                    continue;
                PairCell &kept = shard.pairs.claim(cell.probe);
                kept.keyProbe = cell.keyProbe;
                kept.count += cell.count;
            }
        }
        for (const PairCell &cell : shard.pairs.cells()) {
            if (cell.probe != 0 && cell.count > 1)
                ++shard.keys.claim(cell.keyProbe).repeatedTerms;
        }
        shard.candidates.resize(shard.spellings.size());
        for (size_t i = 0; i < shard.spellings.size(); ++i) {
            const Spelling &spelling = shard.spellings[i];
            shard.candidates[i] = shard.keys.find(keyProbe(spelling.keyHash, spelling.keyLength))->repeatedTerms >= 2;
        }
    }, 0.85, 0.88);
    readers.clear();
    if (!tallied)
        return {};

    // The spellings of those keys as written, each document's found side
    // by side in the order the check reads them (its words, then its
    // pairs), by the hash of their text and then the text itself; each
    // document's words are let go on the way. Then all of them in the
    // documents' order: the text of each is made once, however often it
    // comes.
    std::vector<std::vector<WrittenForm>> found(count);
    const bool looked = runParallel(count, threads, [&](size_t index, int) {
        DocumentWords &document = documents[index];
        const QStringView prose(document.prose);
        std::vector<WrittenForm> &forms = found[index];
        FlatTable<FormCell> places;
        QHash<QString, quint32> collided; // forms whose hash another form has
        const auto hashOf = [](QStringView text, quint64 hash) {
            for (const QChar c : text)
                hash = hash * hashBase + c.unicode();
            return hash;
        };
        const auto take = [&](qint32 at, bool pair) {
            const Word &word = document.words[size_t(at)];
            const QStringView first = prose.sliced(word.start, word.end - word.start);
            quint64 hash = hashOf(first, 0);
            QStringView second;
            if (pair) {
                const Word &next = document.words[size_t(at) + 1];
                second = prose.sliced(next.start, next.end - next.start);
                hash = hashOf(second, hash * hashBase + u' ');
            }
            const auto textNow = [&] {
                QString text = first.toString();
                if (pair) {
                    text += u' ';
                    text += second;
                }
                return text;
            };
            bool made = false;
            FormCell &place = places.claim(spread(hash), made);
            if (made) {
                place.place = quint32(forms.size());
                forms.push_back({textNow(), 0, index});
            }
            WrittenForm *form = &forms[place.place];
            const QString &kept = form->text;
            const bool same = pair ? kept.size() == first.size() + 1 + second.size() && kept.startsWith(first)
                                         && kept.at(first.size()) == u' ' && kept.endsWith(second)
                                   : kept == first;
            if (!same) {
                const QString text = textNow();
                const auto known = collided.constFind(text);
                if (known != collided.constEnd()) {
                    form = &forms[*known];
                } else {
                    collided.insert(text, quint32(forms.size()));
                    forms.push_back({text, 0, index});
                    form = &forms.back();
                }
            }
            ++form->count;
        };
        for (size_t i = 0; i < document.words.size(); ++i) {
            const Word &word = document.words[i];
            if (word.keyCharacters >= 4 && shards[word.spelling >> shardShift].candidates[word.spelling & placeMask])
                take(qint32(i), false);
        }
        for (const auto &[at, key] : document.pairs) {
            const KeyCell *cell = spellings.key(key);
            if (cell && cell->repeatedTerms >= 2)
                take(at, true);
        }
        document = DocumentWords();
    }, 0.88, 0.95);
    if (!looked)
        return {};
    std::vector<WrittenForm> forms;
    QHash<QString, size_t> formPlaces;
    for (std::vector<WrittenForm> &ofDocument : found) {
        for (WrittenForm &form : ofDocument) {
            const auto known = formPlaces.constFind(form.text);
            if (known == formPlaces.constEnd()) {
                formPlaces.insert(form.text, forms.size());
                forms.push_back(std::move(form));
            } else {
                forms[*known].count += form.count;
            }
        }
        ofDocument = {};
    }
    // Taken in the order they first came, the forms give the keys, their
    // spellings and their forms in the order their first use came.
    FirstSeenTable<FirstSeenTable<int>> counts;  // key → lowercased spelling → count
    FirstSeenTable<FirstSeenTable<int>> written; // key → spelling as written → count
    QHash<QString, const Source *> firstPlaces;  // lowercased spelling → first source
    for (const WrittenForm &form : forms) {
        const QString key = keyOf(form.text);
        if (characterCount(key) < 4)
            continue;
        const QString lowered = form.text.toLower();
        counts[key][lowered] += form.count;
        written[key][form.text] += form.count;
        if (!firstPlaces.contains(lowered))
            firstPlaces.insert(lowered, &sources.at(qsizetype(form.document)));
    }
    progress.advance(1.0);

    QList<AuditFinding> findings;
    for (const auto &[key, spellingCounts] : counts.entries()) {
        QList<std::pair<QString, int>> repeated;
        for (const auto &[spelling, count] : spellingCounts.entries()) {
            if (count > 1)
                repeated.append({spelling, count});
        }
        if (repeated.size() < 2)
            continue;
        std::stable_sort(repeated.begin(), repeated.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        QStringList pieces;
        QString token;
        for (const auto &[spelling, count] : std::as_const(repeated)) {
            QString shown;
            int shownCount = -1;
            for (const auto &[form, formCount] : written[key].entries()) {
                if (form.toLower() == spelling && formCount > shownCount) {
                    shown = form;
                    shownCount = formCount;
                }
            }
            if (token.isEmpty())
                token = shown;
            pieces.append(QStringLiteral("\u201C%1\u201D \u00D7%2").arg(shown).arg(count));
        }
        const Source *first = firstPlaces.value(repeated.first().first);
        findings.append({Kind::inconsistentTerm, token, first ? std::optional(first->id) : std::nullopt,
                         first ? first->title : QString(), token,
                         QCoreApplication::translate("AuditFindings", "Spelled more than one way: %1.").arg(pieces.join(QStringLiteral(", ")))});
    }
    std::stable_sort(findings.begin(), findings.end(), [](const AuditFinding &a, const AuditFinding &b) {
        return characterCount(a.token) > characterCount(b.token);
    });
    if (findings.size() > findingLimit)
        findings.resize(findingLimit);
    return findings;
}

} // namespace velto::ManuscriptAudit
