/*
 * Checks a gate that limits how often the same stale copy is answered, and a table of tool time
 * limits. The gate is handed the time by its caller, so no test has to wait.
 */
#include "VeltoCore/history/ReassertGate.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(ReassertGate, RateLimitsTheSameStaleCopy)
{
    const QDateTime t0(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC);
    ReassertGate gate(30);
    EXPECT_TRUE(gate.shouldReassert(std::nullopt, t0));
    EXPECT_FALSE(gate.shouldReassert(std::nullopt, t0.addSecs(1)));

    ReassertGate g(30);
    const QByteArray a("a"), b("b");
    EXPECT_TRUE(g.shouldReassert(a, t0));
    EXPECT_FALSE(g.shouldReassert(a, t0.addSecs(10)));
    EXPECT_FALSE(g.shouldReassert(a, t0.addSecs(-100))); // clock went back
    EXPECT_TRUE(g.shouldReassert(a, t0.addSecs(30)));
    EXPECT_TRUE(g.shouldReassert(b, t0.addSecs(31)));
    // Only the latest copy is remembered: b at 31 displaced a, so a passes at once.
    EXPECT_TRUE(g.shouldReassert(a, t0.addSecs(31)));
    EXPECT_FALSE(g.shouldReassert(a, t0.addSecs(40)));
    EXPECT_FALSE(g.shouldReassert(a, t0.addSecs(50)));
    // Refused calls do not restart the wait: 62 - 31 = 31 seconds have passed, though only 12
    // since the refusal at 50.
    EXPECT_TRUE(g.shouldReassert(a, t0.addSecs(62)));
}

TEST(ToolRunPolicy, TimeLimits)
{
    EXPECT_EQ(ToolRunPolicy::timeLimit("Quarto"), 1200);
    EXPECT_EQ(ToolRunPolicy::timeLimit("QUARTO"), 1200);
    EXPECT_EQ(ToolRunPolicy::timeLimit("tectonic"), 900);
    EXPECT_EQ(ToolRunPolicy::timeLimit("codex"), 600);
    // Names match whole, so a suffix falls back to 300.
    EXPECT_EQ(ToolRunPolicy::timeLimit("quarto.exe"), 300);
    EXPECT_EQ(ToolRunPolicy::timeLimit("pdflatex-dev"), 300);
    EXPECT_EQ(ToolRunPolicy::timeLimit(""), 300);
}
