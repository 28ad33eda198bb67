// Side files and side folders of a project someone sent: a FIFO or a link to
// a device in a side file's place never hangs opening or fills the memory,
// and a side folder that is a link leading out of the project takes nothing
// and gives nothing away.

#include "tests/app/support/HostileFilesSupport.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/model/BoardSidecar.h"
#include "app/model/board/BoardAssets.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/cloud/CloudConflicts.h"
#include "app/model/commands/OrphanFiles.h"
#include "tests/QStringPrinting.h"

namespace velto::testing {
namespace {

// Each test begins with the fixture's project already open. The side files and folders are then
// swapped for hostile ones, and either the project is opened again or the code under test is
// called directly.
class HostileSideFilesTest : public OpenedProjectFixture {
protected:
    // Only forms the path. Tests that compare the folder's contents with empty make it themselves
    // first.
    QString outside() const { return temp.filePath(QStringLiteral("outside")); }
};

// No timeout guards this test: a reader that blocked on the FIFO or read the device to its end
// would stall or exhaust the test process itself, so reaching the expectations is already part of
// the result.
TEST_F(HostileSideFilesTest, AFifoOrADeviceInASideFilesPlaceNeitherHangsOpeningNorFillsTheMemory)
{
    const QStringList sideFiles{QStringLiteral(".velto-board.json"), QStringLiteral(".velto-stats.json"),
                                QStringLiteral(".velto-comments.json"), QStringLiteral(".velto-locks.json")};
    struct Case {
        const char *name;
        // Reports whether the object was made, so a case that could not be set up stops the test
        // instead of passing on a missing file.
        std::function<bool(const QString &)> place;
    };
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never reaches an
    // end, so the first tests for hanging and the second for unbounded reading.
    const QList<Case> cases{
        {"a FIFO", [](const QString &path) { return makeFifo(path); }},
        {"a link to /dev/zero", [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const Case &hostile : cases) {
        SCOPED_TRACE(hostile.name);
        for (const QString &name : sideFiles) {
            // The name has to be free, since neither a FIFO nor a link can be made over an
            // existing entry. In the second round this clears the FIFOs left by the first;
            // removing a link leaves its target alone.
            QFile::remove(project + u'/' + name);
            ASSERT_TRUE(hostile.place(project + u'/' + name)) << name.toStdString();
        }
        // Reopened once with all four side files replaced, not once for each.
        storage->openProject(project);
        runtime.runDue();
        model->startWritingStats();
        EXPECT_EQ(model->projectURL(), project);
        // A board file that cannot be used leaves an empty board; it does not stop the project
        // from opening.
        EXPECT_TRUE(ProjectBoardSession::of(*model).boards().boardItems().isEmpty());
    }
}

TEST_F(HostileSideFilesTest, TheGuardedReaderReadsOnlyRegularFilesUpToItsLimit)
{
    const QString folder = temp.filePath(QStringLiteral("reads"));
    QDir().mkpath(folder);
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("/small.json"), "{}"));
    ASSERT_TRUE(makeFifo(folder + QStringLiteral("/fifo")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero")));
    QFile large(folder + QStringLiteral("/large.json"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte past the limit is the smallest size that must be refused. A file of exactly the
    // limit is not tried here.
    ASSERT_TRUE(large.resize(BoundedRead::projectFileLimit + 1)); // sparse: nothing written
    large.close();

    using Status = BoundedRead::FileContent::Status;
    EXPECT_EQ(BoundedRead::read(folder + QStringLiteral("/small.json"), 16).bytes, QByteArray("{}"));
    // The limit here is 1,048,576 bytes. A reader that merely stopped there would return a block
    // of zeros from the device; the expected status is unreadable, not tooLarge, because the kind
    // of file decides before its size does.
    for (const char *name : {"fifo", "zero"}) {
        const BoundedRead::FileContent content = BoundedRead::read(folder + u'/' + QLatin1String(name), 1 << 20);
        EXPECT_EQ(content.status, Status::unreadable) << name;
        EXPECT_TRUE(content.notRegular) << name;
    }
    const BoundedRead::FileContent tooLarge =
        BoundedRead::read(folder + QStringLiteral("/large.json"), BoundedRead::projectFileLimit);
    EXPECT_EQ(tooLarge.status, Status::tooLarge);
    // No truncated beginning is handed back, which a caller could mistake for the whole file.
    EXPECT_TRUE(tooLarge.bytes.isEmpty());
    EXPECT_TRUE(BoundedRead::read(folder + QStringLiteral("/none"), 16).missing());
    // Inside a folder: never through a link that leads out.
    ASSERT_TRUE(QFile::link(project + QStringLiteral("/velto.json"), folder + QStringLiteral("/out.json")));
    // The link's target is a readable regular file, so only its place outside the folder can cause
    // the refusal.
    EXPECT_FALSE(BoundedRead::bytesInside(folder, QStringLiteral("out.json")).has_value());
    // This path leads back to the very file the next line reads, so it is refused for climbing
    // out, not for where it ends.
    EXPECT_FALSE(BoundedRead::bytesInside(folder, QStringLiteral("../reads/small.json")).has_value());
    EXPECT_EQ(BoundedRead::bytesInside(folder, QStringLiteral("small.json")), QByteArray("{}"));
}

TEST_F(HostileSideFilesTest, AManifestTooLargeToHoldIsRefusedBeforeItIsRead)
{
    const QString big = temp.filePath(QStringLiteral("Big.velto"));
    QDir().mkpath(big);
    QFile manifest(big + QStringLiteral("/velto.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    ASSERT_TRUE(manifest.write("{\"items\":[") > 0);
    // The cast comes before the shift because 2 << 30 is 2,147,483,648, one more than a 32-bit int
    // holds.
    ASSERT_TRUE(manifest.resize(qint64(2) << 30)); // 2 GB, sparse
    manifest.close();
    storage->openProject(big);
    // A refused opening leaves the earlier project open, with the reason in the error message.
    EXPECT_EQ(model->projectURL(), project);
    EXPECT_TRUE(model->errorMessage().contains(QStringLiteral("too large"))) << model->errorMessage().toStdString();
}

TEST_F(HostileSideFilesTest, ABoardAssetsLinkToAnOutsideFolderIsLeftAloneWithEverythingInIt)
{
    ASSERT_TRUE(writeBytes(outside() + QStringLiteral("/photo.png"), "picture"));
    ASSERT_TRUE(writeBytes(outside() + QStringLiteral("/.hidden"), "hidden"));
    ASSERT_TRUE(QFile::link(outside(), project + QStringLiteral("/Board Assets")));
    BoardItem object;
    object.id = QUuid::createUuid();
    object.fileName = QStringLiteral("photo.png");
    BoardSidecar::BoardMap boards;
    // The map is passed to both migrations below: the refused one must leave the name as it is,
    // and the successful one rewrites it in place.
    boards.insert(QUuid(), {object});

    EXPECT_FALSE(BoardAssets::migrate(project, boards));
    EXPECT_EQ(boards.value(QUuid()).value(0).fileName, QStringLiteral("photo.png"));
    EXPECT_EQ(fileBytes(outside() + QStringLiteral("/photo.png")), QByteArray("picture"));
    EXPECT_EQ(fileBytes(outside() + QStringLiteral("/.hidden")), QByteArray("hidden"));
    EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/Research/photo.png")));

    // The project's own folder still moves into Research, and only hidden
    // files are removed with it, never anything a link inside points at.
    QFile::remove(project + QStringLiteral("/Board Assets"));
    ASSERT_TRUE(writeBytes(project + QStringLiteral("/Board Assets/photo.png"), "own picture"));
    // A recursive removal that followed this link would empty the outside folder, which the last
    // two expectations would show.
    ASSERT_TRUE(QFile::link(outside(), project + QStringLiteral("/Board Assets/.linked")));
    EXPECT_TRUE(BoardAssets::migrate(project, boards));
    EXPECT_EQ(boards.value(QUuid()).value(0).fileName, QStringLiteral("Research/photo.png"));
    EXPECT_EQ(fileBytes(project + QStringLiteral("/Research/photo.png")), QByteArray("own picture"));
    EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral("/Board Assets")));
    EXPECT_EQ(fileBytes(outside() + QStringLiteral("/photo.png")), QByteArray("picture"));
    EXPECT_EQ(fileBytes(outside() + QStringLiteral("/.hidden")), QByteArray("hidden"));
}

TEST_F(HostileSideFilesTest, SideFoldersThatLeadOutOfTheProjectTakeNothing)
{
    QDir().mkpath(outside());
    // The trash: the orphan pass moves no file out of the project.
    ASSERT_TRUE(writeBytes(project + QStringLiteral("/Draft/unlisted.md"), "Unlisted.\n"));
    QDir(project + QStringLiteral("/.velto-trash")).removeRecursively();
    ASSERT_TRUE(QFile::link(outside(), project + QStringLiteral("/.velto-trash")));
    const OrphanFiles::Options options;
    // The result counts the files moved. The same call gives 1 at the end of this part, once no
    // link is in the way, so the zeros come from the links and not from a file the pass would have
    // skipped anyway.
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 0);
    EXPECT_EQ(fileBytes(project + QStringLiteral("/Draft/unlisted.md")), QByteArray("Unlisted.\n"));
    EXPECT_TRUE(QDir(outside()).isEmpty());

    // A folder inside the trash that leads out is refused the same way.
    QFile::remove(project + QStringLiteral("/.velto-trash"));
    QDir().mkpath(project + QStringLiteral("/.velto-trash"));
    // The trash keeps a file's folder, so unlisted.md would go to .velto-trash/Draft. Checking the
    // trash folder alone would miss this link.
    ASSERT_TRUE(QFile::link(outside(), project + QStringLiteral("/.velto-trash/Draft")));
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 0);
    EXPECT_TRUE(QDir(outside()).isEmpty());
    QFile::remove(project + QStringLiteral("/.velto-trash/Draft"));
    EXPECT_EQ(OrphanFiles::pruneOrphanFiles(*model, options), 1);
    EXPECT_EQ(fileBytes(project + QStringLiteral("/.velto-trash/Draft/unlisted.md")), QByteArray("Unlisted.\n"));

    // The conflicts folder: a sync service's copy is not filed out.
    ASSERT_TRUE(writeBytes(project + QStringLiteral("/Draft/copy.md"), "Copy.\n"));
    QDir(project + QStringLiteral("/.velto-conflicts")).removeRecursively();
    ASSERT_TRUE(QFile::link(outside(), project + QStringLiteral("/.velto-conflicts")));
    // A refused move leaves the copy where it was; the same call succeeds below once the link is
    // gone, making the folder it needs.
    EXPECT_FALSE(CloudConflicts::moveConflictCopy(project, project + QStringLiteral("/Draft/copy.md"),
                                                  QStringLiteral(".velto-conflicts/copy.md")));
    EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral("/Draft/copy.md")));
    EXPECT_TRUE(QDir(outside()).isEmpty());
    QFile::remove(project + QStringLiteral("/.velto-conflicts"));
    EXPECT_TRUE(CloudConflicts::moveConflictCopy(project, project + QStringLiteral("/Draft/copy.md"),
                                                 QStringLiteral(".velto-conflicts/copy.md")));
    EXPECT_EQ(fileBytes(project + QStringLiteral("/.velto-conflicts/copy.md")), QByteArray("Copy.\n"));
}

TEST(PathGuardSideFolders, AreMadeInsideAndRefusedWhenTheyLeadOut)
{
    QTemporaryDir temp;
    const QString root = temp.filePath(QStringLiteral("Project.velto"));
    const QString outside = temp.filePath(QStringLiteral("outside"));
    QDir().mkpath(root);
    QDir().mkpath(outside);
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/out")));
    ASSERT_TRUE(writeBytes(root + QStringLiteral("/file"), "x"));

    EXPECT_TRUE(PathGuard::sideFolder(root, QStringLiteral(".velto-trash/Draft")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/.velto-trash/Draft")).isDir());
    // In turn: the link itself, a path through it, a regular file where a folder is needed, a
    // climb out of the root, and an absolute path.
    for (const char *refused : {"out", "out/deeper", "file", "../outside", "/tmp"})
        EXPECT_FALSE(PathGuard::sideFolder(root, QLatin1String(refused))) << refused;
    // The refusal has to come before any folder is made, or "new" would already exist behind the
    // link.
    EXPECT_FALSE(PathGuard::prepareWrite(root, QStringLiteral("out/new/file.md")));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/new")));
    // Makes the missing parents a and b, so the caller can write the file at once.
    const Result<QString> made = PathGuard::prepareWrite(root, QStringLiteral("a/b/file.md"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/a/b")).isDir());
    EXPECT_TRUE(QDir(outside).isEmpty());
}

} // namespace
} // namespace velto::testing
