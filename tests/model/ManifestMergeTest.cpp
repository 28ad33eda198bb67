/*
 * Checks the three-way merge of a project manifest: its top-level keys, the fields of its items
 * and the places of the items in the tree. Trees are written as short text such as A(C,D),B and
 * parsed into items whose identifiers come from their names. The base is turned into snapshots of
 * fields and placements before mergeFields, which takes the remote list and edits the local root
 * in place. Fixed cases compare the resulting text, and random rounds then check that items are
 * neither lost nor, where identifiers started out unique, duplicated.
 */
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/ManifestMerge.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

using namespace velto;
using namespace velto::ManifestMerge;

namespace {

// Items named by one letter, with identifiers derived from the name so the
// same name is the same item on every side.
QUuid idOf(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name);
}

// Every item is a folder, so any of them may be given children.
BinderItem named(const QString &name)
{
    BinderItem item;
    item.id = idOf(name);
    item.title = name;
    item.isFolder = true;
    return item;
}

// "A(C,D),B" → A with children C and D, then B.
QList<BinderItem> tree(const QString &text)
{
    // One list is open for each unclosed parenthesis, with the top level at the bottom. For
    // A(C,D),B the second list collects C and D, and closing it hands them to A before B is read.
    std::vector<QList<BinderItem>> stack(1);
    QString name;
    // The name is empty when a comma follows a closing parenthesis, and then no item may be added.
    auto flush = [&] {
        if (!name.isEmpty())
            stack.back().append(named(name));
        name.clear();
    };
    for (QChar c : text) {
        if (c == u'(') {
            // The parent has to be in its list before a new one is opened, because the closing
            // parenthesis gives the children to the last item of the enclosing list.
            flush();
            stack.emplace_back();
        } else if (c == u')') {
            flush();
            // The children are copied out before the pop, which destroys their list.
            QList<BinderItem> kids = stack.back();
            stack.pop_back();
            stack.back().last().children = kids;
        } else if (c == u',') {
            flush();
        } else {
            name += c;
        }
    }
    flush();
    return stack.front();
}

QString show(const QList<BinderItem> &items)
{
    QStringList parts;
    for (const BinderItem &item : items)
        parts << (item.children.isEmpty() ? item.title : item.title + u'(' + show(item.children) + u')');
    return parts.join(u',');
}

BinderItem rootOf(const QList<BinderItem> &items)
{
    BinderItem root = named(u"ROOT"_qs);
    root.children = items;
    return root;
}

// Holds one merge from its three texts to its result. The local side gets a root, as the merge
// works on a tree, while the base and remote sides stay plain lists. Tombstones, history and
// fields can be set between construction and the run.
struct Merge {
    QList<BinderItem> base;
    BinderItem local;
    QList<BinderItem> remote;
    IdSet tombstones;
    FieldHistory history;

    Merge(const QString &b, const QString &l, const QString &r) : base(tree(b)), local(rootOf(tree(l))), remote(tree(r)) {}

    // Returns whether the merge reports a change to the local tree. Without placements it passes
    // an empty map, so the merge does not know where items were in the base.
    bool run(bool withPlacements = true)
    {
        return mergeFields(remote, local, fieldSnapshot(base),
                           tombstones, history, withPlacements ? structureSnapshot(base) : PlacementMap());
    }
    QString result() const { return show(local.children); }
};

// The list gets a temporary root because the search by identifier starts from an item. The
// identifier stays that of the old name, so the item can still be found by it.
void retitle(QList<BinderItem> &items, const QString &name, const QString &title)
{
    BinderItem root = rootOf(items);
    root.update(idOf(name), [&](BinderItem &item) { item.title = title; });
    items = root.children;
}

QByteArray json(const char *text)
{
    return QByteArray(text);
}

// Missing or unreadable bytes become an empty object, in which every lookup gives a default value.
QJsonObject objectOf(const std::optional<QByteArray> &bytes)
{
    return QJsonDocument::fromJson(bytes.value_or(QByteArray())).object();
}

} // namespace

TEST(ManifestTopLevelMerge, KeyByKey)
{
    // The arguments are base, local and remote, followed by the keys to leave to the remote. Key b
    // differs only in spacing, which is no change.
    const auto merged = mergeTopLevelFields(
        json(R"({"a":1,"b":2,"c":3,"d":{"x":1,"y":1},"e":5,"items":[1]})"),
        json(R"({"a":1,"b":2,"c":9,"d":{"x":2,"y":1},"e":6,"items":[2],"localNew":true})"),
        json(R"({"a":7,"c":3,"d":{"x":1,"y":2},"e":8,"items":[3],   "b" : 2})"),
        {u"items"_qs, u"deletedIDs"_qs});
    ASSERT_TRUE(merged);
    const QJsonObject o = objectOf(merged);
    EXPECT_EQ(o.value(u"a").toInt(), 7);        // only remote changed
    EXPECT_EQ(o.value(u"c").toInt(), 9);        // only local changed
    EXPECT_EQ(o.value(u"d").toObject().value(u"y").toInt(), 2); // whole object from the remote
    EXPECT_EQ(o.value(u"d").toObject().value(u"x").toInt(), 1);
    EXPECT_EQ(o.value(u"e").toInt(), 8);        // both changed: remote
    EXPECT_EQ(o.value(u"items").toArray().at(0).toInt(), 3); // excluded
    EXPECT_TRUE(o.value(u"localNew").toBool());
    EXPECT_FALSE(merged->contains('\n'));

    // Only the local side removed k, and the remote still has the base's value, so the removal
    // stands.
    const auto removed = mergeTopLevelFields(json(R"({"k":1,"m":2})"), json(R"({"m":2})"), json(R"({"k":1,"m":2})"), {});
    EXPECT_FALSE(objectOf(removed).contains(u"k"));

    // Formatting and key order are not changes; the result is rewritten compactly.
    const auto same = mergeTopLevelFields(json(R"({"o":{"a":1,"b":2}})"), json(R"({ "o" : { "b":2, "a":1 } })"),
                                          json(R"({"o":{"a":1,"b":2}})"), {});
    EXPECT_EQ(*same, QByteArray(R"({"o":{"a":1,"b":2}})"));
}

TEST(ManifestTopLevelMerge, RemoteUnchangedWithoutUsableBase)
{
    // The unusual spacing shows that the remote bytes come back untouched: a rewritten text would
    // be compact. This happens when the base is missing or is not JSON, and when the local side is
    // not an object.
    const QByteArray remote = R"({ "r" : 1 })";
    EXPECT_EQ(mergeTopLevelFields(std::nullopt, json(R"({"l":1})"), remote, {}), remote);
    EXPECT_EQ(mergeTopLevelFields(json("{}"), json("[1]"), remote, {}), remote);
    EXPECT_EQ(mergeTopLevelFields(json("not json"), json("{}"), remote, {}), remote);
}

TEST(ManifestSnapshots, PlacementsAndRecords)
{
    const auto items = tree(u"A(C,D),B"_qs);
    const PlacementMap placements = structureSnapshot(items);
    // Top-level items have no parent in the record, and the index counts from 0 within each list.
    EXPECT_EQ(placements.value(idOf(u"A"_qs)), (StructureRef{std::nullopt, 0}));
    EXPECT_EQ(placements.value(idOf(u"B"_qs)), (StructureRef{std::nullopt, 1}));
    EXPECT_EQ(placements.value(idOf(u"C"_qs)), (StructureRef{idOf(u"A"_qs), 0}));
    EXPECT_EQ(placements.value(idOf(u"D"_qs)), (StructureRef{idOf(u"A"_qs), 1}));

    BinderItem a = items[0];
    BinderItem childless = a;
    childless.children.clear();
    // The record leaves the children out and writes an empty list in their place, so adding or
    // removing children is no change of the item's own fields.
    EXPECT_EQ(strippedFieldData(a), strippedFieldData(childless));
    childless.label = u"Red"_qs;
    EXPECT_NE(strippedFieldData(a), strippedFieldData(childless));
    EXPECT_TRUE(strippedFieldData(a)->contains("\"children\":[]"));
    // NaN cannot be written as JSON, so the item has no record, and the snapshot omits it instead
    // of storing an empty one.
    childless.boardX = qQNaN();
    EXPECT_FALSE(strippedFieldData(childless));
    EXPECT_FALSE(fieldSnapshot({childless}).contains(childless.id));
}

// The streamed record is the text the JSON writer gives the item's own
// fields, with every optional field present and text that needs escapes.
TEST(ManifestSnapshots, ARecordIsTheWrittenOwnFields)
{
    BinderItem item = named(u"A"_qs);
    item.fileName = u"Draft/A \"one\"/é.md"_qs;
    item.synopsis = u"Line\nnext\ttab \u0001 \u00e9 \U0001F600"_qs;
    // Too large for 32 bits, so a narrower conversion would show.
    item.target = 1234567890123;
    item.originParentID = idOf(u"P"_qs);
    item.originIndex = -3;
    item.boardX = 12.5;
    item.boardY = -4;
    item.boardBackdrop = u"#fff"_qs;
    item.keywords = QStringList{u"b"_qs, u"a"_qs};
    // The keys are given out of order and one is not ASCII, so both writers have to agree on order
    // and encoding.
    item.reviewedBy = QMap<QString, QString>{{u"z"_qs, u"1"_qs}, {u"\u00e9"_qs, u"2"_qs}, {u"A"_qs, u"3"_qs}};
    item.children = tree(u"C"_qs);
    // The second item has almost nothing set, which covers the optional fields when they are
    // absent.
    for (const BinderItem &each : {item, named(u"B"_qs)}) {
        const std::optional<QByteArray> written = JsonWriter::write(each.encodeOwnFields(), JsonWriter::Style::Compact);
        ASSERT_TRUE(written);
        EXPECT_EQ(strippedFieldData(each), *written);
    }
}

TEST(BinderTreeMerge, TombstonesAndDeletionsWithoutTombstones)
{
    Merge m(u"A(C),B"_qs, u"A(C),B"_qs, u"A(C),B"_qs);
    // A is deleted together with its child C, while Z is on no side and has no effect.
    m.tombstones = {idOf(u"A"_qs), idOf(u"Z"_qs)};
    EXPECT_TRUE(m.run());
    EXPECT_EQ(m.result(), u"B");

    Merge stray(u"A,B"_qs, u"A,B"_qs, u"A,B"_qs);
    // A tombstone for an unknown item alone must not count as a change.
    stray.tombstones = {idOf(u"Z"_qs)};
    EXPECT_FALSE(stray.run());

    // Deleted locally without a tombstone: not brought back; missing
    // remotely without a tombstone: kept.
    Merge deleted(u"A,B,C"_qs, u"A,C"_qs, u"A,B"_qs);
    EXPECT_FALSE(deleted.run());
    EXPECT_EQ(deleted.result(), u"A,C");
}

TEST(BinderTreeMerge, FieldRecords)
{
    Merge remoteTitle(u"A(C)"_qs, u"A(C,L)"_qs, u"A(C)"_qs);
    retitle(remoteTitle.remote, u"A"_qs, u"Remote A"_qs);
    EXPECT_TRUE(remoteTitle.run());
    EXPECT_EQ(remoteTitle.result(), u"Remote A(C,L)"); // local children kept

    // Both sides changed A, in different fields, and the local record stands as a whole: the
    // remote label is not merged in beside the local title.
    Merge both(u"A"_qs, u"A"_qs, u"A"_qs);
    retitle(both.local.children, u"A"_qs, u"Local"_qs);
    both.remote[0].label = u"Blue"_qs;
    EXPECT_FALSE(both.run());
    EXPECT_EQ(both.result(), u"Local");
    EXPECT_EQ(both.local.children[0].label, u"");

    Merge seen(u"A"_qs, u"A"_qs, u"A"_qs);
    retitle(seen.remote, u"A"_qs, u"Old"_qs);
    // The remote record is already in the item's history, so it counts as an old state and not as
    // a new remote change, and the local title stays.
    seen.history[idOf(u"A"_qs)].append(*strippedFieldData(seen.remote[0]));
    EXPECT_FALSE(seen.run());
    EXPECT_EQ(seen.result(), u"A");
}

TEST(BinderTreeMerge, Additions)
{
    // New items keep their place beside their remote neighbours. If their parent was deleted
    // locally or has a tombstone, they go to the start of the top level instead, as N does in N,A.
    const struct {
        const char *base, *local, *remote, *tombstoned, *expected;
    } cases[] = {
        {"A,B", "A,B", "A,X,B", "", "A,X,B"},
        {"A,B", "A,B", "A,X,Y,B", "", "A,X,Y,B"},         // consecutive new siblings
        {"A", "A", "A,N(K)", "", "A,N(K)"},               // new folder with new child
        {"A,F", "A", "A,F(N)", "", "N,A"},                // parent deleted locally: top start
        {"A", "A", "A,T(N)", "T", "N,A"},                 // tombstoned parent not added
        // Y joins A after a child of A's went to the top, which moved A.
        {"A(F)", "A", "A(X,F(N),Y)", "", "N,A(X,Y)"},
        {"A(B),F", "A(B)", "F(N),A(B(X),Y)", "", "N,A(B(X),Y)"},
    };
    for (const auto &c : cases) {
        Merge m(QString::fromLatin1(c.base), QString::fromLatin1(c.local), QString::fromLatin1(c.remote));
        // Each character is one item's name, so an empty string means no tombstones.
        for (QChar t : QString::fromLatin1(c.tombstoned))
            m.tombstones.insert(idOf(QString(t)));
        m.run();
        EXPECT_EQ(m.result(), QString::fromLatin1(c.expected)) << c.remote;
    }

    // A new remote item without anchors among new local items goes before the
    // first whose identifier text is greater than its own.
    QStringList localNames = {u"L1"_qs, u"L2"_qs, u"L3"_qs};
    // The local names are sorted by identifier text first, so that the place of R among them is
    // well defined.
    std::sort(localNames.begin(), localNames.end(),
              [](const QString &a, const QString &b) { return idOf(a).toString().toUpper() < idOf(b).toString().toUpper(); });
    Merge anchorless(u"P"_qs, u"P("_qs + localNames.join(u',') + u')', u"P(R)"_qs);
    anchorless.run();
    QStringList expected = localNames;
    // Both sides of the comparison carry braces here, which therefore do not affect the order.
    const QString r = idOf(u"R"_qs).toString().toUpper();
    qsizetype at = 0;
    // Stops at the first local item whose text is not smaller than R's, or at the end if there is
    // none; R belongs there.
    while (at < expected.size() && idOf(expected[at]).toString().toUpper() < r)
        ++at;
    expected.insert(at, u"R"_qs);
    EXPECT_EQ(anchorless.result(), u"P("_qs + expected.join(u',') + u')');
}

TEST(BinderTreeMerge, MovesAndReorders)
{
    // A move or a new order is taken from the remote only where the local side left the lists
    // alone. If X moves from F to G remotely while F was reordered locally, X stays in F.
    const struct {
        const char *base, *local, *remote, *expected;
    } cases[] = {
        {"F(X,Y),G(P,Q)", "F(X,Y),G(P,Q)", "F(Y),G(P,X,Q)", "F(Y),G(P,X,Q)"},   // remote move
        {"F(X,Y),G(P,Q)", "F(Y,X),G(P,Q)", "F(Y),G(P,X,Q)", "F(Y,X),G(P,Q)"},   // local reordered F
        {"F(X,Y),G(P,Q)", "F(X,Y),G(P,Q,N)", "F(Y),G(P,X,Q)", "F(Y),G(P,X,Q,N)"}, // a new local item is no reorder
        {"F(X),G,H", "F,G,H(X)", "F,G(X),H", "F,G,H(X)"},                       // local move stands
        {"A,B", "L,A,B", "B,A", "B,A,L"},                                       // remote-only reorder
        {"X(Y)", "X(Y)", "Y(X)", "Y,X"}, // X under its own descendant is refused; Y's own move stands
    };
    for (const auto &c : cases) {
        Merge m(QString::fromLatin1(c.base), QString::fromLatin1(c.local), QString::fromLatin1(c.remote));
        m.run();
        EXPECT_EQ(m.result(), QString::fromLatin1(c.expected)) << c.local << " + " << c.remote;
    }

    // Without the base's placements the remote order B,A is not taken over, but X is new and still
    // goes after A.
    Merge noPlacements(u"A,B"_qs, u"A,B"_qs, u"B,A,X"_qs);
    EXPECT_TRUE(noPlacements.run(false));
    EXPECT_EQ(noPlacements.result(), u"A,X,B"); // the new item still follows its remote neighbour

    Merge agree(u"A(B),C"_qs, u"A(B),C"_qs, u"A(B),C"_qs);
    EXPECT_FALSE(agree.run());
}

TEST(BinderTreeMerge, BothReorderedPicksTheSmallerIdentifierSequence)
{
    const QStringList names = {u"A"_qs, u"B"_qs, u"C"_qs};
    // Both sides reordered the same three items differently, so neither list can be taken as the
    // unchanged one.
    Merge m(u"A,B,C"_qs, u"B,A,C"_qs, u"A,C,B"_qs);
    m.run();
    auto text = [](const QString &n) { return idOf(n).toString(QUuid::WithoutBraces).toUpper(); };
    // Position 0 differs first: remote A against local B.
    const QString expected = text(u"A"_qs) < text(u"B"_qs) ? u"A,C,B"_qs : u"B,A,C"_qs;
    EXPECT_EQ(m.result(), expected);
}

TEST(BinderTreeMerge, ItemWaitingForAParentInsideAnotherMovedItemIsNotLost)
{
    // Locally P stays inside Q (Q's children were reordered locally, so P's
    // own move is refused), while I moves under P and Q moves deeper than I.
    Merge m(u"Q(P,K),I,Z,W"_qs, u"Q(K,P),I,Z,W"_qs, u"P(I),Z(W(Q(K)))"_qs);
    EXPECT_TRUE(m.run());
    EXPECT_EQ(m.result(), u"Z(W(Q(K,P(I))))");
    // Counts Q, P, K, I, Z and W, as the flattened list leaves out the root.
    EXPECT_EQ(m.local.flattened(0).size(), 6);
}

TEST(BinderTreeMerge, ThousandLevelsDeep)
{
    // L0 ends up as the deepest item, 999 levels below the outermost one.
    BinderItem chain = named(u"L0"_qs);
    for (int i = 1; i < 1000; ++i) {
        BinderItem parent = named(u"L"_qs + QString::number(i));
        parent.children = {chain};
        chain = parent;
    }
    const QList<BinderItem> base = {chain};
    QList<BinderItem> remote = base;
    BinderItem remoteRoot = rootOf(remote);
    // The deepest item gets both a new title and a new child, so field changes and additions must
    // each reach the bottom. The local side is still the base, so the result must equal the remote
    // tree.
    remoteRoot.update(idOf(u"L0"_qs), [](BinderItem &leaf) {
        leaf.title = u"Changed"_qs;
        leaf.children = {named(u"New"_qs)};
    });
    BinderItem local = rootOf(base);
    EXPECT_TRUE(mergeFields(remoteRoot.children, local, fieldSnapshot(base), {}, {}, structureSnapshot(base)));
    EXPECT_EQ(local, remoteRoot);
}

namespace {

// Moves a random item of the tree under a random other place (never into
// its own subtree), or reorders a random list.
void scramble(BinderItem &root, QRandomGenerator &random, int steps)
{
    for (int s = 0; s < steps; ++s) {
        // Read anew at every step, because the previous step may have moved items.
        const auto all = root.flattened(0);
        if (all.isEmpty())
            return;
        const BinderItem item = all.at(random.bounded(int(all.size()))).first;
        const auto targets = root.flattened(0);
        const BinderItem target = targets.at(random.bounded(int(targets.size()))).first;
        // An item cannot go into itself or its own subtree. Such a draw uses up the step without a
        // change, so fewer moves than steps may happen.
        if (target.id == item.id || item.find(target.id))
            continue;
        // The removed item brings its whole subtree along. The target was checked to lie outside
        // it, so it is still in the tree.
        BinderItem moved = *root.remove(item.id);
        // One draw in three goes to the top level, which no target could express, since the root
        // is not among the flattened items. The upper bound is exclusive, so adding 1 allows a
        // place after the last child.
        if (random.bounded(3) == 0) {
            root.children.insert(random.bounded(int(root.children.size()) + 1), moved);
        } else {
            root.update(target.id, [&](BinderItem &t) {
                t.children.insert(random.bounded(int(t.children.size()) + 1), moved);
            });
        }
    }
}

// The root's own identifier is not included.
QList<QUuid> allIDs(const BinderItem &root)
{
    QList<QUuid> ids;
    for (const auto &[item, depth] : root.flattened(0))
        ids.append(item.id);
    return ids;
}

} // namespace

TEST(BinderTreeMerge, RandomEditsNeverLoseOrDuplicateItems)
{
    // The fixed seed repeats the same rounds on every run, so the round number in a failure
    // message is enough to find it again.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 150; ++round) {
        BinderItem base = named(u"ROOT"_qs);
        for (int i = 0; i < 25; ++i)
            base.children.append(named(u"N"_qs + QString::number(round) + u'-' + QString::number(i)));
        scramble(base, random, 25);
        // Both sides start as equal copies of the scrambled base and are then edited separately by
        // one to six steps.
        BinderItem local = base, remote = base;
        scramble(local, random, 1 + random.bounded(6));
        scramble(remote, random, 1 + random.bounded(6));
        // These items exist only on the remote side, so every round also has additions.
        for (int k = 0; k < 3; ++k) {
            BinderItem fresh = named(u"R"_qs + QString::number(round) + u'-' + QString::number(k));
            remote.children.insert(random.bounded(int(remote.children.size()) + 1), fresh);
        }
        IdSet tombstones;
        if (random.bounded(2) == 0) {
            // Drawn from the remote side, so the tombstone may name an item that the local tree
            // does not have.
            const auto ids = allIDs(remote);
            tombstones.insert(ids.at(random.bounded(int(ids.size()))));
        }
        // Must be taken before the merge, which changes the local tree in place.
        const QList<QUuid> before = allIDs(local);
        // Tombstones take away the item with its local subtree, nothing else.
        IdSet doomed;
        // If the local tree lacks the item, nothing is doomed. Otherwise its own identifier is
        // added by hand, because the list of its subtree leaves it out.
        for (const QUuid &t : std::as_const(tombstones))
            if (auto gone = local.find(t))
                for (const QUuid &id : allIDs(*gone) + QList<QUuid>{t})
                    doomed.insert(id);
        mergeFields(remote.children, local, fieldSnapshot(base.children), tombstones, {},
                    structureSnapshot(base.children));
        const QList<QUuid> after = allIDs(local);
        // A set drops repeats, so it is smaller than the list exactly when an identifier occurs
        // twice.
        const IdSet afterSet(after.begin(), after.end());
        ASSERT_EQ(afterSet.size(), after.size()) << "duplicate item in round " << round;
        for (const QUuid &id : before)
            EXPECT_TRUE(doomed.contains(id) || afterSet.contains(id)) << "item lost in round " << round;
    }
}

TEST(BinderTreeMerge, DuplicateIdentifiersAndLoopingPlacementsEndSafely)
{
    QRandomGenerator random(4242);
    for (int round = 0; round < 100; ++round) {
        BinderItem base = named(u"ROOT"_qs);
        for (int i = 0; i < 12; ++i)
            base.children.append(named(u"D"_qs + QString::number(i)));
        scramble(base, random, 12);
        BinderItem local = base, remote = base;
        scramble(local, random, 3);
        scramble(remote, random, 3);
        // Give a few items the identifier of another item, even an ancestor.
        for (BinderItem *side : {&local, &remote}) {
            // Both draws use the identifiers as they were before the first change. If an item
            // takes its ancestor's identifier, a chain of parents can lead back to itself.
            const auto all = side->flattened(0);
            for (int k = 0; k < 2; ++k) {
                const QUuid from = all.at(random.bounded(int(all.size()))).first.id;
                const QUuid to = all.at(random.bounded(int(all.size()))).first.id;
                side->update(from, [&](BinderItem &item) { item.id = to; });
            }
        }
        const qsizetype before = local.flattened(0).size();
        // The placements come from the remote side and not from the base, so the repeated
        // identifiers, and any loops they cause, reach the merge.
        mergeFields(remote.children, local, fieldSnapshot(base.children), {}, {}, structureSnapshot(remote.children));
        // Counts items and not identifiers, as these may repeat here. Without tombstones nothing
        // may be removed, so the count must not fall.
        EXPECT_GE(local.flattened(0).size(), before) << "round " << round;
    }
}
