#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/BinderShape.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

QUuid idOf(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name);
}

BinderItem named(const QString &name, QList<BinderItem> kids = {})
{
    BinderItem item;
    item.id = idOf(name);
    item.title = name;
    item.children = std::move(kids);
    return item;
}

QString show(const BinderItem &item)
{
    if (item.children.isEmpty())
        return item.title;
    QStringList parts;
    for (const BinderItem &child : item.children)
        parts << show(child);
    return item.title + u'(' + parts.join(u',') + u')';
}

BinderShape shapeWith(std::initializer_list<std::pair<const char *, const char *>> lists)
{
    BinderShape shape;
    shape.rootID = idOf(u"R"_qs);
    for (const auto &[parent, children] : lists) {
        QList<QUuid> ids;
        for (const QString &name : QString::fromLatin1(children).split(u',', Qt::SkipEmptyParts))
            ids.append(idOf(name));
        shape.order.insert(idOf(QString::fromLatin1(parent)), ids);
    }
    return shape;
}

} // namespace

TEST(BinderShape, TakingComparingAndParents)
{
    const BinderItem empty = named(u"R"_qs);
    EXPECT_TRUE(BinderShape::of(empty).order.isEmpty());
    EXPECT_EQ(BinderShape::of(empty), BinderShape::of(named(u"R"_qs)));
    EXPECT_NE(BinderShape::of(empty), BinderShape::of(named(u"S"_qs)));

    BinderItem tree = named(u"R"_qs, {named(u"A"_qs, {named(u"B"_qs)}), named(u"C"_qs)});
    BinderItem retitled = tree;
    retitled.children[0].title = u"Other"_qs;
    EXPECT_EQ(BinderShape::of(tree), BinderShape::of(retitled));

    const auto parents = BinderShape::of(tree).parentOf();
    EXPECT_EQ(parents.value(idOf(u"A"_qs)), idOf(u"R"_qs));
    EXPECT_EQ(parents.value(idOf(u"C"_qs)), idOf(u"R"_qs));
    EXPECT_EQ(parents.value(idOf(u"B"_qs)), idOf(u"A"_qs));
    EXPECT_FALSE(parents.contains(idOf(u"R"_qs)));

    BinderItem reordered = named(u"R"_qs, {named(u"C"_qs), named(u"A"_qs, {named(u"B"_qs)})});
    EXPECT_TRUE(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(reordered)).isEmpty());
    BinderItem added = tree;
    added.children.append(named(u"D"_qs));
    EXPECT_TRUE(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(added)).isEmpty());
    BinderItem moved = named(u"R"_qs, {named(u"A"_qs), named(u"C"_qs, {named(u"B"_qs)})});
    EXPECT_EQ(BinderShape::movedBetween(BinderShape::of(tree), BinderShape::of(moved)), QSet<QUuid>{idOf(u"B"_qs)});
    EXPECT_EQ(BinderShape::movedBetween(BinderShape::of(moved), BinderShape::of(tree)), QSet<QUuid>{idOf(u"B"_qs)});
}

TEST(BinderShape, Applying)
{
    const BinderItem tree = named(u"R"_qs, {named(u"A"_qs, {named(u"X"_qs)}), named(u"B"_qs)});
    EXPECT_EQ(BinderShape::applied(BinderShape::of(tree), tree, {}), tree);
    EXPECT_EQ(BinderShape::applied(shapeWith({}), tree, {}), tree);

    const struct {
        BinderItem root;
        BinderShape shape;
        QSet<QUuid> keep;
        const char *expected;
    } cases[] = {
        {named(u"R"_qs, {named(u"A"_qs), named(u"B"_qs), named(u"C"_qs)}), shapeWith({{"R", "C,A,B"}}), {}, "R(C,A,B)"},
        {tree, shapeWith({{"R", "A,B"}, {"B", "X"}}), {}, "R(A,B(X))"},
        {tree, shapeWith({{"R", "A,B"}, {"B", "X"}}), {idOf(u"X"_qs)}, "R(A(X),B)"},
        {named(u"R"_qs, {named(u"D"_qs), named(u"A"_qs), named(u"B"_qs)}), shapeWith({{"R", "B,A"}}), {}, "R(D,B,A)"},
        {named(u"R"_qs, {named(u"A"_qs), named(u"B"_qs), named(u"C"_qs), named(u"D"_qs)}),
         shapeWith({{"R", "A"}, {"A", "B,C"}}), {}, "R(A(B,C),D)"},
        {named(u"R"_qs, {named(u"A"_qs), named(u"B"_qs), named(u"X"_qs)}), shapeWith({{"R", "A,B"}, {"A", "X"}, {"B", "X"}}),
         {}, "R(A(X),B)"},
        {named(u"R"_qs, {named(u"A"_qs), named(u"B"_qs)}), shapeWith({{"R", "A"}, {"A", "B"}, {"B", "A"}}), {}, "R(A(B))"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(show(BinderShape::applied(c.shape, c.root, c.keep)), QString::fromLatin1(c.expected)) << c.expected;
}

TEST(BinderShape, DeepTreeRoundTrips)
{
    BinderItem chain = named(u"L0"_qs);
    for (int i = 1; i < 1000; ++i)
        chain = named(u"L"_qs + QString::number(i), {chain});
    const BinderItem root = named(u"R"_qs, {chain});
    const BinderShape shape = BinderShape::of(root);
    EXPECT_EQ(shape.order.size(), 1000);
    BinderItem flat = named(u"R"_qs);
    for (const auto &[item, depth] : root.flattened(0)) {
        BinderItem copy = item;
        copy.children.clear();
        flat.children.append(copy);
    }
    EXPECT_EQ(BinderShape::applied(shape, flat, {}), root);
}
