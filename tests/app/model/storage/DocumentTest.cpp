// The open document of a binder item: reading, editing, autosave and the
// safe write that keeps an unseen copy on disk.

#include "tests/app/support/DocumentTestSupport.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"

#include <QCryptographicHash>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <thread>

using namespace velto;
using namespace velto::testing;

namespace {

class DocumentTest : public DocumentFixture {};

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

TEST_F(DocumentTest, ReadsUtf16WithMarkAndKeepsLineEndingsThroughAWrite)
{
    QByteArray utf16("\xFF\xFE", 2);
    for (char c : QByteArray("Hi\r\nthere"))
        utf16.append(c).append('\0');
    auto doc = open(draft("a.md"), utf16);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text(), "Hi\r\nthere");
    EXPECT_FALSE(doc->isDetached());
    EXPECT_EQ(doc->lastKnownDiskHash(), digestOf(utf16));

    doc->editText("Hi\r\nthere\r\nagain");
    doc->autosaveNow();
    EXPECT_EQ(readFile(draft("a.md")), QByteArray("Hi\r\nthere\r\nagain")); // UTF-8, no mark, CR LF kept
}

TEST_F(DocumentTest, SeenHashesKeepTheLatestThirtyWithoutRepeatedNeighbours)
{
    BinderTextDocument doc(environment());
    QList<QByteArray> digests;
    for (int i = 0; i < 31; ++i) {
        digests << digestOf(QByteArray::number(i));
        doc.recordSeenHash(digests.last());
        doc.recordSeenHash(digests.last());
    }
    EXPECT_EQ(doc.seenHashes(), digests.mid(1));
}

TEST_F(DocumentTest, SaveExtensionFollowsTheFile)
{
    BinderTextDocument doc(environment());
    EXPECT_EQ(doc.fileNameExtensionForSaving(), "md");
    doc.setFilePath(project + "/Draft/notes.txt");
    EXPECT_EQ(doc.fileNameExtensionForSaving(), "txt");
}

TEST_F(DocumentTest, SameTextIsNoEditAndDownloadingDocumentRefusesEdits)
{
    auto doc = open(draft("a.md"), "One");
    int edits = 0;
    doc->onEdited = [&](BinderTextDocument *) { ++edits; };
    doc->editText("One");
    EXPECT_EQ(edits, 0);
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_FALSE(doc->hasPendingAutosave());

    BinderTextDocument placeholder(environment());
    placeholder.setDetached(true);
    placeholder.setAwaitingDownload(true);
    placeholder.editText("typed");
    EXPECT_EQ(placeholder.text(), "");
    EXPECT_FALSE(placeholder.hasUnautosavedChanges());
}

TEST_F(DocumentTest, DetachedPlaceholderReadsItsFileOnceItArrives)
{
    const QString path = draft("late.md");
    BinderTextDocument doc(environment());
    doc.setFilePath(path);
    doc.setDetached(true);
    doc.setAwaitingDownload(true);
    doc.reloadIfDetached();
    EXPECT_TRUE(doc.isDetached());

    ASSERT_TRUE(writeFile(path, "arrived"));
    doc.reloadIfDetached();
    EXPECT_FALSE(doc.isDetached());
    EXPECT_FALSE(doc.isAwaitingDownload());
    EXPECT_EQ(doc.text(), "arrived");

    // A placeholder with edits is not reverted.
    BinderTextDocument edited(environment());
    edited.setFilePath(path);
    edited.setDetached(true);
    edited.editText("mine");
    edited.reloadIfDetached();
    EXPECT_EQ(edited.text(), "mine");
}

TEST_F(DocumentTest, KeystrokesHalfASecondApartSaveOnceASecondAfterTheLast)
{
    auto doc = open(draft("a.md"), "");
    QList<qint64> saves;
    const qint64 start = runtime.now().toMSecsSinceEpoch();
    doc->onWritten = [&](BinderTextDocument *, const QString &) {
        saves << runtime.now().toMSecsSinceEpoch() - start;
    };
    QString text;
    for (int i = 0; i < 5; ++i) {
        text += 'x';
        doc->editText(text);
        runtime.advance(500);
    }
    runtime.advance(2000);
    EXPECT_EQ(saves, (QList<qint64>{3000})); // last keystroke at 2.0 s
    EXPECT_EQ(readFile(draft("a.md")), "xxxxx");
}

TEST_F(DocumentTest, SteadyTypingSavesEveryFourSecondsAndAfterTheLastKeystroke)
{
    auto doc = open(draft("a.md"), "");
    QList<qint64> saves;
    const qint64 start = runtime.now().toMSecsSinceEpoch();
    doc->onWritten = [&](BinderTextDocument *, const QString &) {
        saves << runtime.now().toMSecsSinceEpoch() - start;
    };
    QString text;
    for (int i = 0; i <= 50; ++i) { // keystrokes at 0.0 s … 10.0 s
        text += 'x';
        doc->editText(text);
        if (i < 50)
            runtime.advance(200);
    }
    runtime.advance(1500);
    EXPECT_EQ(saves, (QList<qint64>{4000, 8200, 11000}));
}

TEST_F(DocumentTest, SaveOverAKnownStateKeepsNoExtraCopy)
{
    auto doc = open(draft("a.md"), "v1");
    doc->editText("v2");
    doc->autosaveNow();
    runtime.runDue();
    doc->editText("v3");
    // The disk holds a state the document has seen before.
    ASSERT_TRUE(writeFile(draft("a.md"), "v1"));
    doc->autosaveNow();
    runtime.runDue();
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_EQ(readFile(draft("a.md")), "v3");
    // Each write left a version copy in the project's history.
    ASSERT_EQ(recorder.versions.size(), 2);
    EXPECT_EQ(recorder.versions[1].bytes, "v3");
    EXPECT_EQ(recorder.versions[1].fileName, "a.md");
    EXPECT_EQ(QFileInfo(recorder.versions[1].folder).canonicalFilePath(), QFileInfo(project).canonicalFilePath());
}

TEST_F(DocumentTest, SaveRaceKeepsTheUnseenCopyAndReportsIt)
{
    auto doc = open(draft("a.md"), "base");
    QStringList archived;
    doc->onConflictArchived = [&](BinderTextDocument *, const QString &incoming) { archived << incoming; };
    doc->editText("local");
    // Another computer wrote a copy that this document never saw, with the
    // same modification date as before (so only the contents tell).
    const auto date = doc->fileModificationDate();
    ASSERT_TRUE(writeFile(draft("a.md"), "theirs"));
    setModified(draft("a.md"), *date);
    doc->autosaveNow();
    runtime.runDue();
    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, "theirs");
    EXPECT_EQ(archived, QStringList{"theirs"});
    EXPECT_EQ(readFile(draft("a.md")), "local");
    EXPECT_EQ(doc->baselineText(), "local");
    EXPECT_EQ(doc->lastKnownDiskHash(), digestOf("local"));
}

TEST_F(DocumentTest, ChangedFileOnDiskIsTakenInBeforeTheNextSave)
{
    auto doc = open(draft("a.md"), "line one\nline two\n");
    doc->editText("line one\nline two\nmine\n");
    ASSERT_TRUE(writeFile(draft("a.md"), "theirs\nline two\n"));
    setModified(draft("a.md"), doc->fileModificationDate()->addSecs(5));
    // The write finds a copy it has never seen: nothing is written over it;
    // the copy is merged into the text and the merged text is written.
    doc->autosaveNow();
    EXPECT_EQ(readFile(draft("a.md")), "theirs\nline two\nmine\n");
    EXPECT_EQ(doc->text(), "theirs\nline two\nmine\n");
    runtime.advance(1500);
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    EXPECT_TRUE(recorder.preserved.isEmpty());
}

TEST_F(DocumentTest, NoProjectFolderWithinFourLevelsMeansNoVersionCopy)
{
    const QString deep = project + "/a/b/c/d/deep.md";
    auto doc = open(deep, "x");
    doc->editText("y");
    doc->autosaveNow();
    EXPECT_EQ(readFile(deep), "y");
    EXPECT_TRUE(recorder.versions.isEmpty());
    EXPECT_EQ(BinderTextDocument::findProjectFolder(project + "/a/b/c/x.md").value_or(QString()),
              QDir(project).absolutePath());
}

TEST_F(DocumentTest, WriteWhileAwaitingDownloadIsRefused)
{
    BinderTextDocument doc(environment());
    doc.setFilePath(draft("cloud.md"));
    doc.editText("early");
    doc.setAwaitingDownload(true);
    EXPECT_FALSE(doc.autosave());
    EXPECT_FALSE(QFileInfo::exists(draft("cloud.md")));
}

TEST_F(DocumentTest, EditsDuringAWriteAreSavedAgain)
{
    auto doc = open(draft("a.md"), "");
    doc->editText("first");
    doc->autosaveNow();
    doc->editText("second"); // before the write's bookkeeping has run
    runtime.runDue();
    EXPECT_EQ(doc->baselineText(), "first");
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    EXPECT_TRUE(doc->hasPendingAutosave());
    runtime.advance(1500);
    EXPECT_EQ(readFile(draft("a.md")), "second");
}

} // namespace

namespace {

TEST_F(DocumentTest, UnseenCopyThatCannotBeKeptIsNotOverwritten)
{
    auto doc = open(draft("a.md"), "base");
    doc->editText("local");
    const auto date = doc->fileModificationDate();
    ASSERT_TRUE(writeFile(draft("a.md"), "theirs"));
    setModified(draft("a.md"), *date);
    recorder.keepSucceeds = false;
    EXPECT_FALSE(doc->autosave());
    EXPECT_EQ(readFile(draft("a.md")), "theirs");
    EXPECT_TRUE(doc->hasUnautosavedChanges());
}

} // namespace

namespace {

TEST_F(DocumentTest, StandardServicesKeepHistoryAndTheRacedCopyInTheProject)
{
    auto env = environment();
    env.hooks = &DocumentHooks::standard();
    ASSERT_TRUE(writeFile(draft("b.md"), "base"));
    std::unique_ptr<BinderTextDocument> doc(BinderTextDocument::makeByReading(draft("b.md"), env));
    doc->editText("local");
    const auto date = doc->fileModificationDate();
    ASSERT_TRUE(writeFile(draft("b.md"), "theirs"));
    setModified(draft("b.md"), *date);
    ASSERT_TRUE(doc->autosave());
    const QStringList kept = QDir(project + "/.velto-conflicts").entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(project + "/.velto-conflicts/" + kept[0]), "theirs");
    EXPECT_EQ(QDir(project + "/.velto-history/b.md").entryList(QDir::Files).size(), 1);
}

} // namespace

namespace {

TEST_F(DocumentTest, AFailedSaveIsReportedOnceAndItsTextKeptUntilASaveSucceeds)
{
    auto doc = open(draft("a.md"), "base");
    QList<SaveFailure> failures;
    doc->onSaveFailed = [&](BinderTextDocument *, const SaveFailure &failure) { failures << failure; };
    // A folder stands where the file was: no write can replace it.
    const auto block = [&] {
        QFile::remove(draft("a.md"));
        ASSERT_TRUE(QDir().mkpath(draft("a.md")));
    };
    block();
    doc->editText("first");
    EXPECT_FALSE(doc->autosave());
    doc->editText("second");
    EXPECT_FALSE(doc->autosave());
    // Told at the first failure, and told again that saves still fail.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_FALSE(failures[0].repeated);
    EXPECT_TRUE(failures[1].repeated);
    failures.removeLast();
    EXPECT_EQ(failures[0].fileName, "a.md");
    EXPECT_EQ(failures[0].keptAt, QStringLiteral("the test's keep"));
    ASSERT_EQ(recorder.recovered.size(), 1);
    EXPECT_EQ(recorder.recovered[0].bytes, "first");
    EXPECT_EQ(recorder.recovered[0].folder, project);

    // While saves keep failing they are tried again without a keystroke,
    // each failure is told again, and the kept copy follows the text once
    // a minute.
    const auto before = failures.size();
    runtime.advance(BinderTextDocument::recoveryRefreshMs - 1000);
    EXPECT_EQ(recorder.recovered.size(), 1);
    runtime.advance(BinderTextDocument::retryCeilingMs);
    EXPECT_GE(failures.size(), before + 5);
    EXPECT_TRUE(std::all_of(failures.cbegin() + 1, failures.cend(), [](const SaveFailure &f) { return f.repeated; }));
    ASSERT_EQ(recorder.recovered.size(), 2);
    EXPECT_EQ(recorder.recovered[1].bytes, "second");
    EXPECT_EQ(doc->text(), "second");
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    failures = {failures[0]};

    // Saved at last; the next failure is news again.
    ASSERT_TRUE(QDir(draft("a.md")).removeRecursively());
    EXPECT_TRUE(doc->autosave());
    EXPECT_EQ(readFile(draft("a.md")), "second");
    block();
    doc->editText("third");
    EXPECT_FALSE(doc->autosave());
    EXPECT_EQ(failures.size(), 2);

    // Going away with unsaved text keeps it, and says so once per text.
    EXPECT_TRUE(doc->rescueUnsavedText("closing"));
    EXPECT_EQ(failures.size(), 2);
    doc->editText("fourth");
    EXPECT_TRUE(doc->rescueUnsavedText("closing"));
    ASSERT_EQ(failures.size(), 3);
    // The failure that kept it unsaved is what the writer is told.
    EXPECT_EQ(failures[2].reason, failures[1].reason);
    recorder.recoverySucceeds = false;
    doc->editText("fifth");
    EXPECT_FALSE(doc->rescueUnsavedText("closing"));
    ASSERT_EQ(failures.size(), 4);
    EXPECT_FALSE(failures[3].keptAt);
}

} // namespace

namespace {

TEST_F(DocumentTest, ASaveWaitsForAnotherWriterAndComparesWhatItWrote)
{
    auto doc = open(draft("a.md"), "base");
    doc->editText("local");
    // Another writer of the folder (velto-mcp) holds the lock, writes its
    // copy, and lets go.
    QSemaphore locked;
    std::thread other([&] {
        Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(draft("a.md"));
        ASSERT_TRUE(lock);
        locked.release();
        QThread::msleep(200);
        ASSERT_TRUE(AtomicFile::write(draft("a.md"), "theirs"));
    });
    locked.acquire();
    EXPECT_TRUE(doc->autosave());
    other.join();
    // The save read the disk only once the other writer was done: its copy
    // was kept, not overwritten unseen.
    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, "theirs");
    EXPECT_EQ(readFile(draft("a.md")), "local");
}

} // namespace
