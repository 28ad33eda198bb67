/*
 * Diffs random pairs of short integer lists under three settings of the third argument and checks
 * the results against an independent table of longest common subsequence lengths. Agreement of the
 * kept elements is not enough alone, since a script that drops everything also passes it, so the
 * number of changes must be the least possible too. The fixed seed makes a reported round
 * repeatable.
 */
#include "VeltoCore/history/MyersDiff.h"

#include <QRandomGenerator>
#include <vector>
#include <gtest/gtest.h>

using namespace velto;

namespace {

qsizetype changes(const MyersDiff::Script &s)
{
    return std::count(s.removed.begin(), s.removed.end(), true) + std::count(s.inserted.begin(), s.inserted.end(), true);
}

// The kept elements of both sides must be the same sequence.
bool consistent(const QList<int> &a, const QList<int> &b, const MyersDiff::Script &s)
{
    QList<int> keptA, keptB;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!s.removed[size_t(i)])
            keptA.append(a[i]);
    for (qsizetype j = 0; j < b.size(); ++j)
        if (!s.inserted[size_t(j)])
            keptB.append(b[j]);
    return keptA == keptB;
}

} // namespace

qsizetype lcsLength(const QList<int> &a, const QList<int> &b)
{
    std::vector<std::vector<qsizetype>> t(size_t(a.size() + 1), std::vector<qsizetype>(size_t(b.size() + 1), 0));
    // Runs from the ends backwards because a cell reads the row below and the column to its right;
    // the extra zero row and column stand for a used-up side.
    for (qsizetype i = a.size(); i-- > 0;)
        for (qsizetype j = b.size(); j-- > 0;)
            t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    return t[0][0];
}

TEST(MyersDiff, ScriptsAreShortestAndCheckpointsChangeNothing)
{
    QRandomGenerator random(42);
    for (int round = 0; round < 300; ++round) {
        QList<int> a, b;
        const int n = int(random.bounded(60)), m = int(random.bounded(60));
        const int alphabet = round % 3 == 0 ? 30 : 4;
        for (int i = 0; i < n; ++i)
            a.append(int(random.bounded(alphabet)));
        for (int i = 0; i < m; ++i)
            b.append(int(random.bounded(alphabet)));
        const auto greedy = MyersDiff::editScript(a, b);
        const auto checkpointed = MyersDiff::editScript(a, b, 3000);
        const auto linear = MyersDiff::editScript(a, b, 0);
        ASSERT_TRUE(greedy && checkpointed && linear);
        EXPECT_TRUE(consistent(a, b, *greedy));
        EXPECT_TRUE(consistent(a, b, *linear));
        // Sizes 5 and 4 with a common subsequence of 3 need 2 removals and 1 insertion: 5 + 4 - 2
        // * 3 = 3.
        EXPECT_EQ(changes(*greedy), a.size() + b.size() - 2 * lcsLength(a, b)) << "round " << round;
        // Only the counts are compared here, because two equally short scripts may keep different
        // elements.
        EXPECT_EQ(changes(*greedy), changes(*linear)) << "round " << round;
        // Rows recomputed from checkpoints give the very same script.
        EXPECT_EQ(checkpointed->removed, greedy->removed) << "round " << round;
        EXPECT_EQ(checkpointed->inserted, greedy->inserted) << "round " << round;
    }
}
