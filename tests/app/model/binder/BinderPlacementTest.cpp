/*
 * Asks the placement rules directly which items may hold folders, which may move, which section
 * roles they take and what to select after a removal. Most tests share one tree with an item in
 * each kind of place, so an answer depends on where an item stands and not only on its own kind.
 * Two tests open smaller trees for cases the shared one can't show. Apart from setting section
 * roles, the tests only ask and change nothing in the tree.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/BinderPlacement.h"

using namespace velto;
using namespace velto::testing;

class BinderPlacementTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        open({document("Front"), folder("Draft", {document("Chapter", "chapter.md"), folder("Part")}),
              folder("Notes", {document("Loose")}),
              standardFolder("Research", {folder("Papers", {folder("Older")}), document("Scan")}),
              standardFolder("Bibliography", {folder("Refs"), document("refs.bib", "Bibliography/refs.bib")}),
              standardFolder("Templates", {document("Letter")}), standardFolder("Trash", {folder("Gone")})});
    }
    // Looks up the id by title and passes an absent title on as no parent, which stands for the
    // top level.
    bool holds(const std::optional<QString> &title)
    {
        return BinderPlacement::canHoldFolder(model->root(), title ? std::optional(id(*title)) : std::nullopt);
    }
};

TEST_F(BinderPlacementTest, FoldersLiveAtTheTopInTheDraftResearchAndTemplates)
{
    EXPECT_TRUE(holds(std::nullopt));
    // The root's own id means the same as no parent.
    EXPECT_TRUE(BinderPlacement::canHoldFolder(model->root(), model->root().id));
    // Documents count as well: Chapter, Scan and Letter may hold folders because of the section
    // they are in.
    for (const char *title : {"Draft", "Chapter", "Part", "Papers", "Older", "Scan", "Templates", "Letter"})
        EXPECT_TRUE(holds(QString::fromUtf8(title))) << title;
    // Notes is an ordinary top-level folder but not the draft folder, so neither it nor its
    // document Loose takes one.
    for (const char *title : {"Front", "Notes", "Loose", "Bibliography", "Refs", "Trash", "Gone"})
        EXPECT_FALSE(holds(QString::fromUtf8(title))) << title;

    EXPECT_TRUE(BinderPlacement::canAddFolder(*model, std::nullopt));
    // An id that isn't in the tree is treated like no selection, so the folder could still go to
    // the top level.
    EXPECT_TRUE(BinderPlacement::canAddFolder(*model, QUuid::createUuid()));
    EXPECT_TRUE(BinderPlacement::canAddFolder(*model, id("Chapter")));
    EXPECT_FALSE(BinderPlacement::canAddFolder(*model, id("Refs")));
    EXPECT_FALSE(BinderPlacement::canAddFolder(*model, id("refs.bib")));
}

TEST_F(BinderPlacementTest, WithoutADraftFolderOnlyTheTopResearchAndTemplatesTakeFolders)
{
    // Second lies in the second of two folders titled Research, which shows that the search
    // doesn't stop at the first.
    open({standardFolder("Research"), standardFolder("Research", {folder("Second")}), standardFolder("Templates"),
          document("Loose")});
    EXPECT_FALSE(BinderPlacement::draftFolder(model->root()).has_value());
    EXPECT_TRUE(BinderPlacement::canHoldFolder(model->root(), id("Second")));
    EXPECT_FALSE(holds(QStringLiteral("Loose")));
}

TEST_F(BinderPlacementTest, FixedFoldersAndTheTrashCannotMove)
{
    EXPECT_FALSE(BinderPlacement::canMoveItem(*model, id("Research")));
    EXPECT_FALSE(BinderPlacement::canMoveItem(*model, id("Gone")));
    // An unknown id can't be moved, although canAddFolder accepts one.
    EXPECT_FALSE(BinderPlacement::canMoveItem(*model, QUuid::createUuid()));
    EXPECT_TRUE(BinderPlacement::canMoveItem(*model, id("Draft")));
    EXPECT_TRUE(BinderPlacement::canMoveItem(*model, id("Chapter")));
    // isFixedFolder and canMoveItem answer different questions: Draft is fixed and still passes
    // canMoveItem.
    EXPECT_TRUE(BinderPlacement::isFixedFolder(model->root(), id("Draft")));
    EXPECT_FALSE(BinderPlacement::isFixedFolder(model->root(), id("Notes")));
    EXPECT_FALSE(BinderPlacement::isFixedFolder(model->root(), id("Part")));
}

TEST_F(BinderPlacementTest, CompileRoleAndSectionRoles)
{
    // The role is true for Gone in the Trash and for Loose outside the draft, and false for items
    // in Research and Bibliography.
    EXPECT_TRUE(model->computeCompileRole(id("Gone")));
    EXPECT_TRUE(model->computeCompileRole(id("Loose")));
    EXPECT_FALSE(model->computeCompileRole(id("Scan")));
    EXPECT_FALSE(model->computeCompileRole(id("refs.bib")));
    EXPECT_TRUE(BinderPlacement::isInTemplates(*model, id("Letter")));
    // Only what lies inside Templates counts, not the folder itself.
    EXPECT_FALSE(BinderPlacement::isInTemplates(*model, id("Templates")));

    // Container is for folders: the document Chapter keeps its empty type, while the folder Part
    // takes it.
    BinderPlacement::setSectionRole(*model, QStringLiteral("Container"), id("Chapter"));
    EXPECT_EQ(item("Chapter").sectionType, QString());
    BinderPlacement::setSectionRole(*model, QStringLiteral("Container"), id("Part"));
    EXPECT_EQ(item("Part").sectionType, QStringLiteral("Container"));
    BinderPlacement::setSectionRole(*model, QStringLiteral("notes"), id("Letter"));
    EXPECT_EQ(item("Letter").sectionType, QStringLiteral("notes"));
    // Scan is in Research, where the role isn't set.
    BinderPlacement::setSectionRole(*model, QStringLiteral("Text"), id("Scan"));
    EXPECT_EQ(item("Scan").sectionType, QString());
    // Of the four calls, only those for Part and Letter changed something, and only they wrote.
    EXPECT_EQ(writes, 2);
}

TEST_F(BinderPlacementTest, TrashAndSelectionQueries)
{
    const BinderItem &root = model->root();
    EXPECT_TRUE(BinderPlacement::isOutsideSpecialFolders(root, id("Draft")));
    EXPECT_TRUE(BinderPlacement::isOutsideSpecialFolders(root, id("Chapter")));
    EXPECT_TRUE(BinderPlacement::isOutsideSpecialFolders(root, id("Front")));
    EXPECT_FALSE(BinderPlacement::isOutsideSpecialFolders(root, id("Research")));
    EXPECT_FALSE(BinderPlacement::isOutsideSpecialFolders(root, id("Older")));

    // An item that is selected itself isn't its own ancestor; with its parent Draft selected, the
    // answer turns false.
    EXPECT_TRUE(BinderPlacement::hasNoSelectedAncestor(*model, id("Part"), {id("Part")}));
    EXPECT_FALSE(BinderPlacement::hasNoSelectedAncestor(*model, id("Part"), {id("Draft")}));
    EXPECT_TRUE(BinderPlacement::isInTrashOrGone(*model, id("Gone")));
    // An unknown id counts as gone, so callers get true for it as for an item in the Trash.
    EXPECT_TRUE(BinderPlacement::isInTrashOrGone(*model, QUuid::createUuid()));
    // The Trash folder is not inside itself.
    EXPECT_FALSE(BinderPlacement::isInTrashOrGone(*model, id("Trash")));

    // A nested folder titled "Trash" is never the Trash.
    open({folder("Draft", {standardFolder("Trash", {document("Inner")})})});
    EXPECT_FALSE(model->trashFolder().has_value());
    EXPECT_FALSE(model->isInTrash(id("Inner")));
}

TEST_F(BinderPlacementTest, SelectionAfterRemovalSkipsSpecialFolders)
{
    open({document("Doc"), folder("Draft"), standardFolder("Research"), standardFolder("Trash")});
    // The location is where the removed item stood. Index 5 lies past the four items left, and the
    // choice goes back over Trash and Research to Draft at index 1.
    EXPECT_EQ(BinderPlacement::selectionAfterRemoval(*model, ItemLocation{model->root().id, 5}), id("Draft"));
    // At index 0 the item now standing in the removed one's place is chosen.
    EXPECT_EQ(BinderPlacement::selectionAfterRemoval(*model, ItemLocation{model->root().id, 0}), id("Doc"));
    // Draft has no children left to select, so the parent itself is chosen.
    EXPECT_EQ(BinderPlacement::selectionAfterRemoval(*model, ItemLocation{id("Draft"), 0}), id("Draft"));
    EXPECT_EQ(BinderPlacement::selectionAfterRemoval(*model, std::nullopt), std::nullopt);
    open({standardFolder("Research")});
    // Research is the only item and is special, so nothing remains to select.
    EXPECT_EQ(BinderPlacement::selectionAfterRemoval(*model, ItemLocation{model->root().id, 0}), std::nullopt);
}
