/*
 * Changes how deep items are nested by indenting and outdenting them, and changes which folder is
 * the draft folder. Indenting makes an item a child of the sibling before it; outdenting puts it
 * right behind its former parent. The draft folder follows from the order of the top level, so
 * making another folder the draft means moving it, and undoing the move restores the former one.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/BinderPlacement.h"

using namespace velto;
using namespace velto::testing;

class BinderNestingTest : public OperationsFixture {
protected:
    // The titles match the order in standardFolders(); the two have to change together, or the
    // expected trees no longer fit.
    const QString standard = QStringLiteral("Research,Bibliography,Templates");
    QList<BinderItem> standardFolders()
    {
        return {standardFolder("Research"), standardFolder("Bibliography"), standardFolder("Templates")};
    }
};

TEST_F(BinderNestingTest, IndentUnderThePreviousSiblingAndOutdentBack)
{
    open(QList<BinderItem>{folder("Draft", {document("A"), document("B"), document("C")})} + standardFolders());
    // A is the first child and has no sibling before it to go under, so no step is recorded.
    operations->indentItems(id("A"));
    EXPECT_EQ(undo->count(), 0);
    operations->indentItems(id("B"));
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A(B),C)"));
    EXPECT_EQ(undo->undoText(), QStringLiteral("Indent"));
    operations->outdentItems(id("B"));
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A,B,C)"));
    EXPECT_EQ(undo->undoText(), QStringLiteral("Outdent"));
    EXPECT_EQ(writes, 2);

    // Draft stands first at the top level: there is no parent to leave and no sibling before it to
    // enter.
    operations->outdentItems(id("Draft"));
    operations->indentItems(id("Draft"));
    EXPECT_EQ(undo->count(), 2);

    // Steps come back in reverse: the first undo takes back the outdent, the second the indent.
    undo->undo();
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A(B),C)"));
    undo->undo();
    EXPECT_EQ(outline({item("Draft")}), QStringLiteral("Draft(A,B,C)"));
}

TEST_F(BinderNestingTest, OutdentPutsTheItemRightAfterItsFormerParent)
{
    open(QList<BinderItem>{document("X"), folder("Draft"), folder("Box", {document("Inside")}), document("Y")}
         + standardFolders());
    // Inside lands between Box and Y, not at the end of the top level.
    operations->outdentItems(id("Inside"));
    EXPECT_EQ(tree(), "X,Draft,Box,Inside,Y," + standard);
}

TEST_F(BinderNestingTest, FoldersIndentOnlyWhereFoldersMayLive)
{
    BinderItem trash = standardFolder("Trash");
    open(QList<BinderItem>{folder("Draft")} + standardFolders() + QList<BinderItem>{trash, folder("Late"),
                                                                                     document("Loose")});
    // The sibling before Late is the Trash, which takes no folders, so this refusal presents a
    // message.
    operations->indentItems(id("Late"));
    EXPECT_EQ(model->errorMessage(), BinderPlacement::folderPlacementMessage());
    EXPECT_EQ(undo->count(), 0);
    // Late stayed where it was and is the sibling before Loose. Loose is a document, so the rule
    // for folders doesn't stop it.
    operations->indentItems(id("Loose"));
    EXPECT_EQ(outline({item("Late")}), QStringLiteral("Late(Loose)"));
    operations->moveUpOrDown(id("Late"), -1); // a folder never passes a special folder
    // Draft, the three standard folders and the Trash fill indexes 0 to 4, so 5 means that Late
    // didn't move.
    EXPECT_EQ(model->root().children.at(5).title, QStringLiteral("Late"));
}

TEST_F(BinderNestingTest, SetAsDraftFolderIsOneUndoableStep)
{
    open(QList<BinderItem>{document("A"), folder("Draft")} + standardFolders()
         + QList<BinderItem>{folder("Notes")});
    // Notes stands after the standard folders, which keep the end.
    EXPECT_TRUE(operations->canSetAsDraftFolder(id("Notes")));
    EXPECT_FALSE(operations->canSetAsDraftFolder(id("Draft")));
    EXPECT_FALSE(operations->canSetAsDraftFolder(id("Research")));
    EXPECT_FALSE(operations->canSetAsDraftFolder(id("A")));

    operations->setAsDraftFolder(id("Notes"));
    // Notes moves from the end to directly in front of Draft, and A keeps the first place.
    EXPECT_EQ(tree(), "A,Notes,Draft," + standard);
    EXPECT_EQ(BinderPlacement::draftFolder(model->root())->title, QStringLiteral("Notes"));
    EXPECT_TRUE(model->expandedFolders().contains(id("Notes")));
    EXPECT_EQ(model->editorSelection(), IdSet{id("Notes")});
    EXPECT_EQ(undo->undoText(), QStringLiteral("Set as Draft Folder"));

    undo->undo();
    EXPECT_EQ(BinderPlacement::draftFolder(model->root())->title, QStringLiteral("Draft"));
    EXPECT_EQ(undo->count(), 1);

    operations->setAsDraftFolder(id("Draft"));
    EXPECT_EQ(undo->count(), 1);
}

TEST_F(BinderNestingTest, JournalFolderCountsAsDraftOnlyWhenCompiled)
{
    BinderItem journal = standardFolder("Journal");
    open(QList<BinderItem>{journal, folder("Manuscript")} + standardFolders());
    // Journal stands first but isn't compiled, so the search passes over it to Manuscript. With
    // the flag set below, the same order gives Journal.
    EXPECT_EQ(BinderPlacement::draftFolder(model->root())->title, QStringLiteral("Manuscript"));
    journal.includeInCompile = true;
    open(QList<BinderItem>{journal, folder("Manuscript")} + standardFolders());
    EXPECT_EQ(BinderPlacement::draftFolder(model->root())->title, QStringLiteral("Journal"));
}
