/*
 * Checks that renaming or moving items in the binder updates the wiki links that name them, in the
 * files of closed documents and in the memory of open ones. The work on files is queued on another
 * thread, so tests call settle() before they look at files, notices or errors. A text set with
 * setDocumentText stands for an open, unsaved document. The last two tests hold the queue at a
 * chosen point with a semaphore to fix the order of a file move, a second edit and the write.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/links/LinkRewriting.h"

#include <QFile>
#include <QSemaphore>
#include <QThread>

using namespace velto;
using namespace velto::testing;

TEST(RenameWikiLinksTest, ComponentsNamingTheOldTitleChange)
{
    // A component is compared without regard to case or surrounding spaces, and only the matching
    // one is replaced: "Part One/ Chapter One " becomes "Part One/Opening". A bar or hash makes it
    // a different name, and code blocks are not spared.
    const struct {
        const char *text;
        const char *expected; // nullptr: unchanged
    } cases[] = {
        {"[[Chapter One]]", "[[Opening]]"},
        {"[[chapter one]]", "[[Opening]]"},
        {"[[Part One/ Chapter One ]]", "[[Part One/Opening]]"},
        {"[[Chapter One|Intro]]", nullptr},
        {"[[Chapter One#Scene]]", nullptr},
        {"```\n[[Chapter One]]\n```", "```\n[[Opening]]\n```"},
        {"a [[Chapter One]] b [[Other]] c [[Chapter One]]", "a [[Opening]] b [[Other]] c [[Opening]]"},
        {"no links", nullptr},
    };
    for (const auto &c : cases) {
        const auto result = LinkRewriting::renameWikiLinks(QString::fromUtf8(c.text), QStringLiteral("Chapter One"),
                                                           QStringLiteral("Opening"));
        // A text without a match gives no value at all rather than an equal copy, so unchanged and
        // changed can be told apart.
        if (c.expected)
            EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.text;
        else
            EXPECT_FALSE(result.has_value()) << c.text;
    }
}

// Opens the shared project before each test. A test that loops over cases calls openProject again
// to start over.
class LinkRewritingTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        openProject();
    }

    // The project as each test starts with it.
    void openProject()
    {
        // One link of each kind: the title that gets renamed, a path, and a bare title. No files
        // are written for Scene and Chapter One, so Scene has text only where a test sets it.
        writeFile("Draft/links.md", "[[Chapter One]] and [[Part One/Scene]] and [[Scene]]");
        writeFile("Trash/old.md", "[[Chapter One]]");
        open({folder("Draft", {folder("Part One", {document("Scene", "Draft/Part One/scene.md")}),
                               folder("Part Two"), document("Chapter One", "Draft/chapter.md"),
                               document("Links", "Draft/links.md")}),
              standardFolder("Research"), standardFolder("Bibliography"), standardFolder("Templates"),
              standardFolder("Trash", {document("Old", "Trash/old.md")})});
    }
};

TEST_F(LinkRewritingTest, RenameRewritesClosedAndOpenDocumentsAndTheTrash)
{
    // Makes Scene an open document whose text has never been saved.
    model->setDocumentText(QStringLiteral("[[Chapter One]] unsaved"), id("Scene"));
    operations->renameItem(id("Chapter One"), QStringLiteral("Opening"));
    settle();
    // The other two links do not contain the old title as a component and must come through
    // untouched.
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Opening]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_EQ(readFile("Trash/old.md"), QByteArray("[[Opening]]"));
    EXPECT_EQ(text("Scene"), QStringLiteral("[[Opening]] unsaved"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Draft/Part One/scene.md")); // memory only
    ASSERT_TRUE(model->transientNotice().has_value());
    // The title stands between Unicode isolate characters, which keep a right-to-left title from
    // reordering the rest of the sentence.
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Updated links to “\u2068Opening\u2069”"));
    EXPECT_EQ(model->transientNotice()->systemImage, QStringLiteral("link"));
}

TEST_F(LinkRewritingTest, NoRewriteWhileAnotherLiveItemHasTheTitleOrOnlyCaseChanged)
{
    // Taken before the renames, to show at the end that no edit was counted.
    const quint64 ticks = model->editTicker().tick();
    // Links ignore case, so "[[Chapter One]]" still finds the item and needs no change.
    operations->renameItem(id("Chapter One"), QStringLiteral("CHAPTER ONE"));
    settle();
    // Part Two now answers to the links as well. When the first item is renamed away below, they
    // still lead to a live item and must stay.
    operations->renameItem(id("Part Two"), QStringLiteral("Chapter One"));
    settle();
    operations->renameItem(id("CHAPTER ONE"), QStringLiteral("Opening"));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Chapter One]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_EQ(model->editTicker().tick(), ticks);
    EXPECT_FALSE(model->transientNotice().has_value());
}

TEST_F(LinkRewritingTest, QuickRenamesEndWithTheLastTitleInFilesAndMemory)
{
    // The second rename is asked for before the queue has done the first.
    model->setDocumentText(QStringLiteral("[[Chapter One]] unsaved"), id("Scene"));
    // Looked up once, because the title changes between the two calls.
    const QUuid chapter = id("Chapter One");
    operations->renameItem(chapter, QStringLiteral("Opening"));
    // This edit looks for "Opening", which the files contain only after the first edit is done.
    // The edits must therefore run in order: Chapter One, then Opening, then Closing.
    operations->renameItem(chapter, QStringLiteral("Closing"));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Closing]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_EQ(readFile("Trash/old.md"), QByteArray("[[Closing]]"));
    EXPECT_EQ(text("Scene"), QStringLiteral("[[Closing]] unsaved"));
    ASSERT_TRUE(model->transientNotice().has_value());
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Updated links to “\u2068Closing\u2069”"));
}

TEST_F(LinkRewritingTest, AnOpenDocumentChangesInMemoryAndItsFileIsLeftToIt)
{
    model->setDocumentText(QStringLiteral("[[Chapter One]] edited"), id("Links"));
    operations->renameItem(id("Chapter One"), QStringLiteral("Opening"));
    settle();
    EXPECT_EQ(text("Links"), QStringLiteral("[[Opening]] edited"));
    // The file keeps the old link because the unsaved text in memory is now the current one;
    // writing both would let them differ in more than the link.
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Chapter One]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_EQ(readFile("Trash/old.md"), QByteArray("[[Opening]]"));
}

TEST_F(LinkRewritingTest, ANamesakeMadeJustBeforeDecidesForOpenDocumentsAndFilesAlike)
{
    // The namesake is made and the title renamed away with no pause between:
    // the queue asks over the binder as it was at the rename.
    struct Case {
        const char *namesake;
        bool rewritten; // a namesake in the Trash does not hold links back
    };
    // A folder, a document inside another folder, and one in the Trash. The first two are live and
    // take over the links; the last is not.
    const Case cases[] = {{"Part Two", false}, {"Scene", false}, {"Old", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.namesake);
        // The case before may have changed files and titles, so files and binder are set up again.
        openProject();
        model->setDocumentText(QStringLiteral("[[Chapter One]] unsaved"), id("Links"));
        // Read after the text is set, so that only edits made by the renames can move it.
        const quint64 ticks = model->editTicker().tick();
        // Must come before the next line, after which two items have this title and looking it up
        // would be ambiguous.
        const QUuid chapter = id("Chapter One");
        operations->renameItem(id(QString::fromUtf8(c.namesake)), QStringLiteral("Chapter One"));
        operations->renameItem(chapter, QStringLiteral("Opening"));
        settle();
        // The open document and the closed file in the Trash must get the same answer, whichever
        // it is.
        const char *link = c.rewritten ? "[[Opening]]" : "[[Chapter One]]";
        EXPECT_EQ(text("Links"), QString::fromUtf8(link) + QStringLiteral(" unsaved"));
        EXPECT_EQ(readFile("Trash/old.md"), QByteArray(link));
        EXPECT_EQ(model->editTicker().tick() != ticks, c.rewritten);
        EXPECT_EQ(model->transientNotice().has_value(), c.rewritten);
    }
}

TEST_F(LinkRewritingTest, NamesakeInTheTrashDoesNotHoldLinksBack)
{
    // Two items now share the title. The rename below has to reach the one in Draft, which stands
    // before the Trash in the binder.
    operations->renameItem(id("Old"), QStringLiteral("Chapter One"));
    settle();
    operations->renameItem(id("Chapter One"), QStringLiteral("Opening"));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Opening]] and [[Part One/Scene]] and [[Scene]]"));
}

TEST_F(LinkRewritingTest, FilesKeepTheirEncodingAndUnwritableOnesAreReported)
{
    // UTF-16 with a byte-order mark stays UTF-16; Latin-1 stays Latin-1.
    const QString utf16Text = QStringLiteral("é [[Chapter One]]");
    // The mark ff fe means little-endian. The units are copied in the machine's own byte order,
    // two bytes each, so the test data assumes a little-endian machine.
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    writeFile("Draft/wide.md", utf16);
    // The byte e9 is é in Latin-1 but is not valid UTF-8 when a space follows. That space also
    // ends the hex escape; a letter from a to f there would be read as part of it.
    writeFile("Draft/latin.md", "caf\xe9 [[Chapter One]]");
    // Works on a copy of the top-level items: the two documents are added to Draft, and the
    // project is opened again with them.
    QList<BinderItem> items = model->root().children;
    items[0].children << document("Wide", "Draft/wide.md") << document("Latin", "Draft/latin.md");
    open(items);

    operations->renameItem(id("Chapter One"), QStringLiteral("Opening"));
    settle();
    const QString wide = QStringLiteral("é [[Opening]]");
    QByteArray expected("\xff\xfe", 2);
    expected.append(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2);
    EXPECT_EQ(readFile("Draft/wide.md"), expected);
    // Still the single byte e9; a file converted to UTF-8 would have two bytes there.
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 [[Opening]]"));
    EXPECT_FALSE(model->isErrorPresented());

    // A new title Latin-1 cannot hold leaves that file alone, and says so.
    operations->renameItem(id("Opening"), QStringLiteral("Ωmega"));
    settle();
    // The link keeps the title from the first rename, since the file is not written in part or
    // with a substitute character.
    EXPECT_EQ(readFile("Draft/latin.md"), QByteArray("caf\xe9 [[Opening]]"));
    // One file that cannot be written does not stop the others from being updated.
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Ωmega]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("“\u2068latin.md\u2069” was left unchanged")));
}

TEST_F(LinkRewritingTest, FailedWritesAreReported)
{
    // A document whose file is a link (inside the project) is read but
    // never written through.
    writeFile("Draft/real-old.md", "[[Chapter One]]");
    // QFile::link does not replace an existing file, so the one from openProject has to go first.
    QFile::remove(projectFolder + "/Trash/old.md");
    ASSERT_TRUE(QFile::link(projectFolder + "/Draft/real-old.md", projectFolder + "/Trash/old.md"));
    operations->renameItem(id("Chapter One"), QStringLiteral("Opening"));
    settle();
    // The target would change too if the write followed the link.
    EXPECT_EQ(readFile("Draft/real-old.md"), QByteArray("[[Chapter One]]"));
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Opening]] and [[Part One/Scene]] and [[Scene]]"));
    EXPECT_TRUE(model->isErrorPresented());
    // Only the start of the message is compared, up to the name of the file as the document knows
    // it.
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Some links could not be updated. “\u2068old.md\u2069”")));
}

TEST_F(LinkRewritingTest, MovesRepairPathLinksBothWaysThroughUndo)
{
    // "Part One/Scene" no longer leads anywhere after this move. Only one live Scene exists, so
    // the bare title is enough and the link becomes "[[Scene]]".
    EXPECT_TRUE(operations->moveItemsToParent(id("Scene"), id("Part Two")));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Chapter One]] and [[Scene]] and [[Scene]]"));
    EXPECT_EQ(model->transientNotice()->text, QStringLiteral("Updated links to moved notes"));

    // With a second live "Scene", the repaired link names the new parent.
    writeFile("Draft/links.md", "[[Part Two/Scene]]");
    QList<BinderItem> items = model->root().children;
    // Now "[[Scene]]" alone could mean either document, which forces the repaired link to keep a
    // parent.
    items[0].children.append(document("Scene", "Draft/other-scene.md"));
    const BinderItem part = item("Part One");
    open(items);
    // Drops the first move, so that the undo below takes back the second one.
    undo->clear();
    // The document is taken from its parent's children, because the title "Scene" is no longer
    // unique.
    EXPECT_TRUE(operations->moveItemsToParent(item("Part Two").children.first().id, part.id));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Part One/Scene]]"));
    // Undo moves the document back, and the path in the file has to follow it in the other
    // direction. Redo repeats the repair.
    undo->undo();
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Part Two/Scene]]"));
    undo->redo();
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Part One/Scene]]"));
}

TEST_F(LinkRewritingTest, LinksThatStillResolveOrBareTitlesStay)
{
    // Trashing is not treated like a move to another folder: the path link is not rewritten to
    // point at the Trash.
    operations->moveToTrash(id("Scene"), false);
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Chapter One]] and [[Part One/Scene]] and [[Scene]]"));
    // Because the path was left alone above, putting the document back needs no edit either.
    operations->putBack(id("Scene"));
    settle();
    EXPECT_EQ(readFile("Draft/links.md"), QByteArray("[[Chapter One]] and [[Part One/Scene]] and [[Scene]]"));
}

TEST_F(LinkRewritingTest, AFileMovedWhileQueuedIsRewrittenAtItsNewPlace)
{
    // The queue reads the file, then waits; meanwhile the folder layout moves
    // it, as the manifest write after a rename does.
    QSemaphore moved;
    // The callback may wait only on another thread. The main thread is the one that releases the
    // semaphore, so waiting there would never end.
    QThread *main = QThread::currentThread();
    // Only the first call waits; the retry at the new place has to run through.
    int calls = 0;
    std::optional<LinkRewriting::Outcome> outcome;
    LinkRewriting::rewriteLinksInFiles(
        *model, QStringLiteral("[["),
        [&](const QString &text) -> std::optional<QString> {
            // The thread is tested first, so calls on the main thread leave the counter alone.
            if (QThread::currentThread() != main && calls++ == 0)
                moved.acquire();
            return LinkRewriting::renameWikiLinks(text, QStringLiteral("Chapter One"), QStringLiteral("Opening"));
        },
        [&](const LinkRewriting::Outcome &done) { outcome = done; });
    // Has to be EXPECT and not ASSERT: returning here would skip the release below while the
    // callback still waits on a local semaphore.
    EXPECT_TRUE(QDir(projectFolder).rename("Draft/links.md", "Draft/moved-links.md"));
    // The file on disk and the name in the model both change before the queue goes on, so the
    // retry finds the two in agreement.
    model->mutateItem(id("Links"), [](BinderItem &item) { item.fileName = QStringLiteral("Draft/moved-links.md"); });
    moved.release();
    // The callbacks refer to local variables of this test, so the queue must be finished before
    // the test returns.
    settle();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->changed);
    // A file that moved away is not a failure as long as the retry succeeds.
    EXPECT_TRUE(outcome->failures.isEmpty());
    EXPECT_EQ(readFile("Draft/moved-links.md"), QByteArray("[[Opening]] and [[Part One/Scene]] and [[Scene]]"));
    // Writing to the old name would have brought back a second copy of the document.
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/Draft/links.md"));
}

TEST_F(LinkRewritingTest, ARetriedDocumentEndsAsTheEditsInTheirOrderLeaveIt)
{
    // The first rename's pass reads the file, then waits while the file
    // moves and a second rename is asked for. That one's pass finds the file
    // at its new place (or the document open) with nothing of its own to
    // change; the first edit's retry comes after it and must not leave the
    // document on the middle title, on disk or in memory.
    for (const bool openedMeanwhile : {false, true}) {
        SCOPED_TRACE(openedMeanwhile ? "opened meanwhile" : "closed");
        // The first round left the file under its new name with the final text, so both are put
        // back.
        if (openedMeanwhile) { // the project as it started
            QFile::remove(projectFolder + "/Draft/moved-links.md");
            writeFile("Draft/links.md", "[[Chapter One]] and [[Part One/Scene]] and [[Scene]]");
            model->mutateItem(id("Links"), [](BinderItem &item) { item.fileName = QStringLiteral("Draft/links.md"); });
        }
        QSemaphore moved;
        QThread *main = QThread::currentThread();
        int calls = 0;
        LinkRewriting::rewriteLinksInFiles(
            *model, QStringLiteral("[["),
            [&](const QString &text) -> std::optional<QString> {
                // Of the project's files only links.md contains this text, so the queue waits on
                // that document and not on the one in the Trash.
                if (QThread::currentThread() != main && text.contains(QStringLiteral("and [[Part One")) && calls++ == 0)
                    moved.acquire();
                return LinkRewriting::renameWikiLinks(text, QStringLiteral("Chapter One"), QStringLiteral("Opening"));
            },
            [](const LinkRewriting::Outcome &) {});
        EXPECT_TRUE(QDir(projectFolder).rename("Draft/links.md", "Draft/moved-links.md"));
        model->mutateItem(id("Links"), [](BinderItem &item) { item.fileName = QStringLiteral("Draft/moved-links.md"); });
        // Opened from its new place, so from here on the edits have to reach the text in memory.
        if (openedMeanwhile)
            model->documents().openDocumentText(id("Links"), projectFolder + "/Draft/moved-links.md");
        std::optional<LinkRewriting::Outcome> outcome;
        // Asked for while the first edit still waits. On its own pass the text says "Chapter One",
        // so there is no "Opening" to replace. Once the retry has made it "Opening", this edit has
        // to be applied after it to reach "Closing".
        LinkRewriting::rewriteLinksInFiles(
            *model, QStringLiteral("[["),
            [](const QString &text) {
                return LinkRewriting::renameWikiLinks(text, QStringLiteral("Opening"), QStringLiteral("Closing"));
            },
            [&](const LinkRewriting::Outcome &done) { outcome = done; });
        // Comes after the second request, since the case depends on both edits being under way at
        // once.
        moved.release();
        settle();
        ASSERT_TRUE(outcome);
        const QString last = QStringLiteral("[[Closing]] and [[Part One/Scene]] and [[Scene]]");
        // An open document is checked in memory and a closed one on disk, as that is where each is
        // edited.
        if (openedMeanwhile)
            EXPECT_EQ(text("Links"), last);
        else
            EXPECT_EQ(QString::fromUtf8(readFile("Draft/moved-links.md")), last);
    }
}
