// The program's own storage: its data folder, its cache and the scratch
// folders of its runs, measured as find(1) measures them, and the clean-up
// that removes only stale scratch files.

#include "SettingsTestSupport.h"

#include "app/model/settings/TemporaryStorage.h"
#include "app/settings/StoragePane.h"

#include <QProcess>
#include <QPushButton>

#include <sys/stat.h>
#include <utime.h>

using namespace velto;
using namespace velto::testing;

namespace {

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
    find.start(u"find"_qs, {folder, u"-type"_qs, u"f"_qs, u"-printf"_qs, u"%b\n"_qs});
    find.waitForFinished(60000);
    qint64 blocks = 0;
    for (const QByteArray &line : find.readAllStandardOutput().split('\n'))
        blocks += line.toLongLong();
    return blocks * 512;
}

} // namespace

TEST(TemporaryStorage, ItMeasuresOnlyItsOwnFilesAndRemovesOnlyStaleScratchFiles)
{
    SettingsBench bench;
    const StorageLocations locations = bench.environment().storage;
    writeFile(locations.applicationSupport + u"/Backups/Book.zip"_qs, QByteArray(9000, 'b'));
    writeFile(locations.applicationSupport + u"/CSL/apa.csl"_qs, QByteArray(100, 'c'));
    writeFile(locations.cache + u"/DocumentSummaries/x.json"_qs, QByteArray(5000, 's'));
    const QString fresh = locations.temporary + u"/velto-tools-AAAA"_qs;
    const QString old = locations.temporary + u"/velto-tools-BBBB"_qs;
    writeFile(fresh + u"/velto-export-1.html"_qs, QByteArray(3000, 'h'));
    writeFile(old + u"/velto-export-2.pdf"_qs, QByteArray(20000, 'p'));
    writeFile(old + u"/velto-defaults/1-compile.yaml"_qs, "toc: true\n");
    writeFile(locations.temporary + u"/other-program/file"_qs, QByteArray(7000, 'o'));
    writeFile(locations.temporary + u"/velto-tools-file"_qs, "not a folder");
    // A link out of a scratch folder is neither followed nor removed.
    writeFile(bench.temp.filePath(u"elsewhere/keep.txt"_qs), QByteArray(4000, 'k'));
    QFile::link(bench.temp.filePath(u"elsewhere"_qs), old + u"/link"_qs);
    age(old + u"/velto-export-2.pdf"_qs, 31);
    age(old + u"/velto-defaults/1-compile.yaml"_qs, 45);
    age(fresh + u"/velto-export-1.html"_qs, 29);
    age(bench.temp.filePath(u"elsewhere/keep.txt"_qs), 90);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const StorageUsage usage = TemporaryStorage::usage(locations, now);
    EXPECT_EQ(usage.applicationSupportBytes, findBytes(locations.applicationSupport));
    EXPECT_EQ(usage.cacheBytes, findBytes(locations.cache));
    EXPECT_GT(usage.applicationSupportBytes, 9000);
    EXPECT_EQ(usage.temporaryFileCount, 3);
    EXPECT_EQ(usage.temporaryBytes, findBytes(fresh) + findBytes(old));
    EXPECT_EQ(usage.staleTemporaryFileCount, 2);

    const CleanupResult removed = TemporaryStorage::cleanUpStale(locations, now);
    EXPECT_EQ(removed.removedFileCount, 2);
    EXPECT_EQ(removed.removedBytes, usage.staleTemporaryBytes);
    EXPECT_TRUE(QFileInfo::exists(fresh + u"/velto-export-1.html"_qs));
    EXPECT_TRUE(QFileInfo::exists(bench.temp.filePath(u"elsewhere/keep.txt"_qs)));
    EXPECT_TRUE(QFileInfo::exists(locations.temporary + u"/other-program/file"_qs));
    EXPECT_EQ(TemporaryStorage::cleanUpStale(locations, now), CleanupResult{});
    EXPECT_EQ(TemporaryStorage::usage(locations, now).staleTemporaryFileCount, 0);
    EXPECT_EQ(TemporaryStorage::usage(StorageLocations{}, now), StorageUsage{}) << "missing folders count as empty";
}

TEST(StoragePaneTest, ItMeasuresOnShowingAndReportsWhatACleanUpRemoved)
{
    SettingsBench bench;
    const SettingsEnvironment environment = bench.environment();
    const QString scratch = environment.storage.temporary + u"/velto-tools-CCCC"_qs;
    for (int i = 0; i < 3; ++i) {
        writeFile(scratch + u"/old-%1.tex"_qs.arg(i), QByteArray(5000, 'x'));
        age(scratch + u"/old-%1.tex"_qs.arg(i), 40);
    }
    StoragePane pane(environment);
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
    EXPECT_EQ(pane.usage()->staleTemporaryFileCount, 0);
    EXPECT_FALSE(pane.removeButton()->isEnabled());
    pane.startCleanup();
    ASSERT_TRUE(waitFor([&] { return !pane.isBusy(); }));
    EXPECT_EQ(pane.cleanupMessage(), u"No stale Velto temporary files needed removal."_qs);
    EXPECT_EQ(StoragePane::cleanupSentence({12000, 1}),
              u"Removed 1 file(s), freeing "_qs + TemporaryStorage::formattedSize(12000) + u'.');
}
