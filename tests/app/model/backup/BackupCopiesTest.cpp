/*
 * Exercises three parts of keeping backups: mirroring large files beside the archives, staging a
 * copy of a project, and pruning old archives and leftovers. Mirroring and pruning decide by
 * modification dates, so the helpers write files and then set their dates by hand, and the
 * retention tests run against a clock fixed at noon UTC on 1 June 2026. Each test works in its own
 * temporary folder and judges the result by what is left on disk. Folders marked as in use are
 * recorded outside the fixture, so a mark has to be removed again.
 */
#include "app/model/backup/BackupCopies.h"
#include "app/model/backup/BackupRetention.h"

#include "VeltoCore/foundation/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace velto;

namespace {

// Returns void because the ASSERT macros require it; a failed one leaves this helper but not the
// test that called it.
void writeDatedFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The bytes must reach the file before its date is set, or the write made on closing would
    // move the date to the present.
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

void setLinkModified(const QString &path, const QDateTime &modified)
{
    struct timespec times[2] = {{modified.toSecsSinceEpoch(), 0}, {modified.toSecsSinceEpoch(), 0}};
    // Works on folders, which QFile cannot open to change their date, and with AT_SYMLINK_NOFOLLOW
    // it dates a link itself instead of its target.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A missing file and an empty one both come back as empty bytes, so a comparison with real content
// fails for either.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime base(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

} // namespace

TEST(BackupCopies, MirrorCopiesOnlyWhatChangedAndLeavesNoTemporaries)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Novel.velto"));
    const QString mirror = BackupCopies::largeFilesFolder(dir.path(), QStringLiteral("Novel"));
    EXPECT_EQ(mirror, dir.filePath(QStringLiteral("Novel large files")));
    const QString relative = QStringLiteral("Research/scan.pdf");
    const QString source = QDir(project).filePath(relative);
    const QString target = QDir(mirror).filePath(relative);

    writeDatedFile(source, "version one", base);
    BackupCopies::mirrorLargeFiles({relative}, project, mirror);
    EXPECT_EQ(readFile(target), QByteArray("version one"));
    // The copy takes over the source's date, which lets a later run see that nothing has changed.
    EXPECT_EQ(QFileInfo(target).lastModified(), base);

    struct Case {
        const char *name;
        QByteArray sourceBytes;
        qint64 targetDateOffsetMs;
        bool copied;
    } cases[] = {
        {"same size, dates 0.5 s apart", "version two", 500, false},
        {"same size, dates 1.0 s apart", "version two", 1000, true},
        {"size changed, same date", "version three!", 0, true},
    };
    for (const Case &c : cases) {
        // "stale copy!" and "version two" are both 11 bytes long, so in the first two rows the
        // date alone can give the difference away: 500 ms is tolerated, 1000 ms is not, even
        // though the target is the newer file. "version three!" has 14 bytes and is copied in
        // spite of equal dates.
        writeDatedFile(target, "stale copy!", base.addMSecs(c.targetDateOffsetMs));
        writeDatedFile(source, c.sourceBytes, base);
        BackupCopies::mirrorLargeFiles({relative}, project, mirror);
        EXPECT_EQ(readFile(target) == c.sourceBytes, c.copied) << c.name;
    }
    // Hidden files are listed too, so a temporary with a leading dot would also be caught.
    const QStringList left = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("scan.pdf")});

    // A vanished source leaves the mirror as it was, and a removed file stays mirrored.
    QFile::remove(source);
    BackupCopies::mirrorLargeFiles({relative}, project, mirror);
    EXPECT_EQ(readFile(target), QByteArray("version three!"));
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(BackupCopies, StagedCopyLeavesOutFilesKeepsFoldersHiddenFilesAndLinks)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Novel.velto"));
    writeDatedFile(project + QStringLiteral("/velto.json"), "{}");
    writeDatedFile(project + QStringLiteral("/.velto-locks.json"), "[]");
    writeDatedFile(project + QStringLiteral("/Draft/One.md"), "one");
    writeDatedFile(project + QStringLiteral("/Research/big.mov"), "big");
    writeDatedFile(dir.filePath(QStringLiteral("outside/secret.txt")), "secret");
    // The link leads out of the project. Following it would pull secret.txt into the copy.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside")), project + QStringLiteral("/Draft/outside-link")));

    const QString copy = dir.filePath(QStringLiteral("staging/Novel.velto"));
    ASSERT_TRUE(BackupCopies::stageProjectCopy(project, copy, {QStringLiteral("Research/big.mov")}));
    EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/velto.json")));
    EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/.velto-locks.json")));
    EXPECT_EQ(readFile(copy + QStringLiteral("/Draft/One.md")), QByteArray("one"));
    // The folder survives although the one file in it was left out.
    EXPECT_TRUE(QFileInfo(copy + QStringLiteral("/Research")).isDir());
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/Research/big.mov")));
    const QFileInfo link(copy + QStringLiteral("/Draft/outside-link"));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), QFileInfo(dir.filePath(QStringLiteral("outside"))).absoluteFilePath());
    // Two entries, One.md and the link: nothing extra was staged.
    EXPECT_EQ(QDir(copy + QStringLiteral("/Draft")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}

class BackupRetentionTest : public ::testing::Test {
protected:
    // The content is not a real zip, so pruning has the name and the date to go by.
    QString archive(const QString &name, const QDateTime &modified)
    {
        const QString path = dir.filePath(name);
        writeDatedFile(path, "zip", modified);
        return path;
    }
    QStringList remaining() const
    {
        // Takes in hidden names and folders, because staging folders and the large files folder
        // must be accounted for as well.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        return names;
    }
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)};
};

TEST_F(BackupRetentionTest, KeepsRecentThenOnePerWeekForEightWeeks)
{
    // Seven archives of one week: the five newest and that week's representative survive.
    QStringList sameWeek;
    // The archives lie an hour apart, from 09:00 to 15:00 UTC on one Monday. Numbers 2 to 6 are
    // the five newest, number 1 then stands for the week, and number 0 goes, which leaves six.
    for (int i = 0; i < 7; ++i) {
        const QDateTime when = QDateTime(QDate(2026, 5, 25), QTime(9, 0), Qt::UTC).addSecs(3600 * i);
        sameWeek.append(archive(QStringLiteral("Novel %1.zip").arg(when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))), when));
    }
    BackupRetention::pruneProjectBackups(QStringLiteral("Novel"), 5, dir.path(), clock);
    EXPECT_EQ(remaining().size(), 6);
    EXPECT_FALSE(QFileInfo::exists(sameWeek.first())); // the oldest
}

TEST_F(BackupRetentionTest, TwentyWeeklyArchivesLeaveThirteen)
{
    // Numbers 0 to 4 are kept as the newest five and 5 to 12 as one for each of eight weeks, 13 in
    // all. Number 12 lies 84 days before 27 May, which is 4 March. The date in the name makes the
    // first name in sorted order the oldest.
    for (int i = 0; i < 20; ++i) {
        const QDateTime when = QDateTime(QDate(2026, 5, 27), QTime(9, 0), Qt::UTC).addDays(-7 * i);
        archive(QStringLiteral("Novel %1.zip").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"))), when);
    }
    BackupRetention::pruneProjectBackups(QStringLiteral("Novel"), 5, dir.path(), clock);
    const QStringList left = remaining();
    EXPECT_EQ(left.size(), 13);
    EXPECT_EQ(left.first(), QStringLiteral("Novel 2026-03-04-090000.zip")); // the oldest that survives
}

TEST_F(BackupRetentionTest, OnlyThisProjectsArchivesAndOldLeftoversGo)
{
    const QDateTime old = QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
    // These carry a proper date but belong to a project called "Novel 2", whose name merely begins
    // with the one being pruned.
    for (int i = 0; i < 3; ++i)
        archive(QStringLiteral("Novel 2 2025-01-0%1-090000.zip").arg(i + 1), old.addDays(i));
    archive(QStringLiteral("Novel notes.zip"), old);
    archive(QStringLiteral(".Novel 2026-01-01-000000.zip"), old);
    archive(QStringLiteral("Novel 2025-01-01-090000.zip"), old);
    archive(QStringLiteral("Novel 2025-01-02-090000.zip"), old.addDays(1));
    QDir().mkpath(dir.filePath(QStringLiteral("Novel large files")));

    // Leftovers: 59 minutes old survives, 61 minutes old goes, and a staging
    // folder of a backup that is still running survives whatever its age.
    archive(QStringLiteral("Other 2026-06-01-110000.zip.partial"), clock.now().addSecs(-59 * 60));
    // The leftover goes although it bears another project's name: age decides here, not the
    // project passed to the pruning.
    archive(QStringLiteral("Other 2026-06-01-105800.zip.partial"), clock.now().addSecs(-61 * 60));
    const QString staleStaging = dir.filePath(QStringLiteral(".staging-OLD"));
    const QString busyStaging = dir.filePath(QStringLiteral(".staging-BUSY"));
    QDir().mkpath(staleStaging + QStringLiteral("/Novel.velto"));
    QDir().mkpath(busyStaging + QStringLiteral("/Novel.velto"));
    // Dated after the inner folders are made, since creating an entry updates the date of the
    // folder that holds it. At two hours both are past the limit, so the mark is all that tells
    // them apart.
    for (const QString &folder : {staleStaging, busyStaging})
        setLinkModified(folder, clock.now().addSecs(-2 * 3600));
    BackupRetention::InUse::add(busyStaging);

    // With one recent archive to keep, 2 January stays as the newest and 1 January as the one for
    // its week. That week is more than a year before the clock's date, so the eight weeks are
    // counted over the archives found and not back from today.
    BackupRetention::pruneProjectBackups(QStringLiteral("Novel"), 1, dir.path(), clock);
    BackupRetention::InUse::remove(busyStaging);

    const QStringList expected = {
        QStringLiteral(".Novel 2026-01-01-000000.zip"),
        QStringLiteral(".staging-BUSY"),
        QStringLiteral("Novel 2 2025-01-01-090000.zip"),
        QStringLiteral("Novel 2 2025-01-02-090000.zip"),
        QStringLiteral("Novel 2 2025-01-03-090000.zip"),
        QStringLiteral("Novel 2025-01-01-090000.zip"),
        QStringLiteral("Novel 2025-01-02-090000.zip"),
        QStringLiteral("Novel large files"),
        QStringLiteral("Novel notes.zip"),
        QStringLiteral("Other 2026-06-01-110000.zip.partial"),
    };
    EXPECT_EQ(remaining(), expected);

    // What follows the project's name must be a full date and time and nothing else: a leading "2
    // " or a time of four digits rules the file out.
    EXPECT_TRUE(BackupRetention::isArchiveOf(QStringLiteral("Novel 2025-01-01-090000.zip"), QStringLiteral("Novel")));
    EXPECT_FALSE(BackupRetention::isArchiveOf(QStringLiteral("Novel 2 2025-01-01-090000.zip"), QStringLiteral("Novel")));
    EXPECT_FALSE(BackupRetention::isArchiveOf(QStringLiteral("Novel 2025-01-01-0900.zip"), QStringLiteral("Novel")));
}

TEST_F(BackupRetentionTest, UndatedArchivesSortLastAndShareOneWeek)
{
    // Archives without a valid date all get this one key, so together they take up a single week.
    EXPECT_EQ(BackupRetention::weekKey(QDateTime()), QStringLiteral("0-0"));
    EXPECT_EQ(BackupRetention::weekKey(QDateTime(QDate(2026, 3, 4), QTime(12, 0))), QStringLiteral("2026-10"));
    // The year is that of the ISO week, not of the calendar: 1 January 2027 is a Friday and still
    // belongs to week 53 of 2026. Using the calendar year would split that week in two.
    EXPECT_EQ(BackupRetention::weekKey(QDateTime(QDate(2027, 1, 1), QTime(12, 0))), QStringLiteral("2026-53"));
}
