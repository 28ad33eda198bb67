#include "VeltoCore/live/Lib0.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/live/crdt/UpdateFormat.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Updates from a peer are outside input: truncated, oversized or hostile
// ones are refused whole, never crash, never allocate what they claim, and
// leave the document as it was.
using namespace velto;

namespace {

crdt::Attributes by(const QString &name)
{
    return {{QStringLiteral("author"), QJsonValue(name)}};
}

// A document with some history to protect.
std::unique_ptr<crdt::Doc> seeded()
{
    auto doc = std::make_unique<crdt::Doc>(1);
    doc->text().insert(0, u"Hello world", by(u"A"_qs));
    doc->text().remove(2, 3);
    doc->text().insert(1, QStringLiteral("😀"), by(u"B"_qs));
    return doc;
}

// One update of one struct from client 9 at clock 0, written by `body`
// after the client header; then an empty delete set.
QByteArray oneStruct(const std::function<void(Lib0::Writer &)> &body, std::uint64_t count = 1, std::uint64_t clock = 0)
{
    Lib0::Writer out;
    out.writeVarUint(1);
    out.writeVarUint(count);
    out.writeVarUint(9);
    out.writeVarUint(clock);
    body(out);
    out.writeVarUint(0);
    return out.take();
}

// The header of an item in the root text "content", without origins.
void rootItem(Lib0::Writer &out, std::uint8_t kind)
{
    out.writeUint8(kind);
    out.writeVarUint(1);
    out.writeVarString(u"content");
}

void expectRefused(crdt::Doc &doc, const QByteArray &update, const char *what)
{
    const QByteArray before = *doc.encodeStateAsUpdate();
    const QString text = doc.text().toString();
    const Status status = doc.applyUpdate(update);
    EXPECT_FALSE(status.ok()) << what;
    EXPECT_FALSE(status.error().isEmpty()) << what;
    EXPECT_EQ(*doc.encodeStateAsUpdate(), before) << what;
    EXPECT_EQ(doc.text().toString(), text) << what;
}

} // namespace

TEST(CrdtHostileUpdate, EveryTruncationIsRefusedAndChangesNothing)
{
    auto source = seeded();
    const QByteArray update = *source->encodeStateAsUpdate();
    for (qsizetype cut = 0; cut < update.size(); ++cut) {
        crdt::Doc doc(2);
        doc.text().insert(0, u"mine", by(u"C"_qs));
        const QByteArray before = *doc.encodeStateAsUpdate();
        const Status status = doc.applyUpdate(update.left(cut));
        EXPECT_FALSE(status.ok()) << "cut at " << cut;
        EXPECT_EQ(*doc.encodeStateAsUpdate(), before) << "cut at " << cut;
    }
    crdt::Doc whole(2);
    ASSERT_TRUE(whole.applyUpdate(update).ok());
    EXPECT_EQ(whole.text().toString(), source->text().toString());
}

TEST(CrdtHostileUpdate, HugeCountsAndLengthsAreRefusedWithoutAllocating)
{
    auto doc = seeded();
    const std::uint64_t huge = std::uint64_t(1) << 60;
    expectRefused(*doc, oneStruct([](Lib0::Writer &) {}, huge), "a struct count beyond the bytes");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 4);
                      out.writeVarUint(huge); // string length
                  }),
                  "a string longer than the update");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 1);
                      out.writeVarUint(std::uint64_t(1) << 40); // deleted length
                  }),
                  "a deleted run past any clock");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 8);
                      out.writeVarUint(huge); // any values
                  }),
                  "a list of values longer than the update");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      out.writeUint8(0);
                      out.writeVarUint(huge); // GC length
                  }),
                  "a collected range past any clock");
    Lib0::Writer deletes;
    deletes.writeVarUint(0);
    deletes.writeVarUint(1);
    deletes.writeVarUint(1);
    deletes.writeVarUint(huge); // ranges
    expectRefused(*doc, deletes.data(), "a delete set longer than the update");
    Lib0::Writer wide;
    wide.writeVarUint(0);
    wide.writeVarUint(1);
    wide.writeVarUint(1);
    wide.writeVarUint(1);
    wide.writeVarUint(0);
    wide.writeVarUint(huge); // one range over every clock
    expectRefused(*doc, wide.data(), "a deleted range past any clock");
}

// lib0 reads no integer above 2^53 - 1: a clock, clock plus length or
// client id beyond it would leave a state no Yjs peer can read, so the
// update is refused whole (and a 64-bit clock cannot wrap past the check).
TEST(CrdtHostileUpdate, IntegersBeyondWhatLib0ReadsAreRefused)
{
    const std::uint64_t top = ~std::uint64_t(0);
    const std::uint64_t beyond = std::uint64_t(1) << 53;
    auto item = [](std::uint64_t client, std::uint64_t clock, std::optional<crdt::RawId> origin = {}) {
        Lib0::Writer out;
        out.writeVarUint(1);
        out.writeVarUint(1);
        out.writeVarUint(client);
        out.writeVarUint(clock);
        if (origin) {
            out.writeUint8(4 | 0x80);
            out.writeVarUint(origin->client);
            out.writeVarUint(origin->clock);
        } else {
            rootItem(out, 4);
        }
        out.writeVarString(u"x");
        out.writeVarUint(0);
        return out.take();
    };
    auto deletion = [](std::uint64_t client, std::uint64_t clock, std::uint64_t length) {
        Lib0::Writer out;
        out.writeVarUint(0);
        out.writeVarUint(1);
        out.writeVarUint(client);
        out.writeVarUint(1);
        out.writeVarUint(clock);
        out.writeVarUint(length);
        return out.take();
    };
    const struct {
        const char *what;
        QByteArray update;
    } cases[] = {
        {"a first clock of 2^64 - 1", item(9, top)},
        {"a first clock of 2^53", item(9, beyond)},
        {"a client id of 2^64 - 1", item(top, 0)},
        {"a client id of 2^53", item(beyond, 0)},
        {"an origin of client 2^64 - 1", item(9, 5, crdt::RawId{top, 0})},
        {"an origin at clock 2^64 - 1", item(9, 5, crdt::RawId{1, top})},
        {"a deletion of client 2^64 - 1", deletion(top, 0, 1)},
        {"a deletion at clock 2^64 - 1", deletion(1, top, 2)},
        {"a deletion whose end wraps", deletion(1, 5, top - 2)},
    };
    for (const auto &c : cases) {
        auto doc = seeded();
        expectRefused(*doc, c.update, c.what);
        EXPECT_FALSE(doc->hasPending()) << c.what;
    }
    // The largest id lib0 reads is a client like any other.
    crdt::Doc doc(1);
    ASSERT_TRUE(doc.applyUpdate(item(beyond - 1, 0)).ok());
    EXPECT_EQ(doc.text().toString(), u"x");
    // A state vector naming an id beyond it is no state vector.
    Lib0::Writer vector;
    vector.writeVarUint(1);
    vector.writeVarUint(top);
    vector.writeVarUint(0);
    EXPECT_FALSE(doc.encodeStateAsUpdate(vector.data()));
}

TEST(CrdtHostileUpdate, UnknownContentKindsAndTypesAreRefused)
{
    auto doc = seeded();
    for (std::uint8_t kind = 11; kind < 32; ++kind)
        expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                          rootItem(out, kind);
                          out.writeVarUint(1);
                      }),
                      "an unknown content kind");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 7);
                      out.writeVarUint(7); // type reference past the XML text
                  }),
                  "an unknown type");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 8);
                      out.writeVarUint(1);
                      out.writeUint8(100); // no such value type
                  }),
                  "an unknown value type");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 6);
                      out.writeVarString(u"author");
                      out.writeVarString(u"{not json");
                  }),
                  "a formatting value that is not JSON");
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 4);
                      out.writeVarUint(2);
                      out.writeRaw(QByteArray::fromHex("c328"));
                  }),
                  "a string that is not UTF-8");
    // An item that names as its origin a later item of its own client.
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      out.writeUint8(0x84);
                      out.writeVarUint(9);
                      out.writeVarUint(5);
                      out.writeVarString(u"x");
                  }),
                  "an origin ahead of its own item");
}

TEST(CrdtHostileUpdate, DeepNestingNeitherOverflowsNorRecurses)
{
    auto doc = seeded();
    // Values nested far deeper than any writer makes them.
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 8);
                      out.writeVarUint(1);
                      for (int i = 0; i < 200000; ++i) {
                          out.writeUint8(117); // an array of one
                          out.writeVarUint(1);
                      }
                      out.writeUint8(126);
                  }),
                  "values nested 200,000 deep");

    // Maps nested 30,000 deep are accepted, and deleting the outermost one
    // collects all of them without recursion.
    constexpr std::uint64_t depth = 30000;
    Lib0::Writer nested;
    nested.writeVarUint(1);
    nested.writeVarUint(depth);
    nested.writeVarUint(9);
    nested.writeVarUint(0);
    for (std::uint64_t i = 0; i < depth; ++i) {
        nested.writeUint8(0x20 | 7); // a key, content type
        if (i == 0) {
            nested.writeVarUint(1);
            nested.writeVarString(u"meta");
        } else {
            nested.writeVarUint(0);
            nested.writeVarUint(9);
            nested.writeVarUint(i - 1);
        }
        nested.writeVarString(u"k");
        nested.writeVarUint(1); // a map
    }
    nested.writeVarUint(0);
    ASSERT_TRUE(doc->applyUpdate(nested.data()).ok());
    Lib0::Writer removal;
    removal.writeVarUint(0);
    removal.writeVarUint(1);
    removal.writeVarUint(9);
    removal.writeVarUint(1);
    removal.writeVarUint(0);
    removal.writeVarUint(1);
    ASSERT_TRUE(doc->applyUpdate(removal.data()).ok());
    EXPECT_FALSE(doc->hasPending());
    crdt::Doc copy(3);
    ASSERT_TRUE(copy.applyUpdate(*doc->encodeStateAsUpdate()).ok());
    EXPECT_EQ(copy.stateVector(), doc->stateVector());
    EXPECT_EQ(copy.text().toString(), doc->text().toString());
}

TEST(CrdtHostileUpdate, AClockThatJumpsWaitsOrIsRefused)
{
    auto doc = seeded();
    const QString text = doc->text().toString();
    // Far ahead but possible: it waits, costing one struct, and the state
    // vector does not move.
    const QByteArray ahead = oneStruct(
        [&](Lib0::Writer &out) {
            rootItem(out, 4);
            out.writeVarString(u"later");
        },
        1, 3000000000u);
    const QByteArray vector = doc->stateVector();
    ASSERT_TRUE(doc->applyUpdate(ahead).ok());
    EXPECT_TRUE(doc->hasPending());
    EXPECT_EQ(doc->stateVector(), vector);
    EXPECT_EQ(doc->text().toString(), text);
    // Beyond any clock: refused.
    expectRefused(*doc, oneStruct([&](Lib0::Writer &out) {
                      rootItem(out, 4);
                      out.writeVarString(u"never");
                  },
                                  1, std::uint64_t(1) << 40),
                  "a clock past any document");
    // A state vector that cannot be read gives no update rather than all.
    EXPECT_FALSE(doc->encodeStateAsUpdate(QByteArray::fromHex("05")));
    EXPECT_TRUE(doc->encodeStateAsUpdate(QByteArray::fromHex("00")));
}

TEST(CrdtHostileUpdate, OwnClientIdInARemoteUpdateTakesANewOne)
{
    crdt::Doc first(42);
    first.text().insert(0, u"a", by(u"A"_qs));
    crdt::Doc second(42);
    ASSERT_TRUE(second.applyUpdate(*first.encodeStateAsUpdate()).ok());
    EXPECT_NE(second.clientID(), 42u);
    ASSERT_TRUE(second.text().insert(1, u"b", by(u"B"_qs)));
    ASSERT_TRUE(first.applyUpdate(*second.encodeStateAsUpdate(first.stateVector())).ok());
    EXPECT_EQ(first.text().toString(), u"ab");
}
