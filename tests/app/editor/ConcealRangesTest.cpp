/*
 * Checks the arithmetic behind hidden stretches of text: how range lists are normalized and
 * compared, how they move with an edit, and which parts end up hidden. Plain lists of (location,
 * length) ranges come first; ConcealMarks then moves several such lists at once, labels and
 * pictures among them. An edit is written {location, replaced length, replacement length}. The
 * plain shiftMarks, pinned here by worked numbers, is the yardstick for ConcealMarks::shift in the
 * randomized test.
 */
#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/rules/ConcealRanges.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::ConcealRanges;

namespace {
QList<TextRange> r(std::initializer_list<std::pair<qint64, qint64>> pairs)
{
    QList<TextRange> list;
    for (const auto &[location, length] : pairs)
        list.append(TextRange(location, length));
    return list;
}
} // namespace

TEST(ConcealRangesTest, NormalizedSortsDropsEmptyAndMergesTouching)
{
    EXPECT_EQ(normalized(r({{10, 2}, {0, 3}, {3, 1}, {5, 0}, {11, 4}})), r({{0, 4}, {10, 5}}));
    EXPECT_EQ(normalized({}), QList<TextRange>());
}

TEST(ConcealRangesTest, ChangedRangeIsTheHullOfTheDifference)
{
    EXPECT_FALSE(changedRange(r({{0, 2}, {5, 2}}), r({{5, 2}, {0, 2}}), 100));
    // {0, 2} is shared and stays out; the hull of [5, 7) and [9, 12) is [5, 12), the gap between
    // them included.
    EXPECT_EQ(changedRange(r({{0, 2}, {5, 2}}), r({{0, 2}, {9, 3}}), 100), TextRange(5, 7));
    EXPECT_EQ(changedRange(r({{0, 2}}), r({{0, 2}, {8, 10}}), 12), TextRange(8, 4)); // clamped
    EXPECT_FALSE(changedRange({}, r({{20, 2}}), 12));                                   // beyond the text
}

TEST(ConcealRangesTest, DifferingSpanCoversWhatTheSortedListsDoNotShareAtTheirEnds)
{
    EXPECT_FALSE(differingSpan(r({{0, 2}, {5, 2}}), r({{0, 2}, {5, 2}})));
    EXPECT_FALSE(differingSpan({}, {}));
    EXPECT_EQ(differingSpan(r({{0, 2}, {5, 2}, {30, 1}}), r({{0, 2}, {30, 1}})), TextRange(5, 2)); // one gone
    EXPECT_EQ(differingSpan(r({{4, 2}}), r({{0, 3}})), TextRange(0, 6));                           // moved
    EXPECT_EQ(differingSpan(r({{0, 2}}), r({{0, 2}, {9, 3}})), TextRange(9, 3));                   // one more
    // Equal ranges are skipped from the front and from the back; between them [5, 6) and [6, 7)
    // are left, which span [5, 7).
    EXPECT_EQ(differingSpan(r({{1, 1}, {5, 1}, {9, 1}}), r({{1, 1}, {6, 1}, {9, 1}})), TextRange(5, 2));
}

TEST(ConcealRangesTest, EditsAtInsideAndBeforeARange)
{
    struct Case {
        const char *name;
        Edit edit;
        bool refresh;
        QList<TextRange> concealed; // after, when not refreshed
    };
    // Concealed ranges [10, 12) and [20, 22).
    const Case cases[] = {
        {"insert at the end of a range", {12, 0, 3}, false, r({{10, 2}, {23, 2}})},
        {"insert strictly inside", {11, 0, 1}, true, r({{10, 2}, {20, 2}})},
        {"insert at the start moves it", {10, 0, 2}, false, r({{12, 2}, {22, 2}})},
        {"insert before everything", {0, 0, 5}, false, r({{15, 2}, {25, 2}})},
        {"replace touching a range", {9, 2, 1}, true, r({{10, 2}, {20, 2}})},
        {"same-length replacement", {14, 3, 3}, false, r({{10, 2}, {20, 2}})},
        {"delete between ranges", {13, 4, 0}, false, r({{10, 2}, {16, 2}})},
    };
    for (const Case &c : cases) {
        Lists lists;
        lists.concealed = r({{10, 2}, {20, 2}});
        // A true result asks for a refresh, and the concealed list is then left as it was. On
        // false it has been moved: deleting [13, 17) leaves [10, 12) alone and takes 20 to 16.
        EXPECT_EQ(adjustForEdit(lists, c.edit), c.refresh) << c.name;
        EXPECT_EQ(lists.concealed, c.concealed) << c.name;
    }
    Lists empty;
    EXPECT_FALSE(adjustForEdit(empty, {0, 5, 0}));

    // A touching edit drops what it touched and moves the rest, for a pass
    // over the edited paragraphs to fill in.
    for (const auto &[edit, after] : {std::pair{Edit{11, 1, 0}, r({{19, 2}})}, std::pair{Edit{11, 0, 1}, r({{21, 2}})},
                                      std::pair{Edit{9, 13, 0}, r({})}}) {
        Lists lists;
        lists.concealed = r({{10, 2}, {20, 2}});
        lists.citations = r({{10, 2}});
        lists.citationGlyphRuns = {LabelRun{TextRange(10, 2), QStringLiteral("Doe")}};
        // Deleting the unit at 11 drops [10, 12) and takes 20 to 19; deleting [9, 22) drops both.
        // The citation and its glyph run lie on the first range, so each of the three edits must
        // drop them too.
        dropTouched(lists, edit);
        EXPECT_EQ(lists.concealed, after) << edit.location;
        EXPECT_TRUE(lists.citations.isEmpty() && lists.citationGlyphRuns.isEmpty());
    }
}

TEST(ConcealRangesTest, MarksMoveWithTheTextLikeAttributes)
{
    const QList<TextRange> marks = r({{2, 3}, {10, 2}});
    EXPECT_EQ(shiftMarks(marks, {0, 0, 4}), r({{6, 3}, {14, 2}}));
    // [2, 5) loses unit 3 and its rest moves back by one: [2, 3) and [3, 4) now touch but are not
    // merged.
    EXPECT_EQ(shiftMarks(marks, {3, 1, 0}), r({{2, 1}, {3, 1}, {9, 2}}));  // the removed mark goes
    EXPECT_EQ(shiftMarks(marks, {3, 0, 2}), r({{2, 1}, {5, 2}, {12, 2}})); // inserted text is unmarked
    EXPECT_EQ(shiftMarks(marks, {1, 20, 1}), QList<TextRange>());

    ConcealMarks all;
    all.concealed = r({{2, 2}});
    all.labels = {{TextRange(10, 5), QStringLiteral("(X)")}};
    all.shift({12, 0, 1});
    EXPECT_TRUE(all.labels.isEmpty()); // an edit inside a label run drops it
    all.labels = {{TextRange(10, 5), QStringLiteral("(X)")}};
    all.shift({0, 0, 1});
    EXPECT_EQ(all.labels.first().range, TextRange(11, 5));
    EXPECT_EQ(all.concealed, r({{3, 2}}));
}

// Every list moved in place gives what moving a copy of it mark by mark
// gives: random sorted marks apart (touching ones among them), and edits
// before, inside, across and after them, at the ends of the text too.
TEST(ConcealRangesTest, MarksMovedInPlaceMatchTheMovedCopies)
{
    // A fixed seed gives the same rounds on every run, so a failing round can be repeated.
    QRandomGenerator random(31);
    // Up to 8 marks of 1 to 5 units, sorted and never overlapping, since each starts at or after
    // the end of the one before. With touching set, about one gap in three is zero.
    const auto randomMarks = [&random](bool touching) {
        QList<TextRange> marks;
        qint64 at = random.bounded(4);
        for (int count = int(random.bounded(9)); count > 0; --count) {
            const qint64 length = random.bounded(1, 6);
            marks.append(TextRange(at, length));
            at += length + (touching && random.bounded(3) == 0 ? 0 : random.bounded(1, 5));
        }
        return marks;
    };
    // Label and picture runs as the copies moved them: kept before the
    // edit, moved after it, dropped where the edit reaches into them.
    const auto movedRuns = [](auto runs, const Edit &edit) {
        decltype(runs) kept;
        for (auto run : runs) {
            // Both comparisons include equality: for a run [10, 15) an insertion at 15 leaves it
            // and one at 10 moves it, while one at 12 drops it.
            if (run.range.end() <= edit.location) {
                kept.append(run);
            } else if (run.range.location >= edit.location + edit.replacedLength) {
                run.range.location += edit.delta();
                kept.append(run);
            }
        }
        return kept;
    };
    for (int round = 0; round < 3000; ++round) {
        ConcealMarks marks;
        marks.concealed = randomMarks(true);
        marks.literalCode = randomMarks(false);
        marks.hardBreaks = randomMarks(false);
        for (const TextRange &range : randomMarks(false))
            marks.labels.append({range, QStringLiteral("label %1").arg(range.location)});
        for (const TextRange &range : randomMarks(false))
            marks.pictures.append({range, QSizeF(double(range.length), 1)});
        // At least half the edits are drawn to replace nothing, and replacements are often empty
        // or a single unit, so pure insertions, pure deletions and edits that do nothing can turn
        // up beside larger ones.
        const Edit edit{qint64(random.bounded(40)), qint64(random.bounded(random.bounded(2) ? 1 : 12)),
                        qint64(random.bounded(random.bounded(2) ? 2 : 9))};
        const ConcealMarks before = marks;
        marks.shift(edit);
        const QString context = QStringLiteral("round %1, edit at %2 replacing %3 with %4")
                                    .arg(round).arg(edit.location).arg(edit.replacedLength).arg(edit.replacementLength);
        EXPECT_EQ(marks.concealed, shiftMarks(before.concealed, edit)) << qPrintable(context);
        EXPECT_EQ(marks.literalCode, shiftMarks(before.literalCode, edit)) << qPrintable(context);
        EXPECT_EQ(marks.hardBreaks, shiftMarks(before.hardBreaks, edit)) << qPrintable(context);
        EXPECT_EQ(marks.labels, movedRuns(before.labels, edit)) << qPrintable(context);
        EXPECT_EQ(marks.pictures, movedRuns(before.pictures, edit)) << qPrintable(context);
        ConcealMarks again = before;
        again.shift({0, 0, 0});
        EXPECT_EQ(again.concealed, before.concealed);
        EXPECT_EQ(again.labels, before.labels);
    }
}

TEST(ConcealRangesTest, HiddenRunsJoinNeighbouringMarks)
{
    ConcealMarks marks;
    marks.concealed = r({{0, 2}, {6, 2}});
    marks.hardBreaks = r({{8, 1}});
    EXPECT_EQ(marks.hiddenRunAt(7), TextRange(6, 2)); // hard breaks count only while active
    marks.hardBreaksActive = true;
    EXPECT_EQ(marks.hiddenRunAt(7), TextRange(6, 3));
    EXPECT_FALSE(marks.hiddenRunAt(3));
    // The arguments are a start and an end: [0, 2) and [6, 9) are cut to [1, 7), which leaves one
    // unit of each.
    EXPECT_EQ(marks.hiddenIn(1, 7), r({{1, 1}, {6, 1}}));
}

TEST(ConcealRangesTest, HeadingMarkersHideFromTheLineStart)
{
    const QString text = QStringLiteral("# One\n   ## Two\n    # Four\n\t# Tab\n#\tTabbed\n");
    // length counts the hashes and the blank after them; the search gives the marker's own place,
    // past any indent.
    const auto hidden = [&](const char16_t *marker, qint64 length, const QList<TextRange> &protectedRanges = {}) {
        return headingConcealment(text, TextRange(text.indexOf(QStringView(marker)), length), protectedRanges);
    };
    EXPECT_EQ(hidden(u"# One", 2), TextRange(0, 2));
    // The line starts at 6 and the hashes at 9, so the three blanks before them are hidden too: 3
    // + 3 units from 6.
    EXPECT_EQ(hidden(u"## Two", 3), TextRange(6, 6));
    EXPECT_FALSE(hidden(u"# Four", 2));
    EXPECT_FALSE(hidden(u"# Tab", 2));
    EXPECT_EQ(hidden(u"#\tTabbed", 2), TextRange(text.indexOf(u"#\tTabbed"), 2)); // the tab goes with it
    // The protected range [3, 13) lies behind the marker [0, 2) and still keeps it shown.
    EXPECT_FALSE(hidden(u"# One", 2, r({{3, 10}})));
}
