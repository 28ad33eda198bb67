#include "VeltoCore/text/review/TrackedText.h"

#include <gtest/gtest.h>

namespace TT = velto::TrackedText;
using TRun = TT::Run;
using TT::RunKind;

TEST(TrackedText, PlainTextRoundTrips)
{
    EXPECT_TRUE(TT::parse(QString()).isEmpty());
    const auto runs = TT::parse(QStringLiteral("just text"));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0], TRun(QStringLiteral("just text"), RunKind::Plain));
    const auto [text, maps] = TT::serializeWithMap(runs);
    EXPECT_EQ(text, QStringLiteral("just text"));
    EXPECT_TRUE(maps.isEmpty());
}

TEST(TrackedText, SerialisingChanges)
{
    struct Case {
        QString input, expected;
    };
    const Case cases[] = {
        // Same author: one substitution with one tag.
        {"x {--old--}{>>@ann<<}{++new++}{>>@ann<<} y", "x {~~old~>new~~}{>>@ann<<} y"},
        // Different authors stay apart, each with its tag.
        {"{--old--}{>>@ann<<}{++new++}{>>@bob<<}", "{--old--}{>>@ann<<}{++new++}{>>@bob<<}"},
        // A deleted line feed is never part of a substitution.
        {"{--a\nb--}{>>@ann<<}{++c++}{>>@ann<<}", "{--a\nb--}{>>@ann<<}{++c++}{>>@ann<<}"},
        // Inserted lines are split at line feeds.
        {"{++a\nb++}{>>@ann<<}", "{++a++}{>>@ann<<}\n{++b++}{>>@ann<<}"},
        // No author, no tag; a stray tag stays where it was.
        {"{++a++} and {>>@ann<<}", "{++a++} and {>>@ann<<}"},
        // Highlights and comments survive, changes inside highlights are runs.
        {"{==see {++this++}{>>@ann<<} here==}{>>note<<}", "{==see {++this++}{>>@ann<<} here==}{>>note<<}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TT::serialize(TT::parse(c.input)), c.expected) << c.input.toStdString();
}

TEST(TrackedText, ParsedRunsOfHighlight)
{
    const auto runs = TT::parse(QStringLiteral("{==a {++b++} c==}"));
    const QList<TRun> expected = {TRun("{==a ", RunKind::Plain), TRun("b", RunKind::Insert), TRun(" c==}", RunKind::Plain)};
    EXPECT_EQ(runs, expected);
}

TEST(TrackedText, SerialiseMap)
{
    const auto runs = TT::parse(QStringLiteral("ab{~~cd~>e~~}{>>@x<<}f"));
    const auto [text, maps] = TT::serializeWithMap(runs);
    EXPECT_EQ(text, QStringLiteral("ab{~~cd~>e~~}{>>@x<<}f"));
    ASSERT_EQ(maps.size(), 1);
    EXPECT_EQ(maps[0], (TT::SpanMap{2, 21, 2, 5}));
    EXPECT_EQ(TT::bufferOffset(runs, 22), 6);
    EXPECT_EQ(TT::bufferOffset(runs, 1), 1);
    EXPECT_EQ(TT::bufferOffset(runs, 10), 2);
    // On "~>": right after the deleted text; inside the tag: the change's end.
    EXPECT_EQ(TT::bufferOffsetInContent(runs, 7), 4);
    EXPECT_EQ(TT::bufferOffsetInContent(runs, 16), 5);
    EXPECT_EQ(TT::bufferOffsetInContent(runs, 6), 3);
    EXPECT_EQ(TT::bufferOffsetInContent(runs, 10), 5);
    EXPECT_EQ(TT::bufferOffsetInContent(runs, 3), 2);
}

TEST(TrackedText, InsertingText)
{
    const QList<TRun> base = {TRun("hello ", RunKind::Plain), TRun("big", RunKind::Insert, "ann"), TRun(" world", RunKind::Plain)};
    // Directly after and before an insertion of the same author: it grows.
    auto after = TT::insertText(base, 9, QStringLiteral("ger"), QStringLiteral("ann"), true);
    EXPECT_EQ(after[1], TRun("bigger", RunKind::Insert, "ann"));
    auto before = TT::insertText(base, 6, QStringLiteral("very "), QStringLiteral("ann"), true);
    EXPECT_EQ(before[1], TRun("very big", RunKind::Insert, "ann"));
    // Another author starts a new insertion.
    auto other = TT::insertText(base, 9, QStringLiteral("!"), QStringLiteral("bob"), true);
    EXPECT_EQ(other.size(), 4);
    EXPECT_EQ(other[2], TRun("!", RunKind::Insert, "bob"));
    // Untracked joins plain text; at the end it is appended.
    auto plain = TT::insertText(base, 15, QStringLiteral("."), QString(), false);
    EXPECT_EQ(plain.last(), TRun(" world.", RunKind::Plain));
}

TEST(TrackedText, DeletingRanges)
{
    const auto runs = TT::parse(QStringLiteral("one {>>note<<} two"));
    const auto [tracked, caret] = TT::deleteRange(runs, 0, 18, QStringLiteral("ann"), true);
    EXPECT_EQ(TT::serialize(tracked), QStringLiteral("{--one --}{>>@ann<<}{>>note<<}{-- two--}{>>@ann<<}"));
    EXPECT_EQ(caret, 18);

    const QList<TRun> withInsert = {TRun("ab", RunKind::Plain), TRun("XY", RunKind::Insert, "ann"), TRun("cd", RunKind::Plain)};
    const auto [deleted, caret2] = TT::deleteRange(withInsert, 1, 5, QStringLiteral("ann"), true);
    const QList<TRun> expected = {TRun("a", RunKind::Plain), TRun("bc", RunKind::Delete, "ann"), TRun("d", RunKind::Plain)};
    EXPECT_EQ(deleted, expected);
    EXPECT_EQ(caret2, 3);

    const auto [untracked, caret3] = TT::deleteRange(withInsert, 1, 5, QString(), false);
    EXPECT_EQ(TT::bufferText(untracked), QStringLiteral("ad"));
    EXPECT_EQ(caret3, 1);
}

TEST(TrackedText, ChangesAndResolution)
{
    const auto runs = TT::parse(QStringLiteral("a{~~b~>c~~}{>>@ann<<}d{++e++}{>>@bob<<}"));
    const auto all = TT::changes(runs);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], (TT::Change{1, 3, "ann", true, true}));
    EXPECT_EQ(all[1], (TT::Change{4, 5, "bob", false, true}));
    EXPECT_EQ(TT::changeAt(runs, 5), all[1]);
    EXPECT_FALSE(TT::changeAt(runs, 0).has_value());
    EXPECT_FALSE(TT::changeAt(runs, 3).has_value());

    EXPECT_EQ(TT::serialize(TT::accept(runs, QStringLiteral("ann"))), QStringLiteral("acd{++e++}{>>@bob<<}"));
    EXPECT_EQ(TT::serialize(TT::reject(runs)), QStringLiteral("abd"));
    EXPECT_EQ(TT::accepted(runs), QStringLiteral("acde"));
    EXPECT_EQ(TT::rejected(runs), QStringLiteral("abd"));
    EXPECT_EQ(TT::serialize(TT::resolveChange(runs, 1, false)), QStringLiteral("abd{++e++}{>>@bob<<}"));
    EXPECT_EQ(TT::serialize(TT::resolveChange(runs, 4, true)), QStringLiteral("a{~~b~>c~~}{>>@ann<<}de"));
}

// A change that came with a date keeps it in its tag when the runs are
// written out again (an editor's text is its runs written out), and is its
// author's like any other.
TEST(TrackedText, ADatedTagSurvivesAndCountsAsItsAuthor)
{
    const QString text = QStringLiteral("a{--b--}{>>@Bo (2024-03-05 10:00)<<}c{++d++}{>>@Bo<<}e{++f++}{>>@Ann<<}");
    const auto runs = TT::parse(text);
    EXPECT_EQ(TT::serialize(runs), text);
    EXPECT_EQ(TT::serialize(TT::accept(runs, QStringLiteral("Bo"))), QStringLiteral("acde{++f++}{>>@Ann<<}"));
    EXPECT_EQ(TT::serialize(TT::reject(runs, QStringLiteral("Bo (2024-03-05 10:00)"))),
              QStringLiteral("abce{++f++}{>>@Ann<<}"));
}
