// When an editor shows what is typed in another editor of its document:
// the one with the focus at once, the others a tenth of a second later with
// every key typed meanwhile, and one the writer turns to before anything
// reaches it.
#include "app/editor/bridge/FollowSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;

namespace {

// Two views, by address.
int followedSplitPane = 0;
int followedThirdPane = 1;
const FollowSchedule::Key splitView = &followedSplitPane;
const FollowSchedule::Key thirdView = &followedThirdPane;

TEST(FollowScheduleTest, AViewWithoutTheFocusWaitsFromItsFirstEditForTheLagAlone)
{
    FollowSchedule schedule(32);
    const QUuid chapter = QUuid::createUuid();
    EXPECT_FALSE(schedule.nextDue());

    // The first key typed elsewhere: it waits with the text it shows.
    EXPECT_TRUE(schedule.defer(splitView, chapter, false, 1000, QStringLiteral("Text.")));
    EXPECT_TRUE(schedule.isBehind(splitView));
    EXPECT_TRUE(schedule.isBehind(splitView, chapter));
    EXPECT_TRUE(schedule.isBehindOn(chapter));
    EXPECT_EQ(schedule.nextDue(), 1032);
    // Typing on keeps its first text and time: a writer typing without a
    // pause never holds it back longer than the lag.
    EXPECT_TRUE(schedule.defer(splitView, chapter, false, 1020, QStringLiteral("Text. A")));
    EXPECT_EQ(schedule.baseOf(splitView), QStringLiteral("Text."));
    EXPECT_EQ(schedule.nextDue(), 1032);

    EXPECT_TRUE(schedule.takeDue(1031).isEmpty());
    const QList<FollowSchedule::Waiting> due = schedule.takeDue(1032);
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due.first().view, splitView);
    EXPECT_EQ(due.first().document, chapter);
    EXPECT_EQ(due.first().base, QStringLiteral("Text."));
    EXPECT_FALSE(schedule.isBehind(splitView));
    EXPECT_TRUE(schedule.isEmpty());
    EXPECT_FALSE(schedule.nextDue());
}

// A fast typist's keys, 40 ms apart, reach a pane beside the one typed in
// a few at a time, each key within the lag; keys a slow typist types
// further apart than the lag reach it one by one.
TEST(FollowScheduleTest, AFastTypistsKeysReachTheOtherPaneAFewAtATime)
{
    struct Pace {
        qint64 gapMs;
        int keys;
        int followsAtMost;
        int followsAtLeast;
    };
    for (const Pace &pace : {Pace{40, 30, 12, 8}, Pace{250, 10, 10, 10}}) {
        FollowSchedule schedule;
        const QUuid chapter = QUuid::createUuid();
        int follows = 0;
        qint64 longestWait = 0;
        qint64 firstWaiting = -1;
        // The clock runs in steps of one millisecond; a key at each gap.
        for (qint64 now = 0; now <= pace.gapMs * pace.keys + FollowSchedule::defaultLagMs; ++now) {
            if (now % pace.gapMs == 0 && now / pace.gapMs < pace.keys) {
                if (!schedule.isBehind(splitView))
                    firstWaiting = now;
                EXPECT_TRUE(schedule.defer(splitView, chapter, false, now, QString()));
            }
            if (!schedule.takeDue(now).isEmpty()) {
                ++follows;
                longestWait = std::max(longestWait, now - firstWaiting);
            }
        }
        EXPECT_TRUE(schedule.isEmpty()) << pace.gapMs;
        EXPECT_LE(follows, pace.followsAtMost) << pace.gapMs;
        EXPECT_GE(follows, pace.followsAtLeast) << pace.gapMs;
        EXPECT_LE(longestWait, FollowSchedule::defaultLagMs) << pace.gapMs;
    }
}

TEST(FollowScheduleTest, AViewWithTheFocusFollowsAtOnce)
{
    FollowSchedule schedule;
    const QUuid chapter = QUuid::createUuid();
    EXPECT_FALSE(schedule.defer(splitView, chapter, true, 0, QString()));
    EXPECT_FALSE(schedule.isBehind(splitView));
    EXPECT_TRUE(schedule.isEmpty());
}

TEST(FollowScheduleTest, ViewsAreDueEachByItsOwnFirstEditAndCanBeTakenEarly)
{
    FollowSchedule schedule(30);
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    schedule.defer(splitView, one, false, 100, QStringLiteral("a"));
    schedule.defer(thirdView, two, false, 110, QStringLiteral("b"));
    EXPECT_EQ(schedule.nextDue(), 130);
    ASSERT_EQ(schedule.takeDue(130).size(), 1);
    EXPECT_EQ(schedule.nextDue(), 140);

    // The writer turns to a waiting view: it is taken now, once.
    const std::optional<FollowSchedule::Waiting> turned = schedule.take(thirdView);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->base, QStringLiteral("b"));
    EXPECT_FALSE(schedule.take(thirdView));

    // A change made elsewhere to one document takes its views, not others'.
    schedule.defer(splitView, one, false, 200, QStringLiteral("a"));
    schedule.defer(thirdView, two, false, 200, QStringLiteral("b"));
    const QList<FollowSchedule::Waiting> taken = schedule.takeDocument(two);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.first().view, thirdView);
    EXPECT_TRUE(schedule.isBehind(splitView));
    EXPECT_EQ(schedule.takeAll().size(), 1);
    EXPECT_TRUE(schedule.isEmpty());
}

TEST(FollowScheduleTest, AViewNowShowingAnotherDocumentWaitsAnewOnIt)
{
    FollowSchedule schedule(30);
    const QUuid one = QUuid::createUuid();
    const QUuid two = QUuid::createUuid();
    schedule.defer(splitView, one, false, 100, QStringLiteral("old"));
    EXPECT_TRUE(schedule.defer(splitView, two, false, 150, QStringLiteral("new")));
    EXPECT_FALSE(schedule.isBehind(splitView, one));
    EXPECT_EQ(schedule.baseOf(splitView), QStringLiteral("new"));
    EXPECT_EQ(schedule.nextDue(), 180);
    // Or follows at once if it has the focus there.
    EXPECT_FALSE(schedule.defer(splitView, one, true, 160, QStringLiteral("x")));
    EXPECT_FALSE(schedule.isBehind(splitView));
}

TEST(FollowScheduleTest, WhatTheWriterDoesToAViewBringsItUpToDate)
{
    const struct {
        QEvent::Type type;
        bool turns;
    } table[] = {
        {QEvent::FocusIn, true},          {QEvent::KeyPress, true},       {QEvent::ShortcutOverride, true},
        {QEvent::InputMethod, true},      {QEvent::MouseButtonPress, true}, {QEvent::MouseButtonDblClick, true},
        {QEvent::ContextMenu, true},      {QEvent::DragEnter, true},      {QEvent::Drop, true},
        {QEvent::Paint, false},           {QEvent::Wheel, false},         {QEvent::MouseMove, false},
        {QEvent::Resize, false},          {QEvent::FocusOut, false},      {QEvent::KeyRelease, false},
    };
    for (const auto &row : table)
        EXPECT_EQ(FollowSchedule::turnsTo(row.type), row.turns) << int(row.type);
}

} // namespace
