#include "VeltoCore/history/MyersDiff.h"

#include <QRandomGenerator>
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

TEST(MyersDiff, LinearSpaceFallbackIsAsShortAsTheGreedySearch)
{
    QRandomGenerator random(42);
    for (int round = 0; round < 200; ++round) {
        QList<int> a, b;
        const int n = int(random.bounded(60)), m = int(random.bounded(60));
        for (int i = 0; i < n; ++i)
            a.append(int(random.bounded(4)));
        for (int i = 0; i < m; ++i)
            b.append(int(random.bounded(4)));
        const auto greedy = MyersDiff::editScript(a, b);
        const auto linear = MyersDiff::editScript(a, b, 0);
        ASSERT_TRUE(greedy && linear);
        EXPECT_TRUE(consistent(a, b, *greedy));
        EXPECT_TRUE(consistent(a, b, *linear));
        EXPECT_EQ(changes(*greedy), changes(*linear)) << "round " << round;
    }
}
