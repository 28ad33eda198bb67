/*
 * Drives a VersionVault in a temporary folder with a hand-moved clock, so that age rules can be
 * checked to the second without waiting. Tests save texts with record and read the outcome back
 * through versions and data. Whether a save adds a copy, replaces one or does nothing depends on
 * content, age and size.
 */
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/VersionVault.h"
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

// The vault is built from the folder path and the clock, so both must be declared before it:
// members are constructed in this order.
class VersionVaultTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0), Qt::UTC)};
    VersionVault vault{dir.path(), clock};

    QStringList namesIn(const QString &fileName) const
    {
        return QDir(*vault.directory(fileName)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST_F(VersionVaultTest, FirstSaveAndUnchangedSave)
{
    vault.record("hello", "Draft/Chapter 1.md");
    const auto versions = vault.versions("Chapter 1.md");
    ASSERT_EQ(versions.size(), 1);
    const QString name = QFileInfo(versions[0].path).fileName();
    EXPECT_EQ(name, VersionVault::versionFileName(clock.now(), ContentHash::shortHex("hello"), "md"));
    EXPECT_TRUE(VersionVault::isVaultName(name));
    EXPECT_EQ(VersionVault::dateFromName(name), clock.now());
    EXPECT_EQ(versions[0].byteCount, 5);
    EXPECT_EQ(VersionVault::data(versions[0]), QByteArray("hello"));

    // An hour is past the replace window, so only the unchanged content keeps this save from
    // adding a copy. The other folder does not matter: only the last path part picks the history.
    clock.advance(3600 * 1000);
    vault.record("hello", "Notes/Chapter 1.md");
    EXPECT_EQ(vault.versions("Chapter 1.md").size(), 1);
}

TEST_F(VersionVaultTest, ReplaceWindowAndSizeTolerance)
{
    vault.record("aaaa", "a.md");
    clock.advance(599 * 1000);
    vault.record("bbbb", "a.md");
    ASSERT_EQ(vault.versions("a.md").size(), 1);
    EXPECT_EQ(VersionVault::data(vault.versions("a.md")[0]), QByteArray("bbbb"));
    // The save at 599 seconds replaced the first copy; a gap of exactly 600 seconds is already
    // outside the window.
    clock.advance(600 * 1000);
    vault.record("cccc", "a.md");
    EXPECT_EQ(vault.versions("a.md").size(), 2);

    const QByteArray big(1000, 'x');
    vault.record(big, "b.md");
    clock.advance(1000);
    vault.record(QByteArray(800, 'y'), "b.md");
    EXPECT_EQ(vault.versions("b.md").size(), 1);
    // Both gaps are one second, so size decides: 800 bytes after 1000 still replaces, while 599
    // after 800 is kept as a second copy.
    clock.advance(1000);
    vault.record(QByteArray(599, 'z'), "b.md");
    EXPECT_EQ(vault.versions("b.md").size(), 2);
}

TEST_F(VersionVaultTest, KeepsTwentyCopies)
{
    // Steps of 601 seconds give each save its own copy. The 21st pushes out "0", leaving "20" down
    // to "1", newest first.
    for (int i = 0; i < 21; ++i) {
        vault.record(QByteArray::number(i), "README");
        clock.advance(601 * 1000);
    }
    const auto versions = vault.versions("README");
    ASSERT_EQ(versions.size(), 20);
    EXPECT_TRUE(versions[0].path.endsWith(".md"));
    EXPECT_EQ(VersionVault::data(versions[0]), QByteArray("20"));
    EXPECT_EQ(VersionVault::data(versions[19]), QByteArray("1"));
}

TEST_F(VersionVaultTest, ForeignFilesAreListedButNeverDeleted)
{
    vault.record("one", "a.md");
    const QString folder = *vault.directory("a.md");
    writeFile(folder + "/notes.txt", "mine");
    writeFile(folder + "/.hidden", "x");
    setModified(folder + "/notes.txt", clock.now().addSecs(-10));
    const auto listed = vault.versions("a.md");
    EXPECT_EQ(listed.size(), 2);
    // Enough saves to pass the limit of twenty, so pruning runs while the foreign files are there.
    for (int i = 0; i < 25; ++i) {
        clock.advance(601 * 1000);
        vault.record(QByteArray::number(i), "a.md");
    }
    EXPECT_TRUE(QFile::exists(folder + "/notes.txt"));
    EXPECT_TRUE(QFile::exists(folder + "/.hidden"));
}

TEST_F(VersionVaultTest, FutureCopiesAndClockSetBack)
{
    clock.advance(3600 * 1000);
    vault.record("future", "a.md");
    // The existing copy now lies an hour ahead of the clock. That still counts as inside the
    // window, and the equal lengths rule out a second copy by size.
    clock.advance(-3600 * 1000);
    vault.record("now!!!", "a.md");
    EXPECT_EQ(vault.versions("a.md").size(), 1);
}

TEST_F(VersionVaultTest, ClockSetBackPrunesTheNewCopy)
{
    for (int i = 0; i < 20; ++i) {
        vault.record(QByteArray(300, char('a' + i)), "a.md");
        clock.advance(601 * 1000);
    }
    // Far smaller than the newest copy, so it does not replace it: the new
    // copy is the oldest by date and pruned at once.
    clock.set(clock.now().addDays(-30));
    vault.record("x", "a.md");
    const auto versions = vault.versions("a.md");
    ASSERT_EQ(versions.size(), 20);
    for (const auto &v : versions)
        EXPECT_NE(VersionVault::data(v), QByteArray("x"));
}

TEST_F(VersionVaultTest, RefusesNamesThatLeaveTheVault)
{
    writeFile(dir.filePath("keep.md"), "document");
    // The last part of each name is empty, "." or "..", which would lead to the history folder
    // itself or its parent, where keep.md lies within reach of deleteAll.
    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("Draft/"),
                               QStringLiteral("a/..")}) {
        EXPECT_FALSE(vault.directory(bad).has_value()) << bad.toStdString();
        vault.record("x", bad);
        EXPECT_TRUE(vault.versions(bad).isEmpty());
        vault.deleteAll(bad);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.md")));
    EXPECT_FALSE(QFileInfo::exists(vault.directory()) && !QDir(vault.directory()).isEmpty());
}

TEST_F(VersionVaultTest, HistoryFolderLinkedOutOfTheProjectIsNotWritten)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), vault.directory()));
    vault.record("x", "a.md");
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(VersionVaultTest, UnwritableFolderChangesNothing)
{
    // A plain file takes the history folder's name, so the folder cannot be created and record has
    // to give up quietly.
    writeFile(dir.filePath(".velto-history"), "not a folder");
    vault.record("x", "a.md");
    EXPECT_TRUE(vault.versions("a.md").isEmpty());
}

TEST_F(VersionVaultTest, DeleteOneAndAll)
{
    vault.record("one", "a.md");
    clock.advance(601 * 1000);
    vault.record("two", "a.md");
    auto versions = vault.versions("a.md");
    ASSERT_EQ(versions.size(), 2);
    vault.remove(versions[0]);
    EXPECT_EQ(vault.versions("a.md").size(), 1);
    vault.remove(VersionEntry{dir.filePath("elsewhere.md"), {}, 0});
    // Removes the file's folder as well as the copies left in it.
    vault.deleteAll("a.md");
    EXPECT_FALSE(QFileInfo::exists(*vault.directory("a.md")));
}
