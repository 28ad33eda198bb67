// The registry of a window's open documents.

#include "tests/app/support/DocumentTestSupport.h"

#include "app/model/storage/DocumentStore.h"

#include <QElapsedTimer>
#include <QThread>

using namespace velto;
using namespace velto::testing;

namespace {

// Gives each test a store over the fixture's environment: cloud says which paths are still
// downloading, recorder takes the kept copies, and runtime runs delayed work when the test asks
// for it.
class DocumentStoreTest : public DocumentFixture {
protected:
    std::unique_ptr<DocumentStore> store;
    QUuid id = QUuid::createUuid();

    void SetUp() override
    {
        DocumentFixture::SetUp();
        store = std::make_unique<DocumentStore>(environment());
        // The store measures paths against this folder: a file outside it opens detached and
        // empty.
        store->setProjectFolder(project);
    }
};

TEST_F(DocumentStoreTest, SameItemAndPathAnswerTheSameDocument)
{
    ASSERT_TRUE(writeFile(draft("a.md"), "text"));
    BinderTextDocument *first = store->openDocument(id, draft("a.md"));
    // The disk now differs from the open text, so a second read would show up below as "changed
    // meanwhile".
    ASSERT_TRUE(writeFile(draft("a.md"), "changed meanwhile"));
    EXPECT_EQ(store->openDocument(id, draft("a.md")), first);
    EXPECT_EQ(first->text(), "text"); // not read again
    EXPECT_EQ(first->itemID(), id);
    EXPECT_EQ(store->text(id), QString("text"));
}

TEST_F(DocumentStoreTest, RenamedFileKeepsUnsavedTextElseIsReadAfresh)
{
    ASSERT_TRUE(writeFile(draft("a.md"), "saved"));
    ASSERT_TRUE(writeFile(draft("b.md"), "other file"));
    BinderTextDocument *doc = store->openDocument(id, draft("a.md"));
    doc->editText("unsaved");
    // The item has unsaved text, so its document moves to the new path as the same object, and the
    // "other file" in b.md does not replace the typing.
    EXPECT_EQ(store->openDocument(id, draft("b.md")), doc);
    EXPECT_EQ(doc->filePath(), draft("b.md"));
    EXPECT_EQ(doc->text(), "unsaved");

    const QUuid clean = QUuid::createUuid();
    BinderTextDocument *cleanDoc = store->openDocument(clean, draft("a.md"));
    BinderTextDocument *fresh = store->openDocument(clean, draft("b.md"));
    // Without unsaved text there is nothing to carry over, so the new path gets a new document.
    // The old pointer is only compared, not followed, since the store has put another document in
    // its place.
    EXPECT_NE(fresh, cleanDoc);
    EXPECT_EQ(fresh->text(), "other file");
}

TEST_F(DocumentStoreTest, CloudPlaceholderWaitsForItsDownload)
{
    const QString path = draft("cloud.md");
    // The path has to be marked before it is opened. A missing file without the mark also opens
    // detached, but does not await a download.
    cloud.downloading.insert(path);
    QList<QUuid> changed;
    store->onExternalChange = [&](const QUuid &item) { changed << item; };

    BinderTextDocument *doc = store->openDocument(id, path);
    EXPECT_TRUE(doc->isDetached());
    EXPECT_TRUE(doc->isAwaitingDownload());
    // No value means the text is not known yet, which a caller must not take for an empty
    // document.
    EXPECT_EQ(store->currentText(id), std::nullopt);
    // Closing drops the document but not the wait for its path, which is why the reopen below
    // still leaves one wait.
    store->closeAll();
    store->openDocument(id, path); // a second open during the wait starts none
    ASSERT_EQ(cloud.waits.size(), 1);
    EXPECT_TRUE(store->pendingDownloads().contains(path));

    // The file must be there and the mark cleared before the completion callback runs, because the
    // callback leads to the file being read.
    ASSERT_TRUE(writeFile(path, "arrived"));
    cloud.downloading.clear();
    cloud.waits[0].second(true);
    // The item was opened twice during the wait, yet its arrival is told once.
    EXPECT_EQ(changed, QList<QUuid>{id});
    EXPECT_TRUE(store->pendingDownloads().isEmpty());
    EXPECT_EQ(store->openDocument(id, path)->text(), "arrived");
    EXPECT_EQ(store->currentText(id), QString("arrived"));
}

TEST_F(DocumentStoreTest, AnOpenPlaceholderTakesTheArrivedFileAndAcceptsEdits)
{
    const QString path = draft("cloud.md");
    cloud.downloading.insert(path);
    BinderTextDocument *doc = store->openDocument(id, path);
    QString seen;
    // What a view reads when told of the change: the open document's text.
    store->onExternalChange = [&](const QUuid &item) { seen = store->text(item).value_or(QString()); };
    ASSERT_EQ(cloud.waits.size(), 1);

    ASSERT_TRUE(writeFile(path, "arrived"));
    cloud.downloading.clear();
    cloud.waits[0].second(true);
    // The placeholder is filled in place, so a view that holds the document keeps a valid pointer.
    EXPECT_EQ(store->document(id), doc);
    // The value was taken inside the callback, so the document must have read the file before the
    // change is announced. Told earlier, a view would show the placeholder's empty text.
    EXPECT_EQ(seen, QString("arrived"));
    EXPECT_FALSE(doc->isAwaitingDownload());
    // Edits are refused while a download is awaited, so this one also proves that the document has
    // left that state.
    doc->editText("arrived, then edited");
    EXPECT_EQ(store->currentText(id), QString("arrived, then edited"));
}

TEST_F(DocumentStoreTest, CurrentTextOfPlaceholders)
{
    const QString missing = draft("missing.md");
    BinderTextDocument *doc = store->openDocument(id, missing);
    EXPECT_TRUE(doc->isDetached());
    EXPECT_FALSE(doc->isAwaitingDownload());
    EXPECT_EQ(store->currentText(id), std::nullopt);
    // A placeholder that awaits no download accepts typing, and from then on its text counts as
    // known although no file was read.
    doc->editText("typed into a placeholder");
    EXPECT_EQ(store->currentText(id), QString("typed into a placeholder"));
}

TEST_F(DocumentStoreTest, CloseAllThenOpenCreatesAFreshDocument)
{
    ASSERT_TRUE(writeFile(draft("a.md"), "one"));
    store->openDocument(id, draft("a.md"));
    store->closeAll();
    EXPECT_EQ(store->document(id), nullptr);
    // Rewritten while no document is open, so the reopen shows whether the disk is read or old
    // text is reused.
    ASSERT_TRUE(writeFile(draft("a.md"), "two"));
    EXPECT_EQ(store->openDocument(id, draft("a.md"))->text(), "two");
}

TEST_F(DocumentStoreTest, SweepSkipsDocumentsWithoutFileOrWithAReadInFlight)
{
    ASSERT_TRUE(writeFile(draft("a.md"), "one"));
    ASSERT_TRUE(writeFile(draft("b.md"), "two"));
    BinderTextDocument *a = store->openDocument(id, draft("a.md"));
    store->openDocument(QUuid::createUuid(), draft("b.md"));
    // Holding background work keeps the first read unfinished while the sweep runs. The count then
    // goes from 1 to 2, not 3: b.md gets a read and a.md no second one.
    runtime.holdBackground(true);
    a->checkForOutsideChange();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    store->checkForExternalChanges();
    EXPECT_EQ(runtime.heldBackgroundCount(), 2);
    runtime.releaseBackground();
    runtime.runDue();
}

TEST_F(DocumentStoreTest, CallbacksArriveKeyedByItem)
{
    ASSERT_TRUE(writeFile(draft("a.md"), "one"));
    QList<QUuid> edited;
    QStringList written;
    store->onEdited = [&](const QUuid &item) { edited << item; };
    store->onWritten = [&](const QUuid &, const QString &text) { written << text; };
    store->openDocument(id, draft("a.md"))->editText("two");
    EXPECT_TRUE(store->isDirty(id));
    EXPECT_TRUE(store->hasUnsavedChanges());
    store->autosaveDirtyDocuments();
    // The bookkeeping after a write runs as due work. Until then the store has not settled that
    // the text is saved, so the checks come after this line.
    runtime.runDue();
    EXPECT_EQ(edited, QList<QUuid>{id});
    EXPECT_EQ(written, QStringList{"two"});
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(DocumentStoreTest, FilesOutsideTheProjectAreNeverReadOrWritten)
{
    QTemporaryDir outside;
    const QString secret = outside.filePath("id_rsa");
    ASSERT_TRUE(writeFile(secret, "PRIVATE KEY"));
    // The folder must exist before a link can be made in it.
    ASSERT_TRUE(QDir().mkpath(project + "/Draft"));
    ASSERT_TRUE(QFile::link(secret, draft("link.md")));

    // Three ways out of the project: an absolute path, a path that climbs out with `..`, and a
    // link that lies inside the project but points outside. The last passes a plain comparison of
    // path prefixes, so the link's target has to count.
    for (const QString &path : {secret, project + "/Draft/../../" + QFileInfo(secret).fileName(), draft("link.md")}) {
        SCOPED_TRACE(path.toStdString());
        const QUuid item = QUuid::createUuid();
        BinderTextDocument *doc = store->openDocument(item, path);
        EXPECT_TRUE(doc->isDetached());
        EXPECT_EQ(doc->text(), "");
        doc->editText("overwrite");
        doc->autosaveNow();
        EXPECT_FALSE(store->isDirty(item));
    }
    EXPECT_EQ(readFile(secret), "PRIVATE KEY");
}

TEST_F(DocumentStoreTest, WatcherAdoptsAnOutsideWriteAndIgnoresItsOwn)
{
    // Real timers, threads and inotify.
    DocumentStore live;
    live.setProjectFolder(project);
    live.setWatchingEnabled(true);
    ASSERT_TRUE(writeFile(draft("w.md"), "first"));
    BinderTextDocument *doc = live.openDocument(id, draft("w.md"));
    int changes = 0;
    live.onExternalChange = [&](const QUuid &) { ++changes; };
    // Runs the event loop while polling, because timers and file notices reach this thread through
    // it. The condition is asked once more at the end, so a success at the 5 second limit still
    // counts.
    auto waitFor = [](const std::function<bool()> &condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return condition();
    };

    // Our own save is an echo.
    doc->editText("own save");
    doc->autosaveNow();
    QCoreApplication::processEvents();
    // Gives the notice of our own write time to arrive. Without the pause the count could be 0
    // merely because nothing had been delivered yet.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 0);

    // An atomic replace by another program (write a temporary, rename).
    ASSERT_TRUE(writeFile(draft(".w.tmp"), "second"));
    // A rename puts a different file under the same name, so a watch bound to the old file would
    // miss the later write of "third".
    ASSERT_TRUE(::rename(qPrintable(draft(".w.tmp")), qPrintable(draft("w.md"))) == 0);
    EXPECT_TRUE(waitFor([&] { return doc->text() == "second"; }));
    // The watch was re-armed: an in-place write is noticed too.
    QThread::msleep(20);
    {
        // Truncating keeps the same file, unlike the rename above. The inner block closes it,
        // which flushes the buffered bytes before the wait begins.
        QFile file(draft("w.md"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("third");
    }
    EXPECT_TRUE(waitFor([&] { return doc->text() == "third"; }));
    // A lower bound, since real timers decide how many notices two outside writes lead to.
    EXPECT_GE(changes, 2);
}

} // namespace

#include "app/model/project/StoreDocuments.h"

namespace {

TEST_F(DocumentStoreTest, ServesTheProjectModelsViewOfDocuments)
{
    StoreDocuments documents(*store);
    ASSERT_TRUE(writeFile(draft("a.md"), "on disk"));
    EXPECT_FALSE(documents.isOpen(id));
    // Asking for the text opens the document as a side effect, as the two isOpen checks around it
    // show.
    EXPECT_EQ(documents.openDocumentText(id, draft("a.md")), "on disk");
    EXPECT_TRUE(documents.isOpen(id));
    EXPECT_TRUE(documents.editText(id, draft("a.md"), "edited"));
    EXPECT_TRUE(documents.hasUnsavedChanges());
    EXPECT_EQ(documents.openIDs(), QList<QUuid>{id});
    // The file is read right after this call without running due work, so the bytes must be on
    // disk when it returns.
    documents.saveAllAndWait();
    EXPECT_EQ(readFile(draft("a.md")), "edited");

    const QUuid cloudItem = QUuid::createUuid();
    cloud.downloading.insert(draft("cloud.md"));
    // The false result is the caller's only sign here that the text was not taken.
    EXPECT_FALSE(documents.editText(cloudItem, draft("cloud.md"), "refused while downloading"));

    // A file named outside the project opens no document, and nothing is read or written.
    const QUuid outsider = QUuid::createUuid();
    // An empty and a null QString compare equal, so this shows that no contents came back, not
    // which of the two was returned.
    EXPECT_EQ(documents.openDocumentText(outsider, QStringLiteral("/etc/hostname")), QString());
    EXPECT_FALSE(documents.editText(outsider, QStringLiteral("/etc/hostname"), "x"));
}

} // namespace

namespace {

TEST_F(DocumentStoreTest, ClosingKeepsTextThatCouldNotBeSavedOnce)
{
    QList<std::pair<QUuid, SaveFailure>> reports;
    store->onSaveFailed = [&](const QUuid &item, const SaveFailure &failure) { reports.append({item, failure}); };
    ASSERT_TRUE(writeFile(draft("a.md"), "on disk"));
    // Time is not advanced, so no autosave runs and the edit is still unsaved when the store is
    // asked to keep it.
    store->openDocument(id, draft("a.md"))->editText("unsaved");
    ASSERT_TRUE(writeFile(draft("b.md"), "saved"));
    const QUuid clean = QUuid::createUuid();
    store->openDocument(clean, draft("b.md"));

    EXPECT_TRUE(store->keepUnsavedText());
    // Two documents are open but one copy is kept: the one without edits already has its text on
    // disk.
    ASSERT_EQ(recorder.recovered.size(), 1);
    EXPECT_EQ(recorder.recovered[0].bytes, "unsaved");
    EXPECT_EQ(recorder.recovered[0].fileName, "a.md");
    // Keeping text is reported through the save failure callback even though no write was tried in
    // this test.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].first, id);
    // Closing keeps nothing twice.
    store->closeAll();
    EXPECT_EQ(recorder.recovered.size(), 1);
    EXPECT_EQ(reports.size(), 1);

    // An edit with no item left goes to a kept copy of its document.
    store->openDocument(id, draft("a.md"));
    // The words passed in are kept, not the document's own text, and the answer says where they
    // went.
    EXPECT_EQ(store->keepTextOf(id, "late words"), QStringLiteral("the test's keep"));
    EXPECT_EQ(recorder.recovered.last().bytes, "late words");
    // An item without an open document gives no place at all, so the caller still holds the only
    // copy of the words.
    EXPECT_FALSE(store->keepTextOf(QUuid::createUuid(), "nowhere"));
    recorder.recoverySucceeds = false;
    store->document(id)->editText("kept nowhere");
    // False tells the caller that some text was neither saved nor kept, so closing now would lose
    // it.
    EXPECT_FALSE(store->keepUnsavedText());
}

} // namespace
