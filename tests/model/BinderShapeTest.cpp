/*
 * Checks how the parent and child lists of a binder tree are taken as a BinderShape, compared with
 * another shape and put back onto a tree. The helpers derive each identifier from a short name, so
 * a tree and a shape built apart still speak of the same items. Results of applying a shape are
 * printed as text such as R(A(X),B) or compared as whole trees. The last test holds the quicker
 * path, which rearranges an existing tree given its current shape and parent table, to the result
 * of applying the shape to the whole tree.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderShape.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The identifier is a version 5 UUID of the name in the null namespace, so the same name gives the
// same identifier on every call.
QUuid shapeID(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name);
}

BinderItem shapeItem(const QString &name, QList<BinderItem> kids = {})
{
    BinderItem item;
    item.id = shapeID(name);
    item.title = name;
    item.children = std::move(kids);
    return item;
}

// A childless item prints as its bare title, so an emptied parent looks like a leaf. R holding A
// with child X, and then B, prints as R(A(X),B).
QString show(const BinderItem &item)
{
    if (item.children.isEmpty())
        return item.title;
    QStringList parts;
    for (const BinderItem &child : item.children)
        parts << show(child);
    return item.title + u'(' + parts.join(u',') + u')';
}

// Each pair is a parent's name and its children separated by commas, and the root is R in every
// shape. Nothing checks the names against a tree, which lets the cases below describe cycles,
// items listed twice and items that do not exist.
BinderShape shapeWith(std::initializer_list<std::pair<const char *, const char *>> lists)
{
    BinderShape shape;
    shape.rootID = shapeID(u"R"_qs);
    for (const auto &[parent, children] : lists) {
        QList<QUuid> ids;
        // Skipping empty parts makes an empty string an empty list; otherwise it would hold one
        // identifier derived from the empty name.
        for (const QString &name : QString::fromLatin1(children).split(u',', Qt::SkipEmptyParts))
            ids.append(shapeID(name));
        shape.order.insert(shapeID(QString::fromLatin1(parent)), ids);
    }
    return shape;
}

} // namespace

TEST(BinderShape, TakingComparingAndParents)
{
    const BinderItem empty = shapeItem(u"R"_qs);
    // A parent without children gets no entry at all, so an absent list is how a shape records an
    // empty parent.
    EXPECT_TRUE(BinderShape::of(empty).order.isEmpty());
    EXPECT_EQ(BinderShape::of(empty), BinderShape::of(shapeItem(u"R"_qs)));
    // Neither shape has a list here, so the difference can come only from the root's identifier.
    EXPECT_NE(BinderShape::of(empty), BinderShape::of(shapeItem(u"S"_qs)));

    BinderItem tree = shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"B"_qs)}), shapeItem(u"C"_qs)});
    BinderItem retitled = tree;
    // Changing a title leaves the identifiers and their order alone, so the shape stays equal.
    retitled.children[0].title = u"Other"_qs;
    EXPECT_EQ(BinderShape::of(tree), BinderShape::of(retitled));

    const auto parents = BinderShape::of(tree).parentOf();
    EXPECT_EQ(parents.value(shapeID(u"A"_qs)), shapeID(u"R"_qs));
    EXPECT_EQ(parents.value(shapeID(u"C"_qs)), shapeID(u"R"_qs));
    EXPECT_EQ(parents.value(shapeID(u"B"_qs)), shapeID(u"A"_qs));
    // The root has no entry, so looking up its parent yields a null identifier. The upward walk in
    // the last test ends on that.
    EXPECT_FALSE(parents.contains(shapeID(u"R"_qs)));

    // A and C trade places but both stay under R, and a change of order within one parent is not a
    // move.
    BinderItem reordered = shapeItem(u"R"_qs, {shapeItem(u"C"_qs), shapeItem(u"A"_qs, {shapeItem(u"B"_qs)})});
    EXPECT_TRUE(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(reordered)).isEmpty());
    // D has no parent in the earlier shape, so it is an addition and not a move.
    BinderItem added = tree;
    added.children.append(shapeItem(u"D"_qs));
    EXPECT_TRUE(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(added)).isEmpty());
    // B goes from A to C. Only B is reported, in both directions, because A and C keep R as their
    // parent.
    BinderItem moved = shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"C"_qs, {shapeItem(u"B"_qs)})});
    EXPECT_EQ(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(moved)), IdSet{shapeID(u"B"_qs)});
    EXPECT_EQ(BinderShape::movedBetween(BinderShape::of(moved), BinderShape::of(tree)), IdSet{shapeID(u"B"_qs)});
}

TEST(BinderShape, Applying)
{
    const BinderItem tree = shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"X"_qs)}), shapeItem(u"B"_qs)});
    EXPECT_EQ(BinderShape::applied(BinderShape::of(tree), tree, {}), tree);
    // A shape without lists says nothing about any parent, so every parent keeps the children it
    // has.
    EXPECT_EQ(BinderShape::applied(shapeWith({}), tree, {}), tree);

    // An item that its parent's list omits stays: D,A,B with the list B,A becomes D,B,A. An item
    // listed under two parents goes to one of them, X to A and not to B. In the cycle, R lists A
    // and A lists B, so B's claim on A is not followed and the result is R(A(B)).
    const struct {
        BinderItem root;
        BinderShape shape;
        // Items named here stay where they are even if the shape lists them elsewhere: X remains
        // under A although B's list claims it.
        IdSet keep;
        const char *expected;
    } cases[] = {
        {shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs), shapeItem(u"C"_qs)}), shapeWith({{"R", "C,A,B"}}), {}, "R(C,A,B)"},
        {tree, shapeWith({{"R", "A,B"}, {"B", "X"}}), {}, "R(A,B(X))"},
        {tree, shapeWith({{"R", "A,B"}, {"B", "X"}}), {shapeID(u"X"_qs)}, "R(A(X),B)"},
        {shapeItem(u"R"_qs, {shapeItem(u"D"_qs), shapeItem(u"A"_qs), shapeItem(u"B"_qs)}), shapeWith({{"R", "B,A"}}), {}, "R(D,B,A)"},
        {shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs), shapeItem(u"C"_qs), shapeItem(u"D"_qs)}),
         shapeWith({{"R", "A"}, {"A", "B,C"}}), {}, "R(A(B,C),D)"},
        {shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs), shapeItem(u"X"_qs)}), shapeWith({{"R", "A,B"}, {"A", "X"}, {"B", "X"}}),
         {}, "R(A(X),B)"},
        {shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs)}), shapeWith({{"R", "A"}, {"A", "B"}, {"B", "A"}}), {}, "R(A(B))"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(show(BinderShape::applied(c.shape, c.root, c.keep)), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(BinderShape, DeepTreeRoundTrips)
{
    // L0 is the innermost link and L999 the outermost, since each pass wraps the chain built so
    // far.
    BinderItem chain = shapeItem(u"L0"_qs);
    for (int i = 1; i < 1000; ++i)
        chain = shapeItem(u"L"_qs + QString::number(i), {chain});
    const BinderItem root = shapeItem(u"R"_qs, {chain});
    const BinderShape shape = BinderShape::of(root);
    // R and the links L999 down to L1 have one child each, which makes 1 + 999 lists; L0 has none.
    EXPECT_EQ(shape.order.size(), 1000);
    BinderItem flat = shapeItem(u"R"_qs);
    for (const auto &[item, depth] : root.flattened(0)) {
        BinderItem copy = item;
        // A flattened item still carries its subtree. Without clearing it, the links would appear
        // again inside each copy, and the nesting would not have to come from the shape.
        copy.children.clear();
        flat.children.append(copy);
    }
    EXPECT_EQ(BinderShape::applied(shape, flat, {}), root);
}

// Undo in a large binder changes only the lists a step changed; where it can,
// it must end exactly where rebuilding the whole tree ends.
TEST(BinderShape, RearrangingOnlyTheChangedListsEndsWhereApplyingEnds)
{
    // The flag says whether the quick path must give a tree or decline. When it declines, the
    // check ends there, since there is nothing to compare.
    const auto check = [](const BinderItem &root, const BinderShape &shape, bool fast, const char *name) {
        const BinderShape current = BinderShape::of(root);
        QList<QUuid> lists;
        const std::optional<BinderItem> rearranged =
            BinderShape::rearranged(shape, current, current.parentOf(), root, lists);
        ASSERT_EQ(rearranged.has_value(), fast) << name;
        if (!rearranged)
            return;
        const BinderItem whole = BinderShape::applied(shape, root, {});
        EXPECT_EQ(*rearranged, whole) << name << ": " << show(*rearranged).toStdString() << " against "
                                      << show(whole).toStdString();
        // Each changed list comes after the changed lists above it.
        const IdTable<QUuid> parents = BinderShape::of(*rearranged).parentOf();
        // Climbs from each changed list to the root. An ancestor that was not changed may be
        // missing from the result, but a changed one must have a smaller index.
        for (qsizetype i = 0; i < lists.size(); ++i)
            for (QUuid up = parents.value(lists.at(i)); !up.isNull(); up = parents.value(up))
                EXPECT_TRUE(!lists.contains(up) || lists.indexOf(up) < i) << name;
    };

    const BinderItem flat = shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs), shapeItem(u"C"_qs)});
    check(flat, BinderShape::of(flat), true, "unchanged");
    check(flat, shapeWith({{"R", "C,A,B"}}), true, "reordered");
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"X"_qs)}), shapeItem(u"B"_qs)}),
          shapeWith({{"R", "A,B"}, {"B", "X"}}), true, "moved between folders");
    // Undo of a move to a Trash the move made: the Trash stays, emptied.
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"Y"_qs)}), shapeItem(u"T"_qs, {shapeItem(u"X"_qs)}),
                              shapeItem(u"B"_qs)}),
          shapeWith({{"R", "A,B"}, {"A", "X,Y"}}), true, "out of a new Trash");
    // R(B(A(X))) becomes R(A(X),B): A leaves the very sibling it is placed before, and takes X
    // along.
    check(shapeItem(u"R"_qs, {shapeItem(u"B"_qs, {shapeItem(u"A"_qs, {shapeItem(u"X"_qs)})})}),
          shapeWith({{"R", "A,B"}, {"A", "X"}}), true, "a folder out of its sibling");
    // C rises two levels, from R(A(B(C))) to R(A(B),C), so the list that loses it lies below the
    // one that gains it.
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"B"_qs, {shapeItem(u"C"_qs)})})}),
          shapeWith({{"R", "A,C"}, {"A", "B"}}), true, "out of a list below another");
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs, {shapeItem(u"C"_qs), shapeItem(u"D"_qs)})}),
          shapeWith({{"R", "A,B"}, {"A", "C"}, {"B", "D"}}), true, "into a list that was empty");

    // Where the lists do not hold the same items, the whole rebuild is taken.
    check(flat, shapeWith({{"R", "A,B,C,Z"}}), false, "an item gone since");
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs)}), shapeWith({{"R", "A"}, {"A", "B"}, {"B", "A"}}),
          false, "a cycle");
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs), shapeItem(u"B"_qs), shapeItem(u"X"_qs)}),
          shapeWith({{"R", "A,B"}, {"A", "X"}, {"B", "X"}}), false, "listed twice");
    // X already sits in A, which lists it, but B claims it as well, so no single place follows
    // from the lists.
    check(shapeItem(u"R"_qs, {shapeItem(u"A"_qs, {shapeItem(u"X"_qs)}), shapeItem(u"B"_qs)}),
          shapeWith({{"R", "A,B"}, {"B", "X"}, {"A", "X"}}), false, "a list holding it elsewhere too");

    // A deep chain is walked without recursion: its last link goes to the top.
    BinderItem chain = shapeItem(u"L0"_qs);
    for (int i = 1; i < 1000; ++i)
        chain = shapeItem(u"L"_qs + QString::number(i), {chain});
    const BinderItem deep = shapeItem(u"R"_qs, {chain});
    BinderShape leafOnTop = BinderShape::of(deep);
    // L0 is the only child of L1, so dropping that list and appending L0 to the root's list keeps
    // every item in exactly one list, as the quick path needs.
    leafOnTop.order.remove(shapeID(u"L1"_qs));
    leafOnTop.order[shapeID(u"R"_qs)].append(shapeID(u"L0"_qs));
    check(deep, leafOnTop, true, "a deep chain");
}
