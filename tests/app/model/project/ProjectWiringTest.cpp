// The collaborators a project window owns, reached through the model's
// services once a project folder is opened through ProjectStorage.

#include "tests/app/support/OpenedProjectSupport.h"

#include "app/model/project/NestedStores.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/sync/DocumentSyncEvents.h"

#include <QDir>

namespace velto::testing {
namespace {

// The match is copied out, so the caller's item does not follow later changes to the tree. With
// two items of the same title, the first one in the flattened order wins.
std::optional<BinderItem> itemTitled(const BinderItem &root, const QString &title)
{
    // The depth that comes with each item is ignored, so a title is found at whatever level it
    // sits.
    for (const auto &[item, depth] : root.flattened(0))
        if (item.title == title)
            return item;
    return std::nullopt;
}

class ProjectWiringTest : public OpenedProjectFixture {
protected:
    // Uses `temp`, `model`, `storage` and `runtime`, so all four must exist by the time this runs.
    void beforeOpening() override
    {
        backups = temp.filePath(QStringLiteral("backups"));
        // The name expected as the lock's author further down.
        model->services().collaboratorName = [] { return QStringLiteral("Orla"); };
        ProjectBackup::Environment environment;
        environment.backupsFolder = backups;
        // The environment keeps a pointer to the fixture's manual clock, so a test can move the
        // backups' time on without waiting for it.
        environment.clock = &runtime.manualClock();
        storage->windowServices().enableBackups(environment);
    }

    QList<EditingLock> locksOnDisk() const
    {
        // Lock changes go through a queue. Without this wait the file could be read before the
        // change under test has reached it.
        EditingLocks::waitForQueue();
        return EditingLockFile::read(QDir(project).filePath(QString::fromUtf16(EditingLockFile::fileName)));
    }

    QString backups;
};

TEST_F(ProjectWiringTest, EditsPublishTheWritersLockUntilTheWindowCloses)
{
    EditingLocks &locks = storage->windowServices().editingLocks();
    ASSERT_EQ(QDir::cleanPath(locks.projectFolder()), QDir::cleanPath(project));
    int changes = 0;
    QObject::connect(&model->editingLocksStore(), &EditingLocksStore::locksChanged, [&] { ++changes; });

    model->selectItem(arrivalID);
    model->setDocumentText(QStringLiteral("Orla never reached the island.\n"), arrivalID);
    const QList<EditingLock> written = locksOnDisk();
    // Asserted rather than expected, because `first()` on an empty list is invalid.
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.first().documentID, arrivalID);
    EXPECT_EQ(written.first().author, QStringLiteral("Orla"));
    EXPECT_TRUE(written.first().lastEditedAt);
    // The signal may come later than the write to the file, so it is waited for, and one or more
    // emissions will do.
    EXPECT_TRUE(waitUntil([&] { return changes > 0; }));

    storage->closeWindow();
    EXPECT_TRUE(locksOnDisk().isEmpty());
}

TEST_F(ProjectWiringTest, StoreEventsReachTheSyncEvents)
{
    const quint64 before = model->editTicker().tick();
    // Asserted before the call, so a callback that was not installed ends the test here instead of
    // being called.
    ASSERT_TRUE(model->services().externalChange);
    model->services().externalChange(arrivalID);
    // Asks only that the ticker moved on, not by how many steps.
    EXPECT_GT(model->editTicker().tick(), before);
    EXPECT_TRUE(storage->windowServices().syncEvents().lastRemoteSyncActivity());

    ASSERT_TRUE(model->services().cloudConflictPreserved);
    model->services().cloudConflictPreserved(arrivalID);
    ASSERT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), DocumentSyncEvents::cloudConflictText(model->itemWithID(arrivalID)->title));
}

TEST_F(ProjectWiringTest, BacksUpOnOpeningOnceADayAndWhenTheWindowCloses)
{
    // Once the opening's own manifest write has landed.
    EXPECT_TRUE(waitUntil([&] { return ProjectBackup::listProjectBackups(project, backups).size() == 1; }, 30000));
    // Waits for the backup work to end before counting again, so a surplus archive still being
    // made would show up as a second one.
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 1);

    // Opening again the same day makes no second daily archive.
    storage->windowServices().projectRefreshed();
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 1);

    // Time moves on between the two archives, so the closing one is made at a later moment than
    // the opening one and the count goes from 1 to 2.
    runtime.manualClock().advance(120 * 1000);
    storage->closeWindow(true);
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 2);
}

TEST_F(ProjectWiringTest, DesktopLinkAndPasteServicesAreInstalledAndTakenBack)
{
    EXPECT_TRUE(model->services().revealPath);
    EXPECT_TRUE(model->services().pasteImage);
    ASSERT_TRUE(model->services().openWikilink);
    model->services().openWikilink(QStringLiteral("Notes/Harbour Master"), arrivalID);
    // The link's path is taken apart at the slash: afterwards the binder must hold an item titled
    // "Harbour Master" and one titled "Notes", not a single item with the whole path as its title.
    const std::optional<BinderItem> created = itemTitled(model->root(), QStringLiteral("Harbour Master"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(itemTitled(model->root(), QStringLiteral("Notes")));

    // The model outlives the storage here. The callbacks must be emptied when the storage goes, or
    // the model could still call into an object that no longer exists.
    storage.reset();
    EXPECT_FALSE(model->services().openWikilink);
    EXPECT_FALSE(model->services().externalChange);
    EXPECT_FALSE(model->services().noteLocalEditForLocks);
}

TEST_F(ProjectWiringTest, ManifestHashesMoveToTheNewestEndAndStayBounded)
{
    ManifestPersistence &persistence = storage->manifestPersistence();
    // Pads on the left to 32 bytes, so 1 becomes thirty-one zeros and a 1, and different numbers
    // give different hashes.
    const auto hashOf = [](int n) { return QByteArray::number(n).rightJustified(32, '0'); };
    persistence.resetManifestMergeState();
    persistence.rememberManifestHash(hashOf(1));
    persistence.rememberManifestHash(hashOf(2));
    // Remembering 1 again moves it instead of adding it twice: [1, 2] becomes [2, 1].
    persistence.rememberManifestHash(hashOf(1));
    EXPECT_EQ(persistence.manifestSeenHashes(), QList<QByteArray>({hashOf(2), hashOf(1)}));

    // Runs one time more than the bound. The 1 and 2 left from above move to the end as they come
    // up again, so just one hash too many is given and the oldest, 0, is dropped. With a bound of
    // 4, the list would go from [0, 1, 2, 3] to [1, 2, 3, 4].
    for (int n = 0; n <= ManifestPersistence::maxSeenHashes; ++n)
        persistence.rememberManifestHash(hashOf(n));
    EXPECT_EQ(persistence.manifestSeenHashes().size(), ManifestPersistence::maxSeenHashes);
    EXPECT_FALSE(persistence.manifestSeenHashes().contains(hashOf(0)));
    EXPECT_EQ(persistence.manifestSeenHashes().last(), hashOf(ManifestPersistence::maxSeenHashes));
}

} // namespace
} // namespace velto::testing
