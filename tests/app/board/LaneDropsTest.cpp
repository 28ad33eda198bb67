// Cards dropped on track lanes take the lane's label or status.

#include "app/board/rules/LaneDrops.h"

#include "tests/app/binder/BinderTestSupport.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using testing::document;
using testing::folder;

// A starts with both a label and a status, so a test can change one and see that the other is
// kept.
class LaneDropsTest : public testing::BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        BinderItem a = document("A");
        a.label = "Red";
        a.status = "Final";
        open({folder("Draft", {a, document("B"), document("C")})});
    }
};

TEST_F(LaneDropsTest, DroppedCardsTakeTheLaneValueInOneWrite)
{
    // Ids are read with or without braces, in the order of the lines, and a line that is no id is
    // skipped.
    const QString text = id("A").toString() + "\n" + id("B").toString(QUuid::WithoutBraces) + "\nnot a card\n";
    EXPECT_EQ(LaneDrops::cardIDs(text), (QList<QUuid>{id("A"), id("B")}));
    EXPECT_TRUE(LaneDrops::cardIDs("word").isEmpty());
    EXPECT_TRUE(LaneDrops::cardIDs("").isEmpty());

    // Opening the binder may have written already, so the count starts here.
    writes = 0;
    // The flag picks the field: false sets the label, true the status. The result is the number of
    // cards changed.
    EXPECT_EQ(LaneDrops::assign(*model, false, QString("Blue"), LaneDrops::cardIDs(text)), 2);
    EXPECT_EQ(item("A").label, "Blue");
    EXPECT_EQ(item("B").label, "Blue");
    EXPECT_EQ(item("A").status, "Final");
    EXPECT_EQ(writes, 1);

    // The none lane clears; an id that names nothing writes nothing.
    EXPECT_EQ(LaneDrops::assign(*model, true, std::nullopt, {id("A")}), 1);
    EXPECT_EQ(item("A").status, "");
    EXPECT_EQ(LaneDrops::assign(*model, true, QString("Final"), {QUuid::createUuid()}), 0);
    // Clearing A's status added the second write; the unknown id added none.
    EXPECT_EQ(writes, 2);
}

TEST(TargetedLaneTest, AnEarlyEnterOfTheNextLaneIsKept)
{
    LaneDrops::TargetedLane lanes;
    lanes.entered(2);
    lanes.entered(3);
    // Lane 3 was entered before lane 2 reported its exit, so the late exit must not clear the
    // newer target.
    EXPECT_FALSE(lanes.exited(2));
    EXPECT_EQ(lanes.lane(), 3);
    LaneDrops::TargetedLane ordered;
    ordered.entered(2);
    EXPECT_TRUE(ordered.exited(2));
    ordered.entered(3);
    EXPECT_TRUE(ordered.isTargeted(3));
    EXPECT_TRUE(ordered.exited(3));
    EXPECT_EQ(ordered.lane(), std::nullopt);
}

} // namespace
} // namespace velto
