/*
 * Moves items by command, by drop, by outliner row and by way of the Trash, and checks where they
 * land and what is recorded. A successful move shows up in the tree, the undo stack and the count
 * of writes or scheduled saves, so refused moves are checked against these as well. Some refusals
 * are silent and others present an error message; the tests keep the two apart. Many expected
 * places depend on the order of the tree opened in SetUp.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/BinderPlacement.h"

using namespace velto;
using namespace velto::testing;

class BinderMovesTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        open({document("Front"), folder("Draft", {folder("Part One", {document("Scene", "scene.md")}),
                                                  folder("Part Two", {document("Other", "other.md")}),
                                                  document("Intro", "intro.md")}),
              folder("Notes", {document("Idea")}), standardFolder("Research"),
              standardFolder("Bibliography", {folder("Refs")}), standardFolder("Templates"),
              standardFolder("Trash")});
    }
};

TEST_F(BinderMovesTest, MoveIntoAParentAppendsAndUndoRedoGoBackAndForth)
{
    // Intro goes from index 2 in Draft to index 1 in Part Two, behind Other.
    EXPECT_TRUE(operations->moveItemsToParent(id("Intro"), id("Part Two")));
    const QString moved = tree();
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(Part One(Scene),Part Two(Other,Intro))"));
    EXPECT_EQ(model->editorSelection(), IdSet{id("Intro")});
    EXPECT_TRUE(model->expandedFolders().contains(id("Part Two")));
    EXPECT_EQ(scheduledSaves, 1);
    // Stops the test if no step was recorded, since everything below relies on undoing it.
    ASSERT_EQ(undo->count(), 1);
    EXPECT_EQ(undo->undoText(), QStringLiteral("Move"));

    // A later title change survives undo: steps hold arrangements only.
    model->mutateItem(id("Intro"), [](BinderItem &item) { item.title = QStringLiteral("Preface"); });
    undo->undo();
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(Part One(Scene),Part Two(Other),Preface)"));
    // The index follows the lists the undo put back, as a fresh one would.
    const auto placeOf = [&](const char *name) {
        // A missing item becomes a null id and -1, so a failed lookup fails the comparison instead
        // of dereferencing an empty optional.
        const std::optional<ItemLocation> place = model->locateItem(id(name));
        return place ? std::pair(place->parentID, place->index) : std::pair(QUuid(), qsizetype(-1));
    };
    EXPECT_EQ(placeOf("Preface"), std::pair(id("Draft"), qsizetype(2)));
    undo->redo();
    // Redo moves the item again but keeps its new title, so the remembered tree is compared with
    // Intro replaced by Preface.
    EXPECT_EQ(tree(), QString(moved).replace(QStringLiteral("Intro"), QStringLiteral("Preface")));
    EXPECT_EQ(placeOf("Preface"), std::pair(id("Part Two"), qsizetype(1)));
}

TEST_F(BinderMovesTest, RefusedMovesChangeNothingAndRecordNothing)
{
    const QString before = tree();
    // Already last in that parent; the item into itself or its own child.
    EXPECT_FALSE(operations->moveItemsToParent(id("Intro"), id("Draft")));
    EXPECT_FALSE(operations->moveItemsToParent(id("Part One"), id("Scene")));
    EXPECT_FALSE(operations->moveItemsToParent(id("Part One"), id("Part One")));
    // No parent means the top level, where these folders already stand.
    for (const char *fixed : {"Draft", "Research", "Bibliography", "Templates", "Trash"})
        EXPECT_FALSE(operations->moveItemsToParent(id(QString::fromUtf8(fixed)), std::nullopt)) << fixed;
    // The refusals so far are silent. This has to be checked before the next moves, which do
    // present a message.
    EXPECT_FALSE(model->isErrorPresented());

    EXPECT_FALSE(operations->moveItemsToParent(id("Part One"), id("Trash")));
    EXPECT_EQ(model->errorMessage(), BinderPlacement::folderPlacementMessage());
    EXPECT_FALSE(operations->moveItemsToParent(id("Part One"), id("Refs")));
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(undo->count(), 0);

    // The first child moves to the end; the top level takes folders.
    EXPECT_TRUE(operations->moveItemsToParent(id("Part One"), id("Draft")));
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(Part Two(Other),Intro,Part One(Scene))"));
    // Part One is an ordinary folder inside Draft, so unlike the fixed ones it may go to the top
    // level.
    EXPECT_TRUE(operations->moveItemsToParent(id("Part One"), std::nullopt));
}

TEST_F(BinderMovesTest, JournalFoldersAreFixedOnlyOutsideTheCompile)
{
    BinderItem journal = standardFolder("Journal");
    open({folder("Draft", {document("Intro")}), journal, standardFolder("Research")});
    EXPECT_FALSE(operations->moveItemsToParent(journal.id, id("Draft")));
    // Changes only the local copy; the model sees the flag when the project is opened again. The
    // id stays the same, so journal.id still finds the folder.
    journal.includeInCompile = true;
    open({folder("Draft", {document("Intro")}), journal, standardFolder("Research")});
    EXPECT_TRUE(operations->moveItemsToParent(journal.id, id("Draft")));
}

TEST_F(BinderMovesTest, DropsInFrontOfSiblingsAndTheDraftFolder)
{
    // The second argument is the sibling to land in front of, and none means the end of the
    // parent. An item can't land in front of itself.
    EXPECT_FALSE(operations->dropItems(id("Intro"), id("Intro"), id("Draft")));
    EXPECT_FALSE(operations->dropItems(id("Part Two"), id("Intro"), id("Draft"))); // already there
    EXPECT_FALSE(operations->dropItems(id("Intro"), std::nullopt, id("Draft")));   // already last
    // A folder may not go above Draft, as the first ordinary folder would then be a different one.
    // The document Idea may, further down.
    EXPECT_FALSE(operations->dropItems(id("Notes"), id("Draft"), model->root().id));
    EXPECT_FALSE(model->isErrorPresented());
    EXPECT_FALSE(operations->dropItems(id("Idea"), id("Trash"), model->root().id));
    EXPECT_EQ(undo->count(), 0);

    EXPECT_TRUE(operations->dropItems(id("Idea"), id("Draft"), model->root().id));
    // The top level began as Front, Draft, Notes; Idea left Notes and took index 1, pushing Draft
    // to 2.
    EXPECT_EQ(outline(model->root().children.mid(0, 3)), QStringLiteral("Front,Idea,Draft(Part One(Scene),Part Two(Other),Intro)"));
    // Unlike moveItemsToParent, this drop doesn't select the moved item.
    EXPECT_EQ(model->editorSelection(), IdSet{});

    EXPECT_TRUE(operations->dropOnBinderRoot(id("Intro"), id("Draft")));
    // Dropping on Draft puts Intro in front of it, at index 2 behind Front and Idea.
    EXPECT_EQ(model->root().children.at(2).title, QStringLiteral("Intro"));
    // The same kind of move that dropItems refused silently presents a message here.
    EXPECT_FALSE(operations->dropOnBinderRoot(id("Notes"), id("Draft")));
    EXPECT_EQ(model->errorMessage(), BinderPlacement::draftAboveMessage());
}

TEST_F(BinderMovesTest, DropOntoTheNextRowPutsTheItemBackWithoutAStep)
{
    const QString before = tree();
    // Part Two is the row right after Part One, so landing in front of it changes nothing. The
    // call still returns true and schedules a save, but leaves no undo step.
    EXPECT_TRUE(operations->dropOnBinderRoot(id("Part One"), id("Part Two")));
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(undo->count(), 0);
    EXPECT_EQ(scheduledSaves, 1);
}

TEST_F(BinderMovesTest, OutlinerMovesLandBesideTheTargetRow)
{
    open({folder("Draft", {document("A"), document("B"), document("C"), document("D")}),
          standardFolder("Research")});
    // The direction decides the side: moving down, B lands behind D; moving up afterwards, it
    // lands in front of C.
    operations->moveOutlineItems(id("B"), id("D"));
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A,C,D,B)"));
    operations->moveOutlineItems(id("B"), id("C"));
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A,B,C,D)"));
}

TEST_F(BinderMovesTest, MoveUpAndDownPassOnlyTheDraftFolderAndOnlyForDocuments)
{
    open({folder("Draft"), document("Loose"), folder("Notes"), standardFolder("Research"),
          standardFolder("Bibliography"), standardFolder("Templates")});
    const QString standard = QStringLiteral(",Research,Bibliography,Templates");
    operations->moveUpOrDown(id("Loose"), -1);
    EXPECT_EQ(tree(), "Loose,Draft,Notes" + standard);
    EXPECT_EQ(undo->undoText(), QStringLiteral("Move"));
    operations->moveUpOrDown(id("Loose"), -1);
    EXPECT_EQ(writes, 2); // at the top: nothing moves, the manifest is still written
    // Notes is a folder between Draft and Research and can pass neither, so none of these three
    // calls moves it.
    operations->moveUpOrDown(id("Notes"), +1);
    operations->moveUpOrDown(id("Notes"), -1);
    operations->moveUpOrDown(id("Notes"), -1);
    EXPECT_EQ(tree(), "Loose,Draft,Notes" + standard);
    undo->undo();
    EXPECT_EQ(tree(), "Draft,Loose,Notes" + standard);
    // Only Loose passing Draft was recorded. The undone step stays on the stack for redo, so the
    // count is still 1.
    EXPECT_EQ(undo->count(), 1);

    // The model's own commands go through these rules.
    model->setEditorSelection({id("Notes")});
    // After the undo, Notes stands behind Loose, an ordinary document, and may pass it.
    model->moveSelectionUp();
    EXPECT_EQ(tree(), "Draft,Notes,Loose" + standard);
}

TEST_F(BinderMovesTest, PutBackRestoresThePlaceOrTheTopLevel)
{
    operations->moveToTrash(id("Scene"), false);
    // The item itself remembers where it came from. putBack reads the origin and then clears it,
    // so an item back in place carries no old origin.
    EXPECT_EQ(item("Scene").originParentID, id("Part One"));
    operations->putBack(id("Scene"));
    EXPECT_EQ(outline({item("Part One")}), QStringLiteral("Part One(Scene)"));
    EXPECT_FALSE(item("Scene").originParentID.has_value());
    EXPECT_FALSE(item("Scene").originIndex.has_value());
    EXPECT_EQ(model->editorSelection(), IdSet{id("Scene")});

    // Its parent went to the Trash since: back at the top level, old index.
    operations->moveToTrash(id("Other"), false);
    operations->moveToTrash(id("Part Two"), false);
    operations->putBack(id("Other"));
    // Other was child 0 of Part Two, so it takes index 0 of the top level, in front of Front.
    EXPECT_EQ(model->root().children.at(0).title, QStringLiteral("Other"));

    const QString before = tree();
    // Intro was never in the Trash, so there is nothing to put back.
    operations->putBack(id("Intro"));
    EXPECT_EQ(tree(), before);
}
