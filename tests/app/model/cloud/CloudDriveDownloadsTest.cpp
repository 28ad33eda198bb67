/*
 * Checks how cloud files that are not yet on the disk are found and waited for, with a fake drive
 * in place of a real one. The drive says which files are placeholders, and the fixture's sleep
 * hook moves a fake clock and polls the drive, so files arrive while the tested code waits and a
 * limit of 90 seconds costs no real time. A scan only lists the placeholders, while
 * ensureFilesDownloaded waits for them and names those still absent.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/cloud/CloudDownloads.h"
#include "app/model/cloud/CloudFileProbe.h"
#include "app/model/cloud/NotDownloadedFiles.h"
#include "tests/QStringPrinting.h"

#include <QMutex>
#include <QSet>

using namespace velto;
using namespace velto::testing;

namespace {

// Placeholders arrive after a number of polls (or never).
class SlowDrive final : public CloudFileProbe {
public:
    QHash<QString, int> pollsLeft; // file name → polls until it arrives; -1 never
    // Guards both containers, since the probe may be asked from a background thread; mutable
    // because isPlaceholder is const.
    mutable QMutex mutex;
    QSet<QString> requested;
    bool isPlaceholder(const QString &path) const override
    {
        QMutexLocker lock(&mutex);
        // A file missing from the table counts as 0, so it is present; a positive count and -1
        // both mean a placeholder. The lookup goes by bare file name, whatever the folder.
        return pollsLeft.value(QFileInfo(path).fileName(), 0) != 0;
    }
    bool isCloudItem(const QString &) const override { return true; }
    void startDownloading(const QString &path) override
    {
        QMutexLocker lock(&mutex);
        requested.insert(QFileInfo(path).fileName());
    }
    void poll()
    {
        QMutexLocker lock(&mutex);
        for (auto it = pollsLeft.begin(); it != pollsLeft.end(); ++it) {
            // Only positive counts go down: 2 becomes 1, then 0, and the file has arrived after
            // two polls. A count of -1 stays, so that file never arrives.
            if (it.value() > 0)
                --it.value();
        }
    }
};

class CloudDriveDownloadsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        for (const char *name : {"One.md", "Two.md", "Three.md", "Four.md"})
            writeFile(QStringLiteral("Draft/") + QLatin1StringView(name), "x");
        open({document(QStringLiteral("One"), QStringLiteral("One.md")), document(QStringLiteral("Two"), QStringLiteral("Two.md")),
              document(QStringLiteral("Three"), QStringLiteral("Three.md")), document(QStringLiteral("Four"), QStringLiteral("Four.md")),
              folder(QStringLiteral("Folder"))});
        NotDownloadedFiles::Hooks hooks;
        hooks.uptime = [this] { return uptime; };
        hooks.probe = &drive;
        // Each sleep is one poll of the drive, however long it is.
        hooks.sleep = [this](double seconds) {
            fakeTime += seconds;
            drive.poll();
        };
        // Waiting is measured on fakeTime and the pause between scans on uptime, so a test moves
        // each without the other.
        hooks.waitClock = [this] { return fakeTime; };
        files = std::make_unique<NotDownloadedFiles>(*model, hooks);
    }
    void TearDown() override
    {
        // Background work may still use the drive and the hooks, which belong to this fixture, so
        // it must end before anything is torn down.
        NotDownloadedFiles::waitForBackground();
        files.reset();
        ProjectFixture::TearDown();
    }

    SlowDrive drive;
    double uptime = 100;
    double fakeTime = 0;
    std::unique_ptr<NotDownloadedFiles> files;
};

} // namespace

TEST_F(CloudDriveDownloadsTest, ScanPublishesPlaceholdersAtMostEvery15Seconds)
{
    drive.pollsLeft = {{QStringLiteral("Two.md"), -1}};
    int changes = 0;
    QObject::connect(files.get(), &NotDownloadedFiles::notDownloadedIDsChanged, [&changes] { ++changes; });
    files->scan();
    ASSERT_TRUE(waitUntil([&] { return !files->isInFlight(); }));
    EXPECT_EQ(files->notDownloadedIDs().size(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(drive.requested.isEmpty()); // the scan requests nothing

    // An empty table means that Two.md has arrived, but the published list learns of it only from
    // another scan.
    drive.pollsLeft.clear();
    // Ten seconds after the first scan no new one starts; at twenty the 15 seconds are over and it
    // runs.
    uptime += 10;
    files->scan();
    EXPECT_FALSE(files->isInFlight());
    uptime += 10;
    files->scan();
    ASSERT_TRUE(waitUntil([&] { return !files->isInFlight(); }));
    EXPECT_TRUE(files->notDownloadedIDs().isEmpty());
    EXPECT_EQ(changes, 2);
    // The folder has no file, so five binder items give four files.
    EXPECT_EQ(NotDownloadedFiles::binderFiles(*model).size(), 4);
}

TEST_F(CloudDriveDownloadsTest, EnsureWaitsForArrivalsAndNamesWhatIsMissing)
{
    struct Case {
        const char *name;
        QHash<QString, int> polls;
        double limit;
        // -1 means that the waiting callback is not called, which is expected when nothing is
        // missing.
        int waitingCount;
        QStringList missing;
    } cases[] = {
        {"all present", {}, 90, -1, {}},
        {"three arrive", {{QStringLiteral("One.md"), 2}, {QStringLiteral("Two.md"), 3}, {QStringLiteral("Four.md"), 1}}, 90, 3, {}},
        {"one never arrives", {{QStringLiteral("Three.md"), -1}}, 90, 1, {QStringLiteral("Three")}},
        {"no time at all", {{QStringLiteral("One.md"), 1}, {QStringLiteral("Two.md"), 1}}, 0, 2,
         {QStringLiteral("One"), QStringLiteral("Two")}},
    };
    for (const Case &c : cases) {
        drive.pollsLeft = c.polls;
        fakeTime = 0;
        // Starts at -1 in each round, so that a callback that never came can be told from a count
        // of 0.
        int waiting = -1;
        std::optional<QStringList> answer;
        files->ensureFilesDownloaded([&waiting](int count) { waiting = count; }, c.limit,
                                     [&answer](const QStringList &titles) { answer = titles; });
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); })) << c.name;
        EXPECT_EQ(waiting, c.waitingCount) << c.name;
        EXPECT_EQ(*answer, c.missing) << c.name;
        // The wait also updates the published list, which ends up holding just the missing files.
        EXPECT_EQ(files->notDownloadedIDs().size(), c.missing.size()) << c.name;
        // A file that never comes must use up the whole limit on the fake clock. The row with
        // limit 0 is left out, as it has to answer without waiting.
        if (c.limit == 90 && !c.missing.isEmpty()) {
            EXPECT_GE(fakeTime, 90) << c.name;
        }
    }
}

TEST_F(CloudDriveDownloadsTest, PlaceholdersUnderAFolderIncludeHiddenAndUnlistedFiles)
{
    // This file is in no binder item and lies in a hidden folder, so only a walk through the disk
    // can find it.
    writeFile(QStringLiteral(".hidden/cloud.bin"), "x");
    drive.pollsLeft = {{QStringLiteral("cloud.bin"), -1}, {QStringLiteral("One.md"), -1}};
    QStringList found = CloudDownloads::notDownloadedCloudFiles(projectFolder, drive);
    // The order of the walk is not part of the result, so it is sorted; the dot of .hidden comes
    // before the D of Draft.
    found.sort();
    EXPECT_EQ(found, (QStringList{projectFolder + QStringLiteral("/.hidden/cloud.bin"), projectFolder + QStringLiteral("/Draft/One.md")}));

    // The platform probe knows no placeholders; reading one byte never fails loudly.
    EXPECT_FALSE(CloudFileProbe::platform()->isPlaceholder(projectFolder + QStringLiteral("/Draft/One.md")));
    CloudDownloads::requestDownloadByReading(projectFolder + QStringLiteral("/missing"));
    // The file is already there, so nothing is left to name as missing.
    EXPECT_TRUE(CloudDownloads::downloadCloudFilesAndWait({projectFolder + QStringLiteral("/Draft/One.md")}, 5,
                                                          *CloudFileProbe::platform()).isEmpty());
}
