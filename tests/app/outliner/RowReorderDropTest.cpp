// Rows dropped on rows of an outline: the depth the pointer asks for, which
// rows travel (descendants with their folder, never the fixed folders),
// where the guide shows, and the move itself as one undo step.
#include "OutlinerTestSupport.h"

#include "app/binder/BinderDropRules.h"
#include "app/outliner/RowReorderDrop.h"

using namespace velto;
using namespace velto::testing;

namespace {

class RowReorderDropTest : public OutlinerFixture {
protected:
    bool drop(const QString &dragged, const QStringList &selected, const QString &target, int depth, int targetDepth)
    {
        return RowReorderDrop::apply(*model, *operations, id(dragged), ids(selected), id(target), depth, targetDepth);
    }
};

} // namespace

TEST_F(RowReorderDropTest, ThePointerAsksForADepthByItsDistanceFromTheRowsContent)
{
    const struct {
        double x;
        int rowDepth;
        int expected;
    } cases[] = {
        // A row of depth 2: its content begins at 22, its base is 34.
        {23, 2, 1}, {0, 2, 1}, {23.5, 2, 2}, {44.9, 2, 2}, {45, 2, 3}, {500, 2, 3},
        // Never above the outline's folder, never two below the row.
        {-300, 1, 1}, {12, 1, 1}, {23, 1, 2}, {-200, 4, 1}, {56, 4, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RowReorderDrop::proposedDepth(c.x, c.rowDepth), c.expected) << c.x << " on depth " << c.rowDepth;
}

TEST_F(RowReorderDropTest, TheDraggedSetTakesTheSelectionWithoutNestedRowsOrFixedFolders)
{
    openOutline();
    const struct {
        QString dragged;
        QStringList selection;
        QString target;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("B"), {}, QStringLiteral("D"), {QStringLiteral("B")}},
        // Dragging one row of a selection drags them all, in binder order.
        {QStringLiteral("D"), {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("B"),
         {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}},
        // A row outside the selection travels alone.
        {QStringLiteral("B"), {QStringLiteral("A"), QStringLiteral("C")}, QStringLiteral("D"), {QStringLiteral("B")}},
        // The target stays; a row inside a selected folder goes with it.
        {QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("Part"), QStringLiteral("P1"), QStringLiteral("D")},
         QStringLiteral("D"), {QStringLiteral("A"), QStringLiteral("Part")}},
        // The draft and the special folders never move.
        {QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("Draft"), QStringLiteral("Research")}, QStringLiteral("D"),
         {QStringLiteral("A")}},
        {QStringLiteral("Draft"), {}, QStringLiteral("Research"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles(BinderDropRules::draggedItemIDs(*model, id(c.dragged), id(c.target), ids(c.selection))),
                  c.expected)
            << c.dragged.toStdString();
}

TEST_F(RowReorderDropTest, TheGuideShowsWhereADropWouldLandAndNowhereItCannot)
{
    openOutline();
    const struct {
        QString dragged;
        QString target;
        int targetDepth;
        double x;
        std::optional<RowReorderDrop::Guide> expected;
    } cases[] = {
        {QStringLiteral("B"), QStringLiteral("B"), 1, 10, std::nullopt},           // over itself
        {QStringLiteral("Part"), QStringLiteral("P1"), 2, 30, std::nullopt},       // over its own descendant
        {QStringLiteral("Part"), QStringLiteral("Deep"), 3, 30, std::nullopt},
        // Downward within its parent: below the row; upward or from elsewhere: above.
        {QStringLiteral("A"), QStringLiteral("C"), 1, 10, RowReorderDrop::Guide{{}, 1, true}},
        {QStringLiteral("D"), QStringLiteral("B"), 1, 40, RowReorderDrop::Guide{{}, 2, false}},
        {QStringLiteral("P1"), QStringLiteral("B"), 1, 10, RowReorderDrop::Guide{{}, 1, false}},
    };
    for (const auto &c : cases) {
        std::optional<RowReorderDrop::Guide> expected = c.expected;
        if (expected)
            expected->target = id(c.target);
        EXPECT_EQ(RowReorderDrop::guideOver(*model, id(c.dragged), {}, id(c.target), c.targetDepth, c.x), expected)
            << c.dragged.toStdString() << " over " << c.target.toStdString();
    }
}

TEST_F(RowReorderDropTest, ADropMovesAtTheAskedDepthAsOneUndoStep)
{
    openOutline();
    // One deeper than the target: the dragged rows become its last children.
    EXPECT_TRUE(drop(QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("P1"), 3, 2));
    EXPECT_EQ(tree(), QStringLiteral("Draft(C,Part(P1(A,B),P2(Deep)),D),Research(Data),Bibliography,Templates,Trash"));
    EXPECT_EQ(undo->count(), 1);
    undo->undo();
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,C,Part(P1,P2(Deep)),D),Research(Data),Bibliography,Templates,Trash"));

    // One level up from a row of depth 2: beside it, then out once; the
    // rows keep their order (upward, from another parent, and outdented).
    model->groupSelection().setIds(ids({QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_TRUE(drop(QStringLiteral("C"), {QStringLiteral("C"), QStringLiteral("D")}, QStringLiteral("P2"), 1, 2));
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,Part(P1,P2(Deep)),C,D),Research(Data),Bibliography,Templates,Trash"));
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    EXPECT_EQ(undo->count(), 1); // the undone step was replaced
    undo->undo();
    EXPECT_TRUE(drop(QStringLiteral("C"), {QStringLiteral("C"), QStringLiteral("D")}, QStringLiteral("A"), 1, 1));
    EXPECT_EQ(tree(), QStringLiteral("Draft(C,D,A,B,Part(P1,P2(Deep))),Research(Data),Bibliography,Templates,Trash"));
    undo->undo();
    // Downward within the parent: right below the target, in order.
    EXPECT_TRUE(drop(QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("C"), 1, 1));
    EXPECT_EQ(tree(), QStringLiteral("Draft(C,A,B,Part(P1,P2(Deep)),D),Research(Data),Bibliography,Templates,Trash"));
    undo->undo();
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,C,Part(P1,P2(Deep)),D),Research(Data),Bibliography,Templates,Trash"));

    // A drop into its own subtree or on itself moves nothing and leaves no step.
    EXPECT_FALSE(drop(QStringLiteral("Part"), {}, QStringLiteral("Deep"), 3, 3));
    EXPECT_FALSE(drop(QStringLiteral("B"), {}, QStringLiteral("B"), 1, 1));
    EXPECT_EQ(undo->index(), 0);
}
