/*
 * Runs real backups of a small project in a temporary folder and reads the zip archives back to
 * check what went in, what stayed out and when a backup is made at all. The fixture's environment
 * carries the backups folder, a manual clock and a fake cloud probe into performBackup and the
 * Scheduler, and a test changes it before it hands it over. Archive names come from the clock to
 * the second, so a test that wants a further archive has to advance the clock first. Scheduled
 * daily backups finish in the background and are waited for through the Group, while closing
 * backups are complete when the call returns.
 */
#include "app/model/backup/BackupCopies.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/core/Preferences.h"
#include "app/archive/MiniZip.h"

#include "VeltoCore/foundation/Clock.h"
#include "tests/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;

namespace {

// Creates missing parent folders and replaces a file that is already there. A failed ASSERT leaves
// only this helper, not the calling test, and it needs the void return type.
void writeProjectFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void makeSizedFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size)); // sparse: quick to make
}

// Stands in for the cloud client. Paths are compared in their cleanPath form, so a test must clean
// what it puts into placeholders or the lookup misses. A set holds the requests, so asking twice
// for one file counts once.
class FakeProbe final : public CloudFileProbe {
public:
    QSet<QString> placeholders;
    QSet<QString> requested;
    bool isPlaceholder(const QString &path) const override { return placeholders.contains(QDir::cleanPath(path)); }
    // With every path a cloud item, the placeholders set alone decides which files count as not
    // downloaded.
    bool isCloudItem(const QString &) const override { return true; }
    void startDownloading(const QString &path) override { requested.insert(QDir::cleanPath(path)); }
};

// Maps entry names to their data. An unreadable archive is recorded as a failure and gives an
// empty map, so a later check that some name is absent would hold for it too; the EXPECT here is
// what reports the problem. If a name occurred twice, the later entry would replace the earlier
// one.
QMap<QString, QByteArray> archiveContents(const QString &path)
{
    QMap<QString, QByteArray> contents;
    auto entries = MiniZip::readEntries(path);
    EXPECT_TRUE(entries.ok()) << entries.error().toStdString();
    if (entries.ok()) {
        for (const MiniZip::Entry &entry : *entries)
            contents.insert(entry.name, entry.data);
    }
    return contents;
}

// Each test gets its own temporary folder, clock and probe. The environment points at the
// fixture's clock, so background backups have to be finished before the fixture is destroyed.
class BackupProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = dir.filePath(QStringLiteral("Novel.velto"));
        backups = dir.filePath(QStringLiteral("Backups"));
        writeProjectFile(project + QStringLiteral("/velto.json"), "{\"items\":[]}");
        writeProjectFile(project + QStringLiteral("/.velto-locks.json"), "[]");
        // Holds a key that must never reach an archive; the lock file written above it, also
        // hidden, does belong in one.
        writeProjectFile(project + QStringLiteral("/.velto-server-link.json"), "{\"key\":\"secret\"}");
        writeProjectFile(project + QStringLiteral("/Draft/One.md"), QByteArray("Once upon a time.\n").repeated(50));
        // Reachable from the project only through the link made next. A backup that followed links
        // would store it as Draft/outside/private.txt.
        writeProjectFile(dir.filePath(QStringLiteral("outside/private.txt")), "not part of the project");
        QFile::link(dir.filePath(QStringLiteral("outside")), project + QStringLiteral("/Draft/outside"));
        environment.backupsFolder = backups;
        environment.clock = &clock;
        environment.probe = probe;
    }

    QTemporaryDir dir;
    QString project;
    QString backups;
    // The odd five seconds show up in the archive name: 12:00:05 becomes 120005.
    ManualClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0, 5))};
    std::shared_ptr<FakeProbe> probe = std::make_shared<FakeProbe>();
    ProjectBackup::Environment environment;
};

} // namespace

TEST_F(BackupProjectTest, ArchiveHoldsTheProjectFolderPrivatelyWithLinksAsLinksAndNoCloudKeys)
{
    const auto archive = ProjectBackup::performBackup(project, 0, environment);
    ASSERT_TRUE(archive.has_value());
    // The project folder's name loses its .velto ending and gains the clock's date and time.
    EXPECT_EQ(QFileInfo(*archive).fileName(), QStringLiteral("Novel 2026-06-01-120005.zip"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(*archive).constData(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: reading and writing for the
    // owner, nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const auto contents = archiveContents(*archive);
    // Folders have entries of their own, told apart by the trailing slash.
    EXPECT_TRUE(contents.contains(QStringLiteral("Novel.velto/")));
    EXPECT_EQ(contents.value(QStringLiteral("Novel.velto/velto.json")), QByteArray("{\"items\":[]}"));
    EXPECT_TRUE(contents.contains(QStringLiteral("Novel.velto/.velto-locks.json")));
    EXPECT_TRUE(contents.contains(QStringLiteral("Novel.velto/Draft/One.md")));
    EXPECT_FALSE(contents.contains(QStringLiteral("Novel.velto/.velto-server-link.json")));
    // The link is stored as its target text; nothing outside the project is read.
    EXPECT_EQ(contents.value(QStringLiteral("Novel.velto/Draft/outside")),
              QFile::encodeName(dir.filePath(QStringLiteral("outside"))));
    EXPECT_FALSE(contents.contains(QStringLiteral("Novel.velto/Draft/outside/private.txt")));
    // The two notes are written only when something was left out, and here nothing was.
    EXPECT_FALSE(contents.contains(QStringLiteral("Large files - read me.txt")));
    EXPECT_FALSE(contents.contains(QStringLiteral("Not downloaded - read me.txt")));
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups), QStringList{*archive});

    // Same second again: the name is taken, nothing is replaced, no partial stays.
    const QByteArray before = [&] { QFile f(*archive); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    writeProjectFile(project + QStringLiteral("/Draft/Two.md"), "two");
    EXPECT_FALSE(ProjectBackup::performBackup(project, 0, environment).has_value());
    const QByteArray after = [&] { QFile f(*archive); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(before, after);
    // Hidden files are counted too, so a leftover partial under a dot name would make this more
    // than one.
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(BackupProjectTest, LargeAndUndownloadedFilesStayOutAndAreListed)
{
    // The mirror beside the archive is a real copy: with the standard 25 MB a
    // run would write 25 MB, so the test draws the line at 1 MB.
    const qint64 threshold = qint64(1) << 20;
    // The limit itself already counts as large: 1048575 bytes go into the archive, 1048576 stay
    // out.
    environment.largeFileThreshold = threshold;
    makeSizedFile(project + QStringLiteral("/Research/just-below.bin"), threshold - 1);
    makeSizedFile(project + QStringLiteral("/Research/scan.pdf"), threshold);
    // Both large and not downloaded. It must appear in the note on undownloaded files only, since
    // there is no local content to mirror.
    makeSizedFile(project + QStringLiteral("/Research/cloud.mov"), threshold);
    writeProjectFile(project + QStringLiteral("/Draft/Away.md"), "placeholder");
    probe->placeholders = {QDir::cleanPath(project + QStringLiteral("/Draft/Away.md")),
                           QDir::cleanPath(project + QStringLiteral("/Research/cloud.mov"))};

    const auto archive = ProjectBackup::performBackup(project, 0, environment);
    ASSERT_TRUE(archive.has_value());
    // Leaving a placeholder out also asks the cloud for it, so that a later backup can find it
    // downloaded. The large placeholder is requested as well as the small one.
    EXPECT_EQ(probe->requested.size(), 2);
    const auto contents = archiveContents(*archive);
    EXPECT_EQ(contents.value(QStringLiteral("Novel.velto/Research/just-below.bin")).size(),
              threshold - 1);
    EXPECT_FALSE(contents.contains(QStringLiteral("Novel.velto/Research/scan.pdf")));
    EXPECT_FALSE(contents.contains(QStringLiteral("Novel.velto/Research/cloud.mov")));
    EXPECT_FALSE(contents.contains(QStringLiteral("Novel.velto/Draft/Away.md")));
    // The folder entry stays although two of the three files in it were left out.
    EXPECT_TRUE(contents.contains(QStringLiteral("Novel.velto/Research/")));

    EXPECT_EQ(QString::fromUtf8(contents.value(QStringLiteral("Large files - read me.txt"))),
              QStringLiteral("This backup leaves out 1 large file (1 MB or more).\n"
                             "The current copy of each is in the folder “Novel large files”\n"
                             "next to this zip, at the same path as inside the project:\n"
                             "  Research/scan.pdf\n"));
    EXPECT_EQ(QString::fromUtf8(contents.value(QStringLiteral("Not downloaded - read me.txt"))),
              QStringLiteral("This backup leaves out 2 files that were in the cloud\n"
                             "(Nextcloud, Dropbox, OneDrive…) and not downloaded to this computer when it was made:\n"
                             "  Draft/Away.md\n"
                             "  Research/cloud.mov\n"));
    // Only the downloaded large file is mirrored.
    EXPECT_EQ(QFileInfo(backups + QStringLiteral("/Novel large files/Research/scan.pdf")).size(),
              threshold);
    EXPECT_FALSE(QFileInfo::exists(backups + QStringLiteral("/Novel large files/Research/cloud.mov")));
    // The mirror's staging folder must be gone after a successful run. Its name begins with a dot,
    // so the listing needs the Hidden flag to see it.
    EXPECT_TRUE(QDir(backups).entryList({QStringLiteral(".staging-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    // Without a threshold of its own, a backup names the standard one.
    EXPECT_TRUE(ProjectBackup::largeFilesNote({QStringLiteral("a.mov")}, QStringLiteral("Novel"))
                    .startsWith(QStringLiteral("This backup leaves out 1 large file (25 MB or more).\n")));
}

TEST_F(BackupProjectTest, DailyBackupIsDueAfterMoreThanADayAndOnlyForProjects)
{
    Preferences preferences{QString()};
    ProjectBackup::Scheduler scheduler(preferences, environment);
    // The date of the last daily backup is kept per project, under a key that ends in the
    // project's path.
    const QString key = QStringLiteral("lastDailyBackup-") + project;
    int saves = 0;
    const auto saveAll = [&saves] { ++saves; };

    // Neither call may save anything: the first has no project, the second has a single file open.
    scheduler.runDailyBackupIfDue(QString(), QString(), saveAll);
    scheduler.runDailyBackupIfDue(project, dir.filePath(QStringLiteral("single.md")), saveAll);
    EXPECT_EQ(saves, 0);

    // No date is stored yet, which counts as due.
    scheduler.runDailyBackupIfDue(project, QString(), saveAll);
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(saves, 1);
    // The manual clock stands still during the run, so the stored date can be compared exactly.
    EXPECT_EQ(preferences.date(key), clock.now());
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 1);

    // Due means strictly more than 86400 seconds. A date in the future gives a negative age and is
    // not due, so a clock that was set back causes no extra backup.
    struct Case {
        const char *name;
        qint64 ageSeconds;
        bool due;
    } cases[] = {{"exactly a day", 86400, false}, {"a day and a second", 86401, true}, {"in the future", -3600, false}};
    for (const Case &c : cases) {
        clock.advance(1000); // a new archive name each time
        // Places the last backup relative to now: an age of 86401 stores a day and a second ago,
        // an age of -3600 stores an hour ahead.
        preferences.setDate(key, clock.now().addSecs(-c.ageSeconds));
        const int before = saves;
        scheduler.runDailyBackupIfDue(project, QString(), saveAll);
        ASSERT_TRUE(ProjectBackup::Group::wait(30000));
        EXPECT_EQ(saves - before, c.due ? 1 : 0) << c.name;
    }

    // Text that is no date counts as no date, so the backup runs and a proper date replaces it.
    // The clock need not move here: the last case made no archive, so the name for this second is
    // still free.
    preferences.setString(key, QStringLiteral("yesterday"));
    scheduler.runDailyBackupIfDue(project, QString(), saveAll);
    ASSERT_TRUE(ProjectBackup::Group::wait(30000));
    EXPECT_EQ(preferences.date(key), clock.now());

    // One switch turns off both the daily and the closing backup. The key is removed so that the
    // daily one would otherwise be due.
    preferences.setBool(QStringLiteral("autoBackupOnClose"), false);
    preferences.remove(key);
    const int before = saves;
    scheduler.runDailyBackupIfDue(project, QString(), saveAll);
    scheduler.backupOnClose(project, QString(), saveAll, true);
    EXPECT_EQ(saves, before);
}

TEST_F(BackupProjectTest, ClosingBackupRunsSynchronouslyAndThinsWithTheKeepSetting)
{
    Preferences preferences{QString()};
    // A keep count of zero is not taken literally, which would thin away everything; it falls back
    // to 5.
    preferences.setInteger(QStringLiteral("autoBackupKeep"), 0);
    EXPECT_EQ(ProjectBackup::keepCount(preferences), 5);
    preferences.setInteger(QStringLiteral("autoBackupKeep"), 2);
    ProjectBackup::Scheduler scheduler(preferences, environment);
    for (int i = 0; i < 4; ++i) {
        // No wait follows, because the archive is written and the old ones are thinned before the
        // call returns. An empty save callback is accepted.
        scheduler.backupOnClose(project, QString(), {}, true);
        clock.advance(1000);
    }
    // Four archives of one week: the two newest and that week's representative.
    EXPECT_EQ(ProjectBackup::listProjectBackups(project, backups).size(), 3);
    // Only the .velto ending is cut; a dot inside the project's name stays.
    EXPECT_EQ(ProjectBackup::backupName(QStringLiteral("/home/me/My.Novel.velto")), QStringLiteral("My.Novel"));
}
