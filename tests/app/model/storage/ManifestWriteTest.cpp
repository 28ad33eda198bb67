// Saving "velto.json": debounce, retries, cloud waits and unseen copies.

#include "tests/app/support/ManifestTestSupport.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Exercises the path from a changed model to the manifest on disk, with the write made directly,
// after the save delay or by a retry. A write first lays the binder out, which may move document
// files to names made from their titles, and merges a copy on disk that it has not seen. If the
// manifest then cannot be written, the moves are undone and a retry is set. The tests run on the
// clock in runtime, so delays pass only when advanced, and they read the outcome from the disk,
// host, recorder and the writes counter.
class ManifestWriteTest : public ManifestFixture {};

TEST_F(ManifestWriteTest, BurstOfChangesWritesOnceAfterTheLast)
{
    for (int i = 0; i < 10; ++i) {
        host.settings.title = QString("Title %1").arg(i);
        persistence->scheduleManifestSave();
        runtime.advance(90);
    }
    EXPECT_EQ(writes, 0);
    // The last change was scheduled at 810 ms and the loop ended at 900 ms. Another 909 ms makes
    // 999 ms since that change, one short of the delay, and the next 2 ms cross it. Had the delay
    // run from the first change, a write would have come already.
    runtime.advance(909);
    EXPECT_EQ(writes, 0);
    runtime.advance(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(onDisk().title, "Title 9");
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(manifestPath())));
    ASSERT_EQ(recorder.versions.size(), 1); // a version copy of every write
    EXPECT_EQ(recorder.versions[0].fileName, "velto.json");
    EXPECT_EQ(host.orphanPasses, 1);
}

// Saving again (as quitting saves several times) a binder the last write
// laid out and nothing changed since walks none of its documents again;
// a binder changed since is laid out.
TEST_F(ManifestWriteTest, ABinderLaidOutAlreadyIsNotWalkedAgainBySavesThatChangeNothing)
{
    BinderItem doc = documentItem("Chapter", "Draft/old.md");
    put("Draft/old.md", "chapter text");
    host.binder.children.append(doc);
    persistence->writeManifest();
    ASSERT_EQ(persistence->layoutPasses(), 1);
    const QString placed = host.binder.find(doc.id)->fileName.value_or(QString());
    ASSERT_NE(placed, "Draft/old.md");

    // The title belongs to the settings, not to the binder, so it must reach the disk without
    // causing a layout pass.
    host.settings.title = "Saved";
    persistence->writeManifest();
    persistence->writeManifest();
    persistence->saveManifestNow();
    EXPECT_EQ(persistence->layoutPasses(), 1);
    EXPECT_EQ(onDisk().title, "Saved");

    // An item's title goes into its file name, so this change does make the last layout out of
    // date.
    host.binder.children[0].title = "Renamed";
    persistence->writeManifest();
    EXPECT_EQ(persistence->layoutPasses(), 2);
    EXPECT_NE(host.binder.find(doc.id)->fileName, placed);
    EXPECT_EQ(onDisk().items[0].fileName, host.binder.find(doc.id)->fileName);
}

TEST_F(ManifestWriteTest, FailuresAlertOnceAndRetryWithGrowingDelays)
{
    QFile::remove(manifestPath());
    ASSERT_TRUE(QDir().mkpath(manifestPath())); // a folder where the file must go
    persistence->saveManifestNow();
    EXPECT_TRUE(host.error.startsWith("Could not save project manifest: ")) << host.error.toStdString();
    QList<qint64> delays;
    for (int i = 0; i < 6; ++i) {
        delays << runtime.nextDueIn();
        runtime.advance(runtime.nextDueIn());
    }
    // The delay doubles from two seconds and is capped: the fifth would be 32000 and becomes
    // 30000. The first failure and the six failed retries together show one alert.
    EXPECT_EQ(delays, (QList<qint64>{2000, 4000, 8000, 16000, 30000, 30000}));
    EXPECT_EQ(host.errorsShown, 1);

    // A direct write cancels the pending retry and keeps the counter.
    persistence->writeManifest();
    // Still 30000, not 2000: a direct write that fails counts as one more attempt in the same
    // series.
    EXPECT_EQ(runtime.nextDueIn(), 30000);

    ASSERT_TRUE(QDir(manifestPath()).removeRecursively());
    runtime.advance(30000);
    // The counter stands at one after all the failed attempts, so it counts the writes that
    // landed. That success also clears the error and starts the delays afresh.
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(host.error.isEmpty());
    EXPECT_FALSE(host.errorPresented);
    EXPECT_EQ(persistence->retryAttempt(), 0);
    EXPECT_FALSE(persistence->hasPendingRetry());
}

TEST_F(ManifestWriteTest, RetryNeverWritesIntoAnotherProject)
{
    QFile::remove(manifestPath());
    ASSERT_TRUE(QDir().mkpath(manifestPath()));
    persistence->writeManifest();
    ASSERT_TRUE(persistence->hasPendingRetry());
    QTemporaryDir other;
    host.folder = other.path();
    // The retry falls due while another folder is open. It has to be dropped, not postponed, or
    // this project's manifest would end up in the other one.
    runtime.advance(2000);
    EXPECT_FALSE(QFile::exists(other.filePath("velto.json")));
    EXPECT_FALSE(persistence->hasPendingRetry());
}

TEST_F(ManifestWriteTest, ManifestStillInTheCloudIsNotWrittenOver)
{
    cloud.downloading.insert(manifestPath());
    const QByteArray before = readFile(manifestPath());
    host.settings.title = "Changed";
    persistence->writeManifest();
    EXPECT_EQ(readFile(manifestPath()), before);
    // Instead of writing, the persistence asks for the download and relies on the retry, which
    // finds the file there two seconds later.
    EXPECT_EQ(cloud.downloadRequests, QStringList{manifestPath()});
    EXPECT_TRUE(persistence->hasPendingRetry());
    cloud.downloading.clear();
    runtime.advance(2000);
    EXPECT_EQ(onDisk().title, "Changed");
}

TEST_F(ManifestWriteTest, OwnLastWriteOnDiskIsOverwrittenWithoutMerging)
{
    host.settings.title = "One";
    persistence->writeManifest();
    host.settings.title = "Two";
    persistence->writeManifest();
    // The second write finds the first one's bytes on disk and knows them by their hash. Otherwise
    // each save would merge with its predecessor and leave a conflict copy.
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_EQ(onDisk().title, "Two");
}

TEST_F(ManifestWriteTest, UnseenCopyIsKeptAndMergedBeforeTheWrite)
{
    BinderItem mine = documentItem("Mine", "Draft/Mine-aaaa.md");
    put("Draft/Mine-aaaa.md", "m");
    // Another device added a document and changed the authors.
    ProjectManifest theirs = host.manifestFromModel();
    BinderItem remoteDoc = documentItem("Theirs", "Draft/Theirs-bbbb.md");
    put("Draft/Theirs-bbbb.md", "t");
    theirs.items.append(remoteDoc);
    theirs.authors = "Someone Else";
    ASSERT_TRUE(writeFile(manifestPath(), theirs.encode().value()));

    host.binder.children.append(mine);
    host.settings.title = "My Title";
    persistence->writeManifest();

    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, theirs.encode().value());
    const ProjectManifest written = onDisk();
    EXPECT_EQ(written.title, "My Title");
    EXPECT_EQ(written.authors, "Someone Else");
    EXPECT_TRUE(host.binder.find(remoteDoc.id));
    EXPECT_TRUE(host.binder.find(mine.id));
    EXPECT_EQ(written.items.size(), 2);
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(manifestPath())));
    // The version kept last is the merged manifest, as it was written.
    EXPECT_EQ(recorder.versions.last().bytes, readFile(manifestPath()));
}

TEST_F(ManifestWriteTest, DeletionMarksExpireAfterNinetyDays)
{
    const QDateTime now = runtime.now();
    // The limit is exclusive: a mark 89 days old stays, one of exactly 90 days goes. It goes from
    // the host's own list as well as from the file.
    host.deleted = {{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), now.addDays(-89)},
                    {QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), now.addDays(-90)}};
    persistence->writeManifest();
    EXPECT_EQ(host.deleted.size(), 1);
    EXPECT_EQ(onDisk().deletedIDs.size(), 1);
    EXPECT_EQ(onDisk().deletedIDs.first().toSecsSinceEpoch(), now.addDays(-89).toSecsSinceEpoch());
}

TEST_F(ManifestWriteTest, SealedCopyOnDiskIsNeverOverwritten)
{
    const QByteArray sealed = R"({"e2ee":"v1","sealed":"AAAA","projectID":"x"})";
    ASSERT_TRUE(writeFile(manifestPath(), sealed));
    // The sealed copy is valid JSON but cannot be merged as a manifest, so the write is refused
    // and handled like any failed write, with an alert and a retry.
    persistence->writeManifest();
    EXPECT_EQ(readFile(manifestPath()), sealed);
    EXPECT_TRUE(host.error.startsWith("Could not save project manifest: "));
    EXPECT_TRUE(persistence->hasPendingRetry());
}

TEST_F(ManifestWriteTest, FailedWritePutsMovedFilesBack)
{
    BinderItem doc = documentItem("Renamed Chapter", "Draft/old.md");
    put("Draft/old.md", "chapter text");
    host.binder.children.append(doc);
    QFile::remove(manifestPath());
    ASSERT_TRUE(QDir().mkpath(manifestPath()));
    // The layout pass renames the file before the manifest is written. Without the way back, a
    // failed write would leave a manifest on disk that names a file no longer there.
    persistence->writeManifest();
    // The manifest still names the old file, and the old file is there.
    EXPECT_EQ(host.binder.find(doc.id)->fileName, QString("Draft/old.md"));
    EXPECT_EQ(readFile(at("Draft/old.md")), "chapter text");
    // A move that was undone must not be passed on to the server.
    EXPECT_TRUE(persistence->pendingServerDocumentMoves().isEmpty());

    ASSERT_TRUE(QDir(manifestPath()).removeRecursively());
    runtime.advance(2000);
    const QString moved = *host.binder.find(doc.id)->fileName;
    EXPECT_TRUE(moved.startsWith("Draft/Renamed Chapter-"));
    EXPECT_EQ(readFile(at(moved)), "chapter text");
    EXPECT_EQ(onDisk().items[0].fileName, moved);
}

TEST_F(ManifestWriteTest, FailedWriteRollsBackLinksFiltersAndBoardsToo)
{
    BinderItem doc = documentItem("Renamed Chapter", "Draft/old.md");
    BinderItem other = documentItem("Other", "Research/Other.md");
    put("Draft/old.md", "chapter text");
    const QByteArray linking = "See [the chapter](Draft/old.md).\n";
    put("Research/Other.md", linking);
    // The second document links to the first, and the filters name it by path, so moving one file
    // touches three other places that need restoring: the link text, the filter list and the
    // boards.
    host.binder.children = {doc, folderItem("Research", {other})};
    host.filters = {"Draft/old.md", "builtin:wordcount.lua"};
    QFile::remove(manifestPath());
    ASSERT_TRUE(QDir().mkpath(manifestPath()));
    persistence->writeManifest();

    // Everything the layout pass changed is as it was.
    EXPECT_EQ(host.binder.find(doc.id)->fileName, QString("Draft/old.md"));
    EXPECT_EQ(readFile(at("Draft/old.md")), "chapter text");
    EXPECT_EQ(readFile(at("Research/Other.md")), linking);
    EXPECT_EQ(host.filters, (QStringList{"Draft/old.md", "builtin:wordcount.lua"}));
    // Boards are relinked twice, once for the move and once for its undoing, and the second call
    // must contain the first one's pair with its ends swapped.
    ASSERT_EQ(host.boardRelinks.size(), 2);
    ASSERT_FALSE(host.boardRelinks[0].isEmpty());
    const MovedPair forward = host.boardRelinks[0].first();
    EXPECT_TRUE(host.boardRelinks[1].contains(MovedPair(forward.second, forward.first)));
}

TEST_F(ManifestWriteTest, BytesAlreadyHandedOverAreNotQueuedAgain)
{
    host.linked = true;
    host.settings.title = "A";
    persistence->writeManifest();
    host.settings.title = "B";
    persistence->writeManifest();
    host.settings.title = "A"; // the same bytes as the first write
    persistence->writeManifest();
    // The last bytes handed over before the third write were those of "B", so comparing with the
    // latest alone would queue "A" again. The check has to remember earlier ones too.
    EXPECT_EQ(host.queued.size(), 2);
}

} // namespace

namespace {

TEST_F(ManifestWriteTest, MergeBaseFollowsEveryChangedItem)
{
    BinderItem a = documentItem("A", "Draft/a.md");
    BinderItem b = documentItem("B", "Draft/b.md");
    host.binder.children = {folderItem("Manuscript", {a, b})};
    persistence->recordManifestMergeBase();
    EXPECT_EQ(persistence->manifestSyncBase(), ManifestMerge::fieldSnapshot(host.binder.children));
    // One change is made through update() and one directly in the children list. The base must
    // notice both, whichever way the binder was edited.
    host.binder.update(b.id, [](BinderItem &item) { item.synopsis = "changed"; });
    host.binder.children[0].children.append(documentItem("C", "Draft/c.md"));
    persistence->recordManifestMergeBase();
    EXPECT_EQ(persistence->manifestSyncBase(), ManifestMerge::fieldSnapshot(host.binder.children));
}

// A large binder's records are made on a worker; one recorded while the
// worker folds an older binder is folded here, and the worker's work for
// the older one is dropped.
TEST_F(ManifestWriteTest, ALargeBindersMergeBaseIsFoldedOnAWorker)
{
    // A threshold of zero makes even this binder of two items count as large.
    persistence->setLayoutLookAheadItems(0);
    BinderItem a = documentItem("A", "Draft/a.md");
    host.binder.children = {folderItem("Manuscript", {a})};
    persistence->recordManifestMergeBase();
    runtime.runDue();
    const ManifestMerge::FieldRecordMap first = ManifestMerge::fieldSnapshot(host.binder.children);
    EXPECT_EQ(persistence->manifestSyncBase(), first);

    // Holding the worker keeps the fold of "second" unanswered while "third" and the new document
    // are recorded. If its late answer were used, the base would lack the document and carry the
    // older synopsis.
    runtime.holdBackground(true);
    host.binder.update(a.id, [](BinderItem &item) { item.synopsis = "second"; });
    persistence->recordManifestMergeBase();
    host.binder.update(a.id, [](BinderItem &item) { item.synopsis = "third"; });
    host.binder.children[0].children.append(documentItem("B", "Draft/b.md"));
    persistence->recordManifestMergeBase();
    runtime.releaseBackground();
    runtime.runDue();
    runtime.runDue();
    EXPECT_EQ(persistence->manifestSyncBase(), ManifestMerge::fieldSnapshot(host.binder.children));
    EXPECT_NE(persistence->manifestSyncBase(), first);
}

} // namespace
