// "velto.json" written on the writer thread, as a large project's is: the
// last change ends on disk, saving waits for it, failures reach the writer
// as the same alert, and a copy written elsewhere is still merged.

#include "tests/app/support/ManifestTestSupport.h"
#include "tests/app/support/WaitUntil.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ManifestWriterTest : public ManifestFixture {
protected:
    void SetUp() override
    {
        ManifestFixture::SetUp();
        // Every write goes to the writer thread, however small the manifest.
        persistence->setBackgroundWriteThreshold(0);
    }

    void breakTheManifestFile()
    {
        QFile::remove(manifestPath());
        ASSERT_TRUE(QDir().mkpath(manifestPath())); // a folder where the file must go
    }
};

TEST_F(ManifestWriterTest, ABurstOfChangesEndsWithTheLastOnDisk)
{
    const QByteArray before = readFile(manifestPath());
    for (int i = 0; i < 40; ++i) {
        host.settings.title = QString("Title %1").arg(i);
        persistence->writeManifest();
    }
    // The window went on at once; the writes come back through the event loop.
    ASSERT_TRUE(waitUntil([&] { return !persistence->hasPendingWrite(); }, 10000));
    EXPECT_EQ(onDisk().title, "Title 39");
    EXPECT_GE(writes, 1);
    EXPECT_LE(writes, 40);
    // Each write knew the one before it as its own: nothing was taken for a
    // copy written elsewhere.
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(manifestPath())));
    ASSERT_FALSE(recorder.versions.isEmpty());
    EXPECT_EQ(recorder.versions.last().bytes, readFile(manifestPath()));
    EXPECT_NE(readFile(manifestPath()), before);
    EXPECT_TRUE(host.error.isEmpty());

    // The same manifest again leaves the file as it is.
    const std::optional<BoundedRead::FileIdentity> file = BoundedRead::identityOf(manifestPath());
    const qsizetype versions = recorder.versions.size();
    persistence->writeManifest();
    persistence->settleWrites();
    EXPECT_EQ(BoundedRead::identityOf(manifestPath()), file);
    EXPECT_EQ(recorder.versions.size(), versions);
}

TEST_F(ManifestWriterTest, AnOutsideChangeCheckDuringOurWriteTakesNoCopyOfOurOwn)
{
    // The check reads the disk while our write is on its way, and once more
    // after it came back.
    for (int i = 0; i < 5; ++i) {
        persistence->checkManifestForOutsideChange();
        host.settings.title = QString("Edit %1").arg(i);
        persistence->writeManifest();
        runtime.runDue();
    }
    ASSERT_TRUE(waitUntil([&] {
        runtime.runDue();
        return !persistence->hasPendingWrite() && !persistence->checkInFlight();
    }, 10000));
    runtime.advance(5000);
    persistence->settleWrites();
    EXPECT_TRUE(recorder.preserved.isEmpty()); // no conflict copy of our own write
    EXPECT_EQ(onDisk().title, "Edit 4");
    EXPECT_EQ(host.settings.title, "Edit 4");
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(manifestPath())));
}

TEST_F(ManifestWriterTest, SavingReturnsWithTheManifestOnDisk)
{
    host.linked = true;
    host.settings.title = "Before Saving";
    persistence->writeManifest();
    host.settings.title = "Saved";
    persistence->saveManifestNow();
    EXPECT_FALSE(persistence->hasPendingWrite());
    EXPECT_EQ(onDisk().title, "Saved");
    // The bytes on disk were handed to the server before saving returned.
    ASSERT_FALSE(host.queued.isEmpty());
    EXPECT_EQ(host.queued.last(), readFile(manifestPath()));

    // A write on its way when the persistence goes still lands.
    host.settings.title = "Closing";
    persistence->writeManifest();
    persistence.reset();
    EXPECT_EQ(onDisk().title, "Closing");
}

TEST_F(ManifestWriterTest, AFailedWriteAlertsOnceRetriesAndPutsMovedFilesBack)
{
    BinderItem doc = documentItem("Renamed Chapter", "Draft/old.md");
    put("Draft/old.md", "chapter text");
    host.binder.children.append(doc);
    breakTheManifestFile();
    persistence->writeManifest();
    host.settings.title = "Still Unsaved";
    persistence->writeManifest();
    persistence->settleWrites();

    EXPECT_TRUE(host.error.startsWith("Could not save project manifest: ")) << host.error.toStdString();
    EXPECT_EQ(host.errorsShown, 1);
    EXPECT_TRUE(persistence->hasPendingRetry());
    EXPECT_EQ(writes, 0);
    // The manifest on disk (none) names the old file, and it is there.
    EXPECT_EQ(host.binder.find(doc.id)->fileName, QString("Draft/old.md"));
    EXPECT_EQ(readFile(at("Draft/old.md")), "chapter text");
    EXPECT_TRUE(persistence->pendingServerDocumentMoves().isEmpty());

    ASSERT_TRUE(QDir(manifestPath()).removeRecursively());
    runtime.advance(runtime.nextDueIn());
    persistence->settleWrites();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(host.error.isEmpty());
    EXPECT_FALSE(persistence->hasPendingRetry());
    EXPECT_EQ(persistence->retryAttempt(), 0);
    const ProjectManifest written = onDisk();
    EXPECT_EQ(written.title, "Still Unsaved");
    const QString moved = *host.binder.find(doc.id)->fileName;
    EXPECT_TRUE(moved.startsWith("Draft/Renamed Chapter-")) << moved.toStdString();
    EXPECT_EQ(readFile(at(moved)), "chapter text");
    EXPECT_EQ(written.items[0].fileName, moved);
}

// A large binder's write first asks a worker whether the layout pass has
// anything to do: files in place leave the pass out of the window's thread,
// a file to move has it run there, a binder changed meanwhile is looked at
// again, and saving does not wait for the look.
TEST_F(ManifestWriterTest, ALargeBindersWriteLooksAtTheLayoutOnAWorkerFirst)
{
    persistence->setLayoutLookAheadItems(0);
    BinderItem doc = documentItem("Chapter", "Draft/old.md");
    put("Draft/old.md", "chapter text");
    host.binder.children.append(doc);
    const QString fragment = doc.id.toString(QUuid::WithoutBraces).left(4).toLower();
    const auto fileName = [&] { return host.binder.find(doc.id)->fileName.value_or(QString()); };

    persistence->writeManifest();
    EXPECT_TRUE(persistence->hasPendingLayoutLook());
    EXPECT_TRUE(persistence->hasPendingWrite());
    EXPECT_EQ(persistence->layoutPasses(), 0);
    runtime.runDue();
    persistence->settleWrites();
    EXPECT_EQ(persistence->layoutPasses(), 1);
    EXPECT_EQ(fileName(), "Draft/Chapter-" + fragment + ".md");
    EXPECT_EQ(onDisk().items[0].fileName, fileName());

    // Everything in place: the write needs no pass.
    host.settings.title = "Edited";
    persistence->writeManifest();
    persistence->writeManifest(); // carried by the look under way
    runtime.runDue();
    persistence->settleWrites();
    EXPECT_EQ(persistence->layoutPasses(), 1);
    EXPECT_EQ(onDisk().title, "Edited");

    // Renamed after the worker looked at the binder as it was: that look,
    // which found everything in place, is not taken for this binder.
    persistence->writeManifest();
    host.binder.children[0].title = "Renamed";
    runtime.runDue();
    persistence->settleWrites();
    EXPECT_EQ(persistence->layoutPasses(), 2);
    EXPECT_EQ(fileName(), "Draft/Renamed-" + fragment + ".md");
    EXPECT_EQ(readFile(at(fileName())), "chapter text");

    // Saved (as quitting saves) with the binder the last pass laid out: it
    // is not placed again.
    host.settings.title = "Saved";
    persistence->writeManifest();
    persistence->saveManifestNow();
    EXPECT_FALSE(persistence->hasPendingWrite());
    EXPECT_EQ(onDisk().title, "Saved");
    EXPECT_EQ(persistence->layoutPasses(), 2);
    runtime.runDue(); // the look's answer is for no write
    EXPECT_EQ(persistence->layoutPasses(), 2);

    // A binder changed since is laid out when saved.
    host.binder.children[0].title = "Saved Again";
    persistence->saveManifestNow();
    EXPECT_EQ(persistence->layoutPasses(), 3);
    EXPECT_EQ(fileName(), "Draft/Saved Again-" + fragment + ".md");
    EXPECT_FALSE(persistence->hasPendingWrite());
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_TRUE(host.error.isEmpty());
}

// A pass that had to leave a document where it was (its folder gone
// underneath) left the binder unplaced: saves that change nothing, as
// quitting makes, lay it out again until the file is back and placed, on
// the window's thread and after a worker's look alike.
TEST_F(ManifestWriterTest, ABinderAPassCouldNotPlaceIsLaidOutAgainBySavesThatChangeNothing)
{
    for (const bool looksFirst : {false, true}) {
        SCOPED_TRACE(looksFirst);
        persistence->setLayoutLookAheadItems(looksFirst ? 0 : ManifestPersistence::layoutLookAheadItems);
        BinderItem doc = documentItem("Chapter", "Draft/old.md");
        put("Draft/old.md", "chapter text");
        host.binder.children = {doc};
        const QString fragment = doc.id.toString(QUuid::WithoutBraces).left(4).toLower();
        const auto fileName = [&] { return host.binder.find(doc.id)->fileName.value_or(QString()); };
        const auto save = [&] {
            persistence->writeManifest();
            runtime.runDue();
            persistence->settleWrites();
        };
        save();
        ASSERT_EQ(fileName(), "Draft/Chapter-" + fragment + ".md");

        const QString aside = project + "-aside";
        ASSERT_TRUE(QDir().rename(at("Draft"), aside));
        host.binder.children[0].title = "Renamed";
        save();
        save();
        EXPECT_EQ(fileName(), "Draft/Chapter-" + fragment + ".md");

        QDir(at("Draft")).removeRecursively();
        ASSERT_TRUE(QDir().rename(aside, at("Draft")));
        persistence->saveManifestNow();
        EXPECT_EQ(fileName(), "Draft/Renamed-" + fragment + ".md");
        EXPECT_EQ(readFile(at(fileName())), "chapter text");
        EXPECT_EQ(onDisk().items[0].fileName, fileName());

        // Placed: the next save that changes nothing walks nothing.
        const int passes = persistence->layoutPasses();
        persistence->saveManifestNow();
        EXPECT_EQ(persistence->layoutPasses(), passes);
        QDir(at("Draft")).removeRecursively();
    }
}

TEST_F(ManifestWriterTest, ACopyWrittenElsewhereIsKeptAndMergedOnTheMainThread)
{
    ProjectManifest theirs = host.manifestFromModel();
    BinderItem remoteDoc = documentItem("Theirs", "Draft/Theirs-bbbb.md");
    put("Draft/Theirs-bbbb.md", "t");
    theirs.items.append(remoteDoc);
    theirs.authors = "Someone Else";
    ASSERT_TRUE(writeFile(manifestPath(), theirs.encode().value()));

    host.settings.title = "My Title";
    persistence->writeManifest();
    persistence->settleWrites();

    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, theirs.encode().value());
    const ProjectManifest written = onDisk();
    EXPECT_EQ(written.title, "My Title");
    EXPECT_EQ(written.authors, "Someone Else");
    EXPECT_TRUE(host.binder.find(remoteDoc.id));
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(readFile(manifestPath())));

    // A sealed copy is refused as it is at once.
    const QByteArray sealed = R"({"e2ee":"v1","sealed":"AAAA","projectID":"x"})";
    ASSERT_TRUE(writeFile(manifestPath(), sealed));
    host.settings.title = "Over The Sealed Copy";
    persistence->writeManifest();
    persistence->settleWrites();
    EXPECT_EQ(readFile(manifestPath()), sealed);
    EXPECT_TRUE(host.error.startsWith("Could not save project manifest: "));
}

} // namespace

namespace {

TEST_F(ManifestWriterTest, WhatWaitsForTheWritesRunsOnceTheyLandWithoutHoldingTheWindow)
{
    host.settings.title = QStringLiteral("Landed");
    persistence->writeManifest();
    QStringList ran;
    persistence->whenWritesSettle([&] {
        ran << QStringLiteral("first");
        EXPECT_EQ(onDisk().title, "Landed");
        EXPECT_FALSE(persistence->hasPendingWrite());
    });
    persistence->whenWritesSettle([&] { ran << QStringLiteral("second"); });
    // Returned at once: the write is still the writer thread's.
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return ran.size() == 2; }, 10000));
    EXPECT_EQ(ran, QStringList({"first", "second"}));
    // Nothing pending: at once.
    persistence->whenWritesSettle([&] { ran << QStringLiteral("third"); });
    EXPECT_EQ(ran.size(), 3);
}

// A writer's large project (2,000 scenes) is a large binder too: the walk
// of its folders, the layout pass and the encoding of every item for the
// merge base would hold the window on each document added. A binder of a
// few items is still laid out at once.
TEST_F(ManifestWriterTest, AProjectOfThousandsOfDocumentsIsLaidOutAndFoldedOnWorkers)
{
    struct Case {
        int documents;
        bool onWorkers;
    };
    for (const Case &c : {Case{3, false}, Case{2000, true}}) {
        SCOPED_TRACE(c.documents);
        QList<BinderItem> scenes;
        for (int i = 0; i < c.documents; ++i)
            scenes.append(documentItem(QString("Scene %1").arg(i), QString("Draft/scene-%1.md").arg(i)));
        host.binder.children = {folderItem("Manuscript", scenes)};
        const int passes = persistence->layoutPasses();
        runtime.holdBackground(true);
        persistence->recordManifestMergeBase();
        EXPECT_EQ(runtime.heldBackgroundCount(), c.onWorkers ? 1 : 0);
        persistence->writeManifest();
        EXPECT_EQ(persistence->hasPendingLayoutLook(), c.onWorkers);
        EXPECT_EQ(persistence->layoutPasses(), passes + (c.onWorkers ? 0 : 1));
        runtime.releaseBackground();
        ASSERT_TRUE(waitUntil([&] {
            runtime.runDue();
            return !persistence->hasPendingWrite();
        }, 10000));
        EXPECT_EQ(onDisk().items.value(0).children.size(), c.documents);
        EXPECT_EQ(persistence->manifestSyncBase(), ManifestMerge::fieldSnapshot(host.binder.children));
    }
}

} // namespace
