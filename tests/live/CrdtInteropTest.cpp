/*
 * Each test puts this program's document, wire, presence or encryption code next to a Node driver
 * script and compares what the two produce. A request is a JSON object whose "op" picks the
 * driver's action, and binary data crosses in both directions as hex text. The driver keeps
 * documents under the "id" given to "new", so later requests build on earlier ones and the order
 * of calls within a test matters. The tests move state by hand: an update or state vector is
 * fetched from one side, applied to the other, and then text, vectors or encoded bytes are
 * compared.
 */
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/KeyBox.h"
#include "VeltoCore/live/Lib0.h"
#include "VeltoCore/live/YDocSession.h"
#include "VeltoCore/live/YWireMessage.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "support/DeltaJson.h"
#include "support/FakeTransport.h"
#include "support/NodePeer.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <random>

// Our encodings beside those of yjs, lib0, y-protocols and Node's crypto,
// byte for byte where the format fixes the bytes.
using namespace velto;
using livetest::NodePeer;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts its own Node driver and an id
// such as "w" or "s" means nothing to the next test.
class Interop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A machine without a usable Node skips these tests instead of failing them. The skip
        // leaves SetUp at once and the test body does not run, so node is never used while it is
        // null.
        if (const QString reason = NodePeer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << qPrintable(reason);
        node = std::make_unique<NodePeer>(u"yjs-driver.mjs"_qs);
        ASSERT_TRUE(node->started());
    }

    // Sends one request and waits for its answer. The check is EXPECT because ASSERT needs a
    // function that returns void, so after a failed request the test goes on with fields that read
    // as empty. An answer can be ok and still report "applied" as false, which is why tests that
    // depend on an update being taken check that field too.
    QJsonObject call(const QJsonObject &request)
    {
        const QJsonObject answer = node->call(request);
        EXPECT_TRUE(answer[u"ok"].toBool()) << qPrintable(answer[u"error"].toString());
        return answer;
    }

    // A missing field or a value that is not a string becomes an empty array, not an error.
    static QByteArray bytes(const QJsonValue &hex) { return QByteArray::fromHex(hex.toString().toLatin1()); }
    // QByteArray writes lower-case digits, and several tests compare this text directly with the
    // driver's, so the driver has to use lower case as well.
    static QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }

    std::unique_ptr<NodePeer> node;
};

} // namespace

// Every kind of content and type yjs writes (maps, arrays, nested texts,
// XML, embeds, binary, any values, sub-documents, deletions of nested
// types), applied in a shuffled order with repeats.
TEST_F(Interop, ReadsEveryKindOfContentInAnyOrder)
{
    // One answer holds the single updates and the results yjs reached from them: state vector,
    // full state, text and delta.
    const QJsonObject corpus = call({{u"op"_qs, u"corpus"_qs}});
    std::vector<QByteArray> updates;
    for (const QJsonValue &update : corpus[u"updates"].toArray())
        updates.push_back(bytes(update));
    // Besides catching a corpus that has shrunk, this keeps begin() + 5 below within range.
    ASSERT_GT(updates.size(), 20u);
    // Fixed seeds let a failing order be repeated with the same standard library.
    for (unsigned seed : {1u, 2u, 3u}) {
        std::vector<QByteArray> shuffled = updates;
        // The first five updates go in twice. The shuffle decides how far apart the copies land,
        // and the second copy must change nothing.
        shuffled.insert(shuffled.end(), updates.begin(), updates.begin() + 5);
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        // Client 99 writes nothing itself, so it must not show up in the state vector or the
        // encoded state.
        crdt::Doc doc(99);
        // An update whose dependencies have not arrived still counts as ok. It is kept waiting,
        // and the hasPending check after the loop shows that nothing was left over.
        for (const QByteArray &update : shuffled)
            ASSERT_TRUE(doc.applyUpdate(update).ok()) << update.toHex().constData();
        EXPECT_FALSE(doc.hasPending());
        EXPECT_EQ(doc.stateVector(), bytes(corpus[u"sv"]));
        // Equal bytes for each seed mean the encoding depends on the content alone, not on the
        // order in which it arrived.
        EXPECT_EQ(doc.encodeStateAsUpdate()->toHex(), bytes(corpus[u"state"]).toHex());
        EXPECT_EQ(doc.text().toString(), corpus[u"text"].toString());
        EXPECT_EQ(livetest::deltaJson(doc.text().delta()), corpus[u"delta"].toArray());
        // What we write back reads in yjs as the same documents.
        const QJsonObject ours = call({{u"op"_qs, u"contentOf"_qs}, {u"update"_qs, hex(*doc.encodeStateAsUpdate())}});
        // The reference also goes through contentOf, so both sides of the comparison have been
        // read and written by the same yjs code.
        const QJsonObject theirs = call({{u"op"_qs, u"contentOf"_qs}, {u"update"_qs, corpus[u"state"]}});
        EXPECT_EQ(ours[u"json"], theirs[u"json"]);
        EXPECT_EQ(ours[u"state"], theirs[u"state"]);
    }
}

// Client 5 makes three updates: "x" at clock 0, "y" at clock 1, then the deletion of "x". They are
// applied here in reverse order.
TEST_F(Interop, StructsWaitForWhatTheyDependOn)
{
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"w"_qs}, {u"clientID"_qs, 5}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"w"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"x"_qs}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"w"_qs}, {u"index"_qs, 1}, {u"text"_qs, u"y"_qs}});
    call({{u"op"_qs, u"delete"_qs}, {u"id"_qs, u"w"_qs}, {u"index"_qs, 0}, {u"length"_qs, 1}});
    const QJsonArray updates = call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"w"_qs}})[u"updates"].toArray();
    ASSERT_EQ(updates.size(), 3);

    crdt::Doc doc(6);
    ASSERT_TRUE(doc.applyUpdate(bytes(updates[2])).ok()); // the deletion of what is not here yet
    // "y" has clock 1 and needs clock 0 of the same client first, so it is accepted but stays out
    // of the text.
    ASSERT_TRUE(doc.applyUpdate(bytes(updates[1])).ok());
    EXPECT_EQ(doc.text().toString(), QString());
    EXPECT_TRUE(doc.hasPending());
    // A single zero byte is a vector with no clients. Waiting structs must not be counted in it,
    // or a peer would take them as received and not send the part that is missing.
    EXPECT_EQ(doc.stateVector().toHex(), "00");
    // Clock 0 releases both waiting updates: "y" joins "x", then the stored deletion removes "x"
    // and leaves "y".
    ASSERT_TRUE(doc.applyUpdate(bytes(updates[0])).ok());
    EXPECT_EQ(doc.text().toString(), u"y");
    EXPECT_FALSE(doc.hasPending());
    EXPECT_EQ(doc.encodeStateAsUpdate()->toHex(),
              bytes(call({{u"op"_qs, u"state"_qs}, {u"id"_qs, u"w"_qs}})[u"update"]).toHex());

    // What waits travels on: a document that holds only the second update
    // passes it to one that has the first.
    crdt::Doc relay(7);
    // The relay has only the waiting "y", so its own text is empty and its state vector names no
    // client.
    ASSERT_TRUE(relay.applyUpdate(bytes(updates[1])).ok());
    crdt::Doc late(8);
    ASSERT_TRUE(late.applyUpdate(bytes(updates[0])).ok());
    // The late document reports one clock of client 5, and the relay's answer must include the "y"
    // it could not place itself. The relay never saw the deletion, so the result is "xy" and not
    // "y".
    ASSERT_TRUE(late.applyUpdate(*relay.encodeStateAsUpdate(late.stateVector())).ok());
    EXPECT_EQ(late.text().toString(), u"xy");
}

// A split inside a surrogate pair leaves U+FFFD on both sides, in yjs and
// here alike; the text stays well-formed.
TEST_F(Interop, SplittingASurrogatePairFollowsYjs)
{
    // The emoji is one character but two UTF-16 units, and positions count units, so index 1 falls
    // between its halves.
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"y"_qs}, {u"clientID"_qs, 11}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"y"_qs}, {u"index"_qs, 0}, {u"text"_qs, QStringLiteral("😀")}});
    crdt::Doc ours(12);
    ASSERT_TRUE(ours.applyUpdate(bytes(call({{u"op"_qs, u"state"_qs}, {u"id"_qs, u"y"_qs}})[u"update"])).ok());
    // The insert splits the stored string in two. Neither half can be written as UTF-8 alone, so
    // each becomes U+FFFD with the "x" between them.
    ASSERT_TRUE(ours.text().insert(1, u"x"));
    EXPECT_EQ(ours.text().toString(), u"\uFFFDx\uFFFD");
    // The yjs document gets the same insert separately, with no exchange after the split, so this
    // shows that both sides split alike and not that one copied the other.
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"y"_qs}, {u"index"_qs, 1}, {u"text"_qs, u"x"_qs}});
    EXPECT_EQ(call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"y"_qs}})[u"text"].toString(), u"\uFFFDx\uFFFD");

    // A lone surrogate handed to the document is U+FFFD at once, as it would
    // be on the wire.
    crdt::Doc lone(13);
    // 0xD83D is a high surrogate with no partner. Replacing it on insert keeps the local text
    // equal to what a peer would read after encoding.
    ASSERT_TRUE(lone.text().insert(0, QString(QChar(0xD83D))));
    EXPECT_EQ(lone.text().toString(), u"\uFFFD");
}

// An update with integers lib0 cannot read is refused, so a yjs peer still
// reads our whole state and our answer to its state vector afterwards.
TEST_F(Interop, YjsReadsOurStateAfterAnOutOfRangeUpdateIsRefused)
{
    crdt::Doc ours(21);
    ASSERT_TRUE(ours.text().insert(0, u"kept"));
    // Writes an update by hand: one client with one struct, its client id and clock, a string item
    // "bad" placed in the root type "content", and an empty delete set. Only the client and the
    // clock vary, so a refusal comes from those two numbers.
    auto hostile = [](std::uint64_t client, std::uint64_t clock) {
        Lib0::Writer out;
        out.writeVarUint(1);
        out.writeVarUint(1);
        out.writeVarUint(client);
        out.writeVarUint(clock);
        out.writeUint8(4);
        out.writeVarUint(1);
        out.writeVarString(u"content");
        out.writeVarString(u"bad");
        out.writeVarUint(0);
        return out.take();
    };
    // All 64 bits set is far above 2^53 - 1, the largest integer lib0 reads. It is tried once as
    // the clock and once as the client id, as each is read on its own.
    EXPECT_FALSE(ours.applyUpdate(hostile(3, ~std::uint64_t(0))).ok());
    EXPECT_FALSE(ours.applyUpdate(hostile(~std::uint64_t(0), 0)).ok());

    // A new yjs document takes the whole state. Anything kept from the refused updates would be in
    // it and could make yjs reject the lot.
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"whole"_qs}, {u"clientID"_qs, 22}});
    const QJsonObject whole = call(
        {{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"whole"_qs}, {u"update"_qs, hex(*ours.encodeStateAsUpdate())}});
    EXPECT_TRUE(whole[u"applied"].toBool()) << qPrintable(whole[u"error"].toString());
    EXPECT_EQ(call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"whole"_qs}})[u"text"].toString(), u"kept");

    // This peer has text of its own, so its vector names client 23, which our document has never
    // seen. The answer must still bring "kept" across.
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"step"_qs}, {u"clientID"_qs, 23}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"step"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"theirs "_qs}});
    const QByteArray theirVector = bytes(call({{u"op"_qs, u"sv"_qs}, {u"id"_qs, u"step"_qs}})[u"sv"]);
    const auto step2 = ours.encodeStateAsUpdate(theirVector);
    ASSERT_TRUE(step2);
    const QJsonObject answer
        = call({{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"step"_qs}, {u"update"_qs, hex(*step2)}});
    EXPECT_TRUE(answer[u"applied"].toBool()) << qPrintable(answer[u"error"].toString());
    // Both texts were inserted at index 0 independently, so the check asks only that ours arrived,
    // not on which side it stands.
    EXPECT_TRUE(call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"step"_qs}})[u"text"].toString().contains(u"kept"));
}

TEST_F(Interop, Lib0PrimitivesMatchByteForByte)
{
    // The fixed seed gives the same 200 values on each run.
    std::mt19937_64 random(7);
    // These sit at the points where the length changes: 127 is the last value in one byte, 128 the
    // first in two, 16384 the first in three, and the last is 2^53 - 1. Numbers travel as decimal
    // strings so that JSON cannot round them.
    QJsonArray unsignedValues{u"0"_qs, u"127"_qs, u"128"_qs, u"300"_qs, u"16384"_qs, u"9007199254740991"_qs};
    // The first byte of a signed value also carries the sign and so has six bits for the number:
    // 63 and -64 lie on different sides of the limit, one byte against two.
    QJsonArray signedValues{u"0"_qs, u"63"_qs, u"64"_qs, u"-1"_qs, u"-64"_qs, u"-65"_qs, u"9007199254740991"_qs,
                            u"-9007199254740991"_qs};
    for (int i = 0; i < 200; ++i) {
        // The shift runs from 11 to 63 and leaves between 53 bits and 1. No value passes 2^53 - 1,
        // and short encodings come up as often as long ones.
        const std::uint64_t value = random() >> (11 + random() % 53);
        unsignedValues.append(QString::number(value));
        signedValues.append(QString::number(random() % 2 ? -qint64(value) : qint64(value)));
    }
    // The whole list goes in one request, and the answers are matched to the inputs by index.
    const QJsonArray theirs = call({{u"op"_qs, u"lib0"_qs}, {u"kind"_qs, u"varuint"_qs}, {u"values"_qs, unsignedValues}})[u"encoded"].toArray();
    for (qsizetype i = 0; i < unsignedValues.size(); ++i) {
        Lib0::Writer writer;
        writer.writeVarUint(unsignedValues[i].toString().toULongLong());
        EXPECT_EQ(hex(writer.data()), theirs[i].toString()) << qPrintable(unsignedValues[i].toString());
    }
    const QJsonArray theirsSigned = call({{u"op"_qs, u"lib0"_qs}, {u"kind"_qs, u"varint"_qs}, {u"values"_qs, signedValues}})[u"encoded"].toArray();
    QJsonArray ourSigned;
    for (qsizetype i = 0; i < signedValues.size(); ++i) {
        Lib0::Writer writer;
        writer.writeVarInt(signedValues[i].toString().toLongLong());
        EXPECT_EQ(hex(writer.data()), theirsSigned[i].toString()) << qPrintable(signedValues[i].toString());
        ourSigned.append(hex(writer.data()));
    }
    // The other direction: lib0 reads the bytes written here and must return the same decimal
    // strings in the same order.
    EXPECT_EQ(call({{u"op"_qs, u"lib0decode"_qs}, {u"kind"_qs, u"varint"_qs}, {u"values"_qs, ourSigned}})[u"decoded"], signedValues);

    // Accents, emoji joined by zero-width joiners and a combining mark make the UTF-8 length
    // differ from the UTF-16 length, and the prefix counts UTF-8 bytes. The 300 letters need a
    // prefix of two bytes.
    const QJsonArray strings{QString(), u"plain"_qs, QStringLiteral("Grüße — 日本語 😀👨‍👩‍👧 e\u0301"), QString(300, u'x')};
    const QJsonArray theirStrings = call({{u"op"_qs, u"lib0"_qs}, {u"kind"_qs, u"varstring"_qs}, {u"values"_qs, strings}})[u"encoded"].toArray();
    for (qsizetype i = 0; i < strings.size(); ++i) {
        Lib0::Writer writer;
        writer.writeVarString(strings[i].toString());
        EXPECT_EQ(hex(writer.data()), theirStrings[i].toString());
        // Our reader must also take back what our writer produced, including the empty string.
        Lib0::Reader reader(writer.data());
        EXPECT_EQ(reader.readVarString(), strings[i].toString());
    }
    // These are hex texts, so the 600 letters stand for 300 bytes, enough for a length prefix of
    // two bytes.
    const QJsonArray arrays{QString(), u"00ff"_qs, QString(600, u'a')};
    const QJsonArray theirArrays = call({{u"op"_qs, u"lib0"_qs}, {u"kind"_qs, u"uint8array"_qs}, {u"values"_qs, arrays}})[u"encoded"].toArray();
    for (qsizetype i = 0; i < arrays.size(); ++i) {
        Lib0::Writer writer;
        writer.writeVarUint8Array(QByteArray::fromHex(arrays[i].toString().toLatin1()));
        EXPECT_EQ(hex(writer.data()), theirArrays[i].toString());
    }
}

TEST_F(Interop, SyncFramesAndStateVectorsMatchByteForByte)
{
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"s"_qs}, {u"clientID"_qs, 3}});
    crdt::Doc ours(4);
    // Empty documents first, then documents with content of two clients.
    for (int round = 0; round < 2; ++round) {
        // Ours takes their state first and then hands back the merged one, so both documents hold
        // the same structs before any frame is compared. In the first round this also shows that
        // an empty update is accepted.
        ASSERT_TRUE(ours.applyUpdate(bytes(call({{u"op"_qs, u"state"_qs}, {u"id"_qs, u"s"_qs}})[u"update"])).ok());
        call({{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"s"_qs}, {u"update"_qs, hex(*ours.encodeStateAsUpdate())}});
        // This vector reads as one client, id 3, known up to clock 3. That point lies inside the
        // text client 3 inserts for the second round, so the answer has to cut a struct and send
        // its remainder, along with all of client 4.
        const QByteArray partial = QByteArray::fromHex("010303");
        const QJsonObject frames =
            call({{u"op"_qs, u"syncFrames"_qs}, {u"id"_qs, u"s"_qs}, {u"sv"_qs, round ? hex(partial) : QString()}});
        EXPECT_EQ(hex(YWireMessage::syncStep1(ours.stateVector()).encode()), frames[u"step1"].toString());
        EXPECT_EQ(hex(YWireMessage::syncStep2(*ours.encodeStateAsUpdate(round ? partial : QByteArray())).encode()),
                  frames[u"step2"].toString());
        EXPECT_EQ(hex(YWireMessage::update(*ours.encodeStateAsUpdate()).encode()), frames[u"update"].toString());
        if (round == 0) {
            // Sync message, step 1, a length of one byte, then the vector of an empty document.
            EXPECT_EQ(frames[u"step1"].toString(), u"00000100");
            // Both sides insert at index 0 before seeing each other's text. The next round's
            // exchange has to settle that conflict the same way on both.
            call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"s"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"theirs "_qs},
                  {u"attrs"_qs, QJsonObject{{u"author"_qs, u"T"_qs}}}});
            ASSERT_TRUE(ours.text().insert(0, u"ours ", crdt::Attributes{{u"author"_qs, QJsonValue(u"O"_qs)}}));
        }
    }
    EXPECT_EQ(ours.text().toString(), call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"s"_qs}})[u"text"].toString());
}

TEST_F(Interop, AwarenessPayloadsMatchByteForByte)
{
    // The state goes over as finished text, so key order and spacing are the same on both sides.
    // The accented letter makes its byte length differ from its character count.
    const QString state = QStringLiteral(R"({"user":{"name":"Ann é","color":"#8D8D8D","colorLight":"#8D8D8D55"}})");
    // The client id is just below 2^32, too large for a signed int, so the request carries it as a
    // double, which holds it exactly.
    const QJsonObject theirs = call({{u"op"_qs, u"awarenessFrame"_qs}, {u"clientID"_qs, 4294967294.0},
                                     {u"stateText"_qs, state}, {u"times"_qs, 3}});
    const std::uint64_t clock = std::uint64_t(theirs[u"clock"].toInteger());
    // awarenessMessage raises the clock before it writes, so the local side starts one below the
    // driver's. If the driver reports 3, this starts at 2 and sends 3.
    LocalAwareness local{4294967294u, clock - 1};
    const YWireMessage message = local.awarenessMessage(state);
    EXPECT_EQ(hex(message.encode()), theirs[u"frame"].toString());
    EXPECT_EQ(hex(encodeAwarenessPayload(message.entries)), theirs[u"payload"].toString());

    auto decoded = YWireMessage::decode(bytes(theirs[u"frame"]));
    // decode returns a variant, and std::get below would throw if it held the error instead.
    ASSERT_TRUE(std::holds_alternative<YWireMessage>(decoded));
    EXPECT_EQ(std::get<YWireMessage>(decoded), message);

    // Now yjs reads a payload written here. States come back keyed by client id as text, hence
    // "77", and the last argument, 9, must return as the cursor's head.
    const QByteArray ourPayload = encodeAwarenessPayload({{77, 5, presenceStateWithCursor(u"B/c"_qs, u"#112233"_qs, 3, 9)}});
    const QJsonObject read = call({{u"op"_qs, u"readAwareness"_qs}, {u"payload"_qs, hex(ourPayload)}})[u"states"].toObject();
    const QJsonObject entry = read[u"77"].toObject();
    EXPECT_EQ(entry[u"clock"].toInteger(), 5);
    EXPECT_EQ(entry[u"state"].toObject()[u"user"].toObject()[u"name"].toString(), u"B/c");
    EXPECT_EQ(entry[u"state"].toObject()[u"offsetCursor"].toObject()[u"head"].toInteger(), 9);
}

// Each format is sealed here and opened by Node, then the reverse. What is compared is the plain
// content, not the sealed bytes.
TEST_F(Interop, SealedFormatsRoundTripWithNodeCrypto)
{
    // The key is new on each run, and Node gets it as the fragment text, so this also checks that
    // both sides read a fragment as the same key.
    const auto key = E2EE::Key::generate();
    const QString text = QStringLiteral("Chapter one — ünïcode 😀\n");
    // The zero byte and 0xff would not survive being handled as text, and the length of 3005 bytes
    // goes well past a single cipher block.
    const QByteArray binary = QByteArray::fromHex("00010203ff") + QByteArray(3000, 'q');

    // The two text formats differ in their prefix, which Node is told to expect. The blob has no
    // prefix and crosses as hex.
    const QJsonObject opened = call({{u"op"_qs, u"open"_qs}, {u"key"_qs, key.fragment}, {u"prefix"_qs, u"e2ee:v1:"_qs},
                                     {u"sealed"_qs, *E2EE::sealString(text, key)}});
    EXPECT_EQ(QString::fromUtf8(bytes(opened[u"plain"])), text);
    const QJsonObject openedBinary = call({{u"op"_qs, u"open"_qs}, {u"key"_qs, key.fragment}, {u"prefix"_qs, u"e2eeb:v1:"_qs},
                                           {u"sealed"_qs, *E2EE::sealBytesText(binary, key)}});
    EXPECT_EQ(bytes(openedBinary[u"plain"]), binary);
    const QJsonObject openedBlob = call({{u"op"_qs, u"open"_qs}, {u"key"_qs, key.fragment}, {u"blob"_qs, true},
                                         {u"sealed"_qs, hex(*E2EE::sealBlob(binary, key))}});
    EXPECT_EQ(bytes(openedBlob[u"plain"]), binary);

    // Node seals and our code opens. Dereferencing the result relies on the opening having
    // succeeded.
    const QString sealedText = call({{u"op"_qs, u"seal"_qs}, {u"key"_qs, key.fragment}, {u"prefix"_qs, u"e2ee:v1:"_qs},
                                     {u"plain"_qs, hex(text.toUtf8())}})[u"sealed"].toString();
    EXPECT_EQ(*E2EE::openString(sealedText, key), text);
    const QString sealedBinary = call({{u"op"_qs, u"seal"_qs}, {u"key"_qs, key.fragment}, {u"prefix"_qs, u"e2eeb:v1:"_qs},
                                       {u"plain"_qs, hex(binary)}})[u"sealed"].toString();
    EXPECT_EQ(*E2EE::openBytesText(sealedBinary, key), binary);
    const QByteArray sealedBlob = bytes(call({{u"op"_qs, u"seal"_qs}, {u"key"_qs, key.fragment}, {u"blob"_qs, true},
                                              {u"plain"_qs, hex(binary)}})[u"sealed"]);
    EXPECT_EQ(*E2EE::openBlob(sealedBlob, key), binary);

    // The passphrase is sealed with spaces around it and unlocked below without them, so sealing
    // must trim it first. The lowest permitted iteration count keeps the test quick.
    const auto box = E2EE::KeyBox::seal(key.fragment, u" Seven seas "_qs, u"proj-1"_qs, E2EE::KeyBox::minimumIterations);
    ASSERT_TRUE(box.ok());
    const QJsonObject unlocked = call({{u"op"_qs, u"unlockKeyBox"_qs}, {u"box"_qs, box->jsonText()},
                                       {u"passphrase"_qs, u"Seven seas"_qs}, {u"projectID"_qs, u"proj-1"_qs},
                                       {u"label"_qs, QString::fromLatin1(E2EE::KeyBox::label)}});
    EXPECT_EQ(unlocked[u"fragment"].toString(), key.fragment);
}

// Our plain session's update frames beside a yjs client's, for the same
// keys typed at the end while another writer types at the start (each key
// one transaction with the writer's name as its author, as the editor
// sends it): each frame carries that key alone, as yjs's does, never what
// arrived from the other writer meanwhile.
TEST_F(Interop, UpdateFramesAreAsSmallAsAYjsClients)
{
    // The line is shared with the transport: the test pushes incoming frames into it and reads the
    // session's outgoing frames from its sent list.
    auto line = std::make_shared<livetest::FakeLine>();
    YDocSession session(u"Draft/a.md"_qs, std::make_unique<livetest::FakeTransport>(line), u"Ann"_qs, u"#8D8D8D"_qs,
                        [](const QString &) {}, [](const QList<AwarenessEntry> &) {});
    session.start();
    livetest::settle();
    // "other" is the second writer whose keys reach both sides, and "yjs" is the client whose
    // update sizes are the measure for our session.
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"other"_qs}, {u"clientID"_qs, 41}});
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"yjs"_qs}, {u"clientID"_qs, 4000000000.0}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"other"_qs}, {u"index"_qs, 0}, {u"text"_qs, u"Opening line.\n"_qs}});
    const QByteArray opening = bytes(call({{u"op"_qs, u"state"_qs}, {u"id"_qs, u"other"_qs}})[u"update"]);
    // The session gets the opening text as a sync answer and the yjs client as a plain update, so
    // both start from the same structs.
    line->push(WebSocketFrame::makeData(YWireMessage::syncStep2(opening).encode()));
    call({{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"yjs"_qs}, {u"update"_qs, hex(opening)}});
    livetest::settle();
    // Asking for updates also empties the driver's list. These two answers are dropped so that the
    // loop's first reading holds only that round's key.
    call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"other"_qs}});
    call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"yjs"_qs}});

    const QString keys = u"the tide came in slowly"_qs;
    const QJsonObject author{{u"author"_qs, u"Ann"_qs}};
    std::vector<qsizetype> ours;
    std::vector<qsizetype> theirs;
    QString text = u"Opening line.\n"_qs;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The other writer's key reaches both first.
        call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"other"_qs}, {u"index"_qs, int(i)}, {u"text"_qs, u"X"_qs},
              {u"attrs"_qs, QJsonObject{{u"author"_qs, u"Bo"_qs}}}});
        const QJsonArray otherUpdates = call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"other"_qs}})[u"updates"].toArray();
        for (const QJsonValue &update : otherUpdates) {
            line->push(WebSocketFrame::makeData(YWireMessage::update(bytes(update)).encode()));
            call({{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"yjs"_qs}, {u"update"_qs, update}});
        }
        // The session has to take in the other writer's key before the local edit, since the
        // edit's position counts it.
        livetest::settle();
        // Applying a remote update is recorded in the yjs client's list too. It is cleared here so
        // that the list read later holds just the client's own key.
        call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"yjs"_qs}});
        // Mirrors the shared text. At i = 0 it becomes "XOpening line.\n" and the typed text adds
        // "t" at the end; at i = 1 a second X follows the first.
        text.insert(i, u'X');
        const QString typed = text + keys.at(i);
        // The sent list may already hold frames from the start of the session, so each round
        // compares with the count before it.
        const std::size_t sentBefore = line->sent.size();
        session.applyLocalEdit(text, typed, LocalTextEdit{std::uint64_t(text.size()), 0, QString(keys.at(i))});
        ASSERT_TRUE(livetest::waitFor([&] { return line->sent.size() > sentBefore; }));
        // Waiting a little longer after the first frame lets a surplus one appear, which the exact
        // count below would catch.
        livetest::settle();
        ASSERT_EQ(line->sent.size(), sentBefore + 1);
        const YWireMessage frame = std::get<YWireMessage>(YWireMessage::decode(line->sent.back().data));
        ASSERT_EQ(frame.kind, YWireMessage::Kind::update);
        // Only the payload is measured, because the driver's updates come without message framing.
        ours.push_back(frame.payload.size());
        call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"yjs"_qs}, {u"index"_qs, int(text.size())},
              {u"text"_qs, QString(keys.at(i))}, {u"attrs"_qs, author}});
        const QJsonArray own = call({{u"op"_qs, u"updates"_qs}, {u"id"_qs, u"yjs"_qs}})[u"updates"].toArray();
        // One insert must give one update, or the two lists would not compare the same keys.
        ASSERT_EQ(own.size(), 1);
        theirs.push_back(bytes(own.at(0)).size());
        text = typed;
    }
    EXPECT_EQ(session.currentText(), text);
    EXPECT_EQ(call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"yjs"_qs}})[u"text"].toString(), text);
    // Works on a copy, so the caller's list keeps its order. For the 23 keys it returns the
    // element at index 11, the middle one.
    auto median = [](std::vector<qsizetype> sizes) {
        std::sort(sizes.begin(), sizes.end());
        return sizes[sizes.size() / 2];
    };
    const qsizetype oursLargest = *std::max_element(ours.begin(), ours.end());
    const qsizetype theirsLargest = *std::max_element(theirs.begin(), theirs.end());
    std::printf("update payload bytes, median / largest: ours %lld / %lld, yjs %lld / %lld\n",
                qlonglong(median(ours)), qlonglong(oursLargest), qlonglong(median(theirs)), qlonglong(theirsLargest));
    // The same structs (both client ids take five bytes).
    EXPECT_LE(median(ours), median(theirs) + 2);
    // The largest frame is checked as well as the median, since a frame that also carried the
    // other writer's keys could hide behind a good median.
    EXPECT_LE(oursLargest, theirsLargest + 4);
}

// A yjs writer puts a key in before a word while our join writes a
// construct's opening marks before it at once: the marks under an id above
// every writer's, the rest under the join's own, in the one update it
// sends. Yjs reads that update as we do: both copies hold the key before
// the marks, the same text and the same state, and the join goes on under
// its own id.
TEST_F(Interop, YjsReadsOpeningMarksPutInAboveItsIDAsWeDo)
{
    const QString base = u"Orla on the quay with two.\n"_qs;
    const QString joined = u"Orla on the {~~quay~>\u8E06~~}{>>@Claude<<} with two.\n"_qs;
    call({{u"op"_qs, u"new"_qs}, {u"id"_qs, u"endpoint"_qs}, {u"clientID"_qs, 900}});
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"endpoint"_qs}, {u"index"_qs, 0}, {u"text"_qs, base},
          {u"attrs"_qs, QJsonObject{{u"author"_qs, u"Ann"_qs}}}});
    crdt::Doc joiner(30);
    ASSERT_TRUE(joiner.applyUpdate(bytes(call({{u"op"_qs, u"state"_qs}, {u"id"_qs, u"endpoint"_qs}})[u"update"])).ok());
    // Both vectors are taken while the copies are still equal. Each later exchange then carries
    // only what the other side did not have.
    const QByteArray joinerKnew = joiner.stateVector();
    const QByteArray endpointKnew = bytes(call({{u"op"_qs, u"sv"_qs}, {u"id"_qs, u"endpoint"_qs}})[u"sv"]);

    // "quay" begins at index 12, which is also where the join's opening marks go, so the two
    // inserts compete for the same place.
    call({{u"op"_qs, u"insert"_qs}, {u"id"_qs, u"endpoint"_qs}, {u"index"_qs, int(base.indexOf(u"quay"))},
          {u"text"_qs, u"\u8E07 "_qs}, {u"attrs"_qs, QJsonObject{{u"author"_qs, u"Ann"_qs}}}});
    // Between inserts at one place yjs puts the lower client id on the left. Under id 30 the marks
    // would land before the key written by 900, so they need an id above 900 for the key to stay
    // in front.
    LocalTextEdit::between(base, joined)->applyTo(joiner, u"Bo"_qs);
    // The difference from the endpoint's vector must contain the structs of both ids the join
    // wrote under, or yjs would be left waiting for the missing ones.
    const QByteArray joinUpdate = *joiner.encodeStateAsUpdate(endpointKnew);
    ASSERT_TRUE(call({{u"op"_qs, u"apply"_qs}, {u"id"_qs, u"endpoint"_qs}, {u"update"_qs, hex(joinUpdate)}})[u"applied"]
                    .toBool());
    ASSERT_TRUE(joiner
                    .applyUpdate(bytes(call({{u"op"_qs, u"state"_qs},
                                             {u"id"_qs, u"endpoint"_qs},
                                             {u"sv"_qs, hex(joinerKnew)}})[u"update"]))
                    .ok());

    const QString expected = u"Orla on the \u8E07 {~~quay~>\u8E06~~}{>>@Claude<<} with two.\n"_qs;
    EXPECT_EQ(joiner.text().toString(), expected);
    EXPECT_EQ(call({{u"op"_qs, u"text"_qs}, {u"id"_qs, u"endpoint"_qs}})[u"text"].toString(), expected);
    // Equal vectors show that both sides hold the same clients and clocks, including the extra id
    // used for the marks.
    EXPECT_EQ(joiner.stateVector().toHex(),
              bytes(call({{u"op"_qs, u"sv"_qs}, {u"id"_qs, u"endpoint"_qs}})[u"sv"]).toHex());
    // The higher id was for the marks alone; later edits by this document must use 30 again.
    EXPECT_EQ(joiner.clientID(), 30u);
}
