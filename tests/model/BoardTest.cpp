/*
 * Checks how board items are read from and written to JSON, how they compare, and how whole boards
 * are stored and reconciled. BoardItem handles one object, while BoardSidecar handles a map from a
 * board's identifier to its list of items. Reconciling takes the server's bytes, the local bytes
 * and the last common base, in that order, and answers with what to do and the bytes to do it
 * with. The helpers unwrap results unchecked, so they are used on input that is meant to succeed.
 */
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/model/BoardSidecar.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace velto;
using Kind = BoardSidecar::Reconciliation::Kind;

namespace {

// The text must be valid JSON, because the parse result is dereferenced without a check. Objects
// that BoardItem should refuse still have to parse.
QJsonObject object(const char *json)
{
    return JsonParse::parse(QByteArray(json))->toObject();
}

// Holds the seven required keys and nothing else; the refused objects below are variations on it.
const char *minimal = R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"text","x":1,"y":2,"width":3,"height":4,"text":""})";

// Every note starts at 0,0 with a size of 100 by 80 and no optional values, so two notes with the
// same identifier and text are equal until a test changes one.
BoardItem note(const char *id, const char *text)
{
    return BoardItem(QUuid::fromString(QLatin1StringView(id)), BoardItem::Kind::Text, 0, 0, 100, 80,
                     QString::fromUtf8(text), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

const QUuid boardKey = QUuid::fromString(u"11111111-2222-4333-8444-555555555555");
const char *idA = "AAAAAAAA-0000-4000-8000-000000000001";
const char *idB = "BBBBBBBB-0000-4000-8000-000000000002";
const char *idC = "CCCCCCCC-0000-4000-8000-000000000003";

QByteArray bytesOf(const BoardSidecar::BoardMap &map)
{
    return *BoardSidecar::encode(map);
}

} // namespace

TEST(BoardItem, DecodingIsStrictForRequiredKeys)
{
    EXPECT_TRUE(BoardItem::decode(object(minimal)).ok());
    // Refused here are a missing text, a kind in the wrong letter case, an unknown kind, a null
    // text, a number given as a string, an optional number given as a string, and a missing
    // identifier.
    const char *failing[] = {
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"connector","x":1,"y":2,"width":3,"height":4})",
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"Text","x":1,"y":2,"width":3,"height":4,"text":""})",
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"hexagon","x":1,"y":2,"width":3,"height":4,"text":""})",
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"text","x":1,"y":2,"width":3,"height":4,"text":null})",
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"text","x":"1","y":2,"width":3,"height":4,"text":""})",
        R"({"id":"5A7D3B90-0000-4000-8000-00000000000A","kind":"text","x":1,"y":2,"width":3,"height":4,"text":"","cropX":"1"})",
        R"({"kind":"text","x":1,"y":2,"width":3,"height":4,"text":""})",
    };
    for (const char *json : failing)
        EXPECT_FALSE(BoardItem::decode(object(json)).ok()) << json;

    // Optional keys may be null, which reads as absent, and an unknown key is ignored.
    auto withNulls = BoardItem::decode(object(
        R"({"id":"5a7d3b90-0000-4000-8000-00000000000a","kind":"connector","x":1,"y":2,"width":3,"height":4,"text":"","note":null,"color":null,"fromSide":"middle","toSide":"left","extra":1})"));
    ASSERT_TRUE(withNulls.ok());
    EXPECT_FALSE(withNulls->note || withNulls->color);
    // An unknown side gives no anchor, yet its text is kept and written back below, so reading and
    // saving does not lose it.
    EXPECT_FALSE(withNulls->fromAnchor());
    EXPECT_EQ(withNulls->toAnchor(), BoardItem::AnchorSide::Left);
    const QJsonObject encoded = withNulls->encode();
    EXPECT_EQ(encoded.value(u"fromSide").toString(), u"middle");
    EXPECT_FALSE(encoded.contains(u"color") || encoded.contains(u"extra"));
    // The identifier was read in lower case and is written in upper case.
    EXPECT_EQ(encoded.value(u"id").toString(), u"5A7D3B90-0000-4000-8000-00000000000A");
}

TEST(BoardItem, GeometryEqualityAndInitialiser)
{
    // A negative width extends to the left: x 100 with width -50 becomes a rectangle from 50 with
    // width 50. The zero height is kept.
    BoardItem item(QUuid::createUuid(), BoardItem::Kind::Image, 100, 10, -50, 0, QString(), u"a.png"_qs,
                   std::nullopt, QUuid::createUuid(), true);
    EXPECT_EQ(item.rect(), (BoardRect{50, 10, 50, 0}));
    EXPECT_EQ(item.encode().keys().size(), 10); // seven required + fileName, toID, directed

    // A crop width of 0.01 is still too small and 0.0101 is enough. The height of 5 does not rule
    // a crop out, but a missing height does.
    item.cropX = 0;
    item.cropY = 0;
    item.cropW = 0.01;
    item.cropH = 5;
    EXPECT_FALSE(item.cropRect());
    item.cropW = 0.0101;
    EXPECT_TRUE(item.cropRect());
    item.cropH.reset();
    EXPECT_FALSE(item.cropRect());

    // One text has é as a single code point, the other as e followed by a combining accent.
    BoardItem a = note(idA, "caf\u00E9");
    BoardItem b = note(idA, "cafe\u0301");
    EXPECT_EQ(a, b); // canonical equivalence
    b.note = QString();
    EXPECT_NE(a, b); // absent differs from empty
    // NaN is unequal to itself, so an item holding one differs even from itself. Negative zero
    // equals zero, so that sign makes no difference.
    BoardItem nan = a;
    nan.x = qQNaN();
    EXPECT_NE(nan, nan);
    BoardItem negativeZero = a;
    negativeZero.x = -0.0;
    EXPECT_EQ(negativeZero, a);
    EXPECT_EQ(BoardItem::allSides().size(), 4);
    EXPECT_EQ(BoardItem::colorOptions().first(), u"Yellow");
}

TEST(BoardSidecar, FileFormat)
{
    // The file is one flat array in which each board's identifier is followed by its list of
    // items. An object, an identifier without its list and a malformed identifier are all refused.
    EXPECT_EQ(*BoardSidecar::encode({}), QByteArray("[]"));
    EXPECT_TRUE(BoardSidecar::decode("[]")->isEmpty());
    EXPECT_FALSE(BoardSidecar::decode("{}"));
    EXPECT_FALSE(BoardSidecar::decode(R"(["11111111-2222-4333-8444-555555555555"])"));
    EXPECT_FALSE(BoardSidecar::decode(R"(["nope",[]])"));

    BoardItem link = note(idA, "see");
    link.linkURL = u"https://example.org/x"_qs;
    // Slashes are written escaped. The item's texts contain no spaces, so a space in the bytes
    // could come only from formatting.
    const QByteArray bytes = bytesOf({{boardKey, {link}}});
    EXPECT_TRUE(bytes.contains("https:\\/\\/example.org\\/x"));
    EXPECT_FALSE(bytes.contains(' '));
    EXPECT_EQ(BoardSidecar::decode(bytes)->value(boardKey), QList<BoardItem>{link});

    // JSON has no form for NaN, so a single such number makes the whole encoding fail.
    BoardItem nan = note(idB, "n");
    nan.x = qQNaN();
    EXPECT_FALSE(BoardSidecar::encode({{boardKey, {nan}}}));
}

TEST(BoardSidecar, Reconcile)
{
    const QByteArray one = bytesOf({{boardKey, {note(idA, "a")}}});
    const QByteArray two = bytesOf({{boardKey, {note(idA, "a2")}}});
    using R = BoardSidecar::Reconciliation;
    // With no server bytes and no local bytes there is nothing to do, even if a base remains.
    EXPECT_EQ(BoardSidecar::reconcile(std::nullopt, std::nullopt, one), (R{Kind::Nothing, {}}));
    EXPECT_EQ(BoardSidecar::reconcile(std::nullopt, one, std::nullopt), (R{Kind::Push, one}));
    // Unreadable bytes count as missing, so the readable side wins: the local one is pushed here,
    // the server's adopted in the next check.
    EXPECT_EQ(BoardSidecar::reconcile(QByteArray("{"), one, std::nullopt), (R{Kind::Push, one}));
    EXPECT_EQ(BoardSidecar::reconcile(one, QByteArray("[1]"), std::nullopt), (R{Kind::Adopt, one}));
    // The side that still equals the base has not changed, so the other side's version is taken.
    EXPECT_EQ(BoardSidecar::reconcile(two, one, one), (R{Kind::Adopt, two}));
    EXPECT_EQ(BoardSidecar::reconcile(one, two, one), (R{Kind::Push, two}));

    // The same two boards written in swapped order: different bytes, same boards.
    const QUuid other = QUuid::fromString(u"99999999-2222-4333-8444-555555555555");
    const QByteArray a = bytesOf({{boardKey, {note(idA, "a")}}});
    const QByteArray b = bytesOf({{other, {note(idB, "b")}}});
    // Cutting the first and last byte removes the outer brackets, so the two encoded boards can be
    // joined by a comma into one array.
    const QByteArray forward = "[" + a.mid(1, a.size() - 2) + "," + b.mid(1, b.size() - 2) + "]";
    const QByteArray backward = "[" + b.mid(1, b.size() - 2) + "," + a.mid(1, a.size() - 2) + "]";
    EXPECT_EQ(BoardSidecar::reconcile(forward, backward, std::nullopt), (R{Kind::Nothing, {}}));

    // Both changed without a base: the union, the server's version first.
    BoardItem moved = note(idA, "a");
    // Same identifier as the server's note but at x 500, which puts the two sides in conflict over
    // one item.
    moved.x = 500;
    const QByteArray server = bytesOf({{boardKey, {note(idA, "a"), note(idC, "c")}}});
    const QByteArray local = bytesOf({{boardKey, {moved, note(idB, "b")}}, {other, {note(idB, "only local")}}});
    const R result = BoardSidecar::reconcile(server, local, std::nullopt);
    ASSERT_EQ(result.kind, Kind::AdoptAndPush);
    const auto united = BoardSidecar::decode(result.bytes);
    ASSERT_TRUE(united);
    // The server's two items come first, then the local item it lacks. The shared note keeps x 0
    // from the server, and the 500 is dropped.
    const QList<BoardItem> list = united->value(boardKey);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].x, 0);
    EXPECT_EQ(list[1].text, u"c");
    EXPECT_EQ(list[2].text, u"b");
    EXPECT_EQ(united->value(other).size(), 1);
}
