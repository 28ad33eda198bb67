// The CRDT's side of bench/live/compare.py.
//
//   LiveCrdtBench trace <file> [operations] [seed]   writes a typing trace
//   LiveCrdtBench run <file> [--authored]            applies it and reports
//
// The trace is a writer typing: runs of characters at the cursor, some
// backspaces, and now and then a jump to another place in the text. One
// line per operation: "i <index> <code unit>" or "d <index>". `run` applies
// each operation as its own transaction (as keystrokes arrive), with the
// author attribute the live sessions give when --authored, then encodes the
// whole state and loads it into a new document, and prints one JSON line:
// the times of the three phases, the heap the document holds after each,
// the text's length and a digest of the text and of the encoded state.
#include "VeltoCore/live/crdt/Doc.h"

#include <QCryptographicHash>
#include <QFile>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Operation {
    bool insert;
    std::uint32_t index;
    char16_t unit;
};

// xorshift64*: the same numbers on every machine.
struct TraceRandom {
    std::uint64_t state;
    std::uint64_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ULL;
    }
    std::uint32_t below(std::uint32_t n) { return std::uint32_t(next() % n); }
};

int writeTrace(const char *path, long operations, std::uint64_t seed)
{
    static const char16_t letters[] = u"etaoinshrdlucmfwypvbgkqjxz     ,.\n\u00e9";
    TraceRandom random{seed ? seed : 1};
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QByteArray text;
    std::uint32_t length = 0;
    std::uint32_t cursor = 0;
    for (long i = 0; i < operations; ++i) {
        const std::uint32_t roll = random.below(1000);
        if (roll < 15 && length > 0) {
            cursor = random.below(length + 1); // a jump: the next keys go there
        }
        if (roll >= 15 && roll < 95 && cursor > 0) {
            --cursor;
            --length;
            text += "d " + QByteArray::number(cursor) + '\n';
            continue;
        }
        const char16_t unit = letters[random.below(sizeof(letters) / sizeof(char16_t) - 1)];
        text += "i " + QByteArray::number(cursor) + ' ' + QByteArray::number(unsigned(unit)) + '\n';
        ++cursor;
        ++length;
    }
    out.write(text);
    return 0;
}

std::vector<Operation> readTrace(const char *path)
{
    QFile in(QString::fromLocal8Bit(path));
    std::vector<Operation> operations;
    if (!in.open(QIODevice::ReadOnly))
        return operations;
    const QByteArray all = in.readAll();
    for (const QByteArray &line : all.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts[0] == "i")
            operations.push_back({true, parts[1].toUInt(), char16_t(parts[2].toUInt())});
        else
            operations.push_back({false, parts[1].toUInt(), 0});
    }
    return operations;
}

std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

int run(const char *path, bool authored)
{
    const std::vector<Operation> operations = readTrace(path);
    if (operations.empty())
        return 1;
    const velto::crdt::Attributes author{{QStringLiteral("author"), QJsonValue(QStringLiteral("Writer"))}};
    const std::optional<velto::crdt::Attributes> attributes =
        authored ? std::optional<velto::crdt::Attributes>(author) : std::nullopt;

    const std::size_t heapBefore = heapInUse();
    auto *doc = new velto::crdt::Doc(1);
    velto::crdt::Text text = doc->text();
    auto start = std::chrono::steady_clock::now();
    for (const Operation &operation : operations) {
        if (operation.insert)
            text.insert(operation.index, QStringView(&operation.unit, 1), attributes);
        else
            text.remove(operation.index, 1);
    }
    const double applyMs = millisecondsSince(start);
    const std::size_t heapApplied = heapInUse() - heapBefore;

    start = std::chrono::steady_clock::now();
    const QByteArray update = doc->encodeStateAsUpdate().value_or(QByteArray());
    const double encodeMs = millisecondsSince(start);
    const QString finalText = text.toString();
    const std::size_t structs = doc->structCount();
    delete doc;

    const std::size_t heapBeforeLoad = heapInUse();
    auto *loaded = new velto::crdt::Doc(2);
    start = std::chrono::steady_clock::now();
    loaded->applyUpdate(update);
    const double loadMs = millisecondsSince(start);
    const std::size_t heapLoaded = heapInUse() - heapBeforeLoad;
    const bool same = loaded->text().toString() == finalText;
    delete loaded;

    std::printf("{\"applyMs\":%.1f,\"encodeMs\":%.2f,\"loadMs\":%.2f,\"heapApplied\":%zu,\"heapLoaded\":%zu,"
                "\"length\":%lld,\"updateBytes\":%lld,\"structs\":%zu,\"operations\":%zu,\"textDigest\":\"%s\","
                "\"updateDigest\":\"%s\",\"loadedSame\":%s}\n",
                applyMs, encodeMs, loadMs, heapApplied, heapLoaded, (long long)finalText.size(),
                (long long)update.size(), structs, operations.size(), digest(finalText.toUtf8()).constData(),
                digest(update).constData(), same ? "true" : "false");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string(argv[1]) == "trace")
        return writeTrace(argv[2], argc > 3 ? std::atol(argv[3]) : 260000, argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 20240501);
    if (argc >= 3 && std::string(argv[1]) == "run")
        return run(argv[2], argc > 3 && std::string(argv[3]) == "--authored");
    std::fprintf(stderr, "usage: LiveCrdtBench trace <file> [operations] [seed] | run <file> [--authored]\n");
    return 2;
}
