#include "VeltoCore/history/LcsWalk.h"

#include <QRandomGenerator>
#include <array>
#include <gtest/gtest.h>

using namespace velto;
using LcsWalk::Route;
using LcsWalk::Step;

namespace {

// The walk written out over the plain integer table of suffix LCS lengths.
std::vector<Step> plainWalk(const std::vector<int> &a, const std::vector<int> &b)
{
    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> t(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    std::vector<Step> out;
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            out.push_back(Step::Same);
            ++i, ++j;
        } else if (t[i + 1][j] < t[i][j + 1]) {
            out.push_back(Step::Added);
            ++j;
        } else {
            out.push_back(Step::Removed);
            ++i;
        }
    }
    out.insert(out.end(), n - i, Step::Removed);
    out.insert(out.end(), m - j, Step::Added);
    return out;
}

std::vector<int> randomKeys(QRandomGenerator &random, int count, int alphabet)
{
    std::vector<int> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(int(random.bounded(alphabet)));
    return keys;
}

// A copy with a few lines changed, dropped and added.
std::vector<int> edited(QRandomGenerator &random, const std::vector<int> &keys, int alphabet)
{
    std::vector<int> out;
    for (const int key : keys) {
        const quint32 roll = random.bounded(100);
        if (roll < 4)
            out.push_back(int(random.bounded(alphabet)));
        else if (roll >= 8)
            out.push_back(key);
        if (roll >= 96)
            out.push_back(int(random.bounded(alphabet)));
    }
    return out;
}

} // namespace

// Every way of answering, with and without checkpointed rows, gives the
// plain table's walk: on unrelated sequences over small and large alphabets
// (many repeated lines, or many lines on one side only) and on edited copies.
TEST(LcsWalk, EveryRouteMatchesThePlainTable)
{
    QRandomGenerator random(20240611);
    for (int round = 0; round < 400; ++round) {
        const int alphabet = int(std::array{2, 3, 6, 40, 400}[round % 5]);
        const int n = int(random.bounded(90));
        const std::vector<int> a = randomKeys(random, n, alphabet);
        const std::vector<int> b = round % 2 ? edited(random, a, alphabet)
                                             : randomKeys(random, int(random.bounded(90)), alphabet);
        const std::vector<Step> expected = plainWalk(a, b);
        EXPECT_EQ(LcsWalk::walk(a, b), expected) << "round " << round;
        EXPECT_EQ(LcsWalk::walk(a, b, Route::GreedySearch), expected) << "round " << round;
        EXPECT_EQ(LcsWalk::walk(a, b, Route::GreedySearch, 24), expected) << "round " << round;
        EXPECT_EQ(LcsWalk::walk(a, b, Route::BitTable), expected) << "round " << round;
        // Appended after what the list already holds.
        std::vector<Step> appended{Step::Added, Step::Removed};
        LcsWalk::walk(a, b, appended);
        std::vector<Step> after{Step::Added, Step::Removed};
        after.insert(after.end(), expected.begin(), expected.end());
        EXPECT_EQ(appended, after) << "round " << round;
    }
}

// Long enough for several words a row and several checkpoint blocks.
TEST(LcsWalk, LongSequencesMatchThePlainTable)
{
    QRandomGenerator random(7);
    for (int round = 0; round < 6; ++round) {
        const int alphabet = round < 3 ? 5 : 300;
        const std::vector<int> a = randomKeys(random, 600 + int(random.bounded(300)), alphabet);
        const std::vector<int> b = round % 2 ? edited(random, a, alphabet) : randomKeys(random, 700, alphabet);
        const std::vector<Step> expected = plainWalk(a, b);
        EXPECT_EQ(LcsWalk::walk(a, b, Route::GreedySearch, 500), expected) << "round " << round;
        EXPECT_EQ(LcsWalk::walk(a, b, Route::BitTable), expected) << "round " << round;
    }
}

TEST(LcsWalk, EmptySides)
{
    EXPECT_EQ(LcsWalk::walk({}, {}), std::vector<Step>{});
    EXPECT_EQ(LcsWalk::walk({1, 2}, {}), (std::vector<Step>{Step::Removed, Step::Removed}));
    EXPECT_EQ(LcsWalk::walk({}, {3}), (std::vector<Step>{Step::Added}));
    EXPECT_EQ(LcsWalk::walk({5}, {5}, Route::BitTable), (std::vector<Step>{Step::Same}));
}
