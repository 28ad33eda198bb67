/*
 * Checks which backslash line breaks end up marked as hidden after one or more passes over a text.
 * The Passes helper hands the state and marks of one pass to the next, so a test can call pass()
 * repeatedly and inspect what the last call recomputed. A first pass covers the whole text; later
 * ones may return smaller windows, depending on what changed.
 */
#include "app/editor/rules/HardBreakPass.h"

#include <gtest/gtest.h>

using namespace velto;
using velto::MarkupScanner::Reveal;

namespace {

struct Passes {
    HardBreakPass::State state;
    QList<TextRange> marks;
    HardBreakPass::Result last;

    // Changes apply to the same marks the run was given, so marks may be replaced only after run()
    // returns. With clearAll the changes are not consulted and the list is emptied.
    void pass(const QString &text, TextRange selection, Reveal reveal, bool enabled = true,
              const QList<TextRange> &code = {})
    {
        last = HardBreakPass::run(state, text, selection, reveal, enabled, marks, code);
        state = last.state;
        marks = last.clearAll ? QList<TextRange>() : HardBreakPass::applyChanges(marks, last.changes);
    }
};

QList<qint64> locations(const QList<TextRange> &ranges)
{
    QList<qint64> result;
    for (const TextRange &r : ranges)
        result.append(r.location);
    return result;
}

} // namespace

TEST(HardBreakPassTest, WhichBackslashesAreHardBreaks)
{
    // A break is the last backslash of an odd run before a newline: the single one at 3 and the
    // third of three at 18. The pair at 8 and 9 does not count, nor does the one at 23, which no
    // newline follows.
    const QString text = QStringLiteral("one\\\ntwo\\\\\nthree\\\\\\\nend\\");
    Passes run;
    run.pass(text, TextRange(text.size(), 0), Reveal::never);
    EXPECT_EQ(locations(run.marks), QList<qint64>({3, 18}));
    EXPECT_EQ(run.state.count, 1);
    EXPECT_TRUE(run.last.windows.size() == 1 && run.last.windows.first() == TextRange(0, text.size()));
}

TEST(HardBreakPassTest, RevealModesShowTheBreakNearTheCaret)
{
    const QString text = QStringLiteral("first\\\nline\n\nsecond\\\nline\n");
    const qint64 firstBreak = 5;
    const qint64 secondBreak = text.indexOf(u"second") + 6;
    struct Case {
        Reveal reveal;
        qint64 caret;
        QList<qint64> hidden;
    };
    // marks holds hidden breaks, so a revealed one is absent. The breaks stand at 5 and 19: caret
    // 17 reveals the second by paragraph, and in span mode caret 6, right behind the first
    // backslash, reveals it while caret 0 does not.
    for (const Case &c : {Case{Reveal::paragraph, 2, {secondBreak}}, Case{Reveal::paragraph, secondBreak - 2, {firstBreak}},
                          Case{Reveal::span, firstBreak + 1, {secondBreak}}, Case{Reveal::span, 0, {firstBreak, secondBreak}},
                          Case{Reveal::never, firstBreak, {firstBreak, secondBreak}}}) {
        Passes run;
        run.pass(text, TextRange(c.caret, 0), c.reveal);
        EXPECT_EQ(locations(run.marks), c.hidden) << int(c.reveal) << " " << c.caret;
    }
}

TEST(HardBreakPassTest, CaretMovesRecomputeOnlyTheWindowsAround)
{
    QString text;
    // No blank line separates the pairs, yet one break is revealed, so a paragraph here is a
    // single line.
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("para %1\\\nnext\n").arg(i);
    Passes run;
    run.pass(text, TextRange(0, 0), Reveal::paragraph);
    const qsizetype all = run.marks.size();
    EXPECT_EQ(all, 19); // the caret's paragraph shows its break
    const qint64 target = text.indexOf(QStringLiteral("para 10"));
    run.pass(text, TextRange(target, 0), Reveal::paragraph);
    EXPECT_EQ(run.marks.size(), 19);
    EXPECT_LE(run.last.windows.size(), 6);
    for (const TextRange &w : run.last.windows)
        EXPECT_LT(w.length, text.size());
    EXPECT_EQ(run.last.changes.size(), 2); // the left paragraph hides again, the entered one shows
}

TEST(HardBreakPassTest, FencesCodeAndSwitchingForceTheWholeText)
{
    const QString text = QStringLiteral("a\\\n```\ncode\\\n```\n");
    Passes run;
    run.pass(text, TextRange(0, 0), Reveal::never, true, MarkupScanner::codeRanges(text));
    EXPECT_EQ(locations(run.marks), QList<qint64>({1}));

    // A fence in the caret's paragraph: every later edit recomputes all.
    const QString fenced = QStringLiteral("x\\\n```y\n");
    Passes edit;
    edit.pass(fenced, TextRange(5, 0), Reveal::never);
    EXPECT_TRUE(edit.state.lastParagraphHadFence);
    const QString typed = fenced + u'z';
    edit.pass(typed, TextRange(6, 0), Reveal::never);
    ASSERT_EQ(edit.last.windows.size(), 1);
    EXPECT_EQ(edit.last.windows.first(), TextRange(0, typed.size()));
    // A pure caret move from an empty selection stays incremental.
    edit.pass(typed, TextRange(1, 0), Reveal::never);
    EXPECT_GT(edit.last.windows.size(), 0);
    EXPECT_NE(edit.last.windows.first(), TextRange(0, typed.size()));

    // A new reveal mode recomputes everything once.
    edit.pass(typed, TextRange(1, 0), Reveal::span);
    ASSERT_EQ(edit.last.windows.size(), 1);
    EXPECT_EQ(edit.last.windows.first(), TextRange(0, typed.size()));
}

TEST(HardBreakPassTest, TurningConcealmentOffClearsEverything)
{
    const QString text = QStringLiteral("a\\\nb");
    Passes run;
    run.pass(text, TextRange(3, 0), Reveal::never);
    EXPECT_EQ(run.marks.size(), 1);
    // Switching off also resets the state to its default, so a repeated disabled pass reports no
    // second clearAll.
    run.pass(text, TextRange(3, 0), Reveal::never, false);
    EXPECT_TRUE(run.last.clearAll);
    EXPECT_TRUE(run.marks.isEmpty());
    EXPECT_EQ(run.state, HardBreakPass::State{});
    run.pass(text, TextRange(3, 0), Reveal::never, false);
    EXPECT_FALSE(run.last.clearAll); // nothing left to clear
}
