// Where the sections of a stack lie: tops, the sections a stretch of the
// column meets, and the place looked at that stays put when a guessed
// height above it turns out wrong.

#include "app/window/state/ScriveningsGeometry.h"

#include <gtest/gtest.h>
#include <numeric>
#include <optional>

namespace velto::testing {
namespace {

TEST(ScriveningsGeometryTest, TopsAndTheSectionsAStretchMeets)
{
    ScriveningsGeometry geometry;
    geometry.reset({100, 50, 0, 200});
    // A height of nothing still takes a pixel: every section can be reached.
    EXPECT_EQ(geometry.height(2), 1);
    EXPECT_EQ(geometry.top(3), 151);
    EXPECT_EQ(geometry.total(), 351);

    const struct {
        int from, to, first, last;
    } stretches[] = {
        {0, 100, 0, 0},     {0, 101, 0, 1},   {99, 151, 0, 2},  {150, 152, 2, 3},
        {-40, 10, 0, 0},    {340, 900, 3, 3}, {351, 400, 0, -1}, {10, 10, 0, -1},
    };
    for (const auto &s : stretches) {
        const auto [first, last] = geometry.sectionsMeeting(s.from, s.to);
        EXPECT_EQ(first, s.first) << s.from << ".." << s.to;
        EXPECT_EQ(last, s.last) << s.from << ".." << s.to;
    }
    EXPECT_EQ(geometry.indexAt(-5), 0);
    EXPECT_EQ(geometry.indexAt(5000), 3);
    EXPECT_EQ(ScriveningsGeometry().indexAt(0), -1);
}

TEST(ScriveningsGeometryTest, ThePlaceLookedAtStaysWhenAGuessAboveItWasWrong)
{
    ScriveningsGeometry geometry;
    geometry.reset(QList<int>(10, 100));
    geometry.anchorAt(530); // 30 pixels into the sixth section
    EXPECT_EQ(geometry.anchorIndex(), 5);
    EXPECT_EQ(geometry.anchorOffset(), 30);

    // The third section, built, is twice its guess: the view moves with it.
    EXPECT_TRUE(geometry.setMeasured(2, 200));
    EXPECT_EQ(geometry.anchoredPosition(300), 630);
    // A measured height is not overwritten by a later guess, until the
    // section is no longer built.
    EXPECT_FALSE(geometry.setEstimate(2, 80));
    geometry.forgetMeasure(2);
    EXPECT_TRUE(geometry.setEstimate(2, 80));
    EXPECT_EQ(geometry.anchoredPosition(300), 510);

    // Held inside the scroll range.
    geometry.anchorAt(990);
    EXPECT_EQ(geometry.anchoredPosition(300), geometry.total() - 300);
    geometry.reset({40});
    EXPECT_EQ(geometry.anchoredPosition(300), 0);
}

TEST(ScriveningsGeometryTest, AListWithDocumentsInsertedOrRemovedKeepsTheOthers)
{
    const QList<QUuid> ids = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    const QUuid fresh = QUuid::createUuid();
    const QUuid a = ids[0], b = ids[1], c = ids[2], d = ids[3];
    const struct {
        const char *what;
        QList<QUuid> before, now;
        std::optional<QList<int>> kept;
    } cases[] = {
        {"one added at the end", {a, b, c}, {a, b, c, fresh}, QList<int>{0, 1, 2, -1}},
        {"one added at the top", {a, b, c}, {fresh, a, b, c}, QList<int>{-1, 0, 1, 2}},
        {"one taken out", {a, b, c, d}, {a, c, d}, QList<int>{0, 2, 3}},
        {"taken out and added", {a, b, c}, {a, fresh, c}, QList<int>{0, -1, 2}},
        {"two trading places", {a, b, c}, {a, c, b}, std::nullopt},
        {"a document twice", {a, b}, {a, b, b}, std::nullopt},
        {"twice before", {a, a}, {a}, std::nullopt},
        {"none kept", {a, b}, {c, d}, std::nullopt},
        {"from nothing", {}, {a}, std::nullopt},
    };
    for (const auto &each : cases)
        EXPECT_EQ(ScriveningsGeometry::keptInOrder(each.before, each.now), each.kept) << each.what;
}

TEST(ScriveningsGeometryTest, CarriedOverSectionsKeepTheirHeightsAndThePlaceLookedAt)
{
    const auto start = [] {
        ScriveningsGeometry geometry;
        geometry.reset({100, 100, 100, 100});
        geometry.setMeasured(1, 250);
        geometry.anchorAt(370); // 20 pixels into the third section
        return geometry;
    };
    const struct {
        const char *what;
        QList<int> kept;
        QList<int> heights;
        QList<bool> measured;
        int anchorIndex, anchorOffset;
    } cases[] = {
        {"one added at the end", {0, 1, 2, 3, -1}, {100, 250, 100, 100, 60},
         {false, true, false, false, false}, 2, 20},
        {"one added at the top", {-1, 0, 1, 2, 3}, {60, 100, 250, 100, 100},
         {false, false, true, false, false}, 3, 20},
        {"the section looked at taken out", {0, 1, 3}, {100, 250, 100}, {false, true, false}, 2, 0},
        {"everything from it on taken out", {0, 1}, {100, 250}, {false, true}, 1, 0},
    };
    for (const auto &each : cases) {
        ScriveningsGeometry geometry = start();
        geometry.carryOver(each.kept, QList<int>(each.kept.size(), 60));
        ASSERT_EQ(geometry.count(), each.kept.size()) << each.what;
        for (int i = 0; i < geometry.count(); ++i) {
            EXPECT_EQ(geometry.height(i), each.heights.at(i)) << each.what << " " << i;
            EXPECT_EQ(geometry.isMeasured(i), each.measured.at(i)) << each.what << " " << i;
        }
        EXPECT_EQ(geometry.anchorIndex(), each.anchorIndex) << each.what;
        EXPECT_EQ(geometry.anchorOffset(), each.anchorOffset) << each.what;
        EXPECT_EQ(geometry.total(), std::accumulate(each.heights.cbegin(), each.heights.cend(), 0)) << each.what;
    }
}

// The scroll position that shows a stretch (the caret) in a page of 500
// pixels, 20 inside its edges, with a second (the find field) when both fit.
TEST(ScriveningsGeometryTest, APositionShowsTheStretchWantedAndTheOtherWhenBothFit)
{
    using Span = ScriveningsGeometry::Span;
    const struct {
        Span wanted;
        std::optional<Span> along;
        int position;
    } cases[] = {
        {{100, 120}, {}, 1000},              // on screen: no move
        {{-300, -280}, {}, 680},             // above: its top 20 below the edge
        {{900, 920}, {}, 1440},              // below: its bottom 20 above the edge
        {{100, 120}, Span{450, 530}, 1050},   // both fit: the field's bottom comes up
        {{-200, -180}, Span{200, 240}, 780}, // both fit: the caret above comes down
        {{100, 120}, Span{2000, 2030}, 1000}, // apart by more than a page: the caret alone
        {{2000, 2030}, Span{100, 120}, 2550}, // the field wanted first, the caret left
        {{0, 480}, Span{470, 500}, 1000},    // fit only without their margins: the wanted one
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScriveningsGeometry::positionShowing(1000, 500, 20, c.wanted, c.along), c.position)
            << c.wanted.top << ".." << c.wanted.bottom;
}

} // namespace
} // namespace velto::testing
