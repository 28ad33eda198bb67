#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/history/ThreeWayMerge.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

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
        // A word both sides wrote, each into a line of its own, is there
        // from each.
        {lines({"a b", "", "c"}), lines({"a b the", "", "c"}), lines({"a b", "", "the c"}),
         lines({"a b the", "", "the c"})},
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
        // Ours wrote into the empty line and the last paragraph, theirs
        // joined the last two paragraphs: both changed those lines, and
        // neither side's deletion of them stands alone (a merge taking
        // theirs and then our lines had "y z" twice).
        {lines({"P1", "", "P2 x", "", "P3 y z", ""}), lines({"P1", "", "P2 x", "K", "P3 y K2 z", ""}),
         lines({"P1", "", "P2 y z", ""})},
        // Both joined "three" to the first paragraph, ours onto its line,
        // theirs on a line of its own, and each changed lines further down:
        // the two joins differ, and a merge taking each had "three" twice.
        {lines({"One", "", "two three", "", "four", "", "five"}), lines({"One three", "", "four", "X", "five"}),
         lines({"One", "three", "", "four", "", "fiv"})},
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

// Random texts (empty lines, carriage returns, letters above the combining
// marks, no final line feed; decomposed letters in the edits) with edits of
// both sides kept apart by unchanged lines: the merge is each side's edits
// applied, whichever side is "ours". (A base holding both forms of one line
// may match either, so the output is then only canonically the same.)
TEST(ThreeWayMerge, SeededRandomSeparatedEditsMergeToBothSidesApplied)
{
    const QStringList vocabulary{"", "a", "the harbour", "lamp\r", eAcute, "x y z", "    indented",
                                 QString::fromUtf8("\U0001F600 night"), "0123456789abcdefghijklmnopqrstuvwxyz"};
    QRandomGenerator random(16005);
    for (int round = 0; round < 300; ++round) {
        QStringList base;
        const int count = random.bounded(1, 120);
        for (int i = 0; i < count; ++i)
            base.append(vocabulary[random.bounded(int(vocabulary.size()))] + QString::number(i));
        QStringList ours = base;
        QStringList theirs = base;
        QStringList expected = base;
        // Blocks of five lines: the first two may change on our side, the
        // fourth on theirs, the third and fifth never, so no two edits touch.
        for (int block = (int(base.size()) / 5) - 1; block >= 0; --block) {
            const int at = block * 5;
            const int kind = random.bounded(6);
            if (kind == 0) {
                ours[at] = QStringLiteral("ours %1").arg(at);
                expected[at] = ours[at];
            } else if (kind == 1) {
                ours.removeAt(at + 1);
                expected.removeAt(at + 1);
            } else if (kind == 2) {
                theirs.insert(at + 3, QStringLiteral("theirs %1").arg(at));
                expected.insert(at + 3, theirs[at + 3]);
            } else if (kind == 3) {
                theirs[at + 3] = eCombining + QStringLiteral(" theirs ") + QString::number(at);
                expected[at + 3] = theirs[at + 3];
            }
        }
        const QString baseText = base.join('\n');
        const QString expectedText = expected.join('\n');
        const auto merged = merge(baseText, ours.join('\n'), theirs.join('\n'));
        ASSERT_TRUE(merged.has_value()) << round;
        ASSERT_EQ(*merged, expectedText) << round;
        const auto swapped = merge(baseText, theirs.join('\n'), ours.join('\n'));
        ASSERT_TRUE(swapped.has_value()) << round;
        ASSERT_EQ(*swapped, expectedText) << round;
    }
}

// The whole-text check against a plain scan, at every length around the
// eight- and thirty-two-unit steps and with the one high unit anywhere.
TEST(LineKeys, TriviallyNormalMatchesAPlainScan)
{
    QRandomGenerator random(16006);
    for (int length = 0; length < 80; ++length) {
        for (int round = 0; round < 20; ++round) {
            QString text;
            for (int i = 0; i < length; ++i)
                text.append(QChar(char16_t(random.bounded(0x20, 0x2FF + 1))));
            if (length > 0 && round % 2 == 1)
                text[random.bounded(length)] = QChar(char16_t(random.bounded(0x300, 0xFFFF + 1)));
            const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
            ASSERT_EQ(velto::LineKeys::isTriviallyNormal(text), plain) << length << " " << round;
        }
    }
}
