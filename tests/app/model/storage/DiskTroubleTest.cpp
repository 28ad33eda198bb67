// An open document on a disk that fills up, turns read-only or stalls, and
// a file that other programs truncate, restore or remove: no word is lost,
// a failed write is tried again until it lands, the window's thread never
// waits for the disk, and what the writer is told is true.

#include "tests/app/support/DocumentTestSupport.h"
#include "tests/foundation/support/SmallDisk.h"

#include "app/model/storage/WriteLane.h"

#include <QElapsedTimer>
#include <QThread>

#include <chrono>

using namespace velto;
using namespace velto::testing;

namespace {

class DiskTroubleTest : public DocumentFixture {
protected:
    std::unique_ptr<BinderTextDocument> doc;
    QList<SaveFailure> failures;
    int recovered = 0;
    int recreated = 0;
    int externalChanges = 0;
    int emptiedAsked = 0;
    int emptiedSettled = 0;
    QStringList keptLonger;

    void openDocument(const QByteArray &bytes, WriteLane *lane = nullptr)
    {
        ASSERT_TRUE(writeFile(draft("a.md"), bytes));
        BinderTextDocument::Environment env = environment();
        env.lane = lane;
        doc.reset(BinderTextDocument::makeByReading(draft("a.md"), env));
        ASSERT_TRUE(doc);
        doc->onSaveFailed = [this](BinderTextDocument *, const SaveFailure &failure) { failures << failure; };
        doc->onSaveRecovered = [this](BinderTextDocument *) { ++recovered; };
        doc->onFileRecreated = [this](BinderTextDocument *) { ++recreated; };
        doc->onExternalChange = [this](BinderTextDocument *) { ++externalChanges; };
        doc->onEmptiedOutside = [this](BinderTextDocument *) { ++emptiedAsked; };
        doc->onEmptiedSettled = [this](BinderTextDocument *) { ++emptiedSettled; };
        doc->onLongerTextKept = [this](BinderTextDocument *, const std::optional<QString> &at) {
            keptLonger << at.value_or(QString());
        };
    }

    void outsideWrite(const QByteArray &bytes)
    {
        ASSERT_TRUE(writeFile(draft("a.md"), bytes));
        doc->checkForOutsideChange();
        runtime.runDue();
    }
};

TEST_F(DiskTroubleTest, AFailedWriteIsTriedAgainUntilItLandsWithoutAKeystroke)
{
    struct Case {
        FileFaults::Step step;
        int error;
    };
    for (const Case c : {Case{FileFaults::Step::write, ENOSPC}, Case{FileFaults::Step::flush, ENOSPC},
                         Case{FileFaults::Step::close, ENOSPC}, Case{FileFaults::Step::open, EROFS},
                         Case{FileFaults::Step::open, EPERM}}) {
        SCOPED_TRACE(::testing::Message() << "step " << int(c.step) << " errno " << c.error);
        failures.clear();
        recovered = 0;
        openDocument("The ferry left Orla at dawn.");
        DiskFaults faults(project + "/Draft");
        faults.fail(c.step, c.error);
        doc->editText("The ferry left Orla at dawn. The keeper waved.");
        runtime.advance(1100);
        ASSERT_FALSE(failures.isEmpty());
        EXPECT_FALSE(failures[0].repeated);
        EXPECT_EQ(readFile(draft("a.md")), "The ferry left Orla at dawn.");
        EXPECT_TRUE(doc->hasUnautosavedChanges());
        EXPECT_TRUE(doc->hasPendingRetry());
        // Nobody types: the retries go on, and each failure is told.
        runtime.advance(20 * 1000);
        EXPECT_GE(failures.size(), 4);
        EXPECT_EQ(readFile(draft("a.md")), "The ferry left Orla at dawn.");
        // Space again: the next retry lands, and the writer hears so.
        faults.heal();
        runtime.advance(BinderTextDocument::retryCeilingMs);
        EXPECT_EQ(readFile(draft("a.md")), "The ferry left Orla at dawn. The keeper waved.");
        EXPECT_FALSE(doc->hasUnautosavedChanges());
        EXPECT_FALSE(doc->hasPendingRetry());
        EXPECT_EQ(recovered, 1);
        const qsizetype told = failures.size();
        runtime.advance(60 * 1000);
        EXPECT_EQ(failures.size(), told);
    }
}

TEST_F(DiskTroubleTest, ARealFullDiskLosesNoWord)
{
    SmallDisk disk(128);
    if (!disk.mounted())
        GTEST_SKIP() << "This machine does not let the test mount a small tmpfs; the fault rules stand in for it.";
    const QString path = disk.filePath(QStringLiteral("Book.velto/Draft/a.md"));
    ASSERT_TRUE(writeFile(disk.filePath(QStringLiteral("Book.velto/velto.json")), "{}"));
    ASSERT_TRUE(writeFile(path, "Arrival"));
    doc.reset(BinderTextDocument::makeByReading(path, environment()));
    doc->onSaveFailed = [this](BinderTextDocument *, const SaveFailure &failure) { failures << failure; };
    disk.fill();
    doc->editText("Arrival at the lighthouse");
    runtime.advance(1100);
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures[0].reason.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(readFile(path), "Arrival");
    disk.free();
    runtime.advance(BinderTextDocument::retryCeilingMs);
    EXPECT_EQ(readFile(path), "Arrival at the lighthouse");
}

TEST_F(DiskTroubleTest, WritesRunOnTheWriterThreadWhileTheDiskStalls)
{
    WriteLane lane(true);
    openDocument("one", &lane);
    DiskFaults faults(project + "/Draft");
    faults.stall(FileFaults::Step::flush);
    doc->editText("two");
    QElapsedTimer clock;
    clock.start();
    doc->autosaveNow();
    // The window's thread is back at once; the write waits on the lane.
    EXPECT_LT(clock.elapsed(), 50);
    while (faults.held() == 0 && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_EQ(faults.held(), 1);
    EXPECT_TRUE(doc->isWriting());
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    // Typing goes on; a second save waits for the first, in order.
    doc->editText("three");
    doc->autosaveNow();
    EXPECT_EQ(lane.pending(), 1);
    EXPECT_TRUE(doc->writeWaitingMs().has_value());
    faults.release();
    while (doc->isWriting() || doc->hasUnautosavedChanges()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        runtime.runDue();
        ASSERT_LT(clock.elapsed(), 10000);
    }
    EXPECT_EQ(readFile(draft("a.md")), "three");
    lane.drain();
}

// A busy main thread takes both writes' outcomes before the bookkeeping
// of the first runs: that late bookkeeping must not take the older text
// for the file's, nor the newer one for unsaved.
TEST_F(DiskTroubleTest, TheFirstWritesLateBookkeepingLeavesTheSecondWriteSaved)
{
    WriteLane lane(true);
    openDocument("one", &lane);
    DiskFaults faults(project + "/Draft");
    faults.stall(FileFaults::Step::flush);
    doc->editText("two");
    doc->autosaveNow();
    QElapsedTimer clock;
    clock.start();
    while (faults.held() == 0 && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_EQ(faults.held(), 1);
    doc->editText("three");
    doc->autosaveNow();
    faults.release();
    // Both outcomes taken, no bookkeeping run yet.
    while (doc->isWriting() || lane.pending() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_LT(clock.elapsed(), 10000);
    }
    runtime.runDue();
    EXPECT_EQ(readFile(draft("a.md")), "three");
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_EQ(doc->baselineText(), "three");
    lane.drain();
}

TEST_F(DiskTroubleTest, ARestoredCopyIsTakenInNotOverwritten)
{
    // The writer's words: a copy is set aside, the file is emptied by
    // another program, then the copy is put back.
    const QByteArray arrival = "Arrival\n\nThe ferry left Orla at dawn, and the keeper was waiting.\n";
    openDocument(arrival);
    outsideWrite("");
    // Asked, never replaced by the empty text.
    EXPECT_EQ(emptiedAsked, 1);
    EXPECT_TRUE(doc->isAskingAboutEmptiedFile());
    EXPECT_EQ(doc->text(), QString::fromUtf8(arrival));
    EXPECT_EQ(externalChanges, 0);
    // Nothing is written while the question is open.
    runtime.advance(10 * 1000);
    EXPECT_EQ(readFile(draft("a.md")), "");
    // The copy comes back: judged against what was read last (the empty
    // file), it is the writer's text again, and nothing is written over it.
    outsideWrite(arrival);
    EXPECT_FALSE(doc->isAskingAboutEmptiedFile());
    EXPECT_EQ(emptiedSettled, 1);
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    runtime.advance(10 * 1000);
    EXPECT_EQ(readFile(draft("a.md")), arrival);
    EXPECT_EQ(doc->text(), QString::fromUtf8(arrival));
}

TEST_F(DiskTroubleTest, ARestoreOfTheDocumentsOwnLastWriteIsNoEcho)
{
    // The file the writer's own save left is copied aside, emptied and
    // copied back: the bytes are those of the document's last write, yet
    // the disk held something else in between.
    openDocument("first");
    doc->editText("The keeper's own words.");
    doc->autosaveNow();
    runtime.runDue();
    const QByteArray saved = readFile(draft("a.md"));
    outsideWrite("");
    ASSERT_TRUE(doc->isAskingAboutEmptiedFile());
    outsideWrite(saved);
    EXPECT_FALSE(doc->isAskingAboutEmptiedFile());
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    runtime.advance(5000);
    EXPECT_EQ(readFile(draft("a.md")), saved);
}

TEST_F(DiskTroubleTest, AStateOnlyReadBeforeComesBackAsAChange)
{
    // Another program changes the file and puts the old text back: both are
    // changes from outside, taken in, never re-asserted over.
    openDocument("first version of the scene");
    outsideWrite("second version of the scene");
    EXPECT_EQ(doc->text(), "second version of the scene");
    outsideWrite("first version of the scene");
    EXPECT_EQ(doc->text(), "first version of the scene");
    runtime.advance(5000);
    EXPECT_EQ(readFile(draft("a.md")), "first version of the scene");
    // A state this document wrote past is stale, and is written over.
    doc->editText("third, typed here");
    doc->autosaveNow();
    runtime.runDue();
    outsideWrite("second version of the scene");
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "third, typed here");
}

TEST_F(DiskTroubleTest, TheWritersAnswerToAnEmptiedFile)
{
    const QByteArray words = "The lighthouse keeper counted the ships.";
    // Keep My Text: the text goes back into the file.
    openDocument(words);
    outsideWrite("\n");
    ASSERT_TRUE(doc->isAskingAboutEmptiedFile());
    doc->keepTextOverEmptiedFile();
    runtime.runDue();
    EXPECT_EQ(readFile(draft("a.md")), words);
    EXPECT_FALSE(doc->hasUnautosavedChanges());

    // Use the Empty File: taken, the longer text kept as a conflict copy.
    emptiedAsked = 0;
    openDocument(words);
    outsideWrite("");
    doc->takeEmptiedFile();
    runtime.runDue();
    EXPECT_EQ(doc->text(), "");
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    ASSERT_EQ(recorder.conflictCopies.size(), 1);
    EXPECT_EQ(recorder.conflictCopies[0].bytes, words);
    EXPECT_EQ(externalChanges, 1);

    // Typing on is an answer too: the text (with the typing) goes back.
    openDocument(words);
    outsideWrite("");
    doc->editText(QString::fromUtf8(words) + " Then he slept.");
    EXPECT_FALSE(doc->isAskingAboutEmptiedFile());
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), QByteArray(words) + " Then he slept.");
}

TEST_F(DiskTroubleTest, ARemovedFileWrittenAgainIsSaid)
{
    openDocument("Beacon");
    QFile::remove(draft("a.md"));
    doc->editText("Beacon light");
    runtime.advance(1100);
    EXPECT_EQ(readFile(draft("a.md")), "Beacon light");
    EXPECT_EQ(recreated, 1);
    // A file that is there is not news.
    doc->editText("Beacon light, again");
    runtime.advance(1100);
    EXPECT_EQ(recreated, 1);
}

} // namespace
