// A working copy that was downloaded but never synced, edited while the
// server is out of reach, and opened again: the downloaded texts are the
// merge bases; where no base is known, the local text is kept as a
// conflict copy (and the writer told), never merged against nothing.
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ServerSyncState.h"
#include "VeltoCore/sync/SyncDownloadBases.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

TEST(SyncDownloadTest, EditsMadeBeforeTheFirstSyncMergeAgainstWhatWasDownloaded)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const QString downloadedA = "one\ntwo\nthree\n";
    const QString downloadedB = "alpha\n";
    bed.putManifest(manifestWith({}));
    bed.putDocument("Draft/a.md", downloadedA);
    bed.putDocument("Draft/b.md", downloadedB);

    // The download: both texts written into the working copy; only a.md's
    // base recorded (b.md stands for a copy whose base is not known).
    {
        HeadlessHost downloaded(bed.folder("a"));
        downloaded.adoptRemoteText(downloadedA, "Draft/a.md");
        downloaded.adoptRemoteText(downloadedB, "Draft/b.md");
        downloaded.editManifest(manifestWith({}));
        SyncDownloadBases::record(bed.folder("a"), {{"Draft/a.md", downloadedA, ServerHash::hex(downloadedA)}});
        // The server out of reach: the writer works on; meanwhile another
        // writer changes other lines on the server.
        downloaded.adoptRemoteText("one\ntwo\nthree\nfour (here)\n", "Draft/a.md");
        downloaded.adoptRemoteText("alpha\nbeta (here)\n", "Draft/b.md");
    }
    bed.putDocument("Draft/a.md", "ONE\ntwo\nthree\n");
    bed.putDocument("Draft/b.md", "ALPHA\n");

    // Opened again, it syncs.
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    EXPECT_EQ(client.host->localText("Draft/a.md"), QString("ONE\ntwo\nthree\nfour (here)\n"));
    EXPECT_EQ(bed.serverText("Draft/a.md"), "ONE\ntwo\nthree\nfour (here)\n");
    EXPECT_EQ(client.host->localText("Draft/b.md"), QString("ALPHA\n"));
    ASSERT_EQ(client.host->conflictCopies, 1);
    ASSERT_EQ(client.host->conflictFiles().size(), 1);
    EXPECT_EQ(readBytes(QDir(client.host->workingCopy()).filePath(".velto-conflicts/" + client.host->conflictFiles()[0])),
              "alpha\nbeta (here)\n");
}

TEST(SyncDownloadTest, TheDownloadedBinderIsAgreedSoTheFirstSyncOnlySendsWhatTheOpeningChanged)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const QJsonObject arrival = documentItem(QStringLiteral("22222222-0000-4000-8000-000000000001"),
                                             QStringLiteral("Arrival"), QStringLiteral("Draft/arrival.md"));
    const QByteArray served = manifestWith({arrival});
    bed.putManifest(served);

    // The download writes the server's binder as it came; the opening then
    // renames a file and queues its binder before the first sync.
    const QByteArray renamed = manifestWith(
        {documentItem(QStringLiteral("22222222-0000-4000-8000-000000000001"), QStringLiteral("Arrival"),
                      QStringLiteral("Draft/Arrival.md"))});
    {
        HeadlessHost downloaded(bed.folder("a"));
        downloaded.editManifest(served);
        SyncDownloadBases::record(bed.folder("a"), {},
                                  ServerProjectImporter::DownloadedManifest{served, bed.serverRev()});
    }
    const ServerSyncState recorded(bed.folder("a"));
    EXPECT_EQ(recorded.manifestRev(), bed.serverRev());
    EXPECT_EQ(recorded.manifestBase(), served);

    SyncTestBed::Client &client = bed.addClient("a");
    client.host->editManifest(renamed);
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // The server's binder is the one already here: it is not taken in again
    // over the opening's, which goes up as it is.
    EXPECT_EQ(client.host->manifestAdoptions, 0);
    EXPECT_EQ(itemFileNames(bed.serverManifest()), QStringList{QStringLiteral("Draft/Arrival.md")});
    EXPECT_EQ(itemFileNames(client.host->manifest()), QStringList{QStringLiteral("Draft/Arrival.md")});

    // A later download into the same folder leaves the agreed binder alone.
    SyncDownloadBases::record(bed.folder("a"), {}, ServerProjectImporter::DownloadedManifest{served, 1});
    EXPECT_EQ(ServerSyncState(bed.folder("a")).manifestRev(), bed.serverRev());
}
