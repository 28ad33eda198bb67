/*
 * Runs FolderWatcher on a temporary folder with real file changes. The watcher delivers events in
 * batches to a callback that stores them, and the tests wait in the event loop until the kind they
 * expect has turned up for a path. Because kinds are merged over all batches, a test does not
 * depend on how the changes were split. Files written before the watcher is made are the starting
 * state; only later changes count as events.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/watch/FolderWatcher.h"

using namespace velto;
using namespace velto::testing;

namespace {

class FolderWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        root = temp.path();
    }
    // Missing parent folders are made as well, so one call can cause events for several levels.
    // Opening for writing empties an existing file, which is why a second call on a path shows up
    // as a modification. The file is closed on return.
    void write(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A budget of 0 leaves the number of watches to the watcher itself. The root is read at this
    // moment, so a test that wants another one must set it beforehand.
    std::unique_ptr<FolderWatcher> watch(int budget = 0)
    {
        return std::make_unique<FolderWatcher>(
            root, 20, [this](const QList<FolderEvent> &batch) { batches.append(batch); }, nullptr, budget);
    }
    // The merged kinds seen for a path over every batch so far.
    quint32 kindsOf(const QString &relative) const
    {
        quint32 kinds = 0;
        for (const auto &batch : batches)
            for (const FolderEvent &event : batch)
                if (event.path == root + u'/' + relative)
                    kinds |= event.kinds;
        return kinds;
    }
    // A mask with several kinds counts as seen as soon as one of its bits is.
    bool seen(const QString &relative, quint32 kind) const { return (kindsOf(relative) & kind) != 0; }

    QTemporaryDir temp;
    QString root;
    QList<QList<FolderEvent>> batches;
};

} // namespace

TEST_F(FolderWatcherTest, ReportsChangesAtAnyDepthAndWatchesNewFolders)
{
    write(QStringLiteral("Draft/one.md"));
    write(QStringLiteral("Research/Deep/Deeper/a.pdf"));
    write(QStringLiteral(".git/objects/x"));
    const auto watcher = watch();
    ASSERT_TRUE(watcher->isWatching());
    // The root, Draft, Research, Deep, Deeper; hidden folders are not entered.
    EXPECT_EQ(watcher->watchCount(), 5);

    write(QStringLiteral("Research/Deep/Deeper/a.pdf"), "changed");
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("Research/Deep/Deeper/a.pdf"), FolderEvent::Modified); }));

    // A folder made after the start is watched, and a file that landed in
    // it before its watch existed is still reported as created.
    QDir().mkpath(root + QStringLiteral("/Notes/New"));
    write(QStringLiteral("Notes/New/quick.md"));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("Notes/New/quick.md"), FolderEvent::Created); }));
    EXPECT_TRUE(seen(QStringLiteral("Notes"), FolderEvent::IsDirectory | FolderEvent::Created));
    write(QStringLiteral("Notes/New/later.md"));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("Notes/New/later.md"), FolderEvent::Created); }));

    // Each path once per batch, kinds merged.
    for (const auto &batch : std::as_const(batches)) {
        QSet<QString> paths;
        // std::exchange() returns the set as it was before this event and stores the set with the
        // path added, so a path is looked up only among earlier events of the same batch.
        for (const FolderEvent &event : batch)
            EXPECT_FALSE(std::exchange(paths, paths + QSet<QString>{event.path}).contains(event.path)) << qPrintable(event.path);
    }
}

TEST_F(FolderWatcherTest, MovedFoldersAreFollowedUnderTheirNewPath)
{
    write(QStringLiteral("Research/Old/a.pdf"));
    const auto watcher = watch();
    ASSERT_TRUE(QDir(root).rename(QStringLiteral("Research/Old"), QStringLiteral("Research/New")));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("Research/New"), FolderEvent::Renamed); }));
    EXPECT_TRUE(seen(QStringLiteral("Research/Old"), FolderEvent::Renamed));

    write(QStringLiteral("Research/New/b.pdf"));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("Research/New/b.pdf"), FolderEvent::Created); }));
    // An inotify watch stays with the folder when it is renamed. If the watcher kept the old path
    // for it, the new file would be reported below Research/Old.
    EXPECT_EQ(kindsOf(QStringLiteral("Research/Old/b.pdf")), 0u);

    // A move between two watched folders has to be reported at both ends, and for a file neither
    // end carries the directory bit.
    ASSERT_TRUE(QFile::rename(root + QStringLiteral("/Research/New/b.pdf"), root + QStringLiteral("/c.pdf")));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("c.pdf"), FolderEvent::Renamed); }));
    EXPECT_TRUE(seen(QStringLiteral("Research/New/b.pdf"), FolderEvent::Renamed));
    EXPECT_FALSE(seen(QStringLiteral("c.pdf"), FolderEvent::IsDirectory));
}

TEST_F(FolderWatcherTest, StaysWithinItsWatchBudget)
{
    for (const char *folder : {"a/b/c", "d/e", "f"})
        QDir().mkpath(root + u'/' + QLatin1String(folder));
    EXPECT_GT(FolderWatcher::userWatchLimit(), 0);
    // Six folders and the root make seven in all, so a budget of 3 covers the root and two of a, d
    // and f. The unlimited watcher further down reaches all 7.
    const auto watcher = watch(3);
    EXPECT_EQ(watcher->watchCount(), 3);
    EXPECT_TRUE(watcher->watchLimitReached());
    // Breadth first: the root and its first folders are the ones watched.
    write(QStringLiteral("top.md"));
    ASSERT_TRUE(waitUntil([&] { return seen(QStringLiteral("top.md"), FolderEvent::Created); }));

    const auto roomy = watch();
    EXPECT_EQ(roomy->watchCount(), 7);
    EXPECT_FALSE(roomy->watchLimitReached());
    // Its own budget is at most half of the user's limit. The lower bound of 1 matters for a limit
    // of 1, where the division gives 0.
    EXPECT_LE(roomy->watchBudget(), std::max<qint64>(FolderWatcher::userWatchLimit() / 2, 1));
}

TEST_F(FolderWatcherTest, AMissingFolderIsNotWatched)
{
    root = temp.filePath(QStringLiteral("absent"));
    const auto watcher = watch();
    EXPECT_FALSE(watcher->isWatching());
}

TEST_F(FolderWatcherTest, AFlushDeliversWhatTheKernelHoldsWithoutWaitingForTheNotifier)
{
    write(QStringLiteral("Draft/one.md"));
    const auto watcher = watch();
    ASSERT_TRUE(watcher->isWatching());
    // Written, then flushed before any event is handled: one batch with
    // the writes, and nothing left for a later one.
    write(QStringLiteral("Draft/one.md"), "changed");
    write(QStringLiteral("Draft/two.md"));
    // The event loop has not run since the writes, so the batch can only come from this call.
    watcher->flush();
    ASSERT_EQ(batches.size(), 1);
    EXPECT_TRUE(seen(QStringLiteral("Draft/one.md"), FolderEvent::Modified));
    EXPECT_TRUE(seen(QStringLiteral("Draft/two.md"), FolderEvent::Created));
    // Gives a delayed batch time to arrive; a change delivered twice would show up as a second
    // one.
    spin(100);
    EXPECT_EQ(batches.size(), 1);
}
