// The arrange commands' layouts of a freeform board: the mind map, align,
// distribute, the wrapping frame and the fitted zoom, and their writes.

#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/board/BoardEditing.h"
#include "app/model/board/BoardLayouts.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

using namespace velto;
using namespace velto::testing;

namespace {

using ObjectKind = BoardItem::Kind;

BoardItem objectAt(ObjectKind kind, const QRectF &rect)
{
    return BoardItem(QUuid::createUuid(), kind, rect.x(), rect.y(), rect.width(), rect.height(), QString(),
                     std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

BinderItem child(const QString &title, QList<BinderItem> children = {})
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.children = std::move(children);
    return item;
}

// Gives mindMap the ids for the objects it adds. They are random, so the tests find those objects
// by what they represent.
QUuid counted()
{
    return QUuid::createUuid();
}

QList<BoardItem> connectorsOf(const QList<BoardItem> &items)
{
    QList<BoardItem> found;
    for (const BoardItem &item : items)
        if (item.isConnector())
            found.append(item);
    return found;
}

// The pointer leads into the list passed in, so that list must stay alive and unchanged while it
// is used; a temporary list would leave it dangling. The result is null when nothing stands for
// the id.
const BoardItem *representing(const QList<BoardItem> &items, const QUuid &id)
{
    for (const BoardItem &item : items)
        if (item.representsID == id)
            return &item;
    return nullptr;
}

TEST(BoardLayoutsTest, BandsAndSidesOfTheMindMap)
{
    const BinderItem bare = child(QStringLiteral("Bare"));
    EXPECT_EQ(BoardLayouts::subtreeExtent(bare, 1), 150);
    // Three bands of 150 with a gap of 36 between neighbours make 522; there is one gap fewer than
    // there are bands.
    EXPECT_EQ(BoardLayouts::mindMapExtent({bare, bare, bare}, 1), 3 * 150 + 2 * 36);
    const BinderItem four =
        child(QStringLiteral("Four"), {child(QStringLiteral("a")), child(QStringLiteral("b")),
                                       child(QStringLiteral("c")), child(QStringLiteral("d"))});
    // Four nodes 40 high with 10 between them need 4 * 40 + 3 * 10 = 190, more than the card's own
    // 150, so here the nodes set the height. Two nodes need 90, and the band stays at 150.
    EXPECT_EQ(BoardLayouts::subtreeExtent(four, 1), 190);
    // Research files among the children count for nothing.
    BinderItem research = child(QStringLiteral("file"));
    research.isResource = true;
    EXPECT_EQ(BoardLayouts::subtreeExtent(child(QStringLiteral("R"), {research}), 1), 150);
    EXPECT_TRUE(BoardLayouts::mindMapExtent({}, 1) == 0);
}

TEST(BoardLayoutsTest, TheMindMapPlacesCardsAndNodesAndIsTheSameTwice)
{
    // Three cards: two to the right, one (with two children) to the left.
    BinderItem container = child(QStringLiteral("Act One"));
    container.children = {child(QStringLiteral("Arrival")), child(QStringLiteral("Harbour")),
                          child(QStringLiteral("Storm"), {child(QStringLiteral("Wind")), child(QStringLiteral("Rain"))})};
    BoardItem stray = objectAt(ObjectKind::TextBox, {0, 0, 10, 10});
    stray.representsID = QUuid::createUuid(); // stands for nothing on this board any more
    BoardItem mine = objectAt(ObjectKind::Text, {500, 500, 100, 100});
    const BoardItem between = [&] {
        BoardItem link = objectAt(ObjectKind::Connector, {});
        link.fromID = container.children[0].id;
        link.toID = container.children[1].id;
        return link;
    }();
    const BoardLayouts::MindMap map =
        BoardLayouts::mindMap(container, false, 1, {stray, mine, between}, counted);
    ASSERT_EQ(map.cards.size(), 3);
    const BoardItem *centre = representing(map.items, container.id);
    ASSERT_NE(centre, nullptr);
    // The left card has nodes: its column is at 280, the centre beyond it.
    EXPECT_EQ(centre->x, 220 + 280 + 150);
    // Half of this height is the 35 taken off in the check of the centre's y: 96 + 168 - 35 = 229.
    EXPECT_EQ(QSizeF(centre->width, centre->height), QSizeF(190, 70));
    EXPECT_FALSE(centre->autoWidth.value_or(true));
    // H = the right side, 150 + 36 + 150; the left side (150) is centred.
    EXPECT_EQ(centre->y, 96 + 336 / 2 - 35);
    EXPECT_EQ(map.positions.value(container.children[0].id), QPointF(centre->x + 190 + 150, 96));
    EXPECT_EQ(map.positions.value(container.children[1].id), QPointF(centre->x + 190 + 150, 96 + 150 + 36));
    // The left side is 186 shorter than the right one, and half of that, 93, goes above it: 96 +
    // 93 = 189.
    EXPECT_EQ(map.positions.value(container.children[2].id), QPointF(280, 96 + 93));
    // The left card's nodes stand 90 left of it, 30 into its band.
    const BoardItem *wind = representing(map.items, container.children[2].children[0].id);
    ASSERT_NE(wind, nullptr);
    // From the left, a margin of 40, the node's 150 and a gap of 90 give the card's 280. The two
    // nodes take 40 + 10 + 40 = 90 of a band of 150, which leaves 30 above them and puts Wind at y
    // 219.
    EXPECT_EQ(QRectF(wind->x, wind->y, wind->width, wind->height), QRectF(40, 96 + 93 + 30, 150, 40));
    EXPECT_EQ(wind->text, QStringLiteral("Wind"));
    // The stray node went; the note and the writer's connector stay.
    EXPECT_FALSE(std::any_of(map.items.cbegin(), map.items.cend(), [&](const BoardItem &i) { return i.id == stray.id; }));
    EXPECT_TRUE(std::any_of(map.items.cbegin(), map.items.cend(), [&](const BoardItem &i) { return i.id == mine.id; }));
    // One spoke per card, one link per node, plain lines on fixed sides.
    const QList<BoardItem> links = connectorsOf(map.items);
    ASSERT_EQ(links.size(), 1 + 3 + 2);
    for (const BoardItem &link : links) {
        // The writer's own connector is the extra one in the count above. The rules for the lines
        // the layout draws are not checked on it.
        if (link.id == between.id)
            continue;
        EXPECT_EQ(link.directed, false);
        // For the card left of the centre, the line leaves the centre's left side and arrives at
        // the card's right one.
        if (link.toID == container.children[2].id) {
            EXPECT_EQ(link.fromSide, QStringLiteral("left"));
            EXPECT_EQ(link.toSide, QStringLiteral("right"));
        }
    }
    // Again: the same places and nodes, and still one connector per pair.
    const BoardLayouts::MindMap again = BoardLayouts::mindMap(container, false, 1, map.items, counted);
    // The first result was fed back in. Nodes are found again by what they represent and
    // connectors by the pair they join, so ids stay the same and nothing piles up. Without that, a
    // second run would add a second set.
    EXPECT_EQ(again.positions, map.positions);
    EXPECT_EQ(representing(again.items, container.id)->id, centre->id);
    EXPECT_EQ(representing(again.items, wind->representsID.value())->id, wind->id);
    EXPECT_EQ(connectorsOf(again.items).size(), links.size());
    EXPECT_EQ(again.items.size(), map.items.size());
}

TEST(BoardLayoutsTest, AMindMapOfOneCardAndANoteTitledLikeTheFolder)
{
    BinderItem container = child(QStringLiteral("Act One"));
    container.children = {child(QStringLiteral("Arrival"))};
    BoardItem titled = objectAt(ObjectKind::Text, {0, 0, 180, 120});
    // The text equals the container's title, and that is what makes this note the centre although
    // it represents nothing yet.
    titled.text = QStringLiteral("Act One");
    titled.color = QStringLiteral("Blue");
    const BoardLayouts::MindMap map = BoardLayouts::mindMap(container, false, 1, {titled}, counted);
    const BoardItem *centre = representing(map.items, container.id);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->id, titled.id); // the note became the centre, its colour kept
    EXPECT_EQ(centre->kind, ObjectKind::TextBox);
    EXPECT_EQ(centre->color, QStringLiteral("Blue"));
    // With one card there is no left side, so the centre starts at the margin of 40 and the card
    // stands at 40 + 190 + 150 = 380.
    EXPECT_EQ(centre->x, 40);
    EXPECT_EQ(map.positions.value(container.children[0].id).x(), 380);
    // At the root the special folders take no part.
    BinderItem root = child(QStringLiteral("Root"));
    BinderItem trash = child(QStringLiteral("Trash"));
    trash.isFolder = true;
    root.children = {child(QStringLiteral("Draft")), trash};
    EXPECT_EQ(BoardLayouts::mindMap(root, true, 1, {}, counted).cards.size(), 1);
}

TEST(BoardLayoutsTest, AlignDistributeAndWrapTheSelection)
{
    const BoardItem a = objectAt(ObjectKind::Rect, {0, 0, 50, 20});
    const BoardItem b = objectAt(ObjectKind::Rect, {150, 40, 100, 20});
    const BoardItem c = objectAt(ObjectKind::Rect, {550, 80, 100, 20});
    BoardItem frame = objectAt(ObjectKind::Frame, {0, 0, 900, 900});
    BoardItem locked = objectAt(ObjectKind::Rect, {10, 10, 10, 10});
    locked.locked = true;
    const QList<BoardItem> items{a, b, c, frame, locked};
    BinderItem card = child(QStringLiteral("Card"));
    card.boardX = 10;
    card.boardY = 5;
    // Objects win over cards; frames and locked objects are left out.
    QList<BoardObjRef> refs = BoardLayouts::selectedObjects(items, {a.id, b.id, c.id, frame.id, locked.id}, {card},
                                                             {card.id}, 2);
    ASSERT_EQ(refs.size(), 3);
    // An object is selected, but it is a frame and doesn't qualify. The result is empty: the
    // selected card isn't used as a fallback.
    EXPECT_TRUE(BoardLayouts::selectedObjects(items, {frame.id}, {card}, {card.id}, 2).isEmpty());
    const QList<BoardObjRef> cards = BoardLayouts::selectedObjects(items, {}, {card}, {card.id}, 2);
    ASSERT_EQ(cards.size(), 1);
    // Position and size both scale: (10, 5) becomes (20, 10), and a card of 220 by 150 becomes 440
    // by 300.
    EXPECT_EQ(cards.first().rect, QRectF(20, 10, 440, 300));
    // Centres at 25, 200 and 600 meet at their mean, 275.
    for (const BoardObjRef &ref : BoardLayouts::aligned(refs, BoardLayouts::Alignment::verticalAxis))
        EXPECT_DOUBLE_EQ(ref.rect.center().x(), 275);
    // The target is the rightmost edge in the selection, c's 550 + 100. QRectF::right is x plus
    // width, with no 1 taken off as in QRect.
    EXPECT_EQ(BoardLayouts::aligned(refs, BoardLayouts::Alignment::right).first().rect.right(), 650);
    EXPECT_TRUE(BoardLayouts::aligned(refs.mid(0, 1), BoardLayouts::Alignment::left).isEmpty());
    // Spread: the first keeps its left edge, the last its right one.
    const QList<BoardObjRef> spread = BoardLayouts::distributed(refs, true);
    // The widths take 250 of the 650, which leaves 400 for two gaps of 200: b moves from 150 to
    // 250, while a and c stay.
    EXPECT_EQ(spread.at(0).rect.left(), 0);
    EXPECT_EQ(spread.at(2).rect.right(), 650);
    EXPECT_DOUBLE_EQ(spread.at(1).rect.left() - spread.at(0).rect.right(),
                     spread.at(2).rect.left() - spread.at(1).rect.right());
    // Two objects have nothing between them to move, so the result is empty.
    EXPECT_TRUE(BoardLayouts::distributed(refs.mid(0, 2), true).isEmpty());
    // The frame around one note near the origin, and around a wider spread.
    EXPECT_EQ(BoardLayouts::wrappingFrame({{a.id, false, QRectF(10, 10, 100, 50)}}), QRectF(0, 0, 148, 118));
    // The margins are 24 at the sides and below and 44 above: 100 - 24 = 76, 200 - 44 = 156, 300 +
    // 48 = 348 and 300 + 68 = 368. Near the origin the corner is held at 0 but the size isn't cut,
    // so 100 by 50 still gives 148 by 118.
    EXPECT_EQ(BoardLayouts::wrappingFrame({{a.id, false, QRectF(100, 200, 300, 300)}}), QRectF(76, 156, 348, 368));
    EXPECT_FALSE(BoardLayouts::wrappingFrame({}));
}

TEST(BoardLayoutsTest, ZoomToFitAndZoomSteps)
{
    const QSizeF view(1200, 800);
    // The content is measured from the board's origin, not from the card's own corner. The card
    // ends at 2340 and 1540, which at 0.5 take 1170 by 770 of the view and leave 30 each way.
    EXPECT_DOUBLE_EQ(*BoardLayouts::zoomToFit({QRectF(2120, 1390, 220, 150)}, {}, view), 0.5);
    EXPECT_DOUBLE_EQ(*BoardLayouts::zoomToFit({}, {objectAt(ObjectKind::Rect, {0, 0, 100, 100})}, view), 2.0);
    // The zoom is held between 0.4 and 2.0: a small object alone isn't enlarged further, and a
    // huge one isn't made to fit.
    EXPECT_DOUBLE_EQ(*BoardLayouts::zoomToFit({}, {objectAt(ObjectKind::Rect, {3000, 3000, 20000, 20000})}, view), 0.4);
    // An object just 30 wide doesn't count, tall as it is, and the result is then the same as for
    // an empty board.
    EXPECT_FALSE(BoardLayouts::zoomToFit({}, {objectAt(ObjectKind::Rect, {0, 0, 30, 300})}, view));
    EXPECT_FALSE(BoardLayouts::zoomToFit({}, {}, view));
    EXPECT_DOUBLE_EQ(BoardLayouts::zoomStep(1.95, true), 2.0);
    EXPECT_DOUBLE_EQ(BoardLayouts::zoomStep(0.45, false), 0.4);
    // A step is 0.1, rounded to a tenth: 1.25 goes to 1.35 and so to 1.4, or down to 1.15 and so
    // to 1.2. The limits hold here too, so 1.95 ends at 2.0.
    EXPECT_DOUBLE_EQ(BoardLayouts::zoomStep(1.25, true), 1.4);
    EXPECT_DOUBLE_EQ(BoardLayouts::zoomStep(1.25, false), 1.2);
    EXPECT_DOUBLE_EQ(BoardLayouts::zoomStep(1.0, true), 1.1);
}

class BoardArrangeTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Storm has a child, so the draft's mind map gets a node besides its two cards.
        BinderItem storm = document("Storm", "Draft/Storm.md");
        storm.children = {document("Wind", "Draft/Wind.md")};
        open({folder("Draft", {document("Arrival", "Draft/Arrival.md"), storm})});
        draft = model->root().children[0].id;
        model->services().writeManifest = [this] { ++manifestWrites; };
        boards = &ProjectBoardSession::of(*model).boards();
        editing = &ProjectBoardSession::of(*model).editing();
    }
    QUuid draft;
    int manifestWrites = 0;
    ProjectBoards *boards = nullptr;
    BoardEditing *editing = nullptr;
};

TEST_F(BoardArrangeTest, AMindMapAndFrameWriteBackAreOneManifestWriteEach)
{
    int boardChanges = 0;
    QObject::connect(boards, &ProjectBoards::boardsChanged, [&boardChanges] { ++boardChanges; });
    editing->arrangeAsMindMap(draft, 1);
    EXPECT_EQ(manifestWrites, 1);
    // The new objects and the card positions may each be announced, but not every object on its
    // own.
    EXPECT_LE(boardChanges, 2);
    const QList<BoardItem> items = boards->boardItemsForBoard(draft);
    EXPECT_EQ(connectorsOf(items).size(), 3); // two spokes, one link to Wind's node
    const BinderItem arrival = model->root().children[0].children[0];
    EXPECT_TRUE(arrival.onBoard);
    EXPECT_TRUE(arrival.boardX && arrival.boardY);
    // The same again: the cards stay, no manifest write.
    editing->arrangeAsMindMap(draft, 1);
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_EQ(connectorsOf(boards->boardItemsForBoard(draft)).size(), 3);

    // applyFrames: a card at (−20, 35) at card scale 2 stores (0, 17.5); an
    // object keeps its size and never goes below the origin; one write each.
    const BoardItem note = objectAt(ObjectKind::Text, {300, 300, 100, 50});
    QList<BoardItem> list = boards->boardItemsForBoard(draft);
    list.append(note);
    boards->setBoardList(draft, list);
    manifestWrites = 0;
    // The rectangles are in canvas units, so a card's are divided by the scale, 35 / 2 = 17.5.
    // Here a card is held at 0 like an object, while moveFrameContents lets it go negative. The 10
    // by 10 given for the note is ignored.
    editing->applyFrames({{arrival.id, true, QRectF(-20, 35, 440, 300)}, {note.id, false, QRectF(-5, -5, 10, 10)}},
                         draft, 2);
    EXPECT_EQ(manifestWrites, 1);
    const BinderItem moved = model->root().children[0].children[0];
    EXPECT_EQ(moved.boardX, 0);
    EXPECT_EQ(moved.boardY, 17.5);
    for (const BoardItem &item : boards->boardItemsForBoard(draft)) {
        if (item.id == note.id) {
            EXPECT_EQ(QRectF(item.x, item.y, item.width, item.height), QRectF(0, 0, 100, 50));
        }
    }
    editing->applyFrames({}, draft, 1);
    EXPECT_EQ(manifestWrites, 1);
}

TEST_F(BoardArrangeTest, AFrameDraggedAloneTakesItsContentsInOneWrite)
{
    const BoardItem frame = objectAt(ObjectKind::Frame, {10, 10, 300, 200});
    const BoardItem inside = objectAt(ObjectKind::Text, {50, 60, 100, 50});
    const BoardItem outside = objectAt(ObjectKind::Text, {600, 600, 100, 50});
    boards->setBoardList(draft, {frame, inside, outside});
    editing->moveFrame(frame, draft, -40, 30);
    const QList<BoardItem> items = boards->boardItemsForBoard(draft);
    // 10 - 40 would be -30 and is held at 0, so the frame moves left by just 10. Its contents
    // still move by the full 40, 50 - 40 = 10, and so shift against the frame.
    EXPECT_EQ(QPointF(items[0].x, items[0].y), QPointF(0, 40)); // clamped at the origin
    EXPECT_EQ(QPointF(items[1].x, items[1].y), QPointF(10, 90)); // the whole way
    EXPECT_EQ(QPointF(items[2].x, items[2].y), QPointF(600, 600));
    // A wrapping frame is the board's last object.
    const std::optional<BoardItem> wrapped =
        editing->wrapInFrame({{inside.id, false, QRectF(10, 90, 100, 50)}}, draft);
    ASSERT_TRUE(wrapped);
    // Last in the list is the front, the same place that bringBoardItemToFront gives.
    EXPECT_EQ(boards->boardItemsForBoard(draft).last().id, wrapped->id);
    EXPECT_EQ(wrapped->kind, ObjectKind::Frame);
    EXPECT_TRUE(wrapped->text.isEmpty());
}

} // namespace
