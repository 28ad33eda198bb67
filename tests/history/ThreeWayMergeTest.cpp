#include "VeltoCore/history/ThreeWayMerge.h"

#include <gtest/gtest.h>

using velto::ThreeWayMerge::merge;

namespace {

QString lines(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *p : parts)
        list.append(QString::fromUtf8(p));
    return list.join(QLatin1Char('\n'));
}

const QString eAcute = QString::fromUtf8("caf\xC3\xA9");
const QString eCombining = QString::fromUtf8("cafe\xCC\x81");

} // namespace

TEST(ThreeWayMerge, ShortCuts)
{
    // Identical sides, even when both differ from the base.
    EXPECT_EQ(merge(QStringLiteral("a"), QStringLiteral("b\r\n"), QStringLiteral("b\r\n")), QStringLiteral("b\r\n"));
    // One side unchanged: the other comes back byte for byte.
    EXPECT_EQ(merge(QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), QStringLiteral("x\r\ny\r\n")),
              QStringLiteral("x\r\ny\r\n"));
    EXPECT_EQ(merge(QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("a")), QStringLiteral("z"));
    // Canonically equal texts count as unchanged.
    EXPECT_EQ(merge(eAcute, eCombining, QStringLiteral("other")), QStringLiteral("other"));
}

TEST(ThreeWayMerge, CleanMerges)
{
    struct Case {
        QString base, ours, theirs, expected;
    };
    const Case cases[] = {
        {lines({"a", "b", "c"}), lines({"a", "B", "c"}), lines({"a", "b", "C"}), lines({"a", "B", "C"})},
        {lines({"a", "b", "c"}), lines({"a", "x", "b", "c"}), lines({"a", "B", "c"}), lines({"a", "x", "B", "c"})},
        {lines({"a", "b", "c"}), lines({"a", "B", "c"}), lines({"a", "b", "x", "c"}), lines({"a", "B", "x", "c"})},
        {lines({"a", "b", "c", "d"}), lines({"a", "c", "D"}), lines({"a", "c", "d"}), lines({"a", "c", "D"})},
        // A shared insertion beside differing edits lands once.
        {lines({"a", "b", "c", "d", "e"}), lines({"A", "b", "n", "c", "d", "e"}), lines({"a", "b", "n", "c", "d", "E"}),
         lines({"A", "b", "n", "c", "d", "E"})},
        // A trailing line feed is an unchanged empty last line.
        {lines({"a", "b", "c", ""}), lines({"A", "b", "c", ""}), lines({"a", "b", "C", ""}), lines({"A", "b", "C", ""})},
        // Canonically equal lines are the same line.
        {lines({"a", "x", "z"}), lines({"A", "x", "z"}), QStringLiteral("a\nx\n") + eCombining,
         QStringLiteral("A\nx\n") + eCombining},
        // CR LF texts merge as lines ending in a carriage return.
        {QStringLiteral("a\r\nb\r\nc"), QStringLiteral("A\r\nb\r\nc"), QStringLiteral("a\r\nb\r\nC"),
         QStringLiteral("A\r\nb\r\nC")},
    };
    for (const Case &c : cases) {
        const auto merged = merge(c.base, c.ours, c.theirs);
        ASSERT_TRUE(merged.has_value()) << c.ours.toStdString() << " / " << c.theirs.toStdString();
        EXPECT_EQ(*merged, c.expected);
    }
}

TEST(ThreeWayMerge, Conflicts)
{
    struct Case {
        QString base, ours, theirs;
    };
    const Case cases[] = {
        {lines({"a", "b", "c"}), lines({"a", "B", "c"}), lines({"a", "D", "c"})},
        {lines({"a", "b", "c"}), lines({"a", "B"}), lines({"a", "b", "x", "c"})},
        {lines({"a", "b", "c"}), lines({"a", "b", "c", "x"}), lines({"a", "b", "c", "y"})},
        {QString(), QStringLiteral("x"), QStringLiteral("y")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(merge(c.base, c.ours, c.theirs).has_value()) << c.ours.toStdString();
}

TEST(ThreeWayMerge, HunksOfOneSide)
{
    using velto::ThreeWayMerge::Hunk;
    const QStringList base = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    const QStringList side = {QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("D")};
    const auto hunks = velto::ThreeWayMerge::hunks(base, side);
    ASSERT_TRUE(hunks.has_value());
    const QList<Hunk> expected = {
        Hunk{0, 0, {QStringLiteral("x")}},
        Hunk{1, 2, {}},
        Hunk{3, 4, {QStringLiteral("D")}},
    };
    EXPECT_EQ(*hunks, expected);
}

TEST(ThreeWayMerge, ManyScatteredEdits)
{
    QStringList base;
    for (int i = 0; i < 4000; ++i)
        base.append(QStringLiteral("line %1").arg(i));
    QStringList ours = base;
    QStringList theirs = base;
    QStringList expected = base;
    for (int i = 0; i < 4000; i += 10) {
        ours[i] = QStringLiteral("ours %1").arg(i);
        expected[i] = ours[i];
        theirs[i + 5] = QStringLiteral("theirs %1").arg(i);
        expected[i + 5] = theirs[i + 5];
    }
    const auto merged = merge(base.join('\n'), ours.join('\n'), theirs.join('\n'));
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(*merged, expected.join('\n'));
}

TEST(ThreeWayMerge, FarApartTextsStillMergeInBoundedMemory)
{
    // Thousands of one-line edits on each side: past the greedy search's
    // trace budget, so the bounded-memory search does the work.
    QStringList base;
    for (int i = 0; i < 20000; ++i)
        base.append(QStringLiteral("line %1").arg(i));
    QStringList ours = base, theirs = base, expected = base;
    for (int i = 0; i + 2 < 20000; i += 4) {
        ours[i] = expected[i] = QStringLiteral("ours %1").arg(i);
        theirs[i + 2] = expected[i + 2] = QStringLiteral("theirs %1").arg(i);
    }
    const auto merged = merge(base.join('\n'), ours.join('\n'), theirs.join('\n'));
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(*merged, expected.join('\n'));

    // The same edit made differently on both sides still conflicts there.
    theirs[0] = QStringLiteral("theirs at zero");
    EXPECT_FALSE(merge(base.join('\n'), ours.join('\n'), theirs.join('\n')).has_value());
}
