/*
 * Checks how BinderItem is read from and written to JSON, compared, hashed, and searched or edited
 * as a tree. The JSON tests decode literal text through parseObject, then often encode the item
 * again and inspect the keys. The equality and tree tests build items with node and address them
 * by identifier, since positions change during edits. The last test takes a chain a thousand
 * levels deep through decoding, comparison, hashing, editing and encoding.
 */
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/foundation/JsonParse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace velto;

namespace {

QJsonObject parseObject(const char *json)
{
    auto value = JsonParse::parse(QByteArray(json));
    EXPECT_TRUE(value.ok()) << (value.ok() ? "" : qPrintable(value.error()));
    // A parse failure is recorded without stopping the test, which goes on with an empty object.
    // That object decodes successfully, so the recorded failure is the one to look at first.
    return value.ok() ? value->toObject() : QJsonObject();
}

BinderItem node(const char *title, bool folder = false, QList<BinderItem> children = {})
{
    BinderItem item;
    // A fresh identifier per call means two nodes built from the same arguments are unequal. Tests
    // that need equal items copy one, and tests that need a shared identifier assign it
    // afterwards.
    item.id = QUuid::createUuid();
    item.title = QString::fromUtf8(title);
    item.isFolder = folder;
    item.children = std::move(children);
    return item;
}

QStringList titles(const QList<BinderItem> &items)
{
    QStringList list;
    for (const BinderItem &item : items)
        list.append(item.title);
    return list;
}

} // namespace

TEST(BinderItemJson, EmptyObjectTakesEveryDefaultAndWritesTwentyKeys)
{
    auto item = BinderItem::decodeFields(QJsonObject());
    ASSERT_TRUE(item.ok());
    EXPECT_FALSE(item->id.isNull());
    EXPECT_EQ(item->title, u"Untitled");
    EXPECT_TRUE(item->includeInCompile);
    EXPECT_TRUE(item->onBoard);
    EXPECT_FALSE(item->isFolder || item->isResource || item->noteAsCaption);
    EXPECT_EQ(item->target, 0);
    // These are optionals, so the test is whether a value is present, not whether it is zero or
    // empty.
    EXPECT_FALSE(item->fileName || item->originParentID || item->originIndex || item->boardX
                 || item->boardY || item->boardBackdrop || item->keywords || item->reviewedBy);
    const QJsonObject encoded = item->encodeFields();
    // Unset optionals are left out of the output, so the count covers the keys written without
    // them. A new field that is always written changes this number.
    EXPECT_EQ(encoded.size(), 20);
    EXPECT_EQ(encoded.value(u"children").toArray().size(), 0);
    EXPECT_FALSE(encoded.contains(u"fileName"));
    // Upper-case identifier text.
    EXPECT_EQ(encoded.value(u"id").toString(), encoded.value(u"id").toString().toUpper());
}

TEST(BinderItemJson, NullAndEmptyTitles)
{
    // A null counts as absent and takes the default, whereas an empty string is a real title and
    // is kept.
    EXPECT_EQ(BinderItem::decodeFields(parseObject(R"({"title":null})"))->title, u"Untitled");
    EXPECT_EQ(BinderItem::decodeFields(parseObject(R"({"title":""})"))->title, u"");
}

TEST(BinderItemJson, LegacyPageBreaksMoveIntoPrefixAndSuffix)
{
    auto before = BinderItem::decodeFields(parseObject(R"({"pageBreakBefore":true})"));
    ASSERT_TRUE(before.ok());
    // Decoding turns the old flag into a token in the prefix and clears the flag, so the next save
    // writes false and carries the page break as text.
    EXPECT_EQ(before->sectionPrefix, BinderItem::pageBreakToken());
    EXPECT_FALSE(before->pageBreakBefore);
    EXPECT_EQ(before->encodeFields().value(u"pageBreakBefore"), QJsonValue(false));
    EXPECT_EQ(before->encodeFields().value(u"sectionPrefix").toString(), u"{{< pagebreak >}}");

    auto after = BinderItem::decodeFields(parseObject(R"({"pageBreakAfter":true,"sectionSuffix":"***"})"));
    ASSERT_TRUE(after.ok());
    // Text already in the suffix wins: "***" stays as it is, no token is added, and the flag is
    // cleared all the same.
    EXPECT_EQ(after->sectionSuffix, u"***");
    EXPECT_FALSE(after->pageBreakAfter);
}

TEST(BinderItemJson, WrongTypesFailTheWholeItemIncludingChildren)
{
    // Values are not converted: "12" is no number, 1 is no boolean and 1.5 is no whole target. The
    // cases with children show that one bad child, or a child that is not an object, fails its
    // parent too.
    const char *cases[] = {
        R"({"target":"12"})",
        R"({"isFolder":1})",
        R"({"id":"not-a-uuid"})",
        R"({"target":1.5})",
        R"({"keywords":[1]})",
        R"({"reviewedBy":{"Ann":3}})",
        R"({"children":[{"title":false}]})",
        R"({"children":[3]})",
        R"({"boardX":"1"})",
    };
    for (const char *json : cases)
        EXPECT_FALSE(BinderItem::decodeFields(parseObject(json)).ok()) << json;
}

TEST(BinderItemJson, OptionalsRoundTripAndUnknownKeysDisappear)
{
    const QJsonObject object = parseObject(R"({
        "id":"5a7d3b90-0000-4000-8000-000000000001","title":"Ch","fileName":"a/b.md",
        "boardX":12.5,"originIndex":3,"originParentID":"5A7D3B90-0000-4000-8000-000000000002",
        "keywords":["x","y"],"reviewedBy":{"Ann":"2024-05-01"},"color":"red",
        "children":[{"title":"Kid"}]})");
    auto item = BinderItem::decodeFields(object);
    ASSERT_TRUE(item.ok());
    EXPECT_EQ(item->id, BinderItem::canonicalResearchFolderID());
    // Encoding writes what the item holds, not the source object. The unknown "color" is therefore
    // lost, and the lower-case identifier comes back in upper case.
    const QJsonObject encoded = item->encodeFields();
    EXPECT_TRUE(encoded.contains(u"boardX"));
    EXPECT_FALSE(encoded.contains(u"boardY"));
    EXPECT_FALSE(encoded.contains(u"color"));
    EXPECT_EQ(encoded.value(u"id").toString(), u"5A7D3B90-0000-4000-8000-000000000001");
    auto again = BinderItem::decodeFields(encoded);
    ASSERT_TRUE(again.ok());
    // "Kid" has no identifier in the source and gets one while decoding. Equality here therefore
    // also needs the encoder to write that generated identifier.
    EXPECT_EQ(*again, *item);
    EXPECT_EQ(qHash(*again), qHash(*item));
}

TEST(BinderItemEquality, ComparesEveryFieldAndChildOrder)
{
    BinderItem a = node("Root", true, {node("A"), node("B")});
    BinderItem b = a;
    EXPECT_EQ(a, b);
    // The copies share their identifiers, so the order of the children is the one difference.
    std::swap(b.children[0], b.children[1]);
    EXPECT_NE(a, b);

    BinderItem c = a;
    c.title = QStringLiteral("Other");
    EXPECT_NE(a, c);

    BinderItem nan = node("N");
    nan.boardX = std::numeric_limits<double>::quiet_NaN();
    // NaN is unequal to itself, so an item holding it does not even equal itself.
    EXPECT_NE(nan, nan);

    BinderItem map1 = node("M");
    map1.reviewedBy = QMap<QString, QString>{{u"a"_qs, u"1"_qs}, {u"b"_qs, u"2"_qs}};
    BinderItem map2 = map1;
    // QMap keeps its keys sorted, so the order of insertion affects neither equality nor the hash.
    map2.reviewedBy = QMap<QString, QString>{{u"b"_qs, u"2"_qs}, {u"a"_qs, u"1"_qs}};
    EXPECT_EQ(map1, map2);
    EXPECT_EQ(qHash(map1), qHash(map2));

    // A change deep in a subtree changes every ancestor.
    BinderItem deep = node("Top", true, {node("Mid", true, {node("Leaf")})});
    BinderItem changed = deep;
    changed.update(deep.children[0].children[0].id, [](BinderItem &leaf) { leaf.notes = u"n"_qs; });
    EXPECT_NE(deep, changed);
    // Hashes of unequal items may collide in general; the point here is that content of nested
    // children feeds into the root's hash.
    EXPECT_NE(qHash(deep), qHash(changed));
}

TEST(BinderTree, FindUpdateRemoveLocate)
{
    BinderItem root = node("Root", true, {node("A", true, {node("C"), node("D")}), node("B")});
    const QUuid a = root.children[0].id, c = root.children[0].children[0].id, b = root.children[1].id;

    EXPECT_EQ(root.find(root.id)->title, u"Root");
    // The start item has no parent inside its own tree, so it can be found but neither removed nor
    // located.
    EXPECT_FALSE(root.remove(root.id));
    EXPECT_FALSE(root.locate(root.id));
    // The result of locate is the parent's identifier and the index among that parent's children:
    // B is child 1 of Root.
    EXPECT_EQ(root.locate(b)->first, root.id);
    EXPECT_EQ(root.locate(b)->second, 1);
    EXPECT_EQ(root.locate(c)->first, a);

    BinderItem copy = root;
    EXPECT_TRUE(root.update(c, [](BinderItem &item) { item.title = u"C2"_qs; }));
    EXPECT_EQ(root.find(c)->title, u"C2");
    EXPECT_EQ(copy.find(c)->title, u"C"); // the earlier copy is untouched
    EXPECT_FALSE(root.update(QUuid::createUuid(), [](BinderItem &) {}));

    // Removal takes out the whole subtree and returns it. C and D leave with A, which is why C can
    // no longer be found.
    auto removed = root.remove(a);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->children.size(), 2);
    EXPECT_FALSE(root.find(c));
    EXPECT_EQ(titles(root.children), QStringList{u"B"_qs});
}

// Walked in pre-order, the parents are Root, A, A1, B. Root holds A and B, A holds A1, and A1
// holds the deep X, so locate stops there. A breadth-first search would have answered B instead.
TEST(BinderTree, DuplicateIdentifiersFollowEachSearchOrder)
{
    // X appears deep under A (first in pre-order) and directly under B.
    BinderItem deepX = node("deep");
    BinderItem shallowX = node("shallow");
    shallowX.id = deepX.id;
    BinderItem root = node("Root", true,
                           {node("A", true, {node("A1", true, {deepX})}), node("B", true, {shallowX})});
    EXPECT_EQ(root.find(deepX.id)->title, u"deep");
    // Remove scans each level's own children first: A1 holds the deep one and
    // is reached before B in pre-order of parents.
    EXPECT_EQ(root.locate(deepX.id)->first, root.children[0].children[0].id);
}

TEST(BinderTree, FlattenedAndChildrenOrNil)
{
    BinderItem root = node("Root", true, {node("A", true, {node("B", true, {node("C")})})});
    // The argument is the depth given to the start item, and items at depth 1 or more are listed.
    // With 0, Root drops out and A, B and C get 1, 2 and 3.
    const auto all = root.flattened(0);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].second, 1);
    EXPECT_EQ(all[2].second, 3);
    const auto minusOne = root.flattened(-1);
    // With -1 the start item and its children are left out; grandchildren sit at depth 1.
    ASSERT_EQ(minusOne.size(), 2);
    EXPECT_EQ(minusOne[0].first.title, u"B");
    EXPECT_EQ(minusOne[0].second, 1);

    BinderItem empty = node("E", true);
    EXPECT_TRUE(empty.flattened(0).isEmpty());
    // Starting at 1 brings the start item itself into the list.
    EXPECT_EQ(empty.flattened(1).size(), 1);
    // A folder has a child list even when it is empty. A document has one once it holds a child.
    EXPECT_TRUE(empty.childrenOrNil().has_value());
    EXPECT_FALSE(node("Doc").childrenOrNil().has_value());
    EXPECT_EQ(node("Doc", false, {node("k")}).childrenOrNil()->size(), 1);
}

TEST(BinderTree, ThousandLevelsDecodeCompareHashAndEncode)
{
    // Built as text so the test does not depend on the code under test.
    const int depth = 1000;
    QByteArray json;
    // The loop opens 1000 nested folders around "Bottom", which makes 1001 items, and the second
    // loop closes them again.
    for (int i = 0; i < depth; ++i)
        json += R"({"title":"L","isFolder":true,"children":[)";
    json += R"({"title":"Bottom"})";
    for (int i = 0; i < depth; ++i)
        json += "]}";
    auto value = JsonParse::parse(json);
    ASSERT_TRUE(value.ok());
    auto item = BinderItem::decodeFields(value->toObject());
    ASSERT_TRUE(item.ok());
    // Of the 1001 items, the start item at depth 0 is not listed, which leaves 1000.
    EXPECT_EQ(item->flattened(0).size(), depth);
    BinderItem copy = *item;
    EXPECT_EQ(copy, *item);
    EXPECT_EQ(qHash(copy), qHash(*item));
    // With one child per level, the last entry in the list is the deepest item.
    const QUuid bottom = item->flattened(0).last().first.id;
    EXPECT_TRUE(copy.update(bottom, [](BinderItem &leaf) { leaf.title = u"Changed"_qs; }));
    EXPECT_NE(copy, *item);
    auto encoded = JsonWriter::write(item->encodeFields(), JsonWriter::Style::Compact);
    ASSERT_TRUE(encoded.has_value());
    auto back = BinderItem::decodeFields(JsonParse::parse(*encoded)->toObject());
    ASSERT_TRUE(back.ok());
    // The source text has no identifiers, so this holds because those generated by the first
    // decode were written out and read back.
    EXPECT_EQ(*back, *item);
    // The update above changed the title but not the identifier, so the same key still finds the
    // item.
    EXPECT_TRUE(copy.remove(bottom).has_value());
}
