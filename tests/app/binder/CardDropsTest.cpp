// Where cards dropped on a corkboard land: by where the pointer is across a
// card, by the nearest card of a row for a drop in a gap, never next to
// themselves or inside their own subtree; and the move, one undo step.
#include "BinderTestSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/CardDrops.h"

using namespace velto;
using namespace velto::testing;

namespace {

using Drop = CardDrops::Drop;
using Target = CardDrops::Target;

class CardDropsTest : public BinderFixture {
protected:
    // Draft(A,B,C(C1),D),Research,Trash; the board shows the Draft.
    void SetUp() override
    {
        BinderFixture::SetUp();
        open({folder(QStringLiteral("Draft"),
                     {document(QStringLiteral("A")), document(QStringLiteral("B")),
                      document(QStringLiteral("C"), std::nullopt, {document(QStringLiteral("C1"))}),
                      document(QStringLiteral("D"))}),
              standardFolder(QStringLiteral("Research")), standardFolder(QStringLiteral("Trash"))});
        board.containerID = id(QStringLiteral("Draft"));
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            board.order.append(id(title));
    }

    std::optional<Target> onCard(const QString &dragged, const QString &card, double x, double width = 200)
    {
        return CardDrops::cardTarget(*model, board, id(dragged), id(card), x, width);
    }

    CardDrops::Board board;
};

} // namespace

TEST_F(CardDropsTest, TheMiddleHalfOfACardNestsAndItsSidesPlaceBeforeOrAfter)
{
    const struct {
        double x;
        double width;
        Drop drop;
    } cases[] = {{40, 200, Drop::before},   {50.5, 200, Drop::nest}, {149.5, 200, Drop::nest},
                 {150, 200, Drop::after},   {50, 200, Drop::before}, {0.2, 0.5, Drop::before},
                 {0.5, 0.5, Drop::nest},    {0.8, 0.0, Drop::after}};
    for (const auto &c : cases)
        EXPECT_EQ(CardDrops::dropAt(c.x, c.width), c.drop) << c.x << " on " << c.width;
}

TEST_F(CardDropsTest, NoIndicatorNextToItselfInsideItselfOrInItsSubtree)
{
    const struct {
        QString dragged;
        QString card;
        double x;
        std::optional<Drop> expected;
    } cases[] = {
        {QStringLiteral("B"), QStringLiteral("C"), 10, std::nullopt},        // before the next card
        {QStringLiteral("B"), QStringLiteral("A"), 190, std::nullopt},       // after the previous card
        {QStringLiteral("B"), QStringLiteral("B"), 100, std::nullopt},       // its own middle
        {QStringLiteral("C"), QStringLiteral("C1"), 100, std::nullopt},      // inside its subtree
        {QStringLiteral("B"), QStringLiteral("C"), 190, Drop::after},
        {QStringLiteral("B"), QStringLiteral("A"), 10, Drop::before},
        {QStringLiteral("B"), QStringLiteral("A"), 100, Drop::nest},
        {QStringLiteral("B"), QStringLiteral("C"), 100, Drop::nest},
    };
    for (const auto &c : cases) {
        const std::optional<Target> target = onCard(c.dragged, c.card, c.x);
        EXPECT_EQ(target ? std::optional<Drop>(target->drop) : std::nullopt, c.expected)
            << c.dragged.toStdString() << " on " << c.card.toStdString() << " at " << c.x;
    }
}

TEST_F(CardDropsTest, AGapLandsBesideTheNearestCardOfItsRow)
{
    // Two rows of 100 × 80 cards, 18 apart: A B C / D.
    const IdTable<QRectF> frames{{id(QStringLiteral("A")), QRectF(0, 0, 100, 80)},
                                      {id(QStringLiteral("B")), QRectF(118, 0, 100, 80)},
                                      {id(QStringLiteral("C")), QRectF(236, 0, 100, 80)},
                                      {id(QStringLiteral("D")), QRectF(0, 98, 100, 80)}};
    const struct {
        QPointF point;
        std::optional<Target> expected;
    } cases[] = {
        {{50, 40}, std::nullopt},                                           // on a card: the card decides
        {{109, 40}, Target{id(QStringLiteral("B")), Drop::before}},         // between A and B
        {{400, 40}, Target{id(QStringLiteral("C")), Drop::after}},          // right of the row's last card
        {{200, 88}, Target{id(QStringLiteral("C")), Drop::before}},         // just below the first row
        {{50, -20}, Target{id(QStringLiteral("A")), Drop::before}},         // above every card
        {{50, 300}, Target{id(QStringLiteral("D")), Drop::after}},          // below the last row
    };
    for (const auto &c : cases)
        EXPECT_EQ(CardDrops::gridTarget(board.order, frames, c.point, 18), c.expected)
            << c.point.x() << "," << c.point.y();
    // Next to itself the gap shows nothing either.
    EXPECT_FALSE(CardDrops::validated(*model, board, id(QStringLiteral("A")),
                                      Target{id(QStringLiteral("B")), Drop::before}));
}

TEST_F(CardDropsTest, DroppingMovesTheSelectedCardsAsOneUndoStep)
{
    board.selection = {id(QStringLiteral("A")), id(QStringLiteral("B")), id(QStringLiteral("D"))};
    model->groupSelection().setIds(board.selection);
    // After the last card: the dragged cards go to the end, in binder order;
    // the selected target card D stays where it is.
    EXPECT_TRUE(CardDrops::perform(*model, *operations, board, id(QStringLiteral("B")),
                                   Target{id(QStringLiteral("D")), Drop::after}));
    EXPECT_EQ(tree(), QStringLiteral("Draft(C(C1),D,A,B),Research,Bibliography,Templates,Trash"));
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    EXPECT_EQ(undo->count(), 1);
    undo->undo();
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,C(C1),D),Research,Bibliography,Templates,Trash"));

    // Nesting appends as the last children of the card's item.
    board.selection = {id(QStringLiteral("A")), id(QStringLiteral("D"))};
    EXPECT_TRUE(CardDrops::perform(*model, *operations, board, id(QStringLiteral("D")),
                                   Target{id(QStringLiteral("C")), Drop::nest}));
    EXPECT_EQ(tree(), QStringLiteral("Draft(B,C(C1,A,D)),Research,Bibliography,Templates,Trash"));

    // Into its own subtree nothing moves and no step is left.
    const int steps = undo->count();
    EXPECT_FALSE(CardDrops::perform(*model, *operations, {board.order, board.containerID, {}},
                                    id(QStringLiteral("C")), Target{id(QStringLiteral("A")), Drop::before}));
    EXPECT_EQ(undo->count(), steps);
}
