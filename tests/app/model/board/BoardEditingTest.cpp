// Card positions, frames, object order and removal on a board.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/board/BoardAssets.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Each call makes a new id, so two objects with the same kind and rectangle still differ. Negative
// sizes are passed on as given.
BoardItem object(BoardItem::Kind kind, double x, double y, double w = 20, double h = 20)
{
    return BoardItem(QUuid::createUuid(), kind, x, y, w, h, QString(), std::nullopt, std::nullopt, std::nullopt,
                     std::nullopt);
}

BoardItem connector(const QUuid &from, const QUuid &to)
{
    BoardItem item = object(BoardItem::Kind::Connector, 0, 0);
    item.fromID = from;
    item.toID = to;
    return item;
}

// The Draft folder is the board and has two cards. A has a stored position and B has none, so a
// test can tell a position that was changed from one that was never set.
class BoardEditingTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        BinderItem a = document("A", "Draft/A.md");
        a.boardX = 10;
        a.boardY = 20;
        BinderItem b = document("B", "Draft/B.md");
        open({folder("Draft", {a, b})});
        draft = model->root().children[0].id;
        cardA = a.id;
        cardB = b.id;
        // Counting takes the place of writing, so a test can check how many manifest writes one
        // command causes. The objects go to a file of their own, which onDisk reads.
        model->services().writeManifest = [this] { ++manifestWrites; };
        boards = &ProjectBoardSession::of(*model).boards();
        editing = &ProjectBoardSession::of(*model).editing();
    }
    BinderItem item(const QUuid &id) const { return *model->root().find(id); }
    // A sidecar that can't be decoded and one without an entry for the draft both read as an empty
    // list, so a comparison proves a write when the expected list has objects in it.
    QList<BoardItem> onDisk() const
    {
        return BoardSidecar::decode(readFile(".velto-board.json")).value_or(BoardSidecar::BoardMap()).value(draft);
    }

    QUuid draft, cardA, cardB;
    int manifestWrites = 0;
    ProjectBoards *boards = nullptr;
    BoardEditing *editing = nullptr;
};

} // namespace

TEST_F(BoardEditingTest, ClearingPositionsWritesTheManifestOnlyWhenOneWasSet)
{
    EXPECT_TRUE(editing->hasPlacedCards(draft));
    const quint64 version = model->structureVersion();
    editing->clearBoardPositions({cardB}, draft);
    // B had no position, so there is nothing new for the manifest, yet the structure version rises
    // all the same.
    EXPECT_EQ(manifestWrites, 0);
    EXPECT_GT(model->structureVersion(), version);
    editing->clearBoardPositions({}, draft); // every child of the draft
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_FALSE(item(cardA).boardX);
    EXPECT_FALSE(editing->hasPlacedCards(draft));
    EXPECT_FALSE(editing->hasPlacedCards(QUuid::createUuid()));
}

TEST_F(BoardEditingTest, FrameMovesWhatLiesInsideIt)
{
    prefs.setDouble("corkboardCardScale", 2);
    BoardItem frame = object(BoardItem::Kind::Frame, 0, 0, 100, 100);
    BoardItem inside = object(BoardItem::Kind::Text, 40, 40, -20, 10); // normalised centre (30, 45)
    BoardItem nested = object(BoardItem::Kind::Frame, 50, 50);
    BoardItem locked = object(BoardItem::Kind::Text, 10, 10);
    locked.locked = true;
    const BoardItem line = connector(inside.id, nested.id);
    BoardItem outside = object(BoardItem::Kind::Text, 300, 300);
    boards->setBoardList(draft, {frame, inside, nested, locked, line, outside});

    const FrameContents contents = editing->frameContents(frame, draft);
    // The rectangles of the connector and the locked object lie within the frame too, yet neither
    // is listed, nor is the frame itself. A nested frame counts as content.
    EXPECT_EQ(contents.objects, (IdSet{inside.id, nested.id}));
    // A card at this scale is 440 by 300, so its centre would be at (240, 190), outside the frame:
    // for cards the centre is not what decides.
    EXPECT_EQ(contents.cards, IdSet{cardA}); // (20, 40) at scale 2

    editing->moveFrameContents(frame, draft, 40, 20);
    // The move leaves the order of the list alone, so the indexes below still name the objects as
    // they were set. Objects take the whole distance, 40 + 40 = 80 and 50 + 20 = 70. A card's
    // stored position takes it divided by the scale, 10 + 20 = 30.
    const QList<BoardItem> list = boards->boardItemsForBoard(draft);
    EXPECT_EQ(list[1].x, 80);
    EXPECT_EQ(list[2].y, 70);
    EXPECT_EQ(list[3].x, 10); // locked stays
    EXPECT_EQ(list[5].x, 300);
    EXPECT_EQ(item(cardA).boardX, 30); // 40 / 2
    EXPECT_EQ(item(cardA).boardY, 30); // 20 / 2
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_EQ(onDisk(), list);
}

TEST_F(BoardEditingTest, ObjectsStopAtTheCanvasEdgeAndCardsDoNot)
{
    BoardItem frame = object(BoardItem::Kind::Frame, 0, 0, 100, 100);
    BoardItem near = object(BoardItem::Kind::Text, 10, 10, 4, 4);
    boards->setBoardList(draft, {frame, near});
    editing->moveFrameContents(frame, draft, -30, -30);
    // 10 - 30 would be -20, and an object is held at 0. The card makes the same move and keeps its
    // -20, so code that reads card positions must accept negative ones.
    EXPECT_EQ(boards->boardItemsForBoard(draft)[1].x, 0);
    EXPECT_EQ(item(cardA).boardX, -20);
    EXPECT_DOUBLE_EQ(editing->cardScale(), 1.0); // unset reads as 1
}

TEST_F(BoardEditingTest, ResetKeepsFreeObjectsAndDropsThoseTiedToCards)
{
    BoardItem free = object(BoardItem::Kind::Text, 0, 0);
    BoardItem standsFor = object(BoardItem::Kind::Text, 0, 0);
    standsFor.representsID = cardA;
    const BoardItem cardLine = connector(cardA, free.id);
    const BoardItem freeLine = connector(free.id, QUuid::createUuid());
    boards->setBoardList(draft, {free, standsFor, cardLine, freeLine});
    editing->resetBoardLayout(draft);
    // What goes is the object standing for a card and the line with a card at one end. The free
    // line stays although its other end is an id found nowhere on the board: the reset looks for
    // cards, not for loose ends. The rest keep their order.
    EXPECT_EQ(boards->boardItemsForBoard(draft), (QList<BoardItem>{free, freeLine}));
    EXPECT_FALSE(item(cardA).boardX);
}

TEST_F(BoardEditingTest, OrderCopiesAndRemoval)
{
    BoardItem a = object(BoardItem::Kind::Text, 0, 0);
    BoardItem b = object(BoardItem::Kind::Text, 0, 0);
    BoardItem picture = object(BoardItem::Kind::Image, 0, 0);
    picture.fileName = "Research/Freeform/pic.png";
    const BoardItem line = connector(a.id, picture.id);
    boards->setBoardList(draft, {a, b, picture, line});

    // The list is the stacking order: its last object is in front and its first is at the back.
    editing->bringBoardItemToFront(a.id, draft);
    EXPECT_EQ(boards->boardItemsForBoard(draft).last().id, a.id);
    editing->sendBoardItemToBack(a.id, draft);
    EXPECT_EQ(boards->boardItemsForBoard(draft).first().id, a.id);
    EXPECT_FALSE(editing->duplicateBoardItem(line.id, draft));
    const std::optional<BoardItem> copy = editing->duplicateBoardItem(b.id, draft);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id, b.id);
    EXPECT_EQ(copy->x, 16);
    // The place for a new object depends on how many the board holds. The copy made it five, so
    // the result is (60 + 160, 60 + 140) = (220, 200).
    EXPECT_EQ(editing->boardCascadePosition(draft), QPointF(60 + 32 * 5, 60 + 28 * 5));

    // The picture's file is in no binder item: it gets a resource in a new Trash.
    editing->removeBoardItems(picture.id, draft, true);
    for (const BoardItem &left : boards->boardItemsForBoard(draft))
        EXPECT_TRUE(left.id != picture.id && left.id != line.id);
    const std::optional<BinderItem> trash = model->trashFolder();
    ASSERT_TRUE(trash);
    ASSERT_EQ(trash->children.size(), 1);
    EXPECT_EQ(trash->children[0].title, "pic");
    EXPECT_TRUE(trash->children[0].isResource);
    EXPECT_EQ(onDisk(), boards->boardItemsForBoard(draft));
}

TEST_F(BoardEditingTest, BackdropIsStoredOnTheContainer)
{
    editing->setBoardBackdrop(QStringLiteral("grid"), draft);
    EXPECT_EQ(item(draft).boardBackdrop, "grid");
    editing->setBoardBackdrop(QStringLiteral("dots"), model->root().id);
    EXPECT_EQ(model->root().boardBackdrop, "dots");
    EXPECT_EQ(manifestWrites, 2);
}

TEST_F(BoardEditingTest, CardsGoOnAndOffTheBoardWithOneManifestWrite)
{
    editing->setOnBoard(std::nullopt, draft); // both are cards already
    EXPECT_EQ(manifestWrites, 0);
    editing->clearOnBoard({cardA});
    EXPECT_EQ(manifestWrites, 1);
    EXPECT_EQ(editing->unplacedChildItems(draft).size(), 1);
    EXPECT_EQ(editing->unplacedChildItems(draft)[0].id, cardA);
    editing->clearOnBoard({cardA}); // nothing left to change
    EXPECT_EQ(manifestWrites, 1);

    model->groupSelection().setIds({cardA, cardB});
    editing->setOnBoard(IdSet{cardA}, draft);
    EXPECT_EQ(manifestWrites, 2);
    EXPECT_TRUE(editing->unplacedChildItems(draft).isEmpty());
    editing->clearOnBoard({cardA, cardB});
    // Cards that leave the board also leave the group selection, which would otherwise hold ids no
    // longer shown there.
    EXPECT_TRUE(model->groupSelection().ids().isEmpty());
    EXPECT_TRUE(editing->unplacedChildItems(QUuid::createUuid()).isEmpty());
}

TEST_F(BoardEditingTest, BoardFilesAreFoundInTheBinderAndRevealed)
{
    BinderItem chart = document("chart", "Research/chart.png");
    chart.isResource = true;
    BinderItem research = folder("Research", {chart});
    BinderItem root = model->root();
    root.children.append(research);
    model->setRoot(root);
    model->invalidateTreeIndex();

    BoardItem picture = object(BoardItem::Kind::Image, 0, 0);
    // A null pointer stands for an object without a file name, and a null id for no match. Each
    // call overwrites the name in the shared picture.
    const auto found = [&](const char *fileName, bool resourcesOnly) {
        picture.fileName = fileName ? std::optional<QString>(QString::fromUtf8(fileName)) : std::nullopt;
        const std::optional<BinderItem> item = BoardAssets::binderItemForFile(model->root(), picture, resourcesOnly);
        return item ? item->id : QUuid();
    };
    EXPECT_EQ(found("Research/chart.png", true), chart.id);
    EXPECT_EQ(found("Draft/A.md", false), cardA);
    EXPECT_TRUE(found("Draft/A.md", true).isNull()); // not a Research item
    EXPECT_TRUE(found("chart.png", false).isNull()); // an old bare name
    EXPECT_TRUE(found(nullptr, false).isNull());

    editing->revealItemInBinder(chart.id);
    EXPECT_TRUE(model->expandedFolders().contains(research.id));
    EXPECT_EQ(model->editorSelection(), IdSet{chart.id});
    EXPECT_EQ(model->groupSelection().ids(), IdSet{chart.id});
}

TEST_F(BoardEditingTest, TheCanvasPictureIsCopiedInAndNeverDeletedOutside)
{
    const QString jpeg = temp.filePath("photo.JPG");
    const QString plain = temp.filePath("scan");
    for (const QString &path : {jpeg, plain}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }
    // The name inside the project is fixed. The extension follows the source, in lower case, and
    // is png when the source has none.
    EXPECT_EQ(editing->setCanvasBackground(jpeg), "CanvasBackground.jpg");
    EXPECT_EQ(model->currentManifest().boardBackgroundImage, "CanvasBackground.jpg");
    EXPECT_EQ(editing->setCanvasBackground(plain), "CanvasBackground.png");
    // The second picture has another extension and so another name. It doesn't overwrite the
    // first, which has to be deleted separately.
    EXPECT_FALSE(QFile::exists(projectFolder + "/CanvasBackground.jpg"));
    EXPECT_EQ(manifestWrites, 2);

    EXPECT_FALSE(editing->setCanvasBackground(temp.filePath("missing.png")));
    EXPECT_TRUE(model->errorMessage().startsWith("Couldn't set the canvas background: "));

    // A manifest written elsewhere that names a file outside the project.
    ProjectManifest manifest = model->currentManifest();
    manifest.boardBackgroundImage = "../photo.JPG";
    model->applyManifestSettings(manifest);
    // The name now comes from the manifest and leads out of the project folder, to the photo made
    // above. Clearing must leave that file alone, whatever the manifest says.
    editing->clearCanvasBackground();
    EXPECT_TRUE(QFile::exists(jpeg));
}

TEST(BoardConnectors, JoinEitherWayRound)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    // The line runs from a to b and is asked for as b, a: direction plays no part.
    EXPECT_TRUE(boardConnectorJoins(connector(a, b), b, a));
    EXPECT_FALSE(boardConnectorJoins(object(BoardItem::Kind::Arrow, 0, 0), a, b));
}
