#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/rules/ConcealRanges.h"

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
        dropTouched(lists, edit);
        EXPECT_EQ(lists.concealed, after) << edit.location;
        EXPECT_TRUE(lists.citations.isEmpty() && lists.citationGlyphRuns.isEmpty());
    }
}

TEST(ConcealRangesTest, MarksMoveWithTheTextLikeAttributes)
{
    const QList<TextRange> marks = r({{2, 3}, {10, 2}});
    EXPECT_EQ(shiftMarks(marks, {0, 0, 4}), r({{6, 3}, {14, 2}}));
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

TEST(ConcealRangesTest, HiddenRunsJoinNeighbouringMarks)
{
    ConcealMarks marks;
    marks.concealed = r({{0, 2}, {6, 2}});
    marks.hardBreaks = r({{8, 1}});
    EXPECT_EQ(marks.hiddenRunAt(7), TextRange(6, 2)); // hard breaks count only while active
    marks.hardBreaksActive = true;
    EXPECT_EQ(marks.hiddenRunAt(7), TextRange(6, 3));
    EXPECT_FALSE(marks.hiddenRunAt(3));
    EXPECT_EQ(marks.hiddenIn(1, 7), r({{1, 1}, {6, 1}}));
}

TEST(ConcealRangesTest, HeadingMarkersHideFromTheLineStart)
{
    const QString text = QStringLiteral("# One\n   ## Two\n    # Four\n\t# Tab\n#\tTabbed\n");
    const auto hidden = [&](const char16_t *marker, qint64 length, const QList<TextRange> &protectedRanges = {}) {
        return headingConcealment(text, TextRange(text.indexOf(QStringView(marker)), length), protectedRanges);
    };
    EXPECT_EQ(hidden(u"# One", 2), TextRange(0, 2));
    EXPECT_EQ(hidden(u"## Two", 3), TextRange(6, 6));
    EXPECT_FALSE(hidden(u"# Four", 2));
    EXPECT_FALSE(hidden(u"# Tab", 2));
    EXPECT_EQ(hidden(u"#\tTabbed", 2), TextRange(text.indexOf(u"#\tTabbed"), 2)); // the tab goes with it
    EXPECT_FALSE(hidden(u"# One", 2, r({{3, 10}})));
}
