/*
 * Adds documents and folders to an open project and checks the tree, the files on disk and the
 * model's state afterwards. The tests call the operations object, which selects what it creates,
 * and then read the new item back through that selection. Positions are compared as an outline
 * string, in which brackets hold an item's children. The number of writes shows whether a call
 * saved anything.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/BinderIndex.h"

using namespace velto;
using namespace velto::testing;

class BinderCreationTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because open works on the objects it prepares.
        OperationsFixture::SetUp();
        open({folder("Draft", {document("A", "a.md"), document("B", "b.md"), document("C", "c.md"),
                               document("D", "d.md"), document("E", "e.md")}),
              standardFolder("Research"), standardFolder("Bibliography"), standardFolder("Templates"),
              standardFolder("Trash", {document("Old", "Trash/old.md")})});
    }
    // Finds the item just created, as a new item becomes the selection. The selection must not be
    // empty here: the iterator is dereferenced unchecked, and value() throws if the id isn't in
    // the tree.
    BinderItem selected() const { return model->itemWithID(*model->editorSelection().constBegin()).value(); }
};

TEST_F(BinderCreationTest, NewDocumentGoesAfterTheSelectionWithAnEmptyFile)
{
    operations->addNewDocument(id("C"), QString());
    // C stands at index 2, so the new document takes index 3 and D and E move down one place.
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,B,C,Untitled,D,E),Research,Bibliography,Templates,Trash(Old)"));
    const BinderItem created = selected();
    EXPECT_TRUE(created.fileName->startsWith(QStringLiteral("Untitled-")));
    EXPECT_TRUE(created.fileName->endsWith(QStringLiteral(".md")));
    // For a document directly in Draft, fileName holds the bare name, so the test adds the folder
    // to find the file.
    EXPECT_TRUE(QFileInfo::exists(projectFolder + "/Draft/" + *created.fileName));
    EXPECT_FALSE(created.onBoard);
    EXPECT_TRUE(created.includeInCompile);
    EXPECT_TRUE(model->stayInGroupViewOnce());
    EXPECT_TRUE(model->expandedFolders().contains(id("Draft")));
    EXPECT_EQ(writes, 1);

    // E is the last child, so "after the selection" and "at the end of Draft" are the same place
    // here.
    operations->addNewDocument(id("E"), QStringLiteral("typ"));
    EXPECT_EQ(model->root().children.first().children.last().id, selected().id);
    EXPECT_TRUE(selected().fileName->endsWith(QStringLiteral(".typ")));

    // With a folder selected, the document goes inside it at the end, not beside it.
    operations->addNewDocument(id("Draft"), QString());
    EXPECT_EQ(model->root().children.first().children.last().id, selected().id);

    // The additions above expanded Draft. Clearing the set first lets the last check show that a
    // top-level addition expands nothing.
    model->setExpandedFolders({});
    operations->addNewDocument(std::nullopt, QString());
    EXPECT_EQ(model->root().children.last().id, selected().id);
    EXPECT_TRUE(model->expandedFolders().isEmpty());
}

// A document added after the selected one changes one list: the binder's
// index is kept and brought to the new tree, not made again.
TEST_F(BinderCreationTest, ADocumentAddedAfterTheSelectionKeepsTheBindersIndex)
{
    operations->addNewDocument(std::nullopt, QString());
    const QUuid topLevel = selected().id;
    // Covers the middle of a list, its end, and the end of the top level.
    for (const QUuid &after : {id("A"), id("E"), topLevel}) {
        // Starts each round with a built index, so that finding it built after the addition means
        // it was kept or updated.
        model->rebuildTreeIndex();
        operations->addNewDocument(after, QString());
        EXPECT_TRUE(model->isTreeIndexBuilt());
        const QUuid added = selected().id;
        // Every item is found where it is: the new one, and those after it
        // in its list (moved one place down).
        model->root().forEachDescendant([&](const BinderItem &each) {
            // locateByWalking searches the tree without the index, which makes it an independent
            // answer to compare with.
            EXPECT_EQ(model->locateItem(each.id), BinderIndex::locateByWalking(model->root(), each.id))
                << each.title.toStdString();
        });
        EXPECT_EQ(model->itemWithID(added)->id, added);
    }
    // The first top-level document plus the one added after it make the two at the end; the other
    // two follow A and E in Draft.
    EXPECT_EQ(tree(), QStringLiteral("Draft(A,Untitled,B,C,D,E,Untitled),Research,Bibliography,Templates,Trash(Old),"
                                     "Untitled,Untitled"));
}

TEST_F(BinderCreationTest, ZettelTitlesInOneSecondGetDistinctFiles)
{
    prefs.setBool(QStringLiteral("zettelIDTitles"), true);
    // A fixed clock puts both documents in the same second. 9:08:07 on 6 May 2024 gives the title
    // 20240506090807 twice, so the file names have to differ by something other than the title.
    clock.set(QDateTime(QDate(2024, 5, 6), QTime(9, 8, 7), QTimeZone::systemTimeZone()));
    operations->addNewDocument(id("A"), QString());
    const BinderItem first = selected();
    operations->addNewDocument(id("A"), QString());
    const BinderItem second = selected();
    EXPECT_EQ(first.title, QStringLiteral("20240506090807"));
    EXPECT_EQ(second.title, first.title);
    EXPECT_NE(*first.fileName, *second.fileName);
}

TEST_F(BinderCreationTest, ChildDocumentsAndFoldersFollowThePlacementRules)
{
    // A document can have children too: B takes the new one and keeps its own file.
    operations->addItem(id("B"), false, QString());
    EXPECT_EQ(outline({item("B")}), QStringLiteral("B(Untitled)"));
    EXPECT_EQ(item("B").fileName, QStringLiteral("b.md"));

    operations->addItem(id("Trash"), true, QString());
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), BinderPlacement::folderPlacementMessage());
    EXPECT_EQ(outline({item("Trash")}), QStringLiteral("Trash(Old)"));

    const int before = writes;
    // An id that isn't in the tree is ignored, without even a write.
    operations->addItem(QUuid::createUuid(), true, QString());
    EXPECT_EQ(writes, before);

    // Although D is given, the folder goes to the end of D's parent, behind E, not directly behind
    // D.
    operations->addFolder(id("D"));
    EXPECT_EQ(model->root().children.first().children.last().title, QStringLiteral("New Folder"));
    EXPECT_TRUE(model->root().children.first().children.last().isFolder);
}

TEST_F(BinderCreationTest, ADocumentInANestedFolderIsMadeWhereTheLayoutKeepsIt)
{
    operations->addFolder(id("D"));
    const QUuid chapter = selected().id;
    operations->addItem(chapter, false, QString());
    const BinderItem created = selected();
    // The name ends in the first four characters of the item's id, in lower case. In a nested
    // folder, fileName carries the whole path from the project folder, unlike the bare name
    // directly in Draft.
    const QString expected = "Draft/New Folder/Untitled-" + created.id.toString(QUuid::WithoutBraces).left(4).toLower()
                             + ".md";
    EXPECT_EQ(created.fileName, expected);
    EXPECT_TRUE(QFileInfo(projectFolder + "/" + expected).isFile());

    operations->addNewDocument(created.id, QString()); // after it, in the same folder
    EXPECT_NE(selected().id, created.id);
    EXPECT_TRUE(selected().fileName->startsWith("Draft/New Folder/Untitled-"));
    EXPECT_TRUE(QFileInfo(projectFolder + "/" + *selected().fileName).isFile());
}

TEST_F(BinderCreationTest, SingleFileWindowsMakeFoldersButNoDocuments)
{
    const QString file = temp.filePath(QStringLiteral("Notes.md"));
    BinderItem only = document("Notes", file);
    // An empty project folder and a single document with a full path make up a single-file window.
    // All three ways of adding a document must leave its tree alone, while a folder can still be
    // added.
    model->adoptProject(QString(), {only});
    const QString before = tree();
    operations->addNewDocument(std::nullopt, QString());
    operations->createDocument(std::nullopt, QString());
    operations->addItem(only.id, false, QString());
    EXPECT_EQ(tree(), before);
    operations->addFolder(std::nullopt);
    EXPECT_EQ(tree(), QStringLiteral("Notes,New Folder"));
}
