#include "app/editor/RefreshBacklog.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

QList<TextRange> r(std::initializer_list<std::pair<qint64, qint64>> pairs)
{
    QList<TextRange> list;
    for (const auto &[location, length] : pairs)
        list.append(TextRange(location, length));
    return list;
}

RefreshBacklog backlogOf(std::initializer_list<std::pair<qint64, qint64>> pairs)
{
    RefreshBacklog backlog;
    for (const TextRange &range : r(pairs))
        backlog.add(range);
    return backlog;
}

constexpr qint64 step = RefreshBacklog::stepUnits;

} // namespace

TEST(RefreshBacklogTest, AddMergesTouchingAndOverlappingStretches)
{
    struct Case {
        std::initializer_list<std::pair<qint64, qint64>> added;
        QList<TextRange> expected;
    };
    const Case cases[] = {
        {{{10, 5}, {0, 3}}, r({{0, 3}, {10, 5}})},
        {{{10, 5}, {15, 5}}, r({{10, 10}})},         // touching
        {{{10, 5}, {0, 30}}, r({{0, 30}})},          // swallowed
        {{{0, 3}, {10, 3}, {2, 9}}, r({{0, 13}})},   // bridges two
        {{{5, 0}, {7, 2}}, r({{7, 2}})},             // empty ones dropped
    };
    for (const Case &c : cases)
        EXPECT_EQ(backlogOf(c.added).ranges(), c.expected);
}

TEST(RefreshBacklogTest, StretchesMoveWithEdits)
{
    struct Case {
        qint64 location, removed, added;
        QList<TextRange> expected;
    };
    // Against {10, 10} and {40, 10}.
    const Case cases[] = {
        {0, 0, 5, r({{15, 10}, {45, 10}})},   // typed before both
        {25, 5, 0, r({{10, 10}, {35, 10}})},  // removed between them
        {12, 2, 6, r({{10, 14}, {44, 10}})},  // replaced inside the first
        {5, 10, 0, r({{5, 5}, {30, 10}})},    // removed over the first's start
        {10, 10, 0, r({{30, 10}})},           // the first removed whole
        {20, 0, 3, r({{10, 10}, {43, 10}})},  // typed right after the first
        {15, 30, 0, r({{10, 10}})},           // joins what is left of the two
    };
    for (const Case &c : cases) {
        RefreshBacklog backlog = backlogOf({{10, 10}, {40, 10}});
        backlog.edited(c.location, c.removed, c.added);
        EXPECT_EQ(backlog.ranges(), c.expected) << c.location << " " << c.removed << " " << c.added;
    }
}

TEST(RefreshBacklogTest, StepsTakeWhatIsOnScreenFirstAndAreBounded)
{
    RefreshBacklog backlog = backlogOf({{0, 3 * step}, {10 * step, 100}});
    // Nothing on screen waits: from the start, one step long.
    EXPECT_EQ(backlog.nextStep(TextRange(5 * step, 1000)), TextRange(0, step));
    EXPECT_EQ(backlog.nextStep(TextRange::absent()), TextRange(0, step));
    // On screen: the waiting part of the screen.
    EXPECT_EQ(backlog.nextStep(TextRange(10 * step - 50, 80)), TextRange(10 * step, 30));
    EXPECT_EQ(backlog.nextStep(TextRange(step / 2, 3 * step)), TextRange(step / 2, step));
    backlog.done(TextRange(step / 2, step));
    EXPECT_EQ(backlog.ranges(), r({{0, step / 2}, {step + step / 2, step + step / 2}, {10 * step, 100}}));
    EXPECT_FALSE(RefreshBacklog().nextStep(TextRange(0, 10)));
}

TEST(RefreshBacklogTest, TheScreenIsDoneWholeAndASliceStopsAtItsBudget)
{
    RefreshBacklog backlog = backlogOf({{0, 20 * step}});
    QList<TextRange> worked;
    const auto work = [&](TextRange s) { worked.append(s); };
    backlog.runVisible(TextRange(5 * step, 2 * step + 10), work);
    EXPECT_EQ(worked, r({{5 * step, step}, {6 * step, step}, {7 * step, 10}}));
    EXPECT_EQ(backlog.ranges(), r({{0, 5 * step}, {7 * step + 10, 13 * step - 10}}));

    // A clock that moves 3 ms per step: a 7 ms slice takes three steps
    // (the budget is looked at after each), then leaves the rest.
    worked.clear();
    qint64 now = 0;
    const auto clock = [&] { return now; };
    const auto slow = [&](TextRange s) {
        worked.append(s);
        now += 3'000'000;
    };
    EXPECT_TRUE(backlog.runSlice(TextRange::absent(), 7'000'000, slow, clock));
    EXPECT_EQ(worked, r({{0, step}, {step, step}, {2 * step, step}}));

    // Slices run until nothing is left, each part once.
    qint64 total = 0;
    const auto count = [&](TextRange s) { total += s.length; };
    while (backlog.runSlice(TextRange::absent(), 1, count, clock)) {
    }
    EXPECT_EQ(total, 20 * step - 3 * step - (2 * step + 10));
    EXPECT_TRUE(backlog.isEmpty());
    backlog.add(TextRange(0, 10));
    backlog.clear();
    EXPECT_FALSE(backlog.runSlice(TextRange::absent(), 1, count, clock));
}
