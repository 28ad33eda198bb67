// How an open document treats a copy of its file written by someone else.

#include "tests/app/support/DocumentTestSupport.h"

using namespace velto;
using namespace velto::testing;

namespace {

class OutsideChangeTest : public DocumentFixture {
protected:
    std::unique_ptr<BinderTextDocument> doc;
    int externalChanges = 0;
    QStringList archived;
    QStringList keptAt;

    void openDocument(const QByteArray &bytes)
    {
        doc = open(draft("a.md"), bytes);
        ASSERT_TRUE(doc);
        doc->onExternalChange = [this](BinderTextDocument *) { ++externalChanges; };
        doc->onConflictArchived = [this](BinderTextDocument *, const QString &incoming) { archived << incoming; };
        doc->onLongerTextKept = [this](BinderTextDocument *, const std::optional<QString> &at) {
            keptAt << at.value_or(QString());
        };
    }

    void save(const QString &text)
    {
        doc->editText(text);
        doc->autosaveNow();
        runtime.runDue();
    }

    // Another program writes the file; the notice reaches the document.
    void outsideWrite(const QByteArray &bytes, std::optional<QDateTime> modified = std::nullopt)
    {
        ASSERT_TRUE(writeFile(draft("a.md"), bytes));
        if (modified)
            setModified(draft("a.md"), *modified);
        doc->checkForOutsideChange();
        runtime.runDue();
    }
};

TEST_F(OutsideChangeTest, OwnWriteAndKnownStateAreEchoes)
{
    openDocument("one");
    save("two");
    const auto before = doc->lastKnownDiskHash();
    outsideWrite("two");
    outsideWrite("two");
    EXPECT_EQ(doc->text(), "two");
    EXPECT_EQ(doc->lastKnownDiskHash(), before);
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_EQ(externalChanges, 0);
}

TEST_F(OutsideChangeTest, StaleCopyIsOverwrittenWithTheCurrentText)
{
    openDocument("one");
    save("two");
    save("three");
    outsideWrite("one"); // a state this document has moved past
    EXPECT_EQ(doc->text(), "three");
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "three");
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_TRUE(archived.isEmpty());
}

// On a busy machine the file's change notice is read back after the
// document saved again and typed on: the copy read is its own earlier save,
// no outside change, and nothing typed goes in twice (or goes).
TEST_F(OutsideChangeTest, AnOwnSaveReadBackAfterLaterSavesIsNoOutsideChange)
{
    for (const bool typedSince : {true, false}) {
        SCOPED_TRACE(typedSince ? "typed since" : "all saved");
        openDocument("Start.");
        // Two saves before the bookkeeping after either runs.
        doc->editText("Start. one");
        doc->autosaveNow();
        const QByteArray first = readFile(draft("a.md"));
        doc->editText("Start. one two");
        doc->autosaveNow();
        if (typedSince)
            doc->editText("Start. one two three");
        // The notice of the first save arrives now.
        doc->applyOutsideChange(first, draft("a.md"));
        runtime.runDue();
        const QString expected = typedSince ? QStringLiteral("Start. one two three") : QStringLiteral("Start. one two");
        EXPECT_EQ(doc->text(), expected);
        EXPECT_EQ(externalChanges, 0);
        EXPECT_TRUE(archived.isEmpty());
        runtime.advance(1100);
        EXPECT_EQ(readFile(draft("a.md")), expected.toUtf8());
        doc.reset();
        runtime.runDue();
    }
}

TEST_F(OutsideChangeTest, TheSameStaleCopyIsReassertedAtMostOncePerThirtySeconds)
{
    openDocument("one");
    save("two");
    outsideWrite("one");
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "two");
    runtime.advance(5000);
    outsideWrite("one"); // replayed again
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "one");
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    runtime.advance(30000);
    outsideWrite("one");
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "two");
}

TEST_F(OutsideChangeTest, CopyOlderThanTheLastWriteIsKeptAndOverwritten)
{
    openDocument("one");
    save("mine");
    const QDateTime written = *doc->lastWriteDate();
    outsideWrite("old from elsewhere", written.addMSecs(-1500));
    EXPECT_EQ(doc->text(), "mine");
    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, "old from elsewhere");
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "mine");
    EXPECT_TRUE(archived.isEmpty()); // kept silently
    EXPECT_EQ(recorder.preserved.size(), 1);
}

TEST_F(OutsideChangeTest, CopyWithinTheDateWindowIsTakenOver)
{
    openDocument("one");
    save("mine");
    outsideWrite("newer elsewhere", doc->lastWriteDate()->addMSecs(-500));
    EXPECT_EQ(doc->text(), "newer elsewhere");
    EXPECT_EQ(doc->baselineText(), "newer elsewhere");
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_EQ(externalChanges, 1);
    EXPECT_TRUE(recorder.preserved.isEmpty());
}

TEST_F(OutsideChangeTest, ShrinkGuardFilesTheLongerLocalText)
{
    struct Case {
        int local;
        int incoming;
        bool guarded;
    };
    for (const Case &c : {Case{1000, 450, true}, Case{1000, 850, false}, Case{300, 99, true}, Case{300, 100, false}}) {
        SCOPED_TRACE(QString("%1 → %2").arg(c.local).arg(c.incoming).toStdString());
        recorder.conflictCopies.clear();
        // Characters, not code units: each "é" is two code points in NFD.
        const QByteArray local = QString("e\u0301").repeated(c.local).toUtf8();
        openDocument(local);
        outsideWrite(QByteArray(c.incoming, 'b'));
        EXPECT_EQ(doc->text(), QString(c.incoming, 'b'));
        ASSERT_EQ(recorder.conflictCopies.size(), c.guarded ? 1 : 0);
        if (c.guarded) {
            EXPECT_EQ(recorder.conflictCopies[0].bytes, local);
            EXPECT_TRUE(recorder.conflictCopies[0].folder.endsWith("/.velto-conflicts"));
        }
        // The writer is told where the longer text went.
        ASSERT_EQ(keptAt.size(), c.guarded ? 1 : 0);
        if (c.guarded) {
            EXPECT_EQ(keptAt[0], recorder.conflictCopies[0].folder + "/a.md (conflict)");
            // The copy names its document, for the recovery sheet.
            ASSERT_FALSE(recorder.origins.isEmpty());
            EXPECT_EQ(recorder.origins.last(), (std::pair<QString, QUuid>{keptAt[0], doc->itemID()}));
        }
        keptAt.clear();
    }
}

TEST_F(OutsideChangeTest, UnsavedEditsMergeWithAnOutsideEdit)
{
    openDocument("a\nb\nc\n");
    doc->editText("a\nB\nc\n");
    outsideWrite("a\nb\nC\n");
    EXPECT_EQ(doc->text(), "a\nB\nC\n");
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    EXPECT_TRUE(doc->hasPendingAutosave());
    EXPECT_EQ(externalChanges, 1);
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "a\nB\nC\n");
}

TEST_F(OutsideChangeTest, RemarksAddedToTheParagraphBeingTypedInAreMergedOneAfterAnother)
{
    // One paragraph is one line: the writer types at its end while another
    // program wraps passages of it in remarks, each time from the disk.
    openDocument("The keeper climbed the stairs.\n");
    doc->editText("The keeper climbed the stairs slowly.\n");
    outsideWrite("The {==keeper==}{>>who?<<} climbed the stairs.\n");
    EXPECT_EQ(doc->text(), "The {==keeper==}{>>who?<<} climbed the stairs slowly.\n");
    EXPECT_EQ(externalChanges, 1);
    // The next remark is made on the copy just taken in.
    doc->editText("The {==keeper==}{>>who?<<} climbed the stairs slowly. Up.\n");
    outsideWrite("The {==keeper==}{>>who?<<} climbed the {==stairs==}{>>how many?<<}.\n");
    EXPECT_EQ(doc->text(), "The {==keeper==}{>>who?<<} climbed the {==stairs==}{>>how many?<<} slowly. Up.\n");
    EXPECT_TRUE(archived.isEmpty());
    EXPECT_TRUE(recorder.preserved.isEmpty());
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "The {==keeper==}{>>who?<<} climbed the {==stairs==}{>>how many?<<} slowly. Up.\n");
}

TEST_F(OutsideChangeTest, ASaveThatFindsAnUnseenCopyMergesItAndShowsItAtOnce)
{
    openDocument("The lamp was cold.\n");
    QStringList shown;
    doc->onExternalChange = [&](BinderTextDocument *changed) { shown << changed->text(); };
    doc->editText("The lamp was cold. Then");
    // Written since the document last looked, with the same date: only the
    // contents tell, and only the save sees it.
    const auto date = doc->fileModificationDate();
    ASSERT_TRUE(writeFile(draft("a.md"), "The {==lamp==}{>>which?<<} was cold.\n"));
    setModified(draft("a.md"), *date);
    doc->autosaveNow();
    // The views heard of it during the save, before any further keystroke.
    EXPECT_EQ(shown, QStringList{"The {==lamp==}{>>which?<<} was cold. Then"});
    EXPECT_EQ(readFile(draft("a.md")), "The {==lamp==}{>>which?<<} was cold. Then");
    EXPECT_TRUE(recorder.preserved.isEmpty());
    runtime.runDue();
    EXPECT_TRUE(archived.isEmpty());
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_EQ(doc->baselineText(), "The {==lamp==}{>>which?<<} was cold. Then");
}

TEST_F(OutsideChangeTest, OverlappingEditsKeepTheLocalTextAndTheOtherCopy)
{
    openDocument("a\nb\nc\n");
    doc->editText("a\nX\nc\n");
    outsideWrite("a\nY\nc\n");
    EXPECT_EQ(doc->text(), "a\nX\nc\n");
    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, "a\nY\nc\n");
    EXPECT_EQ(archived, QStringList{"a\nY\nc\n"});
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "a\nX\nc\n");
    EXPECT_EQ(recorder.preserved.size(), 1); // the rewrite is no second race
}

// The other program writes again before the document saved over the copy
// it kept aside, on that copy as it found it on disk: its new change is
// merged, and only the first, overlapping one stays set aside.
TEST_F(OutsideChangeTest, AWriteMadeOnTheCopyKeptAsideMergesItsOwnChange)
{
    openDocument("a\nb\nc\n");
    doc->editText("a\nX\nc\n");
    outsideWrite("a\nY\nc\n");
    ASSERT_EQ(recorder.preserved.size(), 1);
    outsideWrite("a\nY\nc\nZ\n");
    EXPECT_EQ(doc->text(), "a\nX\nc\nZ\n");
    EXPECT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(archived, QStringList{"a\nY\nc\n"});
    EXPECT_EQ(externalChanges, 1);
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "a\nX\nc\nZ\n");
}

TEST_F(OutsideChangeTest, OneReadAtATime)
{
    openDocument("one");
    runtime.holdBackground(true);
    doc->checkForOutsideChange();
    doc->checkForOutsideChange();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    EXPECT_TRUE(doc->externalCheckInFlight());
    // A watcher notice during the read asks for one more read after it.
    doc->noticeFileChanged();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    ASSERT_TRUE(writeFile(draft("a.md"), "two"));
    runtime.releaseBackground();
    runtime.holdBackground(true);
    runtime.runDue();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    runtime.releaseBackground();
    runtime.runDue();
    EXPECT_EQ(doc->text(), "two");
    EXPECT_FALSE(doc->externalCheckInFlight());
}

TEST_F(OutsideChangeTest, CloudConflictVersionsAreFiledOnceAndOnlyWhenNew)
{
    openDocument("current text");
    int preservedCalls = 0;
    doc->onCloudConflictPreserved = [&](BinderTextDocument *) { ++preservedCalls; };
    int resolved = 0;
    auto version = [&](const QByteArray &bytes, qint64 ageMs) {
        CloudConflictVersion v;
        v.readBytes = [bytes]() { return std::optional<QByteArray>(bytes); };
        v.modificationDate = doc->fileModificationDate()->addMSecs(-ageMs);
        v.replaceFile = []() { return true; };
        v.markResolved = [&resolved]() { ++resolved; };
        return v;
    };
    doc->resolveCloudConflictVersions({version("other\n", 10000), version("  other ", 20000),
                                       version("current text\n", 30000)});
    ASSERT_EQ(recorder.conflictCopies.size(), 1);
    EXPECT_EQ(recorder.conflictCopies[0].bytes, "other\n");
    EXPECT_EQ(resolved, 3);
    EXPECT_EQ(preservedCalls, 1);
    EXPECT_EQ(doc->text(), "current text");
}

} // namespace
