// Where two buffers that agreed can differ: the changed stretch follows
// later edits to the positions of the text as it is now.
#include "app/editor/bridge/ChangedSpan.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velto;

namespace {

struct SpanEdit {
    qint64 from;
    qint64 removed;
    qint64 added;
};

struct SpanCase {
    const char *name;
    std::vector<SpanEdit> edits;
    std::optional<TextRange> expected; // in a text of 100 units
};

class ChangedSpanTest : public testing::TestWithParam<SpanCase> {};

} // namespace

TEST(ChangedSpan, StartsAsTheWholeTextAndIsEmptyOnceReset)
{
    ChangedSpan span;
    EXPECT_EQ(span.within(100), TextRange(0, 100));
    span.edited(10, 0, 1);
    EXPECT_EQ(span.within(100), TextRange(0, 100));
    span.reset();
    EXPECT_EQ(span.within(100), std::nullopt);
}

TEST_P(ChangedSpanTest, FollowsEditsAfterAReset)
{
    ChangedSpan span;
    span.reset();
    for (const SpanEdit &edit : GetParam().edits)
        span.edited(edit.from, edit.removed, edit.added);
    EXPECT_EQ(span.within(100), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ChangedSpanTest,
    testing::Values(SpanCase{"typed", {{10, 0, 1}, {11, 0, 1}, {12, 0, 1}}, TextRange(10, 3)},
                    SpanCase{"typedThenDeleted", {{10, 0, 3}, {12, 1, 0}}, TextRange(10, 2)},
                    SpanCase{"deletedOnly", {{40, 5, 0}}, TextRange(40, 0)},
                    SpanCase{"marksAloneChanged", {{20, 4, 4}}, TextRange(20, 4)},
                    // An edit away from the stretch moves what lies after it
                    // and joins the stretch, with what lies between.
                    SpanCase{"insertedBefore", {{50, 0, 2}, {10, 0, 5}}, TextRange(10, 47)},
                    SpanCase{"farApart", {{50, 0, 2}, {90, 0, 3}}, TextRange(50, 43)},
                    // A deletion that swallows the stretch leaves where it was.
                    SpanCase{"swallowed", {{50, 0, 2}, {45, 10, 0}}, TextRange(45, 0)},
                    SpanCase{"clippedToTheText", {{98, 0, 10}}, TextRange(98, 2)}),
    [](const testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });
