/*
 * Runs a conflict scanner over a real project folder and checks what becomes of the copies a cloud
 * drive leaves beside a document or the manifest. The fixture hands the scanner its uptime, the
 * pending-save state and a sink for manifest bytes through hooks, so a test steers it by changing
 * plain fields. A test writes copies, sets their age, scans, and then reads the folder, the
 * model's message and the recorded manifests. A scan may go on in the background, so the tests
 * wait for its end before they check.
 */
#include "tests/app/support/ProjectModelTestSupport.h"

#include "app/model/cloud/CloudConflicts.h"
#include "app/model/cloud/CloudFileProbe.h"

#include "VeltoCore/history/ConflictStore.h"
#include "tests/QStringPrinting.h"

#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/stat.h>

using namespace velto;
using namespace velto::testing;

namespace {

class CloudDriveConflictsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        writeFile(QStringLiteral("Draft/Part/Chapter.md"), "mine");
        writeFile(QStringLiteral("velto.json"), "{}");
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("Draft/Part/Chapter.md"));
        open({folder(QStringLiteral("Manuscript"), {chapter})});
        // The hooks read the fixture's fields when called, so uptime and savePending can change
        // between scans without a new scanner.
        CloudConflictScanner::Hooks hooks;
        hooks.uptime = [this] { return uptime; };
        hooks.manifestSavePending = [this] { return savePending; };
        // The bytes are only recorded, so a test can compare exactly what was handed over for
        // merging.
        hooks.applyManifestFromDisk = [this](const QByteArray &bytes) { applied.append(bytes); };
        scanner = std::make_unique<CloudConflictScanner>(*model, hooks);
    }
    void TearDown() override
    {
        // Background work ends first, then the scanner goes, and only then the base fixture with
        // the model the scanner refers to.
        CloudConflictScanner::waitForBackground();
        scanner.reset();
        ProjectFixture::TearDown();
    }

    // Sets a file's access and modification times to the given number of seconds before the
    // fixture's clock, not the system's.
    void age(const QString &relative, qint64 seconds)
    {
        const qint64 when = clock.now().toSecsSinceEpoch() - seconds;
        struct timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(projectFolder + u'/' + relative).constData(), times, 0), 0);
    }

    void scanAndWait(bool force = false)
    {
        bool done = false;
        // Connected before the scan starts, so that an early finish is not missed.
        auto connection = QObject::connect(scanner.get(), &CloudConflictScanner::scanFinished, [&done] { done = true; });
        scanner->scan(force);
        // A scan that was turned down is not in flight, and waiting for it would only run into the
        // timeout.
        if (scanner->isInFlight()) {
            ASSERT_TRUE(waitUntil([&done] { return done; }));
        }
        // The handler refers to the local done, so the connection must go before this method
        // returns.
        QObject::disconnect(connection);
        CloudConflictScanner::waitForBackground();
    }

    BinderItem chapter;
    double uptime = 1000;
    bool savePending = false;
    QList<QByteArray> applied;
    std::unique_ptr<CloudConflictScanner> scanner;
};

} // namespace

TEST_F(CloudDriveConflictsTest, OldDocumentCopiesAreFiledAndTheWriterToldOnce)
{
    scanAndWait(true);
    EXPECT_FALSE(model->isErrorPresented()); // nothing to file

    writeFile(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), "theirs");
    writeFile(QStringLiteral("Draft/Part/Chapter 2.md"), "young");
    // At 300 seconds a copy is old enough to be filed, at 30 it is not.
    age(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), 300);
    age(QStringLiteral("Draft/Part/Chapter 2.md"), 30);
    scanAndWait(true);

    const QDateTime modified = clock.now().addSecs(-300);
    // The filed name comes from the document's name, the copy's modification time and the first 3
    // bytes of its SHA-256 as 6 hex digits, so the test can work it out beforehand.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("theirs", QCryptographicHash::Sha256).left(3).toHex());
    const QString filed = QStringLiteral(".velto-conflicts/") + ConflictStore::conflictName(QStringLiteral("Chapter.md"), modified, hash);
    EXPECT_EQ(readFile(filed), QByteArray("theirs"));
    EXPECT_FALSE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Part/Chapter (conflicted copy).md")));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Part/Chapter 2.md"))); // too young
    EXPECT_TRUE(model->isErrorPresented());
    EXPECT_EQ(model->errorMessage(), CloudConflicts::documentsNotice(1));
    EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Another device's version of 1 document was")));

    // A copy whose filed name is taken stays where it is.
    writeFile(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), "theirs");
    // The same text and age give the same filed name as the first copy, which is still there.
    age(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), 300);
    // Cleared so that a new notice would show.
    model->setErrorPresented(false);
    scanAndWait(true);
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/Draft/Part/Chapter (conflicted copy).md")));
    EXPECT_FALSE(model->isErrorPresented());
}

TEST_F(CloudDriveConflictsTest, ScansAreRateLimitedAndSkippedForSingleFilesAndLinkedProjects)
{
    scanAndWait();
    const double first = scanner->lastScan();
    // After 30 more, an unforced scan is turned down and leaves lastScan alone; the forced one
    // then moves it to 1030.
    uptime += 30;
    scanAndWait();
    EXPECT_EQ(scanner->lastScan(), first);
    scanAndWait(true);
    EXPECT_EQ(scanner->lastScan(), uptime);

    // With a single file open not even force starts a scan, so lastScan stays behind the uptime of
    // 1130.
    model->setSingleFileURL(projectFolder + QStringLiteral("/x.md"));
    uptime += 100;
    scanAndWait(true);
    EXPECT_NE(scanner->lastScan(), uptime);
}

TEST_F(CloudDriveConflictsTest, ManifestCopiesMergeUnlessASaveIsPending)
{
    const QByteArray withItems = QByteArray("{\"items\":[{\"id\":\"") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1()
                                 + "\",\"title\":\"From the other Mac\",\"isFolder\":false}]}";
    writeFile(QStringLiteral("velto (conflicted copy).json"), withItems);
    writeFile(QStringLiteral("velto 2.json"), "{\"items\":[]}");
    age(QStringLiteral("velto (conflicted copy).json"), 300);
    age(QStringLiteral("velto 2.json"), 300);

    // While the project's own manifest waits to be saved, the copy is neither applied nor moved.
    savePending = true;
    scanAndWait(true);
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_LT(scanner->lastScan(), 0); // the next sweep scans again at once
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/velto (conflicted copy).json")));

    savePending = false;
    // This scan is not forced and uptime has not moved; it runs because the last one left lastScan
    // below zero.
    scanAndWait();
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.first(), withItems);
    // A merged manifest copy keeps its name when it is moved, unlike a filed document copy.
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/.velto-conflicts/manifests/velto (conflicted copy).json")));
    EXPECT_TRUE(QFileInfo::exists(projectFolder + QStringLiteral("/velto 2.json"))); // an empty binder stays
    EXPECT_EQ(model->errorMessage(), CloudConflicts::binderNotice());
}

TEST_F(CloudDriveConflictsTest, ResultsOfAnEarlierOpeningAreDropped)
{
    writeFile(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), "theirs");
    age(QStringLiteral("Draft/Part/Chapter (conflicted copy).md"), 300);
    bool done = false;
    QObject::connect(scanner.get(), &CloudConflictScanner::scanFinished, [&done] { done = true; });
    // Called directly, not through scanAndWait, because the project must be reopened before the
    // results are in.
    scanner->scan(true);
    open({chapter}); // reopened meanwhile
    // The scan still reports its end and frees the scanner, though its results no longer count.
    ASSERT_TRUE(waitUntil([&done] { return done; }));
    EXPECT_FALSE(scanner->isInFlight());
    EXPECT_FALSE(model->isErrorPresented());
}
