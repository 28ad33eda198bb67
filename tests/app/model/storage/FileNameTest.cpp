// Document file names follow titles and binder places.

#include "tests/app/support/FileNameTestSupport.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Every case runs twice: as a lone pass asking the file system, and as a
// manifest write runs it, with a walk of the folders made just before.
class FileNameTest : public LayoutFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is read after the base SetUp, so it has the last word on withScan whatever the
    // fixture sets there.
    void SetUp() override
    {
        LayoutFixture::SetUp();
        withScan = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(AloneAndAfterAWalk, FileNameTest, ::testing::Bool());

// Fixed so that the expected names can be written out: the first four hex digits, in lower case,
// are the fragment "3f2a" that ends the stems below.
const QUuid storyID("{3F2A1B00-0000-4000-8000-000000000001}");

// The file, the binder's file name and the open editor's path have to change together. If one
// lagged behind, the next save would go to a place the binder no longer names.
TEST_P(FileNameTest, MovesAChapterToItsTitleAndBinderPlace)
{
    // "Manuscript" gives no folder of its own: its child "Part One" lands directly under Draft.
    // The colon in the title becomes a hyphen.
    root.children = {folderItem("Manuscript",
                                {folderItem("Part One", {documentItem("Chapter 3: The Storm", "Draft/old-name.md",
                                                                      storyID)})})};
    put("Draft/old-name.md", "storm");
    BinderTextDocument *doc = store->openDocument(storyID, at("Draft/old-name.md"));
    // This edit is not on disk yet when the pass runs. That is why the moved file still reads
    // "storm" below, until the autosave writes the new text.
    doc->editText("storm, edited");

    const auto moves = normalize();
    const QString expected = "Draft/Part One/Chapter 3- The Storm-3f2a.md";
    EXPECT_EQ(fileNameOf(storyID), expected);
    EXPECT_EQ(moves, (QList<MovedDocument>{{storyID, "Draft/old-name.md", expected}}));
    EXPECT_EQ(readFile(at(expected)), "storm");
    EXPECT_FALSE(QFile::exists(at("Draft/old-name.md")));
    EXPECT_EQ(doc->filePath(), at(expected)); // the open document saves at the new place
    doc->autosaveNow();
    EXPECT_EQ(readFile(at(expected)), "storm, edited");

    // A second pass finds everything in place.
    EXPECT_TRUE(normalize().isEmpty());
}

// Titles lose what a file name cannot hold or show plainly: "/" and ":" each become "-", so "A/B:
// C" gives "A-B- C", and invisible control characters are dropped. A title with nothing left
// becomes "Untitled". The extension is kept in lower case, and a name without one gets "md".
TEST_P(FileNameTest, StemsAndExtensions)
{
    struct Case {
        QString title;
        QString fileName;
        QString expected; // with the fragment of `storyID`
    };
    const QList<Case> cases{
        {"A/B: C", "Draft/x.md", "Draft/A-B- C-3f2a.md"},
        {"   ", "Draft/x.md", "Draft/Untitled-3f2a.md"},
        {"Loud", "Draft/x.MD", "Draft/Loud-3f2a.md"},
        {"Plain", "Draft/x", "Draft/Plain-3f2a.md"},
        {"Notes", "Draft/x.txt", "Draft/Notes-3f2a.txt"},
        // A direction control would show another name in the file manager.
        {QStringLiteral("Invoice\u202Efdp.exe"), "Draft/x.md", "Draft/Invoicefdp.exe-3f2a.md"},
        {QStringLiteral("\u200Bsoft\u00ADly\u2066"), "Draft/x.md", "Draft/softly-3f2a.md"},
        {QStringLiteral("\u202E"), "Draft/x.md", "Draft/Untitled-3f2a.md"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The cases share one folder and one identifier, and two of them expect
        // "Draft/Untitled-3f2a.md". A file left by the earlier case would occupy that name and
        // push the later one to a longer name.
        QDir(at("Draft")).removeRecursively();
        put(c.fileName, "x");
        root.children = {documentItem(c.title, c.fileName, storyID)};
        normalize();
        EXPECT_EQ(fileNameOf(storyID), c.expected);
        EXPECT_TRUE(QFile::exists(at(c.expected)));
    }
}

// Under Research the fragment is added only on a clash. Binder order decides who keeps the plain
// stem: the first "Source" gets it, the second gets its fragment.
TEST_P(FileNameTest, SameTitlesInResearchGetThePlainStemThenTheFragment)
{
    BinderItem first = documentItem("Source", "Research/a.md");
    BinderItem second = documentItem("Source", "Research/b.md");
    put("Research/a.md", "1");
    put("Research/b.md", "2");
    root.children = {folderItem("Research", {first, second})};
    normalize();
    EXPECT_EQ(fileNameOf(first.id), "Research/Source.md");
    // The test does not choose this identifier, so the fragment is worked out the way the names
    // carry it: four hex digits, lower case, no braces.
    EXPECT_EQ(fileNameOf(second.id), "Research/Source-" + second.id.toString(QUuid::WithoutBraces).left(4).toLower() + ".md");
}

// A file name without a folder is looked for in Content. The move reports "Content/Scene.md", the
// place where the file really was, and not the bare name the binder held, so the move's old path
// points at a real file.
TEST_P(FileNameTest, LegacyBareNameInContentMovesIntoTheDraftFolder)
{
    put("Content/Scene.md", "old project");
    BinderItem scene = documentItem("Scene", "Scene.md", storyID);
    root.children = {scene};
    const auto moves = normalize();
    // An assertion that stops the test, since the next line reads the first element and an empty
    // list has none.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].from, "Content/Scene.md");
    EXPECT_EQ(fileNameOf(storyID), "Draft/Scene-3f2a.md");
    EXPECT_EQ(readFile(at("Draft/Scene-3f2a.md")), "old project");
    EXPECT_FALSE(QDir(at("Content")).exists()); // emptied standard folder removed
}

// Two documents whose files are gone: one has its text open in the editor, so the pass can write
// that text at the new place. The other has nothing to write, and keeps its name instead of
// pointing at a file that was never made.
TEST_P(FileNameTest, MissingFileTakesTheOpenTextOrKeepsItsName)
{
    const QUuid withText("{AAAA0000-0000-4000-8000-000000000002}");
    const QUuid without = QUuid::createUuid();
    root.children = {documentItem("Typed", "Draft/gone1.md", withText), documentItem("Nothing", "Draft/gone2.md", without)};
    store->openDocument(withText, at("Draft/gone1.md"))->editText("typed text");
    // Occupies the name the title and the four-digit fragment would give. The document must then
    // take its full identifier, and this file must keep its own text.
    put("Draft/Typed-aaaa.md", "a file already at the first name");
    normalize();

    const QString typedPath = fileNameOf(withText);
    // All 32 hex digits of the identifier, without hyphens, replace the short fragment "aaaa".
    EXPECT_EQ(typedPath, QString("Draft/Typed-aaaa0000000040008000000000000002.md"));
    EXPECT_EQ(readFile(at(typedPath)), "typed text");
    EXPECT_EQ(readFile(at("Draft/Typed-aaaa.md")), "a file already at the first name");
    EXPECT_EQ(fileNameOf(without), "Draft/gone2.md");
}

TEST_P(FileNameTest, FailedMoveKeepsTheOldNameAndShowsWhy)
{
    put("Draft/a.md", "text");
    // A plain file called "Part" stands where the folder Draft/Part would be made, so the folder
    // cannot be created and the move fails before the document is touched.
    put("Draft/Part", "a file where a folder must go");
    BinderItem doc = documentItem("Chapter", "Draft/a.md");
    root.children = {folderItem("Manuscript", {folderItem("Part", {doc})})};
    EXPECT_TRUE(normalize().isEmpty());
    EXPECT_EQ(fileNameOf(doc.id), "Draft/a.md");
    ASSERT_EQ(errors.size(), 1);
    // U+2068 and U+2069 isolate the title's writing direction, so a right-to-left title cannot
    // reorder the rest of the message. The reason after the colon is left open because its wording
    // depends on the system.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Could not relocate “\u2068Chapter\u2069”: "))) << errors[0].toStdString();
}

// The renames of many folders are made side by side: every file reaches its
// place with its text, and links between folders follow. A file that takes
// the name another leaves (here in another folder) waits for that one.
TEST_P(FileNameTest, FilesOfManyFoldersMoveTogetherAndANameLeftIsTakenAfterItIsLeft)
{
    QList<BinderItem> chapters;
    QList<QUuid> scenes;
    for (int chapter = 0; chapter < 12; ++chapter) {
        QList<BinderItem> inChapter;
        for (int scene = 0; scene < 20; ++scene) {
            const QString name = QStringLiteral("Draft/c%1/s%2.md").arg(chapter).arg(scene);
            // Each scene names the old path of the very first scene, and so does that scene
            // itself. All 240 texts must therefore be rewritten as well as moved.
            put(name, QStringLiteral("Scene %1.%2, see Draft/c0/s0.md\n").arg(chapter).arg(scene).toUtf8());
            inChapter.append(documentItem(QStringLiteral("Scene %1").arg(scene), name));
            scenes.append(inChapter.last().id);
        }
        chapters.append(folderItem(QStringLiteral("c%1").arg(chapter), inChapter));
    }
    const QUuid leaving("{AAAA0000-0000-4000-8000-000000000003}");
    const QUuid taking("{BBBB0000-0000-4000-8000-000000000004}");
    put("Draft/Part/Old-bbbb.md", "leaving");
    put("Draft/taking.md", "taking");
    // "New" sits at Draft/Part/Old-bbbb.md and leaves for Draft/New-aaaa.md. "Old" in Part, with a
    // fragment of bbbb, wants exactly the name being left. Moving it first would meet the other
    // document's file there.
    root.children = {folderItem("Manuscript", {documentItem("New", "Draft/Part/Old-bbbb.md", leaving),
                                               folderItem("Part", {documentItem("Old", "Draft/taking.md", taking)})})};
    root.children[0].children.append(chapters);

    const QList<MovedDocument> moves = normalize();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The two single documents and 12 chapters of 20 scenes make 242 moves, each reported once
    // even though the renames run side by side.
    EXPECT_EQ(moves.size(), 2 + 12 * 20);
    EXPECT_EQ(fileNameOf(leaving), QStringLiteral("Draft/New-aaaa.md"));
    EXPECT_EQ(readFile(at(fileNameOf(leaving))), "leaving");
    // Alone, the pass sees the name as taken until the renames are made,
    // and gives the other file its longer name.
    EXPECT_EQ(fileNameOf(taking), withScan ? QStringLiteral("Draft/Part/Old-bbbb.md")
                                           : QStringLiteral("Draft/Part/Old-bbbb0000000040008000000000000004.md"));
    EXPECT_EQ(readFile(at(fileNameOf(taking))), "taking");
    const QString first = fileNameOf(scenes.first());
    EXPECT_TRUE(first.startsWith(QStringLiteral("Draft/c0/Scene 0-"))) << first.toStdString();
    // The identifiers were gathered chapter by chapter, so the index gives both numbers back: 45
    // is chapter 45 / 20 = 2, scene 45 % 20 = 5.
    for (qsizetype i = 0; i < scenes.size(); ++i) {
        const QString expected = QStringLiteral("Scene %1.%2, see %3\n").arg(i / 20).arg(i % 20).arg(first);
        ASSERT_EQ(readFile(at(fileNameOf(scenes[i]))), expected.toUtf8()) << fileNameOf(scenes[i]).toStdString();
        EXPECT_FALSE(QFile::exists(at(QStringLiteral("Draft/c%1/s%2.md").arg(i / 20).arg(i % 20))));
    }
}

// A rename the file system refuses (a title longer than a file name may
// be) leaves that file where it was and says why; the others are made.
TEST_P(FileNameTest, ARenameTheFileSystemRefusesLeavesItsFileAndSaysWhy)
{
    put("Draft/long.md", "long");
    put("Draft/short.md", "short");
    // 300 one-byte characters are beyond the 255 bytes that common file systems allow for one
    // name, so the rename itself is refused.
    const QString longTitle(300, u'x');
    BinderItem tooLong = documentItem(longTitle, "Draft/long.md");
    BinderItem fine = documentItem("Fine", "Draft/short.md");
    // The refused document comes first in the binder, so the second one moving shows that a
    // failure does not end the pass.
    root.children = {folderItem("Manuscript", {tooLong, fine})};
    const QList<MovedDocument> moves = normalize();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].id, fine.id);
    EXPECT_EQ(fileNameOf(tooLong.id), QStringLiteral("Draft/long.md"));
    EXPECT_EQ(readFile(at("Draft/long.md")), "long");
    EXPECT_EQ(readFile(at(fileNameOf(fine.id))), "short");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Could not relocate"))) << errors[0].toStdString();
}

// Four ways a document can lead out of the project: a "../" path, an absolute path, a link to a
// file, and a path through a linked folder. Each is passed over in silence, with no move, no new
// name and no error.
TEST_P(FileNameTest, FilesOutsideTheProjectAreNeverMoved)
{
    QTemporaryDir outside;
    ASSERT_TRUE(writeFile(outside.filePath("id_rsa"), "PRIVATE KEY"));
    ASSERT_TRUE(QDir().mkpath(at("Draft")));
    ASSERT_TRUE(QFile::link(outside.filePath("id_rsa"), at("Draft/link.md")));
    const QString relative = QDir(project).relativeFilePath(outside.filePath("id_rsa"));
    // Checks the setup itself: unless this path climbs out of the project, the first case would
    // prove nothing.
    ASSERT_TRUE(relative.startsWith("../"));
    BinderItem dotted = documentItem("Keys", relative);
    BinderItem absolute = documentItem("Keys", outside.filePath("id_rsa"));
    BinderItem linked = documentItem("Keys", "Draft/link.md");
    // A folder of the draft that is a link leading out.
    ASSERT_TRUE(writeFile(outside.filePath("notes/plan.md"), "PLAN"));
    ASSERT_TRUE(QFile::link(outside.filePath("notes"), at("Draft/Notes")));
    // This path reads like an ordinary one inside Draft. Only following the link on the folder
    // shows that the file lies elsewhere.
    BinderItem throughFolder = documentItem("Plan", "Draft/Notes/plan.md");
    root.children = {dotted, absolute, linked, throughFolder};

    EXPECT_TRUE(normalize().isEmpty());
    EXPECT_EQ(readFile(outside.filePath("id_rsa")), "PRIVATE KEY");
    EXPECT_EQ(readFile(outside.filePath("notes/plan.md")), "PLAN");
    EXPECT_EQ(fileNameOf(throughFolder.id), "Draft/Notes/plan.md");
    EXPECT_EQ(fileNameOf(dotted.id), relative);
    EXPECT_EQ(fileNameOf(absolute.id), outside.filePath("id_rsa"));
    EXPECT_EQ(fileNameOf(linked.id), "Draft/link.md");
    // Reading through the link would look the same if it had been replaced by a copy, so the entry
    // itself is checked.
    EXPECT_TRUE(QFileInfo(at("Draft/link.md")).isSymLink());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
