// Taking in a "velto.json" that another program or device wrote.

#include "tests/app/support/ManifestTestSupport.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Drives the manifest persistence through copies of the manifest that it did not write itself. A
// notice starts a check whose read is answered later, through runtime.runDue(), so a test decides
// what happens between question and answer. Copies from the sync side skip the check and go
// straight to applyManifestFromDisk(). What was taken in shows in host, the conflict copies in
// recorder.preserved, and the merged result reaches the disk through the delayed save, which is
// why tests advance the clock by 1000 ms before looking there.
class ManifestReloadTest : public ManifestFixture {
protected:
    int reads = 0;

    // Another device writes the manifest; the change notice arrives.
    void outsideWrite(const QByteArray &bytes)
    {
        // A fatal assertion leaves just this helper, so after a failed write no notice is sent but
        // the calling test goes on.
        ASSERT_TRUE(writeFile(manifestPath(), bytes));
        persistence->checkManifestForOutsideChange();
    }
};

TEST_F(ManifestReloadTest, OwnWriteComingBackChangesNothing)
{
    host.settings.title = "Mine";
    persistence->writeManifest();
    const int before = writes;
    persistence->checkManifestForOutsideChange();
    // Five seconds is well past the one-second save delay, so a save scheduled by mistake would
    // show up in the count.
    runtime.advance(5000);
    EXPECT_EQ(writes, before);
    EXPECT_TRUE(recorder.preserved.isEmpty());
}

TEST_F(ManifestReloadTest, NewCopyIsKeptMergedAndWrittenBack)
{
    ProjectManifest theirs = host.manifestFromModel();
    theirs.title = "Their Title";
    const BinderItem added = documentItem("From Elsewhere", "Draft/From Elsewhere-cccc.md");
    theirs.items.append(added);
    const QByteArray bytes = theirs.encode().value();
    outsideWrite(bytes);
    runtime.runDue();

    ASSERT_EQ(recorder.preserved.size(), 1);
    EXPECT_EQ(recorder.preserved[0].bytes, bytes);
    EXPECT_EQ(host.settings.title, "Their Title");
    EXPECT_TRUE(host.binder.find(added.id));
    EXPECT_TRUE(cloud.downloadRequests.contains(at("Draft/From Elsewhere-cccc.md"))); // its file is missing
    // The hash is that of their bytes, not of the merged model: it describes what the disk holds
    // now, so the save that follows meets a copy it already knows.
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(bytes));
    EXPECT_TRUE(persistence->hasPendingSave());
    runtime.advance(1000);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(onDisk().title, "Their Title");
}

TEST_F(ManifestReloadTest, ChangeDuringAPendingSaveIsReadAgainAfterIt)
{
    host.settings.title = "Local";
    persistence->scheduleManifestSave();
    ProjectManifest theirs = host.manifestFromModel();
    theirs.authors = "Remote Author";
    outsideWrite(theirs.encode().value());
    runtime.runDue();
    // With a save pending, the check does not merge at once. It only leaves the request standing,
    // and the model still has its empty authors.
    EXPECT_TRUE(persistence->reloadRequested());
    EXPECT_EQ(host.settings.authors, "");
    runtime.advance(1000); // the save merges the unseen copy, then checks once more
    EXPECT_FALSE(persistence->reloadRequested());
    EXPECT_EQ(host.settings.authors, "Remote Author");
    EXPECT_EQ(onDisk().title, "Local");
    EXPECT_EQ(onDisk().authors, "Remote Author");
}

TEST_F(ManifestReloadTest, NoticesDuringACheckCollapseIntoOneFollowUp)
{
    runtime.holdBackground(true);
    persistence->checkManifestForOutsideChange();
    for (int i = 0; i < 3; ++i)
        persistence->checkManifestForOutsideChange();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1);
    EXPECT_TRUE(persistence->reloadRequested());
    runtime.releaseBackground();
    // Holding again before runDue() parks the follow-up check where it can be counted. Without it
    // the follow-up could finish at once and the count would say nothing.
    runtime.holdBackground(true);
    runtime.runDue();
    EXPECT_EQ(runtime.heldBackgroundCount(), 1); // exactly one follow-up
    EXPECT_FALSE(persistence->reloadRequested());
    runtime.releaseBackground();
    runtime.runDue();
    EXPECT_FALSE(persistence->checkInFlight());
}

// A copy already known as old is answered by writing the current manifest back, without a conflict
// copy. The limit keeps two writers from overwriting each other without end: the second delivery
// comes about six seconds after the first, within the thirty, so the old bytes stay on disk.
TEST_F(ManifestReloadTest, StaleCopyIsOverwrittenAtMostOncePerThirtySeconds)
{
    const QByteArray opened = readFile(manifestPath());
    host.settings.title = "Newer";
    persistence->writeManifest();
    const QByteArray current = readFile(manifestPath());

    outsideWrite(opened); // an old state delivered late
    runtime.runDue();
    runtime.advance(1000);
    EXPECT_EQ(readFile(manifestPath()), current);
    EXPECT_TRUE(recorder.preserved.isEmpty());

    const int before = writes;
    runtime.advance(5000);
    outsideWrite(opened); // the same stale copy again within 30 s
    runtime.runDue();
    runtime.advance(1000);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(readFile(manifestPath()), opened);

}

TEST_F(ManifestReloadTest, ReadThatBeganBeforeOurWriteIsNotTakenAsTheLatest)
{
    // The read takes the copy on disk now; its answer arrives after our write.
    persistence->checkManifestForOutsideChange();
    host.settings.title = "Written meanwhile";
    persistence->writeManifest();
    const QByteArray ours = readFile(manifestPath());
    runtime.runDue();
    // The late answer carries the bytes from before our write. Taking its hash would make our own
    // file look like an unseen copy at the next write.
    EXPECT_EQ(persistence->lastManifestHash(), storageDigest(ours));
    EXPECT_FALSE(persistence->checkInFlight());

    host.settings.title = "Next edit";
    persistence->writeManifest();
    runtime.advance(5000);
    EXPECT_TRUE(recorder.preserved.isEmpty()); // no conflict copy of our own write
    EXPECT_EQ(onDisk().title, "Next edit");
}

// The bytes are the ones the stale copy test overwrites, but handed in directly they count as the
// server's word, so the title goes back from "Newer" to "Untitled".
TEST_F(ManifestReloadTest, SameOldCopyFromTheServerIsMergedLikeANewOne)
{
    const QByteArray opened = readFile(manifestPath());
    host.settings.title = "Newer";
    persistence->writeManifest();
    persistence->applyManifestFromDisk(opened, true);
    EXPECT_EQ(host.settings.title, "Untitled");
    EXPECT_EQ(recorder.preserved.size(), 1);
}

TEST_F(ManifestReloadTest, AServerCopyTheSyncHostWroteIsKeptAsAVersionNotAConflict)
{
    ProjectManifest theirs = host.manifestFromModel();
    theirs.title = "Their Title";
    const QByteArray bytes = theirs.encode().value();
    // The sync host writes the server's copy before handing it over.
    ASSERT_TRUE(writeFile(manifestPath(), bytes));
    const qsizetype versionsBefore = recorder.versions.size();
    persistence->applyManifestFromDisk(bytes, true);
    EXPECT_EQ(host.settings.title, "Their Title");
    EXPECT_TRUE(recorder.preserved.isEmpty());
    ASSERT_GT(recorder.versions.size(), versionsBefore);
    // The size taken before the call is the index of the first version added by it.
    EXPECT_EQ(recorder.versions[versionsBefore].bytes, bytes);
}

TEST_F(ManifestReloadTest, UndecodableCopyChangesNothing)
{
    outsideWrite("not json");
    runtime.runDue();
    EXPECT_TRUE(recorder.preserved.isEmpty());
    EXPECT_FALSE(persistence->hasPendingSave());
}

} // namespace

// The look for missing document files runs on a worker; what happens before
// it answers decides whether its answer is used.
enum class WhileLooking { nothing, newerCopyArrives, projectCloses, anotherProjectOpens };

class MissingFilesLookTest : public ManifestFixture, public ::testing::WithParamInterface<WhileLooking> {};

TEST_P(MissingFilesLookTest, OnlyTheLatestLookAtTheOpenProjectAsksForFiles)
{
    ProjectManifest first = host.manifestFromModel();
    first.items.append(documentItem("Gone", "Draft/gone.md"));
    // The newer copy keeps that document and adds one: the stale look's
    // answer would ask for the first file twice.
    ProjectManifest second = first;
    second.items.append(documentItem("Added", "Draft/added.md"));

    runtime.holdBackground(true);
    persistence->applyManifestFromDisk(first.encode().value(), true);
    QStringList expected = {at("Draft/gone.md")};
    switch (GetParam()) {
    case WhileLooking::nothing:
        break;
    case WhileLooking::newerCopyArrives:
        persistence->applyManifestFromDisk(second.encode().value(), true);
        expected = {at("Draft/gone.md"), at("Draft/added.md")};
        break;
    case WhileLooking::projectCloses:
        host.folder.clear();
        expected.clear();
        break;
    case WhileLooking::anotherProjectOpens:
        // host.folder stays the same here, unlike in the closing case, so a look that compared
        // folders alone would still be taken for current. Beginning to open has to retire it.
        persistence->beginOpening(host.manifestFromModel().encode().value());
        expected.clear();
        break;
    }
    EXPECT_TRUE(cloud.downloadRequests.isEmpty()); // nothing is asked before the look answers
    runtime.releaseBackground();
    runtime.runDue();
    // The whole list is compared, so a repeated request fails as well as a missing one.
    EXPECT_EQ(QStringList(cloud.downloadRequests), expected) << qPrintable(QStringList(cloud.downloadRequests).join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, MissingFilesLookTest,
                         ::testing::Values(WhileLooking::nothing, WhileLooking::newerCopyArrives,
                                           WhileLooking::projectCloses, WhileLooking::anotherProjectOpens));
