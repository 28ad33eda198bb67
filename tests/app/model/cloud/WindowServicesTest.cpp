// The periodic work of an open project, owned and started by the project
// window's services: the status refresh (and with it the daily backup), the
// cloud-drive monitor and its sweeps, the conflict-copy and placeholder
// scans, Sync Now, and the application's activity.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "app/model/cloud/CloudConflicts.h"
#include "app/model/cloud/CloudFileProbe.h"
#include "app/model/cloud/NotDownloadedFiles.h"
#include "app/model/cloud/SyncMonitor.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/model/sync/SyncStatusTimer.h"

#include <QDir>
#include <QFileInfo>

namespace velto::testing {
namespace {

// A cloud drive that holds some files only as placeholders.
class FakeFiles final : public CloudFileProbe {
public:
    QSet<QString> placeholders;
    bool isPlaceholder(const QString &path) const override { return placeholders.contains(QDir::cleanPath(path)); }
    bool isCloudItem(const QString &) const override { return true; }
    void startDownloading(const QString &) override {}
};

class WindowServicesTest : public OpenedProjectFixture {
protected:
    void SetUp() override
    {
        OpenedProjectFixture::SetUp();
        backups = temp.filePath(QStringLiteral("backups"));
        ProjectBackup::Environment environment;
        environment.backupsFolder = backups;
        environment.clock = &runtime.manualClock();
        services().enableBackups(environment);
        services().setCloudFiles(&files, [this] { return uptime; });
    }

    ProjectWindowServices &services() const { return storage->windowServices(); }

    // Waits for a background scan to come back to the main thread.
    template <class Scanner>
    bool scanned(Scanner &scanner)
    {
        bool finished = false;
        QObject::connect(&scanner, &Scanner::scanFinished, [&finished] { finished = true; });
        return waitUntil([&] { return finished || !scanner.isInFlight(); });
    }

    QString backups;
    FakeFiles files;
    double uptime = 1000;
};

TEST_F(WindowServicesTest, NothingRunsUntilStartedAndStartingFollowsTheOpenProject)
{
    EXPECT_FALSE(services().isStarted());
    EXPECT_EQ(services().syncMonitor(), nullptr);
    EXPECT_FALSE(services().statusTimer().isRunning());

    services().start(true);
    ASSERT_NE(services().syncMonitor(), nullptr);
    EXPECT_EQ(QDir::cleanPath(services().syncMonitor()->projectFolder()), QDir::cleanPath(project));
    EXPECT_DOUBLE_EQ(services().syncMonitor()->scheduledInterval(), SyncMonitor::firstSweepSeconds);
    EXPECT_TRUE(services().statusTimer().isRunning());

    // Another opening gets a monitor of its own.
    const QString other = temp.filePath(QStringLiteral("Other.velto"));
    ASSERT_TRUE(copySampleProject(other));
    storage->openProject(other);
    ASSERT_NE(services().syncMonitor(), nullptr);
    EXPECT_EQ(QDir::cleanPath(services().syncMonitor()->projectFolder()), QDir::cleanPath(other));

    // Closing stops all of it.
    ASSERT_TRUE(storage->closeWindow());
    EXPECT_EQ(services().syncMonitor(), nullptr);
    EXPECT_FALSE(services().statusTimer().isRunning());
    EXPECT_FALSE(services().isStarted());
}

TEST_F(WindowServicesTest, ConflictCopiesAreFiledSoonAfterOpening)
{
    const QString path = pathOf(arrivalID);
    const QFileInfo info(path);
    const QString copy = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(" (conflicted copy).md");
    ASSERT_TRUE(writeBytes(copy, "Arrival as the other computer had it."));
    setModifiedDate(copy, model->now().addSecs(-600));

    services().start(true);
    runtime.advance(ProjectWindowServices::forcedConflictScanDelayMs);
    ASSERT_TRUE(scanned(services().conflictScanner()));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(filesHolding(project + QStringLiteral("/.velto-conflicts"),
                           QStringLiteral("Arrival as the other computer had it."))
                  .size(),
              1);
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), CloudConflicts::documentsNotice(1));
}

TEST_F(WindowServicesTest, TheSweepChecksDocumentsAndTheManifestAndFindsPlaceholders)
{
    services().start(true);
    (void)model->documentText(arrivalID);
    model->setDocumentText(QStringLiteral("Open and saved.\n"), arrivalID);
    model->saveAll();
    // Another program writes the document and the manifest.
    ASSERT_TRUE(AtomicFile::write(pathOf(arrivalID), "Written by another program.\n"));
    ProjectManifest theirs = manifestOnDisk();
    theirs.title = QStringLiteral("Retitled Elsewhere");
    ASSERT_TRUE(AtomicFile::write(project + "/velto.json", theirs.encode().value()));
    files.placeholders.insert(QDir::cleanPath(pathOf(lettersID)));

    services().syncMonitor()->sweepTimerFired();
    runtime.runDue();
    EXPECT_EQ(store().text(arrivalID), QStringLiteral("Written by another program.\n"));
    EXPECT_EQ(model->manuscriptTitle(), QStringLiteral("Retitled Elsewhere"));
    // What the sweep found brings the quick cadence back; a sweep that finds
    // nothing new waits longer before the next. (Checked before the event
    // loop turns: the monitor's own timer could fire then.)
    EXPECT_EQ(services().syncMonitor()->idleSweeps(), 0);
    EXPECT_DOUBLE_EQ(services().syncMonitor()->scheduledInterval(), SyncMonitor::firstSweepSeconds);
    services().syncMonitor()->sweepTimerFired();
    runtime.runDue();
    EXPECT_DOUBLE_EQ(services().syncMonitor()->scheduledInterval(), SyncMonitor::cadenceInterval(1, false));
    ASSERT_TRUE(scanned(services().notDownloadedFiles()));
    EXPECT_EQ(services().notDownloadedFiles().notDownloadedIDs(), IdSet{lettersID});
}

TEST_F(WindowServicesTest, TheStatusRefreshMakesTheDailyBackupAndShowsTheSyncPhase)
{
    services().start(true);
    // The first refresh finds no backup of today: it saves and makes one.
    services().statusTimer().fireForTesting();
    ASSERT_TRUE(waitUntil([&] { return ProjectBackup::listProjectBackups(project, backups).size() == 1; }, 30000));
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));

    model->setDocumentText(QStringLiteral("Not saved yet.\n"), arrivalID);
    services().statusTimer().fireForTesting();
    ASSERT_TRUE(waitUntil([&] { return services().syncStatus().phase().kind == SyncPhase::Kind::saving; }));
    model->saveAll();
    services().statusTimer().fireForTesting();
    ASSERT_TRUE(waitUntil([&] { return !services().syncStatus().phase().isBusy(); }));
    // One backup a day.
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 1);
}

// The opening writes its manifest after the window took the binder (a
// large one on the writer thread): the day's backup follows that write,
// and the opening itself neither saves again nor waits for it.
TEST_F(WindowServicesTest, AnOpeningTakesTheDaysBackupOnceItsManifestWriteHasLanded)
{
    storage->manifestPersistence().setBackgroundWriteThreshold(0);
    storage->openProject(project);
    const QString dayKey = QString::fromUtf16(ProjectBackup::lastDailyBackupKeyPrefix) + model->projectURL();
    EXPECT_FALSE(prefs.date(dayKey)) << "the backup was taken inside the opening";
    ASSERT_TRUE(waitUntil([&] { return ProjectBackup::listProjectBackups(project, backups).size() == 1; }, 30000));
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_TRUE(prefs.date(dayKey));
    EXPECT_FALSE(storage->manifestPersistence().hasPendingWrite());
}

TEST_F(WindowServicesTest, NoTimedWorkWhileTheApplicationIsInTheBackground)
{
    services().start(false);
    EXPECT_FALSE(services().statusTimer().isRunning());
    ASSERT_NE(services().syncMonitor(), nullptr);
    EXPECT_LT(services().syncMonitor()->scheduledInterval(), 0);

    services().setApplicationActive(true);
    EXPECT_TRUE(services().statusTimer().isRunning());
    // Back in front: one sweep at once, the next after 4 s.
    EXPECT_DOUBLE_EQ(services().syncMonitor()->scheduledInterval(), 4.0);

    services().setApplicationActive(false);
    EXPECT_FALSE(services().statusTimer().isRunning());
    EXPECT_LT(services().syncMonitor()->scheduledInterval(), 0);
}

// The window's status follows the truth even where the rest of the
// periodic work does not run: saving only while something is unsaved.
TEST_F(WindowServicesTest, TheStatusAloneFollowsTheSavesInFront)
{
    // The first refresh makes the day's backup, which saves everything.
    services().startStatusUpdates(true);
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_TRUE(services().statusTimer().isRunning());
    EXPECT_EQ(services().syncMonitor(), nullptr) << "no sweeps";
    model->setDocumentText(QStringLiteral("Typed a moment ago.\n"), arrivalID);
    services().statusTimer().fireForTesting();
    ASSERT_TRUE(waitUntil([&] { return services().syncStatus().phase().kind == SyncPhase::Kind::saving; }));
    model->saveAll();
    services().statusTimer().fireForTesting();
    ASSERT_TRUE(waitUntil([&] { return !services().syncStatus().phase().isBusy(); }));
    services().setApplicationActive(false);
    EXPECT_FALSE(services().statusTimer().isRunning());
    services().setApplicationActive(true);
    EXPECT_TRUE(services().statusTimer().isRunning());
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
}

TEST_F(WindowServicesTest, SyncNowSavesChecksAndHurriesTheMonitor)
{
    services().start(true);
    const QString text = QStringLiteral("Saved by Sync Now.\n");
    model->setDocumentText(text, arrivalID);
    services().syncMonitor()->sweepTimerFired();
    services().syncMonitor()->sweepTimerFired();
    ASSERT_GT(services().syncMonitor()->idleSweeps(), 0);

    services().syncNow();
    EXPECT_EQ(fileBytes(pathOf(arrivalID)), text.toUtf8());
    EXPECT_EQ(services().syncMonitor()->idleSweeps(), 0);
    EXPECT_DOUBLE_EQ(services().syncMonitor()->scheduledInterval(), SyncMonitor::firstSweepSeconds);
    EXPECT_TRUE(!services().syncStatus().phase().isBusy());
}

} // namespace
} // namespace velto::testing
