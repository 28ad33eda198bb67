/*
 * Checks renaming, kind and format conversion, notes and single-field edits against a small
 * project on disk. The tests go through `operations` or `ItemEdits`, then look at the binder
 * items, the file contents and the `writes` counter together, so an edit that is right in memory
 * but saves too often still fails. Items are looked up by their current title, so after a rename
 * the new title has to be used. Work that follows a rename is waited for with `settle()` before
 * linked text is read.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/binder/ItemEdits.h"

using namespace velto;
using namespace velto::testing;

// Chapter, Linker and Scan each play a part in the rename tests; Part is a folder without a file.
class BinderRenamingTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        BinderItem scan = document("Scan", "Research/scan.pdf");
        scan.isResource = true;
        writeFile("Draft/chapter.md", "Chapter text");
        // One link goes to a document and one to a resource, because a rename treats the two
        // differently.
        writeFile("Draft/linker.md", "See [[Chapter]] and [[Scan]].");
        open({folder("Draft", {document("Chapter", "Draft/chapter.md"), document("Linker", "Draft/linker.md"),
                               folder("Part")}),
              standardFolder("Research", {scan}), standardFolder("Bibliography"), standardFolder("Templates"),
              standardFolder("Trash")});
        // The first hook reports new titles for board cards; the second is not needed here and
        // stays empty.
        operations->setBoardHooks({[this](const QUuid &item, const QString &title) { retitled.append({item, title}); },
                                   {}});
    }
    QList<std::pair<QUuid, QString>> retitled;
};

TEST_F(BinderRenamingTest, RenameTrimsSpacesFollowsLinksAndCardsButNotTheFile)
{
    // Spaces and the tab are cut at both ends, so the title becomes "Opening".
    operations->renameItem(id("Chapter"), QStringLiteral("  Opening\t"));
    settle();
    EXPECT_EQ(item("Opening").fileName, QStringLiteral("Draft/chapter.md"));
    EXPECT_EQ(text("Linker"), QStringLiteral("See [[Opening]] and [[Scan]]."));
    EXPECT_EQ(retitled.size(), 1);
    // The rename and the link rewrite in Linker together count as one write.
    EXPECT_EQ(writes, 1);

    // Nothing is left after trimming, so the old title stays and no write is added.
    operations->renameItem(id("Opening"), QStringLiteral("   "));
    EXPECT_EQ(item("Opening").title, QStringLiteral("Opening"));
    EXPECT_EQ(writes, 1);

    // A line break is not trimmed as a space or tab is, so the lookup below needs it too.
    operations->renameItem(id("Opening"), QStringLiteral("Two lines\n"));
    EXPECT_EQ(item("Two lines\n").title, QStringLiteral("Two lines\n"));

    // A resource's board cards follow; links to it are not rewritten.
    operations->renameItem(id("Scan"), QStringLiteral("Photo"));
    EXPECT_TRUE(text("Linker").contains(QStringLiteral("[[Scan]]")));
    EXPECT_EQ(retitled.last().second, QStringLiteral("Photo"));
}

TEST_F(BinderRenamingTest, FolderAndDocumentConversionsKeepTheFile)
{
    // True asks for a folder and false for a document. The round trip must not lose the text file.
    operations->convertItemKind(id("Chapter"), true);
    EXPECT_TRUE(item("Chapter").isFolder);
    operations->convertItemKind(id("Chapter"), false);
    EXPECT_FALSE(item("Chapter").isFolder);
    EXPECT_EQ(text("Chapter"), QStringLiteral("Chapter text"));

    // Part has no file yet, so turning it into a document creates one, with a bare name that is
    // found under Draft.
    operations->convertItemKind(id("Part"), false);
    const BinderItem part = item("Part");
    EXPECT_FALSE(part.isFolder);
    ASSERT_TRUE(part.fileName);
    EXPECT_TRUE(part.fileName->startsWith(QStringLiteral("Part-")));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + "/Draft/" + *part.fileName));

    // The refused conversions below must leave both the tree and the write counter as they are
    // now.
    const QString before = tree();
    const int writesBefore = writes;
    for (const char *title : {"Research", "Trash", "Draft"})
        operations->convertItemKind(id(QString::fromUtf8(title)), false);
    // A resource can't become a folder.
    operations->convertItemKind(id("Scan"), true);
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(writes, writesBefore);
}

TEST_F(BinderRenamingTest, TypstConversionMovesTheFileAndRefusesToOverwrite)
{
    // True asks for Typst: the file moves from chapter.md to chapter.typ with its bytes unchanged.
    operations->convertDocumentFormat(id("Chapter"), true);
    EXPECT_EQ(item("Chapter").fileName, QStringLiteral("Draft/chapter.typ"));
    EXPECT_EQ(readFile("Draft/chapter.typ"), QByteArray("Chapter text"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Draft/chapter.md"));

    const int before = writes;
    BinderItem loud = item("Chapter");
    // The direct edit adds no write. With ".TYP" the document already counts as Typst, whatever
    // the case, so converting it does nothing.
    model->mutateItem(loud.id, ItemEdits::setFileName(QStringLiteral("Draft/chapter.TYP")));
    writeFile("Draft/chapter.TYP", "upper");
    operations->convertDocumentFormat(loud.id, true);
    EXPECT_EQ(writes, before);

    // The target name is taken, so the conversion must fail and leave the item's name and both
    // files alone.
    writeFile("Draft/linker.typ", "in the way");
    operations->convertDocumentFormat(id("Linker"), true);
    EXPECT_TRUE(model->isErrorPresented());
    // U+2068 and U+2069 isolate the title's text direction from the sentence around it. The reason
    // after the colon is not compared.
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Could not convert “\u2068Linker\u2069”: ")));
    EXPECT_EQ(item("Linker").fileName, QStringLiteral("Draft/linker.md"));
    EXPECT_EQ(readFile("Draft/linker.typ"), QByteArray("in the way"));
    EXPECT_EQ(readFile("Draft/linker.md"), QByteArray("See [[Chapter]] and [[Scan]]."));
}

TEST_F(BinderRenamingTest, OpenDocumentFollowsItsConvertedFile)
{
    // The open document holds text that is not on disk yet. If it kept its old path, the save
    // below would bring chapter.md back.
    model->setDocumentText(QStringLiteral("Unsaved"), id("Chapter"));
    operations->convertDocumentFormat(id("Chapter"), true);
    documents->saveAllAndWait();
    EXPECT_EQ(readFile("Draft/chapter.typ"), QByteArray("Unsaved"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Draft/chapter.md"));
}

TEST_F(BinderRenamingTest, NotesAndSynopsisSaveOnceAfterTyping)
{
    for (const char *typed : {"N", "No", "Not"})
        operations->setNotes(id("Chapter"), QString::fromUtf8(typed));
    operations->setSynopsis(id("Chapter"), QStringLiteral("Short"));
    EXPECT_EQ(operations->notes(id("Chapter")), QStringLiteral("Not"));
    EXPECT_EQ(operations->synopsis(id("Chapter")), QStringLiteral("Short"));
    EXPECT_EQ(operations->notes(QUuid::createUuid()), QString());
    // Three notes and one synopsis schedule four saves, and none of them writes at once.
    EXPECT_EQ(scheduledSaves, 4);
    EXPECT_EQ(writes, 0);
}

TEST_F(BinderRenamingTest, SingleFieldEdits)
{
    const QUuid chapter = id("Chapter");
    const bool compiled = item("Chapter").includeInCompile;
    // Two toggles cancel out, which holds whatever the starting value is.
    ItemEdits::apply(*model, chapter, ItemEdits::toggleIncludeInCompile());
    ItemEdits::apply(*model, chapter, ItemEdits::toggleIncludeInCompile());
    EXPECT_EQ(item("Chapter").includeInCompile, compiled);

    ItemEdits::apply(*model, chapter, ItemEdits::setBoardPosition(QPointF(3, 4)));
    EXPECT_EQ(item("Chapter").boardX, 3.0);
    // No position clears both coordinates, not just one.
    ItemEdits::apply(*model, chapter, ItemEdits::setBoardPosition(std::nullopt));
    EXPECT_FALSE(item("Chapter").boardX.has_value());
    EXPECT_FALSE(item("Chapter").boardY.has_value());

    // A negative target is raised to 0.
    ItemEdits::apply(*model, chapter, ItemEdits::setTarget(-5));
    EXPECT_EQ(item("Chapter").target, 0);
    ItemEdits::apply(*model, chapter, ItemEdits::setTarget(1200));
    EXPECT_EQ(item("Chapter").target, 1200);
    // Two toggles, two positions and two targets make six writes. The unknown id below returns
    // false and adds none.
    EXPECT_EQ(writes, 6);
    EXPECT_FALSE(ItemEdits::apply(*model, QUuid::createUuid(), ItemEdits::setStatus(QStringLiteral("Done"))));
    EXPECT_EQ(writes, 6);
}
