/*
 * Checks content digests and the wait for a cloud file to arrive, without a real drive or real
 * time. FakeDrive counts down its status checks and counts download requests, while the pause
 * callback moves a ManualClock on by the time it was asked to wait, so deadlines pass at once. The
 * test of a download in progress keeps one drive and one pause counter throughout, so its expected
 * totals include the earlier steps.
 */
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/CloudFiles.h"
#include "VeltoCore/history/ContentHash.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A cloud drive stand-in: the file arrives after a number of checks.
class FakeDrive final : public CloudFiles::Probe {
public:
    // Mutable because the probe's methods are const, yet have to count their calls.
    mutable int downloadRequests = 0;
    mutable int checksUntilCurrent = 3;
    bool isUbiquitous(const QString &) const override { return true; }
    std::optional<CloudFiles::DownloadStatus> downloadStatus(const QString &) const override
    {
        // Each check uses up one: starting from 3, three checks answer NotDownloaded and the
        // fourth Current.
        if (checksUntilCurrent > 0) {
            --checksUntilCurrent;
            return CloudFiles::DownloadStatus::NotDownloaded;
        }
        return CloudFiles::DownloadStatus::Current;
    }
    void startDownload(const QString &) const override { ++downloadRequests; }
};

} // namespace

TEST(ContentHash, Digests)
{
    EXPECT_EQ(ContentHash::sha256(QString()), ContentHash::sha256(QByteArray()));
    EXPECT_EQ(ContentHash::hex(ContentHash::sha256(QByteArray())),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(ContentHash::shortHex(QByteArray()), QStringLiteral("e3b0c4"));
    // Text is hashed as it is spelt, without normalization: a precomposed é and an e with a
    // combining accent look alike but give different digests.
    EXPECT_NE(ContentHash::sha256(QString::fromUtf8("\xC3\xA9")), ContentHash::sha256(QString::fromUtf8("e\xCC\x81")));
    EXPECT_EQ(ContentHash::sha256(QByteArray("abc")).size(), 32);
}

TEST(CloudFiles, LocalFilesAreNeverPlaceholders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.md");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(CloudFiles::isUbiquitous(path));
    EXPECT_FALSE(CloudFiles::isPlaceholder(path));
    EXPECT_FALSE(CloudFiles::hasNoLocalCopy(path));
    EXPECT_TRUE(CloudFiles::waitUntilDownloaded(path, 30));
    EXPECT_TRUE(CloudFiles::hasNoLocalCopy(dir.filePath("missing.md")));
}

TEST(CloudFiles, AbsentLocalFileDoesNotWaitForTheDeadline)
{
    QTemporaryDir dir;
    ManualClock clock;
    int pauses = 0;
    CloudFiles::WaitOptions options;
    options.clock = &clock;
    options.pause = [&](int ms) { ++pauses; clock.advance(ms); };
    EXPECT_FALSE(CloudFiles::waitUntilDownloaded(dir.filePath("missing.md"), 30, options));
    EXPECT_EQ(pauses, 0);
}

TEST(CloudFiles, WaitsForADownloadInProgress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.md");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    FakeDrive drive;
    ManualClock clock;
    int pauses = 0;
    CloudFiles::WaitOptions options;
    options.probe = &drive;
    options.clock = &clock;
    // The pause has to move the clock, since the wait measures its limit by it; with a still clock
    // the one-second limit below would never be reached.
    options.pause = [&](int ms) { ++pauses; clock.advance(ms); };
    EXPECT_TRUE(CloudFiles::waitUntilDownloaded(path, 30, options));
    EXPECT_EQ(pauses, 3);
    // One request serves the whole wait; it is not sent again at each of the checks that find the
    // file missing.
    EXPECT_EQ(drive.downloadRequests, 1);

    // A limit of zero sends the request and gives up at once.
    drive.checksUntilCurrent = 100;
    EXPECT_FALSE(CloudFiles::waitUntilDownloaded(path, 0, options));
    EXPECT_EQ(drive.downloadRequests, 2);

    // A download that never completes ends at the deadline.
    EXPECT_FALSE(CloudFiles::waitUntilDownloaded(path, 1.0, options));
    // The first wait paused three times, the zero limit not once, and the one-second limit adds
    // four.
    EXPECT_EQ(pauses, 3 + 4);

    // With one check left, the path listed twice brings a single request, the fourth after one
    // from each of the three waits.
    drive.checksUntilCurrent = 1;
    CloudFiles::keepCurrent({path, path}, drive);
    EXPECT_EQ(drive.downloadRequests, 4);
}
