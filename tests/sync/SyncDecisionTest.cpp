/*
 * Runs the engine's small decision functions on fixed inputs, with no server or client involved.
 * The first test passes a table of situations to one rule function, the second checks the wait
 * between sweeps, and the third checks how phases compare and what they report. The tests share no
 * state, so their order is free.
 */
#include "tests/QStringPrinting.h"
#include "VeltoCore/sync/SyncDecision.h"
#include "VeltoCore/sync/SyncPhase.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(SyncDecisionTest, TheFirstRuleThatAppliesWins)
{
    // A fixed UTC time, so that the millisecond offsets below mean the same on every run.
    const QDateTime write(QDate(2025, 3, 7), QTime(9, 30, 15), Qt::UTC);
    const QByteArray a("a"), b("b"), c("c");
    struct Case {
        std::optional<QByteArray> incoming, known;
        QList<QByteArray> seen;
        bool dirty;
        std::optional<QDateTime> incomingDate;
        SyncDecision expected;
    };
    // Rows that fit several rules pin the order: in the first, nothing came in and nothing is
    // known, so it is an echo despite the dirty text and the old date. A text seen before is
    // refused even when dirty, before any merge.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {a}, true, write.addSecs(-60), SyncDecision::ignoreEcho},
        {a, a, {}, true, std::nullopt, SyncDecision::ignoreEcho},
        {b, a, {b}, true, write.addSecs(-60), SyncDecision::rejectStaleAndReassert},
        {std::nullopt, a, {QByteArray()}, false, std::nullopt, SyncDecision::rejectStaleAndReassert},
        {b, a, {c}, false, write.addMSecs(-1000), SyncDecision::adoptRemote},
        {b, a, {}, true, write.addMSecs(-1000), SyncDecision::mergeWithLocal},
        {b, a, {}, false, write.addMSecs(-1001), SyncDecision::preserveOldCopyAndReassert},
        {b, a, {}, true, std::nullopt, SyncDecision::mergeWithLocal},
    };
    // With 1.0 second of tolerance, a text 1000 ms older than the local write is still adopted; at
    // 1001 ms the old copy is preserved instead.
    for (const Case &k : cases)
        EXPECT_EQ(SyncDecisions::decide(k.incoming, k.known, k.seen, k.dirty, 1.0, k.incomingDate, write), k.expected);
    // Without a local write date there is nothing to be older than, so even a text dated a minute
    // back is adopted.
    EXPECT_EQ(SyncDecisions::decide(b, a, {}, false, 1.0, write.addSecs(-60), std::nullopt), SyncDecision::adoptRemote);
}

TEST(SyncDecisionTest, SweepsSlowDownWhileNothingChanges)
{
    // The wait doubles from 2 until it meets the cap: step 6 would give 128 and becomes 90, while
    // offline step 4 would give 32 and becomes 30.
    const double connected[] = {2, 4, 8, 16, 32, 64, 90, 90};
    const double disconnected[] = {2, 4, 8, 16, 30, 30, 30, 30};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(SweepCadence::interval(n, true), connected[n]) << n;
        EXPECT_EQ(SweepCadence::interval(n, false), disconnected[n]) << n;
    }
    // A count below zero acts as zero, and a huge one must reach the cap without overflowing on
    // the way.
    EXPECT_EQ(SweepCadence::interval(-3, true), 2);
    EXPECT_EQ(SweepCadence::interval(1'000'000, true), 90);
}

TEST(SyncDecisionTest, PhasesCompareByCaseAndDateAndNoFileIsEverTransferring)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(SyncPhase::synced(), SyncPhase::synced());
    EXPECT_NE(SyncPhase::synced(), SyncPhase::synced(now));
    EXPECT_EQ(SyncPhase::synced(now), SyncPhase::synced(now));
    EXPECT_FALSE(SyncPhase::synced().isBusy());
    EXPECT_TRUE(SyncPhase::saving().isBusy());
    EXPECT_TRUE(SyncPhase::syncing().isBusy());
    EXPECT_EQ(SyncPhase::syncing().symbolName(), "arrow.triangle.2.circlepath");
    EXPECT_EQ(SyncPhase::synced().symbolName(), "checkmark.icloud");
    EXPECT_FALSE(SyncStatusProbe::anyTransferring({}));
    EXPECT_FALSE(SyncStatusProbe::anyTransferring({"/etc/hostname", "/no/such/file"}));
}
