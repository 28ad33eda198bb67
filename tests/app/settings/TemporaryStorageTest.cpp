// The program's own storage: its data folder, its cache and the scratch
// folders of its runs, measured as find(1) measures them, and the clean-up
// that removes only the program's own stale files, never from the folder of
// a copy that is running.

#include "SettingsTestSupport.h"

#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/settings/TemporaryStorage.h"
#include "app/settings/StoragePane.h"

#include <QProcess>
#include <QPushButton>

#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace velto;
using namespace velto::testing;

namespace {

// Sets both the access and the modification time of the file to the given number of days before
// now. Writing a file makes its modification time current again, so the tests write first and age
// afterwards. The result of utime is not looked at: a path that does not exist simply stays
// unaged.
void age(const QString &path, qint64 days)
{
    const time_t when = time_t(QDateTime::currentSecsSinceEpoch() - days * 86400);
    const struct utimbuf times{when, when};
    ::utime(QFile::encodeName(path).constData(), &times);
}

// What `find <folder> -type f -printf '%b\n'` sums to, in bytes.
qint64 findBytes(const QString &folder)
{
    QProcess find;
    // The type filter leaves folders and symbolic links out of the sum. %b gives the space
    // allocated on disk and not the length, so on a file system with 4096-byte blocks a 9000-byte
    // file counts as 24 units, 12288 bytes.
    find.start(u"find"_qs, {folder, u"-type"_qs, u"f"_qs, u"-printf"_qs, u"%b\n"_qs});
    find.waitForFinished(60000);
    qint64 blocks = 0;
    // The output ends in a newline, so the split yields an empty last piece, which converts to 0
    // and adds nothing. If find cannot start, the sum is 0 as well.
    for (const QByteArray &line : find.readAllStandardOutput().split('\n'))
        blocks += line.toLongLong();
    // find counts %b in units of 512 bytes, whatever block size the file system has.
    return blocks * 512;
}

// A file name as the program gives its temporary files.
QString uuidName(const char *prefix, const char *extension)
{
    // Gives the prefix, 36 upper-case UUID characters, a dot and the extension. The extension goes
    // in unchecked, which lets a test build near misses such as "tar.gz" or "p-f".
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.'
        + QString::fromLatin1(extension);
}

} // namespace

// Builds a storage tree with two scratch folders, measures it, cleans it and then looks at what is
// left. The same moment is passed to the measurement and the clean-up, so a file cannot change
// from fresh to stale between the two.
TEST(TemporaryStorage, ItMeasuresOnlyItsOwnFilesAndRemovesOnlyStaleScratchFiles)
{
    SettingsBench bench;
    const StorageLocations locations = bench.environment().storage;
    writeFile(locations.applicationSupport + u"/Backups/Book.zip"_qs, QByteArray(9000, 'b'));
    writeFile(locations.applicationSupport + u"/CSL/apa.csl"_qs, QByteArray(100, 'c'));
    writeFile(locations.cache + u"/DocumentSummaries/x.json"_qs, QByteArray(5000, 's'));
    const QString fresh = locations.temporary + u"/velto-tools-AAAA"_qs;
    const QString old = locations.temporary + u"/velto-tools-BBBB"_qs;
    const QString freshExport = fresh + u'/' + uuidName("velto-export-", "html");
    const QString oldExport = old + u'/' + uuidName("velto-export-", "pdf");
    const QString oldPreview = old + u'/' + uuidName("velto-qpdf-", "pdf");
    writeFile(freshExport, QByteArray(3000, 'h'));
    writeFile(oldExport, QByteArray(20000, 'p'));
    writeFile(oldPreview, QByteArray(6000, 'q'));
    // The writer's own file, names that only look like the program's, a
    // subfolder: none of them is the program's to remove, however old.
    const QStringList notOurs{old + u"/notes2.txt"_qs,
                              old + u"/velto-export-2.pdf"_qs,
                              old + u'/' + uuidName("velto-export-", "tar.gz"),
                              old + u'/' + uuidName("velto-qpdf-", "png"),
                              old + u'/' + uuidName("velto-export-", "p-f"),
                              old + u"/velto-defaults/1-compile.yaml"_qs,
                              old + u"/sub/"_qs + uuidName("velto-export-", "pdf")};
    // At 40 days these files are older than the 31-day export that does get removed, so only their
    // name or their place can save them. One has no program prefix, one has "2" where the UUID
    // belongs, three have an extension that does not fit, and two lie in subfolders.
    for (const QString &path : notOurs) {
        writeFile(path, QByteArray(1000, 'n'));
        age(path, 40);
    }
    // This folder lacks the velto-tools- prefix, and the next entry has the prefix but is a plain
    // file. Neither may add to the counts.
    writeFile(locations.temporary + u"/other-program/file"_qs, QByteArray(7000, 'o'));
    writeFile(locations.temporary + u"/velto-tools-file"_qs, "not a folder");
    // A link out of a scratch folder is neither followed nor removed, even
    // under one of the program's names.
    writeFile(bench.temp.filePath(u"elsewhere/keep.pdf"_qs), QByteArray(4000, 'k'));
    QFile::link(bench.temp.filePath(u"elsewhere/keep.pdf"_qs), old + u'/' + uuidName("velto-export-", "pdf"));
    // Ages of 31 and 29 days stand on either side of the limit: the first file must count as stale
    // and the third as fresh.
    age(oldExport, 31);
    age(oldPreview, 40);
    age(freshExport, 29);
    // The link's target is made very old, so that a clean-up which followed the link would take it
    // for stale and the check on it below would fail.
    age(bench.temp.filePath(u"elsewhere/keep.pdf"_qs), 90);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const StorageUsage usage = TemporaryStorage::usage(locations, now);
    EXPECT_EQ(usage.applicationSupportBytes, findBytes(locations.applicationSupport));
    EXPECT_EQ(usage.cacheBytes, findBytes(locations.cache));
    EXPECT_GT(usage.applicationSupportBytes, 9000);
    // The three are the fresh export, the old export and the old preview. The link, the seven near
    // misses and the entries outside the scratch folders are not counted.
    EXPECT_EQ(usage.temporaryFileCount, 3);
    EXPECT_EQ(usage.staleTemporaryFileCount, 2);

    const CleanupResult removed = TemporaryStorage::cleanUpStale(locations, now);
    EXPECT_EQ(removed.removedFileCount, 2);
    // Sizes reported before and after removal must agree, so both have to use the same measure.
    EXPECT_EQ(removed.removedBytes, usage.staleTemporaryBytes);
    EXPECT_FALSE(QFileInfo::exists(oldExport));
    EXPECT_FALSE(QFileInfo::exists(oldPreview));
    EXPECT_TRUE(QFileInfo::exists(freshExport));
    for (const QString &path : notOurs)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(bench.temp.filePath(u"elsewhere/keep.pdf"_qs)));
    EXPECT_TRUE(QFileInfo::exists(locations.temporary + u"/other-program/file"_qs));
    // A second run at the same moment finds nothing left, which shows that the first one finished
    // its work.
    EXPECT_EQ(TemporaryStorage::cleanUpStale(locations, now), CleanupResult{});
    EXPECT_EQ(TemporaryStorage::usage(locations, now).staleTemporaryFileCount, 0);
    EXPECT_EQ(TemporaryStorage::usage(StorageLocations{}, now), StorageUsage{}) << "missing folders count as empty";
}

// Two folders hold files of the same size and age, so the lock on one of them is the only thing
// that can make the outcomes differ.
TEST(TemporaryStorage, TheFolderOfARunningCopyIsNeverCleanedUp)
{
    SettingsBench bench;
    const StorageLocations locations = bench.environment().storage;
    const QString held = locations.temporary + u"/velto-tools-HELD"_qs;
    const QString left = locations.temporary + u"/velto-tools-LEFT"_qs;
    const QString heldExport = held + u'/' + uuidName("velto-export-", "docx");
    const QString leftExport = left + u'/' + uuidName("velto-export-", "docx");
    for (const QString &path : {heldExport, leftExport}) {
        writeFile(path, QByteArray(2000, 'd'));
        age(path, 60);
    }
    // Another running copy keeps its folder locked as long as it runs.
    const int descriptor = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    // A flock lock belongs to the open file description, not to the process. A second open of the
    // folder therefore conflicts with it even here, where one process plays both copies. LOCK_NB
    // makes a failure show at once instead of waiting.
    ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const StorageUsage usage = TemporaryStorage::usage(locations, now);
    // The held file still counts towards the total; only the stale count, which tells what can be
    // removed, leaves it out.
    EXPECT_EQ(usage.temporaryFileCount, 2);
    EXPECT_EQ(usage.staleTemporaryFileCount, 1) << "what the clean-up may remove";
    EXPECT_EQ(TemporaryStorage::cleanUpStale(locations, now).removedFileCount, 1);
    EXPECT_TRUE(QFileInfo::exists(heldExport));
    EXPECT_FALSE(QFileInfo::exists(leftExport));

    // Once that copy has ended (a crash lets its lock go too), its stale
    // files go.
    ::close(descriptor);
    EXPECT_EQ(TemporaryStorage::cleanUpStale(locations, now).removedFileCount, 1);
    EXPECT_FALSE(QFileInfo::exists(heldExport));

    // This process holds its own folder from the moment it makes it.
    const QString own = PrivateScratch::folder();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_FALSE(PrivateScratch::whileUnheld(own, [](int) {}));
    EXPECT_TRUE(PrivateScratch::whileUnheld(left, [](int) {}));
}

// Follows the pane from its first showing through two clean-ups. Measuring and cleaning finish
// later, through the event loop, so the test waits on the pane's state before it reads results.
TEST(StoragePaneTest, ItMeasuresOnShowingAndReportsWhatACleanUpRemoved)
{
    SettingsBench bench;
    const SettingsEnvironment environment = bench.environment();
    const QString scratch = environment.storage.temporary + u"/velto-tools-CCCC"_qs;
    for (int i = 0; i < 3; ++i) {
        const QString path = scratch + u'/' + uuidName("velto-export-", "tex");
        writeFile(path, QByteArray(5000, 'x'));
        age(path, 40);
    }
    StoragePane pane(environment);
    // Constructing the pane starts no measurement; showing it does, which is why it is busy
    // straight after show().
    EXPECT_FALSE(pane.removeButton()->isEnabled()) << "nothing measured yet";
    pane.show();
    EXPECT_TRUE(pane.isBusy());
    EXPECT_FALSE(pane.refreshButton()->isEnabled());
    pane.refresh(); // ignored while busy
    ASSERT_TRUE(waitFor([&] { return pane.usage().has_value() && !pane.isBusy(); }));
    EXPECT_EQ(pane.usage()->staleTemporaryFileCount, 3);
    EXPECT_TRUE(pane.removeButton()->isEnabled());
    EXPECT_TRUE(pane.reportText().endsWith(u" · 3"_qs));

    pane.startCleanup();
    EXPECT_EQ(pane.cleanupMessage(), std::nullopt) << "the earlier sentence goes at once";
    ASSERT_TRUE(waitFor([&] { return pane.cleanupMessage().has_value(); }));
    EXPECT_TRUE(pane.cleanupMessage()->startsWith(u"Removed 3 file(s), freeing "_qs));
    // There is no further wait here: by the time the sentence can be read, the usage must already
    // reflect the removal.
    EXPECT_EQ(pane.usage()->staleTemporaryFileCount, 0);
    EXPECT_FALSE(pane.removeButton()->isEnabled());
    // Called directly, past the disabled button, to reach the case where there is nothing to
    // remove.
    pane.startCleanup();
    ASSERT_TRUE(waitFor([&] { return !pane.isBusy(); }));
    EXPECT_EQ(pane.cleanupMessage(), u"No stale Velto temporary files needed removal."_qs);
    // The bytes come first and the count second. The sentence says "file(s)" even for a single
    // file.
    EXPECT_EQ(StoragePane::cleanupSentence({12000, 1}),
              u"Removed 1 file(s), freeing "_qs + TemporaryStorage::formattedSize(12000) + u'.');
}
