#include "VeltoCore/history/AnchoredWalk.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;
using LcsWalk::Step;

namespace {

// The length of the common subsequence the steps spell, or −1 when they do
// not spell both sequences with equal keys in every pair.
qsizetype commonLength(const std::vector<Step> &steps, const std::vector<int> &a, const std::vector<int> &b)
{
    size_t i = 0, j = 0;
    qsizetype same = 0;
    for (const Step step : steps) {
        switch (step) {
        case Step::Same:
            if (i >= a.size() || j >= b.size() || a[i] != b[j])
                return -1;
            ++i, ++j, ++same;
            break;
        case Step::Removed:
            if (i++ >= a.size())
                return -1;
            break;
        case Step::Added:
            if (j++ >= b.size())
                return -1;
            break;
        }
    }
    return i == a.size() && j == b.size() ? same : -1;
}

// Text-like keys (words from a small vocabulary, each followed by a space
// key), and an edit of them: about one word in `editEvery` replaced,
// another dropped, another followed by an inserted word.
std::vector<int> prose(QRandomGenerator &random, int words, int vocabulary)
{
    std::vector<int> keys;
    for (int w = 0; w < words; ++w) {
        keys.push_back(1 + int(random.bounded(vocabulary)));
        keys.push_back(0);
    }
    return keys;
}

std::vector<int> edited(QRandomGenerator &random, const std::vector<int> &keys, int vocabulary, int editEvery)
{
    std::vector<int> out;
    for (size_t p = 0; p < keys.size(); p += 2) {
        switch (random.bounded(editEvery * 3)) {
        case 0:
            out.push_back(1 + int(random.bounded(vocabulary)));
            out.push_back(0);
            break;
        case 1:
            break;
        case 2:
            out.push_back(keys[p]);
            out.push_back(0);
            out.push_back(1 + int(random.bounded(vocabulary)));
            out.push_back(0);
            break;
        default:
            out.push_back(keys[p]);
            out.push_back(0);
        }
    }
    return out;
}

TEST(AnchoredWalk, SmallSequencesTakeTheExactWalk)
{
    QRandomGenerator random(5);
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> a = prose(random, 1 + int(random.bounded(200)), 12);
        const std::vector<int> b = edited(random, a, 12, 5);
        EXPECT_EQ(AnchoredWalk::walk(a, b), LcsWalk::walk(a, b)) << "round " << round;
    }
}

TEST(AnchoredWalk, CutAtAnchorsItStaysAValidAlignmentCloseToTheLongest)
{
    struct Case {
        int words;
        int vocabulary;
        int editEvery;
        quint32 seed;
    };
    // Vocabularies as small as a random text's and as large as a book's;
    // edits sparse and dense.
    const Case cases[] = {
        {3000, 35, 20, 1}, {3000, 35, 4, 2}, {3000, 5000, 20, 3}, {3000, 5000, 3, 4}, {3000, 35, 2, 5},
    };
    for (const Case &c : cases) {
        QRandomGenerator random(c.seed);
        const std::vector<int> a = prose(random, c.words, c.vocabulary);
        const std::vector<int> b = edited(random, a, c.vocabulary, c.editEvery);
        // Every stretch longer than a few dozen keys is cut at anchors.
        const std::vector<Step> steps = AnchoredWalk::walk(a, b, 64);
        const qsizetype found = commonLength(steps, a, b);
        const qsizetype longest = commonLength(LcsWalk::walk(a, b), a, b);
        ASSERT_GE(found, 0) << "seed " << c.seed;
        EXPECT_GE(double(found), 0.98 * double(longest)) << "seed " << c.seed << ": " << found << " of " << longest;
    }
}

TEST(AnchoredWalk, ASharedBeginningIsTakenAndTheRestWithoutAnchorsAlignedExactly)
{
    // Nothing occurs once after the shared beginning, which leaves little
    // enough to align exactly.
    std::vector<int> a, b;
    for (int k = 0; k < 50000; ++k)
        a.push_back(k % 7);
    b = a;
    b[25000] = 99;
    b.insert(b.begin() + 30000, 98);
    std::vector<Step> expected(25000, Step::Same);
    expected.push_back(Step::Removed);
    expected.push_back(Step::Added);
    expected.insert(expected.end(), 4999, Step::Same);
    expected.push_back(Step::Added);
    expected.insert(expected.end(), 20000, Step::Same);
    EXPECT_EQ(AnchoredWalk::walk(a, b, 1000000), expected);
}

TEST(AnchoredWalk, AStretchWithoutAnchorsTooLongToAlignIsRewrittenWhole)
{
    // Nothing occurs once, and the exact walk would cost 16 times too much.
    std::vector<int> a, b;
    for (int k = 0; k < 4000; ++k) {
        a.push_back(k % 2);
        b.push_back(2 + k % 2);
    }
    std::vector<Step> expected(4000, Step::Removed);
    expected.insert(expected.end(), 4000, Step::Added);
    EXPECT_EQ(AnchoredWalk::walk(a, b, 64), expected);
}

} // namespace
