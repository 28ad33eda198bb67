// A working copy that was downloaded but never synced, edited while the
// server is out of reach, and opened again: the downloaded texts are the
// merge bases; where no base is known, the local text is kept as a
// conflict copy (and the writer told), never merged against nothing.
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/cloud/ServerHash.h"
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
